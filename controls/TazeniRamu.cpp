#include "TazeniRamu.h"

#include "SuroveUdalostiX.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <memory>

namespace tazeni_ramu {

xcb_connection_t* spojeni()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct Uvolni {
    void operator()(void* p) const { free(p); }
};
template <class T>
using Odpoved = std::unique_ptr<T, Uvolni>;

// How long after the button is let go a press not yet placed on a frame may still be placed on
// one: the window manager's last move of the frame it drags comes after the release.
constexpr int kNerozhodnutyPoUvolneni = 3000;

constexpr std::uint16_t kTlacitka = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;

// The window's top-level ancestor below the root: the frame the window manager put around it, or
// the window itself when nothing framed it.
xcb_window_t ramOkna(xcb_connection_t* c, xcb_window_t okno)
{
    for (int hloubka = 0; hloubka < 8; ++hloubka) {
        Odpoved<xcb_query_tree_reply_t> strom(xcb_query_tree_reply(c, xcb_query_tree(c, okno), nullptr));
        if (!strom)
            return XCB_WINDOW_NONE;
        if (strom->parent == strom->root || strom->parent == XCB_WINDOW_NONE)
            return okno;
        okno = strom->parent;
    }
    return XCB_WINDOW_NONE;
}

// Whether the pointer stands on the window's frame, outside the window's own area, and the frame
// is the topmost window there.
bool ukazatelNaRamu(xcb_connection_t* c, const QWidget* okno, xcb_window_t podUkazatelem)
{
    if (!okno->isVisible() || !okno->internalWinId())
        return false;
    const auto id = static_cast<xcb_window_t>(okno->internalWinId());
    const xcb_window_t ram = ramOkna(c, id);
    if (ram == XCB_WINDOW_NONE || ram == id || ram != podUkazatelem)
        return false;
    Odpoved<xcb_query_pointer_reply_t> u(xcb_query_pointer_reply(c, xcb_query_pointer(c, id), nullptr));
    const qreal dpr = okno->devicePixelRatioF();
    const QRect vlastni(0, 0, qRound(okno->width() * dpr), qRound(okno->height() * dpr));
    return u && u->same_screen && !vlastni.contains(u->win_x, u->win_y);
}

// Looks at the pointer while a followed window is shown and notes where each press began.
// The window system's own report of each press (a raw press of the input extension) is heard
// too: the window manager keeps a press on a frame to itself, and on a loaded machine the look at
// the pointer may come only after the button is let go, while the raw press stands in the event
// stream before the move it made. During a drag of the frame the pointer stays on the frame, so
// where it stands when the raw press is heard still tells whose frame was pressed.
class TSledovani : public QObject, public QAbstractNativeEventFilter {
public:
    static TSledovani& Ja()
    {
        static auto* ja = new TSledovani(qApp);
        return *ja;
    }
    // Every design page of a test is followed from its start: taking a window in and letting it
    // go cost the same whatever the number of pages, or a test of thousands of pages would
    // open in a time growing with the square of their number.
    void Sleduj(QWidget* okno)
    {
        if (!m_okna.contains(okno)) {
            m_okna.insert(okno);
            connect(okno, &QObject::destroyed, this, [this, okno] { m_okna.remove(okno); });
            okno->installEventFilter(this);
        }
        if (okno->isVisible())
            zapni();
    }
    // Whether the last press was on the window's frame; a press not yet placed on any frame is
    // judged again now, where the window stands after its move.
    bool StisknutyRam(const QWidget* okno)
    {
        if (m_stisknuty == okno)
            return true;
        if (!m_nerozhodnuty)
            return false;
        xcb_connection_t* c = spojeni();
        if (!c)
            return false;
        const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        Odpoved<xcb_query_pointer_reply_t> u(xcb_query_pointer_reply(c, xcb_query_pointer(c, obrazovka->root), nullptr));
        if (!u || !ukazatelNaRamu(c, okno, u->child))
            return false;
        m_stisknuty = const_cast<QWidget*>(okno);
        m_nerozhodnuty = false;
        return true;
    }
    void Zapomen(const QWidget* okno)
    {
        if (m_stisknuty == okno)
            m_stisknuty = nullptr;
        m_nerozhodnuty = false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A press the program is told of itself was on one of its own windows' areas, not on a frame.
        if (e->type() == QEvent::MouseButtonPress && e->spontaneous())
            m_nerozhodnuty = false;
        else if (e->type() == QEvent::Show)
            zapni();
        else if (e->type() == QEvent::Hide && m_stisknuty == o)
            m_stisknuty = nullptr;
        return QObject::eventFilter(o, e);
    }

private:
    explicit TSledovani(QObject* rodic) : QObject(rodic)
    {
        m_casovac.setInterval(25);
        connect(&m_casovac, &QTimer::timeout, this, &TSledovani::podivejSe);
        m_vyprseni.setSingleShot(true);
        m_vyprseni.setInterval(kNerozhodnutyPoUvolneni);
        connect(&m_vyprseni, &QTimer::timeout, this, [this] { m_nerozhodnuty = false; });
        slysStisky();
    }
    ~TSledovani() override
    {
        if (m_rozsireni != 0 && qApp)
            qApp->removeNativeEventFilter(this);
    }
    // Asks the window system for the raw presses of every pointer.
    void slysStisky()
    {
        m_rozsireni = VyberSuroveUdalosti(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
                                          XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE);
        if (m_rozsireni == 0)
            return;
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        const std::uint16_t druh = TypSuroveUdalosti(typ, zprava, m_rozsireni);
        if (druh != XCB_INPUT_RAW_BUTTON_PRESS && druh != XCB_INPUT_RAW_BUTTON_RELEASE)
            return false;
        const auto* stisk = static_cast<const xcb_input_raw_button_press_event_t*>(zprava);
        if (stisk->detail < 1 || stisk->detail > 3)
            return false;
        if (druh == XCB_INPUT_RAW_BUTTON_RELEASE && m_nerozhodnuty)
            m_vyprseni.start();
        else if (druh == XCB_INPUT_RAW_BUTTON_PRESS)
            novyStisk();
        return false;
    }
    // The pointer is looked at only where the window system reports no raw presses.
    void zapni()
    {
        if (m_rozsireni == 0 && spojeni() && !m_casovac.isActive())
            m_casovac.start();
    }
    void podivejSe()
    {
        xcb_connection_t* c = spojeni();
        const bool nektereZobrazene =
            std::any_of(m_okna.cbegin(), m_okna.cend(), [](const QWidget* o) { return o->isVisible(); });
        if (!c || !nektereZobrazene) {
            m_casovac.stop();
            m_drzi = false;
            return;
        }
        const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        Odpoved<xcb_query_pointer_reply_t> u(xcb_query_pointer_reply(c, xcb_query_pointer(c, obrazovka->root), nullptr));
        const bool drzi = u && (u->mask & kTlacitka);
        if (drzi && !m_drzi)
            zjistiRam(c, u->child);
        m_drzi = drzi;
    }
    // A new press: on whose frame, if on any.
    void zjistiRam(xcb_connection_t* c, xcb_window_t podUkazatelem)
    {
        m_stisknuty = nullptr;
        for (QWidget* o : std::as_const(m_okna))
            if (ukazatelNaRamu(c, o, podUkazatelem)) {
                m_stisknuty = o;
                break;
            }
    }
    // A raw press heard: judged now, whether or not the look at the pointer saw the button down.
    void novyStisk()
    {
        xcb_connection_t* c = spojeni();
        if (!c)
            return;
        const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        Odpoved<xcb_query_pointer_reply_t> u(xcb_query_pointer_reply(c, xcb_query_pointer(c, obrazovka->root), nullptr));
        if (!u)
            return;
        m_vyprseni.stop();
        zjistiRam(c, u->child);
        m_nerozhodnuty = m_stisknuty == nullptr;
        // The look at the pointer takes this press as seen while the button stays down.
        m_drzi = (u->mask & kTlacitka) != 0;
    }

