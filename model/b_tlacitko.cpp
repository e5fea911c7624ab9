#include "b_tlacitko.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_zaznam.h"
#include "ChybaObrazku.h"
#include "qxFiler.h"
#include "qxVstup.h"

using namespace zaznam;

namespace {

struct LoadingGuard {
    bool& flag;
    bool old;
    explicit LoadingGuard(bool& f) : flag(f), old(f) { flag = true; }
    ~LoadingGuard() { flag = old; }
};

} // namespace

TbaseButton::TbaseButton(QWidget* parent) : TqxButton(parent)
{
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
    SetGlyph(picture.Image());
}

void TbaseButton::NactiKomponentu(TqxReader& r)
{
    LoadingGuard loading(Loading);
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        CtiRozmery(r, ident, *this);
        if (ident == u"tob")
            NastavPoradi(static_cast<std::int16_t>(r.ReadInteger()));
        if (ident == u"col")
            SetColor(Int32(r.ReadInteger()));
        if (ident == u"txt")
            SetCaptionNoSubst(r.ReadString());
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"paf")
            ParentFont = r.ReadBoolean();
        if (ident == u"ant")
            SetAntialiasing(r.ReadBoolean());
        if (ident == u"shp") {
            // A shape number beyond the known ones (a damaged file) gives the plain rectangle.
            const std::int64_t v = r.ReadInteger();
            SetButtonShape(v >= btsRectangle && v <= btsParallelogramRight ? static_cast<TButtonShape>(v) : btsRectangle);
        }
        if (ident == u"slp")
            SetSlope(Int32(r.ReadInteger()));
        if (ident == u"lay") {
            const std::int64_t v = r.ReadInteger();
            SetLayout(v >= blGlyphLeft && v <= blGlyphBottom ? static_cast<TButtonLayout>(v) : blGlyphLeft);
        }
        if (ident == u"ngl")
            SetNumGlyphs(Int32(r.ReadInteger()));
        if (ident == u"bmp") {
            TPicture glyph;
            CtiObrazek(objectName(), [&] { r.ReadBitmap(glyph); });
            SetGlyphPicture(glyph);
        }
        TFont font = Font();
        if (ReadFont(r, ident, font, QStringLiteral("p")))
            SetFont(font);
        ReadTextEffects(r, ident, TextEffects(), QStringLiteral("t"));
        ReadActionList(r, ident, Akce, QStringLiteral("a"));
    }
    r.ReadListEnd();
    update();
}

void TbaseButton::UlozKomponentu(TqxWriter& w) const
{
    w.WriteKomp(QStringLiteral("btn"));
    ZapisText(w, "jmn", objectName());
    ZapisRozmery(w, *this);
    ZapisCislo(w, "tob", Poradi);
    ZapisCislo(w, "col", Color());
    ZapisText(w, "txt", m_captionNoSubst);
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisLogickou(w, "paf", ParentFont);
    WriteFont(w, Font(), QStringLiteral("p"));
    WriteTextEffects(w, TextEffects(), QStringLiteral("t"));
    ZapisLogickou(w, "ant", Antialiasing());
    ZapisCislo(w, "shp", ButtonShape());
    ZapisCislo(w, "slp", Slope());
    ZapisCislo(w, "lay", Layout());
    ZapisCislo(w, "ngl", NumGlyphs());
    if (!GlyphHolder().IsEmpty()) {
        w.WriteIdent(QStringLiteral("bmp"));
        if (m_glyphPicture.Kind() == TGraphicKind::Bitmap) {
            w.WriteBitmap(m_glyphPicture);
        } else {
            // A glyph given as an image only is stored as a bitmap of it.
            TPicture picture;
            picture.AssignImage(Glyph());
            w.WriteBitmap(picture);
        }
    }
    WriteActionList(w, Akce, QStringLiteral("a"));
    w.WriteListEnd();
}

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
