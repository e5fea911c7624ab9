/*
 * Checks the RTF reader and writer against Qt text documents. RtfToDocument parses RTF or plain
 * lines into a QTextDocument, DocumentToRtf writes a document as a list of lines, and RtfEscape
 * turns a value into RTF text. TRichText keeps stored lines until its document is edited. Runs
 * flattens a document into one string of paragraphs and formatted runs, so each case compares a
 * single string. ReadError returns a read's error message and checks that the document was left
 * empty, and the cases cover formatting, code pages, skipped groups, limits, speed on damaged
 * input and exact round trips.
 */
#include "Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QElapsedTimer>
#include <QRegularExpression>
#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {

// The document as "text|attrs" per run and "/" between paragraphs, with the paragraph's
// alignment and indents in front: "[c li20] b:Tučně|i:dál".
std::string Runs(const QTextDocument& doc)
{
    QString out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin())
            out += QLatin1String(" / ");
        const QTextBlockFormat bf = block.blockFormat();
        QString para;
        // Only horizontal alignment is used, and left alignment adds nothing, so a plain paragraph
        // gets no bracket at all.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight) para += QLatin1String(" r");
        if (a & Qt::AlignHCenter) para += QLatin1String(" c");
        if (a & Qt::AlignJustify) para += QLatin1String(" j");
        // Margins print in the document's own units; the cases show RTF values divided by 15, so
        // li300 appears as li20.
        if (bf.leftMargin()) para += QStringLiteral(" li%1").arg(bf.leftMargin());
        if (bf.rightMargin()) para += QStringLiteral(" ri%1").arg(bf.rightMargin());
        if (bf.textIndent()) para += QStringLiteral(" fi%1").arg(bf.textIndent());
        if (!para.isEmpty())
            out += u'[' + para.mid(1) + QLatin1String("] ");
        bool firstRun = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString attrs;
            // Family, size and colours print only when the run's format carries them, so anything
            // inherited from the document's default font shows nothing; bold, italic, underline
            // and strike print whenever on.
            if (f.hasProperty(QTextFormat::FontFamilies))
                attrs += u'f' + f.fontFamilies().toStringList().value(0) + u',';
            if (f.hasProperty(QTextFormat::FontPointSize))
                attrs += QString::number(f.fontPointSize()) + QLatin1String("pt,");
            if (f.fontWeight() >= QFont::Bold) attrs += QLatin1String("b,");
            if (f.fontItalic()) attrs += QLatin1String("i,");
            if (f.fontUnderline()) attrs += QLatin1String("u,");
            if (f.fontStrikeOut()) attrs += QLatin1String("s,");
            if (f.hasProperty(QTextFormat::ForegroundBrush)) attrs += f.foreground().color().name() + u',';
            if (f.hasProperty(QTextFormat::BackgroundBrush)) attrs += QLatin1String("bg") + f.background().color().name() + u',';
            // Drops the trailing comma left by the last attribute, if any.
            attrs.chop(attrs.endsWith(u',') ? 1 : 0);
            if (!firstRun)
                out += u'|';
            firstRun = false;
            // A run with no attributes starts with the colon, which is why texts without a font
            // table read as ":AB".
            out += attrs + u':' + it.fragment().text();
        }
    }
    return out.toStdString();
}

std::string Read(const QString& rtf)
{
    QTextDocument doc;
    RtfToDocument(rtf, doc);
    return Runs(doc);
}

// The header our writer puts before the paragraphs, with the given extra fonts.
QString Head(const QString& fonts = QString())
{
    // Charset 238 and code page 1250 put the writer's text in CP1250; extra font entries go inside
    // the font table before the brace that closes it.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}") +
           fonts + u'}';
}

QString ReadError(const QString& rtf)
{
    QTextDocument doc;
    try {
        RtfToDocument(rtf, doc);
    } catch (const ERtfError& e) {
        EXPECT_TRUE(doc.isEmpty()) << "a failed read leaves the document empty";
        return e.Message();
    }
    // A read that does not throw gives an empty string, so a case expecting success compares with
    // an empty message.
    return QString();
}

} // namespace

