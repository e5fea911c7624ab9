/*
 * Builds and runs the editor's main window: a table of action descriptions becomes named actions,
 * and two menu bars (one per window orientation), four toolbars in a dock and a component palette
 * all look those actions up by name. The window owns the test container, the launcher and the
 * help. It turns commands into container calls through prikaz, which shows any error raised. It
 * creates tool windows on first use from a maker table shared by every main window, and remembers
 * their places when they are released. It sizes itself from its toolbars and an optional bottom
 * info panel; the first show starts a timer that reads the settings and environment and opens a
 * test, and a close passes through LzeUkoncit.
 */
#include "frmMainUnit.h"
#include "DialogyKontejneru.h"
#include "KontejnerTestu.h"
#include "DesignoveStranky.h"
#include "WinPath.h"
#include "dlgNastaveniTestuUnit.h"
#include "dlgTestVyzadujeVyssiUrovenOvladaniUnit.h"
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmSeznamStranekUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "RamecekOkna.h"

#include "ErrorLogUnit.h"
#include "IniFile.h"
#include "KontextNapovedy.h"
#include "PuvodPresunu.h"
#include "Napoveda.h"
#include "ProhlizecNapovedy.h"
#include "NastrojovaOkna.h"
#include "TestLauncherUnit.h"
#include "UmisteniOken.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "d_stranka.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "UmisteniOken.h"
#include "frmMainAkce.h"
#include "ObrazkyAkci.h"
#include "frmNahledStrankyUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmSplashUnit.h"
#include "qxDock.h"
#include "qxMainMenu.h"
#include "qxToolButtonEx.h"

#include <QAbstractEventDispatcher>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>

// Compilation stops as soon as NejvyssiRezim names any mode other than rePruvodce.
static_assert(NejvyssiRezim == rePruvodce, "the action table knows every editor mode");

namespace {

// The main window's own help, also that of its menus' items without one.
constexpr int KontextHlavnihoOkna = 125;

// For a moment after a new test starts, the new pages' origin follows the main window's frame as
// the window manager frames and places the window; the pages not touched since go along.
class TPocatekZaOknem : public QObject {
public:
    // Parented to the window, so it is deleted with it at the latest; the callback does the
    // moving. The frame state picks the case: when no frame will come, it deletes itself at the
    // next turn of the event loop; when the window is already framed, it lives three seconds from
    // now; otherwise it waits in eventFilter for the first framed event before its three seconds
    // start.
    TPocatekZaOknem(QWidget* okno, std::function<void()> posun)
        : QObject(okno), m_okno(okno), m_posun(std::move(posun))
    {
        // The name lets sledujPocatekNovychStranek find and delete a follower still running, so
        // each new follower replaces the previous one.
        setObjectName(Jmeno);
        // No frame comes without a window manager: the window stands where it was put.
        const TStavRamu ram = StavRamuOkna(okno);
        if (ram == TStavRamu::ZadnyNeprijde) {
            QTimer::singleShot(0, this, &QObject::deleteLater);
            return;
        }
        okno->installEventFilter(this);
        if (ram == TStavRamu::Oramovano) {
            m_oramovano = true;
            QTimer::singleShot(3000, this, &QObject::deleteLater);
        }
    }
    // The filter is removed so the window no longer calls into an object being destroyed.
    ~TPocatekZaOknem() override { m_okno->removeEventFilter(this); }
    static inline const QString Jmeno = QStringLiteral("PocatekZaOknem");

protected:
    // A Move, Resize or Paint with non-null frame margins shows that the window manager has framed
    // the window. The callback is queued rather than called, so it runs after the window has
    // handled this event and sees the geometry that event leads to. Every such event within the
    // three seconds queues another call. Returning false passes every event on to the window
    // unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        const QWindow* handle = m_okno->windowHandle();
        if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::Paint) && handle &&
            !handle->frameMargins().isNull()) {
            QMetaObject::invokeMethod(this, [this] { m_posun(); }, Qt::QueuedConnection);
            // The window manager reports the window's places on the way for a moment after it
            // framed it, however late that was (a stalled manager frames it seconds late).
            if (!m_oramovano) {
                m_oramovano = true;
                QTimer::singleShot(3000, this, &QObject::deleteLater);
            }
        }
        return false;
    }

private:
    // The watched window, which is also the parent.
    QWidget* m_okno;
    // Run from the event loop after each framed Move, Resize or Paint.
    std::function<void()> m_posun;
    // Set once framing is seen; from then the three-second end is scheduled, and it is not
    // scheduled again.
    bool m_oramovano = false;
};

// Falls back to 1024 x 768 when the application has no primary screen, so callers always get a
// size to place windows by.
QSize velikostObrazovky()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// How each tool window is made; the placeholder frame until a window registers its own.
std::array<TfrmMain::TVyrobaOkna, PocetNastrojovychOken>& vyrobyOken()
{
    // One static table serves every main window in the process; an empty entry makes
    // vytvorNastrojoveOkno build a plain TfrmNastrojoveOkno for that slot.
    static std::array<TfrmMain::TVyrobaOkna, PocetNastrojovychOken> vyroby{};
    return vyroby;
}

// The palette: Tag and hint of each button, left to right.
struct TPaletaPopis {
    const char* jmeno;
    const char* hint;
    // Identifies the button to VyberZPalety, ObrazekPalety and PaletaTlacitko; the values are
    // passed on unchanged.
    int tag;
};

// The first entry is the arrow, which vytvorListy checks at start.
const TPaletaPopis paleta[] = {
    {"tbtnSipka", "", TagSipkyPalety},
    {"tbtnObrazek", "Komponenta OBRÁZEK", 2},
    {"tbtnNapis", "Komponenta NÁPIS", 3},
    {"tbtnText", "Komponenta TEXT", 11},
    {"tbtnKalkulacka", "Komponenta KALKULAČKA", 4},
    {"tbtnEditacniRadek", "Komponenta EDITAČNÍ ŘÁDEK", 9},
    {"tbtnMoznosti", "Komponenta MOŽNOSTI", 12},
    {"tbtnTlacitko", "Komponenta TLAČÍTKO", 5},
    {"tbtnOmezovacCasu", "Komponenta BUDÍK", 10},
    {"tbtnSlovniUloha", "Komponenta SLOVNÍ ÚLOHA", 6},
    {"tbtnNahCislo", "Komponenta NÁHODNÉ ČÍSLO", 7},
};

} // namespace

// ---------------------------------------------------------------- window-less rules

TVelikostOkna SpocitejVelikostOkna(const TVelikostOknaVstup& v)
{
    // Works on plain values, without touching widgets. Horizontal: the width comes from the right
    // end of the furthest visible toolbar, and the height is the dock's plus the bottom panel when
    // the info panel sits in the window. Vertical: the width is the dock's, widened to fit the
    // first and fourth toolbars side by side, and the height is the lowest visible toolbar's
    // bottom plus 2, plus the bottom panel.
    TVelikostOkna vysledek;
    if (v.Orientace == 0) {
        int sirka = 0;
        for (const auto& l : v.Listy)
            if (l.Viditelna)
                sirka = std::max(sirka, l.Pozice + l.Velikost.width());
        // Toolbars ending at 500 give 502; toolbars ending at 300 give the minimum, 430.
        sirka = sirka >= 428 ? sirka + 2 : 430;
        int vyska = v.Dok.height();
        if (v.InfoPanelVOkne) {
            // UpravVelikostOkna passes the panel's height plus 2; the small title and the dialog
            // frame are taken off that.
            vysledek.VyskaDolnihoPanelu = v.InfoPanelVyska - v.MalyTitulek - v.RamDialogu;
            vyska += vysledek.VyskaDolnihoPanelu;
        }
        vysledek.Klient = QSize(sirka, vyska);
    } else {
        int sirka = v.Dok.width();
        // Widened only when the dock is more than 2 narrower than the two toolbars together: a
        // dock 300 wide beside toolbars 250 and 150 wide gives 300 < 398, so the width becomes
        // 402.
        const int soucet = v.Listy[0].Velikost.width() + v.Listy[3].Velikost.width();
        if (sirka < soucet - 2)
            sirka = soucet + 2;
        int vyska = 0;
        for (const auto& l : v.Listy)
            if (l.Viditelna)
                vyska = std::max(vyska, l.Pozice + l.Velikost.height());
        if (v.InfoPanelVOkne) {
            vysledek.VyskaDolnihoPanelu = v.VyskaDolnihoPanelu;
            // Here the panel height is taken whole, and the 2 of margin is added whether or not
            // the panel is in the window.
            vyska += v.VyskaDolnihoPanelu + 2;
        } else
            vyska += 2;
        vysledek.Klient = QSize(sirka, vyska);
    }
    return vysledek;
}

QString DalsiVolneJmenoStranky(const QStringList& jmenaStranek)
{
    // Names that do not start with "Stranka" (case sensitive), or whose rest is not an integer,
    // such as "Stranka" alone or "StrankaA", are ignored. The result follows the unbroken run that
    // starts at the lowest number found: Stranka1, Stranka2 and Stranka4 give 1, 2, 4, the run
    // stops at 2, and the result is Stranka3. An empty list gives Stranka1.
    std::vector<int> cisla;
    const QString zaklad = QStringLiteral("Stranka");
    for (const QString& jmeno : jmenaStranek) {
        if (!jmeno.startsWith(zaklad, Qt::CaseSensitive))
            continue;
        bool ok = false;
        const int n = jmeno.mid(zaklad.size()).toInt(&ok);
        if (ok)
            cisla.push_back(n);
    }
    std::sort(cisla.begin(), cisla.end());
    int n = 1;
    // A lowest number above 1 leaves the result at 1: Stranka3 alone gives Stranka1. Duplicates do
    // not break the run, since each number only has to be at most the last plus one: 1, 1, 2 gives
    // Stranka3.
    if (!cisla.empty() && cisla.front() <= 1) {
        int posledni = cisla.front();
        for (size_t i = 1; i < cisla.size() && cisla[i] <= posledni + 1; ++i)
            posledni = cisla[i];
        n = posledni + 1;
    }
    return zaklad + QString::number(n);
}

// ---------------------------------------------------------------- creation

TfrmMain::TfrmMain(const QString& programFolder, const QStringList& arguments, QWidget* parent)
    : TMagneticDockableForm(parent, Qt::Window), m_programFolder(programFolder), m_arguments(arguments)
{
    // Its size follows the toolbars: a system menu and minimising, no maximising.
    NastavRamecekOkna(this, TRamecekOkna::HlavniOkno);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Texty::sSystemProTvorbuTestu);

    // The images come before the menus, which take m_imagesMain and m_imagesDisabled. The actions
    // come before the menus and toolbars, which look them up by name, and napojAkce comes after
    // the toolbars, whose show actions reach m_listy.
    vytvorObrazky();
    vytvorAkce();
    vytvorMenu();
    vytvorListy();
    napojAkce();

    // Reparents the dock that vytvorListy made, so it has to come after it.
    vytvorPanely();
    vytvorCasovace();
    napojSablony();

    nastavVyrobyOken();
    // 1. The help file beside the program.
    m_napoveda = std::make_unique<TNapoveda>(m_programFolder);
    // F1 anywhere (an open menu too) and the dialogs' help buttons all come here; the window's
    // own help is that of its menus' items without one.
    new TCestaNapovedy([this](int kontext) { ZobrazNapovedu(kontext); }, this);
    NastavKontextNapovedy(this, KontextHlavnihoOkna);
    // The editor's windows keep their frames' places when the window manager is started anew.
    DrzRamyPoOdchoduSpravce();
    // 2. Parked off screen with the standard behaviour.
    SetScreenBounds(QRect(-500, -500, 430, 80));
    SetFormBehaviour(fbhStandard);
    // 3. The design shortcuts of the edit actions, kept while a test runs.
    ZkratkaSmazat = Akce(QStringLiteral("Action_Delete"))->shortcut();
    ZkratkaVlozit = Akce(QStringLiteral("Action_Paste"))->shortcut();
    ZkratkaVyjmout = Akce(QStringLiteral("Action_Cut"))->shortcut();
    ZkratkaKopirovat = Akce(QStringLiteral("Action_Copy"))->shortcut();

    vytvorKontejner();
    vytvorLauncher();
    nastavVychoziStav();

    // The focus and idle hooks come last, once every action and window they touch exists.
    napojZkratkyOken();
    napojAktualizaciAkci();
}

