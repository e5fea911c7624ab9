#pragma once
// The editor's window for one page of a test, for the master page or for a page template under
// edit. It shows the page as the pupil will see it and is the surface on which the author
// places, selects, moves, resizes, names and deletes components. The mouse mechanics are the
// selector's (d_selector.h), which lies over the whole client area; the rules are the page's.
#include "b_stranka.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

class EditorContext;
class QAction;
class TSelector;
class TqxPopupMenu;
class TSledovaniPresunu;
class QTimer;

class TdesignStranka : public TbaseStranka {
    Q_OBJECT
public:
    // A page made new: 420 x 300, one comment line with the time it was made, counted as changed.
    // The core is the editor's the page belongs to; it outlives the page. The page follows the
    // core's settings as they change.
    explicit TdesignStranka(EditorContext& jadro, QWidget* parent = nullptr);
    ~TdesignStranka() override;

    EditorContext& Jadro() const { return m_jadro; }

    // The overlay (a child of the page, named "_Selector_").
    TSelector* Selector = nullptr;
    // Default base name of the kind the palette chose for the next click; empty: select mode.
    QString VkladanaKomponenta;
    // Changed since it was read or saved; only the test document changes it
    // (OznacStrankuZmenenou, StrankaUlozena).
    bool Zmenena() const { return m_zmenena; }
    // A page template under edit (cannot be closed).
    bool EditaceSablony = false;
    // The page property dialog is open: showing and hiding are not reported meanwhile.
    bool OtevrenyDialog = false;
    // A refused resize: the next move notification restores PosledniRozmery.
    bool VratitRozmery = false;
    // The last accepted bounds of the window.
    QRect PosledniRozmery;
    QRect PosledniKlientskaOblast;
    // Painting for a snapshot: no grid dots.
    bool KresliNahled = false;
    // How the page comes back when page editing starts: hidden, shown, or shown with the focus
    // (the page the author last worked on, a page just made, the first page of a test opened).
    enum class TNavrat : std::uint8_t { Schovana, Zobrazena, Aktivni };
    TNavrat PriNavratu = TNavrat::Schovana;

    // Reads the record after its head (the caller consumed "str" and "jmn"): the password
    // marker unless this is the master page, then entries and component records up to and
    // including the end of list. The page's file and password are the test document's: it
    // looks at the marker before the page reads it.
    void NactiStranku(TqxReader& reader) override;
    // Writes the whole record on its own (a template): the head without password unless this
    // is the master page, the look, the components in child order and the end of list. The
    // test's page records are the document's to write, with the password it keeps.
    void UlozStranku(TqxWriter& writer);
    // The component records in the page's child order (what the record holds after the look).
    void ZapisKomponenty(TqxWriter& writer) const;

    void Obnov() { update(); }
    // The page painted into a picture, without grid dots or selection; master-page components
    // only when asked for.
    void VytvorNahled(QPixmap& obrazek, bool sKomponentamiPredlohy);
    // Keeps the page's own look aside while the master page lends it parts, and restores it when
    // it no longer does; then takes over the master page's look by the flags.
    void PouzijPredlohu();

    // Whether a component may take the name; shows the reason (error, OK) when asked to.
    bool JePlatneJmenoKomponenty(const QString& jmeno, bool zobrazitHlaseni) const;
    // The base name (with "_" in front on the master page) followed by the first free number.
    QString UnikatniJmenoKomponenty(const QString& zaklad) const;

    // The palette's choice for the next click: the selector places on the next click.
    void NastavVkladanouKomponentu(const QString& zaklad);
    const QString& DejVkladanouKomponentu() const { return VkladanaKomponenta; }

    // The topmost visible component at the point (page client coordinates); none for the selector.
    QWidget* KomponentaVBode(const QPoint& bod) const;
    // The tab-order number that puts a component after every other one of the page.
    int DalsiPoradiKomponenty() const;
    // Stacks the components in child order (windowless ones first, then windowed ones) with the
    // selector on top; run after a component was added or brought forward or back.
    void UsporadejKomponenty();
    // The control's index among the page's children, -1 when absent.
    int IndexKomponenty(const QWidget* control) const;
    // The next component after `od` in child order (forward or backward, wrapping).
    QWidget* DalsiKomponenta(const QWidget* od, bool dopredu) const;
    // The page's dialog key: Tab and Shift+Tab select the next or previous component. True when
    // the key was the page's.
    bool KlavesaDialogu(int key, Qt::KeyboardModifiers modifiers);

    // The selected component is removed and freed; the next one in child order is selected.
    void SmazKomponentu();
    // Cut, copy and paste of the selected component through the component clipboard (d_schranka.h).
    void VyjmiKomponentu();
    void KopirujKomponentu();
    void VlozKomponentu();
    // Opens the selected component's property dialog; after OK the page counts as changed.
    void VlastnostiKomponenty();
    // Opens the page property dialog; its modal result (0 while the page has no dialog).
    int VlastnostiStranky();

