#pragma once
// What the player's tests share: a folder standing in for the program's folder, its ini file,
// tests that end by themselves, catching the message boxes, and a real display to play on.
#include "CodePage.h"
#include "TestFixtures.h"
#include "MessageCatcher.h"

#include <QDir>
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
inline bool WaitForEnd(QProcess& player, QByteArray& output, int ms = 30000)
{
    const bool ended = player.waitForFinished(ms);
    output = player.readAll();
    if (!ended) {
        player.kill();
        player.waitForFinished();
    }
    return ended;
}

// Catches every message box: keeps its text and closes it with "OK".
using CaughtMessages = MessageCatcher;

// An X server of its own for a test (Xvfb), with the pupil's mouse and keyboard on it (xdotool).
class Displej {
public:
    Displej()
    {
        m_xvfb.setProgram(QStringLiteral("Xvfb"));
        m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        m_xvfb.start();
        if (!m_xvfb.waitForStarted(10000))
            return;
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains('\n'); ++i) {
            m_xvfb.waitForReadyRead(100);
            out += m_xvfb.readAllStandardOutput();
        }
        bool ok = false;
        const int n = out.trimmed().toInt(&ok);
        if (ok)
            Jmeno = QStringLiteral(":%1").arg(n);
    }
    ~Displej()
    {
        if (m_wm.state() != QProcess::NotRunning) {
            m_wm.terminate();
            if (!m_wm.waitForFinished(5000))
                m_wm.kill();
        }
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(5000))
            m_xvfb.kill();
    }
    Displej(const Displej&) = delete;
    Displej& operator=(const Displej&) = delete;

    // The environment of a program shown on this display.
    QProcessEnvironment Prostredi() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), Jmeno);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("XAUTHORITY"));
        return env;
    }
    QString Xdotool(const QStringList& args) const
    {
        QProcess x;
        x.setProcessEnvironment(Prostredi());
        x.start(QStringLiteral("xdotool"), args);
        // A search that waits for a window waits as long as a loaded machine needs to show it.
        x.waitForFinished(60000);
        return QString::fromLocal8Bit(x.readAllStandardOutput()).trimmed();
    }
    // The first shown window whose title matches, once it shows (empty when none does).
    QString Okno(const QString& titulek) const
    {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), titulek})
            .section(u'\n', 0, 0);
    }
    // Waits until no shown window's title matches (20 s at most); true when none does.
    bool CekejNaZavreni(const QString& titulek) const
    {
        for (int i = 0; i < 100; ++i) {
            if (Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titulek})
                    .isEmpty())
                return true;
            QThread::msleep(200);
        }
        return false;
    }
    // A click at a point of a window, in the window's own coordinates.
    void Klikni(const QString& okno, QPoint p) const
    {
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), okno, QString::number(p.x()),
                 QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(150);
    }
    // Starts a window manager (openbox) on the display, as a real desktop has one: it places,
    // frames and activates the windows and sends them the events a bare X server does not.
    // Empty once it runs; else what is missing.
    QString SpustSpravceOken()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            return QStringLiteral("openbox is missing (tools/setup installs it)");
        if (Jmeno.isEmpty())
            return QStringLiteral("Xvfb did not start");
        m_wm.setProcessEnvironment(Prostredi());
        m_wm.setProcessChannelMode(QProcess::MergedChannels);
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_wm.waitForStarted(10000))
            return QStringLiteral("openbox did not start");
        // The manager announces its desktops once it manages the screen.
        for (int i = 0; i < 100; ++i) {
            if (!Xdotool({QStringLiteral("get_num_desktops")}).isEmpty())
                return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("openbox does not manage the display: ") + QString::fromLocal8Bit(m_wm.readAll());
    }
    // A key held down for the time, as a finger holds it: the X server repeats it meanwhile.
    void Drz(const QString& klavesa, int ms) const
    {
        Xdotool({QStringLiteral("keydown"), klavesa});
        QThread::msleep(static_cast<unsigned long>(ms));
        Xdotool({QStringLiteral("keyup"), klavesa});
        QThread::msleep(300);
    }
    // Keys typed into whatever has the keyboard.
    void Pis(const QString& text) const
    {
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        QThread::msleep(150);
    }

    QString Jmeno;

private:
    QProcess m_xvfb;
    QProcess m_wm;
};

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
        fixtures::WriteTst(test, folder, base);
        WriteIni(QDir(folder).filePath(QStringLiteral("quilrun.ini")), {base + QStringLiteral(".tst=") + titulek});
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
            return QStringLiteral("no window titled ") + titulek + QStringLiteral(": ") + QString::fromLocal8Bit(hrac.readAll());
        QThread::msleep(500);
        return QString();
    }
    // Waits for the player to end by itself; its output either way.
    bool Konec(QByteArray& vystup) { return WaitForEnd(hrac, vystup); }

    Displej displej;
    QProcess hrac;
    QString okno;
};

} // namespace playerfix