// The toolbars' dock above, the bottom panel below.
void TfrmMain::vytvorPanely()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Panel1 holds the dock, and pnlBottom holds the info panel when it sits in the window; both
    // are stacked in the window's layout, under the menu bar that rozlozeni sets.
    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_dock->setParent(m_panel1);
    m_layout->addWidget(m_panel1);
    m_pnlBottom = new QWidget(this);
    m_pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    new QVBoxLayout(m_pnlBottom);
    m_pnlBottom->layout()->setContentsMargins(3, 2, 0, 0);
    m_layout->addWidget(m_pnlBottom);
    // Every change of the dock's layout resizes the window to fit, except once the destructor has
    // set m_zavira.
    connect(m_dock, &TqxDock::ZmenaRozlozeni, this, [this] {
        if (!m_zavira)
            UpravVelikostOkna();
    });
}

void TfrmMain::vytvorCasovace()
{
    // Each timer is single-shot with a 1 ms interval, so the work it starts runs from the event
    // loop after the current handler returns: the environment after the first show, the
    // stay-on-top change after the action that asked for it.
    m_timerNactiProstredi = new QTimer(this);
    m_timerNactiProstredi->setObjectName(QStringLiteral("Timer_nactiProstredi"));
    m_timerNactiProstredi->setSingleShot(true);
    m_timerNactiProstredi->setInterval(1);
    connect(m_timerNactiProstredi, &QTimer::timeout, this, &TfrmMain::NactiProstrediPoZobrazeni);
    m_timerZmenaStayOnTop = new QTimer(this);
    m_timerZmenaStayOnTop->setObjectName(QStringLiteral("Timer_zmenaStayOnTop"));
    m_timerZmenaStayOnTop->setSingleShot(true);
    m_timerZmenaStayOnTop->setInterval(1);
    connect(m_timerZmenaStayOnTop, &QTimer::timeout, this, &TfrmMain::zmenaStayOnTop);
    // LzeUkoncit stops this one so that a pending switch does not run while the editor closes.
    m_timerPrepniZEditaceSablon = new QTimer(this);
    m_timerPrepniZEditaceSablon->setObjectName(QStringLiteral("Timer_PrepniZEditaceSablon"));
    m_timerPrepniZEditaceSablon->setSingleShot(true);
    m_timerPrepniZEditaceSablon->setInterval(1);
}

// Each tool window's maker, unless one was set before.
void TfrmMain::nastavVyrobyOken()
{
    // The variables window takes its slot.
    if (!vyrobyOken()[noSeznamPromennych])
        NastavVyrobuOkna(noSeznamPromennych, [](TfrmMain& m) -> QWidget* { return new TfrmSeznamPromennych(m); });
    // The test check takes its slot.
    if (!vyrobyOken()[noKontrolaTestu])
        NastavVyrobuOkna(noKontrolaTestu, [](TfrmMain& m) -> QWidget* { return new TfrmKontrolaTestu(m); });
    // The page list and the info panel take theirs.
    if (!vyrobyOken()[noSeznamStranek])
        NastavVyrobuOkna(noSeznamStranek, [](TfrmMain& m) -> QWidget* {
            // The list gets the three all-pages actions, the editor's current mode and a callback
            // into the main window; m is captured by reference, so the callback relies on the main
            // window outliving the list.
            auto* seznam = new TfrmSeznamStranek(m);
            seznam->NastavAkceVsechStranek({m.Akce(QStringLiteral("Action_ZobrazitVsechnyStranky")),
                                            m.Akce(QStringLiteral("Action_SchovatVsechnyStranky")),
                                            m.Akce(QStringLiteral("Action_UsporadatViditelneStranky"))});
            seznam->NastavRezim(m.RezimEditoru);
            seznam->OdstranStrankuZTestu = [&m](const QString& jmeno) { m.OdstranStrankuZTestu(jmeno); };
            return seznam;
        });
    // Only empty slots are filled, so a maker registered earlier through NastavVyrobuOkna is kept.
    if (!vyrobyOken()[noInfoPanel])
        NastavVyrobuOkna(noInfoPanel, [](TfrmMain& m) -> QWidget* { return new TfrmInfoPanel(m); });
}

// The test container with the pages it keeps.
void TfrmMain::vytvorKontejner()
{
    // The pages and dialog objects are made first because the container is built from them; all
    // three are held in unique_ptr members.
    m_strankyKontejneru = std::make_unique<TDesignoveStranky>(*this);
    m_dialogyKontejneru = std::make_unique<TDialogyEditoru>(this);
    m_kontejner = std::make_unique<TKontejnerTestu>(*this, *m_strankyKontejneru, *m_dialogyKontejneru);
    pripojStranky();
    // Before the container releases a test, an open test that has a file name goes into the recent
    // list, and the editor leaves every mode.
    m_kontejner->PredUvolnenim = [this] {
        if (m_kontejner->TestOtevren() && !m_kontejner->JmenoSouboru().isEmpty())
            PridejPosledneOtevreny(m_kontejner->JmenoSouboru());
        NastavRezim(reZadny);
    };
}

// The editor's one launcher.
void TfrmMain::vytvorLauncher()
{
    m_launcher = std::make_unique<TTestLauncher>(this);
    // TestLauncher gives other code the launcher; the destructor clears it before the launcher is
    // freed.
    TestLauncher = m_launcher.get();
    m_launcher->StopOnError = true;
    // UniqueConnection keeps each handler connected once even if this method runs again.
    connect(m_launcher.get(), &TTestLauncher::OnVariablesChanged, this, &TfrmMain::ZmenaPromennych, Qt::UniqueConnection);
    connect(m_launcher.get(), &TTestLauncher::OnPositionChanged, this, &TfrmMain::ZmenaPozice, Qt::UniqueConnection);
    connect(m_launcher.get(), &TTestLauncher::OnFinished, this, &TfrmMain::KonecBehuTestu, Qt::UniqueConnection);
}

// The state of a new window before any environment or setting is read.
void TfrmMain::nastavVychoziStav()
{
    // 5. The transition editor's place and size, the update dialog's place.
    EditacePrechoduX = EditacePrechoduY = -1;
    EditacePrechoduS = 640;
    EditacePrechoduV = 507;
    AktualizacePrechoduX = AktualizacePrechoduY = -1;
    // 6.
    m_pnlBottom->setFixedHeight(0);
    m_pnlBottom->hide();
    EditovanaSablona.clear();
    // 8.
    RezimEditoru = reZadny;
    PruvodceBezi = false;
    // The diagonal step between new pages; posunPocatekNovychStranek recognises untouched pages by
    // it.
    PosunNoveStranky = 20;
    SeznamStranekZobrazen = true;
    SeznamPromennychZobrazen = false;
    KontrolaTestuZobrazena = false;
    InfoPanelZobrazen = true;
    // 9. (creates the info panel)
    NastavInformaci(5, Texty::sPredlohaNe);
    // 10. The settings of a new window (the value's defaults).
    NastavNastaveniNavrhu(TNastaveniNavrhu{});
    AdresarSablon = QStringLiteral("\\sablony");
    NastavMagnetickeOkrajeObrazovky(false);
    ChovaniOken = 0xFF; // not yet applied
    // NastavChovaniOken returns at once when the value is unchanged, so the out-of-range 0xFF
    // makes this first call apply behaviour 0.
    NastavChovaniOken(0);
    // 11.
    HlavOknoOrientaceOkna = 0;
    // Checked by hand because RozlozeniVodorovne lays the window out without touching the actions.
    Akce(QStringLiteral("Action_HlOkno_vodorovne"))->setChecked(true);
    // Goes through rozlozeni directly, because NastavOrientaciOkna returns early when the
    // orientation is unchanged, and it already is 0.
    RozlozeniVodorovne();
    UrovenOvladani = 0xFF; // not yet applied
    NastavUrovenOvladani(uoStandard);
    // Puts the info panel into the window at its default size and lays the window out again.
    VychoziNastaveniInfoPanelu();
    // 12.
    PrvniZobrazeni = true;
    PruvodceX = PruvodceY = -1;
}

// The main window's keys work from every window of the program, but a tool window's own
// keys (Del in the variables window) go to its own commands first.
void TfrmMain::napojZkratkyOken()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* fokus) {
        if (m_zavira)
            return;
        QWidget* okno = fokus ? fokus->window() : nullptr;
        QList<QKeySequence> obsazene;
        // Only a focused window other than the main window and the design pages is searched, so in
        // those every main action keeps its application-wide scope.
        if (okno && okno != this && !qobject_cast<TbaseStranka*>(okno)) {
            QList<QAction*> vlastni = okno->actions();
            vlastni += okno->findChildren<QAction*>();
            for (const QAction* a : vlastni)
                if (a->shortcutContext() != Qt::ApplicationShortcut)
                    obsazene += a->shortcuts();
        }
        // Only each action's first shortcut is compared. When a focused tool window has its own
        // action on the key of the main Copy, the main Copy becomes window-scoped: it fires only
        // from the main window, and the tool window's action gets the key. The next focus change
        // to a window without that key makes it application-wide again.
        for (QAction* a : std::as_const(m_akce))
            if (!a->shortcut().isEmpty())
                a->setShortcutContext(obsazene.contains(a->shortcut()) ? Qt::WindowShortcut : Qt::ApplicationShortcut);
    });
}

// The idle-time updater: the actions' enabled state follows the editor's state whenever
// the event queue empties.
void TfrmMain::napojAktualizaciAkci()
{
    // aboutToBlock is emitted each time the dispatcher is about to wait for events, so the actions
    // follow every burst of work; without a dispatcher nothing is connected.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!m_zavira)
                UpdateAkciPodleRezimu();
        });
}

TfrmMain::~TfrmMain()
{
    // Set first: the focus, idle, dock and visibility handlers check it and do nothing from here
    // on.
    m_zavira = true;
    ZavriNahled(true);
    TestLauncher = nullptr;
    // The shared pointer is cleared before the launcher goes, so it never points at a freed
    // launcher.
    m_launcher.reset();
    // UvolniNastrojoveOkno stores each window's place and deletes the window; empty slots are
    // skipped.
    for (TNastrojoveOkno okno : {noEditacePrechodu, noInfoPanel, noSeznamStranek, noKontrolaTestu, noSeznamPromennych})
        UvolniNastrojoveOkno(okno);
    // The hosts the tool windows were docked in are the application's and empty now; the event
    // loop may have ended, so they go at once rather than later.
    const QList<TDockHost*> hosty = TDockHost::Instances();
    for (TDockHost* host : hosty)
        if (host->Clients().isEmpty())
            delete host;
    // The document's listeners are going: nothing is told of the last pages.
    m_kontejner->blockSignals(true);
    m_kontejner->ZavriTestBezDotazu();
}

void TfrmMain::vytvorObrazky()
{
    // Both 20 x 20 lists get one image per action picture in the same order, the grey one at the
    // same index as its normal image, so one index serves either list.
    m_imagesMain = new TImageList(20, 20, this);
    m_imagesMain->setObjectName(QStringLiteral("ImageList_main"));
    m_imagesDisabled = new TImageList(20, 20, this);
    m_imagesDisabled->setObjectName(QStringLiteral("ImageList_main_disabled"));
    m_imagesDual = new TImageList(40, 20, this);
    m_imagesDual->setObjectName(QStringLiteral("ImageList_main_dual"));
    for (int i = 0; i < PocetObrazkuAkci; ++i) {
        m_imagesMain->Add(ObrazekAkce(TObrazekAkce(i)));
        m_imagesDisabled->Add(SedyObrazekAkce(TObrazekAkce(i)));
    }
    m_ikonyUrovne = new TImageList(14, 14, this);
    m_ikonyUrovne->setObjectName(QStringLiteral("ImageList_ikonyTitPruh"));
    // One icon per level, from uoZacatecnik to uoExpert; the menu draws the one at the current
    // level's index.
    for (int uroven = uoZacatecnik; uroven <= uoExpert; ++uroven)
        m_ikonyUrovne->Add(ObrazekUrovne(uroven));
}

