/*
 * Gives the button model its behaviour: its glyph, the record it reads and writes, and the
 * properties scripts see. One static table of entries describes the record, and both
 * NactiKomponentu and UlozKomponentu use it, so an entry added there is read and written alike. A
 * metafile glyph is not ready at once. SetGlyphPicture clears the glyph and VezmiGlyfMetafilu asks
 * for the drawing. Until the image arrives, each Drawn signal and each showEvent call it again.
 */
#include "b_tlacitko.h"

#include "Metafile.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "ChybaObrazku.h"
#include "qxFiler.h"
#include "qxVstup.h"

#include <utility>

using namespace zaznam;

namespace {

// Sets the flag for its lifetime and puts back the value it found, so a nested read or an
// exception leaves the flag as it was.
struct LoadingGuard {
    bool& flag;
    bool old;
    explicit LoadingGuard(bool& f) : flag(f), old(f) { flag = true; }
    ~LoadingGuard() { flag = old; }
};

} // namespace

TbaseButton::TbaseButton(QWidget* parent) : TqxButton(parent)
{
    // Only a page parent passes on its font; any other parent leaves the button's own font.
    if (auto* page = dynamic_cast<TbaseStranka*>(parent))
        SetFont(page->Font());
    SetTransparentGlyph(true);
    m_viditelne = !JeSkryty(*this);
    Poradi = PocetPredchudcu(this);
}

TbaseButton::~TbaseButton() = default;

bool TbaseButton::GetViditelne() const { return m_viditelne; }

void TbaseButton::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

QString TbaseButton::GetCaptionSubst() { return m_captionNoSubst; }

void TbaseButton::SetCaptionNoSubst(const QString& text)
{
    m_captionNoSubst = text;
    // Goes through the virtual getter, so a derived button shows its substituted text; here that
    // is the stored text itself.
    SetCaption(GetCaptionSubst());
}

void TbaseButton::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

void TbaseButton::SetGlyphPicture(const TPicture& picture)
{
    m_glyphPicture = picture;
    // Drops any pending wait for a metafile drawing and leaves the member empty, so a later wait
    // connects anew.
    disconnect(std::exchange(m_glyphDrawn, {}));
    if (picture.Kind() != TGraphicKind::Metafile) {
        SetGlyph(picture.Image());
        return;
    }
    // Cleared first because VezmiGlyfMetafilu does nothing while a glyph is set; without this, the
    // previous picture's glyph would stay.
    SetGlyph(QImage());
    VezmiGlyfMetafilu();
}

void TbaseButton::VezmiGlyfMetafilu()
{
    if (m_glyphPicture.Kind() != TGraphicKind::Metafile || !Glyph().isNull())
        return;
    // Asked for on the button's behalf: a button that no longer shows (its page left or hidden)
    // lets the request go, and asks again here when it shows again.
    if (const QImage glyph = m_glyphPicture.Image(this); !glyph.isNull()) {
        disconnect(std::exchange(m_glyphDrawn, {}));
        SetGlyph(glyph);
        return;
    }
    // Connected at most once. Each Drawn signal calls this again until the image arrives, and then
    // the connection above is dropped.
    if (!m_glyphDrawn)
        m_glyphDrawn = connect(&MetafileNotifier(), &TMetafileNotifier::Drawn, this, [this] { VezmiGlyfMetafilu(); });
}

void TbaseButton::showEvent(QShowEvent* e)
{
    TqxButton::showEvent(e);
    // A button shown again asks once more for a drawing it let go of while hidden.
    VezmiGlyfMetafilu();
}

namespace {

// A shape or layout number beyond the known ones (a damaged file) gives the first one.
const TTabulkaZaznamu<TbaseButton>& tabulkaTlacitka()
{
    // Built once on first use and shared by the reader, the writer and ZnackaZaznamu.
    static const TTabulkaZaznamu<TbaseButton> t =
        TTabulkaZaznamu<TbaseButton>("btn")
            .Jmeno()
            .Rozmery()
            .Cislo("tob", &TbaseButton::Poradi, &TbaseButton::NastavPoradi)
            .Cislo("col", &TbaseButton::Color, &TbaseButton::SetColor)
            .Text("txt", &TbaseButton::CaptionNoSubst, &TbaseButton::SetCaptionNoSubst)
            .Logicka("vid", &TbaseButton::GetViditelne, &TbaseButton::SetViditelne)
            .Logicka("paf", &TbaseButton::ParentFont)
            .Font("p", &TbaseButton::Font, &TbaseButton::SetFont)
            .Efekty("t", EfektyTextu)
            .Logicka("ant", &TbaseButton::Antialiasing, &TbaseButton::SetAntialiasing)
            .Cislo("shp", &TbaseButton::ButtonShape,
                   [](TbaseButton& b, std::int64_t v) { b.SetButtonShape(Vyctem(v, btsParallelogramRight, btsRectangle)); })
            .Cislo("slp", &TbaseButton::Slope, &TbaseButton::SetSlope)
            .Cislo("lay", &TbaseButton::Layout,
                   [](TbaseButton& b, std::int64_t v) { b.SetLayout(Vyctem(v, blGlyphBottom, blGlyphLeft)); })
            .Cislo("ngl", &TbaseButton::NumGlyphs, &TbaseButton::SetNumGlyphs)
            .Pouze([](const TbaseButton& b) { return !b.GlyphHolder().IsEmpty(); })
            .Pole(
                "bmp",
                [](TqxReader& r, TbaseButton& b) {
                    TPicture glyph;
                    // Read into a fresh picture and passed through SetGlyphPicture, so a metafile
                    // glyph starts its drawing request.
                    CtiObrazek(b.objectName(), [&] { r.ReadBitmap(glyph); });
                    b.SetGlyphPicture(glyph);
                },
                [](TqxWriter& w, const TbaseButton& b) {
                    // A bitmap is written from its stored picture, with its bytes unchanged.
                    if (b.GlyphPicture().Kind() == TGraphicKind::Bitmap) {
                        w.WriteBitmap(b.GlyphPicture());
                    } else {
                        // A glyph given as an image only is stored as a bitmap of it.
                        TPicture picture;
                        picture.AssignImage(b.Glyph());
                        w.WriteBitmap(picture);
                    }
                })
            .Vzdy()
            .Akce("a", &TbaseButton::Akce);
    return t;
}

} // namespace

const QString& TbaseButton::ZnackaZaznamu() { return tabulkaTlacitka().Druh(); }

void TbaseButton::NactiKomponentu(TqxReader& r)
{
    // Loading is restored when reading ends, even when it throws; the repaint comes after all
    // entries are applied.
    LoadingGuard loading(Loading);
    tabulkaTlacitka().CtiZaznam(r, *this);
    update();
}

void TbaseButton::UlozKomponentu(TqxWriter& w) const { tabulkaTlacitka().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseButton::TabulkaVlastnosti() const
{
    // The control's own enabled flag: the page disables itself while a list runs.
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseButton>()
            .Logicka(
                "povolene", "Enabled", [](const TbaseButton& b) { return !b.testAttribute(Qt::WA_ForceDisabled); },
                [](TbaseButton& b, bool v) { b.setEnabled(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Text("text", "CaptionNoSubst", zaznam::Text, zaznam::SetText)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
