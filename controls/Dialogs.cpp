#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

std::function<void(QMessageBox&)> ShowMessageHook;

void ShowMessage(const QString& text)
{
    QString title = QGuiApplication::applicationDisplayName();
    // A lone carriage return breaks the line too.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (ShowMessageHook)
        ShowMessageHook(box);
    box.exec();
}