void TfrmMain::vytvorAkce()
{
    // Of the three level actions added below, only one can be checked at a time.
    m_skupinaUrovni = new QActionGroup(this);
    m_skupinaUrovni->setExclusive(true);
    for (const TPopisAkceEditoru& p : PopisyAkciEditoru()) {
        // Each description becomes one action, in table order.
        auto* a = new QAction(QString::fromUtf8(p.Popis), this);
        a->setObjectName(QString::fromLatin1(p.Jmeno));
        if (a->text() == QLatin1String("-"))
            a->setSeparator(true);
        // An empty shortcut string leaves the action without a shortcut.
        if (*p.Zkratka)
            a->setShortcut(QKeySequence(QString::fromLatin1(p.Zkratka)));
        // Kept as dynamic properties, read by name; podmenuAkce copies HelpContext to the submenu
        // items it makes.
        a->setProperty("HelpContext", p.Napoveda);
        a->setProperty("Category", QString::fromUtf8(p.Kategorie));
        a->setCheckable(p.Zaskrtavaci);
        if (p.Obrazek >= 0) {
            SetImageIndex(a, p.Obrazek);
            a->setIcon(IkonaAkce(TObrazekAkce(p.Obrazek)));
        }
        // Every action starts application-wide; napojZkratkyOken narrows it while a focused tool
        // window has the same key.
        a->setShortcutContext(Qt::ApplicationShortcut);
        addAction(a);
        m_akce.append(a);
    }
    for (const char* jmeno : {"Action_UrovenOvladaniZacatecnik", "Action_UrovenOvladaniStandard", "Action_UrovenOvladaniExpert"})
        m_skupinaUrovni->addAction(Akce(QString::fromLatin1(jmeno)));
    Akce(QStringLiteral("Action_Obsah"))->setToolTip(QStringLiteral("Nápověda - obsah"));
    // These six start checked to match the info panel, the page list and the four toolbars, which
    // all start shown.
    for (const char* jmeno : {"Action_UkazInfoPanel", "Action_UkazSeznamStranek", "Action_UkazToolBarTest",
                              "Action_UkazToolBarStranka", "Action_UkazToolBarLadeni", "Action_UkazToolBarPaletaKomponent"})
        Akce(QString::fromLatin1(jmeno))->setChecked(true);
}

QAction* TfrmMain::Akce(const QString& jmeno) const
{
    // A linear search by object name, returning null when no action has that name. Callers in this
    // file use the result without a check, so each name they pass has to be one from the action
    // table.
    for (QAction* a : m_akce)
        if (a->objectName() == jmeno)
            return a;
    return nullptr;
}

QList<QAction*> TfrmMain::AkceUprav() const
{
    // Ordered as in the edit menu, with a null entry where that menu has its separator.
    return {Akce(QStringLiteral("Action_Cut")), Akce(QStringLiteral("Action_Copy")), Akce(QStringLiteral("Action_Paste")),
            nullptr, Akce(QStringLiteral("Action_Delete"))};
}

namespace {

// A submenu whose item follows an action's caption, visibility and enabled state.
TqxPopupMenu* podmenuAkce(TqxPopupMenu* rodic, QAction* akce)
{
    // The submenu's own item mirrors the action. sleduj runs once now to copy the current state,
    // then again on every change of the action. The item's object name is the action's with _Menu
    // appended.
    TqxPopupMenu* sub = rodic->AddSubMenu(akce->text());
    QAction* polozka = sub->menuAction();
    polozka->setObjectName(akce->objectName() + QStringLiteral("_Menu"));
    polozka->setProperty("HelpContext", akce->property("HelpContext"));
    auto sleduj = [polozka, akce] {
        polozka->setText(akce->text());
        polozka->setVisible(akce->isVisible());
        polozka->setEnabled(akce->isEnabled());
    };
    QObject::connect(akce, &QAction::changed, polozka, sleduj);
    sleduj();
    return sub;
}

} // namespace

namespace {

// The main window's actions by name, as the menus take them.
struct TAkceOkna {
    const TfrmMain& okno;
    // Looks an action up by its Latin-1 name through TfrmMain::Akce.
    QAction* operator()(const char* jmeno) const { return okno.Akce(QString::fromLatin1(jmeno)); }
};

void naplnMenuSoubor(TqxPopupMenu* soubor, const TAkceOkna& A, const QString& jmenoPosledneOtevrenych)
{
    soubor->addActions({A("Action_NovyTest"), A("Action_NovyTestSPruvodcem"), A("Action_NahratTest")});
    TqxPopupMenu* posledni = soubor->AddSubMenu(Texty::sPosledneOtevrene);
    // The name lets vytvorMenu find this submenu by its prefix and put the placeholder item into
    // it.
    posledni->setObjectName(jmenoPosledneOtevrenych);
    posledni->menuAction()->setProperty("HelpContext", 43);
    soubor->addActions({A("Action_UlozitTest"), A("Action_UlozitTestJako"), A("Action_ZavritTest")});
    soubor->addSeparator();
    soubor->addActions({A("Action_NovaStranka"), A("Action_NovaStrankaPodleSablony"), A("Action_NahratStranku"),
                        A("Action_UlozitStranku"), A("Action_UlozitStrankuJako"),
                        A("Action_UlozitStrankuJakoSablonu")});
    soubor->addSeparator();
    soubor->addAction(A("Action_Konec"));
}

void naplnMenuUpravy(TqxPopupMenu* upravy, const TAkceOkna& A)
{
    upravy->addActions({A("Action_Cut"), A("Action_Copy"), A("Action_Paste")});
    upravy->addSeparator();
    upravy->addAction(A("Action_Delete"));
}

void naplnMenuTest(TqxPopupMenu* test, const TAkceOkna& A)
{
    test->addActions({A("Action_DefinicePrechodu"), A("Action_Promenne")});
    test->addSeparator();
    test->addActions({A("Action_ProvedKontroluTestu"), A("Action_NastaveniTestu"), A("Action_SehratDohromady")});
    test->addSeparator();
    test->addActions({A("Action_RunTest"), A("Action_StopTest")});
    test->addSeparator();
    test->addActions({A("Action_EditovatStrankyTestu"), A("Action_EditovatPredlohuStranek"),
                      A("Action_OdstranitPredlohuStranek")});
}

// The page menu follows its action: in the vertical menu as a submenu of the root, in the bar
// its item only in visibility.
TqxPopupMenu* vytvorMenuStranka(TqxMainMenu* bar, TqxPopupMenu* koren, bool svisle, const TAkceOkna& A)
{
    // koren is the Menu item's submenu, which the first top() call in naplnMenu has already made.
    if (svisle)
        return podmenuAkce(koren, A("Action_StrankaSubMenu"));
    // In the bar only the visibility follows the action; the caption is the action's text at this
    // moment.
    TqxPopupMenu* stranka = bar->AddSubMenu(A("Action_StrankaSubMenu")->text());
    QAction* polozka = stranka->menuAction();
    QAction* akce = A("Action_StrankaSubMenu");
    QObject::connect(akce, &QAction::changed, polozka, [polozka, akce] { polozka->setVisible(akce->isVisible()); });
    return stranka;
}

void naplnMenuStranka(TqxPopupMenu* stranka, const TAkceOkna& A)
{
    stranka->addAction(A("Action_PoradiKomponent"));
    stranka->addSeparator();
    stranka->addAction(A("Action_OdstranitAktivniStranku"));
    stranka->addSeparator();
    stranka->addActions({A("Action_ZobrazitVsechnyStranky"), A("Action_SchovatVsechnyStranky"),
                         A("Action_UsporadatViditelneStranky")});
}

void naplnMenuOstatni(TqxPopupMenu* ostatni, const TAkceOkna& A)
{
    ostatni->addAction(A("Action_Nastaveni"));
    TqxPopupMenu* prostredi = podmenuAkce(ostatni, A("Action_ProstrediSubMenu"));
    prostredi->addActions({A("Action_Prostredi_Nacti"), A("Action_Prostredi_Uloz"),
                           A("Action_OddelovacVSubMenuProstredi")});
    TqxPopupMenu* hlavni = prostredi->AddSubMenu(QStringLiteral("Hlavní okno"));
    hlavni->addActions({A("Action_HlOkno_vodorovne"), A("Action_HlOkno_svisle"), A("Action_OddelovacVSubMenuHlOkno"),
                        A("Action_HlOkno_VzdyNavrchu")});
    TqxPopupMenu* info = podmenuAkce(prostredi, A("Action_SubMenuInformacniPanel"));
    info->addActions({A("Action_InfoPanel_vHlavnimOkne"), A("Action_InfoPanel_plovouci")});
    ostatni->addAction(A("Action_SablonyStranek"));
    TqxPopupMenu* uroven = podmenuAkce(ostatni, A("Action_UrovenOvladaniSubMenu"));
    uroven->addActions({A("Action_UrovenOvladaniZacatecnik"), A("Action_UrovenOvladaniStandard"),
                        A("Action_UrovenOvladaniExpert")});
}

void naplnMenuZobrazit(TqxPopupMenu* zobrazit, const TAkceOkna& A)
{
    TqxPopupMenu* listy = podmenuAkce(zobrazit, A("Action_NastrojoveListySubMenu"));
    listy->addActions({A("Action_UkazToolBarTest"), A("Action_UkazToolBarStranka"), A("Action_UkazToolBarLadeni"),
                       A("Action_UkazToolBarPaletaKomponent")});
    zobrazit->addActions({A("Action_UkazSeznamStranek"), A("Action_UkazInfoPanel"), A("Action_UkazKontrolaTestu"),
                          A("Action_UkazSeznamPromennych")});
}

void naplnMenuNapoveda(TqxPopupMenu* napoveda, const TAkceOkna& A)
{
    napoveda->addAction(A("Action_Obsah"));
    napoveda->addSeparator();
    napoveda->addAction(A("Action_OProgramu"));
}

} // namespace

void TfrmMain::vytvorMenu()
{
    const TAkceOkna A{*this};
    m_menuVodorovne = new TqxMainMenu(this);
    m_menuVodorovne->setObjectName(QStringLiteral("MainMenu_vodorovne"));
    // Each layout has its own bar, with its own name for the recent-files submenu; both are
    // filled, and the vertical one stays hidden until rozlozeni switches to it.
    naplnMenu(m_menuVodorovne, false, QStringLiteral("PosledneOtevreneSouborySubMenu_vodorovne"));
    m_menuSvisle = new TqxMainMenu(this);
    m_menuSvisle->setObjectName(QStringLiteral("MainMenu_svisle"));
    naplnMenu(m_menuSvisle, true, QStringLiteral("PosledneOtevreneSouborySubMenu_svisle"));
    m_menuSvisle->hide();

    // The recent tests, none yet: each submenu holds the disabled "---".
    for (TqxMainMenu* bar : {m_menuVodorovne, m_menuSvisle})
        for (auto* sub : bar->findChildren<TqxPopupMenu*>())
            if (sub->objectName().startsWith(QLatin1String("PosledneOtevreneSouborySubMenu"))) {
                // With no recent tests yet, the submenu shows only this disabled item.
                QAction* prazdna = sub->addAction(QStringLiteral("---"));
                prazdna->setObjectName(QStringLiteral("soub_999"));
                prazdna->setEnabled(false);
            }

    // The popup opened by right-clicking the dock toggles the same four toolbar actions as the
    // View menu.
    m_popupToolBary = new TqxPopupMenu(this);
    m_popupToolBary->setObjectName(QStringLiteral("PopupMenu_ToolBary"));
    m_popupToolBary->SetImages(m_imagesMain);
    m_popupToolBary->SetDisabledImages(m_imagesDisabled);
    m_popupToolBary->addActions({A("Action_UkazToolBarTest"), A("Action_UkazToolBarStranka"),
                                 A("Action_UkazToolBarLadeni"), A("Action_UkazToolBarPaletaKomponent")});
}

// One of the two main menus: the bar's own menus side by side, or all of them in one item,
// "Menu", of the vertical layout.
void TfrmMain::naplnMenu(TqxMainMenu* bar, bool svisle, const QString& jmenoPosledneOtevrenych)
{
    const TAkceOkna A{*this};
    bar->SetImages(m_imagesMain);
    bar->SetDisabledImages(m_imagesDisabled);
    TqxPopupMenu* koren = nullptr;
    // In the vertical layout every top menu goes under one Menu item, made at the first call; in
    // the horizontal layout each one is a menu of the bar itself.
    auto top = [&](const QString& titulek) {
        if (!svisle)
            return bar->AddSubMenu(titulek);
        if (!koren)
            koren = bar->AddSubMenu(QStringLiteral("Menu"));
        return koren->AddSubMenu(titulek);
    };
    naplnMenuSoubor(top(QStringLiteral("Soubor")), A, jmenoPosledneOtevrenych);
    naplnMenuUpravy(top(QStringLiteral("Úpravy")), A);
    naplnMenuTest(top(QStringLiteral("Test")), A);
    // Called after the first top() call, so in the vertical layout koren already exists here.
    naplnMenuStranka(vytvorMenuStranka(bar, koren, svisle, A), A);
    naplnMenuOstatni(top(QStringLiteral("&Ostatní")), A);
    naplnMenuZobrazit(top(QStringLiteral("Zobrazit")), A);
    naplnMenuNapoveda(top(QStringLiteral("Nápověda")), A);
    pridejIkonuUrovne(bar, svisle);
}

