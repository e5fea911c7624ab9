#pragma once
// The rich-text kind's model: formatted text (kept in its stored RTF form beside the document
// made of it) drawn on the page with a background colour, plus the visibility in the test. It
// reads and writes the "rtt" record and publishes its script properties. The run-time and
// design leaves derive from it.
#include "Graphics.h"
#include "Rtf.h"
#include "Vlastnosti.h"

#include <QStringList>
#include <QWidget>

class QTextDocument;
class TqxReader;
class TqxWriter;

class TbaseRTFText : public QWidget, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new rich text: Arial 10, word wrap, and its own name as its text when it is first
    // shown still empty.
    explicit TbaseRTFText(QWidget* parent = nullptr);
    ~TbaseRTFText() override;

    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    // The stored form; setting it reads the text (ERtfError when it is damaged) and repaints.
    QStringList Lines() const { return m_text.Lines(); }
    void SetLines(const QStringList& lines);
    QString PlainText() const { return m_text.PlainText(); }
    // The text as the author edits it.
    TRichText& Text() { return m_text; }
    const TRichText& Text() const { return m_text; }

    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // The document that is painted. In the model an empty text that has not been shown yet
    // first gets the component's name as its line.
    virtual QTextDocument& VratRichEdit();
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list. A damaged
    // text is the stream's read error.
    virtual void NactiKomponentu(TqxReader& reader);

    // Writes the whole record: kind tag, entries and end of list.
    void UlozKomponentu(TqxWriter& writer) const;

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

    // Paints the background and the text on the component's own canvas.
    virtual void Paint(QPainter& canvas);

protected:
    // What Paint draws: the document VratRichEdit hands out, only read.
    virtual QTextDocument& ZobrazenyDokument();
    // Lays the shown document out for the width: the component's, or 10000 pixels without wrap.
    void RozvrhniText();

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

    TRichText m_text;
    TColor m_backgroundColor = clWindow;
    bool m_wordWrap = true;
    bool m_viditelne = true;
    bool m_ukazJmeno = true; // the name goes into an empty text on first use
};

// The document's look where the text does not say otherwise: Arial 10 at 96 dpi, a one-pixel
// margin.
void PripravDokument(QTextDocument& document);
