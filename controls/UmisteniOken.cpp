#include "UmisteniOken.h"

#include "MagneticRules.h"
#include "PuvodPresunu.h"

#include "RamecekOkna.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

const char* const kPravidlo = "qxPravidloUmisteni";
const char* const kMistoRamu = "qxMistoRamu";
const QString kUmisteniPriZobrazeni = QStringLiteral("qxUmisteniPriZobrazeni");
// Set on a window placed before its frame was known, until the frame has come: what the window
// manager does with it meanwhile is its framing, no move of the author's.
const char* const kCekaNaRam = "qxCekaNaRam";

// Within the screen where the window fits; a larger one with its top left corner on it.
QPoint naObrazovce(QPoint p, const QSize& okno, const QRect& obrazovka)
{
    if (obrazovka.isEmpty())
        return p;
    p.setX(qMax(obrazovka.left(), qMin(p.x(), obrazovka.left() + obrazovka.width() - okno.width())));
    p.setY(qMax(obrazovka.top(), qMin(p.y(), obrazovka.top() + obrazovka.height() - okno.height())));
    return p;
}

// Halves toward zero, as the programs have always centred their windows.
QPoint stredNad(const QRect& nad, const QSize& okno)
{
    return {nad.left() + (nad.width() - okno.width()) / 2, nad.top() + (nad.height() - okno.height()) / 2};
}

// Down below the menu bar when it would cover it, then kept on the screen.
QPoint podNabidkou(QPoint p, const TPodminkyUmisteni& m)
{
    p = naObrazovce(p, m.Okno, m.Obrazovka);
    if (!m.Nabidka.isEmpty() && QRect(p, m.Okno).intersects(m.Nabidka)) {
        p.setY(m.Nabidka.top() + m.Nabidka.height());
        p = naObrazovce(p, m.Okno, m.Obrazovka);
    }
    return p;
}

qint64 plochaPrekryvu(const QRect& a, const QRect& b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    const QRect p = a.intersected(b);
    return p.isEmpty() ? 0 : qint64(p.width()) * p.height();
}

// Beside the owner: right of it, left of it, below it, above it, each kept on the screen and off
// the menu bar; then, where none of these keeps clear of what must stay in sight (the owner's
// OK and Storno), the room on each side of it: a window that may be made smaller where it is at
// least half its size, any other where it fits whole. The first that covers least of what must
// stay in sight wins, then the one that covers none of the rest of the owner, then the larger,
// then the one that covers less of the owner.
QRect vedle(const TPodminkyUmisteni& m, const QRect& chranene, bool zmensit)
{
    const QRect& v = m.Vlastnik;
    const int w = m.Okno.width(), h = m.Okno.height();
    std::vector<QRect> mista;
    for (const QPoint& strana : {QPoint(v.left() + v.width(), v.top()), QPoint(v.left() - w, v.top()),
                                 QPoint(v.left(), v.top() + v.height()), QPoint(v.left(), v.top() - h)})
        mista.emplace_back(podNabidkou(strana, m), m.Okno);
    if (!chranene.isEmpty() && !m.Obrazovka.isEmpty()) {
        const QRect& s = m.Obrazovka;
        const int horni = m.Nabidka.isEmpty() ? s.top() : qMax(s.top(), m.Nabidka.top() + m.Nabidka.height());
        const QRect pasy[] = {
            QRect(QPoint(chranene.left() + chranene.width(), horni), QPoint(s.right(), s.bottom())),
            QRect(QPoint(s.left(), horni), QPoint(chranene.left() - 1, s.bottom())),
            QRect(QPoint(s.left(), qMax(horni, chranene.top() + chranene.height())), QPoint(s.right(), s.bottom())),
            QRect(QPoint(s.left(), horni), QPoint(s.right(), chranene.top() - 1)),
        };
        for (const QRect& pas : pasy) {
            if (pas.isEmpty())
                continue;
            const QSize velikost(qMin(w, pas.width()), qMin(h, pas.height()));
            if (zmensit ? velikost.width() * 2 < w || velikost.height() * 2 < h : velikost != m.Okno)
                continue;
            mista.emplace_back(naObrazovce(v.topLeft(), velikost, pas), velikost);
        }
    }
    QRect nejlepsi;
    std::tuple<qint64, bool, qint64, qint64> nejmene{-1, false, 0, 0};
    for (const QRect& r : mista) {
        const qint64 prekryvVlastnika = plochaPrekryvu(r, v);
        const std::tuple<qint64, bool, qint64, qint64> cena{plochaPrekryvu(r, chranene), prekryvVlastnika > 0,
                                                           -qint64(r.width()) * r.height(), prekryvVlastnika};
        if (std::get<0>(nejmene) < 0 || cena < nejmene) {
            nejmene = cena;
            nejlepsi = r;
        }
    }
    return nejlepsi;
}

} // namespace

QRect UmisteniOkna(TPravidloUmisteni pravidlo, const TPodminkyUmisteni& m)
{
    const bool maVlastnika = !m.Vlastnik.isEmpty();
    const auto naMiste = [&m](QPoint p) { return QRect(p, m.Okno); };
    switch (pravidlo) {
    case TPravidloUmisteni::StredObrazovky:
        return naMiste(naObrazovce(stredNad(m.Obrazovka, m.Okno), m.Okno, m.Obrazovka));
    case TPravidloUmisteni::StredVlastnika:
        return naMiste(naObrazovce(stredNad(maVlastnika ? m.Vlastnik : m.Obrazovka, m.Okno), m.Okno, m.Obrazovka));
    case TPravidloUmisteni::VedleVlastnika:
        if (!maVlastnika)
            return naMiste(podNabidkou(stredNad(m.Obrazovka, m.Okno), m));
        return vedle(m, m.Tlacitka.isEmpty() ? m.Vlastnik : m.Tlacitka, true);
    case TPravidloUmisteni::Volne:
        break;
    }
    // Beside the dialog that called it, and never over its OK and Storno where the screen has room.
    if (maVlastnika && m.VlastnikJeDialog)
        return vedle(m, m.Tlacitka.isEmpty() ? m.Vlastnik : m.Tlacitka, false);
    return naMiste(podNabidkou(stredNad(maVlastnika ? m.Vlastnik : m.Obrazovka, m.Okno), m));
}