// The caption-less last item: its drawing draws the control-level icon.
void TfrmMain::pridejIkonuUrovne(TqxMainMenu* bar, bool svisle)
{
    // An empty, disabled item, last in the bar, whose drawing the level icon takes over.
    QAction* fiktivni = bar->addAction(QString());
    fiktivni->setObjectName(svisle ? QStringLiteral("FiktivniPolozka2MenuItem")
                                   : QStringLiteral("FiktivniPolozkaMenuItem"));
    fiktivni->setEnabled(false);
    // Draws at the bar's right edge with a 6 px gap, centred vertically: a bar 400 x 24 with 14 px
    // icons puts the icon at (380, 5). A level above uoExpert draws nothing and leaves
    // m_mistoIkony unchanged.
    bar->OnDrawLastItem = [this, bar](QPainter& p) {
        const int sirka = m_ikonyUrovne->Width();
        const QRect misto(bar->width() - sirka - 6, (bar->height() - m_ikonyUrovne->Height()) / 2, sirka,
                          m_ikonyUrovne->Height());
        if (UrovenOvladani <= uoExpert) {
            m_ikonyUrovne->Draw(p, misto.x(), misto.y(), UrovenOvladani, true);
            m_mistoIkony = misto;
        }
    };
}

void TfrmMain::vytvorListy()
{
    m_dock = new TqxDock(this);
    m_dock->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-clicking the dock opens the toolbar popup at the click.
    connect(m_dock, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_popupToolBary->popup(m_dock->mapToGlobal(p)); });
    auto lista = [this](const char* jmeno, const QString& titulek) {
        auto* l = new QToolBar(titulek, this);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setIconSize(QSize(20, 20));
        l->setMovable(false);
        l->setFloatable(false);
        return l;
    };
    auto tlacitko = [](QToolBar* l, QAction* a) {
        auto* b = new TqxToolButtonEx(l);
        // The button's name drops the 7 characters of Action_: Action_NahratTest gives
        // tbtnNahratTest.
        b->setObjectName(QStringLiteral("tbtn") + a->objectName().mid(7));
        b->setDefaultAction(a);
        l->addWidget(b);
        return b;
    };
    m_listy[0] = lista("ToolBar_Test", QStringLiteral("Test"));
    for (const char* a : {"Action_NahratTest", "Action_UlozitTest", "Action_NovyTest", "Action_ZavritTest"})
        tlacitko(m_listy[0], Akce(QString::fromLatin1(a)));
    m_listy[0]->addSeparator();
    // Not bound to their actions: the window keeps their pressed and enabled state in step.
    const struct {
        const char* jmeno;
        const char* hint;
        const char* akce;
    } okna[4] = {{"tbtnDefinicePrechodu", "Přechody mezi stránkami", "Action_DefinicePrechodu"},
                 {"tbtnPromenne", "Proměnné testu", "Action_Promenne"},
                 {"tbtnKontrolaTestu", "Kontrola testu", "Action_UkazKontrolaTestu"},
                 {"tbtnSeznamStranek", "Seznam stránek", "Action_UkazSeznamStranek"}};
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new TqxToolButtonEx(m_listy[0]);
        b->setObjectName(QString::fromLatin1(okna[i].jmeno));
        b->setToolTip(QString::fromUtf8(okna[i].hint));
        b->setCheckable(true);
        QAction* a = Akce(QString::fromLatin1(okna[i].akce));
        b->setIcon(a->icon());
        // A checkable QToolButton toggles itself before emitting clicked, so the handler undoes
        // that toggle; UpdateZobrazeniNastrojovehoOkna then sets the tick from whether the window
        // is shown.
        connect(b, &QToolButton::clicked, a, [a, b] {
            // The click runs the action's handler; the tick follows the window, not the click.
            b->setChecked(!b->isChecked());
            a->trigger();
        });
        // Index 0 is transitions, 1 variables, 2 test check and 3 page list, the same indices
        // UpdateZobrazeniNastrojovehoOkna uses.
        m_tlacitkaOken[i] = b;
    }
    // On the bar: transitions, page list, variables, test check.
    for (size_t i : {0u, 3u, 1u, 2u})
        m_listy[0]->addWidget(m_tlacitkaOken[i]);
    m_listy[1] = lista("ToolBar_Stranka", QStringLiteral("Stránka"));
    for (const char* a : {"Action_NahratStranku", "Action_UlozitStranku", "Action_NovaStranka"})
        tlacitko(m_listy[1], Akce(QString::fromLatin1(a)));
    m_listy[2] = lista("ToolBar_Ladeni", QStringLiteral("Ladění testu"));
    for (const char* a : {"Action_RunTest", "Action_StopTest"})
        tlacitko(m_listy[2], Akce(QString::fromLatin1(a)));
    m_listy[3] = lista("ToolBar_PaletaKomponent", QStringLiteral("Paleta komponent"));
    auto* skupina = new QActionGroup(this);
    skupina->setExclusive(true);
    for (const TPaletaPopis& p : paleta) {
        auto* b = new TqxToolButtonEx(m_listy[3]);
        b->setObjectName(QString::fromLatin1(p.jmeno));
        b->setToolTip(QString::fromUtf8(p.hint));
        b->setProperty("Tag", p.tag);
        b->setCheckable(true);
        // Checking one palette button unchecks the others that share its parent.
        b->setAutoExclusive(true);
        b->setIcon(QIcon(ObrazekPalety(p.tag)));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(35, 30);
        // A click passes only the tag; VyberZPalety decides what follows.
        connect(b, &QToolButton::clicked, this, [this, tag = p.tag] { VyberZPalety(tag); });
        m_listy[3]->addWidget(b);
        m_paleta.append(b);
    }
    // The arrow, first in the table, starts selected.
    m_paleta.first()->setChecked(true);
    // The palette goes in row 1 and the other three in row 0, all at position 0 for now;
    // VychoziPoziceNastrojovychList sets their final places when rozlozeni runs.
    for (int i = 0; i < 4; ++i)
        m_dock->Umisti(m_listy[static_cast<size_t>(i)], i == 3 ? 1 : 0, 0);
}

TqxToolButtonEx* TfrmMain::PaletaTlacitko(int tag) const
{
    // Finds the button by its Tag property; a tag not in the palette gives null.
    for (TqxToolButtonEx* b : m_paleta)
        if (b->property("Tag").toInt() == tag)
            return b;
    return nullptr;
}

void TfrmMain::napojAkce()
{
    // Connects an action's triggered signal by name, with the window as context, so the handlers
    // are dropped with the window.
    auto na = [this](const char* jmeno, auto&& handler) {
        connect(Akce(QString::fromLatin1(jmeno)), &QAction::triggered, this, handler);
    };
    na("Action_Konec", [this] { close(); });
    na("Action_NovyTest", [this] { NovyTest(true); });
    na("Action_NovyTestSPruvodcem", [this] { SpustPruvodce(); });
    na("Action_ZavritTest", [this] { ZavriTest(); });
    na("Action_NahratTest", [this] { OtevriTest(); });
    na("Action_UlozitTest", [this] { UlozTest(false); });
    na("Action_UlozitTestJako", [this] { UlozTestJako(); });
    na("Action_NastaveniTestu", [this] { NastaveniTestu(); });
    na("Action_SehratDohromady", [this] { SehrajDohromady(); });
    na("Action_NahratStranku", [this] { NahrajStranku(); });
    na("Action_UlozitStranku", [this] { UlozStranku(); });
    na("Action_UlozitStrankuJako", [this] { UlozStrankuJako(); });
    // While pages or the master page are edited, the command opens the modal transition editor.
    // During a test run it opens or closes a viewer. In any other mode nothing opens. In every
    // case the display state is refreshed afterwards.
    na("Action_DefinicePrechodu", [this] {
        if (RezimEditoru == reEditaceStranek || RezimEditoru == reEditacePredlohy)
            EditujPrechody();
        else if (RezimEditoru == reBehTestu) {
            if (JeZobrazenaEditacePrechodu())
                ZobrazEditaciPrechodu(false);
            else
                ZobrazPrechody();
        }
        UpdateZobrazeniPrechodu();
    });
    na("Action_Promenne", [this] { ZobrazSeznamPromennych(!JeZobrazenSeznamPromennych()); });
    // The check window is made visible first if needed, then the check runs in it.
    na("Action_ProvedKontroluTestu", [this] {
        if (!JeZobrazenaKontrolaTestu())
            ZobrazKontroluTestu(true);
        if (auto* kontrola = qobject_cast<TfrmKontrolaTestu*>(NastrojoveOkno(noKontrolaTestu)))
            kontrola->ZkontrolujTest();
    });
    na("Action_UkazInfoPanel", [this] { ZobrazNastrojoveOkno(noInfoPanel, !JeZobrazenoNastrojoveOkno(noInfoPanel)); });
    na("Action_UkazSeznamStranek",
       [this] { ZobrazNastrojoveOkno(noSeznamStranek, !JeZobrazenoNastrojoveOkno(noSeznamStranek)); });
    na("Action_UkazKontrolaTestu", [this] { ZobrazKontroluTestu(!JeZobrazenaKontrolaTestu()); });
    na("Action_UkazSeznamPromennych", [this] { ZobrazSeznamPromennych(!JeZobrazenSeznamPromennych()); });
    const char* listy[4] = {"Action_UkazToolBarTest", "Action_UkazToolBarStranka", "Action_UkazToolBarLadeni",
                            "Action_UkazToolBarPaletaKomponent"};
    // Each toolbar action toggles its toolbar: a hidden one is shown and a shown one hidden.
    for (int i = 0; i < 4; ++i)
        na(listy[i], [this, i] { ZobrazNastrojovouListu(i, m_listy[static_cast<size_t>(i)]->isHidden()); });
    // A floating info panel goes below the main window wherever the window went.
    auto infoPodOkno = [this] {
        if (auto* info = qobject_cast<TfrmInfoPanel*>(m_okna[noInfoPanel].data()))
            info->UmistiPodHlavniOkno(*this);
    };
    // After the switch the window moves to the top-left corner of the screen, and a floating info
    // panel goes under it.
    na("Action_HlOkno_vodorovne", [this, infoPodOkno] {
        NastavOrientaciOkna(0);
        UmistiHlavniOknoVlevoNahoru();
        infoPodOkno();
    });
    na("Action_HlOkno_svisle", [this, infoPodOkno] {
        NastavOrientaciOkna(1);
        UmistiHlavniOknoVlevoNahoru();
        infoPodOkno();
    });
    na("Action_HlOkno_VzdyNavrchu", [this] { NastavHlavOknoNaVrchu(!HlavOknoNaVrchu); });
    na("Action_InfoPanel_vHlavnimOkne", [this] { NastavUmisteniInfoPanelu(false); });
    na("Action_InfoPanel_plovouci", [this] { NastavUmisteniInfoPanelu(true); });
    na("Action_RozlozeniOken_VratPuvodniStav", [this, infoPodOkno] {
        VychoziNastaveniInfoPanelu();
        UmistiHlavniOknoVlevoNahoru();
        infoPodOkno();
    });
    na("Action_Obsah", [this] { ZobrazNapovedu(0); });
    na("Action_Nastaveni", [this] { NastaveniProstredi(); });
    na("Action_Prostredi_Uloz", [this] { UlozProstrediPodJmenem(); });
    na("Action_Prostredi_Nacti", [this] { NactiUlozeneProstredi(); });
    // The About dialog lives on the stack and runs through SluzbaDialogu.
    na("Action_OProgramu", [this] {
        TdlgAbout about(this);
        SluzbaDialogu().Spust(about);
    });
    napojAkceRezimu();
}

// ---------------------------------------------------------------- paths

QString TfrmMain::JmenoIniSouboru() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("quilora.ini"));
}

QString TfrmMain::JmenoIniSouboruPruvodce() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("pruvodce.ini"));
}

