#pragma once
// Action lists written compactly for the tests of the action editor: each entry is
// "<level><code>" or "<level><code>:<parameter>", separated by " | ", e.g.
//   Seznam("0prir:A:=1 | 0cyklf:2 | 1body | 0kcykl")
// and Tvar(list) writes a list back in the same form, so a whole list compares as one text.
#include "Typy.h"

#include <QString>
#include <QStringList>

inline TAkceList Seznam(const QString& tvar)
{
    TAkceList l;
    if (tvar.trimmed().isEmpty())
        return l;
    for (const QString& kus : tvar.split(QStringLiteral(" | "))) {
        const QString k = kus.trimmed();
        int i = 0;
        while (i < k.size() && (k[i].isDigit() || k[i] == u'-'))
            ++i;
        const int uroven = k.left(i).toInt();
        const qsizetype dvojtecka = k.indexOf(u':', i);
        const QString kod = dvojtecka < 0 ? k.mid(i) : k.mid(i, dvojtecka - i);
        const QString parametr = dvojtecka < 0 ? QString() : k.mid(dvojtecka + 1);
        l.Add(kod, parametr, uroven);
    }
    return l;
}

inline QString Tvar(const TAkceList& l)
{
    QStringList kusy;
    for (const auto& a : l)
        kusy << QString::number(a->Uroven) + a->Kod + (a->Parametr.isEmpty() ? QString() : u':' + a->Parametr);
    return kusy.join(QStringLiteral(" | "));
}
