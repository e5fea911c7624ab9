#include "OpakovaniKlaves.h"

#include "StrazKlaves.h"
#include "SuroveUdalostiX.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QSet>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// A key as the window system names it (its key code), or by its meaning for the events the program
// or a test makes without one.
qint64 KodKlavesy(const QKeyEvent* e)
{
    if (e->nativeScanCode() != 0)
        return e->nativeScanCode();
    return (qint64(1) << 40) | qint64(e->key());
}

xcb_connection_t* SpojeniX()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The keys down on the X server's keyboard now, by key code; empty without an X display.
std::optional<QSet<qint64>> KlavesyDoleNaX()
{
    xcb_connection_t* spojeni = SpojeniX();
    if (!spojeni)
        return std::nullopt;
    xcb_query_keymap_reply_t* mapa = xcb_query_keymap_reply(spojeni, xcb_query_keymap(spojeni), nullptr);
    if (!mapa)
        return std::nullopt;
    QSet<qint64> dole;
    for (int kod = 0; kod < 256; ++kod)
        if (mapa->keys[kod / 8] & (1u << (kod % 8)))
            dole.insert(kod);
    std::free(mapa);
    return dole;
}

// What the X server tells of the keyboard. Its raw events are every press and release of a finger,
// whichever window had the keyboard, and no repeats; they come before the key events they make, in
// one stream with them and with the same times. A key event is thus placed among them by its time:
// a press is a finger's when a raw press of its time was heard, a repeat when the key was down
// then; a release leaves the key down when it is a repeat's. Without the raw events (an older
// server) the keyboard is read as it stands at the question; without X nothing is known.
class TKlavesniceX : public QObject, public QAbstractNativeEventFilter, public TFaktaKlavesnice {
public:
    explicit TKlavesniceX(QObject* rodic) : QObject(rodic)
    {
        if (!SpojeniX())
            return;
        m_rozsireni =
            VyberSuroveUdalosti(XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE);
        if (m_rozsireni == 0)
            return;
        // Read after the raw events are asked for: a key let go in between is heard.
        m_pocatek = KlavesyDoleNaX().value_or(QSet<qint64>());
        qApp->installNativeEventFilter(this);
    }
    ~TKlavesniceX() override
    {
        if (m_rozsireni != 0 && qApp)
            qApp->removeNativeEventFilter(this);
    }

    std::optional<QSet<qint64>> KlavesyDole() const override { return KlavesyDoleNaX(); }

    std::optional<bool> Dole(qint64 kod, unsigned long cas) const override
    {
        if (kod <= 0 || kod > 255)
            return std::nullopt;
        if (m_rozsireni == 0) {
            const std::optional<QSet<qint64>> dole = KlavesyDoleNaX();
            return dole ? std::optional<bool>(dole->contains(kod)) : std::nullopt;
        }
        const QList<TSurova>& udalosti = m_udalosti[kod];
        if (cas == 0)
            return udalosti.isEmpty() ? m_pocatek.contains(kod) : udalosti.constLast().dole;
        for (auto it = udalosti.crbegin(); it != udalosti.crend(); ++it)
            if (static_cast<std::int32_t>(static_cast<std::uint32_t>(cas) - it->cas) >= 0)
                return it->dole;
        // Before all the events kept: the key stood as the first of them did not leave it.
        return udalosti.isEmpty() ? m_pocatek.contains(kod) : !udalosti.constFirst().dole;
    }

    std::optional<bool> Opakovani(qint64 kod, unsigned long cas) const override
    {
        if (m_rozsireni == 0 || kod <= 0 || kod > 255 || cas == 0)
            return std::nullopt;
        for (const TSurova& u : m_udalosti[kod])
            if (u.dole && u.cas == static_cast<std::uint32_t>(cas))
                return false;
        // Down with no finger's press at that time: the keyboard repeats it. A press of a key that
        // is up was sent by a program, not made on the keyboard.
        if (Dole(kod, cas).value_or(false))
            return true;
        return std::nullopt;
    }

protected:
    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        const std::uint16_t druh = TypSuroveUdalosti(typ, zprava, m_rozsireni);
        if (druh != XCB_INPUT_RAW_KEY_PRESS && druh != XCB_INPUT_RAW_KEY_RELEASE)
            return false;
        const auto* surova = static_cast<const xcb_input_raw_key_press_event_t*>(zprava);
        if (surova->detail > 255)
            return false;
        QList<TSurova>& udalosti = m_udalosti[surova->detail];
        // A few of each key are enough: a key event comes right after its raw event.
        if (udalosti.size() >= 16)
            udalosti.removeFirst();
        udalosti.append({surova->time, druh == XCB_INPUT_RAW_KEY_PRESS});
        return false;
    }

private:
    struct TSurova {
        std::uint32_t cas;
        bool dole; // a press, else a release
    };
    std::uint8_t m_rozsireni = 0;
    QSet<qint64> m_pocatek; // the keys down when the raw events began
    QHash<qint64, QList<TSurova>> m_udalosti;
};