QString TfrmMain::UplnyAdresarSablon() const
{
    // Leading slashes and backslashes are stripped, and backslashes turned into slashes, before
    // the path is joined to the program folder: the default \sablony gives the program folder's
    // sablony subfolder.
    QString adresar = AdresarSablon;
    while (adresar.startsWith(QLatin1Char('\\')) || adresar.startsWith(QLatin1Char('/')))
        adresar.remove(0, 1);
    return QDir(m_programFolder).filePath(adresar.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// ---------------------------------------------------------------- start and end

void TfrmMain::showEvent(QShowEvent* event)
{
    TMagneticDockableForm::showEvent(event);
    // The level icon is repainted on every show.
    NakresliIkonuUrovne();
    if (PrvniZobrazeni) {
        PrvniZobrazeni = false;
        // On the first show only, the next page starts at the new-page origin, and the environment
        // loads from the timer once this show has finished.
        DalsiStrankaX = PocatekNovychStranekX;
        DalsiStrankaY = PocatekNovychStranekY;
        m_timerNactiProstredi->start();
        // The variables window edits the initial values from now on, made or not.
        nastavRezimPromennych(rpEditace);
    }
}

// Runs one command of the container; an error it raised is shown and ends the command.
template <typename F>
static auto prikaz(F&& f) -> decltype(f())
{
    // Catches the program's Exception and any std::exception, shows the message as an error, and
    // returns a value-initialised result: false for bool, null for a pointer, nothing for void.
    // Any other exception passes through.
    try {
        return f();
    } catch (const Exception& e) {
        ShowDlgMsg(e.Message(), dmkError, dmbOK);
    } catch (const std::exception& e) {
        ShowDlgMsg(QString::fromUtf8(e.what()), dmkError, dmbOK);
    }
    return decltype(f())();
}

void TfrmMain::NactiProstrediPoZobrazeni()
{
    // The settings come first: UkladatProstredi, read with them, decides between the saved
    // environment and the default layout.
    NactiParametry();
    if (UkladatProstredi)
        NactiProstredi(QString());
    else
        VychoziRozlozeniOken();
    m_timerNactiProstredi->stop();
    NastavRezim(reEditaceStranek);
    // A test named on the command line opens when the file exists and is a test; any other
    // start begins a new test with one page. A save of that test killed on the way is finished
    // first, whether or not its header reached the disk: a save as into a new folder leaves its
    // journal there with no test yet, and journals in the first test's folders too.
    const QString soubor = m_arguments.isEmpty() ? QString() : m_arguments.constFirst();
    // The extension is compared upper-cased, so test.tst and TEST.TST both qualify.
    const QString pripona = WinPath::ExtractFileExt(soubor).toUpper();
    const QString absolutni = soubor.isEmpty() ? QString() : QFileInfo(soubor).absoluteFilePath();
    // For a missing file, finishing the interrupted save has to report success; an error it raises
    // is shown by prikaz, and a new test starts instead.
    if (!soubor.isEmpty() && (pripona == u".TST" || pripona == u".TPT")
        && (QFileInfo(absolutni).isFile() || prikaz([&] { return m_kontejner->DokonciUlozeniTestu(absolutni); })))
        NahrajTest(absolutni);
    else
        NovyTest(true);
    // The palette goes back to the arrow, and only then are listeners told that the environment is
    // in place.
    VratPaletuNaSipku();
    emit ProstrediNacteno();
}

TParametry TfrmMain::Parametry() const
{
    // Gathers everything kept in the settings file: the design settings from NastaveniNavrhu, the
    // rest from the window's own fields. PouzijParametry does the reverse.
    TParametry p;
    const TNastaveniNavrhu& n = NastaveniNavrhu();
    p.UrovenOvladani = UrovenOvladani;
    p.MrizkaZobrazena = n.MrizkaZobrazena;
    p.ZarovnavatKeMrizce = n.ZarovnavatKeMrizce;
    p.OznacovatKomponentyPredlohy = n.OznacovatKomponentyPredlohy;
    p.OznacovatSchovaneKomponenty = n.OznacovatSchovaneKomponenty;
    p.PredPustenimUlozitTest = n.PredPustenimUlozitTest;
    p.VelikostMrizky = n.VelikostMrizky;
    p.BarvaMrizky = n.BarvaMrizky;
    p.BarvaRamecku = n.BarvaRamecku;
    p.StrankyNaJednomMiste = n.StrankyNaJednomMiste;
    p.AdresarSablon = AdresarSablon;
    p.AdresarTestu = AdresarTestu;
    p.UkladatProstredi = UkladatProstredi;
    p.ChovaniOken = ChovaniOken;
    p.MagnetickeOkrajeObrazovky = MagnetickeOkrajeObrazovky;
    p.KvalitniNahledy = n.KvalitniNahledy;
    p.ZnazorneniRidicichStruktur = n.ZnazorneniRidicichStruktur;
    p.VzhledPrazdnehoPolickaDefPrechodu = n.VzhledPrazdnehoPolickaDefPrechodu;
    p.PrechodyNoveUmisteneStrankyRozvijetINahoru = n.PrechodyNoveUmisteneStrankyRozvijetINahoru;
    p.PrechodyKreslitHraniciDvouSloupcu = n.PrechodyKreslitHraniciDvouSloupcu;
    p.PrechodyKdyKreslitSipkyMeziPropojkami = n.PrechodyKdyKreslitSipkyMeziPropojkami;
    return p;
}

void TfrmMain::PouzijParametry(const TParametry& p)
{
    // In reading order: the level before the behaviour, the behaviour before screen snapping.
    NastavUrovenOvladani(p.UrovenOvladani);
    TNastaveniNavrhu n;
    n.MrizkaZobrazena = p.MrizkaZobrazena;
    n.ZarovnavatKeMrizce = p.ZarovnavatKeMrizce;
    n.OznacovatKomponentyPredlohy = p.OznacovatKomponentyPredlohy;
    n.OznacovatSchovaneKomponenty = p.OznacovatSchovaneKomponenty;
    n.PredPustenimUlozitTest = p.PredPustenimUlozitTest;
    n.VelikostMrizky = p.VelikostMrizky;
    n.BarvaMrizky = p.BarvaMrizky;
    n.BarvaRamecku = p.BarvaRamecku;
    n.StrankyNaJednomMiste = p.StrankyNaJednomMiste;
    n.KvalitniNahledy = p.KvalitniNahledy;
    n.ZnazorneniRidicichStruktur = p.ZnazorneniRidicichStruktur;
    n.VzhledPrazdnehoPolickaDefPrechodu = p.VzhledPrazdnehoPolickaDefPrechodu;
    n.PrechodyNoveUmisteneStrankyRozvijetINahoru = p.PrechodyNoveUmisteneStrankyRozvijetINahoru;
    n.PrechodyKreslitHraniciDvouSloupcu = p.PrechodyKreslitHraniciDvouSloupcu;
    n.PrechodyKdyKreslitSipkyMeziPropojkami = p.PrechodyKdyKreslitSipkyMeziPropojkami;
    // The design settings go in as one value.
    NastavNastaveniNavrhu(n);
    AdresarSablon = p.AdresarSablon;
    AdresarTestu = p.AdresarTestu;
    UkladatProstredi = p.UkladatProstredi;
    NastavChovaniOken(p.ChovaniOken);
    NastavMagnetickeOkrajeObrazovky(p.MagnetickeOkrajeObrazovky);
}

void TfrmMain::NactiParametry()
{
    // An unreadable file reads as an empty one: every setting keeps its default.
    const TIniFile ini(JmenoIniSouboru());
    PouzijParametry(TParametry::Cti(ini));
    PosledneOtevrene = CtiPosledneOtevrene(ini);
    // At most five recent tests are kept, removed from the front: seven read leave the last five.
    while (PosledneOtevrene.size() > 5)
        PosledneOtevrene.removeFirst();
    ObnovMenuPosledneOtevrenych();
}

void TfrmMain::UlozParametry()
{
    try {
        TIniFile ini(JmenoIniSouboru());
        // BeginUpdate and EndUpdate enclose both the settings and the recent list; a
        // std::exception anywhere in them is dropped.
        ini.BeginUpdate();
        Parametry().Zapis(ini);
        ZapisPosledneOtevrene(ini, PosledneOtevrene);
        ini.EndUpdate();
    } catch (const std::exception&) {
        // Writing the settings is never reported: the editor closes all the same.
    }
}

bool TfrmMain::LzeUkoncit()
{
    // A running test or the wizard refuses the close with a warning, and the window stays open.
    if (RezimEditoru == reBehTestu) {
        ShowDlgMsg(Texty::sNejprveUkonceteBehTestu, dmkWarning, dmbOK);
        return false;
    }
    if (RezimEditoru == rePruvodce) {
        ShowDlgMsg(Texty::sNejprveUkoncetePruvodce, dmkWarning, dmbOK);
        return false;
    }
    if (RezimEditoru == reEditaceSablony && StrankaSablony()) {
        // A template under edit ends as it always does, through its save: OK writes it, Storno
        // gives it up. A failed write keeps it open, and the editor with it. The way back to the
        // template browser is not taken: the editor is closing.
        UlozStrankuJakoSablonu();
        m_timerPrepniZEditaceSablon->stop();
        if (StrankaSablony())
            return false;
    }
    // Any other mode goes back to page editing before the test is closed.
    if (RezimEditoru != reEditaceStranek)
        NastavRezim(reEditaceStranek);
    // When ZavriTest returns false, the editor stays open and nothing is saved.
    if (!ZavriTest())
        return false;
    // The settings and the environment are written only once the test is closed.
    UlozParametry();
    if (UkladatProstredi)
        UlozProstredi(QString());
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!LzeUkoncit()) {
        event->ignore();
        return;
    }
    event->accept();
    DetachAll();
    // Only tool windows that are windows of their own are hidden; one inside another widget, such
    // as the info panel in the bottom panel, is hidden with it.
    for (int i = 0; i < PocetNastrojovychOken; ++i)
        if (QWidget* okno = m_okna[static_cast<size_t>(i)]; okno && okno->isWindow())
            okno->hide();
    // The hosts of docked tool windows go out of sight with their windows; closing one would
    // float its windows instead.
    for (TDockHost* host : TDockHost::Instances())
        host->hide();
    // Listeners hear of the close once everything is out of sight.
    emit Zavreno();
}

// ---------------------------------------------------------------- the test

void TfrmMain::nastavPocatekNovychStranek()
{
    const QRect okno = frameGeometry();
    const QSize obrazovka = velikostObrazovky();
    // Horizontal: the origin goes 5 px below the frame when more than 300 px remain below that,
    // otherwise to the top. On a 768 px screen, a frame at y 0 and 120 high gives 125; a frame
    // whose bottom is at 500 gives 0, since 805 is not below 768. Vertical: the origin goes 5 px
    // right of the frame when more than 420 px remain, otherwise to x 0.
    if (HlavOknoOrientaceOkna == 0) {
        PocatekNovychStranekX = okno.x();
        PocatekNovychStranekY =
            okno.y() + okno.height() + 305 < obrazovka.height() ? okno.y() + okno.height() + 5 : 0;
    } else {
        PocatekNovychStranekX = okno.x() + okno.width() + 425 < obrazovka.width() ? okno.x() + okno.width() + 5 : 0;
        PocatekNovychStranekY = okno.y();
    }
    // Setting the origin also restarts the cascade of new pages there.
    DalsiStrankaX = PocatekNovychStranekX;
    DalsiStrankaY = PocatekNovychStranekY;
}

void TfrmMain::posunPocatekNovychStranek(bool sNovymiStrankami)
{
    // The origin is computed anew from the current frame, and the next page's place moves by the
    // same offset, so it keeps its distance from the origin.
    const QPoint stary(PocatekNovychStranekX, PocatekNovychStranekY);
    const QPoint dalsi(DalsiStrankaX, DalsiStrankaY);
    nastavPocatekNovychStranek();
    const QPoint posun = QPoint(PocatekNovychStranekX, PocatekNovychStranekY) - stary;
    DalsiStrankaX = dalsi.x() + posun.x();
    DalsiStrankaY = dalsi.y() + posun.y();
    if (posun.isNull() || !sNovymiStrankami)
        return;
    // The pages placed at the old places and not touched since go along.
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i) {
        TdesignStranka* s = m_kontejner->DesignovaStranka(i);
        const QPoint od = s ? s->pos() - stary : QPoint();
        // An untouched page counts as one the cascade placed when its offset from the old origin
        // is the same nonnegative multiple of PosunNoveStranky on both axes: with 20, offsets (0,
        // 0) and (40, 40) move, while (40, 10) and (30, 30) stay. A step of 0 or less moves no
        // page and keeps the modulo from dividing by zero.
        if (s && !s->Zmenena() && od.x() == od.y() && od.x() >= 0 && PosunNoveStranky > 0 &&
            od.x() % PosunNoveStranky == 0) {
            TFormUpdateGuard guard(*s);
            SetFramePosition(s, s->pos() + posun);
        }
    }
}

