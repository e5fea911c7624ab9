#pragma once
// The editor's main window as the page designer and the logic editors see it: the state of the
// test and of the environment they read (and the few fields they write), and the services of the
// main window they call. The main window (editor/frmMainUnit) implements it; tests put a fake in
// its place. Nothing in designer/ or logic/ includes editor/: they reach the main window only
// through `frmMain` below.
//
// Members are added where a new reader needs them; keep the defaults those of a new main window.
#include "DokumentTestu.h"
#include "Graphics.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QWidget;
class TdesignStranka;
class TTestLauncher;

// Editor modes (`RezimEditoru`).
enum TRezimEditoru : std::uint8_t {
    reZadny = 0,           // between a leave and an enter, and with no test
    reEditaceStranek = 1,  // page editing
    reEditacePredlohy = 2, // master-page editing
    reEditaceSablony = 3,  // template editing
    reBehTestu = 4,        // a test runs
    rePruvodce = 5,        // the test wizard is open
};

// Control levels (`UrovenOvladani`).
enum TUrovenOvladani : std::uint8_t { uoZacatecnik = 0, uoStandard = 1, uoExpert = 2 };

// The five tool windows of the main window, each with one instance from its first use.
enum TNastrojoveOkno : std::uint8_t {
    noInfoPanel = 0,
    noSeznamStranek = 1,
    noKontrolaTestu = 2,
    noSeznamPromennych = 3,
    noEditacePrechodu = 4,
};
inline constexpr int PocetNastrojovychOken = 5;

class EditorContext {
public:
    EditorContext() = default;
    EditorContext(const EditorContext&) = delete;
    EditorContext& operator=(const EditorContext&) = delete;
    virtual ~EditorContext();

    // ---- Settings of the environment (read from "quilora.ini"; defaults of a new window) ----
    bool MrizkaZobrazena = true;                  // grid dots on design pages
    bool ZarovnavatKeMrizce = true;               // components snap to the grid
    bool OznacovatKomponentyPredlohy = true;      // master-page components are marked on pages
    std::uint8_t VelikostMrizky = 10;             // grid step, always 1..128
    TColor BarvaMrizky = 255;                     // grid dot colour
    TColor BarvaRamecku = 65280;                  // selection frame colour
    bool OznacovatSchovaneKomponenty = false;     // set through NastavOznacovatSchovaneKomponenty
    bool StrankyNaJednomMiste = false;            // new pages all start at one place
    bool KvalitniNahledy = false;                 // page previews are resampled
    bool PredPustenimUlozitTest = true;           // save without asking before a run
    std::uint8_t ZnazorneniRidicichStruktur = 0;  // ends of conditions and loops: 0 line, 1 icon
    std::uint8_t VzhledPrazdnehoPolickaDefPrechodu = 2;         // empty transition cells: 0-2
    bool PrechodyNoveUmisteneStrankyRozvijetINahoru = false;    // placed page's transitions upwards too
    bool PrechodyKreslitHraniciDvouSloupcu = false;             // column-pair borders
    std::uint8_t PrechodyKdyKreslitSipkyMeziPropojkami = 1;     // 0 never, 1 selected cell, 2 always
    // Place and size of the transition editor (-1 = centred) and place of the update dialog
    // (-1 = default); the windows write them back when they close.
    int EditacePrechoduX = -1, EditacePrechoduY = -1, EditacePrechoduS = 640, EditacePrechoduV = 507;
    int AktualizacePrechoduX = -1, AktualizacePrechoduY = -1;

    // ---- The editor's state ----
    std::uint8_t RezimEditoru = reZadny;          // change through NastavRezim
    std::uint8_t UrovenOvladani = uoStandard;     // change through NastavUrovenOvladani
    // The launcher of the editor (owned by the main window).
    TTestLauncher* TestLauncher = nullptr;

    TdesignStranka* AktivniStranka = nullptr;     // set by the design page that gets the focus

    // ---- The test ----
    // The open test: its pages, master page, transitions, file, password, open and changed.
    virtual TDokumentTestu& Dokument() const = 0;

    // ---- Tool windows ----
    // Each window sets its flag when it is created and clears it when it is destroyed.
    bool InfoPanelExistuje = false;
    bool SeznamStranekExistuje = false;
    bool KontrolaTestuExistuje = false;
    bool SeznamPromennychExistuje = false;
    bool EditacePrechoduExistuje = false;

    // The tool window, created on first use (cast it to its class: TfrmKontrolaTestu, ...).
    virtual QWidget* NastrojoveOkno(TNastrojoveOkno okno) = 0;
    // Shown: the window exists and is visible.
    virtual bool JeZobrazenoNastrojoveOkno(TNastrojoveOkno okno) const = 0;
    // Shows (true) or closes (false) the window, then updates the actions that follow it.
    virtual void ZobrazNastrojoveOkno(TNastrojoveOkno okno, bool zobrazit) = 0;
    // A tool window shown or hidden by itself: the ticks and buttons that follow it catch up.
    virtual void UpdateZobrazeniNastrojovehoOkna(TNastrojoveOkno okno) = 0;

