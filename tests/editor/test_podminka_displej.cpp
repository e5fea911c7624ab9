// The condition dialog on a real X display with openbox, switched between its contents as the
// author switches them: it takes the height of each and stands in the middle of the screen at
// every one, its frame counted in, whatever order the window manager answers the program's
// resizing and moving in. Each switch is read once the manager has answered everything the
// program asked of it until then.
#include "../player/PlayerFixtures.h"

#include "dlgEditacePodminkyUnit.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Named, not anonymous: the test files are compiled in batches, where another one's names would clash.
namespace podminka_displej {

const char* const kDite = "QUILORA_PODMINKA_NA_DISPLEJI";

xcb_connection_t* spojeni()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* jmeno)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(spojeni(), xcb_intern_atom(spojeni(), 0, uint16_t(std::strlen(jmeno)), jmeno), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_window_t koren() { return xcb_setup_roots_iterator(xcb_get_setup(spojeni())).data->root; }

// The frame's widths the window manager gave the window: left, right, top, bottom.
QList<uint32_t> okrajeRamu(xcb_window_t okno)
{
    QList<uint32_t> okraje;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        spojeni(), xcb_get_property(spojeni(), 0, okno, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
        okraje = {d[0], d[1], d[2], d[3]};
    }
    std::free(r);
    return okraje;
}

// The window's frame on the screen as the X server has it now; empty while it has none.
QRect ramNaObrazovce(const QWidget& okno)
{
    const auto id = static_cast<xcb_window_t>(okno.winId());
    const QList<uint32_t> okraje = okrajeRamu(id);
    xcb_translate_coordinates_reply_t* poloha =
        xcb_translate_coordinates_reply(spojeni(), xcb_translate_coordinates(spojeni(), id, koren(), 0, 0), nullptr);
    xcb_get_geometry_reply_t* velikost = xcb_get_geometry_reply(spojeni(), xcb_get_geometry(spojeni(), id), nullptr);
    QRect ram;
    if (poloha && velikost && okraje.size() == 4)
        ram = QRect(poloha->dst_x, poloha->dst_y, velikost->width, velikost->height)
                  .adjusted(-int(okraje[0]), -int(okraje[2]), int(okraje[1]), int(okraje[3]));
    std::free(poloha);
    std::free(velikost);
    return ram;
}

// The window manager's answer to a question: the frame's widths it would give a window of the
// test's own that it never maps, which it tells once it has handled everything asked of it before
// the question (the program's resizing and moving of its windows among them).
class TOdpovedSpravce : public QAbstractNativeEventFilter {
public:
    TOdpovedSpravce() : m_okno(xcb_generate_id(spojeni())), m_ram(atom("_NET_FRAME_EXTENTS"))
    {
        const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(spojeni())).data;
        const uint32_t udalosti = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(spojeni(), XCB_COPY_FROM_PARENT, m_okno, obrazovka->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, obrazovka->root_visual, XCB_CW_EVENT_MASK, &udalosti);
        qApp->installNativeEventFilter(this);
    }
    ~TOdpovedSpravce() override
    {
        qApp->removeNativeEventFilter(this);
        xcb_destroy_window(spojeni(), m_okno);
        xcb_flush(spojeni());
    }

    // Asks, and runs the program's events until the answer comes (20 s at most); true once it has.
    bool Zeptej()
    {
        m_prisla = false;
        xcb_client_message_event_t zadost{};
        zadost.response_type = XCB_CLIENT_MESSAGE;
        zadost.format = 32;
        zadost.window = m_okno;
        zadost.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(spojeni(), 0, koren(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&zadost));
        xcb_flush(spojeni());
        QElapsedTimer hodiny;
        hodiny.start();
        while (!m_prisla && hodiny.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        // What came before the answer has been taken by the program with it.
        QCoreApplication::processEvents();
        return m_prisla;
    }

    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(zprava);
        if ((e->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == m_okno && p->atom == m_ram)
                m_prisla = true;
        }
        return false;
    }

private:
    xcb_window_t m_okno;
    xcb_atom_t m_ram;
    bool m_prisla = false;
};

// The window's frame once the window manager has answered all the program asked of it: asked
// again while an answer brought the window another place (the program may ask anew on it).
QRect ramPoOdpovedi(QWidget& okno, TOdpovedSpravce& odpoved)
{
    QRect predtim = ramNaObrazovce(okno);
    for (int i = 0; i < 20; ++i) {
        if (!odpoved.Zeptej())
            return {};
        const QRect ted = ramNaObrazovce(okno);
        if (ted == predtim && !ted.isEmpty())
            return ted;
        predtim = ted;
    }
    return predtim;
}

