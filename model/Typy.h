#pragma once
// Field holders shared by the model, the run-time side and the editor: action entries and
// lists, the cells of the transition grid and the entries of a loaded test's page list.
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

class TPrechod;
class TStranka;

class TPozice {
public:
    virtual ~TPozice() = default;
    // The page marker this cell is (a page, a link start or the master-page marker), or none.
    virtual TStranka* JakoStranka() { return nullptr; }
    std::int32_t Sloupec = 0;
    std::int32_t Radek = 0;
};

// A page marker; also the base of the link start and the master-page marker.
class TStranka : public TPozice {
public:
    TStranka* JakoStranka() override { return this; }
    QString Jmeno;
    // The page's exits in the order they were created; the grid owns them. A page has few, so
    // they are held in place.
    QVarLengthArray<TPrechod*, 3> Prechody;
    int PocetPrechodu() const { return static_cast<int>(Prechody.size()); }
};

class TNavratNaStranku : public TPozice {
public:
    QString Jmeno;
};

class TNavratZVolani : public TPozice {};

class TPrechod : public TPozice {
public:
    QString Jmeno;
    // The kinds of a transition: the end of a page ("K") or a page call ("V").
    static constexpr int KonecStranky = 0;
    static constexpr int VolaniStranky = 1;
    int Typ = KonecStranky;
    TStranka* Stranka = nullptr;
};

class TKonecTestu : public TPozice {};

class TZacatekPropojeni : public TStranka {};

class TKonecPropojeni : public TPozice {
public:
    QString Jmeno;
    TZacatekPropojeni* Propojka = nullptr;
};

class TPredloha : public TStranka {};

// Marks the span of an owner's transitions in the editor; never stored or loaded.
class TPoleMeziPrechody : public TPozice {
public:
    TStranka* Stranka = nullptr;
};

// The kinds of grid cells; the numbers are those the editor and the checks have always used.
enum class TDruhPole : int {
    Zadne = 0,           // empty, or an in-between cell of the editor
    Stranka = 1,         // S
    NavratNaStranku = 2, // N
    NavratZVolani = 3,   // Z
    Prechod = 4,         // K or V
    KonecTestu = 5,      // E
    Propojka = 6,        // P, the start of a link
    SkokNaPropojku = 7,  // O
    Predloha = 8,        // M
};

// The kind of a cell; the derived classes are tested first (a master-page marker and a link
// start are pages too).
TDruhPole DruhPole(const TPozice* cell);
// The same as its number.
int GetCellKind(const TPozice* cell);

// One page of a loaded test: its file (page-by-page form) or its offset (one-file form).
struct TStrankaZaznam {
    QString Jmeno;
    QString Soubor;
    std::int64_t Pozice = -1;
};

// The read error's text for a grid size beyond the limits below.
QString VelikostMrizkyMimoMeze(std::int64_t columns, std::int64_t rows);

// The grid of cells, [column][row]; it owns its cells.
class TTransitionGrid {
public:
    // Larger grids than these are taken for damaged data.
    static constexpr int MaxColumns = 10000;
    static constexpr int MaxRows = 10000;
    static constexpr std::int64_t MaxCells = 1000000;

    TTransitionGrid() = default;
    ~TTransitionGrid() { uvolni(); }
    TTransitionGrid(const TTransitionGrid&) = delete;
    TTransitionGrid& operator=(const TTransitionGrid&) = delete;

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // Frees every cell and makes an empty grid; raises the read error for a size beyond the limits.
    void Reset(int columns, int rows);
    void Clear() { Reset(0, 0); }
    TPozice* Cell(int column, int row) const;
    bool Contains(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < m_columns && row < m_rows;
    }
    // Puts a cell (taking ownership) in its place. What stood there stays allocated until the
    // grid is reset, so nothing that still points at it dangles.
    void Set(int column, int row, std::unique_ptr<TPozice> cell);

    // Builds the cells from transition lines; a line outside the grid, a bad number or a
    // transition without an owning page raises the read error, which says which line it was
    // (its index is then in RefusedLine).
    void Build(const QStringList& lines);
    int RefusedLine = -1;

private:
    // Cells are made in one arena: a test of many pages would otherwise pay an allocation and a
    // free for each of them on every load.
    template <class T>
    T* vytvor()
    {
        m_vytvorene.push_back(nullptr); // room first: a failure here leaves nothing unowned
        T* cell = new (m_pamet.allocate(sizeof(T), alignof(T))) T();
        m_vytvorene.back() = cell;
        return cell;
    }
    void umisti(int column, int row, TPozice* cell);
    void uvolni();
    struct TStavba; // what one Build keeps while it reads the lines

    int m_columns = 0;
    int m_rows = 0;
    std::vector<TPozice*> m_cells;
    // Every cell made in the arena, destroyed when the grid is reset.
    std::vector<TPozice*> m_vytvorene;
    std::vector<std::unique_ptr<TPozice>> m_predane;
    std::pmr::monotonic_buffer_resource m_pamet;
};

// One entry of an action list: the code (at most 5 characters), its parameter text and the
// nesting level the editor's tree shows. The loop counter lives only while a list runs.
struct TAkce {
    QString Kod;
    QString Parametr;
    std::int32_t Uroven = 0;
    std::int32_t Citac = 0;

    bool operator==(const TAkce& o) const { return Kod == o.Kod && Parametr == o.Parametr && Uroven == o.Uroven; }
};

// An ordered action list. Conditions and loops are flat: a begin entry, the body, an end entry.
// The list holds its entries itself, so clearing it or dropping it frees them; a copy is deep.
class TAkceList {
public:
    TAkceList() = default;
    TAkceList(const TAkceList& other) { Assign(other); }
    TAkceList& operator=(const TAkceList& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    TAkceList(TAkceList&&) noexcept = default;
    TAkceList& operator=(TAkceList&&) noexcept = default;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // The entry text of the list: the action's code.
    const QString& Strings(int index) const { return m_items.at(index)->Kod; }
    TAkce& Objects(int index) { return *m_items.at(index); }
    const TAkce& Objects(int index) const { return *m_items.at(index); }

    TAkce& Add(const QString& kod, const QString& parametr, std::int32_t uroven);
    void Add(std::unique_ptr<TAkce> akce);
    // Inserts before the entry at the index; an index outside the list appends.
    TAkce& Insert(int index, const QString& kod, const QString& parametr, std::int32_t uroven);
    void Clear() { m_items.clear(); }
    void Assign(const TAkceList& source);

    bool operator==(const TAkceList& o) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<TAkce>> m_items;
};