QRect UmisteniNaMiste(const QPoint& ram, const QSize& okno, const QRect& plocha)
{
    return MistoDockHostu(QRect(ram, okno), okno, plocha);
}

namespace {

// Places its window by the window's rule whenever the program shows it: just before the window is
// mapped, so that the window manager puts it there at once and nothing moves it after. A window
// that the program makes larger or smaller while it shows (its contents laid out again) is
// placed again for its new size, until the author moves or resizes it.
class TUmisteniPriZobrazeni : public QObject {
public:
    explicit TUmisteniPriZobrazeni(QWidget* okno) : QObject(okno)
    {
        setObjectName(kUmisteniPriZobrazeni);
        okno->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* event) override
    {
        auto* okno = static_cast<QWidget*>(o);
        switch (event->type()) {
        case QEvent::Show:
            if (event->spontaneous() || m_umistuje)
                return false;
            umisti(okno);
            break;
        case QEvent::Hide:
            m_cerstve = false;
            m_pozadovane.clear();
            break;
        case QEvent::Resize:
            if (!event->spontaneous())
                pozadovano(okno->geometry());
            // The program's own change of the size: the place was counted for another one.
            if (m_cerstve && !m_umistuje && !event->spontaneous() && okno->isVisible() && okno->geometry() != m_klient)
                umisti(okno);
            else if (m_cerstve && odSpravce(okno, event) && okno->geometry().size() != m_klient.size() &&
                     std::none_of(m_pozadovane.cbegin(), m_pozadovane.cend(),
                                  [okno](const QRect& r) { return r.size() == okno->geometry().size(); }))
                m_cerstve = false;
            break;
        case QEvent::Move:
            if (!event->spontaneous())
                pozadovano(okno->geometry());
            // The author (or the window manager keeping it on the screen) moved it: it stays.
            if (m_cerstve && odSpravce(okno, event) && okno->geometry().topLeft() != m_klient.topLeft() &&
                std::none_of(m_pozadovane.cbegin(), m_pozadovane.cend(),
                             [okno](const QRect& r) { return r.topLeft() == okno->geometry().topLeft(); }))
                m_cerstve = false;
            break;
        default:
            break;
        }
        return false;
    }

public:
    // The program placed the window again (its frame came other than counted): the new place is
    // the program's too.
    void Prevezmi(const QRect& klient)
    {
        if (m_cerstve)
            m_klient = klient;
    }
    bool Cerstve() const { return m_cerstve; }

private:
    // A change the window manager made to the window as it stands on the screen: the author's,
    // or the manager's keeping it there. While it frames the window, before the window shows,
    // the manager may pass it through other places (the frame's corner first): that is no move.
    static bool odSpravce(QWidget* okno, const QEvent* event)
    {
        const QWindow* handle = okno->windowHandle();
        return event->spontaneous() && handle && handle->isExposed() && !okno->property(kCekaNaRam).toBool();
    }

    // The program's last requests: on a busy machine the window manager answers them late, one
    // after another, when the program has asked for the next place already; a window passing
    // through the sizes and places the program asked for is no author's.
    void pozadovano(const QRect& klient)
    {
        m_pozadovane.append(klient);
        if (m_pozadovane.size() > 16)
            m_pozadovane.removeFirst();
    }

    void umisti(QWidget* okno)
    {
        // Placing resizes and moves the window, which passes those events to this filter again.
        m_umistuje = true;
        UmistiOkno(okno);
        m_umistuje = false;
        m_klient = okno->geometry();
        m_cerstve = true;
    }

    bool m_umistuje = false;
    bool m_cerstve = false;
    QRect m_klient;
    QList<QRect> m_pozadovane;
};

} // namespace

void NastavPravidloUmisteni(QWidget* okno, TPravidloUmisteni pravidlo)
{
    okno->setProperty(kPravidlo, static_cast<int>(pravidlo));
    if (!okno->findChild<QObject*>(kUmisteniPriZobrazeni, Qt::FindDirectChildrenOnly))
        new TUmisteniPriZobrazeni(okno);
}

void NastavMistoRamu(QWidget* okno, const QPoint& ram)
{
    okno->setProperty(kMistoRamu, ram);
    okno->setAttribute(Qt::WA_Moved);
    if (!okno->findChild<QObject*>(kUmisteniPriZobrazeni, Qt::FindDirectChildrenOnly))
        new TUmisteniPriZobrazeni(okno);
}

bool PravidloUmisteni(const QWidget* okno, TPravidloUmisteni& pravidlo)
{
    const QVariant v = okno->property(kPravidlo);
    if (!v.isValid())
        return false;
    pravidlo = static_cast<TPravidloUmisteni>(v.toInt());
    return true;
}

QRect TlacitkaOkna(const QWidget* okno)
{
    QRect tlacitka;
    if (!okno)
        return tlacitka;
    for (const QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->isVisible() &&
            (b->objectName() == u"OKBtn" || b->objectName() == u"CancelBtn" || b->objectName() == u"StornoBtn"))
            tlacitka |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    return tlacitka;
}

QRect NabidkaHlavnihoOkna()
{
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (okno->isVisible() && !qobject_cast<QDialog*>(okno))
            for (const QMenuBar* m : okno->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
                if (m->isVisible())
                    return QRect(m->mapToGlobal(QPoint(0, 0)), m->size());
    return {};
}

namespace umisteni_oken {

struct TUvolni {
    void operator()(void* p) const { free(p); }
};
template <class T>
using TOdpovedX = std::unique_ptr<T, TUvolni>;

xcb_connection_t* spojeniX()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* jmeno)
{
    static QHash<QByteArray, xcb_atom_t> atomy;
    const QByteArray klic(jmeno);
    if (const auto it = atomy.constFind(klic); it != atomy.constEnd())
        return *it;
    TOdpovedX<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(klic.size()), jmeno), nullptr));
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    atomy.insert(klic, a);
    return a;
}

