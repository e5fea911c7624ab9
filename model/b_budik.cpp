/*
 * Implements the countdown model. It covers the time table's sorted insert and lookup, and the
 * conversions between the control's milliseconds and the seconds used by the record and by
 * scripts. It also holds the "bud" record table, the script property table and the checks of the
 * property dialog's values. NactiKomponentu and UlozKomponentu both go through tabulkaBudiku, so
 * each entry there serves both reading and writing.
 */
#include "b_budik.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "Formatting.h"
#include "Texty.h"
#include "qxFiler.h"

#include <algorithm>
#include <cmath>

using namespace zaznam;

// Rows are ordered by this text. Ten digits make text order match numeric order for non-negative
// times, and "xxx" sorts after any digit string, so the -1 row comes last. Example: 30 gives
// "0000000030".
QString TModifikaceBodu::Klic(std::int32_t cas)
{
    if (cas == -1)
        return QStringLiteral("xxx");
    QString key;
    PadWithZeros(IntToStr(cas), 10, key);
    return key;
}

// lower_bound keeps the vector sorted without a re-sort. Example: with rows 30, 60 and -1, a new
// 45 goes in before 60; a second 60 meets an equal key and returns false, keeping the old
// percentage.
bool TModifikaceBodu::Pridej(std::int32_t cas, std::int32_t procent)
{
    const QString key = Klic(cas);
    auto it = std::lower_bound(m_radky.begin(), m_radky.end(), key,
                               [](const TZaznamModifikace& r, const QString& k) { return Klic(r.Cas) < k; });
    if (it != m_radky.end() && Klic(it->Cas) == key)
        return false;
    m_radky.insert(it, TZaznamModifikace{cas, procent});
    return true;
}

// The -1 row never matches, since a is never negative; being last in key order, it is what the
// fallback returns. Example: rows (30,100), (60,50), (-1,0): a 45 gives 50 and a 70 gives 0;
// without the -1 row, 70 would give 50.
std::int32_t TModifikaceBodu::Procento(std::uint16_t a) const
{
    // Without a row there is nothing to weight by: the points count whole.
    if (m_radky.empty())
        return 100;
    for (const TZaznamModifikace& r : m_radky)
        if (r.Cas >= static_cast<std::int32_t>(a))
            return r.Procent;
    return m_radky.back().Procent;
}

// ---------------------------------------------------------------------------------------------

TbaseBudik::TbaseBudik(QWidget* parent) : TqxCountDown(parent)
{
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        SetFont(page->Font());
        SetParentFont(true);
    }
    resize(150, 30);
    SetTimeLimit(15000);
    SetCountdownType(cntdHorizontalGauge);
    // Taken after the settings above, so the model starts from the control's hidden and running
    // state.
    m_viditelne = !JeSkryty(*this);
    m_bezici = Running();
}

TbaseBudik::~TbaseBudik() = default;

bool TbaseBudik::GetViditelne() const { return m_viditelne; }
void TbaseBudik::SetViditelne(bool viditelne) { m_viditelne = viditelne; }
bool TbaseBudik::GetBezici() const { return m_bezici; }
void TbaseBudik::SetBezici(bool bezici) { m_bezici = bezici; }
void TbaseBudik::SetProzrazeno(bool prozrazeno) { m_prozrazeno = prozrazeno; }
std::int32_t TbaseBudik::GetProcent() const { return 0; }

Extended TbaseBudik::Cas() const
{
    // A clock shows whole seconds, so its milliseconds are divided as integers: Time 12345 gives
    // 12 for a clock and 12.345 otherwise.
    if (JeTypHodin(CountdownType()))
        return static_cast<Extended>(Time() / 1000);
    return static_cast<Extended>(Time()) / 1000;
}

