#pragma once
// What the player's tests share: a folder standing in for the program's folder, its ini file,
// tests that end by themselves, catching the message boxes, and a real display to play on.
#include "CodePage.h"
#include "Displej.h"
#include "TestFixtures.h"
#include "MessageCatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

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

// A copy of the player in the folder, where it reads the ini file named like itself; empty when
// it cannot be copied.
inline QString CopyOfPlayer(const QString& player, const QString& folder)
{
    const QString copy = QDir(folder).filePath(QFileInfo(player).fileName());
    if (!QFile::copy(player, copy))
        return QString();
    QFile(copy).setPermissions(QFile::permissions(player));
    return copy;
}

// Waits for a started player to end by itself; one still running after the time is killed.
// True when it ended; its output either way.
inline bool WaitForEnd(QProcess& player, QByteArray& output, int ms = 60000)
{
    const bool ended = player.waitForFinished(ms);
    output = player.readAll();
    if (!ended) {
        player.kill();
        player.waitForFinished();
    }
    return ended;
}

// What a process that should have ended long ago is doing, for the report of its test: its
// threads' states, every thread's stack where gdb is there to read them (its own waits are all
// bounded, so a stack that stays is where it hangs), and the windows on its display (a box left
// open with nobody to answer it).
inline QString StavVisicihoProcesu(const fixtures::Displej& displej, qint64 pid)
{
    QString stav = QStringLiteral("\nits threads: ") + fixtures::VlaknaProcesu(pid).stavy;
    if (!QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        stav += QStringLiteral("\nits stacks:\n") +
                displej.Vystup(QStringLiteral("gdb"),
                               {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"), QStringLiteral("-nx"),
                                QStringLiteral("-ex"), QStringLiteral("thread apply all bt 40")},
                               30000);
    return stav + QStringLiteral("\nthe windows:\n") +
           displej.Vystup(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
}

// Runs one test of this test program again in a child process shown on a display of its own with
// a window manager, with the variable set so that the test knows it is the child there. Empty once
// the child passed; else what is missing or the child's output.
// The window manager is openbox unless the caller starts another one on the display.
inline QString TestNaDispleji(const char* promenna, const QString& test, int ms = 180000,
                              const std::function<QString(fixtures::Displej&)>& spustSpravce = {})
{
    for (const char* program : {"Xvfb", "xdotool", "openbox", "xprop", "xwininfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QString::fromLatin1(program) + QStringLiteral(" is missing (tools/setup installs it)");
    fixtures::Displej displej;
    if (displej.Jmeno.isEmpty())
        return QStringLiteral("Xvfb did not start");
    if (const QString spravce = spustSpravce ? spustSpravce(displej) : displej.SpustSpravceOken(); !spravce.isEmpty())
        return spravce;
    QProcess dite;
    QProcessEnvironment env = displej.Prostredi();
    env.insert(QString::fromLatin1(promenna), QStringLiteral("1"));
    dite.setProcessEnvironment(env);
    dite.setProcessChannelMode(QProcess::MergedChannels);
    dite.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    // The child's own waits are bounded; a loaded two-core machine may need most of them.
    if (!dite.waitForFinished(ms)) {
        const QString stav = StavVisicihoProcesu(displej, dite.processId());
        dite.kill();
        dite.waitForFinished();
        return QStringLiteral("the child did not end: ") + QString::fromLocal8Bit(dite.readAll()) + stav;
    }
    const QByteArray vystup = dite.readAll();
    if (dite.exitCode() != 0 || !vystup.contains("[  PASSED  ] 1 test"))
        return QString::fromLocal8Bit(vystup);
    return QString();
}

// Catches every message box: keeps its text and closes it with "OK".
using CaughtMessages = MessageCatcher;

// An X server of its own for a test, with the pupil's mouse and keyboard on it.
using fixtures::Displej;

// The real player playing one test on a display of its own: the test and the ini file listing
// it are written into a folder beside a copy of the player, which is started there.
//
//   HracNaDispleji h;
//   ASSERT_EQ(h.Spust(quilrun, dir.path(), test, "uloha", "Page title"), QString());
//   h.displej.Klikni(h.okno, QPoint(10, 10));
//   QByteArray output;
//   ASSERT_TRUE(h.Konec(output));
struct HracNaDispleji {
    // What is missing or failed; empty once the page titled so shows.
    QString Spust(const QString& quilrun, const QString& folder, const fixtures::Test& test, const QString& base,
                  const QString& titulek)
    {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is missing (tools/setup installs it)").arg(QLatin1String(tool));
        if (displej.Jmeno.isEmpty())
            return QStringLiteral("Xvfb did not start");
        return SpustNa(displej, hrac, okno, quilrun, folder, test, base, titulek);
    }
    // The same on a display of another's (beside the editor, say): the player runs in the process
    // given, its page's window is found into okno.
    static QString SpustNa(const Displej& displej, QProcess& hrac, QString& okno, const QString& quilrun,
                           const QString& folder, const fixtures::Test& test, const QString& base, const QString& titulek)
    {
        fixtures::WriteTst(test, folder, base);
        WriteIni(QDir(folder).filePath(QStringLiteral("quilrun.ini")), {base + QStringLiteral(".tst=") + titulek});
        return SpustKopii(displej, hrac, okno, quilrun, folder, titulek);
    }
    // A copy of the player started in the folder (its tests and ini file written there already),
    // its window of the title found into okno once it shows and settles; empty when it does.
    static QString SpustKopii(const Displej& displej, QProcess& hrac, QString& okno, const QString& quilrun,
                              const QString& folder, const QString& titulek)
    {
        const QString program = CopyOfPlayer(quilrun, folder);
        if (program.isEmpty())
            return QStringLiteral("the player could not be copied from ") + quilrun;
        hrac.setProcessEnvironment(displej.Prostredi());
        hrac.setProcessChannelMode(QProcess::MergedChannels);
        hrac.start(program, {});
        if (!hrac.waitForStarted(10000))
            return QStringLiteral("the player did not start");
        okno = displej.Okno(titulek);
        if (okno.isEmpty())
            return QStringLiteral("no window titled ") + titulek + QStringLiteral(" (shown: ") +
                   displej.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    QStringLiteral("."), QStringLiteral("getwindowname"), QStringLiteral("%@")})
                       .replace(u'\n', QStringLiteral(", ")) +
                   QStringLiteral("): ") + QString::fromLocal8Bit(hrac.readAll());
        if (!displej.CekejNaKlid(okno))
            return QStringLiteral("the window titled ") + titulek + QStringLiteral(" did not settle");
        return QString();
    }
    // Waits for the player to end by itself; its output either way.
    bool Konec(QByteArray& vystup) { return WaitForEnd(hrac, vystup); }

    Displej displej;
    QProcess hrac;
    QString okno;
};

} // namespace playerfix