// What the reader makes of each piece of RTF, run by run.
TEST(Rtf, ReadsFormattingRuns)
{
    // Font 1's panose group must not leak into its name; colour 0 is the empty auto entry, 1 is
    // red and 2 is navy.
    const QString h = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}"
                                     "{\\f1\\froman\\fcharset238{\\*\\panose 02020603050405020304} Times New Roman;}}"
                                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}");
    struct Case {
        const char* body;
        const char* runs;
    } cases[] = {
        {"\\pard\\f0\\fs20 Hello\\par}", "fArial,10pt:Hello"},
        {"\\fs20 a\\b b\\b0 c\\par}", "fArial,10pt:a|fArial,10pt,b:b|fArial,10pt:c"},
        {"\\i x\\i0\\ul y\\ulnone\\strike z\\strike0\\par}", "fArial,i:x|fArial,u:y|fArial,s:z"},
        {"\\ul a\\ul0 b\\uldb c\\par}", "fArial,u:a|fArial:b|fArial,u:c"},
        {"\\f1\\fs28 Times\\f0  Arial\\par}", "fTimes New Roman,14pt:Times|fArial,14pt: Arial"},
        {"\\cf1 red\\cf2 navy\\cf0 auto\\highlight1 hl\\par}", "fArial,#ff0000:red|fArial,#000080:navy|fArial:auto|fArial,bg#ff0000:hl"},
        {"{\\b bold}plain\\par}", "fArial,b:bold|fArial:plain"},
        {"\\b\\i both\\plain none\\par}", "fArial,b,i:both|fArial:none"},
        {"\\qc centre\\par\\pard right?\\par}", "[c] fArial:centre / fArial:right?"},
        {"\\qr a\\par\\qj b\\par\\ql c\\par}", "[r] fArial:a / [j] fArial:b / fArial:c"},
        {"\\li300\\ri150\\fi-150 ind\\par}", "[li20 ri10 fi-10] fArial:ind"},
        {"one\\par two\\par}", "fArial:one / fArial:two"},
        {"one\\par\\par}", "fArial:one / "},
        {"tail without par}", "fArial:tail without par"},
        {"a\\tab b\\line c\\~d\\emdash\\bullet\\par}", "fArial:a\tb\u2028c\u00A0d\u2014\u2022"},
        {"\\{braces\\}\\\\\\par}", "fArial:{braces}\\"},
        {"\\fs0 tiny\\fs99999 huge\\par}", "fArial,1pt:tiny|fArial,1638pt:huge"},
        {"\\cf99 out of table\\par}", "fArial:out of table"},
        {"\\unknownword12 kept\\par}", "fArial:kept"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(h + QString::fromUtf8(c.body)), c.runs) << c.body;
}