xcb_window_t koren(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Whether a window manager runs: one client, and only one, redirects what the others ask of the
// screen's top windows. A stopped one still holds the screen and will frame the windows later.
bool spravceOkenBezi(xcb_connection_t* c)
{
    TOdpovedX<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, koren(c)), nullptr));
    return r && (r->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

xcb_window_t oknoSpravce(xcb_connection_t* c, xcb_window_t okno)
{
    const xcb_atom_t kontrola = atom(c, "_NET_SUPPORTING_WM_CHECK");
    TOdpovedX<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, kontrola, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->format != 32 || r->value_len != 1)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// Whether a window manager runs now that takes the request of the extended hints named (one that
// has ended leaves its announcement behind, but not its own window that names itself).
bool spravcePodporuje(xcb_connection_t* c, const char* pozadavek)
{
    const xcb_window_t spravce = oknoSpravce(c, koren(c));
    if (spravce == XCB_WINDOW_NONE || oknoSpravce(c, spravce) != spravce)
        return false;
    const xcb_atom_t hledany = atom(c, pozadavek);
    TOdpovedX<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, koren(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return false;
    const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    return std::find(a, a + xcb_get_property_value_length(r.get()) / 4, hledany) !=
           a + xcb_get_property_value_length(r.get()) / 4;
}

// Whether a window manager runs now that frames windows and tells their frames before it does.
bool spravceRekneRam(xcb_connection_t* c) { return spravcePodporuje(c, "_NET_REQUEST_FRAME_EXTENTS"); }

bool precistiRam(xcb_connection_t* c, xcb_window_t okno, QMargins& ram)
{
    TOdpovedX<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, okno, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || r->value_len != 4)
        return false;
    const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // Left, right, top, bottom.
    ram = QMargins(int(d[0]), int(d[2]), int(d[1]), int(d[3]));
    return true;
}

// The window's top ancestor below the root (the frame a window manager put it in); none while it
// stands on the root.
xcb_window_t vrchniPredek(xcb_connection_t* c, xcb_window_t id)
{
    xcb_window_t vrchni = XCB_WINDOW_NONE;
    for (xcb_window_t okno = id; okno != XCB_WINDOW_NONE;) {
        TOdpovedX<xcb_query_tree_reply_t> strom(xcb_query_tree_reply(c, xcb_query_tree(c, okno), nullptr));
        if (!strom || strom->parent == strom->root || strom->parent == XCB_WINDOW_NONE)
            break;
        vrchni = okno = strom->parent;
    }
    return vrchni;
}

// The frame a window manager drew around the window, read from the window tree: the window's
// top ancestor below the root is the frame (its border counted in); false while nothing holds the
// window, whatever the manager says of it. A manager without the extended hints tells frames no
// other way.
bool ramZeStromu(xcb_connection_t* c, xcb_window_t id, QMargins& ram)
{
    const xcb_window_t vrchni = vrchniPredek(c, id);
    if (vrchni == XCB_WINDOW_NONE)
        return false;
    TOdpovedX<xcb_translate_coordinates_reply_t> posun(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, vrchni, 0, 0), nullptr));
    TOdpovedX<xcb_get_geometry_reply_t> ramec(xcb_get_geometry_reply(c, xcb_get_geometry(c, vrchni), nullptr));
    TOdpovedX<xcb_get_geometry_reply_t> klient(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!posun || !ramec || !klient)
        return false;
    const int okraj = ramec->border_width;
    ram = QMargins(posun->dst_x + okraj, posun->dst_y + okraj, ramec->width + okraj - klient->width - posun->dst_x,
                   ramec->height + okraj - klient->height - posun->dst_y);
    return true;
}

// Where the window's client area stands on the screen, as the X server has it now.
std::optional<QPoint> klientNaObrazovce(xcb_connection_t* c, xcb_window_t id)
{
    TOdpovedX<xcb_translate_coordinates_reply_t> klient(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, koren(c), 0, 0), nullptr));
    if (!klient)
        return std::nullopt;
    return QPoint(klient->dst_x, klient->dst_y);
}

// The frames last seen, by the kind of window (its type, and whether it can be resized): what a
// window gets while the window manager has not told its own.
QHash<int, QMargins>& znameRamy()
{
    static QHash<int, QMargins> ramy;
    return ramy;
}

int druhOkna(const QWidget* okno)
{
    return int(okno->windowType()) | (okno->minimumSize() == okno->maximumSize() ? 0x10000 : 0);
}

// A window that asks for no frame at all.
bool bezRamu(const QWidget* okno)
{
    const Qt::WindowType typ = okno->windowType();
    return (okno->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)) ||
           typ == Qt::ToolTip || typ == Qt::Popup || typ == Qt::SplashScreen;
}