const TFaktaKlavesnice* FaktaKlavesniceX()
{
    static TKlavesniceX* fakta = nullptr;
    if (!fakta && qApp) {
        fakta = new TKlavesniceX(qApp);
        QObject::connect(fakta, &QObject::destroyed, [] { fakta = nullptr; });
    }
    return fakta;
}

struct TStavKlavesy {
    bool drzena = false;
    unsigned long stisknuta = 0; // the time of the press that began the hold
    unsigned long uvolnena = 0; // the time of the last release
    unsigned long posledni = 0; // the time of the last event of the key
    unsigned long predchozi = 0; // the time of the event before it
};

// X repeats a held key after at most this pause (its delay before the first repeat is shorter).
constexpr unsigned long MaxOdstupOpakovani = 1000;

class TSledovaniKlaves : public QObject {
public:
    using QObject::QObject;

    bool Opakovani(const QKeyEvent* e) const
    {
        if (e->isAutoRepeat())
            return true;
        const unsigned long t = e->timestamp();
        if (t == 0)
            return false;
        // The window system tells it where it can.
        if (const std::optional<bool> x = m_fakta ? m_fakta->Opakovani(KodKlavesy(e), t) : std::nullopt)
            return *x;
        const auto it = m_klavesy.constFind(e->key());
        if (it == m_klavesy.cend())
            return false;
        if (t == it->uvolnena)
            return true;
        // Pressed again without a release seen, where the window system does not tell: the release
        // went to no window of the program (while its windows switched). A press soon after the
        // key's last event is the repeat; one long after is a new press after a release elsewhere.
        return it->drzena && t != it->stisknuta && t - it->predchozi <= MaxOdstupOpakovani;
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        // One event is seen once for the window and once for the widget it reaches; the state
        // changes only by the event's time, so the second look changes nothing.
        if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<const QKeyEvent*>(ev);
            const unsigned long t = k->timestamp();
            if (t != 0 && !k->isAutoRepeat()) {
                TStavKlavesy& s = m_klavesy[k->key()];
                if (t != s.posledni) {
                    s.predchozi = s.posledni;
                    s.posledni = t;
                }
                if (ev->type() == QEvent::KeyRelease) {
                    s.drzena = false;
                    s.uvolnena = t;
                } else if (!s.drzena) {
                    s.drzena = true;
                    s.stisknuta = t;
                }
            }
        }
        return QObject::eventFilter(o, ev);
    }

private:
    const TFaktaKlavesnice* m_fakta = FaktaKlavesniceX();
    QHash<int, TStavKlavesy> m_klavesy;
};

TSledovaniKlaves* g_sledovani = nullptr;

} // namespace

void SledujOpakovaniKlaves()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (g_sledovani || !app)
        return;
    g_sledovani = new TSledovaniKlaves(app);
    QObject::connect(g_sledovani, &QObject::destroyed, [] { g_sledovani = nullptr; });
    app->installEventFilter(g_sledovani);
}

bool JeOpakovaniKlavesy(const QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return true;
    return g_sledovani && g_sledovani->Opakovani(e);
}

namespace {

// The modal windows' rule (StrazKlaves) fed with the application's events.
class TStrazModalnichOken : public QObject {
public:
    explicit TStrazModalnichOken(QObject* rodic) : QObject(rodic), m_straz(FaktaKlavesniceX()) {}

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && w->isModal()) {
                m_straz.Ukazano(w);
                if (!m_sledovana.contains(w)) {
                    m_sledovana.insert(w);
                    connect(w, &QObject::destroyed, this, [this, w] {
                        m_sledovana.remove(w);
                        m_straz.Skryto(w);
                    });
                }
            }
            break;
        case QEvent::Hide:
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                m_straz.Skryto(w);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            auto* e = static_cast<QKeyEvent*>(ev);
            const TStrazKlaves::TDruh druh = ev->type() == QEvent::KeyPress     ? TStrazKlaves::TDruh::Stisk
                                             : ev->type() == QEvent::KeyRelease ? TStrazKlaves::TDruh::Uvolneni
                                                                                : TStrazKlaves::TDruh::Zkratka;
            if (m_straz.Propustit(QApplication::activeModalWidget(), druh, KodKlavesy(e), e->timestamp(),
                                  e->isAutoRepeat()))
                return false;
            if (druh == TStrazKlaves::TDruh::Zkratka)
                e->accept(); // no shortcut fires either
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(o, ev);
    }

private:
    TStrazKlaves m_straz;
    QSet<const QObject*> m_sledovana;
};

TStrazModalnichOken* g_straz = nullptr;

} // namespace

void HlidejKlavesyModalnichOken()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (g_straz || !app)
        return;
    g_straz = new TStrazModalnichOken(app);
    QObject::connect(g_straz, &QObject::destroyed, [] { g_straz = nullptr; });
    app->installEventFilter(g_straz);
}
