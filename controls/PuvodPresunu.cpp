#include "PuvodPresunu.h"

#include "UmisteniOken.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// ---------------------------------------------------------------- TPuvodPresunu

void TPuvodPresunu::PozadavekProgramu(const QPoint& ram)
{
    m_pozadavky.append(ram);
    m_mistoPozadavku = true;
    // The manager answers the program's requests in their order, soon: a few are enough.
    if (m_pozadavky.size() > 32)
        m_pozadavky.removeFirst();
    // Asked for while the manager takes in a window that stood somewhere: that is where the
    // window belongs now. One shown for the first time is placed by the program as it is framed.
    if (m_prevzeti && m_ramPredPrevzetim)
        m_ramPredPrevzetim = ram;
}

void TPuvodPresunu::pustenoBezHlaseni()
{
    // Framed, and told of no place since: the manager put the window where it was asked to be and
    // never moved it. As it lets the window go, the window stands where the toolkit has it.
    if (m_prevzeti && m_doRamu && !m_klient && m_klientToolkitu) {
        m_prevzeti = false;
        m_klient = m_klientToolkitu;
    }
}

void TPuvodPresunu::zacniPrevzeti()
{
    // Where a window that stood somewhere belongs: where the program last asked for it, if the
    // manager has not answered that yet (the window moved while hidden, then shown), else where it
    // stood. A request the manager's own placing came after (a place asked for before the first
    // showing, the window shown elsewhere) tells nothing any more. A window shown for the first
    // time is placed by its own showing.
    if (!m_prevzeti && m_klient)
        m_ramPredPrevzetim = m_pozadavky.isEmpty() || !m_mistoPozadavku
                                 ? *m_klient - QPoint(m_okraje.left(), m_okraje.top())
                                 : m_pozadavky.back();
    // The frame the window stood in is no frame it is taken into: a manager told to restart
    // clears the frame's widths before it lets the window go, and a window put back then would be
    // placed with no frame counted, just before the next manager frames it.
    if (!m_prevzeti) {
        m_oznameno = false;
        m_doRamu = false;
    }
    m_prevzeti = true;
}

bool TPuvodPresunu::Oramovano() { return m_prevzeti && m_doRamu && OznamPrevzeti(); }

bool TPuvodPresunu::OznamPrevzeti()
{
    if (m_oznameno || !m_ramPredPrevzetim)
        return false;
    m_oznameno = true;
    return true;
}

void TPuvodPresunu::Okraje(const QMargins& okraje)
{
    if (!okraje.isNull())
        m_okrajeReceny = true;
    noveOkraje(okraje);
}

void TPuvodPresunu::RamStromu(const QMargins& ram)
{
    if (!m_okrajeReceny)
        noveOkraje(ram);
}

void TPuvodPresunu::noveOkraje(const QMargins& okraje)
{
    // Another frame moves the client area while the frame stays, or the frame while the area
    // stays: either way no one moved the window.
    if (m_okrajeZname && okraje != m_okraje) {
        // A manager told to restart clears the widths as it lets the window go.
        if (okraje.isNull())
            pustenoBezHlaseni();
        zacniPrevzeti();
        m_okrajePredtim = m_okraje;
    }
    m_okraje = okraje;
    m_okrajeZname = true;
}

void TPuvodPresunu::Preparentovani(bool doRamu)
{
    if (!doRamu)
        pustenoBezHlaseni();
    zacniPrevzeti();
    m_doRamu = doRamu;
}

TPuvodPresunu::TVerdikt TPuvodPresunu::Hlaseni(const QPoint& klient, const QSize& velikost)
{
    const bool jinaVelikost = m_velikost.isValid() && velikost != m_velikost;
    m_velikost = velikost;
    // The answer to a request of the program's: the frame's corner at the place asked for (by the
    // frame the window has, or the one it had when it was asked for). The requests before it
    // were answered before it (or given up for it). The client area may be told of in passing at
    // the frame's place (the request taken by the client's corner before the manager applies its
    // frame), or, outside a taking-in (which takes any place), with the frame counted twice (a
    // request made as the window's frame is switched off, taken while the manager still frames
    // the window): the frame's answer, or the manager letting the window go, comes after.
    const QPoint okraj(m_okraje.left(), m_okraje.top());
    const QPoint okrajPredtim(m_okrajePredtim.left(), m_okrajePredtim.top());
    for (qsizetype i = 0; i < m_pozadavky.size(); ++i) {
        const bool ramTam = m_pozadavky[i] + okraj == klient ||
                            (!okrajPredtim.isNull() && m_pozadavky[i] + okrajPredtim == klient);
        const bool mimochodem =
            m_pozadavky[i] == klient || (!m_prevzeti && !okraj.isNull() && m_pozadavky[i] + 2 * okraj == klient);
        if (ramTam || mimochodem) {
            m_pozadavky.remove(0, ramTam ? i + 1 : i);
            // The client told of at the frame's place is no end of a taking-in: until the frame's
            // answer the manager may still tell of passing places (its gravity applied twice).
            if (ramTam)
                m_prevzeti = false;
            m_klient = klient;
            return Odpoved;
        }
    }
    // The manager's placing of the window it took in, wherever it put it.
    if (m_prevzeti || !m_klient) {
        m_prevzeti = false;
        m_mistoPozadavku = false;
        m_klient = klient;
        return Prevzeti;
    }
    // A new size is a resize (its own question), whichever corner moved with it.
    if (*m_klient == klient || jinaVelikost) {
        m_klient = klient;
        return Nic;
    }
    m_klient = klient;
    m_mistoPozadavku = false;
    return Autor;
}