namespace {

std::int32_t milliseconds(Extended sekundy)
{
    const Extended ms = std::trunc(sekundy * 1000);
    // NaN is the only value unequal to itself and becomes 0. Infinities and out-of-range values
    // are clamped to the int32 range, since casting them would be undefined. Example: 1.2345 s
    // gives 1234 ms.
    if (!(ms == ms)) // not a number
        return 0;
    return static_cast<std::int32_t>(std::clamp<Extended>(ms, INT32_MIN, INT32_MAX));
}

} // namespace

void TbaseBudik::SetCas(Extended sekundy) { SetTime(milliseconds(sekundy)); }

Extended TbaseBudik::CasLimit() const { return static_cast<Extended>(TimeLimit()) / 1000; }

void TbaseBudik::SetCasLimit(Extended sekundy) { SetTimeLimit(milliseconds(sekundy)); }

void TbaseBudik::SetPlynulyTeplomer(bool value)
{
    m_plynuly = value;
    SetTimeSlice(value ? 100 : 1000);
}

namespace {

const TTabulkaZaznamu<TbaseBudik>& tabulkaBudiku()
{
    // A function-local static: built once on first use, even under concurrent first calls, and
    // shared by all countdowns.
    static const TTabulkaZaznamu<TbaseBudik> t =
        TTabulkaZaznamu<TbaseBudik>("bud")
            .Jmeno()
            .Rozmery()
            .Logicka("pru", &TbaseBudik::Transparent, &TbaseBudik::SetTransparent)
            .Logicka("vid", &TbaseBudik::GetViditelne, &TbaseBudik::SetViditelne)
            .Logicka("plt", &TbaseBudik::PlynulyTeplomer, &TbaseBudik::SetPlynulyTeplomer)
            .Logicka("aoo", &TbaseBudik::AutomatickyOpakovatOdpocet)
            .Logicka("bez", &TbaseBudik::GetBezici, &TbaseBudik::SetBezici)
            .Logicka("paf", &TbaseBudik::ParentFont, &TbaseBudik::SetParentFont)
            .Font("p", &TbaseBudik::Font, &TbaseBudik::SetFont)
            .Efekty("t", EfektyTextu)
            // A type beyond the known ones (a damaged file) gives the horizontal gauge.
            .Cislo("tbu", &TbaseBudik::CountdownType,
                   [](TbaseBudik& b, std::int64_t v) {
                       // Example: a stored 99 or -1 is no known type and loads as the horizontal
                       // gauge.
                       b.SetCountdownType(v >= 0 && v < PocetTypuBudiku ? static_cast<TCountdownType>(v)
                                                                         : cntdHorizontalGauge);
                   })
            .Realne("lim", &TbaseBudik::CasLimit, &TbaseBudik::SetCasLimit)
            .Cislo("col", &TbaseBudik::Color, &TbaseBudik::SetColor)
            .Cislo("clt", &TbaseBudik::GaugeColor, &TbaseBudik::SetGaugeColor)
            .Logicka("brd", &TbaseBudik::Frame, &TbaseBudik::SetFrame)
            .Akce("a", &TbaseBudik::Akce)
            // The time table: (time, percentage) pairs up to an end of list.
            .Pole(
                "mbo",
                [](TqxReader& r, TbaseBudik& b) {
                    // Clearing first makes the stored table replace the countdown's table rather
                    // than extend it. Rows may arrive in any order, since Pridej sorts them in; a
                    // repeated time keeps its first percentage.
                    b.ModifikaceBodu.Clear();
                    while (!r.EndOfList()) {
                        const std::int32_t cas = Int32(r.ReadInteger());
                        const std::int32_t procent = Int32(r.ReadInteger());
                        b.ModifikaceBodu.Pridej(cas, procent);
                    }
                    r.ReadListEnd();
                },
                [](TqxWriter& w, const TbaseBudik& b) {
                    for (const TZaznamModifikace& m : b.ModifikaceBodu.Radky()) {
                        w.WriteInteger(m.Cas);
                        w.WriteInteger(m.Procent);
                    }
                    w.WriteListEnd();
                });
    return t;
}

} // namespace

