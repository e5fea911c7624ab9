/*
 * Keeps the script's variables in a vector sorted by upper-cased name and resolves any other name
 * as a component property. A name is first sought among the variables by binary search; failing
 * that, it is split at its first dot and resolved on the page (an owned component, then the page
 * by its name), then among the master page's components. Reads of an unresolved name give 0 or an
 * empty text; assignments throw EqxPrirazeniError for a variable of the other type, or when a
 * number is assigned to a read-only property. A variable assignment emits Zmena, a write to a
 * master component emits ZmenaVlastnostiPredlohy, and each change to the list takes a new
 * generation number.
 */
#include "b_promenne.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_utils.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Compares a name, upper-cased character by character, with a stored upper-cased name, in
// the order the list is sorted in.
char16_t velke(char16_t c)
{
    if (c < 0x80) // the usual names: no call into the Unicode tables
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    // Beyond ASCII the Qt tables map one unit to one unit, so a character whose upper case is
    // longer keeps a single unit.
    return QChar(c).toUpper().unicode();
}

// Only the name is upper-cased; the key must already be upper-cased, as Pridej stores it. Units
// compare by code value, and then a shorter common prefix sorts first: "ab" against "ABC" gives
// -1, and "body" against "BODY" gives 0.
int porovnejVelkymi(QStringView jmeno, const QString& klic)
{
    const qsizetype n = std::min(jmeno.size(), klic.size());
    const auto* x = reinterpret_cast<const char16_t*>(jmeno.utf16());
    const auto* y = reinterpret_cast<const char16_t*>(klic.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = velke(x[i]);
        const char16_t b = y[i];
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (jmeno.size() == klic.size())
        return 0;
    return jmeno.size() < klic.size() ? -1 : 1;
}

// vlastnost views into the caller's name, so that name must outlive the result.
struct TCil {
    TSkriptovyObjekt* objekt = nullptr;
    bool zPredlohy = false;
    QStringView vlastnost;
};

void rozdel(QStringView jmeno, QStringView& komponenta, QStringView& vlastnost)
{
    // Splits at the first dot only: "a.b.c" gives component "a" and property "b.c"; without a dot,
    // the property is empty.
    const qsizetype tecka = jmeno.indexOf(u'.');
    if (tecka < 0) {
        komponenta = jmeno;
        vlastnost = {};
    } else {
        komponenta = jmeno.left(tecka);
        vlastnost = jmeno.mid(tecka + 1);
    }
}

// Steps 1 and 2 of the resolution: a component the page owns, else the page by its name.
TSkriptovyObjekt* naStrance(QStringView komponenta, TSkriptovaStranka* stranka)
{
    if (!stranka)
        return nullptr;
    // A component of that name wins over the page's own name.
    if (TSkriptovyObjekt* k = stranka->KomponentaSkriptu(komponenta))
        return k;
    if (komponenta.compare(stranka->JmenoObjektu(), Qt::CaseInsensitive) == 0)
        return stranka;
    return nullptr;
}

// The whole resolution order; the master page's own properties are not reachable.
TCil vyres(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    TCil cil;
    QStringView komponenta;
    rozdel(jmeno, komponenta, cil.vlastnost);
    cil.objekt = naStrance(komponenta, stranka);
    if (!cil.objekt && predloha) {
        cil.objekt = predloha->KomponentaSkriptu(komponenta);
        if (cil.objekt) {
            cil.zPredlohy = true;
            // pouzitaPredloha is only ever set, never cleared, so a caller can gather it across
            // several lookups.
            if (pouzitaPredloha)
                *pouzitaPredloha = true;
        }
    }
    return cil;
}

bool jeJenProCteni(QStringView vlastnost)
{
    // These three are refused for writing, whatever the object's own table says.
    return vlastnost.compare(u"body", Qt::CaseInsensitive) == 0 ||
           vlastnost.compare(u"cislo", Qt::CaseInsensitive) == 0 ||
           vlastnost.compare(u"procent", Qt::CaseInsensitive) == 0;
}

bool maZapisovatelnou(TSkriptovyObjekt* objekt, QStringView vlastnost)
{
    return objekt && !jeJenProCteni(vlastnost) && JeVlastnostZapisovatelna(*objekt, vlastnost);
}

// A component of the master page that has the property (never the master page itself).
bool naPredloze(QStringView jmeno, TSkriptovaStranka* predloha, bool zapisovatelna, bool* pouzitaPredloha)
{
    if (!predloha)
        return false;
    QStringView komponenta, vlastnost;
    rozdel(jmeno, komponenta, vlastnost);
    TSkriptovyObjekt* k = predloha->KomponentaSkriptu(komponenta);
    // For writing, the master's component must have a writable property; for reading, the property
    // need only exist.
    const bool ano = zapisovatelna ? maZapisovatelnou(k, vlastnost) : (k && MaVlastnost(*k, vlastnost));
    if (ano && pouzitaPredloha)
        *pouzitaPredloha = true;
    return ano;
}

bool poZapisuDoPredlohy(TSeznamPromennych& seznam, const TCil& cil, TSkriptovaStranka* predloha)
{
    // Returns true only for a write to a master component, after emitting ZmenaVlastnostiPredlohy;
    // a write on the page returns false.
    if (!cil.zPredlohy)
        return false;
    emit seznam.ZmenaVlastnostiPredlohy(predloha);
    return true;
}

} // namespace