// ---------------------------------------------------------------- the X server's events

namespace puvod_presunu {

xcb_connection_t* spojeniPresunu()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct TUvolni {
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t atomOkraju(xcb_connection_t* c)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        static const char jmeno[] = "_NET_FRAME_EXTENTS";
        std::unique_ptr<xcb_intern_atom_reply_t, TUvolni> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof jmeno - 1, jmeno), nullptr));
        if (r)
            atom = r->atom;
    }
    return atom;
}

// The frame's widths the manager set on the window; none when it set none.
QMargins okrajeOkna(xcb_connection_t* c, xcb_window_t okno)
{
    std::unique_ptr<xcb_get_property_reply_t, TUvolni> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, okno, puvod_presunu::atomOkraju(c), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || r->value_len != 4)
        return {};
    const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // Left, right, top, bottom.
    return QMargins(int(d[0]), int(d[2]), int(d[1]), int(d[3]));
}

} // namespace puvod_presunu



// Hands each event about a followed window to its follower, before the toolkit takes it.
class TFiltrPresunu : public QAbstractNativeEventFilter {
public:
    static TFiltrPresunu& Ja()
    {
        static auto* ja = new TFiltrPresunu;
        return *ja;
    }
    QHash<xcb_window_t, TSledovaniPresunu*> Okna;

    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        if (Okna.isEmpty() || typ != "xcb_generic_event_t")
            return false;
        const auto* udalost = static_cast<const xcb_generic_event_t*>(zprava);
        xcb_window_t okno = XCB_WINDOW_NONE;
        switch (udalost->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
            okno = reinterpret_cast<const xcb_configure_notify_event_t*>(udalost)->window;
            break;
        case XCB_REPARENT_NOTIFY:
            okno = reinterpret_cast<const xcb_reparent_notify_event_t*>(udalost)->window;
            break;
        case XCB_PROPERTY_NOTIFY:
            okno = reinterpret_cast<const xcb_property_notify_event_t*>(udalost)->window;
            break;
        default:
            return false;
        }
        if (TSledovaniPresunu* sledovani = Okna.value(okno))
            sledovani->udalostX(udalost);
        return false;
    }

private:
    TFiltrPresunu()
    {
        if (qGuiApp)
            qGuiApp->installNativeEventFilter(this);
    }
};

TSledovaniPresunu::TSledovaniPresunu(QWidget* okno) : QObject(okno), m_okno(okno)
{
    okno->installEventFilter(this);
    prihlas();
}

TSledovaniPresunu::~TSledovaniPresunu()
{
    if (m_id != 0)
        TFiltrPresunu::Ja().Okna.remove(m_id);
}

void TSledovaniPresunu::prihlas()
{
    xcb_connection_t* c = puvod_presunu::spojeniPresunu();
    if (!c || !m_okno)
        return;
    const auto id = static_cast<unsigned>(m_okno->internalWinId());
    if (id == m_id)
        return;
    auto& okna = TFiltrPresunu::Ja().Okna;
    if (m_id != 0)
        okna.remove(m_id);
    m_id = id;
    if (id == 0)
        return;
    okna.insert(id, this);
    m_puvod.Okraje(puvod_presunu::okrajeOkna(c, id));
}

void TSledovaniPresunu::oramovano()
{
    // A manager that frames a window shown before may tell of no place as it does.
    if (m_puvod.Oramovano())
        emit SpravcePrevzal(*m_puvod.RamPredPrevzetim());
}