    QWidget* InfoPanel() { return NastrojoveOkno(noInfoPanel); }
    QWidget* SeznamStranek() { return NastrojoveOkno(noSeznamStranek); }
    QWidget* KontrolaTestu() { return NastrojoveOkno(noKontrolaTestu); }
    QWidget* SeznamPromennych() { return NastrojoveOkno(noSeznamPromennych); }
    QWidget* EditacePrechodu() { return NastrojoveOkno(noEditacePrechodu); }
    bool JeZobrazenaKontrolaTestu() const { return JeZobrazenoNastrojoveOkno(noKontrolaTestu); }
    bool JeZobrazenSeznamPromennych() const { return JeZobrazenoNastrojoveOkno(noSeznamPromennych); }
    bool JeZobrazenaEditacePrechodu() const { return JeZobrazenoNastrojoveOkno(noEditacePrechodu); }
    void ZobrazKontroluTestu(bool zobrazit) { ZobrazNastrojoveOkno(noKontrolaTestu, zobrazit); }
    void ZobrazSeznamPromennych(bool zobrazit) { ZobrazNastrojoveOkno(noSeznamPromennych, zobrazit); }
    void ZobrazEditaciPrechodu(bool zobrazit) { ZobrazNastrojoveOkno(noEditacePrechodu, zobrazit); }
    void UpdateZobrazeniKontrolyTestu() { UpdateZobrazeniNastrojovehoOkna(noKontrolaTestu); }
    void UpdateZobrazeniSeznamuPromennych() { UpdateZobrazeniNastrojovehoOkna(noSeznamPromennych); }
    void UpdateZobrazeniPrechodu() { UpdateZobrazeniNastrojovehoOkna(noEditacePrechodu); }
    void UpdateZobrazeniSeznamuStranek() { UpdateZobrazeniNastrojovehoOkna(noSeznamStranek); }

    // ---- Services ----
    // Switches the editor mode (leave the current one, enter the new one).
    virtual void NastavRezim(std::uint8_t rezim) = 0;
    virtual void NastavUrovenOvladani(std::uint8_t uroven) = 0;
    // Stores the flag and repaints the active page.
    virtual void NastavOznacovatSchovaneKomponenty(bool on) = 0;

    // The design page of that name (the master page under "_Predloha"); none when missing.
    virtual TdesignStranka* NajdiStranku(const QString& jmeno) const = 0;
    // A name a page may take; false with the message to show otherwise.
    virtual bool JePlatneJmenoStranky(const QString& jmeno, QString& zprava) const = 0;
    // The page-end and page-call transition names of a page ("_Predloha" = the master page).
    virtual void SeznamKoncuAVolaniStranky(const QString& jmenoStranky, QStringList& konce,
                                           QStringList& volani) const = 0;
    virtual int PocetKoncuAVolaniStranky(const QString& jmenoStranky) const = 0;
    virtual bool PredlohaMaTlacitkoNeboBudik() const = 0;
    virtual void ZobrazStranku(const QString& jmeno) = 0;
    virtual void SchovejStranku(const QString& jmeno) = 0;
    // Jumps to a page (switching to page or master-page editing) and selects a component on it.
    virtual void PrepniNaStrankuAKomponentu(const QString& jmenoStranky, const QString& jmenoKomponenty) = 0;
    // Quick preview of a page centred on a screen point.
    virtual void ZobrazNahledStranky(const QString& jmeno, int x, int y) = 0;
    // The palette returns to the arrow (after a component was placed).
    virtual void VratPaletuNaSipku() = 0;

    // The page list: refill it, mark the active page, a page was shown or hidden.
    virtual void UpdateSeznamStranek() = 0;
    virtual void UpdateVybranouStrankuVSeznamu() = 0;
    virtual void UpdateViditelnostStranky(TdesignStranka* stranka, bool zobrazena) = 0;
    // One field of the info panel: 0 active page, 1 selected component, 2 mouse X, 3 mouse Y,
    // 4 page state, 5 master page.
    virtual void NastavInformaci(int pole, const QString& text) = 0;

    // The modal transition editor; the same opened at a cell; the read-only viewer.
    virtual void EditujPrechody() = 0;
    virtual void EditujPrechodyNaPolicku(int sloupec, int radek) = 0;
    virtual void ZobrazPrechody() = 0;

    // Frees everything of the test without asking.
    virtual void ZavriTestBezDotazu() = 0;

    // Opens the help page of a help context; says so plainly when the help file is missing.
    virtual void ZobrazNapovedu(int kontext) = 0;

    // The main window's Cut, Copy, Paste, a separator (nullptr) and Delete, which the design
    // pages' pop-up menus offer under "Úpravy"; none until the main window gives them.
    virtual QList<QAction*> AkceUprav() const { return {}; }
};

// The main window of the running editor (a fake in tests); none before it is created.
extern EditorContext* frmMain;
