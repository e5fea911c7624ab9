/*
 * ErrorLog passes the current time to ErrorLogText, which takes the time as an argument, and shows
 * the resulting text.
 */
#include "ErrorLogUnit.h"

#include "Dialogs.h"
#include "Formatting.h"

QString ErrorLogText(const QString& place, const QString& text, const QDateTime& when)
{
    return QStringLiteral("ErrorLog\r") + FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), when) + u'\r' +
           place + u'\r' + text;
}

void ErrorLog(const QString& place, const QString& text)
{
    ShowMessage(ErrorLogText(place, text, QDateTime::currentDateTime()));
}
