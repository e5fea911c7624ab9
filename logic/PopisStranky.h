#pragma once
// What the action editor needs to know of the page whose action list it edits: the page's name
// and script properties, its components with their kinds and script properties, the master
// page's components that expressions also reach, and the test's variables. The design page
// fills it; the menus that build actions and names, and the checks of expressions, read it.
#include "b_promenne.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TSkriptovyObjekt;

struct TPopisKomponenty {
    QString Jmeno;
    // The kind by its record tag: "img", "lbl", "rtt", "klk", "edt", "moz", "btn", "bud", "slv", "nhc".
    QString Druh;
    // The kind's script properties in table order, and their type letters ("B", "S", "I", "R").
    QStringList Vlastnosti;
    QString Typy;
};

struct TPopisPromenne {
    QString Jmeno;
    int Typ = TypText; // 1 text, 2 number, 3 integer
};

struct TPopisStranky {
    QString Jmeno;
    bool JePredloha = false;
    QStringList Vlastnosti{QStringLiteral("body")};
    QString Typy = QStringLiteral("I");
    std::vector<TPopisKomponenty> Komponenty;
    std::vector<TPopisKomponenty> KomponentyPredlohy;
    std::vector<TPopisPromenne> Promenne;

    // The components of the ten kinds, by name without regard to case.
    std::vector<const TPopisKomponenty*> SerazeneKomponenty() const;
    std::vector<const TPopisKomponenty*> Budiky() const;
};

// Whether a record tag is one of the ten component kinds.
bool JeDruhKomponenty(const QString& druh);
// A component as its model publishes it.
TPopisKomponenty PopisKomponenty(const TSkriptovyObjekt& objekt, const QString& druh);
// The variables of a list in list order.
std::vector<TPopisPromenne> PopisPromennych(const TSeznamPromennych& seznam);

// Checks texts as numeric or string expressions against the described page, its master page's
// components and its variables, the way the interpreter will evaluate them.
class TKontrolaVyrazu {
public:
    explicit TKontrolaVyrazu(const TPopisStranky& popis);
    ~TKontrolaVyrazu();
    TKontrolaVyrazu(const TKontrolaVyrazu&) = delete;
    TKontrolaVyrazu& operator=(const TKontrolaVyrazu&) = delete;

    bool JeCiselny(const QString& vyraz) const;
    bool JeTextovy(const QString& vyraz) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
