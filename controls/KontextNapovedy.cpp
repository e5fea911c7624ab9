/*
 * Help contexts are positive integers stored as an object property. The lookup walks up from a
 * widget through parents and owning windows to the first positive value. Each TCestaNapovedy
 * filters every application event, but only the one built last and still alive handles F1. It
 * calls its display callback and consumes the key; menus try the active item's context first and
 * are closed before help appears.
 */
#include "KontextNapovedy.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

const char* const kVlastnost = "HelpContext";

// The routes standing, the last installed answering.
std::vector<TCestaNapovedy*>& cesty()
{
    static std::vector<TCestaNapovedy*> c;
    return c;
}

// The window a window belongs to: its parent widget, else the window it stands above (a window
// made without a parent but shown for another).
const QWidget* vlastnik(const QWidget* okno)
{
    // A parent widget wins; otherwise the top-level widget whose window is this one's transient
    // parent is the owner.
    if (const QWidget* rodic = okno->parentWidget())
        return rodic;
    const QWindow* nad = okno->windowHandle() ? okno->windowHandle()->transientParent() : nullptr;
    if (!nad)
        return nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != okno && w->windowHandle() == nad)
            return w;
    return nullptr;
}

} // namespace

void NastavKontextNapovedy(QObject* objekt, int kontext)
{
    if (objekt)
        objekt->setProperty(kVlastnost, kontext);
}

int KontextNapovedy(const QWidget* widget)
{
    // Bounded: an owner chain that loops back must not hang F1.
    int kroku = 0;
    for (const QWidget* w = widget; w && kroku < 1000; w = vlastnik(w), ++kroku) {
        // A missing property reads as 0, so a widget without a context defers to its owner: a
        // button in a dialog set to 12 yields 12.
        const int kontext = w->property(kVlastnost).toInt();
        if (kontext > 0)
            return kontext;
    }
    return 0;
}

int KontextNapovedyMenu(const QMenu* menu)
{
    if (!menu)
        return 0;
    if (const QAction* polozka = menu->activeAction()) {
        const int kontext = polozka->property(kVlastnost).toInt();
        if (kontext > 0)
            return kontext;
    }
    return KontextNapovedy(menu);
}

bool PozadejONapovedu(const QWidget* odkud)
{
    const int kontext = KontextNapovedy(odkud);
    return kontext > 0 && TCestaNapovedy::Aktivni() && TCestaNapovedy::Aktivni()->Zobraz(kontext);
}

TCestaNapovedy::TCestaNapovedy(std::function<void(int)> zobraz, QObject* parent)
    : QObject(parent), m_zobraz(std::move(zobraz))
{
    cesty().push_back(this);
    qApp->installEventFilter(this);
}

TCestaNapovedy::~TCestaNapovedy()
{
    qApp->removeEventFilter(this);
    cesty().erase(std::remove(cesty().begin(), cesty().end(), this), cesty().end());
}

TCestaNapovedy* TCestaNapovedy::Aktivni() { return cesty().empty() ? nullptr : cesty().back(); }

bool TCestaNapovedy::Zobraz(int kontext)
{
    if (kontext <= 0 || !m_zobraz)
        return false;
    m_zobraz(kontext);
    return true;
}

bool TCestaNapovedy::eventFilter(QObject* watched, QEvent* event)
{
    // Only the topmost route acts, so stacked routes show help once.
    if (event->type() != QEvent::KeyPress || Aktivni() != this)
        return false;
    const auto* klavesa = static_cast<QKeyEvent*>(event);
    // Only plain F1 is taken; the keypad flag is ignored, and Shift+F1 and similar keys pass on.
    if (klavesa->key() != Qt::Key_F1 || (klavesa->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        const int kontext = KontextNapovedyMenu(menu);
        if (kontext <= 0)
            return false;
        // The menus close first, as a command chosen from them would close them.
        while (QWidget* otevrene = QApplication::activePopupWidget())
            if (!otevrene->close())
                break;
        Zobraz(kontext);
        return true;
    }
    const int kontext = KontextNapovedy(widget);
    return kontext > 0 && Zobraz(kontext);
}