bool TfrmMain::NovyTest(bool sStrankou)
{
    if (!ZavriTest())
        return false;
    // The origin is set from the window before the test and its first page are made.
    nastavPocatekNovychStranek();
    m_kontejner->NovyTest(false);
    // Held as a QPointer, so the follower sees null once the page is deleted.
    QPointer<TdesignStranka> prvni;
    if (sStrankou) {
        prvni = NovaPrazdnaStranka();
        m_kontejner->StrankaUlozena(*prvni);
    }
    // Without a page, prvni stays null and only the origin follows the window.
    sledujPocatekNovychStranek(prvni, true);
    m_kontejner->OznacUlozeny();
    NastavRezim(reEditaceStranek);
    UpdateAkciPodleRezimu();
    return true;
}

void TfrmMain::sledujPocatekNovychStranek(QPointer<TdesignStranka> prvni, bool sNovymiStrankami)
{
    // At start-up the window manager may not have framed and placed the main window yet: the
    // bottom of its frame, below which new pages start, is known only then. The test's first
    // page, untouched, goes there too, wherever the window manager has put it meanwhile. An
    // origin set otherwise meanwhile is left as it is.
    delete dynamic_cast<TPocatekZaOknem*>(findChild<QObject*>(TPocatekZaOknem::Jmeno, Qt::FindDirectChildrenOnly));
    // The callback remembers the origin it expects; once the origin is changed elsewhere, every
    // later call does nothing. After each move it expects the new origin.
    new TPocatekZaOknem(this, [this, prvni, sNovymiStrankami,
                               cekany = QPoint(PocatekNovychStranekX, PocatekNovychStranekY)]() mutable {
        if (QPoint(PocatekNovychStranekX, PocatekNovychStranekY) != cekany)
            return;
        posunPocatekNovychStranek(sNovymiStrankami);
        cekany = QPoint(PocatekNovychStranekX, PocatekNovychStranekY);
        // Where the program asked for the page last: the toolkit's belief may be an earlier place
        // the window manager reported after that request.
        if (prvni && !prvni->Zmenena() && prvni->isVisible() && RequestedFramePosition(prvni) != cekany) {
            TFormUpdateGuard guard(*prvni);
            // Moved under TFormUpdateGuard to the current origin.
            SetFramePosition(prvni, cekany);
        }
    });
}

bool TfrmMain::ZavriTest()
{
    // The container may ask about saving; a refusal leaves the test open, and this returns false.
    if (!m_kontejner->ZavriTest())
        return false;
    ZavriTestBezDotazu();
    UpdateAkciPodleRezimu();
    return true;
}

void TfrmMain::ZavriTestBezDotazu()
{
    m_kontejner->ZavriTestBezDotazu();
    AktivniStranka = nullptr;
    // Clears the info panel's five fields, 0 to 4.
    for (int pole = 0; pole < 5; ++pole)
        NastavInformaci(pole, QString());
}

void TfrmMain::OtevriTest()
{
    const QString filtr = Texty::sQuiloraTest + QStringLiteral(" (*.tst;*.tpt)|*.tst;*.tpt");
    const QString soubor = m_dialogyKontejneru->OtevriSoubor(Texty::sNahraniTestu, filtr, QString(), AdresarTestu);
    // An empty name loads nothing.
    if (!soubor.isEmpty())
        NahrajTest(soubor);
}

void TfrmMain::NahrajTest(const QString& soubor)
{
    // The container gets the test folder before it loads.
    m_kontejner->AdresarTestu = AdresarTestu;
    // Closing first: "Storno" at the save question leaves the current test as it is.
    if (!ZavriTest())
        return;
    // false when the container returns false or throws; prikaz has already shown an error that was
    // thrown.
    const bool otevren = prikaz([&] { return m_kontejner->NahrajTest(soubor); });
    if (otevren) {
        // An opened test's new pages and master page start below the main window as a new
        // test's do; from the origin the editor was made with, (0, 0), they would cover its menu.
        nastavPocatekNovychStranek();
        // The test's pages stand where their records put them, whatever the origin.
        sledujPocatekNovychStranek(nullptr, false);
        poOtevreniTestu();
        NastavRezim(reEditaceStranek);
    }
    // A failed open leaves nothing that could need another level.
    if (otevren)
        AnalyzujUrovenOvladani();
    UpdateAkciPodleRezimu();
}

void TfrmMain::AnalyzujUrovenOvladani()
{
    const TAnalyzaUrovne a = m_kontejner->AnalyzaUrovne();
    // No reasons, no dialog.
    if (a.Duvody.isEmpty())
        return;
    TdlgTestVyzadujeVyssiUrovenOvladani dlg(a.Duvody, a.CilovaUroven, this);
    // Only a result of 1 from the dialog raises the level to the target.
    if (SluzbaDialogu().Spust(dlg) == 1)
        NastavUrovenOvladani(a.CilovaUroven);
}

bool TfrmMain::UlozTest(bool jako)
{
    m_kontejner->AdresarTestu = AdresarTestu;
    const bool ok = prikaz([&] { return m_kontejner->UlozTest(jako); });
    // The page list is refreshed whether or not the save succeeded.
    UpdateSeznamStranek();
    return ok;
}

void TfrmMain::SehrajDohromady()
{
    prikaz([&] { m_kontejner->SehrajDohromady(); });
    UpdateSeznamStranek();
}

void TfrmMain::NahrajStranku()
{
    const QString soubor = m_dialogyKontejneru->OtevriSoubor(Texty::sNahraniStrankyZDisku, Texty::sFiltrStrankyTestu,
                                                             QStringLiteral("str"), AdresarTestu);
    if (soubor.isEmpty())
        return;
    // A null page means nothing was loaded; a loaded page is shown at once.
    if (TStrankaTestu* s = m_kontejner->NahrajStrankuSHlasenim(soubor))
        s->Stranka->show();
}

void TfrmMain::UlozStranku()
{
    // With no active page in the test nothing is saved, but the page list is refreshed all the
    // same.
    if (TStrankaTestu* s = aktivniStrankaTestu())
        prikaz([&] { return m_kontejner->UlozStrankuDoSouboru(*s); });
    UpdateSeznamStranek();
}

void TfrmMain::UlozStrankuJako()
{
    if (TStrankaTestu* s = aktivniStrankaTestu())
        prikaz([&] { return m_kontejner->UlozStrankuJako(*s); });
    UpdateSeznamStranek();
}

TStrankaTestu* TfrmMain::aktivniStrankaTestu()
{
    // The page the author last worked on: while the menu or a toolbar button runs, the main
    // window is the active window, not the page.
    return m_kontejner->NajdiStranku(AktivniStranka);
}

void TfrmMain::NastaveniTestu()
{
    TdlgNastaveniTestu dlg(m_kontejner->MaHesloEditace(), this);
    // Only on OK do the dialog's protection flag and password go to the container.
    if (SluzbaDialogu().Spust(dlg) == QDialog::Accepted)
        m_kontejner->NastavHesloTestu(dlg.Chranit(), dlg.Heslo());
}

// The container seen through its document interface, valid as long as the window lives.
TDokumentTestu& TfrmMain::Dokument() const { return *m_kontejner; }

// ---------------------------------------------------------------- layout

TqxMainMenu* TfrmMain::AktivniMenu() const
{
    return HlavOknoOrientaceOkna == 0 ? m_menuVodorovne : m_menuSvisle;
}

void TfrmMain::rozlozeni(std::uint8_t orientace)
{
    // The frame of the layout: the main window's beside the toolbars laid out in rows, a narrow
    // tool window's frame around the column. Another frame is a window the window manager takes
    // anew: the shown window goes out of sight for it and comes back, laid out, where its frame
    // stood, with the focus it had. A window the manager has not framed yet (the kept layout
    // brought back as the program starts, on a busy machine) is not hidden under its hands: one
    // hidden and shown again before the manager framed it could stay on the screen with no frame
    // and no focus. Its frame changes once it is framed.
    const bool ukazane = isVisible();
    // The focus and the frame position are read before the frame changes, so both can be restored.
    const bool aktivni = isActiveWindow();
    const QPoint ram = frameGeometry().topLeft();
    bool znovuUkazat = false;
    if (ukazane && StavRamuOkna(this) == TStavRamu::Prijde)
        // Asked for once the caller is done, so that its own placing of the window (the kept
        // place) is waiting before this and is done first when the frame comes; the frame then
        // goes where the program last asked for it, which the window manager may not have
        // answered yet.
        QTimer::singleShot(0, this, [this, orientace] {
            CekejNaRam(
                this,
                [this, orientace] {
                    if (HlavOknoOrientaceOkna != orientace)
                        return;
                    const QPoint kam = RequestedFramePosition(this);
                    ramecekRozlozeni(orientace, isVisible(), isActiveWindow(), kam, true);
                },
                QStringLiteral("QuiloraRamecekRozlozeni"));
        });
    else
        znovuUkazat = ramecekRozlozeni(orientace, ukazane, aktivni, ram, false);

    // The standard behaviour holds during the re-layout; the chosen behaviour comes back at the
    // end unless it is docking or out of range.
    SetFormBehaviour(fbhStandard);
    // Stored before the deferred frame change runs; that change checks this value and does nothing
    // when another orientation has been chosen since.
    HlavOknoOrientaceOkna = orientace;
    TqxMainMenu* menu = orientace == 0 ? m_menuVodorovne : m_menuSvisle;
    TqxMainMenu* jine = orientace == 0 ? m_menuSvisle : m_menuVodorovne;
    jine->hide();
    m_layout->setMenuBar(menu);
    menu->show();
    // Every toolbar leaves the dock and comes back in the new direction;
    // VychoziPoziceNastrojovychList then sets their places.
    for (QToolBar* l : m_listy)
        m_dock->Odeber(l);
    m_dock->SetVodorovne(orientace == 0);
    for (QToolBar* l : m_listy)
        m_dock->Umisti(l, 0, 0);
    // A panel that is a TfrmNastrojoveOkno takes the default size for the screen width.
    if (auto* info = qobject_cast<TfrmNastrojoveOkno*>(m_okna[noInfoPanel].data()))
        info->resize(TfrmNastrojoveOkno::VychoziVelikost(noInfoPanel, velikostObrazovky().width()));
    // The info panel is laid out the window's way, at the size of that layout.
    if (auto* info = qobject_cast<TfrmInfoPanel*>(m_okna[noInfoPanel].data())) {
        orientace == 0 ? info->RozlozVodorovne() : info->RozlozSvisle();
        InfoPanelOrientace = orientace;
    }
    VychoziPoziceNastrojovychList();
    if (ChovaniOken != fbhDocking && ChovaniOken <= fbhMagnetic)
        SetFormBehaviour(static_cast<TFormBehaviour>(ChovaniOken));
    if (znovuUkazat)
        ukazZnovu(ram, aktivni);
}

bool TfrmMain::ramecekRozlozeni(std::uint8_t orientace, bool ukazane, bool aktivni, const QPoint& ram, bool hned)
{
    // Switching the frame can hide a shown window, and the return value tells whether it must be
    // shown again. With hned set, that happens here; otherwise rozlozeni does it after the layout.
    NastavRamecekOkna(this, orientace == 0 ? TRamecekOkna::HlavniOkno : TRamecekOkna::NastrojoveOkno);
    const bool znovuUkazat = ukazane && !isVisible();
    if (znovuUkazat && hned)
        ukazZnovu(ram, aktivni);
    return znovuUkazat;
}

void TfrmMain::ukazZnovu(const QPoint& ram, bool aktivni)
{
    // Bounds first, then show, then the frame position once more, so the window comes back where
    // its frame stood; focus is given back only when it had it.
    SetScreenBounds(QRect(ram, frameGeometry().size()));
    show();
    SetFramePositionAnew(this, ram);
    if (aktivni)
        activateWindow();
}

void TfrmMain::RozlozeniVodorovne()
{
    rozlozeni(0);
}

void TfrmMain::RozlozeniSvisle()
{
    rozlozeni(1);
}

void TfrmMain::NastavOrientaciOkna(std::uint8_t orientace)
{
    // The actions are set even when nothing changes, so clicking the current orientation, which
    // unchecks it, leaves it checked again; values above 1 change nothing else.
    Akce(QStringLiteral("Action_HlOkno_vodorovne"))->setChecked(orientace == 0);
    Akce(QStringLiteral("Action_HlOkno_svisle"))->setChecked(orientace == 1);
    if (orientace == HlavOknoOrientaceOkna || orientace > 1)
        return;
    if (orientace == 0)
        RozlozeniVodorovne();
    else
        RozlozeniSvisle();
}