std::string popis(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

void NaDispleji()
{
    ASSERT_NE(spojeni(), nullptr) << "not on an X display";
    TdlgEditacePodminky dlg;
    auto* porovnani = dlg.findChild<QRadioButton*>(QStringLiteral("rdbTypPodminky_porovnani"));
    auto* dotaz = dlg.findChild<QRadioButton*>(QStringLiteral("rdbTypPodminky_dotaz"));
    auto* tlacitka = dlg.findChild<QTabWidget*>(QStringLiteral("PageControlTlacitka"));
    ASSERT_TRUE(porovnani && dotaz && tlacitka);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, 20000));
    TOdpovedSpravce odpoved;
    const QRect obrazovka = dlg.screen()->availableGeometry();

    const auto klikni = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
    const auto zalozka = [tlacitka](int i) {
        QTabBar* lista = tlacitka->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
    };
    const std::function<void()> naPorovnani = [&] { klikni(porovnani); };
    const std::function<void()> naDotaz = [&] { klikni(dotaz); };
    const std::function<void()> naAnoNe = [&] { zalozka(0); };
    const std::function<void()> naVlastni = [&] { zalozka(1); };
    // Each row: what the author does (one switch, or several in a row before the window manager
    // has answered the first), and the height the dialog takes.
    struct TPrepnuti {
        const char* popis;
        std::vector<std::function<void()>> kroky;
        int vyska;
    };
    std::vector<TPrepnuti> tabulka = {
        {"comparison at first", {}, 204},
        {"question with yes and no", {naDotaz}, 260},
        {"back to the comparison", {naPorovnani}, 204},
        {"question again", {naDotaz}, 260},
        {"own buttons", {naVlastni}, 324},
        {"comparison from the own buttons", {naPorovnani}, 204},
        {"question with the own buttons", {naDotaz}, 324},
        {"yes and no from the own buttons", {naAnoNe}, 260},
        {"own buttons and back at once", {naVlastni, naAnoNe}, 260},
        {"comparison and the question at once", {naPorovnani, naDotaz}, 260},
        {"own buttons, comparison at once", {naVlastni, naPorovnani}, 204},
        {"question and comparison at once", {naDotaz, naPorovnani}, 204},
        {"question with the own buttons, then yes and no, at once", {naDotaz, naAnoNe}, 260},
    };
    // Then the author switches back and forth as fast as the dialog lets them, many times.
    for (int i = 0; i < 6; ++i) {
        tabulka.push_back({"comparison", {naPorovnani}, 204});
        tabulka.push_back({"own buttons", {naDotaz, naVlastni}, 324});
        tabulka.push_back({"comparison, question, comparison", {naPorovnani, naDotaz, naPorovnani}, 204});
        tabulka.push_back({"question with yes and no", {naDotaz, naAnoNe}, 260});
    }
    int mimo = 0;
    for (size_t i = 0; i < tabulka.size(); ++i) {
        const TPrepnuti& p = tabulka[i];
        SCOPED_TRACE(std::to_string(i) + ": " + p.popis);
        for (const auto& krok : p.kroky)
            krok();
        const QRect ram = ramPoOdpovedi(dlg, odpoved);
        ASSERT_FALSE(ram.isEmpty()) << "the window manager did not answer";
        const QRect cekany(QPoint(obrazovka.x() + (obrazovka.width() - ram.width()) / 2,
                                  obrazovka.y() + (obrazovka.height() - ram.height()) / 2),
                           ram.size());
        EXPECT_EQ(dlg.size(), QSize(439, p.vyska));
        if (ram != cekany)
            ++mimo;
        EXPECT_EQ(popis(ram), popis(cekany)) << "the dialog stands off the screen's middle; the program has it at " << popis(dlg.frameGeometry());
    }
    EXPECT_EQ(mimo, 0) << "of " << tabulka.size() << " switches";
}

} // namespace podminka_displej

TEST(PodminkaNaDispleji, TheConditionDialogStaysCentredAtEveryHeightItSwitchesTo)
{
    if (qEnvironmentVariableIsSet(podminka_displej::kDite)) {
        podminka_displej::NaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        podminka_displej::kDite,
        QStringLiteral("PodminkaNaDispleji.TheConditionDialogStaysCentredAtEveryHeightItSwitchesTo"), 240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
