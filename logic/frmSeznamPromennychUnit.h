#pragma once
// The dockable variables window: the test's variables with their initial values while the author
// edits the test, and the current values of the run while a test runs inside the editor, where a
// value may be changed and the run goes on with it.
#include "MagneticDockableFormUnit.h"
#include "PromenneModel.h"

#include <QPointer>

class EditorContext;
class QAction;
class QTableView;
class QToolButton;
class TqxPopupMenu;
class TTestLauncher;

class TfrmSeznamPromennych : public TMagneticDockableForm {
    Q_OBJECT
public:
    // The core of the editor whose test's variables the window lists.
    explicit TfrmSeznamPromennych(EditorContext& jadro, QWidget* parent = nullptr);
    ~TfrmSeznamPromennych() override;

    int Rezim() const { return m_rezim; }
    int UrovenOvladani() const { return m_uroven; }
    // 0 current values, 1 editing of initial values; other values only store the mode.
    void NastavRezim(int rezim);
    void ObnovSeznam();
    void NastavUrovenOvladani(int uroven);
    void NastavVychoziVelikost();
    void AktualizujAkce(int radek);
    void AktualizujAkce();

    void ZobrazPocatecniHodnoty();
    void ZobrazAktualniHodnoty();
    void DefinujNovouPromennou();
    void EditujVybranouPromennou();
    void ZrusVybranouPromennou();
    void ZmenHodnotuPromenne();
    // What closing the window keeps of the grid (see closeEvent).
    void UlozHodnotyZMrizky();

    int VybranyRadek() const;
    void VyberRadek(int radek);
    TPromenneModel* Model() const { return m_model; }
    QTableView* StringGridPromenne() const { return m_grid; }
    QWidget* ToolBar1() const { return m_toolbar; }
    TqxPopupMenu* PopupMenu() const { return m_popup; }
    QAction* Action_NovaPromenna() const { return m_nova; }
    QAction* Action_ZrusPromennou() const { return m_zrus; }
    QAction* Action_EditujPromennou() const { return m_edituj; }
    QAction* Action_ZmenHodnotuPromenne() const { return m_zmen; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorContext& m_jadro;
    void sledujSpoustec(TTestLauncher* launcher);
    void dvojklik();
    QString jmenoRadku(int radek) const;
    // The window is built one bar at a time, top to bottom.
    void vytvorAkce();
    void vytvorListu();
    void vytvorMrizku();
    void nastavSirkuSloupceHodnoty();

    int m_rezim = -1;
    int m_uroven = 1;
    // "Změna hodnoty proměnné" hidden by the control level.
    bool m_zmenaSkrytaUrovni = true;
    TPromenneModel* m_model;
    QTableView* m_grid;
    QWidget* m_toolbar;
    TqxPopupMenu* m_popup;
    QAction* m_nova;
    QAction* m_zrus;
    QAction* m_edituj;
    QAction* m_zmen;
    QPointer<TTestLauncher> m_launcher;
};