// The X events that may bring a window's frame, for those who wait for it: the manager taking the
// window into its frame, telling the frame's widths, moving, mapping or exposing the window.
class TUdalostiRamu : public QAbstractNativeEventFilter {
public:
    static TUdalostiRamu& Jedine()
    {
        static TUdalostiRamu* jedine = nullptr;
        if (!jedine) {
            jedine = new TUdalostiRamu;
            qApp->installNativeEventFilter(jedine);
        }
        return *jedine;
    }
    void Sleduj(QWidget* okno, TCekaniNaRam* cekani) { m_cekajici.append({okno, cekani}); }
    // How many times the window has been put into a frame since it was first asked of here.
    int Orameni(xcb_window_t okno) { return m_orameni[okno]; }
    void Pust(const TCekaniNaRam* cekani)
    {
        m_cekajici.removeIf([cekani](const TSledovane& s) { return !s.Okno || !s.Cekani || s.Cekani == cekani; });
    }
    // The bounded question of a frame ends as soon as the manager answers it.
    void CekejNaOdpoved(xcb_window_t okno, QEventLoop* smycka, xcb_atom_t ramAtom)
    {
        m_otazka = okno;
        m_smycka = smycka;
        m_ramAtom = ramAtom;
    }

    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(zprava);
        xcb_window_t okno = XCB_WINDOW_NONE;
        switch (e->response_type & ~0x80) {
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            okno = r->window;
            if (r->event == r->window && m_orameni.contains(okno) && xcb_setup_roots_iterator(xcb_get_setup(spojeniX())).data->root != r->parent)
                ++m_orameni[okno];
            break;
        }
        case XCB_CONFIGURE_NOTIFY: okno = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window; break;
        case XCB_MAP_NOTIFY: okno = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window; break;
        case XCB_EXPOSE: okno = reinterpret_cast<const xcb_expose_event_t*>(e)->window; break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            okno = p->window;
            if (m_smycka && okno == m_otazka && p->atom == m_ramAtom)
                m_smycka->quit();
            break;
        }
        default: return false;
        }
        // After the event: Qt takes the frame's widths from it first.
        for (const TSledovane& s : std::as_const(m_cekajici))
            if (s.Okno && s.Cekani && s.Okno->internalWinId() == okno)
                QMetaObject::invokeMethod(s.Cekani.data(), &TCekaniNaRam::Podivej, Qt::QueuedConnection);
        return false;
    }

private:
    struct TSledovane {
        QPointer<QWidget> Okno;
        QPointer<TCekaniNaRam> Cekani;
    };
    QList<TSledovane> m_cekajici;
    QHash<xcb_window_t, int> m_orameni;
    xcb_window_t m_otazka = XCB_WINDOW_NONE;
    QEventLoop* m_smycka = nullptr;
    xcb_atom_t m_ramAtom = XCB_ATOM_NONE;
};

// How long the program waits for the window manager to tell a window's frame. It answers at once
// when it runs; on a loaded machine it may take a while, and a window placed without its frame
// would stand a title bar's height off its place. A manager that does not answer meanwhile (a
// stalled one) still brings the window to its place once it frames it.
constexpr int kCekaniNaRamMs = 3000;
// The first moments of the wait look at the answer without running any of the program's events:
// a running manager answers within them, and nothing of the program's can come between the
// window's showing and its mapping.
constexpr int kKratkeCekaniMs = 50;

bool g_ceka = false;

// Asks the window manager for the frame it will draw around a window it has not framed yet; false
// when it does not answer in time. The program's windows paint and its timers run meanwhile (the
// pupil's and the author's input waits); a window shown meanwhile asks no question of its own.
bool zeptejSeNaRam(xcb_connection_t* c, xcb_window_t id, QMargins& ram)
{
    xcb_client_message_event_t zadost{};
    zadost.response_type = XCB_CLIENT_MESSAGE;
    zadost.format = 32;
    zadost.window = id;
    zadost.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, koren(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&zadost));
    xcb_flush(c);
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < kKratkeCekaniMs) {
        if (precistiRam(c, id, ram))
            return true;
        QThread::usleep(1000);
    }
    if (g_ceka || !qApp)
        return precistiRam(c, id, ram);
    g_ceka = true;
    QEventLoop smycka;
    QTimer konec;
    konec.setSingleShot(true);
    QObject::connect(&konec, &QTimer::timeout, &smycka, &QEventLoop::quit);
    konec.start(qMax(0, kCekaniNaRamMs - int(hodiny.elapsed())));
    TUdalostiRamu::Jedine().CekejNaOdpoved(id, &smycka, atom(c, "_NET_FRAME_EXTENTS"));
    bool odpovedel = precistiRam(c, id, ram);
    while (!odpovedel && konec.isActive()) {
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
        odpovedel = precistiRam(c, id, ram);
    }
    TUdalostiRamu::Jedine().CekejNaOdpoved(XCB_WINDOW_NONE, nullptr, XCB_ATOM_NONE);
    g_ceka = false;
    return odpovedel;
}

// The frames of the program's windows that the window manager holds, learnt for their kinds.
void naucSeZOken(xcb_connection_t* c, const QWidget* krome)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == krome || !w->isVisible() || bezRamu(w) || !w->testAttribute(Qt::WA_WState_Created))
            continue;
        QMargins ram;
        if (ramZeStromu(c, static_cast<xcb_window_t>(w->winId()), ram) && !ram.isNull())
            znameRamy().insert(druhOkna(w), ram);
    }
}

// The frame a window manager drew around a titled window of another program's (the first one
// found among the screen's top windows); none while it frames none.
std::optional<QMargins> ramCizihoOkna(xcb_connection_t* c)
{
    const xcb_atom_t stav = atom(c, "WM_STATE");
    TOdpovedX<xcb_query_tree_reply_t> koreny(xcb_query_tree_reply(c, xcb_query_tree(c, koren(c)), nullptr));
    if (!koreny)
        return std::nullopt;
    const xcb_window_t* ramy = xcb_query_tree_children(koreny.get());
    for (int i = 0; i < xcb_query_tree_children_length(koreny.get()); ++i) {
        TOdpovedX<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, ramy[i]), nullptr));
        if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE || a->override_redirect)
            continue;
        // The managed window inside the frame carries the manager's state of it.
        TOdpovedX<xcb_query_tree_reply_t> uvnitr(xcb_query_tree_reply(c, xcb_query_tree(c, ramy[i]), nullptr));
        if (!uvnitr)
            continue;
        const xcb_window_t* deti = xcb_query_tree_children(uvnitr.get());
        for (int j = 0; j < xcb_query_tree_children_length(uvnitr.get()); ++j) {
            TOdpovedX<xcb_get_property_reply_t> p(
                xcb_get_property_reply(c, xcb_get_property(c, 0, deti[j], stav, stav, 0, 1), nullptr));
            QMargins ram;
            // A frame with a title bar, whatever its borders.
            if (p && p->type == stav && ramZeStromu(c, deti[j], ram) && ram.top() > ram.bottom())
                return ram;
        }
    }
    return std::nullopt;
}

