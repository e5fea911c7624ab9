#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

std::function<void(QMessageBox&)> ShowMessageHook;

void ShowMessage(const QString& text)
{
    QString title = QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (ShowMessageHook)
        ShowMessageHook(box);
    box.exec();
}