    // The tab-order dialog of the page.
    void PoradiKomponent();

    // The pop-up menu and its actions, made when first asked for: a test of thousands of pages
    // does not open thousands of menus nobody may right-click. The component actions are enabled
    // while a component is selected; "Úpravy" holds the main window's edit actions.
    TqxPopupMenu* PopupMenu_design();
    QAction* Action_ZarovnatKeMrizce() { return menu().ZarovnatKeMrizce; }
    QAction* Action_PrenestDozadu() { return menu().PrenestDozadu; }
    QAction* Action_PrenestDopredu() { return menu().PrenestDopredu; }
    // Made with the page: its shortcut works before the menu was ever shown.
    QAction* Action_VlastnostiKomponenty() const { return m_akceVlastnostiKomponenty; }
    QAction* Action_PoradiKomponent() { return menu().PoradiKomponent; }
    QAction* Action_VlastnostiStranky() { return menu().VlastnostiStranky; }
    TqxPopupMenu* Action_UpravySubMenu() { return menu().Upravy; }
    void UpdateAkce();
    // Opens the pop-up menu at a screen point (a pending placement is given up first).
    void ZobrazMenu(const QPoint& globalPos);

    // Transition names of the page: "kon" and "vol" parameters of the page's own list and of
    // its buttons' and countdowns' lists, sorted without regard to case, each once.
    void SeznamKoncuStranky(QStringList& seznam) const;
    void SeznamVolaniStranky(QStringList& seznam) const;
    int PocetKoncuStranky() const;
    int PocetVolaniStranky() const;
    bool JeKonecStranky(const QString& jmeno) const;
    bool JeVolaniStranky(const QString& jmeno) const;

    // The move notification of the window (a drag by the author); public so that the shell and
    // tests can deliver it.
    void PresunutiStranky();
    // Asked before the author's resize of the window takes effect; false refuses it (the bounds
    // come back at the next move notification).
    bool MuzeZmenitVelikost();

    // The page property dialog itself: created, loaded from the page, shown modally; its modal
    // result (1 after OK), 0 while the page has no dialog.
    int SpustDialogStranky();

signals:
    // The page's changed flag turned (the test document follows it).
    void ZmenaPriznaku(bool zmenena);

protected:
    void Paint(QPainter& painter) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void PozadovanRam(const QPoint& ram) override;

private:
    // The flag is set by the test document alone, through its pages' interface.
    friend class TStrankyKontejneru;
    bool m_zmenena = true;
    // Stores the flag and reports it in the info panel; a flag that turns is announced.
    void nastavZmenena(bool zmenena);
    // The author's edit of this page: the document marks it changed.
    void oznacZmenu();
    // The info panel's page-state field shows the flag.
    void ohlasPriznak() const;

    void seznamAkci(const QString& kod, QStringList& seznam) const;
    void aktivace();
    void prizpusobSelektor();
    struct TMenuStranky {
        TqxPopupMenu* Menu = nullptr;
        QAction* ZarovnatKeMrizce = nullptr;
        QAction* PrenestDozadu = nullptr;
        QAction* PrenestDopredu = nullptr;
        QAction* PoradiKomponent = nullptr;
        QAction* VlastnostiStranky = nullptr;
        TqxPopupMenu* Upravy = nullptr;
    };
    TMenuStranky& menu();
    TMenuStranky m_menu;
    QAction* m_akceVlastnostiKomponenty = nullptr;
    // The master page the page takes its look and components from; none when the test has none.
    TdesignStranka* predlohaTestu() const;

    EditorContext& m_jadro;

    // The author's drag of the window's frame, followed until the mouse button is let go: the
    // question about the new place or size is asked once, at its end. Every other move or resize
    // the window system reports is the window manager's (placing, framing) or the program's.
    void sledujTazeniRamu(bool velikost);
    void konecTazeniRamu();
    bool tazeniRamu() const;
    // A new size of the page's window taken as the page's: a change when its area differs.
    void prijmiVelikost();
    QTimer* m_tazeniRamu = nullptr;
    bool m_tazeniPresunulo = false;
    bool m_tazeniZmeniloVelikost = false;
    void prevezmiRozmeryOdSystemu();
    // Whose moves the window manager tells of: the author's (through the manager) ask as the
    // author's drag does; its taking the page in again puts the page back where it belongs.
    TSledovaniPresunu* m_sledovaniPresunu = nullptr;
    void presunAutora();
    void prevzetiSpravcem(const QPoint& ramPredtim);
};
