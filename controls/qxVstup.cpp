#include "qxVstup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

constexpr const char* BlokovanyVstup = "qxBlokovanyVstup";

bool jeVstup(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// One filter on the application sees every event before its receiver; it drops the input of
// windows marked as blocked. The mark is a property of the window, so a window that goes away
// takes it with it.
class TFiltrVstupu : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!jeVstup(event->type()))
            return false;
        // Input from the window system reaches the native window first; stopping it there
        // also keeps a click from moving the focus, which happens before any widget sees it.
        if (watched->isWindowType())
            return watched->property(BlokovanyVstup).toBool();
        if (!watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        return window && window->property(BlokovanyVstup).toBool();
    }
};

void nainstalujFiltr()
{
    static QPointer<QObject> filtr;
    if (filtr || !QCoreApplication::instance())
        return;
    filtr = new TFiltrVstupu;
    filtr->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtr);
}

std::vector<QWidget*> tabList(const QWidget* parent)
{
    std::vector<QWidget*> list;
    if (!parent)
        return list;
    // The focus chain runs through the whole window; the parent's own focusable children are
    // taken in the order it visits them.
    QWidget* w = parent->nextInFocusChain();
    for (int guard = 0; w && w != parent && guard < 100000; ++guard, w = w->nextInFocusChain())
        if (w->parentWidget() == parent && !w->isWindow() && (w->focusPolicy() & Qt::TabFocus))
            list.push_back(w);
    return list;
}

} // namespace

void BlokujVstup(QWidget* window, bool blokovat)
{
    if (!window)
        return;
    if (blokovat)
        nainstalujFiltr();
    window->setProperty(BlokovanyVstup, blokovat);
    if (QWindow* handle = window->windowHandle())
        handle->setProperty(BlokovanyVstup, blokovat);
}

bool JeVstupBlokovan(const QWidget* window) { return window && window->property(BlokovanyVstup).toBool(); }

int TabOrderOf(const QWidget* control)
{
    if (!control)
        return -1;
    const std::vector<QWidget*> list = tabList(control->parentWidget());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == control)
            return static_cast<int>(i);
    return -1;
}

void SetTabOrderOf(QWidget* control, int order)
{
    if (!control || !control->parentWidget())
        return;
    std::vector<QWidget*> list = tabList(control->parentWidget());
    std::erase(list, control);
    const size_t place = static_cast<size_t>(std::clamp(order, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), control);
    // Qt takes a pair whose second control follows the first only by wrapping round the chain
    // as already in order; while the parent itself counts as a stop, nothing wraps.
    QWidget* parent = control->parentWidget();
    const Qt::FocusPolicy policy = parent->focusPolicy();
    parent->setFocusPolicy(Qt::TabFocus);
    for (size_t i = 1; i < list.size(); ++i)
        QWidget::setTabOrder(list[i - 1], list[i]);
    parent->setFocusPolicy(policy);
}
