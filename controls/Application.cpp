#include "Application.h"

#include "CeskePreklady.h"
#include "Dialogs.h"
#include "SysUtils.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallCzechTranslations(*this);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverSafely([&] { return QApplication::notify(receiver, event); });
}

bool DeliverSafely(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const Exception& e) {
        ShowApplicationError(e.Message());
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void ShowApplicationError(const QString& message) { ShowMessage(message); }
