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

QString VelikostMrizkyMimoMeze(std::int64_t columns, std::int64_t rows)
{
    return Format(Texty::sMrizkaPrechoduPrilisVelka,
                  {QString::number(columns), QString::number(rows), QString::number(TTransitionGrid::MaxColumns),
                   QString::number(TTransitionGrid::MaxRows), QString::number(TTransitionGrid::MaxCells)});
}

void TTransitionGrid::uvolni()
{
    for (TPozice* cell : m_vytvorene)
        if (cell)
            cell->~TPozice();
    m_vytvorene.clear();
    m_predane.clear();
    m_pamet.release();
}

void TTransitionGrid::Reset(int columns, int rows)
{
    if (columns < 0 || rows < 0 || columns > MaxColumns || rows > MaxRows ||
        static_cast<std::int64_t>(columns) * rows > MaxCells)
        throw EqxReadError(VelikostMrizkyMimoMeze(columns, rows));
    m_cells.clear();
    uvolni();
    m_columns = columns;
    m_rows = rows;
    m_cells.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
}

TPozice* TTransitionGrid::Cell(int column, int row) const
{
    return Contains(column, row) ? m_cells[static_cast<size_t>(column) * m_rows + row] : nullptr;
}

void TTransitionGrid::umisti(int column, int row, TPozice* cell)
{
    cell->Sloupec = column;
    cell->Radek = row;
    m_cells[static_cast<size_t>(column) * m_rows + row] = cell;
}

void TTransitionGrid::Set(int column, int row, std::unique_ptr<TPozice> cell)
{
    if (!Contains(column, row))
        throw EqxReadError(Texty::sQxReadError);
    if (!cell) {
        m_cells[static_cast<size_t>(column) * m_rows + row] = nullptr;
        return;
    }
    umisti(column, row, cell.get());
    m_predane.push_back(std::move(cell));
}

namespace {

// The six fields of a transition line as views into the line; anything after the sixth comma is
// ignored, missing fields are empty.
void sestPoli(QStringView line, QStringView (&pole)[6])
{
    // Fields are short: a plain scan beats a search call per comma.
    const QChar* p = line.data();
    const QChar* const end = p + line.size();
    for (int i = 0; i < 6; ++i) {
        const QChar* start = p;
        while (p != end && *p != u',')
            ++p;
        pole[i] = QStringView(start, p);
        if (p == end) {
            for (int j = i + 1; j < 6; ++j)
                pole[j] = QStringView();
            return;
        }
        ++p; // past the comma
    }
}

// A grid coordinate: plain decimal digits (with a minus) are read here, anything else as the
// program reads integers everywhere, with its error.
int cislo(QStringView pole)
{
    const qsizetype n = pole.size();
    const bool zaporne = n > 0 && pole[0] == u'-';
    if (n > (zaporne ? 1 : 0) && n <= (zaporne ? 10 : 9)) {
        int v = 0;
        qsizetype i = zaporne ? 1 : 0;
        for (; i < n; ++i) {
            const char16_t c = pole[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            v = v * 10 + (c - u'0');
        }
        if (i == n)
            return zaporne ? -v : v;
    }
    return StrToInt(pole);
}

} // namespace

// Every step is linear in the number of lines: link starts are found by name through a hash (the
// first of a name in line order wins), and cells that a later line replaces stay in the arena
// until the grid is reset, so the lists below never point at freed cells. Each new cell's kind is
// known where it is made, and a transition's owner is asked only whether it is a page: no cell's
// kind is searched for on the common way.
struct TTransitionGrid::TStavba {
    TTransitionGrid& grid;
    std::vector<TZacatekPropojeni*> links;
    std::vector<TKonecPropojeni*> jumps;
    QSet<const TPozice*> gone;
    // Transitions of many pages share a name ("dalsi"): an equal name shares its string.
    QString lastName;
    int lineIndex = -1;

    explicit TStavba(TTransitionGrid& g) : grid(g) {}

    QString name(QStringView text)
    {
        if (text != lastName)
            lastName = text.toString();
        return lastName;
    }

    // The line said by its number from 1, as the author counts the definition's lines.
    EqxReadError refuse(const QString& text, const QString& line)
    {
        grid.RefusedLine = lineIndex;
        return EqxReadError(Format(text, {QString::number(lineIndex + 1), line, QString::number(grid.m_columns),
                                          QString::number(grid.m_rows)}));
    }

