/*
 * Builds the rich-text component's model. The constructor sets the document's default look and
 * lays it out, and each setter stores its value, lays the text out again where the width may
 * change, and repaints. A static "rtt" record table, built once and shared by every instance, maps
 * the record's entries to the getters and setters. Reading goes through that table and then
 * repaints, with a damaged stored text turned into the stream's read error. Painting fills the
 * background and draws the document clipped to the component's rectangle.
 */
#include "b_rtftext.h"

#include "Texty.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "qxFiler.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

using namespace zaznam;

void PripravDokument(QTextDocument& document)
{
    // In points, as the text's own sizes are.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDocumentMargin(1);
}

TbaseRTFText::TbaseRTFText(QWidget* parent) : QWidget(parent)
{
    PripravDokument(m_text.Document());
    // Visibility in the test is taken once from whether the widget is hidden now; afterwards only
    // SetViditelne changes m_viditelne.
    m_viditelne = !JeSkryty(*this);
    // Laid out before any text arrives, so the document's width follows m_wordWrap from the start.
    RozvrhniText();
}

TbaseRTFText::~TbaseRTFText() = default;

void TbaseRTFText::SetBackgroundColor(TColor value)
{
    m_backgroundColor = value;
    update();
}

void TbaseRTFText::SetWordWrap(bool value)
{
    m_wordWrap = value;
    // Wrapping decides the layout width, either the widget's width or 10000, so the document must
    // be laid out again before the repaint.
    RozvrhniText();
    update();
}

void TbaseRTFText::SetLines(const QStringList& lines)
{
    // When SetLines throws ERtfError, the layout and the repaint below do not run.
    m_text.SetLines(lines);
    RozvrhniText();
    update();
}

bool TbaseRTFText::GetViditelne() const { return m_viditelne; }

// Only the flag is stored; the widget's own visibility is left as it is.
void TbaseRTFText::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

QTextDocument& TbaseRTFText::VratRichEdit()
{
    // The flag is cleared before the insert, so the name goes in at most once, even if the
    // document is emptied later.
    if (m_ukazJmeno && m_text.Document().isEmpty()) {
        m_ukazJmeno = false;
        QTextCursor(&m_text.Document()).insertText(objectName());
        RozvrhniText();
    }
    return m_text.Document();
}

QTextDocument& TbaseRTFText::ZobrazenyDokument() { return m_text.Document(); }

void TbaseRTFText::RozvrhniText()
{
    // With wrap this uses the current width, which is why resizeEvent calls it again.
    ZobrazenyDokument().setTextWidth(m_wordWrap ? width() : 10000);
}

namespace {

const TTabulkaZaznamu<TbaseRTFText>& tabulkaTextu()
{
    static const TTabulkaZaznamu<TbaseRTFText> t =
        TTabulkaZaznamu<TbaseRTFText>("rtt")
            .Jmeno()
            .Rozmery()
            .Cislo("col", &TbaseRTFText::BackgroundColor, &TbaseRTFText::SetBackgroundColor)
            .Logicka("vid", &TbaseRTFText::GetViditelne, &TbaseRTFText::SetViditelne)
            .Pole(
                "rtf",
                [](TqxReader& r, TbaseRTFText& t) {
                    QStringList lines;
                    r.ReadStrings(lines);
                    // The conversion makes a damaged text reach the reader as EqxReadError with
                    // the message Texty::sQxReadRtfError.
                    try {
                        t.SetLines(lines);
                    } catch (const ERtfError&) {
                        throw EqxReadError(Texty::sQxReadRtfError);
                    }
                },
                [](TqxWriter& w, const TbaseRTFText& t) { w.WriteStrings(t.Lines()); });
    return t;
}

} // namespace

const QString& TbaseRTFText::ZnackaZaznamu() { return tabulkaTextu().Druh(); }

void TbaseRTFText::NactiKomponentu(TqxReader& r)
{
    // The table's setters for colour and visibility do not repaint, so update() follows the whole
    // read.
    tabulkaTextu().CtiZaznam(r, *this);
    update();
}

void TbaseRTFText::UlozKomponentu(TqxWriter& w) const { tabulkaTextu().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseRTFText::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseRTFText>()
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}

void TbaseRTFText::Paint(QPainter& canvas)
{
    canvas.fillRect(rect(), ToQColor(m_backgroundColor));
    // save and restore keep the clip from outlasting this call on a painter that the caller may
    // use again.
    canvas.save();
    canvas.setClipRect(rect());
    ZobrazenyDokument().drawContents(&canvas, QRectF(rect()));
    canvas.restore();
}

void TbaseRTFText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

void TbaseRTFText::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    RozvrhniText();
}

void TbaseRTFText::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Called only for its side effect: the first show of an empty text puts the component's name
    // into it.
    VratRichEdit();
}