void TSledovaniPresunu::ramStromu(bool oramovani)
{
    if (!m_ramZeStromu)
        return;
    if (const std::optional<QMargins> ram = RamZeStromu(m_id)) {
        m_puvod.RamStromu(*ram);
        if (oramovani)
            oramovano();
    }
}

bool TSledovaniPresunu::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The window system's window is made when the window first shows, or anew.
    if (objekt == m_okno && (udalost->type() == QEvent::WinIdChange || udalost->type() == QEvent::Show))
        prihlas();
    return QObject::eventFilter(objekt, udalost);
}

void TSledovaniPresunu::udalostX(const void* zprava)
{
    const auto* udalost = static_cast<const xcb_generic_event_t*>(zprava);
    // The place as the toolkit had it before this event.
    if (m_okno)
        m_puvod.MistoToolkitu(m_okno->geometry().topLeft());
    switch (udalost->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        // A real notification tells the client area's place within the manager's frame (or a new
        // size); the manager tells of the place on the screen by one it sends itself.
        if (!(udalost->response_type & 0x80))
            return;
        const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(udalost);
        // The frame may have been laid out since it was put around the window (a put-back is due
        // only as it is put around it).
        ramStromu(false);
        switch (m_puvod.Hlaseni(QPoint(c->x, c->y), QSize(c->width, c->height))) {
        case TPuvodPresunu::Autor:
            emit AutorPresunul();
            break;
        case TPuvodPresunu::Prevzeti:
            if (m_puvod.OznamPrevzeti())
                emit SpravcePrevzal(*m_puvod.RamPredPrevzetim());
            break;
        case TPuvodPresunu::Nic:
        case TPuvodPresunu::Odpoved:
            break;
        }
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(udalost);
        xcb_connection_t* c = puvod_presunu::spojeniPresunu();
        const bool doRamu = c && r->parent != xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        m_puvod.Preparentovani(doRamu);
        // A manager (started anew, maybe another one) tells the frame's widths, or only the window
        // tree shows them.
        if (doRamu) {
            m_ramZeStromu = SpravceBezRozsireni();
            ramStromu(true);
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(udalost);
        if (xcb_connection_t* c = puvod_presunu::spojeniPresunu(); c && p->atom == puvod_presunu::atomOkraju(c))
        {
            m_puvod.Okraje(p->state == XCB_PROPERTY_DELETE ? QMargins() : puvod_presunu::okrajeOkna(c, m_id));
            oramovano();
        }
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- a manager that has gone

namespace {

// Where the program's shown windows stand, as their manager reported them.
class TOdchodSpravce : public QAbstractNativeEventFilter {
public:
    static void Zapni()
    {
        static TOdchodSpravce* ja = nullptr;
        if (!ja && puvod_presunu::spojeniPresunu()) {
            ja = new TOdchodSpravce;
            qGuiApp->installNativeEventFilter(ja);
        }
    }

    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto* udalost = static_cast<const xcb_generic_event_t*>(zprava);
        switch (udalost->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            // The manager tells where a client stands on the screen by a notification it sends
            // itself; a real one tells the place within its frame.
            // One told as the manager lets the frame go (its widths cleared) tells no frame's place.
            const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(udalost);
            if ((udalost->response_type & 0x80) && c->event == c->window && !m_bezOkraju.contains(c->window) &&
                oknoProgramu(c->window))
                m_klienti.insert(c->window, QPoint(c->x, c->y));
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t okno = reinterpret_cast<const xcb_destroy_notify_event_t*>(udalost)->window;
            m_klienti.remove(okno);
            m_okraje.remove(okno);
            m_bezOkraju.remove(okno);
            m_nezobrazene.remove(okno);
            m_naKoreni.remove(okno);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            // The server's own report (not the manager's copy): the program hid the window, or the
            // server takes it out of the frame of a manager that went.
            const auto* u = reinterpret_cast<const xcb_unmap_notify_event_t*>(udalost);
            if (!(udalost->response_type & 0x80) && u->event == u->window && oknoProgramu(u->window))
                m_nezobrazene.insert(u->window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* m = reinterpret_cast<const xcb_map_notify_event_t*>(udalost);
            if (m->event != m->window)
                break;
            m_nezobrazene.remove(m->window);
            // Shown again on the root with no manager's frame: the server itself, as the manager
            // that held it went.
            if (const auto it = m_naKoreni.constFind(m->window); it != m_naKoreni.constEnd()) {
                const xcb_reparent_notify_event_t r = *it;
                m_naKoreni.erase(it);
                vracenoNaKoren(r);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            // A manager told to restart clears the frame's widths before it lets the window go.
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(udalost);
            xcb_connection_t* c = puvod_presunu::spojeniPresunu();
            if (!c || p->atom != puvod_presunu::atomOkraju(c) || !oknoProgramu(p->window))
                break;
            if (const QMargins okraje = p->state == XCB_PROPERTY_DELETE ? QMargins()
                                                                         : puvod_presunu::okrajeOkna(c, p->window);
                okraje.isNull()) {
                m_bezOkraju.insert(p->window);
            } else {
                m_bezOkraju.remove(p->window);
                m_okraje.insert(p->window, okraje);
            }
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(udalost);
            if (r->event != r->window)
                break;
            xcb_connection_t* c = puvod_presunu::spojeniPresunu();
            // Out of sight, put on the root: a window the program hid, let go by its manager, or
            // one a manager that went left, which the server shows again at once. The event after
            // tells which, whatever the program has done with the window meanwhile (a window given
            // another frame is hidden and shown at once).
            if (c && r->parent == xcb_setup_roots_iterator(xcb_get_setup(c)).data->root &&
                m_nezobrazene.contains(r->window)) {
                m_naKoreni.insert(r->window, *r);
                break;
            }
            m_naKoreni.remove(r->window);
            vracenoNaKoren(*r);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static QWidget* oknoProgramu(xcb_window_t id)
    {
        QWidget* w = QWidget::find(static_cast<WId>(id));
        return w && w->isWindow() && w->internalWinId() == static_cast<WId>(id) ? w : nullptr;
    }

    void vracenoNaKoren(const xcb_reparent_notify_event_t& r)
    {
        xcb_connection_t* c = puvod_presunu::spojeniPresunu();
        const bool hlaseny = m_klienti.contains(r.window);
        const QPoint hlasenyKlient = m_klienti.take(r.window);
        if (!c || r.parent != xcb_setup_roots_iterator(xcb_get_setup(c)).data->root)
            return;
        // A window the program hides is let go by its manager too; only a shown one was left by a
        // manager that went. Its frame's widths stay told on it, or were told last before the
        // manager cleared them.
        // A window that follows its manager's moves itself puts itself back.
        const QWidget* w = oknoProgramu(r.window);
        QMargins okraje = puvod_presunu::okrajeOkna(c, r.window);
        if (okraje.isNull())
            okraje = m_okraje.value(r.window);
        if (!w || !w->isVisible() || okraje.isNull() ||
            w->findChild<TSledovaniPresunu*>(QString(), Qt::FindDirectChildrenOnly))
            return;
        // One the manager framed where it was asked to be and never moved was told of no place:
        // it stood where the toolkit has it (the toolkit reads the place from the X server).
        const QPoint klient = hlaseny ? hlasenyKlient : w->geometry().topLeft();
        // The next manager frames the window around its client where its gravity names: a window
        // whose client keeps its place (static gravity) where the client stood, any other with the
        // frame's corner at the client's. A manager that ended properly put the client back by the
        // gravity it knew, which the toolkit may have changed since (it names the corner of each
        // place it asks for), and one that was killed left the client where it stood.
        const QPoint ram = klient - QPoint(okraje.left(), okraje.top());
        const QPoint cil = MaStatickouTihu(r.window) ? klient : ram;
        if (QPoint(r.x, r.y) == cil)
            return;
        const uint32_t misto[] = {static_cast<uint32_t>(cil.x()), static_cast<uint32_t>(cil.y())};
        xcb_configure_window(c, r.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, misto);
        xcb_flush(c);
    }

    QHash<xcb_window_t, QPoint> m_klienti;
    // The frame's widths its manager told last, of each of the program's windows it framed.
    QHash<xcb_window_t, QMargins> m_okraje;
    // Those whose manager has cleared the widths since.
    QSet<xcb_window_t> m_bezOkraju;
    // The program's windows unmapped and not mapped again since.
    QSet<xcb_window_t> m_nezobrazene;
    // Those of them put on the root since, as the server told it.
    QHash<xcb_window_t, xcb_reparent_notify_event_t> m_naKoreni;
};

} // namespace

void DrzRamyPoOdchoduSpravce() { TOdchodSpravce::Zapni(); }

void OznamPozadavekProgramu(QWidget* okno, const QPoint& ram)
{
    if (!okno || !okno->internalWinId())
        return;
    if (TSledovaniPresunu* sledovani = TFiltrPresunu::Ja().Okna.value(static_cast<xcb_window_t>(okno->internalWinId())))
        sledovani->PozadavekProgramu(ram);
}