// The window's frame as far as it is known, and whether it is the window's own (told for it, or
// drawn around it): else it is the frame of another window, of the same kind where there is one,
// or none at all where no window has been framed yet.
struct TZjistenyRam {
    QMargins Ram;
    bool Jisty = true;
};

TZjistenyRam zjistiRam(QWidget* okno)
{
    if (!okno || !okno->isWindow() || bezRamu(okno))
        return {};
    okno->winId();
    xcb_connection_t* c = spojeniX();
    if (!c) {
        const QWindow* handle = okno->windowHandle();
        return {handle ? handle->frameMargins() : QMargins(), true};
    }
    if (!spravceOkenBezi(c))
        return {};
    const auto id = static_cast<xcb_window_t>(okno->winId());
    QMargins ram;
    // A manager that tells frames tells the one it drew as it draws it; the window tree shows a
    // frame and its window one after the other as the manager resizes them, and read in between it
    // gives a frame of another size around the window (the dialog resized while it shows).
    const bool rekneRam = spravceRekneRam(c);
    if ((rekneRam && precistiRam(c, id, ram)) || ramZeStromu(c, id, ram) || (rekneRam && zeptejSeNaRam(c, id, ram))) {
        znameRamy().insert(druhOkna(okno), ram);
        return {ram, true};
    }
    naucSeZOken(c, okno);
    if (const auto it = znameRamy().constFind(druhOkna(okno)); it != znameRamy().constEnd())
        return {*it, false};
    if (!znameRamy().isEmpty())
        return {*znameRamy().constBegin(), false};
    // The program's first titled window under a manager that tells no frame: one that gives every
    // titled window the same frame has drawn it around another program's window already, if any.
    if (!spravceRekneRam(c))
        if (const std::optional<QMargins> cizi = ramCizihoOkna(c))
            return {*cizi, false};
    return {QMargins(), false};
}

} // namespace umisteni_oken

TCekaniNaRam::TCekaniNaRam(QObject* rodic, std::function<TStavRamu()> pohled, std::function<void()> krok,
                           const QString& jmeno)
    : QObject(rodic), m_pohled(std::move(pohled)), m_krok(std::move(krok))
{
    setObjectName(jmeno);
}

void TCekaniNaRam::Podivej()
{
    if (m_hotovo || m_pohled() == TStavRamu::Prijde)
        return;
    m_hotovo = true;
    umisteni_oken::TUdalostiRamu::Jedine().Pust(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!objectName().isEmpty()) {
                setObjectName(QString());
                m_krok();
            }
            deleteLater();
        },
        Qt::QueuedConnection);
}

void TCekaniNaRam::SledujOkno(QWidget* okno)
{
    umisteni_oken::TUdalostiRamu::Jedine().Sleduj(okno, this);
}

void TCekaniNaRam::Zrus()
{
    setObjectName(QString());
    if (!m_hotovo) {
        m_hotovo = true;
        umisteni_oken::TUdalostiRamu::Jedine().Pust(this);
        deleteLater();
    }
}

TStavRamu StavRamuOkna(QWidget* okno)
{
    using namespace umisteni_oken;
    if (!okno || !okno->isWindow() || bezRamu(okno))
        return TStavRamu::ZadnyNeprijde;
    xcb_connection_t* c = spojeniX();
    if (!c || !spravceOkenBezi(c))
        return TStavRamu::ZadnyNeprijde;
    QMargins ram;
    if (!ramZeStromu(c, static_cast<xcb_window_t>(okno->winId()), ram))
        return TStavRamu::Prijde;
    // The program moves the window by the widths Qt has taken: they must have come too.
    const QWindow* handle = okno->windowHandle();
    if (!ram.isNull() && (!handle || handle->frameMargins().isNull()))
        return TStavRamu::Prijde;
    znameRamy().insert(druhOkna(okno), ram);
    return TStavRamu::Oramovano;
}

std::optional<QPoint> RamNaObrazovce(QWidget* okno)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !okno || !okno->isWindow() || !okno->internalWinId())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(okno->internalWinId());
    QMargins ram;
    if (!ramZeStromu(c, id, ram))
        return std::nullopt;
    const std::optional<QPoint> klient = klientNaObrazovce(c, id);
    if (!klient)
        return std::nullopt;
    return *klient - QPoint(ram.left(), ram.top());
}

bool MaStatickouTihu(WId okno)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !okno)
        return false;
    TOdpovedX<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(okno), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 18 * 4)
        return false;
    const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    constexpr uint32_t maTihu = 1u << 9;
    constexpr uint32_t statickaTihu = 10;
    return (d[0] & maTihu) && d[17] == statickaTihu;
}

