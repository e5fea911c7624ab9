#include "b_napis.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_zaznam.h"
#include "qxFiler.h"

using namespace zaznam;

namespace {

struct LoadingGuard {
    bool& flag;
    bool old;
    explicit LoadingGuard(bool& f) : flag(f), old(f) { flag = true; }
    ~LoadingGuard() { flag = old; }
};

} // namespace

TbaseLabel::TbaseLabel(QWidget* parent) : TqxLabel(parent)
{
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        SetFont(page->Font());
        SetParentFont(true);
    }
    m_viditelne = !JeSkryty(*this);
    SetTransparent(true);
}

TbaseLabel::~TbaseLabel() = default;

bool TbaseLabel::GetViditelne() const { return m_viditelne; }

void TbaseLabel::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

QString TbaseLabel::GetCaptionSubst() { return m_captionNoSubst; }

void TbaseLabel::SetCaptionNoSubst(const QString& text)
{
    m_captionNoSubst = text;
    ZobrazText();
}

QString TbaseLabel::ZobrazenyText()
{
    const QString text = GetCaptionSubst();
    return Angle() != 0 ? text.left(text.indexOf(u'\n')) : text;
}

void TbaseLabel::ZobrazText() { SetCaption(ZobrazenyText()); }

void TbaseLabel::SetAngle(int angle)
{
    TqxLabel::SetAngle(angle);
    ZobrazText(); // a rotated label shows one line
}

void TbaseLabel::NactiKomponentu(TqxReader& r)
{
    LoadingGuard loading(Loading);
    SetAutoSize(false);
    // Setting the font clears the parent-font flag; the record's own flag wins wherever it stands.
    int parentFont = -1;
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        if (ident == u"pru")
            SetTransparent(r.ReadBoolean());
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"col")
            SetColor(Int32(r.ReadInteger()));
        if (ident == u"txt")
            SetCaptionNoSubst(r.ReadString());
        if (ident == u"wdw")
            SetWordWrap(r.ReadBoolean());
        if (ident == u"ali") {
            const std::int64_t v = r.ReadInteger();
            SetAlignment(v >= taLeftJustify && v <= taCenter ? static_cast<TAlignment>(v) : taLeftJustify);
        }
        if (ident == u"alh") {
            const std::int64_t v = r.ReadInteger();
            SetLayout(v >= tlTop && v <= tlBottom ? static_cast<TTextLayout>(v) : tlTop);
        }
        if (ident == u"ats")
            SetAutoSize(r.ReadBoolean());
        if (ident == u"paf")
            parentFont = r.ReadBoolean() ? 1 : 0;
        if (ident == u"ang")
            SetAngle(Int32(r.ReadInteger()));
        if (ident == u"ant")
            SetAntialiasing(r.ReadBoolean());
        CtiRozmery(r, ident, *this);
        ReadTextEffects(r, ident, TextEffects(), QStringLiteral("t"));
        TFont font = Font();
        if (ReadFont(r, ident, font, QStringLiteral("p")))
            SetFont(font);
    }
    r.ReadListEnd();
    if (parentFont >= 0)
        SetParentFont(parentFont == 1);
    ZobrazText();
    // The size stored with an automatically sized label is what it measured when it was
    // written; read, it measures again, so that the designer and the player show it alike.
    AdjustBounds();
    update();
}

void TbaseLabel::UlozKomponentu(TqxWriter& w) const
{
    w.WriteKomp(QStringLiteral("lbl"));
    ZapisText(w, "jmn", objectName());
    ZapisLogickou(w, "pru", Transparent());
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisCislo(w, "col", Color());
    ZapisText(w, "txt", m_captionNoSubst);
    ZapisLogickou(w, "wdw", WordWrap());
    ZapisCislo(w, "ali", Alignment());
    ZapisCislo(w, "alh", Layout());
    ZapisLogickou(w, "ats", AutoSize());
    WriteTextEffects(w, TextEffects(), QStringLiteral("t"));
    ZapisLogickou(w, "paf", ParentFont());
    WriteFont(w, Font(), QStringLiteral("p"));
    ZapisCislo(w, "ang", Angle());
    ZapisLogickou(w, "ant", Antialiasing());
    ZapisRozmery(w, *this);
    w.WriteListEnd();
}

const TTabulkaVlastnosti& TbaseLabel::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseLabel>()
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Text("text", "CaptionNoSubst", zaznam::Text, zaznam::SetText)
            .CeleCislo(
                "uhel", "Angle", [](const TbaseLabel& l) { return l.Angle(); },
                [](TbaseLabel& l, std::int32_t v) { l.SetAngle(v); })
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
