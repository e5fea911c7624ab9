#pragma once
// What the variables window shows and allows, without a window: the rows of its grid (initial
// values of the editor's list, or the current values of the run) and the state of its four
// commands for the mode, the control level, an open test and the selected row.
#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TSeznamPromennych;

// Modes of the window: the current values of a running test, or the initial values edited.
enum TRezimPromennych : int { rpAktualniHodnoty = 0, rpEditace = 1 };

struct TRadekPromenne {
    QString Jmeno;   // as stored, upper-cased
    int Typ = 0;     // 1 text, 2 number
    QString Hodnota; // the value as the grid shows it
};

class TPromenneModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPromenneModel(QObject* parent = nullptr);

    int Rezim() const { return m_rezim; }
    // Rows of the initial values (editing) or of the current values (a run).
    void ZobrazPocatecniHodnoty(const TSeznamPromennych& seznam);
    void ZobrazAktualniHodnoty(const TSeznamPromennych& seznam);

    int Pocet() const { return static_cast<int>(m_radky.size()); }
    const TRadekPromenne& Radek(int i) const { return m_radky[static_cast<size_t>(i)]; }
    // The row of a name compared upper-cased, -1 when missing.
    int IndexJmena(const QString& jmeno) const;
    static QString NazevTypu(int typ);
    // The value text of a variable as the grid shows it.
    static QString TextHodnoty(int typ, const QString& text, long double cislo);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_rezim = rpEditace;
    std::vector<TRadekPromenne> m_radky;
};

// The four commands of the window: shown and enabled.
struct TStavAkciPromennych {
    bool NovaViditelna = false, NovaPovolena = false;
    bool ZrusViditelna = false, ZrusPovolena = false;
    bool EditujViditelna = false, EditujPovolena = false;
    bool ZmenViditelna = false, ZmenPovolena = false;
    bool ToolbarViditelny = false;
    bool operator==(const TStavAkciPromennych&) const = default;
};

// zmenaSkrytaUrovni: "Změna hodnoty proměnné" is hidden by the control level (levels 0 and 1).
TStavAkciPromennych StavAkciPromennych(int rezim, bool zmenaSkrytaUrovni, bool testOtevren, const QString& jmenoRadku);
