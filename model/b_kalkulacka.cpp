/*
 * Holds the calculator kind's model: a constructor that takes the page's look, the tab-order and
 * visibility state, one static "klk" record table that both reading and writing go through, and
 * the table of properties a script can read and set. Reading fills the calculator through a
 * TCteniKalkulacky helper and only finishes it with Dokonci once the whole record has been read,
 * so anything that helper defers is applied after every entry is in.
 */
#include "b_kalkulacka.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "qxFiler.h"
#include "qxVstup.h"

#include <algorithm>

using namespace zaznam;

TbaseKalkulacka::TbaseKalkulacka(QWidget* parent) : TqxKalkulacka(parent)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    // Only a parent that is a TbaseStranka passes on its font and colour; without one the
    // calculator keeps Arial 10 and its own colour.
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        font = page->Font();
        SetColor(page->Color());
    }
    SetFont(font);
    SetParentFont(true);
    // The starting visibility comes from whether the widget counts as hidden when it is built;
    // after that m_viditelne changes only through SetViditelne.
    m_viditelne = !JeSkryty(*this);
    // The starting tab-order number is what PocetPredchudcu gives for this widget.
    Poradi = PocetPredchudcu(this);
}

TbaseKalkulacka::~TbaseKalkulacka() = default;

void TbaseKalkulacka::NastavPoradi(std::int16_t poradi)
{
    // The number is stored before the widget is moved, so a record written later carries the same
    // "tob" value.
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

bool TbaseKalkulacka::GetViditelne() const { return m_viditelne; }

void TbaseKalkulacka::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

namespace {

using TCteniKalkulacky = TCteniParentFont<TbaseKalkulacka>;

const TTabulkaZaznamu<TbaseKalkulacka, TCteniKalkulacky>& tabulkaKalkulacky()
{
    // Built once on first use and shared by reading, writing and ZnackaZaznamu, so the tag and the
    // entries a record is read with are the same ones it is written with.
    static const TTabulkaZaznamu<TbaseKalkulacka, TCteniKalkulacky> t =
        TTabulkaZaznamu<TbaseKalkulacka, TCteniKalkulacky>("klk")
            .Jmeno()
            .Rozmery()
            .Cislo("tob", &TbaseKalkulacka::Poradi, &TbaseKalkulacka::NastavPoradi)
            .Cislo("col", &TbaseKalkulacka::Color, &TbaseKalkulacka::SetColor)
            .Cislo("des", &TbaseKalkulacka::DecimalPlaces, &TbaseKalkulacka::SetDecimalPlaces)
            // A stored limit outside 4 to 19 (a damaged file) takes the nearest bound without the
            // dialog's message, which has no place in the middle of loading a page.
            .Cislo("mxf", &TbaseKalkulacka::MaxFigures,
                   [](TbaseKalkulacka& k, std::int64_t v) { k.SetMaxFigures(static_cast<int>(std::clamp<std::int64_t>(v, 4, 19))); })
            .Cislo("dcl", &TbaseKalkulacka::DisplayColor, &TbaseKalkulacka::SetDisplayColor)
            .Cislo("bcl", &TbaseKalkulacka::ButtonColor, &TbaseKalkulacka::SetButtonColor)
            .Logicka("flb", &TbaseKalkulacka::FlatButtons, &TbaseKalkulacka::SetFlatButtons)
            .Logicka("vid", &TbaseKalkulacka::GetViditelne, &TbaseKalkulacka::SetViditelne)
            .ParentFontNakonec()
            .Font("p", &TbaseKalkulacka::Font, &TbaseKalkulacka::SetFont)
            .Font("d", &TbaseKalkulacka::DisplayFont, &TbaseKalkulacka::SetDisplayFont);
    return t;
}

} // namespace

const QString& TbaseKalkulacka::ZnackaZaznamu() { return tabulkaKalkulacky().Druh(); }

void TbaseKalkulacka::NactiKomponentu(TqxReader& r)
{
    // The helper holds what the record gives until the record ends. If CtiZaznam throws, Dokonci
    // never runs and the helper's held values are not applied.
    TCteniKalkulacky cteni{*this};
    tabulkaKalkulacky().CtiZaznam(r, cteni);
    cteni.Dokonci();
    update();
}

// Writing uses the same table as NactiKomponentu, which keeps the two sides matched.
void TbaseKalkulacka::UlozKomponentu(TqxWriter& w) const { tabulkaKalkulacky().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseKalkulacka::TabulkaVlastnosti() const
{
    // Each entry pairs a script name and a published name with a getter and a setter. "povolene"
    // reads WA_ForceDisabled, so it reports the calculator's own setting even when a disabled
    // parent is what greys it out.
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseKalkulacka>()
            .Logicka(
                "povolene", "Enabled", [](const TbaseKalkulacka& k) { return !k.testAttribute(Qt::WA_ForceDisabled); },
                [](TbaseKalkulacka& k, bool v) { k.setEnabled(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .RealneCislo(
                "vysledek", "CalcResult", [](const TbaseKalkulacka& k) { return k.CalcResult(); },
                [](TbaseKalkulacka& k, Extended v) { k.SetCalcResult(v); })
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
