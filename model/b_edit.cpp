/*
 * Implements the edit-line model: construction with a font and visibility flag, one static table
 * that maps the "edt" record's idents to the line's fields and answer settings, and the script
 * property table. Reading and writing both go through tabulkaEditu. The answer groups in that
 * table are bracketed by Pouze predicates on the edit type.
 */
#include "b_edit.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "qxFiler.h"
#include "qxVstup.h"

using namespace zaznam;


TbaseEdit::TbaseEdit(QWidget* parent) : TqxEdit(parent)
{
    // The fallback font is built first and replaced whole when the parent is a page, so a line
    // created without a page parent still gets Arial 10.
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    if (auto* page = dynamic_cast<TbaseStranka*>(parent))
        font = page->Font();
    SetFont(font);
    m_viditelne = !JeSkryty(*this);
}

TbaseEdit::~TbaseEdit() = default;

bool TbaseEdit::GetViditelne() const { return m_viditelne; }

void TbaseEdit::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

// The record reads "tob" through this setter, so a loaded line keeps the number and also takes its
// place in the tab order.
void TbaseEdit::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

void TbaseEdit::SetProzrazeno(bool prozrazeno) { m_prozrazeno = prozrazeno; }

int TbaseEdit::GetBody() { return 0; }

namespace {

// The answer entries stored depend on the edit type: the right answers of that type only.
bool jeTyp(const TbaseEdit& e, TEditType typ) { return e.EditType() == typ; }

// Both helpers take the editor as auto&, so the same lambda gives a const reference for a const
// editor and a mutable one otherwise. nastaveni<Clen> reaches a single member of Nastaveni through
// a pointer to member.
constexpr auto nastaveniEditu = [](auto& e) -> auto& { return e.Nastaveni; };
template <auto Clen>
constexpr auto nastaveni = [](auto& e) -> auto& { return e.Nastaveni.*Clen; };

const TTabulkaZaznamu<TbaseEdit>& tabulkaEditu()
{
    using N = TNastaveniEditu;
    // Built once on first use and shared by all edit lines. Each enum setter passes the stored
    // value through Vyctem with the enum's highest and lowest enumerators; for the real-number
    // rule these are soInterval and soPresne.
    static const TTabulkaZaznamu<TbaseEdit> t =
        TTabulkaZaznamu<TbaseEdit>("edt")
            .Jmeno()
            .Rozmery()
            .Cislo("tob", &TbaseEdit::Poradi, &TbaseEdit::NastavPoradi)
            .Cislo("col", &TbaseEdit::Color, &TbaseEdit::SetColor)
            .Cislo("hcl", &TbaseEdit::FocusColor, &TbaseEdit::SetFocusColor)
            .Logicka("hfc", &TbaseEdit::HighlightFocus, &TbaseEdit::SetHighlightFocus)
            .Cislo("ali", &TbaseEdit::Alignment,
                   [](TbaseEdit& e, std::int64_t v) { e.SetAlignment(Vyctem(v, taCenter, taLeftJustify)); })
            .Cislo("eds", &TbaseEdit::EditStyle,
                   [](TbaseEdit& e, std::int64_t v) { e.SetEditStyle(Vyctem(v, edsNoFrame, edsNormal)); })
            .Logicka("vid", &TbaseEdit::GetViditelne, &TbaseEdit::SetViditelne)
            .Cislo("edt", &TbaseEdit::EditType,
                   [](TbaseEdit& e, std::int64_t v) { e.SetEditType(Vyctem(v, etReal, etString)); })
            .Body(nastaveniEditu)
            .Zvyrazneni(nastaveniEditu)
            .VlastniProzrazeni(nastaveniEditu)
            .Logicka("paf", &TbaseEdit::ParentFont)
            .Font("p", &TbaseEdit::Font, &TbaseEdit::SetFont)
            .Pouze([](const TbaseEdit& e) { return jeTyp(e, etInteger); })
            .Texty("cel", nastaveni<&N::SpravnaOdpovedCislaCela>)
            .Pouze([](const TbaseEdit& e) { return jeTyp(e, etReal); })
            .Cislo("jsv", nastaveni<&N::JakJeSpravnaOdpovedRealneCislo>,
                   [](TbaseEdit& e, std::int64_t v) { e.Nastaveni.JakJeSpravnaOdpovedRealneCislo = Vyctem(v, soInterval, soPresne); })
            .Text("spr", nastaveni<&N::SpravnaOdpovedCisloRealne>)
            .Cislo("tol", nastaveni<&N::Tolerance>)
            .Text("rmo", nastaveni<&N::RozmeziOd>)
            .Text("rmd", nastaveni<&N::RozmeziDo>)
            .Pouze([](const TbaseEdit& e) { return jeTyp(e, etString); })
            .Logicka("rmv", nastaveni<&N::RozlisovatMalaVelka>)
            .Logicka("zsz", nastaveni<&N::PouzivatZastupneZnaky>)
            .Cislo("jsr", nastaveni<&N::JakJeSpravnaOdpovedRetezec>,
                   [](TbaseEdit& e, std::int64_t v) { e.Nastaveni.JakJeSpravnaOdpovedRetezec = Vyctem(v, sorKlicovaSlova, sorPorovnani); })
            .Texty("sor", nastaveni<&N::SpravnaOdpovedRetezec>)
            .Texty("ksp", nastaveni<&N::KlicovaSlovaPovinna>)
            .Texty("ksz", nastaveni<&N::KlicovaSlovaZakazana>)
            .Texty("ksi", nastaveni<&N::KlicovaSlovaIgnorovana>)
            .Logicka("kig", nastaveni<&N::IgnorovatPouzeZadanaIgnorovanaKlicovaSlova>)
            .Logicka("kvs", nastaveni<&N::VsechnaPovinnaKlicovaSlova>)
            .Logicka("kpo", nastaveni<&N::PovinnaSlovaVPoradi>)
            .Vzdy();
    return t;
}

} // namespace

const QString& TbaseEdit::ZnackaZaznamu() { return tabulkaEditu().Druh(); }

void TbaseEdit::NactiKomponentu(TqxReader& r) { tabulkaEditu().CtiZaznam(r, *this); }

void TbaseEdit::UlozKomponentu(TqxWriter& w) const { tabulkaEditu().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseEdit::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseEdit>()
            .CeleCislo("body", "Body", [](const TbaseEdit& e) { return const_cast<TbaseEdit&>(e).GetBody(); })
            .Logicka(
                "povolene", "Enabled", [](const TbaseEdit& e) { return !e.testAttribute(Qt::WA_ForceDisabled); },
                [](TbaseEdit& e, bool v) { e.setEnabled(v); })
            .Logicka(
                "prozrazene", "Prozrazeno", [](const TbaseEdit& e) { return e.Prozrazeno(); },
                [](TbaseEdit& e, bool v) { e.SetProzrazeno(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Text(
                "text", "Text", [](const TbaseEdit& e) { return e.text(); },
                [](TbaseEdit& e, const QString& v) { e.setText(v); })
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
