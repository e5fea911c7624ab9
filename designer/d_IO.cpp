/*
 * Maps each component kind to one row of function pointers and data, indexed by the kind's enum
 * value, and routes every public call through that row. Finding a widget's kind scans the rows in
 * order and tests its class with qobject_cast. Tag and base-name lookups compare strings the same
 * way. Rows are built from templates over each design class, so a new kind needs an enum value and
 * a row in the matching position.
 */
#include "d_IO.h"

#include "d_komponenty.h"

#include <QWidget>

namespace {

// Everything the designer does by kind, in one row per kind (the order of TDruhKomponenty).
struct TPopisDruhu {
    const QString& (*tag)(); // the model's own: the kind tag is written down where its record is
    // Compared through QLatin1String, so it must hold Latin-1 text.
    const char* zakladniJmeno;
    bool (*jeDruhu)(const QWidget*);
    QWidget* (*vytvor)(QWidget* parent);
    void (*nacti)(QWidget*, TqxReader&);
    void (*uloz)(const QWidget*, TqxWriter&);
    int (*edituj)(QWidget*);
    // The random-number row uses vzdyViditelna instead of a GetViditelne of its class.
    bool (*viditelna)(const QWidget*);
    void (*nastavPoradi)(QWidget*, std::int16_t); // the kinds in the tab order only
    QSize velikost; // on placing; empty: the size the class gives itself
};

// qobject_cast also matches subclasses, so a class derived from an earlier row's class would be
// reported as that earlier kind.
template <typename T>
bool jeDruhu(const QWidget* w)
{
    return qobject_cast<const T*>(w) != nullptr;
}
template <typename T>
QWidget* vytvor(QWidget* parent)
{
    return new T(parent);
}
// The static casts in these helpers rely on the widget already being of the row's class, found by
// jeDruhu or made by the same row's vytvor.
template <typename T>
void nacti(QWidget* w, TqxReader& reader)
{
    static_cast<T*>(w)->NactiKomponentu(reader);
}
template <typename T>
void uloz(const QWidget* w, TqxWriter& writer)
{
    static_cast<const T*>(w)->UlozKomponentu(writer);
}
template <typename T>
int edituj(QWidget* w)
{
    return static_cast<T*>(w)->EditujVlastnosti();
}
template <typename T>
bool viditelna(const QWidget* w)
{
    return static_cast<const T*>(w)->GetViditelne();
}
bool vzdyViditelna(const QWidget*) { return true; }
template <typename T>
void nastavPoradi(QWidget* w, std::int16_t poradi)
{
    static_cast<T*>(w)->NastavPoradi(poradi);
}

// Rows made here have no tab-order setter; popisVPoradi adds one for the focusable kinds.
template <typename T>
constexpr TPopisDruhu popis(const char* jmeno, QSize velikost = QSize(), bool (*vid)(const QWidget*) = &viditelna<T>)
{
    return {&T::ZnackaZaznamu, jmeno, &jeDruhu<T>, &vytvor<T>, &nacti<T>, &uloz<T>, &edituj<T>, vid, nullptr, velikost};
}
template <typename T>
constexpr TPopisDruhu popisVPoradi(const char* jmeno, QSize velikost = QSize())
{
    TPopisDruhu p = popis<T>(jmeno, velikost);
    p.nastavPoradi = &nastavPoradi<T>;
    return p;
}

// Row i must describe kind i: popisDruhu indexes by the enum value, so Edit (4) picks the
// "EditacniRadek" row with its 121×24 size.
const TPopisDruhu druhy[PocetDruhuKomponent] = {
    popis<TdesignImage>("Obrazek"),
    popis<TdesignLabel>("Napis"),
    popis<TdesignRTFText>("Text", QSize(185, 89)),
    popisVPoradi<TdesignKalkulacka>("Kalkulacka"),
    popisVPoradi<TdesignEdit>("EditacniRadek", QSize(121, 24)),
    popisVPoradi<TdesignMoznosti>("Moznosti"),
    popisVPoradi<TdesignButton>("Tlacitko", QSize(75, 25)),
    popis<TdesignBudik>("Budik"),
    popisVPoradi<TdesignSlovniUloha>("SlovniUloha"),
    popis<TdesignNahCislo>("NahodneCislo", QSize(), &vzdyViditelna),
};

const TPopisDruhu* popisDruhu(TDruhKomponenty druh)
{
    const int i = static_cast<int>(druh);
    // Zadny (-1) and anything outside 0..9 give null, and each caller below turns that into its
    // "no component" result.
    return i >= 0 && i < PocetDruhuKomponent ? &druhy[i] : nullptr;
}

} // namespace

