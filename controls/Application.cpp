#include "Application.h"

#include "CeskePreklady.h"
#include "Dialogs.h"
#include "MotivIkon.h"
#include "OpakovaniKlaves.h"
#include "RamecekOkna.h"
#include "SysUtils.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Qt 6.4's text boxes read the first format of pasted data without asking whether there is one:
// Ctrl+V from a clipboard that holds no format, or the middle button while no program holds the X
// selection, reads through a null pointer. Such a paste has nothing to insert, so it is not
// delivered at all.
bool VlozeniBezFormatu(QObject* receiver, QEvent* event)
{
    QClipboard::Mode zdroj;
    QWidget* pole = nullptr;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        zdroj = QClipboard::Clipboard;
        pole = qobject_cast<QWidget*>(receiver);
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        // The middle button pastes where it is released: on the text box's viewport.
        zdroj = QClipboard::Selection;
        auto* viewport = qobject_cast<QWidget*>(receiver);
        pole = viewport ? viewport->parentWidget() : nullptr;
        if (auto* oblast = qobject_cast<QAbstractScrollArea*>(pole); !oblast || oblast->viewport() != viewport)
            return false;
    } else
        return false;
    const auto* prosty = qobject_cast<QPlainTextEdit*>(pole);
    const auto* formatovany = qobject_cast<QTextEdit*>(pole);
    if (!(prosty && !prosty->isReadOnly()) && !(formatovany && !formatovany->isReadOnly()))
        return false;
    const QClipboard* schranka = QGuiApplication::clipboard();
    if (zdroj == QClipboard::Selection && !schranka->supportsSelection())
        return false;
    const QMimeData* data = schranka->mimeData(zdroj);
    return data && data->formats().isEmpty();
}

// The toolkit lets an application-wide shortcut through while a pop-up menu is open even when a
// modal dialog blocks the window the shortcut belongs to: the editor's "Nový prázdný test" could
// then close the test, and with it the page whose dialog (and the menu's own nested loop) was
// still running. The shortcut fires only where the modal dialog itself would let input through:
// in the dialog and the windows it opened.
bool ZkratkaBlokovanehoOkna(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Shortcut || !QApplication::activePopupWidget())
        return false;
    auto* akce = qobject_cast<QAction*>(receiver);
    QWidget* modalni = QApplication::activeModalWidget();
    if (!akce || !modalni)
        return false;
    for (QObject* objekt : akce->associatedObjects())
        for (auto* w = qobject_cast<QWidget*>(objekt); w; w = w->parentWidget())
            if (w == modalni)
                return false;
    return true;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallCzechTranslations(*this);
    NastavMotivIkon();
    HlidejKlavesyModalnichOken();
    VracejMinimalizovanaModalniOkna();
    DrzModalniOknaNahore();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_hintHidePause >= 0)
        if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->toolTipDuration() < 0)
            widget->setToolTipDuration(m_hintHidePause);
    if (VlozeniBezFormatu(receiver, event) || ZkratkaBlokovanehoOkna(receiver, event))
        return true;
    return DeliverSafely([&] { return QApplication::notify(receiver, event); });
}

bool DeliverSafely(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const Exception& e) {
        ShowApplicationError(e.Message());
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    } catch (...) {
        // Whatever was thrown, it never crosses the event loop.
        ShowApplicationError(QStringLiteral("Neznámá chyba!"));
    }
    return false;
}

void ShowApplicationError(const QString& message) { ShowMessage(message); }