void TfrmMain::NastavUmisteniInfoPanelu(bool plovouci)
{
    // As with orientation, the pair is set again even when the placement is unchanged.
    Akce(QStringLiteral("Action_InfoPanel_vHlavnimOkne"))->setChecked(!plovouci);
    Akce(QStringLiteral("Action_InfoPanel_plovouci"))->setChecked(plovouci);
    if (plovouci == InfoPanelPlovouci)
        return;
    if (plovouci)
        InfoPanelPlovouciOkno();
    else
        InfoPanelDoHlavnihoOkna();
}

void TfrmMain::InfoPanelDoHlavnihoOkna()
{
    InfoPanelPlovouci = false;
    // The panel is hidden while its parent changes and gets its former visibility back at the end.
    auto* panel = static_cast<TMagneticDockableForm*>(InfoPanel());
    const bool zobrazen = !panel->isHidden();
    panel->hide();
    // A docked panel is floated first so that it leaves its host before going into the bottom
    // panel.
    if (!panel->Floating())
        panel->Float();
    m_pnlBottom->show();
    // Inside the window it keeps the standard behaviour, whatever ChovaniOken holds.
    panel->SetFormBehaviour(fbhStandard);
    panel->setParent(m_pnlBottom, Qt::Widget);
    m_pnlBottom->layout()->addWidget(panel);
    panel->setVisible(zobrazen);
    UpravVelikostOkna();
}

void TfrmMain::InfoPanelPlovouciOkno()
{
    InfoPanelPlovouci = true;
    auto* panel = static_cast<TMagneticDockableForm*>(InfoPanel());
    const bool zobrazen = !panel->isHidden();
    panel->hide();
    m_pnlBottom->setFixedHeight(0);
    m_pnlBottom->hide();
    m_pnlBottom->layout()->removeWidget(panel);
    // Becomes a top-level tool window.
    panel->setParent(nullptr, Qt::Tool);
    UpravVelikostOkna();
    // Below the main window, its client as large as its layout (its two rows).
    if (auto* info = qobject_cast<TfrmInfoPanel*>(panel))
        info->UmistiPodHlavniOkno(*this);
    else
        SetFramePosition(panel, QPoint(frameGeometry().x(), frameGeometry().y() + frameGeometry().height()));
    panel->setVisible(zobrazen);
    // A ChovaniOken above fbhMagnetic, such as 0xFF before any behaviour was applied, gives the
    // standard behaviour.
    panel->SetFormBehaviour(ChovaniOken <= fbhMagnetic ? static_cast<TFormBehaviour>(ChovaniOken) : fbhStandard);
}

void TfrmMain::UpravVelikostOkna()
{
    // Does nothing until the dock and the layout have been made.
    if (!m_dock || !m_layout)
        return;
    TVelikostOknaVstup v;
    v.Orientace = HlavOknoOrientaceOkna;
    for (size_t i = 0; i < 4; ++i) {
        v.Listy[i].Viditelna = !m_listy[i]->isHidden();
        v.Listy[i].Pozice = m_dock->Pozice(m_listy[i]);
        v.Listy[i].Velikost = m_listy[i]->sizeHint();
    }
    v.Dok = m_dock->sizeHint();
    QWidget* panel = m_okna[noInfoPanel];
    v.InfoPanelVOkne = panel && !InfoPanelPlovouci && !panel->isHidden();
    if (panel) {
        // Both heights are the panel's plus 2; SpocitejVelikostOkna uses the first in the
        // horizontal layout and the second in the vertical one.
        v.InfoPanelVyska = panel->height() + 2;
        v.VyskaDolnihoPanelu = panel->height() + 2;
    }
    const TVelikostOkna velikost = SpocitejVelikostOkna(v);
    if (velikost.VyskaDolnihoPanelu > 0) {
        m_pnlBottom->setFixedHeight(velikost.VyskaDolnihoPanelu);
        m_pnlBottom->show();
    } else {
        m_pnlBottom->setFixedHeight(0);
        m_pnlBottom->hide();
    }
    // Panel1 gets the client height less the bottom panel: a client 430 x 150 with a 62 px bottom
    // panel gives Panel1 430 x 88.
    const int panelVyska = velikost.Klient.height() - velikost.VyskaDolnihoPanelu;
    m_panel1->setFixedSize(velikost.Klient.width(), qMax(0, panelVyska));
    m_dock->setGeometry(QRect(QPoint(0, 0), m_dock->sizeHint()));
    QWidget* menu = AktivniMenu();
    const int menuVyska = menu ? menu->heightForWidth(velikost.Klient.width()) : 0;
    // The window is fixed at the client size plus the menu's height at that width, so it cannot be
    // resized by hand.
    setFixedSize(velikost.Klient.width(), velikost.Klient.height() + qMax(0, menuVyska));
}

void TfrmMain::ZobrazNastrojovouListu(int lista, bool zobrazit)
{
    // Indices outside 0 to 3 are ignored.
    if (lista < 0 || lista > 3)
        return;
    m_listy[static_cast<size_t>(lista)]->setVisible(zobrazit);
    UpdateStavuNastrojovychList(lista);
    UpravVelikostOkna();
}

void TfrmMain::UpdateStavuNastrojovychList(int lista)
{
    const char* akce[4] = {"Action_UkazToolBarTest", "Action_UkazToolBarStranka", "Action_UkazToolBarLadeni",
                           "Action_UkazToolBarPaletaKomponent"};
    if (lista >= 0 && lista < 4)
        Akce(QString::fromLatin1(akce[lista]))->setChecked(!m_listy[static_cast<size_t>(lista)]->isHidden());
}

void TfrmMain::VychoziPoziceNastrojovychList()
{
    // Row 0 holds the test, page and debugging toolbars end to end, and row 1 the palette: lengths
    // 200 and 100 put the first three at 0, 200 and 300.
    const int test = m_dock->Delka(m_listy[0]);
    const int stranka = m_dock->Delka(m_listy[1]);
    m_dock->Umisti(m_listy[0], 0, 0);
    m_dock->Umisti(m_listy[1], 0, test);
    m_dock->Umisti(m_listy[2], 0, test + stranka);
    m_dock->Umisti(m_listy[3], 1, 0);
    UpravVelikostOkna();
}

void TfrmMain::UmistiHlavniOknoVlevoNahoru()
{
    SetScreenBounds(QRect(QPoint(0, 0), frameGeometry().size()));
}

void TfrmMain::VychoziRozlozeniOken()
{
    UmistiHlavniOknoVlevoNahoru();
    const QSize obrazovka = velikostObrazovky();
    const QSize s = TfrmNastrojoveOkno::VychoziVelikost(noSeznamStranek, obrazovka.width());
    // The page list stands against the right edge of the screen, level with the main window's top.
    const QRect seznamMisto(obrazovka.width() - s.width(), frameGeometry().y(), s.width(), s.height());
    umistiNastrojoveOkno(noSeznamStranek, seznamMisto);
    const QSize p = TfrmNastrojoveOkno::VychoziVelikost(noSeznamPromennych, obrazovka.width());
    // The variables window goes left of the page list when the room between it and the main
    // window, less 1, fits its width; otherwise it goes under the page list. On a 1024 px screen
    // with a page list 200 wide and a main window 430 wide, that room is 393 px.
    const bool vedle = !(obrazovka.width() - s.width() - frameGeometry().width() - 1 < p.width());
    const QRect promenneMisto = vedle ? QRect(seznamMisto.x() - p.width() - 1, seznamMisto.y(), p.width(), p.height())
                                      : QRect(obrazovka.width() - p.width(), seznamMisto.y() + s.height() + 1,
                                              p.width(), p.height());
    umistiNastrojoveOkno(noSeznamPromennych, promenneMisto);
    // A test check made later is made with its default look.
    if (auto* kontrola = qobject_cast<TfrmKontrolaTestu*>(existujiciOkno(noKontrolaTestu)))
        kontrola->VychoziVzhled();
    const QSize k = TfrmNastrojoveOkno::VychoziVelikost(noKontrolaTestu, obrazovka.width());
    // The test check goes under the variables window, against its left edge when it stands beside
    // the list, otherwise against the right edge of the screen.
    umistiNastrojoveOkno(noKontrolaTestu, QRect(vedle ? promenneMisto.x() : obrazovka.width() - k.width(),
                                                promenneMisto.y() + promenneMisto.height() + 1, k.width(), k.height()));
}

void TfrmMain::VychoziNastaveniInfoPanelu()
{
    QWidget* panel = InfoPanel();
    ZmenVelikostOkna(panel, TfrmNastrojoveOkno::VychoziVelikost(noInfoPanel, velikostObrazovky().width()));
    InfoPanelPlovouci = true; // so that the placement below is applied
    NastavUmisteniInfoPanelu(false);
    InfoPanelDoHlavnihoOkna();
    // Lays the window out again in its current orientation, so the info panel takes that layout's
    // arrangement.
    rozlozeni(HlavOknoOrientaceOkna);
    panel->show();
    UpravVelikostOkna();
}

void TfrmMain::NastavHlavOknoNaVrchu(bool on)
{
    Akce(QStringLiteral("Action_HlOkno_VzdyNavrchu"))->setChecked(on);
    if (on == HlavOknoNaVrchu)
        return;
    HlavOknoNaVrchu = on;
    // 3 asks for stay-on-top and 0 for a normal window; the flag changes from the timer, after
    // this action has returned.
    NovyStylFormulare = on ? 3 : 0;
    m_timerZmenaStayOnTop->start();
}

void TfrmMain::zmenaStayOnTop()
{
    m_timerZmenaStayOnTop->stop();
    const bool viditelne = isVisible();
    // Changing a window flag hides a shown window, so a window that was visible is shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, NovyStylFormulare == 3);
    if (viditelne)
        show();
}

void TfrmMain::NastavMagnetickeOkrajeObrazovky(bool on)
{
    // Reaches every magnetic form that exists now; tool windows made later take the value in
    // vytvorNastrojoveOkno.
    for (TMagneticDockableForm* f : TMagneticDockableForm::MagneticInstances())
        f->ScreenAttract.Active = on;
    MagnetickeOkrajeObrazovky = on;
}

void TfrmMain::OdpojVsechnaOkna()
{
    // The host list is copied first, then each client is floated out of its host.
    const QList<TDockHost*> hosty = TDockHost::Instances();
    for (TDockHost* host : hosty)
        for (TDockableForm* klient : host->Clients())
            klient->Float();
}

void TfrmMain::NastavChovaniOken(std::uint8_t chovani)
{
    // An unchanged value or one above fbhMagnetic does nothing. Otherwise every window is
    // undocked, then the main window, a floating info panel and the existing tool windows take the
    // behaviour; under docking the main window keeps its own.
    if (chovani == ChovaniOken || chovani > fbhMagnetic)
        return;
    OdpojVsechnaOkna();
    ChovaniOken = chovani;
    if (chovani != fbhDocking)
        SetFormBehaviour(static_cast<TFormBehaviour>(chovani));
    if (auto* panel = qobject_cast<TMagneticDockableForm*>(m_okna[noInfoPanel].data()))
        panel->SetFormBehaviour(InfoPanelPlovouci ? static_cast<TFormBehaviour>(chovani) : fbhStandard);
    // A window not made yet takes the behaviour when it is.
    for (TNastrojoveOkno okno : {noSeznamStranek, noSeznamPromennych, noKontrolaTestu})
        if (auto* f = qobject_cast<TMagneticDockableForm*>(existujiciOkno(okno)))
            f->SetFormBehaviour(static_cast<TFormBehaviour>(chovani));
}

void TfrmMain::NakresliIkonuUrovne()
{
    // Repainting the active bar runs its OnDrawLastItem, which draws the icon.
    if (TqxMainMenu* menu = AktivniMenu())
        menu->update();
}

// ---------------------------------------------------------------- tool windows

void TfrmMain::NastavVyrobuOkna(TNastrojoveOkno okno, TVyrobaOkna vyroba)
{
    // Static: replaces the maker for every main window, and windows already made are unaffected.
    vyrobyOken()[okno] = std::move(vyroba);
}

