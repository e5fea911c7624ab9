#include "Typy.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_utils.h"
#include "qxFiler.h"


TDruhPole DruhPole(const TPozice* cell)
{
    if (!cell) return TDruhPole::Zadne;
    if (dynamic_cast<const TPredloha*>(cell)) return TDruhPole::Predloha;
    if (dynamic_cast<const TKonecPropojeni*>(cell)) return TDruhPole::SkokNaPropojku;
    if (dynamic_cast<const TZacatekPropojeni*>(cell)) return TDruhPole::Propojka;
    if (dynamic_cast<const TKonecTestu*>(cell)) return TDruhPole::KonecTestu;
    if (dynamic_cast<const TPrechod*>(cell)) return TDruhPole::Prechod;
    if (dynamic_cast<const TNavratZVolani*>(cell)) return TDruhPole::NavratZVolani;
    if (dynamic_cast<const TNavratNaStranku*>(cell)) return TDruhPole::NavratNaStranku;
    if (dynamic_cast<const TStranka*>(cell)) return TDruhPole::Stranka;
    return TDruhPole::Zadne;
}

int GetCellKind(const TPozice* cell) { return static_cast<int>(DruhPole(cell)); }

void TTransitionGrid::Reset(int columns, int rows)
{
    if (columns < 0 || rows < 0 || columns > MaxColumns || rows > MaxRows ||
        static_cast<std::int64_t>(columns) * rows > MaxCells)
        throw EqxReadError(Texty::sQxReadError);
    m_cells.clear();
    m_columns = columns;
    m_rows = rows;
    m_cells.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
}

TPozice* TTransitionGrid::Cell(int column, int row) const
{
    return Contains(column, row) ? m_cells[static_cast<size_t>(column) * m_rows + row].get() : nullptr;
}

void TTransitionGrid::Set(int column, int row, std::unique_ptr<TPozice> cell)
{
    if (!Contains(column, row))
        throw EqxReadError(Texty::sQxReadError);
    if (cell) {
        cell->Sloupec = column;
        cell->Radek = row;
    }
    m_cells[static_cast<size_t>(column) * m_rows + row] = std::move(cell);
}

void TTransitionGrid::Build(const QStringList& lines)
{
    std::vector<TZacatekPropojeni*> links; // in line order: the first of a name wins
    std::vector<TKonecPropojeni*> jumps;
    for (const QString& line : lines) {
        QString fc, fr, kind, name, ownerColumn, ownerRow;
        SplitInto6Fields(line, u',', fc, fr, kind, name, ownerColumn, ownerRow);
        const int column = StrToInt(fc);
        const int row = StrToInt(fr);
        if (kind.isEmpty())
            continue;
        if (!Contains(column, row))
            throw EqxReadError(Texty::sQxReadError);
        std::unique_ptr<TPozice> cell;
        switch (kind[0].unicode()) {
        case u'S':
        case u'M':
        case u'P': {
            std::unique_ptr<TStranka> s;
            if (kind[0] == u'S')
                s = std::make_unique<TStranka>();
            else if (kind[0] == u'M')
                s = std::make_unique<TPredloha>();
            else
                s = std::make_unique<TZacatekPropojeni>();
            s->Jmeno = name;
            cell = std::move(s);
            break;
        }
        case u'K':
        case u'V': {
            auto* owner = dynamic_cast<TStranka*>(Cell(StrToInt(ownerColumn), StrToInt(ownerRow)));
            if (!owner || owner == Cell(column, row))
                throw EqxReadError(Texty::sQxReadError);
            auto t = std::make_unique<TPrechod>();
            t->Jmeno = name;
            t->Typ = kind[0] == u'K' ? 0 : 1;
            t->Stranka = owner;
            cell = std::move(t);
            break;
        }
        case u'O': {
            auto o = std::make_unique<TKonecPropojeni>();
            o->Jmeno = name;
            cell = std::move(o);
            break;
        }
        case u'N': {
            auto n = std::make_unique<TNavratNaStranku>();
            n->Jmeno = name;
            cell = std::move(n);
            break;
        }
        case u'Z': cell = std::make_unique<TNavratZVolani>(); break;
        case u'E': cell = std::make_unique<TKonecTestu>(); break;
        default: continue;
        }
        // A line naming a cell twice replaces the first; nothing may keep pointing at the freed one.
        if (TPozice* old = Cell(column, row)) {
            if (auto* t = dynamic_cast<TPrechod*>(old); t && t->Stranka)
                std::erase(t->Stranka->Prechody, t);
            if (auto* page = dynamic_cast<TStranka*>(old)) {
                for (TPrechod* t : page->Prechody)
                    Set(t->Sloupec, t->Radek, nullptr);
                std::erase(links, page);
            }
            std::erase(jumps, old);
            if (Cell(column, row) == old)
                Set(column, row, nullptr);
        }
        TPozice* placed = cell.get();
        if (auto* t = dynamic_cast<TPrechod*>(placed))
            t->Stranka->Prechody.push_back(t);
        if (auto* link = dynamic_cast<TZacatekPropojeni*>(placed))
            links.push_back(link);
        if (auto* jump = dynamic_cast<TKonecPropojeni*>(placed))
            jumps.push_back(jump);
        Set(column, row, std::move(cell));
    }
    for (TKonecPropojeni* jump : jumps) {
        jump->Propojka = nullptr;
        for (TZacatekPropojeni* link : links)
            if (link->Jmeno.compare(jump->Jmeno, Qt::CaseInsensitive) == 0) {
                jump->Propojka = link;
                break;
            }
    }
}

TAkce& TAkceList::Add(const QString& kod, const QString& parametr, std::int32_t uroven)
{
    auto akce = std::make_unique<TAkce>();
    akce->Kod = kod;
    akce->Parametr = parametr;
    akce->Uroven = uroven;
    m_items.push_back(std::move(akce));
    return *m_items.back();
}

void TAkceList::Add(std::unique_ptr<TAkce> akce) { m_items.push_back(std::move(akce)); }

void TAkceList::Assign(const TAkceList& source)
{
    std::vector<std::unique_ptr<TAkce>> copy;
    copy.reserve(source.m_items.size());
    for (const auto& a : source.m_items)
        copy.push_back(std::make_unique<TAkce>(*a));
    m_items = std::move(copy);
}

bool TAkceList::operator==(const TAkceList& o) const
{
    if (m_items.size() != o.m_items.size())
        return false;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (!(*m_items[i] == *o.m_items[i]))
            return false;
    return true;
}