    // A page, a template or a link start.
    TStranka* page(QChar kind, QStringView pageName)
    {
        TStranka* s = nullptr;
        if (kind == u'S') {
            s = grid.vytvor<TStranka>();
        } else if (kind == u'M') {
            s = grid.vytvor<TPredloha>();
        } else {
            auto* link = grid.vytvor<TZacatekPropojeni>();
            links.push_back(link);
            s = link;
        }
        s->Jmeno = pageName.toString(); // page names differ
        return s;
    }

    // A page's end or call transition; its owner is the page at the line's last two fields.
    TPrechod* transition(const QStringView (&f)[6], int column, int row, const QString& line)
    {
        const int ownerColumn = cislo(f[4]);
        const int ownerRow = cislo(f[5]);
        TPozice* ownerCell = grid.Cell(ownerColumn, ownerRow);
        TStranka* owner = ownerCell ? ownerCell->JakoStranka() : nullptr;
        if (!owner || owner == grid.Cell(column, row))
            throw refuse(Texty::sPrechodBezStranky, line);
        auto* t = grid.vytvor<TPrechod>();
        t->Jmeno = name(f[3]);
        t->Typ = f[2][0] == u'K' ? TPrechod::KonecStranky : TPrechod::VolaniStranky;
        t->Stranka = owner;
        return t;
    }

    // The cell a line makes, or nullptr for a kind the grid does not know.
    TPozice* cell(const QStringView (&f)[6], int column, int row, const QString& line, TPrechod*& madeTransition)
    {
        const QChar kind = f[2][0];
        switch (kind.unicode()) {
        case u'S':
        case u'M':
        case u'P': return page(kind, f[3]);
        case u'K':
        case u'V': return madeTransition = transition(f, column, row, line);
        case u'O': {
            auto* o = grid.vytvor<TKonecPropojeni>();
            o->Jmeno = name(f[3]);
            jumps.push_back(o);
            return o;
        }
        case u'N': {
            auto* n = grid.vytvor<TNavratNaStranku>();
            n->Jmeno = name(f[3]);
            return n;
        }
        case u'Z': return grid.vytvor<TNavratZVolani>();
        case u'E': return grid.vytvor<TKonecTestu>();
        default: return nullptr;
        }
    }

    // A line naming a cell twice replaces the first; nothing may keep pointing at the old one.
    void forget(TPozice* old)
    {
        if (auto* t = dynamic_cast<TPrechod*>(old); t && t->Stranka)
            t->Stranka->Prechody.removeAll(t);
        if (auto* oldPage = dynamic_cast<TStranka*>(old)) {
            for (TPrechod* t : oldPage->Prechody) {
                gone.insert(t);
                grid.m_cells[static_cast<size_t>(t->Sloupec) * grid.m_rows + t->Radek] = nullptr;
            }
            oldPage->Prechody.clear();
        }
        gone.insert(old);
    }

    void read(const QString& line)
    {
        QStringView f[6];
        sestPoli(line, f);
        const int column = cislo(f[0]);
        const int row = cislo(f[1]);
        if (f[2].isEmpty())
            return;
        if (!grid.Contains(column, row))
            throw refuse(Texty::sPrechodMimoMrizku, line);
        const size_t index = static_cast<size_t>(column) * grid.m_rows + row;
        TPrechod* madeTransition = nullptr;
        TPozice* made = cell(f, column, row, line, madeTransition);
        if (!made)
            return;
        if (TPozice* old = grid.m_cells[index])
            forget(old);
        if (madeTransition)
            madeTransition->Stranka->Prechody.push_back(madeTransition);
        grid.umisti(column, row, made);
    }

    // Each jump goes to the first link start of its name that is still in the grid.
    void connectJumps()
    {
        QHash<QString, TZacatekPropojeni*> byName;
        byName.reserve(static_cast<qsizetype>(links.size()));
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
};

void TTransitionGrid::Build(const QStringList& lines)
{
    TStavba stavba(*this);
    RefusedLine = -1;
    for (const QString& line : lines) {
        ++stavba.lineIndex;
        stavba.read(line);
    }
    stavba.connectJumps();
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
