#pragma once
// The page list: a tool window listing the open test's pages in their order, which of them are
// shown and which one is active; the author shows, hides, removes and previews a page from it and
// reorders the pages by dragging a row. The rows are a model over the main window's page list.
#include "EditorContext.h"
#include "MagneticDockableFormUnit.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QTreeView;
class TImageList;
class TqxPopupMenu;

// Rows: one per page of the list, in its order. Column 0 the page's name with its visibility
// picture (Qt::DecorationRole), column 1 its file path as the page stores it. The active row is
// painted yellow. Rows dragged onto a row move the page there; onto the empty area, to the end.
class TSeznamStranekModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr const char* MimeTyp = "application/x-quilora-radek-seznamu-stranek";

    explicit TSeznamStranekModel(QObject* parent = nullptr);

    // Pictures: 0 and 1 head the columns, 2 a shown page, 3 a hidden one.
    static const std::array<QIcon, 4>& Obrazky();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Fills the rows from the test's design pages; the row of the page named `aktivni` becomes
    // the active one. A page added or removed since the last fill is one row inserted or
    // removed; any other change refills every row. True when every row was refilled.
    bool Napln(const TDokumentTestu& dokument, const QString& aktivni);
    QString Jmeno(int radek) const;
    bool Viditelna(int radek) const;
    // The row of the name (without regard to case); -1 when none.
    int Radek(const QString& jmeno) const;
    // False when no row has the name.
    bool NastavViditelnost(const QString& jmeno, bool viditelna);
    bool NastavAktivni(const QString& jmeno);
    int AktivniRadek() const { return m_aktivni; }

signals:
    // A drop asks to move a page (the window carries it out on the test document).
    void PresunutiPozadovano(int odkud, int kam);

private:
    struct TRadek {
        QString Jmeno;
        QString Soubor;
        bool Viditelna = false;
        bool operator==(const TRadek&) const = default;
    };
    std::vector<TRadek> m_radky;
    int m_aktivni = -1;
};

class TfrmSeznamStranek : public TMagneticDockableForm {
    Q_OBJECT
public:
    // The core of the editor whose test's pages the window lists.
    explicit TfrmSeznamStranek(EditorContext& jadro, QWidget* parent = nullptr);
    ~TfrmSeznamStranek() override;

    int AktivniRadek() const { return m_model->AktivniRadek(); }
    std::uint8_t FormatZobrazeni() const { return m_format; }
    std::uint8_t UrovenOvladani() const { return m_uroven; }
    std::uint8_t Rezim() const { return m_rezim; }

    void NactiSeznamStranek();
    void NaplnSeznam();
    void UpdateViditelnostStranky(const QString& jmeno, bool viditelna);
    void UpdateVybranouSeznamStranek();
    void UpdateAkce();
    // 1 brief (names only), any other value detailed (both columns).
    void NastavFormatZobrazeni(std::uint8_t format);
    void NastavVychoziVelikost();
    void NastavUrovenOvladani(std::uint8_t uroven);
    void NastavRezim(std::uint8_t rezim);
    // The main window's three commands for all pages, offered in the pop-up menu.
    void NastavAkceVsechStranek(const QList<QAction*>& akce);
    // Removes a page from the test (asks and refreshes the list itself); the main window's own.
    std::function<void(const QString& jmeno)> OdstranStrankuZTestu;

    // The selected row's page; empty without a selection.
    QString VybranaStranka() const;
    void ZobrazitStranku();
    void SchovatStranku();
    void UkazatNahled();
    void OdstranitStranku();

    TSeznamStranekModel* Model() const { return m_model; }
    QTreeView* ListView1() const { return m_seznam; }
    QLabel* Panel1() const { return m_panel; }
    TqxPopupMenu* PopupMenu1() const { return m_popup; }
    TqxPopupMenu* FormatZobrazeniMenu() const { return m_formatMenu; }
    QAction* Action_ZobrazitStranku() const { return m_zobrazit; }
    QAction* Action_SchovatStranku() const { return m_schovat; }
    QAction* Action_UkazatNahled() const { return m_nahled; }
    QAction* Action_OdstranitStranku() const { return m_odstranit; }
    QAction* Action_Detaily() const { return m_detaily; }
    QAction* Action_Strucne() const { return m_strucne; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vytvorSeznam();
    void vytvorPanel();
    void vytvorAkce();
    void vytvorPopup();
    void presun(int odkud, int kam);

    EditorContext& m_jadro;
    TSeznamStranekModel* m_model;
    QTreeView* m_seznam;
    QLabel* m_panel;
    TImageList* m_obrazky;
    TqxPopupMenu* m_popup;
    TqxPopupMenu* m_formatMenu;
    QAction* m_formatMenuAkce;
    QAction* m_oddelovacVsech;
    QAction* m_zobrazit;
    QAction* m_schovat;
    QAction* m_nahled;
    QAction* m_odstranit;
    QAction* m_detaily;
    QAction* m_strucne;
    QList<QAction*> m_akceVsech;
    std::uint8_t m_format = 3;
    std::uint8_t m_uroven = uoStandard;
    std::uint8_t m_rezim = reZadny;
};
