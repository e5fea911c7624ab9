#include "OpakovaniKlaves.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>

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
