#include "Application.h"

#include "CeskePreklady.h"
#include "Dialogs.h"
#include "MotivIkon.h"
#include "OpakovaniKlaves.h"
#include "SysUtils.h"

#include <QWidget>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallCzechTranslations(*this);
    NastavMotivIkon();
    HlidejKlavesyModalnichOken();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_hintHidePause >= 0)
        if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->toolTipDuration() < 0)
            widget->setToolTipDuration(m_hintHidePause);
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