QWidget* TfrmMain::vytvorNastrojoveOkno(TNastrojoveOkno okno)
{
    // A registered maker builds the window, otherwise a plain TfrmNastrojoveOkno is built for the
    // slot. A magnetic form then gets screen snapping, the behaviour, a visibility hook and what
    // m_ulozenaOkna kept for its slot.
    QWidget* w = vyrobyOken()[okno] ? vyrobyOken()[okno](*this) : new TfrmNastrojoveOkno(okno);
    if (auto* f = qobject_cast<TMagneticDockableForm*>(w)) {
        f->ScreenAttract.Active = MagnetickeOkrajeObrazovky;
        const bool vOkne = okno == noInfoPanel && !InfoPanelPlovouci;
        // The info panel inside the main window, or any behaviour above fbhMagnetic, gets the
        // standard behaviour.
        f->SetFormBehaviour(vOkne || ChovaniOken > fbhMagnetic ? fbhStandard : static_cast<TFormBehaviour>(ChovaniOken));
        if (okno != noEditacePrechodu)
            connect(f, &TDockableForm::VisibilityChanged, this, [this, okno] { UpdateZobrazeniNastrojovehoOkna(okno); });
        // What the layout gave the window before it was made.
        const TUlozeneOkno& ulozene = m_ulozenaOkna[okno];
        if (ulozene.UndockS > 0 || ulozene.UndockV > 0)
            f->SetUndockSize(ulozene.UndockS, ulozene.UndockV);
        f->SetSticky(ulozene.Prilepit);
        // A kept place is applied unless it is empty or the info panel sits in the main window.
        if (!ulozene.Misto.isEmpty() && !vOkne)
            f->SetScreenBounds(ulozene.Misto);
    }
    if (auto* promenne = qobject_cast<TfrmSeznamPromennych*>(w); promenne && m_rezimPromennych >= 0)
        promenne->NastavRezim(m_rezimPromennych);
    // A beginner's page list shows the details whatever the layout kept.
    if (auto* seznam = qobject_cast<TfrmSeznamStranek*>(w); seznam && UrovenOvladani != uoZacatecnik)
        seznam->NastavFormatZobrazeni(static_cast<std::uint8_t>(SezStranekFormatZobrazeni));
    return w;
}

void TfrmMain::umistiNastrojoveOkno(TNastrojoveOkno okno, const QRect& misto)
{
    // Kept for a window made later and applied to one that already exists.
    m_ulozenaOkna[okno].Misto = misto;
    if (auto* f = qobject_cast<TDockableForm*>(existujiciOkno(okno)))
        f->SetScreenBounds(misto);
}

void TfrmMain::nastavRezimPromennych(int rezim)
{
    // Kept for a variables window made later and applied to one that already exists.
    m_rezimPromennych = rezim;
    if (auto* promenne = qobject_cast<TfrmSeznamPromennych*>(existujiciOkno(noSeznamPromennych)))
        promenne->NastavRezim(rezim);
}

QWidget* TfrmMain::NastrojoveOkno(TNastrojoveOkno okno)
{
    // Made on first request; a slot emptied by UvolniNastrojoveOkno gets a new window on the next
    // request.
    if (!m_okna[okno])
        m_okna[okno] = vytvorNastrojoveOkno(okno);
    return m_okna[okno];
}

bool TfrmMain::NastrojoveOknoExistuje(TNastrojoveOkno okno) const { return !m_okna[okno].isNull(); }

bool TfrmMain::JeZobrazenoNastrojoveOkno(TNastrojoveOkno okno) const
{
    if (!NastrojoveOknoExistuje(okno))
        return false;
    QWidget* w = m_okna[okno];
    // A docked window inside a hidden host counts as shown only when the host is.
    if (auto* f = qobject_cast<TDockableForm*>(w); f && !f->Floating())
        return !f->isHidden() && f->HostDockSite()->isVisible();
    // A floating or plain window counts when visible. One inside another widget, such as the info
    // panel in the bottom panel, counts when it is not hidden itself and its parent is visible.
    return w->isVisible() || (w->parentWidget() && !w->isHidden() && w->parentWidget()->isVisible());
}

void TfrmMain::ZobrazNastrojoveOkno(TNastrojoveOkno okno, bool zobrazit)
{
    // Hiding the transition window destroys it, so the next showing starts afresh.
    if (okno == noEditacePrechodu && !zobrazit) {
        UvolniNastrojoveOkno(okno);
        UpdateZobrazeniNastrojovehoOkna(okno);
        return;
    }
    // Showing makes the window if needed; hiding never makes one.
    QWidget* w = zobrazit ? NastrojoveOkno(okno) : (NastrojoveOknoExistuje(okno) ? m_okna[okno].data() : nullptr);
    if (w) {
        if (zobrazit) {
            // A hidden host, as left by closeEvent, is shown again before the window inside it.
            if (auto* f = qobject_cast<TDockableForm*>(w); f && !f->Floating() && f->HostDockSite()->isHidden())
                f->HostDockSite()->show();
            if (w->isHidden())
                w->show();
        } else if (!w->isHidden()) {
            // close() rather than hide(), so the window receives a close event.
            w->close();
        }
    }
    // Showing or hiding the panel inside the window changes the window's height.
    if (okno == noInfoPanel && !InfoPanelPlovouci)
        UpravVelikostOkna();
    UpdateZobrazeniNastrojovehoOkna(okno);
}

QAction* TfrmMain::akceOkna(TNastrojoveOkno okno) const
{
    switch (okno) {
    case noInfoPanel:
        return Akce(QStringLiteral("Action_UkazInfoPanel"));
    case noSeznamStranek:
        return Akce(QStringLiteral("Action_UkazSeznamStranek"));
    case noKontrolaTestu:
        return Akce(QStringLiteral("Action_UkazKontrolaTestu"));
    case noSeznamPromennych:
        return Akce(QStringLiteral("Action_UkazSeznamPromennych"));
    case noEditacePrechodu:
        return Akce(QStringLiteral("Action_DefinicePrechodu"));
    }
    return nullptr;
}

void TfrmMain::UpdateZobrazeniNastrojovehoOkna(TNastrojoveOkno okno)
{
    if (m_zavira)
        return;
    const bool zobrazeno = JeZobrazenoNastrojoveOkno(okno);
    // Copies whether the window is shown into its action and toolbar button; with no mode active,
    // the shown flags are stored too.
    akceOkna(okno)->setChecked(zobrazeno);
    switch (okno) {
    case noSeznamStranek:
        m_tlacitkaOken[3]->setChecked(zobrazeno);
        if (RezimEditoru == reZadny)
            SeznamStranekZobrazen = zobrazeno;
        break;
    case noKontrolaTestu:
        m_tlacitkaOken[2]->setChecked(zobrazeno);
        if (RezimEditoru == reZadny)
            KontrolaTestuZobrazena = zobrazeno;
        break;
    case noSeznamPromennych:
        Akce(QStringLiteral("Action_Promenne"))->setChecked(zobrazeno);
        m_tlacitkaOken[1]->setChecked(zobrazeno);
        if (RezimEditoru == reZadny)
            SeznamPromennychZobrazen = zobrazeno;
        break;
    case noEditacePrechodu:
        m_tlacitkaOken[0]->setChecked(zobrazeno);
        break;
    case noInfoPanel:
        break;
    }
}

void TfrmMain::UvolniNastrojoveOkno(TNastrojoveOkno okno)
{
    QPointer<QWidget> w = m_okna[okno];
    // The slot is emptied before the window is hidden, so handlers reacting to the hide find no
    // window there.
    m_okna[okno] = nullptr;
    if (!w)
        return;
    // The next one made opens where this one stood.
    if (auto* f = qobject_cast<TMagneticDockableForm*>(w.data());
        f && okno != noEditacePrechodu && okno != noInfoPanel) {
        // A floating window keeps its place; docked or not, its undock size and stickiness are
        // kept, and for the page list its display format. The transition editor and the info panel
        // keep nothing.
        TUlozeneOkno& ulozene = m_ulozenaOkna[okno];
        if (f->Floating())
            ulozene.Misto = f->ScreenBounds();
        ulozene.UndockS = f->UndockWidth();
        ulozene.UndockV = f->UndockHeight();
        ulozene.Prilepit = f->Sticky();
        if (auto* seznam = qobject_cast<TfrmSeznamStranek*>(f))
            SezStranekFormatZobrazeni = seznam->FormatZobrazeni();
    }
    w->hide();
    // A docked window is floated before deletion so that it leaves its host.
    if (auto* f = qobject_cast<TDockableForm*>(w.data()); f && !f->Floating())
        f->Float();
    delete w.data();
}

// ---------------------------------------------------------------- services

void TfrmMain::UpdateSeznamPromennych()
{
    // Only an existing variables window is refreshed; none is made for this.
    if (auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m_okna[noSeznamPromennych].data()))
        promenne->ObnovSeznam();
}

void TfrmMain::NastavInformaci(int pole, const QString& text)
{
    // Either the full panel or the placeholder window takes the text.
    if (auto* info = qobject_cast<TfrmInfoPanel*>(InfoPanel()))
        info->NastavInformaci(pole, text);
    else if (auto* panel = qobject_cast<TfrmNastrojoveOkno*>(InfoPanel()))
        panel->NastavInformaci(pole, text);
}

// ---------------------------------------------------------------- the transition window

namespace {

// The shared transition window, made as the transition editor unless a test put in its own.
TfrmEditacePrechodu* oknoPrechodu(TfrmMain& main)
{
    // The transition editor's maker is registered on first use unless one was already set; a
    // window of another type gives null, and callers then do nothing.
    if (!vyrobyOken()[noEditacePrechodu])
        TfrmMain::NastavVyrobuOkna(noEditacePrechodu,
                                   [](TfrmMain& m) -> QWidget* { return new TfrmEditacePrechodu(m, &m); });
    return qobject_cast<TfrmEditacePrechodu*>(main.EditacePrechodu());
}

} // namespace

void TfrmMain::EditujPrechody() { EditujPrechodyNaPolicku(-1, -1); }

void TfrmMain::EditujPrechodyNaPolicku(int sloupec, int radek)
{
    // A test without pages gets only a warning.
    if (m_kontejner->PocetStranek() == 0) {
        ShowDlgMsg(Texty::sTestNeobsahujeStranku, dmkWarning, dmbOK);
        return;
    }
    // A viewer left open is replaced: each edit starts from the test's lines.
    UvolniNastrojoveOkno(noEditacePrechodu);
    TfrmEditacePrechodu* okno = oknoPrechodu(*this);
    if (!okno)
        return;
    // Its destructor releases the transition window on every way out of this method, exceptions
    // included.
    struct TUvolni {
        TfrmMain* main;
        ~TUvolni() { main->UvolniNastrojoveOkno(noEditacePrechodu); }
    } uvolni{this};
    okno->NastavRezim(TfrmEditacePrechodu::RezimEditace);
    okno->NaplnSeznamyStranek(m_kontejner->SeznamStranek());
    okno->NactiDefiniciPrechodu(m_kontejner->Prechody(), m_kontejner->PocetSloupcuPrechodu(),
                                m_kontejner->PocetRadkuPrechodu());
    // The given cell is selected only when it lies in the grid.
    if (okno->Definice().JeVGridu(sloupec, radek))
        okno->VyberPolicko(sloupec, radek);
    // Modal; only OK writes the lines and the column and row counts back to the container.
    if (SluzbaDialogu().Spust(*okno) == QDialog::Accepted) {
        QStringList radky;
        int sloupcu = 0, radku = 0;
        okno->UlozDefiniciPrechodu(radky, sloupcu, radku);
        m_kontejner->NastavPrechody(radky, sloupcu, radku);
    }
}

void TfrmMain::ZobrazPrechody()
{
    TfrmEditacePrechodu* okno = oknoPrechodu(*this);
    if (!okno)
        return;
    okno->NastavRezim(TfrmEditacePrechodu::RezimProhlizeni);
    okno->NaplnSeznamyStranek(m_kontejner->SeznamStranek());
    okno->NactiDefiniciPrechodu(m_kontejner->Prechody(), m_kontejner->PocetSloupcuPrechodu(),
                                m_kontejner->PocetRadkuPrechodu());
    // The viewer follows the launcher's run and shows the current position; it stays open until
    // hidden, which destroys it.
    okno->SledujBeh(TestLauncher);
    okno->show();
    okno->ZobrazAktualniPozici();
    UpdateZobrazeniPrechodu();
}

void TfrmMain::ZobrazNapovedu(int kontext)
{
    // The help opens beside the window the author asked from (a modal dialog first).
    TZadatelNapovedy zadatel;
    // With neither a modal dialog nor an active window, the request goes out with an empty
    // requester.
    if (const QWidget* okno = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                : QApplication::activeWindow()) {
        zadatel.Okno = okno->frameGeometry();
        zadatel.Tlacitka = TlacitkaOkna(okno);
        zadatel.Nabidka = NabidkaHlavnihoOkna();
    }
    m_napoveda->Zobraz(kontext, zadatel);
}
