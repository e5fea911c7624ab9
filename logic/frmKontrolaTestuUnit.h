#pragma once
// The dockable tool window "Kontrola testu": runs the test check on the open test and lists its
// findings, filtered by severity; a double click (or Space) on a finding takes the author to the
// page and component, or to the cell of the transition grid, where it lies. The rules are
// TKontrolaTestu's; the list is a model over its findings.
#include "KontrolaTestu.h"
#include "MagneticDockableFormUnit.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <array>

class EditorContext;
class QAction;
class QLabel;
class QListView;
class QFrame;
class QToolButton;

// The findings whose severity's bit is set in the filter (bit 0 information, 1 warnings,
// 2 errors), in the order found. Display: the finding's text; Qt::UserRole: its severity.
class TVysledkyKontrolyModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TVysledkyKontrolyModel(const TKontrolaTestu& kontrola, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Lists anew, by the filter, what the check holds now.
    void Napln(int filtr);
    int Filtr() const { return m_filtr; }
    // The finding of a row; none outside the list.
    const TVysledekKontroly* Vysledek(int radek) const;

private:
    const TKontrolaTestu& m_kontrola;
    int m_filtr = 7;
    std::vector<int> m_radky; // indexes into the check's findings
};

// Draws a finding: its severity's icon at the top left, the text beside it with tabs expanded
// and words wrapped at the list's shown width, a line along the bottom; every item 60 pixels high,
// or higher when its wrapped text needs more.
class TVysledekKontrolyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TVysledekKontrolyDelegate(const std::array<QPixmap, 3>& ikony, QObject* parent)
        : QStyledItemDelegate(parent), m_ikony(ikony)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Lays a finding's text (lines split at "\n") out at the width and returns its height; draws it
    // with its top left at the point when a painter is given.
    static qreal RozvrhniText(const QString& text, const QFont& font, qreal sirka, QPainter* painter = nullptr,
                              QPointF kde = {});

private:
    const std::array<QPixmap, 3>& m_ikony;
};

class TfrmKontrolaTestu : public TMagneticDockableForm {
    Q_OBJECT
public:
    static constexpr int VyskaPolozky = 60;

    // The core of the editor whose test the window checks.
    explicit TfrmKontrolaTestu(EditorContext& jadro, QWidget* parent = nullptr);
    ~TfrmKontrolaTestu() override;

    // The check and its findings.
    const TKontrolaTestu& Kontrola() const { return m_kontrola; }
    const std::vector<TVysledekKontroly>& Vysledky() const { return m_kontrola.Vysledky; }
    int PocetChyb() const { return m_kontrola.PocetChyb; }
    int PocetUpozorneni() const { return m_kontrola.PocetUpozorneni; }

    // The whole check of the open test; with no test open it says so and checks nothing.
    void ZkontrolujTest();
    // Forgets the findings (the test was closed).
    void VymazVysledky();
    void NastavUrovenOvladani(int uroven);
    void VychoziVzhled();
    void ObnovSeznamVysledku();
    void NaplnSeznamVysledku(int filtr);
    // The filter the three buttons make.
    int Filtr() const;
    // Goes to the selected finding's place (page and component, or the grid cell).
    void PrejdiNaChybu();

    // The severity icons: 0 information, 1 warning, 2 error (32 x 32).
    const std::array<QPixmap, 3>& Ikony() const { return m_ikony; }

    QAction* Action_ZkontrolujTest() const { return m_zkontroluj; }
    QAction* Action_ZobrazujInformace() const { return m_informace; }
    QAction* Action_ZobrazujUpozorneni() const { return m_upozorneni; }
    QAction* Action_ZobrazujChyby() const { return m_chyby; }
    QLabel* LabelVysledek() const { return m_vysledek; }
    QListView* ListBoxVysledky() const { return m_seznam; }
    TVysledkyKontrolyModel* Model() const { return m_model; }
    QWidget* ToolBar1() const { return m_lista; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window is built one bar at a time, top to bottom.
    void vytvorAkce();
    void vytvorListu();
    QWidget* vytvorRadekVysledku();
    void vytvorSeznam();

    EditorContext& m_jadro;
    TKontrolaTestu m_kontrola;
    std::array<QPixmap, 3> m_ikony;
    TVysledkyKontrolyModel* m_model;
    QWidget* m_lista;
    QAction* m_zkontroluj;
    QFrame* m_oddelovac;
    std::array<QToolButton*, 3> m_tlacitkaFiltru{};
    QAction* m_informace;
    QAction* m_upozorneni;
    QAction* m_chyby;
    QLabel* m_vysledek;
    QListView* m_seznam;
};