bool PozadejRamNa(QWidget* okno, const QPoint& ram)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !okno || !okno->isWindow() || !okno->internalWinId())
        return false;
    const auto id = static_cast<xcb_window_t>(okno->internalWinId());
    QMargins okraje;
    if (!ramZeStromu(c, id, okraje))
        return false;
    const QMargins stromu = okraje;
    // The widths the manager told are the ones it counts the window's gravity by; a frame it has
    // not laid out around the window yet shows none, or only some, in the tree.
    if (QMargins receny; precistiRam(c, id, receny))
        okraje = receny;
    // The place is asked for by the corner the window's position names (static gravity in its size
    // hints, which the toolkit gives a window it last placed by its client area, or north-west).
    // The manager keeps the place it was asked for as the window's own and lays the frame out
    // around it again, by the window's gravity then, whenever it frames the window anew (a
    // restart): asked for by the other corner, the frame would then stand a frame's width off.
    // With no widths known above and left of the client the frame's corner is named, which is the
    // client's where no frame is.
    const bool staticka = (okraje.left() != 0 || okraje.top() != 0) && MaStatickouTihu(id);
    const QPoint misto = staticka ? ram + QPoint(okraje.left(), okraje.top()) : ram;
    if (spravcePodporuje(c, "_NET_MOVERESIZE_WINDOW")) {
        auto pozadej = [&](const QPoint& ramTam, const QPoint& bod) {
            OznamPozadavekProgramu(okno, ramTam);
            xcb_client_message_event_t zadost{};
            zadost.response_type = XCB_CLIENT_MESSAGE;
            zadost.format = 32;
            zadost.window = id;
            zadost.type = atom(c, "_NET_MOVERESIZE_WINDOW");
            // The gravity, x and y given, asked by the program itself.
            zadost.data.data32[0] =
                (staticka ? XCB_GRAVITY_STATIC : XCB_GRAVITY_NORTH_WEST) | (1u << 8) | (1u << 9) | (1u << 12);
            zadost.data.data32[1] = static_cast<uint32_t>(bod.x());
            zadost.data.data32[2] = static_cast<uint32_t>(bod.y());
            xcb_send_event(c, 0, koren(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&zadost));
        };
        // The manager takes a place it keeps for the window already for no move, whichever corner
        // it was kept by: a window it framed by its client's corner (static gravity, as after a
        // restart) keeps the client's corner, and asked for its frame at that point by the frame's
        // corner it would stay a frame's width off. The window is asked a pixel aside first.
        if (const std::optional<QPoint> klientTed = klientNaObrazovce(c, id)) {
            const QPoint ramTed = *klientTed - QPoint(stromu.left(), stromu.top());
            if (ramTed != ram && (misto == *klientTed || misto == ramTed))
                pozadej(ram + QPoint(0, 1), misto + QPoint(0, 1));
        }
        pozadej(ram, misto);
        xcb_flush(c);
        return true;
    }
    OznamPozadavekProgramu(okno, ram);
    const uint32_t xy[] = {static_cast<uint32_t>(misto.x()), static_cast<uint32_t>(misto.y())};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
    xcb_flush(c);
    return true;
}

bool PozadejVelikostKlienta(QWidget* okno, const QSize& velikost)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !okno || !okno->isWindow() || !okno->internalWinId() || velikost.isEmpty())
        return false;
    const uint32_t rozmery[] = {static_cast<uint32_t>(velikost.width()), static_cast<uint32_t>(velikost.height())};
    xcb_configure_window(c, static_cast<xcb_window_t>(okno->internalWinId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, rozmery);
    xcb_flush(c);
    return true;
}

TCekaniNaRam* CekejNaRam(QWidget* okno, std::function<void()> krok, const QString& jmeno)
{
    okno->winId();
    if (StavRamuOkna(okno) != TStavRamu::Prijde) {
        krok();
        return nullptr;
    }
    QPointer<QWidget> hlidane(okno);
    auto* cekani = new TCekaniNaRam(
        okno, [hlidane] { return hlidane ? StavRamuOkna(hlidane) : TStavRamu::ZadnyNeprijde; }, std::move(krok), jmeno);
    cekani->SledujOkno(okno);
    return cekani;
}

namespace umisteni_oken {

// Where the program last put a window without a frame: its own moves, not the manager's reports.
class TMistoBezRamu : public QObject {
public:
    explicit TMistoBezRamu(QWidget* okno) : QObject(okno)
    {
        setObjectName(QStringLiteral("qxMistoBezRamu"));
        okno->installEventFilter(this);
    }
    QPoint Misto;
    QPointer<TCekaniNaRam> Cekani;

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Move && !udalost->spontaneous())
            Misto = static_cast<QMoveEvent*>(udalost)->pos();
        return false;
    }
};

} // namespace umisteni_oken

void DrzMistoOknaBezRamu(QWidget* okno)
{
    using namespace umisteni_oken;
    if (!okno || !okno->isWindow() || !bezRamu(okno) || !okno->testAttribute(Qt::WA_Moved))
        return;
    xcb_connection_t* c = spojeniX();
    if (!c || !spravceOkenBezi(c))
        return;
    auto* sledovani = okno->findChild<TMistoBezRamu*>(QStringLiteral("qxMistoBezRamu"), Qt::FindDirectChildrenOnly);
    if (!sledovani)
        sledovani = new TMistoBezRamu(okno);
    sledovani->Misto = okno->pos();
    // The place of an earlier showing is not the one to keep.
    if (sledovani->Cekani)
        sledovani->Cekani->Zrus();
    const auto id = static_cast<xcb_window_t>(okno->winId());
    QPointer<QWidget> hlidane(okno);
    // The manager lays out the frame it draws with no widths around the window before it maps it.
    auto pohled = [hlidane, id] {
        xcb_connection_t* x = spojeniX();
        if (!hlidane || !x || !spravceOkenBezi(x))
            return TStavRamu::ZadnyNeprijde;
        if (vrchniPredek(x, id) == XCB_WINDOW_NONE)
            return TStavRamu::Prijde;
        TOdpovedX<xcb_get_window_attributes_reply_t> stav(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr));
        return stav && stav->map_state == XCB_MAP_STATE_VIEWABLE ? TStavRamu::Oramovano : TStavRamu::Prijde;
    };
    QPointer<TMistoBezRamu> misto(sledovani);
    auto krok = [hlidane, misto] {
        QWidget* w = hlidane.data();
        if (!w || !misto || !w->isVisible())
            return;
        if (const std::optional<QPoint> stoji = RamNaObrazovce(w); stoji && *stoji != misto->Misto)
            PozadejRamNa(w, misto->Misto);
    };
    sledovani->Cekani = new TCekaniNaRam(okno, pohled, krok, QStringLiteral("qxCekaniNaMistoBezRamu"));
    sledovani->Cekani->SledujOkno(okno);
    sledovani->Cekani->Podivej();
}

