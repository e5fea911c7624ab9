#pragma once
// Small helpers shared by the grid's source files.
#include "DefinicePrechodu.h"

#include <QString>

namespace prechody_intern {

// Holds the change counter raised for one change, on every way out.
class TZmena {
public:
    explicit TZmena(TDefinicePrechodu& d) : m_d(d) { ++m_d.ProbihaZmena; }
    ~TZmena() { --m_d.ProbihaZmena; }
    TZmena(const TZmena&) = delete;
    TZmena& operator=(const TZmena&) = delete;

private:
    TDefinicePrechodu& m_d;
};

inline QString cislo(int v) { return QString::number(v); }
inline bool stejne(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Topmost and bottommost rows of an owner's transitions; both -1 without any.
inline void krajniRadky(const TStranka* s, int& prvni, int& posledni)
{
    prvni = posledni = -1;
    for (const TPrechod* t : s->Prechody) {
        if (prvni < 0 || t->Radek < prvni)
            prvni = t->Radek;
        if (t->Radek > posledni)
            posledni = t->Radek;
    }
}

// The name a jump shows and stores: its link's, or the one it was read with while unbound.
inline QString jmenoSkoku(const TKonecPropojeni* o) { return o->Propojka ? o->Propojka->Jmeno : o->Jmeno; }

} // namespace prechody_intern
