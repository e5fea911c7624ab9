// Each kind of window of the editor and the player with the border and title-bar buttons it asks
// the window manager for, on a real X display with openbox: its type, the buttons and actions of
// its Motif hints, whether the manager lets the user resize (and so maximise) it, and whether a
// dialog belongs to its owner, so that minimising it takes the owner along. Openbox shows its own
// minimise, maximise and close boxes on every framed window whatever the hints ask; what it allows
// follows the window's type and size hints, and it maximises any window it lets the user resize.
#include "JadroBezOkna.h"
#include "../player/PlayerFixtures.h"

#include "DockableFormUnit.h"
#include "d_stranka.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgMsgUnit.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgPodminkaDotazUnit.h"
#include "dlgPromenneUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmMainUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "frmSeznamStranekUnit.h"
#include "frmSplashUnit.h"
#include "v_stranka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

// Named, not anonymous: the test files are compiled in batches, where another one's names would clash.
namespace ramecky_oken {

const char* const kDite = "QUILORA_RAMECKY_NA_DISPLEJI";

// What the window manager is told and what it makes of it.
struct TRamecek {
    QString typ;            // the first of _NET_WM_WINDOW_TYPE, without its prefix
    bool ram = false;       // a frame with a title bar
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
    const QList<uint32_t> typy = vlastnost(id, "_NET_WM_WINDOW_TYPE");
    r.typ = typy.isEmpty() ? QString() : jmenoAtomu(typy.front()).remove(QStringLiteral("_NET_WM_WINDOW_TYPE_"));
    // Flags (1 functions, 2 decorations), functions, decorations.
    const QList<uint32_t> motif = vlastnost(id, "_MOTIF_WM_HINTS");
    const uint32_t priznaky = motif.value(0), funkce = motif.value(1), dekorace = motif.value(2);
    r.ram = !(priznaky & 2) || (dekorace & (1 | 8));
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
    const TRamecek nastrojove{QStringLiteral("UTILITY"), true, false, false, true, false, false, false};
    TRamecek menitelneNastrojove = nastrojove;
    menitelneNastrojove.menitelne = true;
    TRamecek menitelnyDialog = dialog;
    menitelnyDialog.menitelne = true;
    const TRamecek stranka{QStringLiteral("NORMAL"), true, true, false, false, true, true, false};
    const TRamecek hlavni{QStringLiteral("NORMAL"), true, true, false, true, false, false, false};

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
        {"titled rectangular page",
         [&](QWidget*) {
             auto* s = new TdesignStranka(jadro);
             s->resize(300, 200);
             return s;
         },
         stranka, false},
        {"main window",
         [&](QWidget*) { return new TfrmMain(slozka.path(), {}); }, hlavni, false},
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

} // namespace ramecky_oken

TEST(RamecekOkenNaDispleji, EachWindowHasTheBorderAndButtonsOfItsKind)
{
    if (qEnvironmentVariableIsSet(ramecky_oken::kDite)) {
        ramecky_oken::NaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(ramecky_oken::kDite, QStringLiteral("RamecekOkenNaDispleji.*"), 300000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
