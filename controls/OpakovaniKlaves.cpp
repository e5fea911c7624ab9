#include "OpakovaniKlaves.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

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
        const auto it = m_klavesy.constFind(e->key());
        if (it == m_klavesy.cend())
            return false;
        if (t == it->uvolnena)
            return true;
        // Pressed again without a release seen: the release went to no window of the program
        // (while its windows switched). A press soon after the key's last event is the repeat;
        // one long after is a new press after a release elsewhere.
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

// A key as the window system names it (its key code), or by its meaning for the events the program
// or a test makes without one.
qint64 KodKlavesy(const QKeyEvent* e)
{
    if (e->nativeScanCode() != 0)
        return e->nativeScanCode();
    return (qint64(1) << 40) | qint64(e->key());
}

// The keys down on the X server's keyboard now, by key code; false without an X display.
bool KlavesyDoleNaX(QSet<qint64>& dole)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* spojeni = x11 ? x11->connection() : nullptr;
    if (!spojeni)
        return false;
    xcb_query_keymap_reply_t* mapa = xcb_query_keymap_reply(spojeni, xcb_query_keymap(spojeni), nullptr);
    if (!mapa)
        return false;
    for (int kod = 0; kod < 256; ++kod)
        if (mapa->keys[kod / 8] & (1u << (kod % 8)))
            dole.insert(kod);
    std::free(mapa);
    return true;
}

// Whether the key is down on the X server's keyboard now; false without an X display.
bool KlavesaDoleNaX(qint64 kod)
{
    QSet<qint64> dole;
    return kod < 256 && KlavesyDoleNaX(dole) && dole.contains(kod);
}

class TStrazModalnichOken : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && w->isModal())
                Zacni(w);
            break;
        case QEvent::Hide:
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                Skonci(w);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return Klavesa(static_cast<QKeyEvent*>(ev));
        default:
            break;
        }
        return QObject::eventFilter(o, ev);
    }

private:
    // What a shown modal window knows of the keys.
    struct TOkno {
        QPointer<QWidget> okno;
        // Keys held from before it showed, with the time of the last release seen (0: none): a
        // press of the same time is the window system's repeat.
        QHash<qint64, unsigned long> drzene;
        // Keys pressed while it is shown: theirs are all their events.
        QSet<qint64> stisknute;
    };

    // The keys down now: the keyboard's own state where the window system tells it, else the
    // presses and releases the program has seen.
    QHash<qint64, unsigned long> DoleTed() const
    {
        QHash<qint64, unsigned long> drzene;
        QSet<qint64> dole;
        if (!KlavesyDoleNaX(dole))
            dole = m_dole;
        for (qint64 k : dole)
            drzene.insert(k, 0);
        return drzene;
    }

    void Zacni(QWidget* w)
    {
        Skonci(w);
        m_okna.push_back({w, DoleTed(), {}});
    }

    void Skonci(QWidget* w)
    {
        const auto pred = m_okna.size();
        std::erase_if(m_okna, [w](const TOkno& s) { return !s.okno || s.okno == w; });
        // The windows below it start again: a key that answered the window above them is held from
        // before for them.
        if (m_okna.size() != pred)
            for (TOkno& s : m_okna) {
                s.drzene = DoleTed();
                s.stisknute.clear();
            }
    }

    bool Klavesa(QKeyEvent* e)
    {
        const qint64 kod = KodKlavesy(e);
        const unsigned long t = e->timestamp();
        const bool opakovani = e->isAutoRepeat();
        // One event is seen once for the window and once for the widget it reaches: the state
        // changes so that the second look decides as the first.
        if (t != 0 && !opakovani) {
            if (e->type() == QEvent::KeyPress)
                m_dole.insert(kod);
            else if (e->type() == QEvent::KeyRelease)
                m_dole.remove(kod);
        }
        QWidget* modalni = QApplication::activeModalWidget();
        if (!modalni)
            return false;
        const auto it = std::find_if(m_okna.begin(), m_okna.end(), [modalni](const TOkno& s) { return s.okno == modalni; });
        if (it == m_okna.end())
            return false;
        TOkno& s = *it;
        // The release that X sends first of each repeat of a held key is marked as a repeat only when
        // its press already waits in the queue; the first repeat after X's delay often comes alone. A
        // key the keyboard still holds is not let go, whatever the flag says.
        const bool drzenaNaX = e->type() == QEvent::KeyRelease && KlavesaDoleNaX(kod);
        if (s.stisknute.contains(kod))
            return drzenaNaX;
        bool spolknout = true;
        if (e->type() == QEvent::KeyRelease) {
            // The end of a press this window never had; or the first half of a repeat.
            unsigned long& uvolnena = s.drzene[kod];
            if (!opakovani && t != 0 && !drzenaNaX)
                uvolnena = t;
        } else {
            const auto drzena = s.drzene.constFind(kod);
            const bool novy = drzena == s.drzene.cend()
                                  ? !opakovani
                                  : !opakovani && (t == 0 || (*drzena != 0 && t != *drzena));
            if (novy) {
                spolknout = false;
                if (e->type() == QEvent::KeyPress) {
                    s.drzene.remove(kod);
                    s.stisknute.insert(kod);
                }
            } else if (drzena == s.drzene.cend() && e->type() == QEvent::KeyPress) {
                s.drzene.insert(kod, 0);
            }
        }
        if (spolknout && e->type() == QEvent::ShortcutOverride)
            e->accept(); // no shortcut fires either
        return spolknout;
    }

    std::vector<TOkno> m_okna;
    QSet<qint64> m_dole;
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
