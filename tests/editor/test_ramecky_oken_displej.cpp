// Each kind of window of the editor and the player with the border and title-bar buttons it asks
// the window manager for, on a real X display with openbox: its type, the buttons and actions of
// its Motif hints, whether the manager lets the user resize (and so maximise) it, and whether a
// dialog belongs to its owner, so that minimising it takes the owner along. Openbox shows its own
// minimise, maximise and close boxes on every framed window whatever the hints ask; what it allows
// follows the window's type and size hints, and it maximises any window it lets the user resize.
// The main window, switched between its layouts while it shows and started again with the one it
// kept, takes the frame of each where it stands, and keeps the focus.
#include "JadroBezOkna.h"
#include "OdpovedSpravce.h"
#include "QtPrinters.h"
#include "../player/PlayerFixtures.h"

#include "DockableFormUnit.h"
#include "d_stranka.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgMsgUnit.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgPodminkaDotazUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgPromenneUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgSelectGradientUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "dlgUlozitSablonuUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmMainUnit.h"
#include "frmNahledStrankyUnit.h"
#include "frmPruvodceTestemUnit.h"
#include "frmRunTimeUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "frmSeznamStranekUnit.h"
#include "frmSplashUnit.h"
#include "qxSelectPictureDialog.h"
#include "r_stranka.h"
#include "v_stranka.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <signal.h>

