/*
 * Table model of the variables window. Each Zobraz call copies a variable list into rows of name,
 * type and value text, either as initial values in editing mode or as current values during a run.
 * Qt views read those rows through data and headerData. Every Zobraz call resets the whole model,
 * so views drop their selection and reread everything. StavAkciPromennych works out, from the same
 * mode, which of the window's commands are shown and enabled, without touching the model.
 */
#include "PromenneModel.h"

#include "Formatting.h"
#include "Graphics.h"
#include "Texty.h"
#include "Vlastnosti.h"
#include "b_promenne.h"

#include <QColor>

TPromenneModel::TPromenneModel(QObject* parent) : QAbstractTableModel(parent) {}

// Any type other than TypCislo is named as text.
QString TPromenneModel::NazevTypu(int typ)
{
    return typ == TypCislo ? Texty::sTypCislo : Texty::sTypText;
}

// Numbers go through FloatToStr. Any other type shows its text unchanged, and the unused argument
// is ignored.
QString TPromenneModel::TextHodnoty(int typ, const QString& text, long double cislo)
{
    return typ == TypCislo ? FloatToStr(cislo) : text;
}

// The mode is set inside the reset, so headerData already gives the initial-value heading when the
// view rereads.
void TPromenneModel::ZobrazPocatecniHodnoty(const TSeznamPromennych& seznam)
{
    beginResetModel();
    m_rezim = rpEditace;
    m_radky.clear();
    for (int i = 0; i < seznam.Count(); ++i) {
        const TPromenna* p = seznam.Objekt(i);
        m_radky.push_back({seznam.Jmeno(i), p->Typ, TextHodnoty(p->Typ, p->PocatecniText, p->PocatecniCislo)});
    }
    endResetModel();
}

void TPromenneModel::ZobrazAktualniHodnoty(const TSeznamPromennych& seznam)
{
    beginResetModel();
    m_rezim = rpAktualniHodnoty;
    m_radky.clear();
    for (int i = 0; i < seznam.Count(); ++i) {
        const TPromenna* p = seznam.Objekt(i);
        m_radky.push_back({seznam.Jmeno(i), p->Typ, TextHodnoty(p->Typ, p->Text, p->Cislo)});
    }
    endResetModel();
}

// A linear search comparing upper-cased names, so "body" finds the row "BODY". The first match
// wins.
int TPromenneModel::IndexJmena(const QString& jmeno) const
{
    const QString velkymi = jmeno.toUpper();
    for (size_t i = 0; i < m_radky.size(); ++i)
        if (m_radky[i].Jmeno.toUpper() == velkymi)
            return static_cast<int>(i);
    return -1;
}

// A flat table: only the invisible root has rows, and only it has columns.
int TPromenneModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Pocet();
}

int TPromenneModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TPromenneModel::data(const QModelIndex& index, int role) const
{
    // Guards against indexes that outlive a reset, which could point past the new rows.
    if (!index.isValid() || index.row() >= Pocet())
        return {};
    const TRadekPromenne& r = Radek(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 shows the name, column 1 the type name, and every other column the value text.
        return index.column() == 0 ? r.Jmeno : index.column() == 1 ? NazevTypu(r.Typ) : r.Hodnota;
    case Qt::ForegroundRole:
        // Texts green, numbers blue; a selected row is drawn white by the view.
        return r.Typ == TypCislo ? QColor(0, 0, 255) : QColor(0, 128, 0);
    case Qt::BackgroundRole:
        // "BODY" cannot be renamed or removed: in the editing mode its row stands out.
        if (m_rezim == rpEditace && r.Jmeno == QLatin1String("BODY"))
            return ToQColor(clBtnFace);
        return {};
    default:
        return {};
    }
}

QVariant TPromenneModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return Texty::sHlavickaPromenna;
    case 1:
        return Texty::sHlavickaTyp;
    case 2:
        // The third heading follows the mode, so a Zobraz call that switches modes also changes
        // it.
        return m_rezim == rpAktualniHodnoty ? Texty::sHlavickaAktHodnota : Texty::sHlavickaPocHodnota;
    default:
        return {};
    }
}

// In editing mode, New, Delete, Edit and the toolbar are shown, but enabled only with an open
// test, and Delete stays disabled on the BODY row compared upper-cased. In current-values mode
// only Change is shown, unless the control level hides it, and it is enabled with an open test.
// Any other mode value leaves everything hidden and disabled.
TStavAkciPromennych StavAkciPromennych(int rezim, bool zmenaSkrytaUrovni, bool testOtevren, const QString& jmenoRadku)
{
    TStavAkciPromennych s;
    if (rezim == rpEditace) {
        s.NovaViditelna = s.ZrusViditelna = s.EditujViditelna = true;
        s.ToolbarViditelny = true;
        if (testOtevren) {
            s.NovaPovolena = s.EditujPovolena = true;
            s.ZrusPovolena = jmenoRadku.toUpper() != QLatin1String("BODY");
        }
    } else if (rezim == rpAktualniHodnoty) {
        s.ZmenViditelna = !zmenaSkrytaUrovni;
        s.ZmenPovolena = testOtevren;
    }
    return s;
}