TEST(Rtf, CodePagesAndUnicode)
{
    struct Case {
        const char* rtf;
        const char* text;
    } cases[] = {
        // "\'xx" in the font's code page: CP1250 for charset 238 and by default
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0 P\\'f8\\'edli\\'9a \\'9elu\\'9dou\\'e8k\\'fd\\par}", "Příliš žluťoučký"},
        {"{\\rtf1\\ansi P\\'f8\\'edli\\'9a\\par}", "Příliš"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 caf\\'e9 \\'e8\\par}", "café è"},
        // "\uN" and its fallback characters skipped, however the count is set
        {"{\\rtf1\\ansi \\u269?\\u345?ep\\par}", "čřep"},
        {"{\\rtf1\\ansi\\uc2 \\u269XX\\u345\\'3f\\'3fep\\par}", "čřep"},
        {"{\\rtf1\\ansi\\uc0 \\u269 x\\par}", "čx"},
        {"{\\rtf1\\ansi \\u-3913?\\par}", "\uF0B7"},
        {"{\\rtf1\\ansi \\u55357?\\u56832?\\par}", "\U0001F600"},
        // a group ends the fallback early
        {"{\\rtf1\\ansi\\uc3 {\\u269 a}b\\par}", "čb"},
        // font names with "\'xx" decode in their own charset
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 P\\'edsmo;}}\\f0 x\\par}", "x"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        RtfToDocument(QString::fromUtf8(c.rtf), doc);
        EXPECT_EQ(doc.toPlainText().toStdString(), c.text) << c.rtf;
    }
    QTextDocument doc;
    RtfToDocument(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 P\\'edsmo;}}\\f0 x\\par}"), doc);
    // The font name's \' byte decodes in that font's charset 238, giving the family as shown.
    EXPECT_EQ(doc.begin().begin().fragment().charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Písmo")});
}

TEST(Rtf, SkipsGroupsItDoesNotShow)
{
    const char* cases[] = {
        "{\\rtf1\\ansi{\\*\\generator Riched20 10.0;}A{\\*\\unknown {nested {deep}} text}B\\par}",
        "{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}A{\\info{\\title T}{\\author X}}B\\par}",
        "{\\rtf1\\ansi A{\\pict\\wmetafile8\\picw10 0123456789abcdef}B\\par}",
        "{\\rtf1\\ansi A{\\pict\\bin2 {}}B\\par}",
        "{\\rtf1\\ansi A{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt }}B\\par}",
        "{\\rtf1\\ansi A{\\header hdr}{\\footer ftr}B\\par}",
    };
    // Each group between A and B must vanish with all it holds: nested braces, hex picture data, a
    // field instruction, headers and footers, and \bin data, whose two counted bytes are braces
    // that must not open a group.
    for (const char* c : cases)
        EXPECT_EQ(Read(QString::fromUtf8(c)), ":AB") << c;
}

TEST(Rtf, DamagedTextIsAReadError)
{
    // The outer brace plus RtfMaxDepth - 1 more makes exactly RtfMaxDepth open groups, all closed
    // again, so the limit itself must read.
    QString deep = QStringLiteral("{\\rtf1 ");
    for (int i = 1; i < RtfMaxDepth; ++i)
        deep += u'{';
    deep += u'x';
    for (int i = 0; i < RtfMaxDepth; ++i)
        deep += u'}';
    EXPECT_EQ(ReadError(deep), QString()) << "nesting up to the limit reads";
    EXPECT_EQ(Read(deep), ":x");
    QString tooDeep = deep;
    // The header "{\rtf1 " is seven characters, so the extra brace and its matching close push
    // nesting one past the limit.
    tooDeep.insert(7, u'{');
    tooDeep += u'}';

    QString manyColors = QStringLiteral("{\\rtf1{\\colortbl ");
    // The loop runs RtfMaxTableEntries + 1 times, one entry past each table's limit.
    for (int i = 0; i <= RtfMaxTableEntries; ++i)
        manyColors += QLatin1String("\\red1;");
    manyColors += QLatin1String("}}");
    QString manyFonts = QStringLiteral("{\\rtf1{\\fonttbl");
    for (int i = 0; i <= RtfMaxTableEntries; ++i)
        manyFonts += QStringLiteral("{\\f%1 A;}").arg(i);
    manyFonts += QLatin1String("}}");

    struct Case {
        QString rtf;
        const char* message;
    } cases[] = {
        {tooDeep, "RTF groups are nested deeper than 100"},
        {QStringLiteral("{\\rtf1\\ansi text"), "RTF text ends inside a group"},
        {QStringLiteral("{\\rtf1{\\b bold}"), "RTF text ends inside a group"},
        {QStringLiteral("{\\rtf1 \\"), "RTF text ends inside a group"},
        {QStringLiteral("{\\rtf1 \\'e"), "RTF text ends inside \\'"},
        {QStringLiteral("{\\rtf1 \\'zz}"), "RTF text has a bad \\' escape"},
        {QStringLiteral("{\\rtf1 \\'-1}"), "RTF text has a bad \\' escape"},
        {QStringLiteral("{\\rtf1 \\bin99 abc}"), "RTF binary data runs past the end of the text"},
        {QStringLiteral("{\\rtf1 \\bin-5 abc}"), "RTF binary data runs past the end of the text"},
        {manyColors, "RTF colour table has more than 1024 colours"},
        {manyFonts, "RTF font table has more than 1024 fonts"},
    };
    // The messages name the limits, 100 groups and 1024 entries per table. A cut-off escape, a bad
    // hex pair and a \bin length that is negative or longer than what remains each give their own
    // message.
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.rtf).toStdString(), c.message) << c.rtf.left(60).toStdString();
}