// Named, not anonymous: the test files are compiled in batches, where another one's names would clash.
namespace ramecky_oken {

const char* const kDite = "QUILORA_RAMECKY_NA_DISPLEJI";
// The window manager's process, for the child that stops it.
const char* const kSpravce = "QUILORA_RAMECKY_SPRAVCE";

// What the window manager is told and what it makes of it.
struct TRamecek {
    QString typ;            // the first standard one of _NET_WM_WINDOW_TYPE, without its prefix
    bool ram = false;       // a frame with a title bar, drawn
    bool minimalizace = false; // the minimise box and action asked for
    bool maximalizace = false; // the maximise box and action asked for
    bool zavreni = false;   // the close action asked for
    bool menitelne = false; // openbox lets the user resize it
    bool maximalizovatelne = false; // openbox lets the user maximise it: only what it may resize
    bool vlastnika = false; // transient for its owner
    bool operator==(const TRamecek&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TRamecek& r)
{
    return os << r.typ.toStdString() << (r.ram ? " framed" : " frameless") << (r.minimalizace ? " minimise" : "")
              << (r.maximalizace ? " maximise" : "") << (r.zavreni ? " close" : "")
              << (r.menitelne ? " resizable" : " fixed") << (r.maximalizovatelne ? " maximisable" : "")
              << (r.vlastnika ? " owned" : "");
}

// The main window's frame in each of its layouts: a main window's beside the toolbars laid out in
// rows, a narrow tool window's around the column.
const TRamecek kHlavniOkno{QStringLiteral("NORMAL"), true, true, false, true, false, false, false};
const TRamecek kNastrojoveOkno{QStringLiteral("UTILITY"), true, false, false, true, false, false, false};

xcb_connection_t* spojeni()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* jmeno)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(spojeni(), xcb_intern_atom(spojeni(), 0, uint16_t(strlen(jmeno)), jmeno), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

QList<uint32_t> vlastnost(xcb_window_t okno, const char* jmeno)
{
    QList<uint32_t> hodnoty;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        spojeni(), xcb_get_property(spojeni(), 0, okno, atom(jmeno), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    if (r && r->format == 32) {
        const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
            hodnoty.append(d[i]);
    }
    std::free(r);
    return hodnoty;
}

QString jmenoAtomu(uint32_t a)
{
    xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(spojeni(), xcb_get_atom_name(spojeni(), a), nullptr);
    const QString jmeno =
        r ? QString::fromLatin1(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r)) : QString();
    std::free(r);
    return jmeno;
}

TRamecek precti(QWidget& okno, const QWidget* vlastnik)
{
    const auto id = static_cast<xcb_window_t>(okno.winId());
    TRamecek r;
    // The first of the standard types: a window without a frame names one of another desktop's
    // before it.
    const QString standardni = QStringLiteral("_NET_WM_WINDOW_TYPE_");
    for (uint32_t a : vlastnost(id, "_NET_WM_WINDOW_TYPE"))
        if (const QString typ = jmenoAtomu(a); r.typ.isEmpty() && typ.startsWith(standardni))
            r.typ = typ.mid(standardni.size());
    // Flags (1 functions, 2 decorations), functions, decorations.
    const QList<uint32_t> motif = vlastnost(id, "_MOTIF_WM_HINTS");
    const uint32_t priznaky = motif.value(0), funkce = motif.value(1), dekorace = motif.value(2);
    // The frame the window manager drew: a splash screen asks for every decoration and gets none.
    const QList<uint32_t> okraje = vlastnost(id, "_NET_FRAME_EXTENTS");
    r.ram = std::any_of(okraje.begin(), okraje.end(), [](uint32_t o) { return o > 0; }) &&
            (!(priznaky & 2) || (dekorace & (1 | 8)));
    r.minimalizace = r.ram && (dekorace & 0x20) && (!(priznaky & 1) || (funkce & 8));
    r.maximalizace = r.ram && (dekorace & 0x40) && (!(priznaky & 1) || (funkce & 0x10));
    r.zavreni = (priznaky & 1) && (funkce & 0x20);
    for (uint32_t a : vlastnost(id, "_NET_WM_ALLOWED_ACTIONS")) {
        const QString akce = jmenoAtomu(a);
        r.menitelne = r.menitelne || akce == u"_NET_WM_ACTION_RESIZE";
        r.maximalizovatelne = r.maximalizovatelne || akce == u"_NET_WM_ACTION_MAXIMIZE_HORZ" ||
                              akce == u"_NET_WM_ACTION_MAXIMIZE_VERT";
    }
    const QList<uint32_t> prechodne = vlastnost(id, "WM_TRANSIENT_FOR");
    r.vlastnika = vlastnik && !prechodne.isEmpty() && prechodne.front() == vlastnik->winId();
    return r;
}

struct TPripad {
    const char* popis;
    // Makes the window (its owner given for a dialog) and returns it, not shown.
    std::function<QWidget*(QWidget* vlastnik)> vyrob;
    TRamecek cekany;
    bool sVlastnikem = true;
};

// The window shown beside its owner; its border once it is what the case expects, or as it was
// last read after 20 s.
TRamecek ramecekUkazanehoOkna(QWidget& okno, const QWidget* vlastnik, const TRamecek& cekany)
{
    okno.show();
    (void)QTest::qWaitForWindowExposed(&okno, 20000);
    TRamecek ted;
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < 20000) {
        QTest::qWait(100);
        ted = precti(okno, vlastnik);
        if (ted == cekany) {
            // Read again a moment later: a window only passing through the expected state fails.
            QTest::qWait(300);
            return precti(okno, vlastnik);
        }
    }
    return ted;
}

void NaDispleji()
{
    ASSERT_NE(spojeni(), nullptr) << "not on an X display";
    TJadroBezOkna jadro;
    TSeznamPromennych promenne;
    QTemporaryDir slozka;
    //                                           type      frame  min    max    close  resize maxim. owned
    const TRamecek dialog{QStringLiteral("DIALOG"), true, false, false, true, false, false, true};
    const TRamecek& nastrojove = kNastrojoveOkno;
    TRamecek menitelneNastrojove = nastrojove;
    menitelneNastrojove.menitelne = true;
    TRamecek menitelnyDialog = dialog;
    menitelnyDialog.menitelne = true;
    const TRamecek stranka{QStringLiteral("NORMAL"), true, true, false, false, true, true, false};
    const TRamecek& hlavni = kHlavniOkno;
    // A page the pupil works on: the same buttons as the author's page, at the size it was given.
    TRamecek strankaBehu = stranka;
    strankaBehu.menitelne = false;
    // No frame and nothing the window manager lets the user do to the size.
    const TRamecek bezRamu{QStringLiteral("NORMAL"), false, false, false, false, false, false, false};
    // A design page of 300 x 200, its title switched on or off by each of the values in turn.
    auto strankaNavrhu = [&jadro](std::vector<bool> titulky) {
        return [&jadro, titulky](QWidget*) -> QWidget* {
            auto* s = new TdesignStranka(jadro);
            s->resize(300, 200);
            for (const bool t : titulky)
                s->SetShowTitle(t);
            return s;
        };
    };
    auto druhu = [](TRamecek r, const char* typ) {
        r.typ = QString::fromLatin1(typ);
        return r;
    };

    const TPripad pripady[] = {
        {"message box",
         [](QWidget* v) {
             auto* box = new TdlgMsg(v);
             box->SetKind(dmkError);
             box->SetText(QStringLiteral("Zpráva"));
             box->SetButtons(dmbOKStorno);
             return box;
         },
         dialog},
        {"page property dialog", [&](QWidget* v) { return new Tv_stranka_dlg(jadro, v); }, dialog},
        {"component name dialog", [](QWidget* v) { return new TdlgNoveJmenoKomponenty(v); }, dialog},
        {"variable dialog", [&](QWidget* v) { return new TdlgDefNovePromenne(promenne, v); }, dialog},
        {"condition dialog", [](QWidget* v) { return new TdlgEditacePodminky(v); }, dialog},
        {"the condition's question", [](QWidget* v) { return new TdlgPodminkaDotaz(v); }, dialog},
        {"template browser", [](QWidget* v) { return new TdlgSablonyStranek(v); }, dialog},
        {"about box", [](QWidget* v) { return new TdlgAbout(v); }, dialog},
        {"praise and reproof texts (tool-window border)", [](QWidget* v) { return new TdlgTextPochvalyApokarani(v); },
         [&] {
             TRamecek r = nastrojove;
             r.vlastnika = true;
             return r;
         }()},
        {"e-mail parameters (sizeable tool-window border)",
         [](QWidget* v) { return new TdlgNastaveniParametruProOdeslaniZaznamu(v); },
         [&] {
             TRamecek r = menitelneNastrojove;
             r.vlastnika = true;
             return r;
         }()},
        {"transition editor (sizeable)",
         [&](QWidget* v) {
             auto* w = new TfrmEditacePrechodu(jadro, v);
             w->NastavRezim(TfrmEditacePrechodu::RezimEditace);
             return w;
         },
         menitelnyDialog},
        {"page list", [&](QWidget*) { return new TfrmSeznamStranek(jadro); }, menitelneNastrojove, false},
        {"info panel", [&](QWidget*) { return new TfrmInfoPanel(jadro); }, nastrojove, false},
        {"test check", [&](QWidget*) { return new TfrmKontrolaTestu(jadro); }, menitelneNastrojove, false},
        {"variables window", [&](QWidget*) { return new TfrmSeznamPromennych(jadro); }, menitelneNastrojove, false},
        {"tab dock host", [](QWidget*) { return new TTabDockHost; }, menitelneNastrojove, false},
        {"side-by-side dock host",
         [](QWidget*) {
             auto* h = new TConjoinDockHost;
             h->resize(300, 200);
             return h;
         },
         menitelneNastrojove, false},
        {"titled rectangular page", strankaNavrhu({}), stranka, false},
        // Without a title it has no border to resize it by, and the manager lets nobody resize it.
        {"untitled design page", strankaNavrhu({false}), bezRamu, false},
        {"design page titled again", strankaNavrhu({false, true}), stranka, false},
        {"main window",
         [&](QWidget*) { return new TfrmMain(slozka.path(), {}); }, hlavni, false},
        {"main window in the vertical layout (tool-window border)",
         [&](QWidget*) {
             auto* m = new TfrmMain(slozka.path(), {});
             m->NastavOrientaciOkna(1);
             return m;
         },
         nastrojove, false},
        {"titled rectangular page of a run (single-line border)",
         [&](QWidget*) {
             auto* s = new TrtStranka(promenne);
             s->resize(300, 200);
             return s;
         },
         strankaBehu, false},
        {"untitled page of a run",
         [&](QWidget*) {
             auto* s = new TrtStranka(promenne);
             s->resize(300, 200);
             s->SetShowTitle(false);
             return s;
         },
         bezRamu, false},
        {"player window (rounded, no border)",
         [&](QWidget*) { return new TfrmRunTime(slozka.path()); }, bezRamu, false},
        {"revealed-answer popup (no border)",
         [](QWidget*) {
             auto* p = new TfrmProzrazenaOdpoved;
             p->SetText(QStringLiteral("42"));
             return p;
         },
         druhu(bezRamu, "TOOLTIP"), false},
        {"component order dialog", [](QWidget* v) { return new TdlgPoradiKomponent(v); }, dialog},
        {"save-as-template dialog", [&](QWidget* v) { return new TdlgUlozitSablonu(slozka.path(), v); }, dialog},
        {"transition update dialog (fixed size)", [&](QWidget* v) { return new TdlgAktualizacePrechodu(jadro, v); },
         dialog},
        {"loop dialog", [](QWidget* v) { return new TdlgEditaceCyklu(v); }, dialog},
        {"environment settings", [](QWidget* v) { return new TdlgParametryProstredi(1, v); }, dialog},
        {"picture selection", [](QWidget* v) { return new TdlgSelectPicture(tpPicture, v); }, dialog},
        {"text effects selection", [](QWidget* v) { return new TdlgSelectTextEffects(v); }, dialog},
        {"gradient selection", [](QWidget* v) { return new TdlgSelectGradient(v); }, dialog},
        {"transition viewer (sizeable tool window)",
         [&](QWidget*) {
             auto* w = new TfrmEditacePrechodu(jadro);
             w->NastavRezim(TfrmEditacePrechodu::RezimProhlizeni);
             return w;
         },
         menitelneNastrojove, false},
        {"page preview (no border)",
         [](QWidget*) { return new TfrmNahledStranky; },
         druhu(bezRamu, "UTILITY"), false},
        {"splash (no border)", [](QWidget*) { return new TfrmSplash; }, druhu(bezRamu, "SPLASH"), false},
        {"test wizard (rounded, no border)",
         [&](QWidget*) {
             return new TfrmPruvodceTestem(
                 jadro, [](const QString&, const QString&, const QString&) -> TdesignStranka* { return nullptr; },
                 QString());
         },
         bezRamu, false},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QWidget vlastnik;
        vlastnik.setWindowTitle(QStringLiteral("Vlastník"));
        vlastnik.resize(200, 150);
        if (p.sVlastnikem) {
            vlastnik.show();
            (void)QTest::qWaitForWindowExposed(&vlastnik, 20000);
        }
        std::unique_ptr<QWidget> okno(p.vyrob(p.sVlastnikem ? &vlastnik : nullptr));
        TRamecek cekany = p.cekany;
        cekany.maximalizovatelne = cekany.menitelne;
        EXPECT_EQ(ramecekUkazanehoOkna(*okno, p.sVlastnikem ? &vlastnik : nullptr, cekany), cekany);
        okno->hide();
    }
}

// Where the window's frame stands on the screen, as the X server and the window manager have it.
QPoint ramNaObrazovce(QWidget& okno)
{
    const auto id = static_cast<xcb_window_t>(okno.winId());
    const xcb_window_t koren = xcb_setup_roots_iterator(xcb_get_setup(spojeni())).data->root;
    xcb_translate_coordinates_reply_t* r =
        xcb_translate_coordinates_reply(spojeni(), xcb_translate_coordinates(spojeni(), id, koren, 0, 0), nullptr);
    QPoint klient = r ? QPoint(r->dst_x, r->dst_y) : QPoint(INT_MIN, INT_MIN);
    std::free(r);
    const QList<uint32_t> okraje = vlastnost(id, "_NET_FRAME_EXTENTS");
    return okraje.size() == 4 ? klient - QPoint(int(okraje[0]), int(okraje[2])) : klient;
}

struct TStavOkna {
    TRamecek ramecek;
    QPoint misto;
    bool ukazane = false;
    bool aktivni = false;
    bool operator==(const TStavOkna&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TStavOkna& s)
{
    return os << s.ramecek << " at " << s.misto.x() << "," << s.misto.y() << (s.ukazane ? " shown" : " hidden")
              << (s.aktivni ? " active" : " inactive");
}

TStavOkna stavOkna(QWidget& okno)
{
    return {precti(okno, nullptr), ramNaObrazovce(okno), okno.isVisible(), okno.isActiveWindow()};
}

// The window's state once it is the expected one (read again a moment later), or as it was last
// read after 20 s.
TStavOkna ustalenyStav(QWidget& okno, const TStavOkna& cekany)
{
    TStavOkna ted;
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < 20000) {
        QTest::qWait(100);
        ted = stavOkna(okno);
        if (ted == cekany) {
            QTest::qWait(300);
            return stavOkna(okno);
        }
    }
    return ted;
}

// The author brings the window to the front (as a click on it in the taskbar does), once the
// program's start has stopped showing its other windows (20 s at most).
void aktivuj(QWidget& okno)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < 20000) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(okno.winId())});
        QTest::qWait(500);
        if (okno.isActiveWindow())
            return;
    }
}

