#pragma once
// Rich text in its stored form, RTF, to and from a QTextDocument: fonts, colours, bold, italic,
// underline, strike-out, sizes, alignment and indents; "\'xx" in the font's code page (CP1250
// for central European fonts and by default), "\uN" with its fallback skipped. Groups the
// layer does not show (pictures, style sheets, "\*" destinations ...) are skipped.
//
// Reading is bounded: groups nest at most RtfMaxDepth deep, font and colour tables hold at most
// RtfMaxTableEntries entries, sizes and indents are clamped. A damaged text raises ERtfError;
// it never crashes or hangs.
//
// TRichText keeps the stored lines beside the document, so a text nobody edited is saved back
// byte for byte as it was read.
#include "SysUtils.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

class QTextDocument;

inline constexpr int RtfMaxDepth = 100;
inline constexpr int RtfMaxTableEntries = 1024;

// A rich text that cannot be read: unbalanced groups, nesting too deep, a bad "\'xx", an
// overlong table or binary data past the end.
class ERtfError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// True when the text starts (after blanks) with "{\rtf".
bool IsRtf(QStringView text);

// Replaces the document's content by the text. RTF is read as RTF; any other text is taken as
// plain lines. Characters 0x80 and above in the text are taken as they stand (the stored lines
// are decoded from their code page already). Raises ERtfError for damaged RTF, leaving the
// document empty.
void RtfToDocument(QStringView rtf, QTextDocument& document);

// The document as RTF lines: a header with the font and colour tables, one line per
// paragraph (each ends with "\par"), and the closing brace. Reading the lines back gives the
// same document, and writing that again gives the same lines.
QStringList DocumentToRtf(const QTextDocument& document);

// A text as it stands inside RTF: "\", "{" and "}" escaped, characters of CP1250 above 0x7F as
// "\'xx", others as "\uN?", tabs as "\tab ", line breaks as "\line ".
QString RtfEscape(QStringView text);

// The stored lines of a rich text and the document made of them.
class TRichText {
public:
    TRichText();
    ~TRichText();
    TRichText(const TRichText&) = delete;
    TRichText& operator=(const TRichText&) = delete;

    // Reads the stored lines; raises ERtfError when they are damaged (the text is then empty).
    void SetLines(const QStringList& lines);
    // The stored form: the lines as read while the document is unchanged, the writer's
    // lines once it was edited.
    QStringList Lines() const;
    bool Edited() const { return m_edited; }

    QTextDocument& Document() { return *m_document; }
    const QTextDocument& Document() const { return *m_document; }
    // The text without formatting, paragraphs joined by "\r\n".
    QString PlainText() const;

private:
    std::unique_ptr<QTextDocument> m_document;
    QStringList m_lines;
    bool m_edited = false;
    bool m_loading = false;
};