QString JmenoPromenneVelkymi(QStringView jmeno)
{
    // Uses the same per-unit rule as the comparisons, so stored keys and sought names agree.
    QString s = jmeno.toString();
    for (QChar& c : s)
        c = QChar(velke(c.unicode()));
    return s;
}

QString KlicPromenne(const QString& jmeno)
{
    // An already upper-case name is returned as it is, and a QString then shares its data instead
    // of copying it.
    if (std::all_of(jmeno.cbegin(), jmeno.cend(), [](QChar c) { return velke(c.unicode()) == c.unicode(); }))
        return jmeno;
    return JmenoPromenneVelkymi(jmeno);
}

int TSeznamPromennych::dolniMez(QStringView jmeno) const
{
    // Finds the first entry not below the name, or Count() when every key is smaller; this needs
    // the list sorted by upper-cased key.
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (porovnejVelkymi(jmeno, m_polozky[static_cast<size_t>(mid)].first) > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TSeznamPromennych::IndexOf(QStringView jmeno) const
{
    const int i = dolniMez(jmeno);
    // Only an equal key at the lower bound is a match: "BOD" against ["BODY"] lands on 0 but
    // returns -1.
    if (i < Count() && porovnejVelkymi(jmeno, m_polozky[static_cast<size_t>(i)].first) == 0)
        return i;
    return -1;
}

TPromenna* TSeznamPromennych::Najdi(QStringView jmeno) const
{
    const int i = IndexOf(jmeno);
    return i < 0 ? nullptr : Objekt(i);
}

bool TSeznamPromennych::Pridej(QStringView jmeno, std::unique_ptr<TPromenna> promenna)
{
    const int i = dolniMez(jmeno);
    // A name already present, in any case, is refused with false and leaves both the list and its
    // generation unchanged.
    if (i < Count() && porovnejVelkymi(jmeno, m_polozky[static_cast<size_t>(i)].first) == 0)
        return false;
    // Inserted at its sorted place with an upper-cased key; the list takes ownership of the
    // variable.
    m_polozky.emplace(m_polozky.begin() + i, JmenoPromenneVelkymi(jmeno), std::move(promenna));
    m_generace = novaGenerace();
    return true;
}

void TSeznamPromennych::PridejVse(std::vector<std::pair<QString, std::unique_ptr<TPromenna>>> promenne)
{
    const auto drive = [](const auto& a, const auto& b) { return JmenoPromenneDrive(a.first, b.first); };
    // A header's reader hands them over sorted, each name once.
    const bool serazene = std::adjacent_find(promenne.begin(), promenne.end(), [&](const auto& a, const auto& b) {
                              return !drive(a, b);
                          }) == promenne.end();
    if (!serazene) {
        // Stable, so that of one name the first stays.
        std::stable_sort(promenne.begin(), promenne.end(), drive);
        const auto stejne = [](const auto& a, const auto& b) { return a.first == b.first; };
        promenne.erase(std::unique(promenne.begin(), promenne.end(), stejne), promenne.end());
    }
    // Names already in the list are dropped from the batch, so an existing variable keeps its
    // values.
    const auto vSeznamu = [this, &drive](const auto& p) {
        const auto i = std::lower_bound(m_polozky.begin(), m_polozky.end(), p, drive);
        return i != m_polozky.end() && i->first == p.first;
    };
    promenne.erase(std::remove_if(promenne.begin(), promenne.end(), vSeznamu), promenne.end());
    // A batch left empty changes nothing, the generation included.
    if (promenne.empty())
        return;
    const auto stare = static_cast<std::ptrdiff_t>(m_polozky.size());
    m_polozky.reserve(m_polozky.size() + promenne.size());
    std::move(promenne.begin(), promenne.end(), std::back_inserter(m_polozky));
    // The new run is appended and merged with the old one in place, which keeps the whole list
    // sorted without a full sort.
    std::inplace_merge(m_polozky.begin(), m_polozky.begin() + stare, m_polozky.end(), drive);
    m_generace = novaGenerace();
}

std::uint64_t TSeznamPromennych::novaGenerace()
{
    // One counter serves every list, so no two lists and no two states of one list share a number.
    static std::uint64_t posledni = 0;
    return ++posledni;
}

void TSeznamPromennych::Odeber(int i)
{
    // i must be a valid index, such as a non-negative result of IndexOf.
    m_polozky.erase(m_polozky.begin() + i);
    m_generace = novaGenerace();
}


int IndexPromenneVSeznamu(const TSeznamPromennych& seznam, QStringView jmeno) { return seznam.IndexOf(jmeno); }

void VytvorPromennouBody(TSeznamPromennych& seznam)
{
    auto p = std::make_unique<TPromenna>();
    p->Typ = TypCislo;
    // A second "BODY" is never made: the one there stays with its values.
    seznam.Pridej(QStringLiteral("BODY"), std::move(p));
}

bool VytvorPromennou(TSeznamPromennych& seznam, const QString& jmeno, int typ)
{
    auto p = std::make_unique<TPromenna>();
    p->Typ = static_cast<std::uint8_t>(typ);
    // Returns false when a variable of that name already exists, in any case.
    return seznam.Pridej(jmeno, std::move(p));
}

void ZrusPromennouVSeznamu(TSeznamPromennych& seznam, QStringView jmeno)
{
    const int i = seznam.IndexOf(jmeno);
    // An unknown name is ignored.
    if (i >= 0)
        seznam.Odeber(i);
}

void ZrusVsechnyPromenneVSeznamu(TSeznamPromennych& seznam) { seznam.Vymaz(); }

void ObnovPocatecniHodnoty(TSeznamPromennych& seznam)
{
    // Only text and number variables get their starting values back; variables of other types keep
    // their values.
    for (int i = 0; i < seznam.Count(); ++i) {
        TPromenna* p = seznam.Objekt(i);
        if (p->Typ == TypText)
            p->Text = p->PocatecniText;
        else if (p->Typ == TypCislo)
            p->Cislo = p->PocatecniCislo;
    }
}

void NastavPocatecniCisloPromenne(TSeznamPromennych& seznam, const QString& jmeno, Extended cislo)
{
    TPromenna* p = seznam.Najdi(jmeno);
    // A missing name and a variable of another type throw different messages; only the starting
    // number changes, not the current one.
    if (!p)
        throw EqxPrirazeniError(Format(Texty::sChybnyOdkazNaPromennou, {jmeno}));
    if (p->Typ != TypCislo)
        throw EqxPrirazeniError(Format(Texty::sPromennaNeniCiselna, {jmeno}));
    p->PocatecniCislo = cislo;
}

void NastavPocatecniTextPromenne(TSeznamPromennych& seznam, const QString& jmeno, const QString& text)
{
    TPromenna* p = seznam.Najdi(jmeno);
    if (!p)
        throw EqxPrirazeniError(Format(Texty::sChybnyOdkazNaPromennou, {jmeno}));
    if (p->Typ != TypText)
        throw EqxPrirazeniError(Format(Texty::sPromennaNeniText, {jmeno}));
    p->PocatecniText = text;
}

bool JeVlastnostKomponenty(QStringView jmeno, TSkriptovaStranka* stranka)
{
    QStringView komponenta, vlastnost;
    rozdel(jmeno, komponenta, vlastnost);
    // Only the current page is asked; the master page is left to the callers.
    TSkriptovyObjekt* o = naStrance(komponenta, stranka);
    return o && MaVlastnost(*o, vlastnost);
}

bool JePromennaNeboVlastnost(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                             TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    // Order of precedence: a variable hides a property of the same name, and the page hides the
    // master page.
    if (seznam.IndexOf(jmeno) >= 0)
        return true;
    if (JeVlastnostKomponenty(jmeno, stranka))
        return true;
    return naPredloze(jmeno, predloha, false, pouzitaPredloha);
}

bool JeZapisovatelnaVlastnostKomponenty(QStringView jmeno, TSkriptovaStranka* stranka)
{
    QStringView komponenta, vlastnost;
    rozdel(jmeno, komponenta, vlastnost);
    return maZapisovatelnou(naStrance(komponenta, stranka), vlastnost);
}

bool JePromennaNeboZapisovatelnaVlastnost(const TSeznamPromennych& seznam, QStringView jmeno,
                                          TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                          bool* pouzitaPredloha)
{
    if (seznam.IndexOf(jmeno) >= 0)
        return true;
    if (JeZapisovatelnaVlastnostKomponenty(jmeno, stranka))
        return true;
    return naPredloze(jmeno, predloha, true, pouzitaPredloha);
}

int TypVlastnostiKomponenty(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                            bool* pouzitaPredloha)
{
    const TCil cil = vyres(jmeno, stranka, predloha, pouzitaPredloha);
    return cil.objekt ? TypVlastnosti(*cil.objekt, cil.vlastnost) : 0;
}

int TypPromenne(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    if (const TPromenna* p = seznam.Najdi(jmeno))
        return p->Typ;
    return TypVlastnostiKomponenty(jmeno, stranka, predloha, pouzitaPredloha);
}

bool JeLogickaPromennaNeboVlastnost(const TSeznamPromennych& seznam, QStringView jmeno,
                                    TSkriptovaStranka* stranka, TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    // A variable is never logical here: a variable's name returns false even if a property of that
    // name is logical.
    if (seznam.IndexOf(jmeno) >= 0)
        return false;
    const TCil cil = vyres(jmeno, stranka, predloha, pouzitaPredloha);
    return cil.objekt && JeVlastnostLogicka(*cil.objekt, cil.vlastnost);
}

Extended CiselnaHodnotaVlastnosti(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                  bool* pouzitaPredloha)
{
    const TCil cil = vyres(jmeno, stranka, predloha, pouzitaPredloha);
    if (!cil.objekt)
        return 0;
    const TPopisVlastnosti& p = PopisVlastnosti(*cil.objekt, cil.vlastnost);
    // Only 'R' and 'I' properties give a number; any other type reads as 0, as an unresolved name
    // does.
    if (p.Typ == 'R')
        return std::get<Extended>(p.Cti(*cil.objekt));
    if (p.Typ == 'I')
        return std::get<std::int32_t>(p.Cti(*cil.objekt));
    return 0;
}

Extended CiselnaHodnota(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                        TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    if (const TPromenna* p = seznam.Najdi(jmeno))
        return p->Cislo;
    return CiselnaHodnotaVlastnosti(jmeno, stranka, predloha, pouzitaPredloha);
}

QString TextovaHodnotaVlastnosti(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                 bool* pouzitaPredloha)
{
    const TCil cil = vyres(jmeno, stranka, predloha, pouzitaPredloha);
    return cil.objekt ? VlastnostJakoText(*cil.objekt, cil.vlastnost) : QString();
}

QString TextovaHodnota(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                       TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    if (const TPromenna* p = seznam.Najdi(jmeno))
        return p->Text;
    return TextovaHodnotaVlastnosti(jmeno, stranka, predloha, pouzitaPredloha);
}

QString HodnotaJakoText(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                        TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    // The type decides which reader is asked, so that reader resolves the name again.
    switch (TypPromenne(seznam, jmeno, stranka, predloha, pouzitaPredloha)) {
    case TypText:
        return TextovaHodnota(seznam, jmeno, stranka, predloha, pouzitaPredloha);
    case TypCislo:
        return FloatToStr(CiselnaHodnota(seznam, jmeno, stranka, predloha, pouzitaPredloha));
    case TypCeleCislo: {
        // Halves go to the even neighbour, as the platform's rounding does.
        const Extended v = std::nearbyint(CiselnaHodnota(seznam, jmeno, stranka, predloha, pouzitaPredloha));
        // Within about 9.2e18 the rounded value fits in int64 and prints without a fraction: 2.5
        // gives "2" and 3.5 gives "4"; a larger, infinite or NaN value is printed as a real
        // number.
        if (std::isfinite(v) && std::fabs(v) < 9.2e18L)
            return IntToStr(static_cast<std::int64_t>(v));
        return FloatToStr(v);
    }
    default:
        return QString();
    }
}

bool PrirazCislo(TSeznamPromennych& seznam, const QString& jmeno, TSkriptovaStranka* stranka,
                 TSkriptovaStranka* predloha, Extended x)
{
    // A variable wins over a property; after a number variable is set, Zmena is emitted and false
    // is returned, since no master component changed.
    if (TPromenna* p = seznam.Najdi(jmeno)) {
        if (p->Typ != TypCislo)
            throw EqxPrirazeniError(Format(Texty::sPromennaNeniCiselna, {jmeno}));
        p->Cislo = x;
        OznamZmenuPromennych(seznam);
        return false;
    }
    // Without a page, a name that is not a variable is ignored.
    if (!stranka)
        return false;
    // A name known only as a read-only property, or not known at all, throws before anything is
    // written.
    if (!JePromennaNeboZapisovatelnaVlastnost(seznam, jmeno, stranka, predloha))
        throw EqxPrirazeniError(Format(Texty::sVlastnostJenProCteni, {jmeno}));
    // Resolved again to get the object and the property view for writing.
    const TCil cil = vyres(jmeno, stranka, predloha, nullptr);
    if (!cil.objekt)
        return false;
    // The number goes over as text, so the property's own setter parses it.
    NastavVlastnost(*cil.objekt, cil.vlastnost, FloatToStr(x));
    return poZapisuDoPredlohy(seznam, cil, predloha);
}

bool PrirazText(TSeznamPromennych& seznam, const QString& jmeno, const QString& text, TSkriptovaStranka* stranka,
                TSkriptovaStranka* predloha)
{
    if (TPromenna* p = seznam.Najdi(jmeno)) {
        if (p->Typ != TypText)
            throw EqxPrirazeniError(Format(Texty::sPromennaNeniText, {jmeno}));
        p->Text = text;
        OznamZmenuPromennych(seznam);
        return false;
    }
    if (!stranka)
        return false;
    const TCil cil = vyres(jmeno, stranka, predloha, nullptr);
    // An unresolved name returns false without throwing.
    if (!cil.objekt)
        return false;
    NastavVlastnost(*cil.objekt, cil.vlastnost, text);
    // The object may react to the new text before the master page is notified.
    cil.objekt->PoPrirazeniTextu();
    return poZapisuDoPredlohy(seznam, cil, predloha);
}

// Within the assignments above, only the variable branches call this.
void OznamZmenuPromennych(TSeznamPromennych& seznam) { emit seznam.Zmena(); }