// Shows the main window as the program starts; true once it has read its environment (20 s at
// most).
bool ukazSProstredim(TfrmMain& m)
{
    QSignalSpy nacteno(&m, &TfrmMain::ProstrediNacteno);
    m.show();
    return nacteno.wait(20000);
}

void RozlozeniNaDispleji()
{
    ASSERT_NE(spojeni(), nullptr) << "not on an X display";
    QTemporaryDir slozka;
    const TRamecek& hlavni = kHlavniOkno;
    const TRamecek& nastrojove = kNastrojoveOkno;
    const QPoint kde(120, 90);
    {
        TfrmMain m(slozka.path(), {});
        ASSERT_TRUE(ukazSProstredim(m)) << "the environment was not read";
        m.SetScreenBounds(QRect(kde, m.frameGeometry().size()));
        aktivuj(m);
        ASSERT_EQ(ustalenyStav(m, {hlavni, kde, true, true}), (TStavOkna{hlavni, kde, true, true}));
        // Switched while it shows (as a kept layout is brought back): it keeps its place and the
        // focus; the layout's frame changes, and back again.
        for (const auto& [orientace, ramecek] : {std::pair{1, nastrojove}, std::pair{0, hlavni}}) {
            SCOPED_TRACE(orientace);
            m.NastavOrientaciOkna(std::uint8_t(orientace));
            EXPECT_EQ(ustalenyStav(m, {ramecek, kde, true, true}), (TStavOkna{ramecek, kde, true, true}));
        }
        // From its menu, which puts the window at the top left corner as well.
        m.Akce(QStringLiteral("Action_HlOkno_svisle"))->trigger();
        EXPECT_EQ(ustalenyStav(m, {nastrojove, QPoint(0, 0), true, true}),
                  (TStavOkna{nastrojove, QPoint(0, 0), true, true}));
        m.SetScreenBounds(QRect(kde, m.frameGeometry().size()));
        ASSERT_EQ(ustalenyStav(m, {nastrojove, kde, true, true}), (TStavOkna{nastrojove, kde, true, true}));
        // The layout is kept for the next start.
        m.UkladatProstredi = true;
        QSignalSpy zavreno(&m, &TfrmMain::Zavreno);
        EXPECT_TRUE(m.close());
        EXPECT_EQ(zavreno.count(), 1) << "closing the main window in either layout ends the program";
    }
    // Started again, the window shows with the kept layout's frame at its kept place.
    TfrmMain m(slozka.path(), {});
    ASSERT_TRUE(ukazSProstredim(m)) << "the environment was not read";
    EXPECT_EQ(m.HlavOknoOrientaceOkna, 1);
    aktivuj(m);
    EXPECT_EQ(ustalenyStav(m, {nastrojove, kde, true, true}), (TStavOkna{nastrojove, kde, true, true}));
}

