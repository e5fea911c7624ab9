#include "Typy.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_utils.h"
#include "qxFiler.h"

#include <QHash>
#include <QSet>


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

namespace {

// The six fields of a transition line as views into the line; anything after the sixth comma is
// ignored, missing fields are empty.
void sestPoli(QStringView line, QStringView (&pole)[6])
{
    for (int i = 0; i < 6; ++i) {
        if (i == 5) {
            const qsizetype carka = line.indexOf(u',');
            pole[i] = carka < 0 ? line : line.left(carka);
            break;
        }
        const qsizetype carka = line.indexOf(u',');
        if (carka < 0) {
            pole[i] = line;
            line = QStringView();
        } else {
            pole[i] = line.left(carka);
            line = line.mid(carka + 1);
        }
    }
}

} // namespace

void TTransitionGrid::Build(const QStringList& lines)
{
    // Every step is linear in the number of lines: link starts are found by name through a hash
    // (the first of a name in line order wins), and cells that a later line replaces stay
    // allocated until the end, so the lists below never point at freed cells.
    std::vector<TZacatekPropojeni*> links;
    std::vector<TKonecPropojeni*> jumps;
    std::vector<std::unique_ptr<TPozice>> replaced;
    QSet<const TPozice*> gone;
    for (const QString& line : lines) {
        QStringView f[6];
        sestPoli(line, f);
        const int column = StrToInt(f[0]);
        const int row = StrToInt(f[1]);
        const QStringView kind = f[2];
        if (kind.isEmpty())
            continue;
        if (!Contains(column, row))
            throw EqxReadError(Texty::sQxReadError);
        const QString name = f[3].toString();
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
            auto* owner = dynamic_cast<TStranka*>(Cell(StrToInt(f[4]), StrToInt(f[5])));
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
        // A line naming a cell twice replaces the first; nothing may keep pointing at the old one.
        if (TPozice* old = Cell(column, row)) {
            if (auto* t = dynamic_cast<TPrechod*>(old); t && t->Stranka)
                std::erase(t->Stranka->Prechody, t);
            if (auto* page = dynamic_cast<TStranka*>(old)) {
                for (TPrechod* t : page->Prechody) {
                    gone.insert(t);
                    replaced.push_back(std::move(m_cells[static_cast<size_t>(t->Sloupec) * m_rows + t->Radek]));
                }
                page->Prechody.clear();
            }
            if (Cell(column, row) == old) {
                gone.insert(old);
                replaced.push_back(std::move(m_cells[static_cast<size_t>(column) * m_rows + row]));
            }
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
    QHash<QString, TZacatekPropojeni*> byName;
    for (TZacatekPropojeni* link : links)
        if (!gone.contains(link)) {
            const QString key = link->Jmeno.toCaseFolded();
            if (!byName.contains(key))
                byName.insert(key, link);
        }
    for (TKonecPropojeni* jump : jumps)
        if (!gone.contains(jump))
            jump->Propojka = byName.value(jump->Jmeno.toCaseFolded(), nullptr);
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

TAkce& TAkceList::Insert(int index, const QString& kod, const QString& parametr, std::int32_t uroven)
{
    if (index < 0 || index >= Count())
        return Add(kod, parametr, uroven);
    auto akce = std::make_unique<TAkce>();
    akce->Kod = kod;
    akce->Parametr = parametr;
    akce->Uroven = uroven;
    return **m_items.insert(m_items.begin() + index, std::move(akce));
}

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
