#include "RamecekOkna.h"

#include "UmisteniOken.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

constexpr char kPevnaVelikost[] = "QuiloraPevnaVelikost";
constexpr char kFiltrPevneVelikosti[] = "QuiloraFiltrPevneVelikosti";

bool pevna(const QWidget* okno) { return okno->property(kPevnaVelikost).toBool(); }

// Fixes the size a window of a kind that may not be resized shows at, before the window manager
// first frames it: the hints of a size it may neither grow nor shrink take the resize and maximise
// actions away, and the frame's resize handle with them (so the frame differs).
class TPevnaVelikost : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* okno = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show)
            UpevniVelikostOkna(okno);
        else if (e->type() == QEvent::ParentChange && !okno->isWindow() && pevna(okno)) {
            // Taken into another window, whose layout sizes it; its height it keeps as its least.
            okno->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            okno->setMinimumWidth(0);
        }
        return QObject::eventFilter(o, e);
    }
};

bool modalniNaObrazovce(const QWidget* okno) { return okno->isWindow() && okno->isModal() && okno->isVisible(); }

// The modal window in front again, with the keyboard: the windows it blocks take no keys.
void vratNaOci(QWidget* okno)
{
    okno->raise();
    okno->activateWindow();
}

// Brings back a modal window once the window manager has minimised it: after the change is
// delivered, not inside it, so that the toolkit has taken the manager's state as the window's own.
class TNavratModalnichOken : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::WindowStateChange || !o->isWidgetType())
            return QObject::eventFilter(o, e);
        auto* okno = static_cast<QWidget*>(o);
        if (minimalizovaneModalni(okno))
            QMetaObject::invokeMethod(
                okno,
                [okno] {
                    if (!minimalizovaneModalni(okno))
                        return;
                    okno->setWindowState(okno->windowState() & ~Qt::WindowMinimized);
                    vratNaOci(okno);
                },
                Qt::QueuedConnection);
        return QObject::eventFilter(o, e);
    }

private:
    static bool minimalizovaneModalni(const QWidget* okno)
    {
        return modalniNaObrazovce(okno) && (okno->windowState() & Qt::WindowMinimized);
    }
};

// Keeps the topmost modal window above the windows it blocks. The X server tells a window when
// another covers a part of it (a visibility change, also when it is mapped below another); the
// modal window is then raised if one of the windows it blocks stands over it. A window of another
// program over it is left there, and so are the windows it opened itself (a box over a dialog).
class TModalniOknaNahore : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(zprava);
        if ((e->response_type & ~0x80) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* v = reinterpret_cast<const xcb_visibility_notify_event_t*>(e);
        QWidget* modalni = QApplication::activeModalWidget();
        if (v->state != XCB_VISIBILITY_UNOBSCURED && modalni && modalni->internalWinId() == v->window)
            // After the event: the toolkit takes the window's exposure from it first.
            QMetaObject::invokeMethod(this, [okno = QPointer<QWidget>(modalni)] { nahoru(okno); }, Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The X server tells a window of its visibility only when asked to; asked before the
        // window is mapped, so that a window mapped below another hears of it too.
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* okno = static_cast<QWidget*>(o);
            if (okno->isWindow() && okno->isModal())
                HlasZakrytiOkna(okno->internalWinId());
        }
        return QObject::eventFilter(o, e);
    }

private:
    static void nahoru(QWidget* modalni)
    {
        if (!modalni || !modalniNaObrazovce(modalni) || modalni != QApplication::activeModalWidget())
            return;
        QList<QWidget*> blokovana;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && ModalniOknoBlokuje(modalni, w))
                blokovana.append(w);
        if (OknoPodJinym(modalni, blokovana))
            vratNaOci(modalni);
    }
};