    QTimer m_casovac;
    QTimer m_vyprseni;
    std::uint8_t m_rozsireni = 0;
    // The windows followed; each leaves as it is destroyed.
    QSet<QWidget*> m_okna;
    QPointer<QWidget> m_stisknuty;
    bool m_drzi = false;
    // A raw press heard where the pointer stood on no followed frame. The window manager moves a
    // frame under the pointer only as it gets to it: on a loaded machine the pointer may already
    // have left the frame when the press is judged, and stands on it again once the manager has
    // moved the frame there. The press is judged again as a followed window moves, until the
    // program hears a press of its own, a new press comes, or a while after the button is let go.
    bool m_nerozhodnuty = false;
};

} // namespace tazeni_ramu

using namespace tazeni_ramu;

void SledujRam(QWidget* okno)
{
    if (okno)
        TSledovani::Ja().Sleduj(okno);
}

bool StiskNaRamu(const QWidget* okno)
{
    return okno && TSledovani::Ja().StisknutyRam(okno);
}

void ZapomenStiskNaRamu(const QWidget* okno)
{
    TSledovani::Ja().Zapomen(okno);
}

bool DrziTlacitkoMysi()
{
    xcb_connection_t* c = spojeni();
    if (!c)
        return false;
    const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    Odpoved<xcb_query_pointer_reply_t> u(xcb_query_pointer_reply(c, xcb_query_pointer(c, obrazovka->root), nullptr));
    return u && (u->mask & kTlacitka);
}