TDruhKomponenty DruhKomponenty(const QWidget* control)
{
    // A null control is Zadny; otherwise the first row that matches wins.
    if (control)
        for (int i = 0; i < PocetDruhuKomponent; ++i)
            if (druhy[i].jeDruhu(control))
                return static_cast<TDruhKomponenty>(i);
    return TDruhKomponenty::Zadny;
}

QString TagDruhu(TDruhKomponenty druh)
{
    const TPopisDruhu* p = popisDruhu(druh);
    return p ? p->tag() : QString();
}

QString ZakladniJmenoDruhu(TDruhKomponenty druh)
{
    const TPopisDruhu* p = popisDruhu(druh);
    return p ? QLatin1String(p->zakladniJmeno) : QString();
}

TDruhKomponenty DruhPodleTagu(const QString& tag)
{
    // Calls each row's tag function and compares with case sensitivity.
    for (int i = 0; i < PocetDruhuKomponent; ++i)
        if (tag == druhy[i].tag())
            return static_cast<TDruhKomponenty>(i);
    return TDruhKomponenty::Zadny;
}

TDruhKomponenty DruhPodleZakladnihoJmena(const QString& zakladniJmeno)
{
    for (int i = 0; i < PocetDruhuKomponent; ++i)
        if (zakladniJmeno == QLatin1String(druhy[i].zakladniJmeno))
            return static_cast<TDruhKomponenty>(i);
    return TDruhKomponenty::Zadny;
}

QWidget* VytvorDesignKomponentu(TDruhKomponenty druh, QWidget* parent)
{
    const TPopisDruhu* p = popisDruhu(druh);
    if (!p)
        return nullptr;
    QWidget* w = p->vytvor(parent);
    // Kinds with an empty size keep whatever size their constructor gave them.
    if (!p->velikost.isEmpty())
        w->resize(p->velikost);
    return w;
}

bool CreateDesignComponentByTag(TqxReader& reader, const QString& tag, QWidget*& component, QWidget* parent)
{
    const TPopisDruhu* p = popisDruhu(DruhPodleTagu(tag));
    if (!p)
        return false;
    component = p->vytvor(parent);
    p->nacti(component, reader);
    return true;
}

void WriteDesignComponent(TqxWriter& writer, const QWidget* control)
{
    if (const TPopisDruhu* p = popisDruhu(DruhKomponenty(control)))
        p->uloz(control, writer);
}

int EditujVlastnostiKomponenty(QWidget* control)
{
    const TPopisDruhu* p = popisDruhu(DruhKomponenty(control));
    return p ? p->edituj(control) : 0;
}

bool DruhVPoradi(TDruhKomponenty druh)
{
    const TPopisDruhu* p = popisDruhu(druh);
    return p && p->nastavPoradi;
}

void NastavPoradiKomponenty(QWidget* control, int poradi)
{
    const TPopisDruhu* p = popisDruhu(DruhKomponenty(control));
    if (p && p->nastavPoradi)
        p->nastavPoradi(control, static_cast<std::int16_t>(poradi));
}

bool JeOkenniKomponenta(const QWidget* control)
{
    // The focusable kinds are the windowed ones; label, image, rich text, countdown and random
    // number are drawn on their page. Any other child (the selector) has a window of its own.
    const TDruhKomponenty druh = DruhKomponenty(control);
    // The tab-order rows double as the list of windowed kinds, so giving a row a setter also moves
    // that kind above the windowless ones.
    return druh == TDruhKomponenty::Zadny || DruhVPoradi(druh);
}

bool ViditelnaVTestu(const QWidget* control)
{
    const TPopisDruhu* p = popisDruhu(DruhKomponenty(control));
    return p ? p->viditelna(control) : true;
}
