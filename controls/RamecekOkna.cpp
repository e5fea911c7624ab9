#include "RamecekOkna.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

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
                    okno->raise();
                    okno->activateWindow();
                },
                Qt::QueuedConnection);
        return QObject::eventFilter(o, e);
    }

private:
    static bool minimalizovaneModalni(const QWidget* okno)
    {
        return okno->isWindow() && okno->isModal() && okno->isVisible() && (okno->windowState() & Qt::WindowMinimized);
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