TEST(Rtf, DamagedTextNeverHangs)
{
    // Long runs of the constructs a reader could loop on finish at once.
    QString big = QStringLiteral("{\\rtf1 ");
    // 20,000 repeats of a Unicode escape, a hex escape, an ignorable group and a paragraph mark,
    // with the outer group never closed, so the reader must pass the whole text and fail only at
    // its end.
    for (int i = 0; i < 20000; ++i)
        big += QLatin1String("\\u269\\'e8{\\*\\x}\\par");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ReadError(big), QStringLiteral("RTF text ends inside a group"));
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST(Rtf, TextThatIsNotRtfIsPlainLines)
{
    QTextDocument doc;
    // Text without an RTF opening becomes plain lines, CR LF making a paragraph break and braces
    // staying literal; the empty read then empties the same document that held text.
    RtfToDocument(u"Obrázek 1\r\nsecond {line}", doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Obrázek 1\nsecond {line}"));
    RtfToDocument(u"", doc);
    EXPECT_TRUE(doc.isEmpty());
}

// Documents built in code, written, read back and written again: the same runs both ways and
// the very same lines.
TEST(Rtf, WriterAndReaderMapRunsBothWays)
{
    QTextDocument doc;
    QFont def(QStringLiteral("Arial"));
    def.setPointSizeF(10);
    doc.setDefaultFont(def);
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontFamilies(QStringList{QStringLiteral("Times New Roman")});
    red.setFontPointSize(14);
    QTextCharFormat mixed;
    mixed.setFontItalic(true);
    mixed.setFontUnderline(true);
    mixed.setFontStrikeOut(true);
    mixed.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral("Plain "));
    c.insertText(QStringLiteral("bold {x}\\"), bold);
    c.insertText(QStringLiteral(" červená "), red);
    c.insertText(QStringLiteral("mix\u2603"), mixed);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    centre.setLeftMargin(20);
    centre.setTextIndent(-10);
    c.insertBlock(centre);
    c.insertText(QStringLiteral("tab\there"), QTextCharFormat());
    c.insertBlock(QTextBlockFormat());

    const QStringList lines = DocumentToRtf(doc);
    const QStringList expected = {
        Head(QStringLiteral("{\\f1\\fnil\\fcharset238 Times New Roman;}")),
        QStringLiteral("{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"),
        QStringLiteral("\\uc1\\pard\\f0\\fs20 Plain \\b bold \\{x\\}\\\\\\f1\\fs28\\b0\\cf1  \\'e8erven\\'e1 "
                       "\\f0\\fs20\\i\\ul\\strike\\cf0\\highlight2 mix\\u9731?\\par"),
        QStringLiteral("\\pard\\qc\\li300\\fi-150\\i0\\ulnone\\strike0\\highlight0 tab\\tab here\\par"),
        QStringLiteral("\\pard\\par"),
        QStringLiteral("}"),
    };
    EXPECT_EQ(lines, expected);

    QTextDocument back;
    back.setDefaultFont(def);
    // Reading back with the same default font must give the built runs, and writing the read
    // document must give the very same lines, so neither direction adds or loses a change.
    RtfToDocument(lines.join(QLatin1String("\r\n")), back);
    EXPECT_EQ(Runs(back), "fArial,10pt:Plain |fArial,10pt,b:bold {x}\\|fTimes New Roman,14pt,#ff0000: červená "
                          "|fArial,10pt,i,u,s,bg#ffff00:mix\u2603 / [c li20 fi-10] fArial,10pt:tab\there / ");
    EXPECT_EQ(DocumentToRtf(back), lines);
}

// Texts as our writer stores them read and write back unchanged, character for character.
TEST(Rtf, StoredTextsRoundTripByteIdentical)
{
    const QString colors = QStringLiteral("{\\colortbl ;\\red0\\green0\\blue128;}");
    const QStringList cases[] = {
        {Head(), QStringLiteral("\\uc1\\pard\\par"), QStringLiteral("}")},
        {Head(), QStringLiteral("\\uc1\\pard\\f0\\fs20 Hodnota je [x].\\par"), QStringLiteral("}")},
        {Head(), QStringLiteral("\\uc1\\pard\\qc\\f0\\fs32\\b Nadpis\\par"),
         QStringLiteral("\\pard\\li600\\ri300\\fi-300\\fs20\\b0 Odstavec s \\'e8e\\'9atinou a \\u9731?.\\par"), QStringLiteral("}")},
        {Head(), colors, QStringLiteral("\\uc1\\pard\\qr\\f0\\fs24\\cf1 modr\\'e1\\cf0  \\ul pod\\ulnone\\strike x\\par"),
         QStringLiteral("\\pard\\qj\\strike0 a\\tab b\\line c\\~d\\par"), QStringLiteral("\\pard\\par"), QStringLiteral("}")},
        // A font name holding a character its code page lacks.
        {Head(QStringLiteral("{\\f1\\fnil\\fcharset238 Sans \\u248?\\'e8;}")),
         QStringLiteral("\\uc1\\pard\\f1\\fs20 x\\par"), QStringLiteral("}")},
    };
    // Each case is exact writer output; reading it with Arial 10 as default and writing again must
    // reproduce it, so any change in the order or spelling of written control words shows here.
    for (const QStringList& lines : cases) {
        QTextDocument doc;
        QFont def(QStringLiteral("Arial"));
        def.setPointSizeF(10);
        doc.setDefaultFont(def);
        RtfToDocument(lines.join(QLatin1String("\r\n")), doc);
        EXPECT_EQ(DocumentToRtf(doc), lines);
    }
}