TCekaniNaRam* CekejNaNovyRam(QWidget* okno, std::function<void()> krok, const QString& jmeno)
{
    okno->winId();
    QPointer<QWidget> hlidane(okno);
    // The window is taken into its new frame only after the manager has let go of the old one,
    // which on a busy machine may still hold the window, shown again, when the program looks: the
    // new frame is the one the window is put into after this call, as the X server reports it.
    const auto id = static_cast<xcb_window_t>(okno->winId());
    const int orameniPredtim = umisteni_oken::TUdalostiRamu::Jedine().Orameni(id);
    auto pohled = [hlidane, id, orameniPredtim] {
        if (!hlidane)
            return TStavRamu::ZadnyNeprijde;
        // Hidden, the window is unmapped at once; the manager maps it again in its new frame.
        if (xcb_connection_t* c = umisteni_oken::spojeniX()) {
            umisteni_oken::TOdpovedX<xcb_get_window_attributes_reply_t> stav(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
            const bool novy = umisteni_oken::TUdalostiRamu::Jedine().Orameni(id) != orameniPredtim;
            if (stav && (stav->map_state != XCB_MAP_STATE_VIEWABLE || !novy) &&
                StavRamuOkna(hlidane) != TStavRamu::ZadnyNeprijde)
                return TStavRamu::Prijde;
        }
        return StavRamuOkna(hlidane);
    };
    if (pohled() != TStavRamu::Prijde) {
        krok();
        return nullptr;
    }
    auto* cekani = new TCekaniNaRam(okno, std::move(pohled), std::move(krok), jmeno);
    cekani->SledujOkno(okno);
    return cekani;
}

std::optional<QMargins> RamTitulovanehoOkna(bool pevnaVelikost)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !spravceOkenBezi(c))
        return std::nullopt;
    if (!spravceRekneRam(c)) {
        // A manager that tells no frame beforehand: the one it drew around a titled window of the
        // program's, where there is one.
        naucSeZOken(c, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() == Qt::Window && !bezRamu(w) &&
                (w->minimumSize() == w->maximumSize()) == pevnaVelikost)
                if (const auto it = znameRamy().constFind(druhOkna(w)); it != znameRamy().constEnd())
                    return *it;
        return std::nullopt;
    }
    // A window of the kind, never mapped, that only the question is about.
    const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t vzor = xcb_generate_id(c);
    const uint32_t udalosti = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, vzor, obrazovka->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, obrazovka->root_visual, XCB_CW_EVENT_MASK, &udalosti);
    const xcb_atom_t normalni = atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, vzor, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &normalni);
    if (pevnaVelikost) {
        // WM_NORMAL_HINTS with its least and largest size (flags 16 and 32) the same.
        uint32_t meze[18] = {16 | 32};
        meze[5] = meze[7] = meze[6] = meze[8] = 100;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, vzor, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, meze);
    }
    QMargins ram;
    const bool odpovedel = zeptejSeNaRam(c, vzor, ram);
    xcb_destroy_window(c, vzor);
    xcb_flush(c);
    if (!odpovedel)
        return std::nullopt;
    return ram;
}

QMargins RamOkna(QWidget* okno)
{
    return umisteni_oken::zjistiRam(okno).Ram;
}

bool SpravceBezRozsireni()
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    return c && spravceOkenBezi(c) && !spravceRekneRam(c);
}

std::optional<QMargins> OznamenyRam(WId okno)
{
    xcb_connection_t* c = umisteni_oken::spojeniX();
    QMargins ram;
    if (!c || okno == 0 || !umisteni_oken::precistiRam(c, static_cast<xcb_window_t>(okno), ram))
        return std::nullopt;
    return ram;
}

std::optional<QMargins> RamZeStromu(WId okno)
{
    xcb_connection_t* c = umisteni_oken::spojeniX();
    QMargins ram;
    if (!c || okno == 0 || !umisteni_oken::ramZeStromu(c, static_cast<xcb_window_t>(okno), ram))
        return std::nullopt;
    return ram;
}

bool OknoPodJinym(const QWidget* okno, const QList<QWidget*>& jina)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !okno || !okno->internalWinId())
        return false;
    // The root's children come bottom to top.
    TOdpovedX<xcb_query_tree_reply_t> strom(xcb_query_tree_reply(c, xcb_query_tree(c, koren(c)), nullptr));
    if (!strom)
        return false;
    const xcb_window_t* deti = xcb_query_tree_children(strom.get());
    const xcb_window_t* konec = deti + xcb_query_tree_children_length(strom.get());
    const auto poradi = [&](const QWidget* w) -> qsizetype {
        const auto id = static_cast<xcb_window_t>(w->internalWinId());
        const xcb_window_t ram = vrchniPredek(c, id);
        return std::find(deti, konec, ram == XCB_WINDOW_NONE ? id : ram) - deti;
    };
    const qsizetype jeho = poradi(okno);
    if (deti + jeho == konec)
        return false;
    return std::any_of(jina.begin(), jina.end(), [&](const QWidget* w) {
        if (w == okno || !w->internalWinId())
            return false;
        const qsizetype i = poradi(w);
        return deti + i != konec && i > jeho;
    });
}

void HlasZakrytiOkna(WId okno)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !okno)
        return;
    const auto id = static_cast<xcb_window_t>(okno);
    TOdpovedX<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    // The masks the toolkit asked for stay.
    const uint32_t maska = a ? a->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE : 0;
    if (a && maska != a->your_event_mask)
        xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &maska);
}

std::optional<QMargins> RamOknaBezRozsireni(QWidget* okno)
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!okno || !okno->isWindow() || bezRamu(okno) || !c || !spravceOkenBezi(c) || spravceRekneRam(c))
        return std::nullopt;
    // The question is never asked of such a manager: the frame comes from the tree.
    const TZjistenyRam ram = zjistiRam(okno);
    if (ram.Ram.isNull())
        return std::nullopt;
    return ram.Ram;
}

