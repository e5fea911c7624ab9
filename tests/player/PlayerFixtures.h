#pragma once
// What the player's tests share: a folder standing in for the program's folder, its ini file,
// tests that end by themselves, and catching the message boxes.
#include "CodePage.h"
#include "TestFixtures.h"
#include "MessageCatcher.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace playerfix {

// A test whose start page writes a line into the results record, saves the record as
// "vysledky" beside the test and ends the page towards the end of the test.
inline fixtures::Test SelfEndingTest(const QString& line = QStringLiteral("Ahoj z testu"))
{
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Data.Caption = QStringLiteral("Úvod");
    uvod.Data.Akce.Add(QStringLiteral("zapz"), line, 0);
    uvod.Data.Akce.Add(QStringLiteral("zazu"), QStringLiteral("vysledky"), 0);
    uvod.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    t.Pages.push_back(uvod);
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

// Writes the ini file's section "Spustit" with the given lines, in code page 1250 or UTF-8.
inline void WriteIni(const QString& path, const QStringList& lines, bool utf8 = false)
{
    const QString text = QStringLiteral("[Spustit]\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(utf8 ? text.toUtf8() : StringToCp1250(text));
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Catches every message box: keeps its text and closes it with "OK".
using CaughtMessages = MessageCatcher;

} // namespace playerfix
