#pragma once
// Small pieces the generated tests and templates are built from: an action list written as a
// table, and the page font in a given size.
#include "TestWriter.h"

#include <initializer_list>

namespace testwriter {

struct Akce {
    const char* kod;
    const char* parametr;
    int uroven = 0;
};

inline TAkceList seznam(std::initializer_list<Akce> polozky)
{
    TAkceList list;
    for (const Akce& a : polozky)
        list.Add(QString::fromUtf8(a.kod), QString::fromUtf8(a.parametr), a.uroven);
    return list;
}

inline TFont pismo(int velikost, bool tucne = false, TColor barva = clWindowText)
{
    TFont f = TStrankaData().Font;
    f.Size = velikost;
    f.Color = barva;
    f.Charset = 238; // central European
    f.Style = tucne ? fsBold : 0;
    return f;
}

} // namespace testwriter
