#include "StrazKlaves.h"

#include <algorithm>

QHash<qint64, unsigned long> TStrazKlaves::DoleTed() const
{
    QHash<qint64, unsigned long> drzene;
    const std::optional<QSet<qint64>> dole = m_fakta ? m_fakta->KlavesyDole() : std::nullopt;
    for (qint64 k : dole.value_or(m_videne))
        drzene.insert(k, 0);
    return drzene;
}

void TStrazKlaves::Ukazano(const void* okno)
{
    Skryto(okno);
    m_okna.push_back({okno, DoleTed(), {}});
}

void TStrazKlaves::Skryto(const void* okno)
{
    const auto pred = m_okna.size();
    std::erase_if(m_okna, [okno](const TOkno& s) { return s.okno == okno; });
    if (m_okna.size() != pred)
        for (TOkno& s : m_okna) {
            s.drzene = DoleTed();
            s.stisknute.clear();
        }
}

bool TStrazKlaves::Propustit(const void* nahore, TDruh druh, qint64 kod, unsigned long cas, bool opakovani)
{
    if (cas != 0 && !opakovani) {
        if (druh == TDruh::Stisk)
            m_videne.insert(kod);
        else if (druh == TDruh::Uvolneni)
            m_videne.remove(kod);
    }
    const auto it = std::find_if(m_okna.begin(), m_okna.end(), [nahore](const TOkno& s) { return s.okno == nahore; });
    if (!nahore || it == m_okna.end())
        return true;
    TOkno& s = *it;
    if (druh == TDruh::Uvolneni) {
        // The release X sends first of each repeat of a held key is marked as a repeat only when
        // its press already waits in the queue; the first repeat after X's delay often comes alone.
        // A key the keyboard still holds is not let go, whatever the mark says.
        const bool drzena = m_fakta && m_fakta->Dole(kod, cas).value_or(false);
        if (s.stisknute.contains(kod))
            return !drzena;
        // The end of a press this window never had, or the first half of a repeat.
        unsigned long& uvolnena = s.drzene[kod];
        if (!opakovani && cas != 0 && !drzena)
            uvolnena = cas;
        return false;
    }
    if (s.stisknute.contains(kod))
        return true;
    const auto drzena = s.drzene.constFind(kod);
    bool novy = false;
    if (!opakovani) {
        // The window system tells a finger's press from a repeat also when the release before it
        // never reached the program; else a press is new after a release seen, of another time.
        const std::optional<bool> opakovaniX = m_fakta && cas != 0 ? m_fakta->Opakovani(kod, cas) : std::nullopt;
        if (opakovaniX)
            novy = !*opakovaniX;
        else
            novy = drzena == s.drzene.cend() || cas == 0 || (*drzena != 0 && cas != *drzena);
    }
    if (novy) {
        if (druh == TDruh::Stisk) {
            s.drzene.remove(kod);
            s.stisknute.insert(kod);
        }
        return true;
    }
    if (drzena == s.drzene.cend() && druh == TDruh::Stisk)
        s.drzene.insert(kod, 0);
    return false;
}