// The kept layout and place brought back while the window manager is stalled (stopped, as a busy
// one stands): the window, shown anew for its layout's frame, waits for the manager to take it
// into that frame, and the place given meanwhile is where the new frame stands once it comes.
void MistoBehemNovehoOrameniNaDispleji()
{
    ASSERT_NE(spojeni(), nullptr) << "not on an X display";
    const auto spravce = static_cast<pid_t>(qEnvironmentVariableIntValue(kSpravce));
    ASSERT_GT(spravce, 0) << "the window manager's process is not known";
    QTemporaryDir slozka;
    const TRamecek& hlavni = kHlavniOkno;
    const TRamecek& nastrojove = kNastrojoveOkno;
    const QPoint kde(120, 90);
    TfrmMain m(slozka.path(), {});
    ASSERT_TRUE(ukazSProstredim(m)) << "the environment was not read";
    aktivuj(m);
    const QPoint predtim = ramNaObrazovce(m);
    ASSERT_EQ(ustalenyStav(m, {hlavni, predtim, true, true}), (TStavOkna{hlavni, predtim, true, true}));
    ASSERT_EQ(::kill(spravce, SIGSTOP), 0);
    m.NastavOrientaciOkna(1);
    m.SetScreenBounds(QRect(kde, m.frameGeometry().size()));
    ASSERT_EQ(::kill(spravce, SIGCONT), 0);
    EXPECT_EQ(ustalenyStav(m, {nastrojove, kde, true, true}), (TStavOkna{nastrojove, kde, true, true}));
}

