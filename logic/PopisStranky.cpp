/*
 * Builds description-only script objects so that expressions can be checked without a live page.
 * TPopisovyObjekt turns parallel lists of property names and type letters into a property table.
 * Its readers return the type's zero value, and its writers do nothing. TPopisovaStranka wraps one
 * such object for the page itself and one for each component, and finds components by name without
 * regard to case. TKontrolaVyrazu builds the variables, the page and, when the master page has
 * components, a second page once at construction, then hands them to the numeric or string check
 * on each call.
 */
#include "PopisStranky.h"

#include "Texty.h"
#include "Vlastnosti.h"
#include "d_IO.h"
#include "b_vyrazy_ciselne.h"
#include "b_vyrazy_retezcove.h"

#include <algorithm>

namespace {

// A component known only by its description: every property reads as its type's zero value,
// which is all a check of an expression's form needs.
class TPopisovyObjekt : public TSkriptovyObjekt {
public:
    // Names and type letters are paired by index, so when the two lists differ in length the extra
    // entries of the longer one are dropped. Each script name is the property name lower-cased,
    // e.g. "Text" becomes "text".
    TPopisovyObjekt(QString jmeno, const QStringList& vlastnosti, const QString& typy) : m_jmeno(std::move(jmeno))
    {
        std::vector<TPopisVlastnosti> polozky;
        for (qsizetype i = 0; i < vlastnosti.size() && i < typy.size(); ++i) {
            TPopisVlastnosti p;
            p.Skript = vlastnosti[i].toLower();
            p.Vlastnost = vlastnosti[i];
            // QChar::toLatin1 gives 0 for characters outside Latin-1, so such a letter falls into
            // the default branch and reads as an empty string.
            p.Typ = static_cast<char>(typy[i].toLatin1());
            // The letter is captured by value, so the reader needs nothing from the object. 'B'
            // gives false, 'I' gives int 0, 'R' gives Extended 0, and anything else, 'S' included,
            // gives an empty QString.
            const char t = p.Typ;
            p.Cti = [t](const TSkriptovyObjekt&) -> THodnotaVlastnosti {
                switch (t) {
                case 'B': return false;
                case 'I': return std::int32_t(0);
                case 'R': return Extended(0);
                default: return QString();
                }
            };
            // Writes are accepted and ignored, so checking an assignment changes nothing.
            p.Zapis = [](TSkriptovyObjekt&, const THodnotaVlastnosti&) {};
            polozky.push_back(std::move(p));
        }
        m_tabulka = TTabulkaVlastnosti(std::move(polozky));
    }
    QString JmenoObjektu() const override { return m_jmeno; }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override { return m_tabulka; }

private:
    QString m_jmeno;
    TTabulkaVlastnosti m_tabulka;
};

// The page's own description and its components. The component objects are owned here and live
// exactly as long as the page.
class TPopisovaStranka : public TSkriptovaStranka {
public:
    TPopisovaStranka(const QString& jmeno, const QStringList& vlastnosti, const QString& typy,
                     const std::vector<TPopisKomponenty>& komponenty)
        : m_ja(jmeno, vlastnosti, typy)
    {
        for (const TPopisKomponenty& k : komponenty)
            m_komponenty.push_back(std::make_unique<TPopisovyObjekt>(k.Jmeno, k.Vlastnosti, k.Typy));
    }
    QString JmenoObjektu() const override { return m_ja.JmenoObjektu(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override { return m_ja.TabulkaVlastnosti(); }
    // A linear search with case-insensitive comparison. The first component with a matching name
    // wins, so a later duplicate is never found. An unknown name gives nullptr.
    TSkriptovyObjekt* KomponentaSkriptu(QStringView jmeno) const override
    {
        for (const auto& k : m_komponenty)
            if (jmeno.compare(k->JmenoObjektu(), Qt::CaseInsensitive) == 0)
                return k.get();
        return nullptr;
    }

private:
    TPopisovyObjekt m_ja;
    std::vector<std::unique_ptr<TPopisovyObjekt>> m_komponenty;
};

// Case-insensitive order. Used with stable_sort, so names that differ only in case keep their
// order from Komponenty.
bool podleJmena(const TPopisKomponenty* a, const TPopisKomponenty* b)
{
    return a->Jmeno.compare(b->Jmeno, Qt::CaseInsensitive) < 0;
}

} // namespace

// A tag counts when DruhPodleTagu maps it to anything other than TDruhKomponenty::Zadny. Unknown
// tags therefore drop out of the sorted lists.
bool JeDruhKomponenty(const QString& druh)
{
    return DruhPodleTagu(druh) != TDruhKomponenty::Zadny;
}

// The pointers point into Komponenty and stay valid only while that vector is not changed or
// destroyed.
std::vector<const TPopisKomponenty*> TPopisStranky::SerazeneKomponenty() const
{
    std::vector<const TPopisKomponenty*> v;
    for (const TPopisKomponenty& k : Komponenty)
        if (JeDruhKomponenty(k.Druh))
            v.push_back(&k);
    std::stable_sort(v.begin(), v.end(), podleJmena);
    return v;
}

// Filters the already sorted list, so timers also come out in case-insensitive name order.
std::vector<const TPopisKomponenty*> TPopisStranky::Budiky() const
{
    std::vector<const TPopisKomponenty*> v;
    for (const TPopisKomponenty* k : SerazeneKomponenty())
        if (DruhPodleTagu(k->Druh) == TDruhKomponenty::Budik)
            v.push_back(k);
    return v;
}

// Each type returned for a property is joined without a separator. TPopisovyObjekt reads one
// character per property, so the pairing holds only while each type is a single letter, e.g.
// {"B","S"} becomes "BS".
TPopisKomponenty PopisKomponenty(const TSkriptovyObjekt& objekt, const QString& druh)
{
    TPopisKomponenty k;
    k.Jmeno = objekt.JmenoObjektu();
    k.Druh = druh;
    QStringList nazvy, typy;
    SeznamVlastnostiKomponenty(&objekt, k.Vlastnosti, nazvy, typy);
    k.Typy = typy.join(QString());
    return k;
}

// Each entry keeps the list's name and its object's Typ, in index order.
std::vector<TPopisPromenne> PopisPromennych(const TSeznamPromennych& seznam)
{
    std::vector<TPopisPromenne> v;
    for (int i = 0; i < seznam.Count(); ++i)
        v.push_back({seznam.Jmeno(i), seznam.Objekt(i)->Typ});
    return v;
}

// Everything the checks need, kept for the checker's lifetime. predloha stays null when the master
// page has no components, and both checks then receive null for it.
struct TKontrolaVyrazu::Data {
    TSeznamPromennych promenne;
    std::unique_ptr<TPopisovaStranka> stranka;
    std::unique_ptr<TPopisovaStranka> predloha;
};

// Variables are created first, in description order. The master page is built under a fixed name
// with no properties of its own, only its components.
TKontrolaVyrazu::TKontrolaVyrazu(const TPopisStranky& popis) : d(std::make_unique<Data>())
{
    for (const TPopisPromenne& p : popis.Promenne)
        VytvorPromennou(d->promenne, p.Jmeno, p.Typ);
    d->stranka = std::make_unique<TPopisovaStranka>(popis.Jmeno, popis.Vlastnosti, popis.Typy, popis.Komponenty);
    if (!popis.KomponentyPredlohy.empty())
        d->predloha = std::make_unique<TPopisovaStranka>(Texty::sPredlohaStranek, QStringList(), QString(),
                                                         popis.KomponentyPredlohy);
}

TKontrolaVyrazu::~TKontrolaVyrazu() = default;

// Both checks read only what was built at construction. Later changes to the TPopisStranky are not
// seen, so a changed page needs a new checker.
bool TKontrolaVyrazu::JeCiselny(const QString& vyraz) const
{
    return KontrolaCiselnehoVyrazu(d->promenne, vyraz, d->stranka.get(), d->predloha.get());
}

bool TKontrolaVyrazu::JeTextovy(const QString& vyraz) const
{
    return KontrolaRetezcovehoVyrazu(d->promenne, vyraz, d->stranka.get(), d->predloha.get());
}
