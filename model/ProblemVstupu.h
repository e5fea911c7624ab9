#pragma once
// What a property dialog's values break first: the message to show, whether it is only a
// warning, the field it concerns (each kind names its fields in an enumeration of its own) and,
// in a table, the cell. The checks that give it live beside the kind's model, so that the
// dialog and anything else that reads the same values apply the same rules.
#include <QString>

template <typename TPole>
struct TProblemVstupu {
    TPole Pole;
    QString Zprava;
    bool Varovani = false;
    int Radek = -1;
    int Sloupec = -1;
};