namespace {

// The rule's place for the window, given what the rule reads and the window's frame.
using TPodminkyOkna = std::function<TPodminkyUmisteni(const QMargins& ram)>;

const QString kOpravaPoOrameni = QStringLiteral("qxOpravaPoOrameni");

// The window's client where the frame stands at the place.
void postavRam(QWidget* okno, const QRect& misto, const QMargins& ram, bool ramJisty)
{
    okno->setGeometry(misto.marginsRemoved(ram));
    // A frame not known for sure: the window manager is told that the place is the frame's, so
    // that the title bar stands on the screen whatever frame it draws.
    if (!ramJisty)
        if (QWindow* handle = okno->windowHandle())
            handle->setFramePosition(misto.topLeft());
}

void umistiPodle(QWidget* okno, TPravidloUmisteni pravidlo, const TPodminkyOkna& podminky)
{
    // The size the window will show at, as showing would lay it out.
    if (!okno->testAttribute(Qt::WA_Resized)) {
        okno->adjustSize();
        okno->setAttribute(Qt::WA_Resized, false);
    }
    // The frame's widths are known before the window is mapped: the client area goes where the
    // frame leaves it, and the window manager, which keeps a client where the program put it,
    // frames it there as it maps it. Nothing moves the window after the framing, so the order and
    // the delay of the manager's answers do not matter.
    UpevniVelikostOkna(okno);
    const QPointer<QWidget> hlidane(okno);
    const umisteni_oken::TZjistenyRam ram = umisteni_oken::zjistiRam(okno);
    // The wait for the frame ran the program's events: the window may have gone meanwhile.
    if (!hlidane)
        return;
    const TPodminkyUmisteni m = podminky(ram.Ram);
    const QRect misto = UmisteniOkna(pravidlo, m);
    const bool wasResized = okno->testAttribute(Qt::WA_Resized);
    if (auto* stara = okno->findChild<TCekaniNaRam*>(kOpravaPoOrameni, Qt::FindDirectChildrenOnly))
        stara->Zrus();
    postavRam(okno, misto, ram.Ram, ram.Jisty);
    if (!wasResized && misto.size() == m.Okno)
        okno->setAttribute(Qt::WA_Resized, false);
    // Placed: a dialog's own showing would centre it over its owner again.
    okno->setAttribute(Qt::WA_Moved);
    if (ram.Jisty)
        return;
    // Placed with another window's frame, or with none: once the window manager has framed it,
    // it stands where the rule puts it with its own frame, once, unless the author took it first.
    okno->setProperty(kCekaNaRam, true);
    CekejNaRam(
        okno,
        [hlidane, pravidlo, podminky] {
            QWidget* w = hlidane.data();
            if (!w)
                return;
            w->setProperty(kCekaNaRam, QVariant());
            auto* priZobrazeni =
                w->findChild<TUmisteniPriZobrazeni*>(kUmisteniPriZobrazeni, Qt::FindDirectChildrenOnly);
            if (!w->isVisible() || (priZobrazeni && !priZobrazeni->Cerstve()))
                return;
            const QWindow* handle = w->windowHandle();
            const QMargins ram = handle ? handle->frameMargins() : QMargins();
            const QRect misto = UmisteniOkna(pravidlo, podminky(ram));
            if (w->frameGeometry() != misto)
                w->setGeometry(misto.marginsRemoved(ram));
            if (priZobrazeni)
                priZobrazeni->Prevezmi(w->geometry());
        },
        kOpravaPoOrameni);
}

const QScreen* obrazovkaOkna(const QWidget* okno, const QWidget* vlastnik)
{
    if (vlastnik && vlastnik->isVisible() && vlastnik->screen())
        return vlastnik->screen();
    return okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void UmistiOkno(QWidget* okno)
{
    if (const QVariant misto = okno->property(kMistoRamu); misto.isValid()) {
        const umisteni_oken::TZjistenyRam ram = umisteni_oken::zjistiRam(okno);
        const QScreen* s = QGuiApplication::screenAt(misto.toPoint());
        if (!s)
            s = obrazovkaOkna(okno, nullptr);
        const QRect plocha = s ? s->availableGeometry() : QRect();
        postavRam(okno, UmisteniNaMiste(misto.toPoint(), okno->size().grownBy(ram.Ram), plocha), ram.Ram, ram.Jisty);
        return;
    }
    TPravidloUmisteni pravidlo = TPravidloUmisteni::Volne;
    PravidloUmisteni(okno, pravidlo);
    umistiPodle(okno, pravidlo, [okno](const QMargins& ram) {
        const QWidget* vlastnik = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
        if (vlastnik && !vlastnik->isVisible())
            vlastnik = nullptr;
        TPodminkyUmisteni m;
        const QScreen* s = obrazovkaOkna(okno, vlastnik);
        m.Obrazovka = s ? s->availableGeometry() : QRect();
        if (vlastnik) {
            m.Vlastnik = vlastnik->frameGeometry();
            m.VlastnikJeDialog = qobject_cast<const QDialog*>(vlastnik) != nullptr;
            m.Tlacitka = TlacitkaOkna(vlastnik);
        }
        m.Nabidka = NabidkaHlavnihoOkna();
        m.Okno = okno->size().grownBy(ram);
        return m;
    });
}

void UmistiDialog(QDialog& dialog)
{
    TPravidloUmisteni pravidlo;
    if (!PravidloUmisteni(&dialog, pravidlo) && !dialog.testAttribute(Qt::WA_Moved))
        NastavPravidloUmisteni(&dialog, TPravidloUmisteni::Volne);
}

void UmistiOkno(QWidget* okno, TPravidloUmisteni pravidlo, const QRect& vlastnik, const QRect& tlacitka,
                const QRect& nabidka)
{
    umistiPodle(okno, pravidlo, [okno, vlastnik, tlacitka, nabidka](const QMargins& ram) {
        TPodminkyUmisteni m;
        const QScreen* s = obrazovkaOkna(okno, nullptr);
        m.Obrazovka = s ? s->availableGeometry() : QRect();
        m.Vlastnik = vlastnik;
        m.VlastnikJeDialog = true;
        m.Tlacitka = tlacitka;
        m.Nabidka = nabidka;
        m.Okno = okno->size().grownBy(ram);
        return m;
    });
}