const QString& TbaseBudik::ZnackaZaznamu() { return tabulkaBudiku().Druh(); }

void TbaseBudik::NactiKomponentu(TqxReader& r)
{
    // The guard lives until the method returns, so it spans every setter the table calls; update
    // then schedules one repaint after all values are read.
    TNacitani loading(Loading);
    tabulkaBudiku().CtiZaznam(r, *this);
    update();
}

void TbaseBudik::UlozKomponentu(TqxWriter& w) const { tabulkaBudiku().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseBudik::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseBudik>()
            .RealneCislo(
                "cas", "Cas", [](const TbaseBudik& b) { return b.Cas(); },
                [](TbaseBudik& b, Extended v) { b.SetCas(v); })
            .RealneCislo(
                "caslimit", "CasLimit", [](const TbaseBudik& b) { return b.CasLimit(); },
                [](TbaseBudik& b, Extended v) { b.SetCasLimit(v); })
            .CeleCislo("procent", "Procent", [](const TbaseBudik& b) { return b.GetProcent(); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka(
                "bezici", "Bezici", [](const TbaseBudik& b) { return b.GetBezici(); },
                [](TbaseBudik& b, bool v) { b.SetBezici(v); })
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .Logicka(
                "prozrazene", "Prozrazeno", [](const TbaseBudik& b) { return b.Prozrazeno(); },
                [](TbaseBudik& b, bool v) { b.SetProzrazeno(v); })
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}

std::optional<TProblemVstupu<TPoleBudiku>> ZkontrolujRadkyModifikace(const TRadkyModifikace& radky)
{
    if (radky.size() == 1 && radky[0][0].isEmpty() && radky[0][1].isEmpty())
        return std::nullopt;
    // The first bad cell stops the check, and its row and column (0 for time, 1 for percent) go
    // into the problem. Example: rows ("30","50"), ("60","x") give a Tabulka problem at row 1,
    // column 1.
    for (size_t r = 0; r < radky.size(); ++r)
        for (int s = 0; s < 2; ++s)
            if (!IsInteger(radky[r][static_cast<size_t>(s)]))
                return TProblemVstupu<TPoleBudiku>{TPoleBudiku::Tabulka,
                                                   Format(Texty::sNeniCeleCislo, {radky[r][static_cast<size_t>(s)]}),
                                                   false, static_cast<int>(r), s};
    return std::nullopt;
}

void SeradRadkyModifikace(TRadkyModifikace& radky)
{
    // Times are parsed on each comparison, which is why the rows must have passed the check.
    // Selection sort is not stable, so rows with equal times may change order, and a -1 time,
    // being the smallest number, ends up first.
    for (size_t i = 0; i + 1 < radky.size(); ++i) {
        size_t nejmensi = i;
        for (size_t j = i + 1; j < radky.size(); ++j)
            if (StrToInt(radky[j][0]) < StrToInt(radky[nejmensi][0]))
                nejmensi = j;
        if (nejmensi != i)
            std::swap(radky[i], radky[nejmensi]);
    }
}

std::optional<TProblemVstupu<TPoleBudiku>> ZkontrolujVstupBudiku(const TVstupBudiku& vstup)
{
    if (!vstup.Odpocet)
        return std::nullopt;
    // The checks stop at the first problem: the limit, then the closing percent, then the table.
    if (vstup.LimitMs <= 0)
        return TProblemVstupu<TPoleBudiku>{TPoleBudiku::LimitSekundy, Texty::sCasovyLimitKladny};
    if (!IsInteger(vstup.PosledniProcento))
        return TProblemVstupu<TPoleBudiku>{TPoleBudiku::PosledniProcento,
                                           Format(Texty::sNeniCeleCislo, {vstup.PosledniProcento})};
    return ZkontrolujRadkyModifikace(vstup.Radky);
}
