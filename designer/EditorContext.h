#pragma once
// The editor core: what the page designer and the logic editors are handed when they are made
// (a design page, its selector and property dialogs, a tool window): the open test, the settings
// as one value with a change signal, the editor's state, and the few services that are truly the
// main window's. The main window (editor/) is one; code without a main window (the
// gallery, benchmarks, tests) is handed a TJadroBezOkna (JadroBezOkna.h) or a test's fake.
// Nothing in designer/ or logic/ includes editor/.
//
// Members are added where a new reader needs them; keep the defaults those of a new main window.
#include "DokumentTestu.h"
#include "Graphics.h"
#include "d_nastaveni.h"

#include <QHash>
#include <QList>
#include <QObject>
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

// The core's notifications. The core is a base of the main window, a QObject of its own, so the
// signals live on this small object the core owns.
class TSignalyJadra : public QObject {
    Q_OBJECT
signals:
    // The settings changed (the new value); design pages repaint, windows take what they show.
    void NastaveniNavrhuZmenena(const TNastaveniNavrhu& nastaveni);
};

class EditorContext {
public:
    EditorContext() = default;
    EditorContext(const EditorContext&) = delete;
    EditorContext& operator=(const EditorContext&) = delete;
    virtual ~EditorContext();

    // ---- Settings of the environment (read from "quilora.ini"; defaults of a new window) ----
    const TNastaveniNavrhu& NastaveniNavrhu() const { return m_nastaveni; }
    // Stores the settings; a value that differs is announced by NastaveniNavrhuZmenena.
    void NastavNastaveniNavrhu(const TNastaveniNavrhu& nastaveni);
    // Changes some fields of the settings: `uprava` gets a copy, which is then stored.
    template <class F>
    void UpravNastaveniNavrhu(F uprava)
    {
        TNastaveniNavrhu n = m_nastaveni;
        uprava(n);
        NastavNastaveniNavrhu(n);
    }
    TSignalyJadra& Signaly() const { return m_signaly; }

    // Place and size of the transition editor (-1 = centred) and place of the update dialog
    // (-1 = default); the windows write them back when they close.
    int EditacePrechoduX = -1, EditacePrechoduY = -1, EditacePrechoduS = 640, EditacePrechoduV = 507;
    int AktualizacePrechoduX = -1, AktualizacePrechoduY = -1;

    // ---- The editor's state ----
    std::uint8_t RezimEditoru = reZadny;          // the main window changes it (NastavRezim)
    std::uint8_t UrovenOvladani = uoStandard;     // the main window changes it (NastavUrovenOvladani)
    // The launcher of the editor (owned by the main window).
    TTestLauncher* TestLauncher = nullptr;

    TdesignStranka* AktivniStranka = nullptr;     // set by the design page that gets the focus

    // ---- The test ----
    // The open test: its pages, master page, transitions, file, password, open and changed.
    virtual TDokumentTestu& Dokument() const = 0;

    // ---- Services ----
    // A tool window shown or hidden by itself: the ticks and buttons that follow it catch up.
    virtual void UpdateZobrazeniNastrojovehoOkna(TNastrojoveOkno okno) = 0;
    void UpdateZobrazeniPrechodu() { UpdateZobrazeniNastrojovehoOkna(noEditacePrechodu); }

    // A name a page may take; false with the message to show otherwise.
    virtual bool JePlatneJmenoStranky(const QString& jmeno, QString& zprava) const = 0;
    // The page-end and page-call transition names of a page ("_Predloha" = the master page).
    virtual void SeznamKoncuAVolaniStranky(const QString& jmenoStranky, QStringList& konce,
                                           QStringList& volani) const = 0;
    // The page list shows or hides a page.
    virtual void ZobrazStranku(const QString& jmeno) = 0;
    virtual void SchovejStranku(const QString& jmeno) = 0;
    // Jumps to a page (switching to page or master-page editing) and selects a component on it.
    virtual void PrepniNaStrankuAKomponentu(const QString& jmenoStranky, const QString& jmenoKomponenty) = 0;
    // Quick preview of a page centred on a screen point.
    virtual void ZobrazNahledStranky(const QString& jmeno, int x, int y) = 0;
    // The palette returns to the arrow (after a component was placed).
    virtual void VratPaletuNaSipku() = 0;

    // The page list: mark the active page, a page was shown or hidden.
    virtual void UpdateVybranouStrankuVSeznamu() = 0;
    virtual void UpdateViditelnostStranky(TdesignStranka* stranka, bool zobrazena) = 0;
    // One field of the info panel: 0 active page, 1 selected component, 2 mouse X, 3 mouse Y,
    // 4 page state, 5 master page.
    virtual void NastavInformaci(int pole, const QString& text) = 0;

    // The modal transition editor opened at a cell.
    virtual void EditujPrechodyNaPolicku(int sloupec, int radek) = 0;

    // The main window's Cut, Copy, Paste, a separator (nullptr) and Delete, which the design
    // pages' pop-up menus offer under "Úpravy"; none until the main window gives them.
    virtual QList<QAction*> AkceUprav() const { return {}; }

private:
    TNastaveniNavrhu m_nastaveni;
    mutable TSignalyJadra m_signaly;
};
