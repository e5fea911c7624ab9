#include "TazeniRamu.h"

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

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
class TSledovani : public QObject {
public:
    static TSledovani& Ja()
    {
        static auto* ja = new TSledovani(qApp);
        return *ja;
    }
    void Sleduj(QWidget* okno)
    {
        m_okna.removeAll(nullptr);
        if (!m_okna.contains(okno))
            m_okna.append(okno);
        okno->installEventFilter(this);
        if (okno->isVisible())
            zapni();
    }
    const QWidget* Stisknuty() const { return m_stisknuty.data(); }
    void Zapomen(const QWidget* okno)
    {
        if (m_stisknuty == okno)
            m_stisknuty = nullptr;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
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
    }
    void zapni()
    {
        if (spojeni() && !m_casovac.isActive())
            m_casovac.start();
    }
    void podivejSe()
    {
        m_okna.removeAll(nullptr);
        xcb_connection_t* c = spojeni();
        bool nektereZobrazene = false;
        for (const QPointer<QWidget>& o : m_okna)
            nektereZobrazene = nektereZobrazene || o->isVisible();
        if (!c || !nektereZobrazene) {
            m_casovac.stop();
            m_drzi = false;
            return;
        }
        const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        Odpoved<xcb_query_pointer_reply_t> u(xcb_query_pointer_reply(c, xcb_query_pointer(c, obrazovka->root), nullptr));
        const bool drzi = u && (u->mask & kTlacitka);
        if (drzi && !m_drzi) {
            // A new press: on whose frame, if on any.
            m_stisknuty = nullptr;
            for (const QPointer<QWidget>& o : m_okna)
                if (ukazatelNaRamu(c, o, u->child)) {
                    m_stisknuty = o;
                    break;
                }
        }
        m_drzi = drzi;
    }

    QTimer m_casovac;
    QList<QPointer<QWidget>> m_okna;
    QPointer<QWidget> m_stisknuty;
    bool m_drzi = false;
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
    return okno && TSledovani::Ja().Stisknuty() == okno;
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