void hlidejVelikost(QWidget* okno)
{
    // Found by its name: the filter is no meta-object of its own, and a search by its type would
    // take any other child of the window (a size grip) for it.
    if (!okno->findChild<QObject*>(QLatin1String(kFiltrPevneVelikosti), Qt::FindDirectChildrenOnly)) {
        auto* filtr = new TPevnaVelikost(okno);
        filtr->setObjectName(QLatin1String(kFiltrPevneVelikosti));
        okno->installEventFilter(filtr);
    }
}

} // namespace

void NastavRamecekOkna(QWidget* okno, TRamecekOkna ramecek)
{
    // Asked for one by one: without CustomizeWindowHint the toolkit adds the buttons of the kind's
    // default (a main window's maximise box).
    Qt::WindowFlags f = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (ramecek != TRamecekOkna::MinimalizovatelneOkno)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bool menitelne = false;
    switch (ramecek) {
    case TRamecekOkna::Dialog: f |= Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    case TRamecekOkna::DialogMenitelny: f |= Qt::Dialog; menitelne = true; break;
    case TRamecekOkna::NastrojoveOkno: f |= Qt::Tool | Qt::MSWindowsFixedSizeDialogHint; break;
    case TRamecekOkna::NastrojoveOknoMenitelne: f |= Qt::Tool; menitelne = true; break;
    case TRamecekOkna::HlavniOkno:
    case TRamecekOkna::MinimalizovatelneOkno: f |= Qt::Window | Qt::WindowMinimizeButtonHint; break;
    }
    // Only a window has a border; one that lives in another window takes the kind's default when
    // it floats, which asks for the same buttons.
    if (okno->isWindow())
        okno->setWindowFlags((okno->windowFlags() & Qt::WindowStaysOnTopHint) | f);
    okno->setProperty(kPevnaVelikost, !menitelne);
    hlidejVelikost(okno);
}

void NastavMenitelnostOkna(QWidget* okno, bool menitelne)
{
    if (menitelne != pevna(okno))
        return;
    okno->setProperty(kPevnaVelikost, !menitelne);
    if (menitelne) {
        if (okno->isWindow()) {
            okno->setMinimumSize(0, 0);
            okno->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        return;
    }
    hlidejVelikost(okno);
    if (okno->isVisible())
        UpevniVelikostOkna(okno);
}

void UpevniVelikostOkna(QWidget* okno)
{
    if (okno->isWindow() && pevna(okno) && okno->minimumSize() != okno->maximumSize())
        okno->setFixedSize(okno->size());
}

void ZmenVelikostOkna(QWidget* okno, const QSize& velikost)
{
    if (okno->isWindow() && pevna(okno))
        okno->setFixedSize(velikost);
    else
        okno->resize(velikost);
}

void VracejMinimalizovanaModalniOkna()
{
    static QPointer<TNavratModalnichOken> navrat;
    QCoreApplication* app = QCoreApplication::instance();
    if (navrat || !app)
        return;
    navrat = new TNavratModalnichOken(app);
    app->installEventFilter(navrat);
}

void DrzModalniOknaNahore()
{
    static QPointer<TModalniOknaNahore> straz;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (straz || !app)
        return;
    straz = new TModalniOknaNahore(app);
    app->installEventFilter(straz);
    app->installNativeEventFilter(straz);
}

bool ModalniOknoBlokuje(const QWidget* modalni, const QWidget* okno)
{
    if (!modalni || !okno || modalni == okno || !modalni->isWindow() || !okno->isWindow() ||
        okno->windowType() == Qt::Popup || okno->windowType() == Qt::ToolTip ||
        okno->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return false;
    // Whether the window belongs to the other one: its owners, window by window, lead to it.
    const auto patri = [](const QWidget* w, const QWidget* komu) {
        for (const QWidget* o = w->parentWidget(); o; o = o->parentWidget())
            if (o->window() == komu)
                return true;
        return false;
    };
    switch (modalni->windowModality()) {
    case Qt::NonModal: return false;
    case Qt::WindowModal: return patri(modalni, okno);
    case Qt::ApplicationModal: return !patri(okno, modalni);
    }
    return false;
}
