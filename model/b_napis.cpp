/*
 * Implements the label model: the authored text, the shown text derived from it, the visibility in
 * the test, the "lbl" record and the script properties. A new authored text, a new angle and a
 * finished read each end in ZobrazText, which takes GetCaptionSubst, overridable in derived
 * classes, and keeps only the first line when the label is rotated. A read runs with Loading set
 * and sends its entries through a parent-font helper that is finished after the table has read
 * them.
 */
#include "b_napis.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "qxFiler.h"

using namespace zaznam;

namespace {

// Restores the earlier value rather than false, so a read nested in another leaves the outer one
// still marked as loading.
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
    // Only the starting value comes from the window; SetViditelne afterwards changes m_viditelne
    // alone.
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
    // With a non-zero angle, text from the first line break on is dropped: "A\nB" shows "A". With
    // no break, indexOf gives -1 and left(-1) keeps the whole text.
    return Angle() != 0 ? text.left(text.indexOf(u'\n')) : text;
}

void TbaseLabel::ZobrazText() { SetCaption(ZobrazenyText()); }

void TbaseLabel::SetAngle(int angle)
{
    TqxLabel::SetAngle(angle);
    ZobrazText(); // a rotated label shows one line
}

namespace {

const TTabulkaZaznamu<TbaseLabel, TCteniParentFont<TbaseLabel>>& tabulkaNapisu()
{
    static const TTabulkaZaznamu<TbaseLabel, TCteniParentFont<TbaseLabel>> t =
        TTabulkaZaznamu<TbaseLabel, TCteniParentFont<TbaseLabel>>("lbl")
            .Jmeno()
            .Logicka("pru", &TbaseLabel::Transparent, &TbaseLabel::SetTransparent)
            .Logicka("vid", &TbaseLabel::GetViditelne, &TbaseLabel::SetViditelne)
            .Cislo("col", &TbaseLabel::Color, &TbaseLabel::SetColor)
            .Text("txt", &TbaseLabel::CaptionNoSubst, &TbaseLabel::SetCaptionNoSubst)
            .Logicka("wdw", &TbaseLabel::WordWrap, &TbaseLabel::SetWordWrap)
            .Cislo("ali", &TbaseLabel::Alignment,
                   [](TbaseLabel& l, std::int64_t v) { l.SetAlignment(Vyctem(v, taCenter, taLeftJustify)); })
            .Cislo("alh", &TbaseLabel::Layout,
                   [](TbaseLabel& l, std::int64_t v) { l.SetLayout(Vyctem(v, tlBottom, tlTop)); })
            .Logicka("ats", &TbaseLabel::AutoSize, &TbaseLabel::SetAutoSize)
            .Efekty("t", EfektyTextu)
            .ParentFontNakonec()
            .Font("p", &TbaseLabel::Font, &TbaseLabel::SetFont)
            .Cislo("ang", &TbaseLabel::Angle, &TbaseLabel::SetAngle)
            .Logicka("ant", &TbaseLabel::Antialiasing, &TbaseLabel::SetAntialiasing)
            .Rozmery();
    return t;
}

} // namespace

const QString& TbaseLabel::ZnackaZaznamu() { return tabulkaNapisu().Druh(); }

void TbaseLabel::NactiKomponentu(TqxReader& r)
{
    LoadingGuard loading(Loading);
    SetAutoSize(false);
    TCteniParentFont<TbaseLabel> cteni{*this};
    tabulkaNapisu().CtiZaznam(r, cteni);
    cteni.Dokonci();
    // The text entry comes before the angle, so the shown text is recomputed here once both are
    // set.
    ZobrazText();
    // The size stored with an automatically sized label is what it measured when it was
    // written; read, it measures again, so that the designer and the player show it alike.
    AdjustBounds();
    update();
}

void TbaseLabel::UlozKomponentu(TqxWriter& w) const { tabulkaNapisu().ZapisZaznam(w, *this); }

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