TEST(Rtf, EscapedValuesStayText)
{
    struct Case {
        const char16_t* text;
        const char* escaped;
    } cases[] = {
        {u"plain", "plain"},
        {u"}{\\b0 bold", "\\}\\{\\\\b0 bold"},
        {u"čě€", "\\'e8\\'ec\\'80"},
        {u"☃ω", "\\u9731?\\u969?"},
        {u"\uFFFD", "\\u-3?"},
        {u"\uFFFF\uFDD0\uFFFC", ""},
        {u"a\tb\nc\r\nd", "a\\tab b\\line c\\line d"},
        {u"nul\x01\x1F", "nul"},
    };
    // U+FFFD is written as -3, that is 65533 - 65536, and € as CP1250's \'80. Noncharacters, the
    // object replacement character and control characters other than tab and line feed are
    // dropped.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(RtfEscape(text).toStdString(), c.escaped);
        QTextDocument doc;
        RtfToDocument(QStringLiteral("{\\rtf1 ") + RtfEscape(text) + u'}', doc);
        // The expected text makes the same changes to the value: CR LF and LF each become one line
        // separator, and the dropped characters are removed.
        QString expect = text;
        expect.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        expect.replace(u'\n', QChar::LineSeparator);
        expect.remove(QRegularExpression(QStringLiteral("[\\x01-\\x08\\x0B-\\x1F\\x{FDD0}\\x{FFFC}\\x{FFFF}]")));
        EXPECT_EQ(doc.begin().text(), expect) << c.escaped;
        EXPECT_EQ(doc.blockCount(), 1) << "a value never makes a new paragraph";
    }
}

TEST(Rtf, RichTextKeepsUneditedLinesAndWritesEditedOnes)
{
    // Not our writer's form: kept as it is while nobody edits it.
    const QStringList stored = {
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}}"),
        QStringLiteral("{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Text [x]\\par"),
        QStringLiteral("}"),
        QString(),
    };
    TRichText rt;
    QFont def(QStringLiteral("Arial"));
    def.setPointSizeF(10);
    rt.Document().setDefaultFont(def);
    // Valid lines not in the writer's form come back exactly as stored, trailing empty line
    // included, while the document is untouched.
    rt.SetLines(stored);
    EXPECT_FALSE(rt.Edited());
    EXPECT_EQ(rt.Lines(), stored);
    EXPECT_EQ(rt.PlainText(), QStringLiteral("Text [x]"));

    // An edit through a cursor marks the text edited, and from then on the lines come from the
    // writer: the stored font's name Arial CE becomes font 1 and ý is written as \'fd.
    QTextCursor(&rt.Document()).insertText(QStringLiteral("Nový "));
    EXPECT_TRUE(rt.Edited());
    EXPECT_EQ(rt.Lines(), QStringList({Head(QStringLiteral("{\\f1\\fnil\\fcharset238 Arial CE;}")),
                                       QStringLiteral("\\uc1\\pard\\f1\\fs20 Nov\\'fd Text [x]\\par"), QStringLiteral("}")}));

    // A damaged text: the read error, an empty text, and nothing kept of it.
    EXPECT_THROW(rt.SetLines({QStringLiteral("{\\rtf1 {unclosed")}), ERtfError);
    // A failed SetLines leaves both the document and the kept lines empty, and a later valid
    // SetLines starts afresh.
    EXPECT_TRUE(rt.Document().isEmpty());
    EXPECT_TRUE(rt.Lines().isEmpty());
    rt.SetLines(stored);
    EXPECT_EQ(rt.Lines(), stored);
}

// Plain lines, even with braces and backslashes, write as RTF that reads back to the same
// document and the same lines again.
TEST(Rtf, PlainLinesWriteAndReadBack)
{
    const QString cases[] = {
        QStringLiteral("Plain text\r\nnot rtf {at} all\\b"),
        QStringLiteral("a\\\r\n\\"),
        QStringLiteral("\\par{}\r\n\r\n"),
        QStringLiteral(" \t x\\'e8"),
        QStringLiteral("-1 minus\r\n2 dva"),
    };
    // Texts that only look like RTF are read as plain lines; the writer must escape each brace and
    // backslash so the written RTF reads back to the same text and rewrites to the same lines.
    for (const QString& text : cases) {
        QTextDocument doc;
        RtfToDocument(text, doc);
        const QStringList lines = DocumentToRtf(doc);
        QTextDocument back;
        back.setDefaultFont(doc.defaultFont());
        RtfToDocument(lines.join(QLatin1String("\r\n")), back);
        EXPECT_EQ(back.toPlainText(), doc.toPlainText()) << text.toStdString();
        EXPECT_EQ(DocumentToRtf(back), lines) << text.toStdString();
    }
}
