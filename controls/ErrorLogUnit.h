#pragma once
// Reports an internal inconsistency of the editor in the plain message box; writes nothing.
#include <QDateTime>
#include <QString>

// "ErrorLog", the time as "dd.mm.yyyy hh:nn:ss", the place and the text, separated by single
// carriage returns.
QString ErrorLogText(const QString& place, const QString& text, const QDateTime& when);
// Shows ErrorLogText for now and returns when the box is closed.
void ErrorLog(const QString& place, const QString& text);
