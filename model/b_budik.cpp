#include "b_budik.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "b_zaznam.h"
#include "Formatting.h"
#include "qxFiler.h"

#include <algorithm>
#include <cmath>

using namespace zaznam;

QString TModifikaceBodu::Klic(std::int32_t cas)
{
    if (cas == -1)
        return QStringLiteral("xxx");
    QString key;
    PadWithZeros(IntToStr(cas), 10, key);
    return key;
}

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
    if (JeTypHodin(CountdownType()))
        return static_cast<Extended>(Time() / 1000);
    return static_cast<Extended>(Time()) / 1000;
}

namespace {

std::int32_t milliseconds(Extended sekundy)
{
    const Extended ms = std::trunc(sekundy * 1000);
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

void TbaseBudik::NactiKomponentu(TqxReader& r)
{
    TNacitani loading(Loading);
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        CtiRozmery(r, ident, *this);
        if (ident == u"pru")
            SetTransparent(r.ReadBoolean());
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"plt")
            SetPlynulyTeplomer(r.ReadBoolean());
        if (ident == u"aoo")
            AutomatickyOpakovatOdpocet = r.ReadBoolean();
        if (ident == u"bez")
            SetBezici(r.ReadBoolean());
        if (ident == u"paf")
            SetParentFont(r.ReadBoolean());
        if (ident == u"tbu") {
            // A type beyond the known ones (a damaged file) gives the horizontal gauge.
            const std::int64_t v = r.ReadInteger();
            SetCountdownType(v >= 0 && v < PocetTypuBudiku ? static_cast<TCountdownType>(v) : cntdHorizontalGauge);
        }
        if (ident == u"lim")
            SetCasLimit(r.ReadFloat());
        if (ident == u"col")
            SetColor(Int32(r.ReadInteger()));
        if (ident == u"clt")
            SetGaugeColor(Int32(r.ReadInteger()));
        if (ident == u"brd")
            SetFrame(r.ReadBoolean());
        if (ident == u"mbo") {
            ModifikaceBodu.Clear();
            while (!r.EndOfList()) {
                const std::int32_t cas = Int32(r.ReadInteger());
                const std::int32_t procent = Int32(r.ReadInteger());
                ModifikaceBodu.Pridej(cas, procent);
            }
            r.ReadListEnd();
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

void TbaseBudik::UlozKomponentu(TqxWriter& w) const
{
    w.WriteKomp(QStringLiteral("bud"));
    ZapisText(w, "jmn", objectName());
    ZapisRozmery(w, *this);
    ZapisLogickou(w, "pru", Transparent());
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisLogickou(w, "plt", m_plynuly);
    ZapisLogickou(w, "aoo", AutomatickyOpakovatOdpocet);
    ZapisLogickou(w, "bez", GetBezici());
    ZapisLogickou(w, "paf", ParentFont());
    WriteFont(w, Font(), QStringLiteral("p"));
    WriteTextEffects(w, TextEffects(), QStringLiteral("t"));
    ZapisCislo(w, "tbu", CountdownType());
    w.WriteIdent(QStringLiteral("lim"));
    w.WriteFloat(CasLimit());
    ZapisCislo(w, "col", Color());
    ZapisCislo(w, "clt", GaugeColor());
    ZapisLogickou(w, "brd", Frame());
    WriteActionList(w, Akce, QStringLiteral("a"));
    w.WriteIdent(QStringLiteral("mbo"));
    for (const TZaznamModifikace& m : ModifikaceBodu.Radky()) {
        w.WriteInteger(m.Cas);
        w.WriteInteger(m.Procent);
    }
    w.WriteListEnd();
    w.WriteListEnd();
}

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