// A layout written by hand, with no more than the main window's layout and place: the place is the
// frame's, in either layout, and a place past the screen brings the whole frame into the work area.
void RucneZapsaneRozlozeniNaDispleji()
{
    ASSERT_NE(spojeni(), nullptr) << "not on an X display";
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    // Where the frame's corner is expected; an empty point: in the work area's bottom right corner.
    const struct {
        const char* popis;
        int orientace;
        QPoint ulozene;
        std::optional<QPoint> cekane;
    } radky[] = {
        {"vertical at the top left corner", 1, {0, 0}, QPoint(0, 0)},
        {"horizontal at the top left corner", 0, {0, 0}, QPoint(0, 0)},
        {"vertical inside the screen", 1, {120, 90}, QPoint(120, 90)},
        {"vertical past the top left corner", 1, {-300, -200}, QPoint(0, 0)},
        {"vertical past the bottom right corner", 1, {5000, 3000}, std::nullopt},
        {"horizontal past the bottom right corner", 0, {5000, 3000}, std::nullopt},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(r.popis);
        QTemporaryDir slozka;
        QFile ini(QDir(slozka.path()).filePath(QStringLiteral("quilora.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Parametry]\r\nUkladatProstredi=1\r\n[Prostredi]\r\nHlavOknoOrientaceOkna=%1\r\n"
                                 "HlavOknoX=%2\r\nHlavOknoY=%3\r\n")
                      .arg(r.orientace)
                      .arg(r.ulozene.x())
                      .arg(r.ulozene.y())
                      .toLatin1());
        ini.close();
        TfrmMain m(slozka.path(), {});
        ASSERT_TRUE(ukazSProstredim(m)) << "the environment was not read";
        EXPECT_EQ(m.HlavOknoOrientaceOkna, r.orientace);
        fixtures::OdpovedSpravce odpoved;
        const QRect ram = odpoved.RamPoOdpovedi(m);
        ASSERT_FALSE(ram.isEmpty()) << "the window manager did not answer";
        const QPoint cekane =
            r.cekane.value_or(QPoint(plocha.x() + plocha.width() - ram.width(), plocha.y() + plocha.height() - ram.height()));
        EXPECT_EQ(ram.topLeft(), cekane) << "the frame " << ram.width() << "x" << ram.height();
        EXPECT_TRUE(plocha.contains(ram)) << ::testing::PrintToString(ram) << " in the work area "
                                          << ::testing::PrintToString(plocha);
    }
}

} // namespace ramecky_oken

