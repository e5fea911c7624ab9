#include "UmisteniOken.h"

#include "RamecekOkna.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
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
            break;
        case QEvent::Resize:
            // The program's own change of the size: the place was counted for another one.
            if (m_cerstve && !m_umistuje && !event->spontaneous() && okno->isVisible() && okno->geometry() != m_klient)
                umisti(okno);
            else if (m_cerstve && event->spontaneous() && okno->geometry().size() != m_klient.size())
                m_cerstve = false;
            break;
        case QEvent::Move:
            // The author (or the window manager keeping it on the screen) moved it: it stays.
            if (m_cerstve && event->spontaneous() && okno->geometry().topLeft() != m_klient.topLeft())
                m_cerstve = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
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

xcb_window_t oknoSpravce(xcb_connection_t* c, xcb_window_t okno)
{
    const xcb_atom_t kontrola = atom(c, "_NET_SUPPORTING_WM_CHECK");
    TOdpovedX<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, kontrola, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->format != 32 || r->value_len != 1)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// Whether a window manager runs now that frames windows and tells their frames before it does
// (one that has ended leaves its announcement behind, but not its own window that names itself).
bool spravceRekneRam(xcb_connection_t* c)
{
    const xcb_window_t spravce = oknoSpravce(c, koren(c));
    if (spravce == XCB_WINDOW_NONE || oknoSpravce(c, spravce) != spravce)
        return false;
    const xcb_atom_t hledany = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    TOdpovedX<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, koren(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return false;
    const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    return std::find(a, a + xcb_get_property_value_length(r.get()) / 4, hledany) !=
           a + xcb_get_property_value_length(r.get()) / 4;
}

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

// The frames last told of, by the kind of window (its type, and whether it can be resized):
// what a window gets while the window manager is too slow to answer.
QHash<int, QMargins>& znameRamy()
{
    static QHash<int, QMargins> ramy;
    return ramy;
}

int druhOkna(const QWidget* okno)
{
    return int(okno->windowType()) | (okno->minimumSize() == okno->maximumSize() ? 0x10000 : 0);
}

// How long the program waits for the window manager to tell a window's frame. It answers at once
// when it runs; on a loaded machine it may take a while, and a window placed without its frame
// would stand a title bar's height off its place.
constexpr int kCekaniNaRamMs = 3000;

// Asks the window manager for the frame it will draw around a window it has not framed yet; false
// when it does not answer in time.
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
    while (!precistiRam(c, id, ram)) {
        if (hodiny.elapsed() >= kCekaniNaRamMs)
            return false;
        QThread::usleep(2000);
    }
    return true;
}

} // namespace umisteni_oken

std::optional<QMargins> RamTitulovanehoOkna()
{
    using namespace umisteni_oken;
    xcb_connection_t* c = spojeniX();
    if (!c || !spravceRekneRam(c))
        return std::nullopt;
    // A window of the kind, never mapped, that only the question is about.
    const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t vzor = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, vzor, obrazovka->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, obrazovka->root_visual, 0, nullptr);
    const xcb_atom_t normalni = atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, vzor, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &normalni);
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
    using namespace umisteni_oken;
    if (!okno || !okno->isWindow())
        return {};
    const Qt::WindowType typ = okno->windowType();
    if ((okno->windowFlags() & Qt::FramelessWindowHint) || typ == Qt::ToolTip || typ == Qt::Popup ||
        typ == Qt::SplashScreen)
        return {};
    okno->winId();
    const QWindow* handle = okno->windowHandle();
    const QMargins qt = handle ? handle->frameMargins() : QMargins();
    xcb_connection_t* c = spojeniX();
    if (!c || !spravceRekneRam(c))
        return qt;
    const auto id = static_cast<xcb_window_t>(okno->winId());
    QMargins ram;
    // A window framed once keeps its frame's widths on itself; else the manager is asked for them.
    if (!precistiRam(c, id, ram)) {
        if (!zeptejSeNaRam(c, id, ram)) {
            const auto it = znameRamy().constFind(druhOkna(okno));
            if (it != znameRamy().constEnd())
                return *it;
            return znameRamy().isEmpty() ? qt : *znameRamy().constBegin();
        }
    }
    znameRamy().insert(druhOkna(okno), ram);
    return ram;
}

namespace {

// The rule's place for the window, given what the rule reads and the window's frame.
using TPodminkyOkna = std::function<TPodminkyUmisteni(const QMargins& ram)>;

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
    const QMargins ram = RamOkna(okno);
    const TPodminkyUmisteni m = podminky(ram);
    const QRect misto = UmisteniOkna(pravidlo, m);
    const bool wasResized = okno->testAttribute(Qt::WA_Resized);
    okno->setGeometry(misto.marginsRemoved(ram));
    if (!wasResized && misto.size() == m.Okno)
        okno->setAttribute(Qt::WA_Resized, false);
    // Placed: a dialog's own showing would centre it over its owner again.
    okno->setAttribute(Qt::WA_Moved);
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
        const QMargins ram = RamOkna(okno);
        okno->setGeometry(QRect(misto.toPoint() + QPoint(ram.left(), ram.top()), okno->size()));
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