TEST(RamecekOkenNaDispleji, AHandWrittenLayoutPutsTheMainWindowsFrameAtItsPlaceOnTheScreen)
{
    if (qEnvironmentVariableIsSet(ramecky_oken::kDite)) {
        ramecky_oken::RucneZapsaneRozlozeniNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        ramecky_oken::kDite,
        QStringLiteral("RamecekOkenNaDispleji.AHandWrittenLayoutPutsTheMainWindowsFrameAtItsPlaceOnTheScreen"), 240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

TEST(RamecekOkenNaDispleji, TheMainWindowTakesTheFrameOfItsLayoutWhereItStandsWithTheFocus)
{
    if (qEnvironmentVariableIsSet(ramecky_oken::kDite)) {
        ramecky_oken::RozlozeniNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        ramecky_oken::kDite, QStringLiteral("RamecekOkenNaDispleji.TheMainWindowTakesTheFrameOfItsLayoutWhereItStandsWithTheFocus"),
        240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

TEST(RamecekOkenNaDispleji, APlaceGivenWhileTheManagerTakesTheWindowIntoItsLayoutsFrameIsWhereThatFrameStands)
{
    if (qEnvironmentVariableIsSet(ramecky_oken::kDite)) {
        ramecky_oken::MistoBehemNovehoOrameniNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        ramecky_oken::kDite,
        QStringLiteral("RamecekOkenNaDispleji.APlaceGivenWhileTheManagerTakesTheWindowIntoItsLayoutsFrameIsWhereThatFrameStands"),
        240000, [](fixtures::Displej& displej) {
            const QString spravce = displej.SpustSpravceOken();
            // The child's environment is read from this process's once the manager runs.
            qputenv(ramecky_oken::kSpravce, QByteArray::number(displej.PidSpravceOken()));
            return spravce;
        });
    qunsetenv(ramecky_oken::kSpravce);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

TEST(RamecekOkenNaDispleji, EachWindowHasTheBorderAndButtonsOfItsKind)
{
    if (qEnvironmentVariableIsSet(ramecky_oken::kDite)) {
        ramecky_oken::NaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        ramecky_oken::kDite, QStringLiteral("RamecekOkenNaDispleji.EachWindowHasTheBorderAndButtonsOfItsKind"), 280000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
