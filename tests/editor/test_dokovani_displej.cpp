// The real editor with its tool windows docking into each other ("Vkládání oken do sebe"), on a
// display with a window manager, driven by the mouse and keys: a tool window docks only when the
// author drags it by its title bar onto another, and the host it makes stays on the screen.
#include "../player/PlayerFixtures.h"
#include "RamyOken.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kQuilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");
const QRect kObrazovka(0, 0, 1024, 768);
// A host holding the test check, whatever its partner and order.
const QString kHost = QStringLiteral("Kontrola testu , |, Kontrola testu ");

QString X(const char* s) { return QString::fromUtf8(s); }

// The editor with docking switched on, in a folder of its own, on a display with a window manager:
// its main window and page list where the default layout puts them (the page list at the top
// right corner of the screen).
struct TDokovaniNaDispleji {
    fixtures::Displej displej;
    QTemporaryDir slozka;
    QProcess editor;

    // Empty once the main window and the page list stand still; else what is missing.
    QString Spust()
    {
        for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
                return QString::fromLatin1(nastroj) + QStringLiteral(" is missing (tools/setup installs it)");
        if (const QString spravce = displej.SpustSpravceOken(); !spravce.isEmpty())
            return spravce;
        QFile ini(QDir(slozka.path()).filePath(X("quilora.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return X("quilora.ini could not be written");
        ini.write("[Parametry]\r\nUrovenOvladani=2\r\nChovaniOken=1\r\n");
        ini.close();
        const QString program = playerfix::CopyOfPlayer(kQuilora, slozka.path());
        if (program.isEmpty())
            return QStringLiteral("the editor could not be copied from ") + kQuilora;
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.setWorkingDirectory(slozka.path());
        editor.start(program, {});
        if (!editor.waitForStarted(10000))
            return X("the editor did not start");
        for (const char* titulek : {"^Quilora - ", "^Seznam stránek$"}) {
            const QString okno = displej.Okno(X(titulek));
            if (okno.isEmpty() || !displej.CekejNaKlid(okno))
                return X("no window standing still titled ") + X(titulek) + X(": ") + QString::fromLocal8Bit(editor.readAll());
        }
        return QString();
    }
    ~TDokovaniNaDispleji()
    {
        editor.kill();
        editor.waitForFinished(5000);
    }

    // A shown window whose title matches, waiting at most the time; empty when none shows.
    QString OknoDo(const QString& titulek, int ms) const
    {
        QElapsedTimer hodiny;
        hodiny.start();
        do {
            const QString id = displej.Xdotool({X("search"), X("--onlyvisible"), X("--name"), titulek}).section(u'\n', 0, 0);
            if (!id.isEmpty())
                return id;
            QThread::msleep(100);
        } while (hodiny.elapsed() < ms);
        return QString();
    }
    // The test check shown by its key in the main window (Ctrl+K), the pointer left where it is;
    // its window once it stands still.
    QString UkazKontroluTestu() const
    {
        const QString hlavni = displej.Okno(X("^Quilora - "));
        displej.Aktivuj(hlavni);
        displej.Xdotool({X("key"), X("ctrl+k")});
        const QString kontrola = OknoDo(X("^Kontrola testu$"), 30000);
        if (!kontrola.isEmpty())
            displej.CekejNaKlid(kontrola);
        return kontrola;
    }
    // The window dragged by the middle of its title bar, in small steps as a hand moves the
    // mouse, until the pointer stands at the point of the screen; then the button is let go.
    void Pretahni(const QString& okno, QPoint kam) const
    {
        const QRect ram = ramy::Ram(displej, okno), klient = ramy::Klient(displej, okno);
        const QPoint odkud(klient.center().x(), (ram.top() + klient.top()) / 2);
        displej.Xdotool({X("mousemove"), QString::number(odkud.x()), QString::number(odkud.y())});
        displej.Xdotool({X("mousedown"), X("1")});
        for (int krok = 1; krok <= 10; ++krok) {
            const QPoint p = odkud + (kam - odkud) * krok / 10;
            displej.Xdotool({X("mousemove"), QString::number(p.x()), QString::number(p.y())});
            QThread::msleep(30);
        }
        displej.Xdotool({X("mouseup"), X("1")});
    }
};

// No host shows for the time a drop would take, and more (the drop comes 300 ms after the last
// move); the test check is still a window of its own.
void ZadnyHost(const TDokovaniNaDispleji& e, const char* proc)
{
    QThread::msleep(2500);
    EXPECT_TRUE(e.OknoDo(kHost, 0).isEmpty()) << proc;
    EXPECT_FALSE(e.OknoDo(X("^Kontrola testu$"), 0).isEmpty()) << proc;
}

} // namespace

// The test check shown by its key with the pointer resting on the page list does not dock, nor
// does it when a program has the window manager move it over the page list; the author's drag by
// its title bar onto the page list docks it there.
TEST(DokovaniNaDispleji, AToolWindowDocksOnlyWhenTheAuthorDragsItByItsTitleBar)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    TDokovaniNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString seznam = e.displej.Okno(X("^Seznam stránek$"));
    const QRect klientSeznamu = ramy::Klient(e.displej, seznam);
    ASSERT_FALSE(klientSeznamu.isEmpty());
    const QPoint stredSeznamu = klientSeznamu.center();
    e.displej.Xdotool({X("mousemove"), QString::number(stredSeznamu.x()), QString::number(stredSeznamu.y())});

    const QString kontrola = e.UkazKontroluTestu();
    ASSERT_FALSE(kontrola.isEmpty()) << "Ctrl+K shows no test check";
    ZadnyHost(e, "shown with the pointer resting on the page list");

    e.displej.Xdotool({X("windowmove"), kontrola, QString::number(klientSeznamu.x() - 20),
                       QString::number(klientSeznamu.y() + 10)});
    e.displej.CekejNaKlid(kontrola);
    ZadnyHost(e, "moved by a program with the pointer resting on the page list");

    e.Pretahni(kontrola, stredSeznamu);
    const QString host = e.OknoDo(kHost, 30000);
    ASSERT_FALSE(host.isEmpty()) << "the drag by the title bar docks nothing";
    // Tabs: the page list first (xdotool drops the caption's closing blank).
    EXPECT_EQ(e.displej.Xdotool({X("getwindowname"), host}), X("Seznam stránek , Kontrola testu"));
}

// The test check dragged onto each zone of the page list at the top right corner of the screen:
// the host, grown to what the two windows need, has its frame (title bar and close box included)
// on the screen. Closing it floats both windows again.
TEST(DokovaniNaDispleji, TheHostOfADropOnThePageListStaysOnTheScreenInEveryZone)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    TDokovaniNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    ASSERT_FALSE(e.UkazKontroluTestu().isEmpty()) << "Ctrl+K shows no test check";
    struct Zona {
        const char* jmeno;
        double x, y; // of the page list's client area
    } zony[] = {{"centre", 0.5, 0.5}, {"left", 0.05, 0.5}, {"top", 0.5, 0.05}, {"right", 0.95, 0.5}, {"bottom", 0.5, 0.95}};
    for (const Zona& z : zony) {
        SCOPED_TRACE(z.jmeno);
        // The page list back at the top right corner of the screen.
        const QString seznam = e.displej.Okno(X("^Seznam stránek$"));
        const QString kontrola = e.displej.Okno(X("^Kontrola testu$"));
        ASSERT_FALSE(seznam.isEmpty());
        ASSERT_FALSE(kontrola.isEmpty());
        const QRect ram = ramy::Ram(e.displej, seznam), klientPredtim = ramy::Klient(e.displej, seznam);
        ASSERT_FALSE(ram.isEmpty());
        // xdotool places the client area; the frame goes round it.
        e.displej.Xdotool({X("windowmove"), seznam,
                           QString::number(kObrazovka.width() - ram.width() + klientPredtim.x() - ram.x()),
                           QString::number(klientPredtim.y() - ram.y())});
        const QRect vRohu = ramy::RamNaMiste(e.displej, X("^Seznam stránek$"), [](const QRect& r) {
            return r.top() == 0 && r.x() + r.width() == kObrazovka.width();
        });
        ASSERT_EQ(vRohu.x() + vRohu.width(), kObrazovka.width());
        // The test check away from it, on top of the other windows, its title bar free.
        e.displej.Xdotool({X("windowmove"), kontrola, X("40"), X("420")});
        e.displej.CekejNaKlid(kontrola);
        e.displej.Aktivuj(kontrola);
        const QRect klient = ramy::Klient(e.displej, seznam);
        e.Pretahni(kontrola, klient.topLeft() + QPoint(int(klient.width() * z.x), int(klient.height() * z.y)));
        ASSERT_FALSE(e.OknoDo(kHost, 30000).isEmpty()) << "no host";
        const QRect ramHostu = ramy::RamNaMiste(e.displej, kHost, [](const QRect& r) { return kObrazovka.contains(r); });
        EXPECT_TRUE(kObrazovka.contains(ramHostu))
            << ramHostu.x() << "," << ramHostu.y() << " " << ramHostu.width() << "x" << ramHostu.height();
        // The host closed by its close box's key: both windows float again.
        const QString host = e.OknoDo(kHost, 0);
        e.displej.Aktivuj(host);
        e.displej.Xdotool({X("key"), X("alt+F4")});
        ASSERT_TRUE(e.displej.CekejNaZavreni(kHost)) << "the host does not close";
        ASSERT_FALSE(e.OknoDo(X("^Kontrola testu$"), 20000).isEmpty());
        ASSERT_FALSE(e.OknoDo(X("^Seznam stránek$"), 20000).isEmpty());
        e.displej.CekejNaKlid(e.displej.Okno(X("^Kontrola testu$")));
        e.displej.CekejNaKlid(e.displej.Okno(X("^Seznam stránek$")));
    }
}

// On a loaded machine the editor may hear the author's press on the test check's title bar only
// once the pointer has left the frame, which the window manager has not yet moved after it; the
// frame stands under the pointer again once the manager gets to it. Such a drag onto the page list
// docks the test check all the same. The race is set up step by step: the manager and the editor
// stopped while the button goes down and the pointer leaves the frame, the editor let go on until
// it has taken the press in, then the manager until it has brought the frame under the pointer.
TEST(DokovaniNaDispleji, AToolWindowDocksWhenItsFrameReachesThePointerOnlyAfterTheEditorHeardThePress)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    TDokovaniNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString kontrola = e.UkazKontroluTestu();
    ASSERT_FALSE(kontrola.isEmpty()) << "Ctrl+K shows no test check";
    e.displej.Xdotool({X("windowmove"), kontrola, X("40"), X("420")});
    ASSERT_TRUE(e.displej.CekejNaKlid(kontrola));
    ASSERT_TRUE(e.displej.Aktivuj(kontrola));
    const QRect ram = ramy::Ram(e.displej, kontrola), klient = ramy::Klient(e.displej, kontrola);
    const QRect seznam = ramy::Ram(e.displej, e.displej.Okno(X("^Seznam stránek$")));
    ASSERT_FALSE(ram.isEmpty());
    ASSERT_FALSE(seznam.isEmpty());
    const QPoint odkud(klient.center().x(), (ram.top() + klient.top()) / 2), kam = seznam.center();
    ASSERT_FALSE(ram.contains(kam)) << "the page list's centre lies on the test check's frame";
    const qint64 spravce = e.displej.PidSpravceOken(), editor = e.editor.processId();
    const auto zastavEditor = [editor](bool zastavit) {
        ::kill(static_cast<pid_t>(editor), zastavit ? SIGSTOP : SIGCONT);
    };
    const auto ukazatelNa = [&e](QPoint p) {
        e.displej.Xdotool({X("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };

    ukazatelNa(odkud);
    ASSERT_TRUE(e.displej.ZastavSpravceOken(true));
    zastavEditor(true);
    ASSERT_TRUE(fixtures::CekejNaProcesy({spravce, editor}, true));
    e.displej.Xdotool({X("mousedown"), X("1")});
    for (int krok = 1; krok <= 10; ++krok)
        ukazatelNa(odkud + (kam - odkud) * krok / 10);
    zastavEditor(false);
    const bool editorSlysel = fixtures::CekejNaProcesy({editor, e.displej.PidServeru()}, false);
    e.displej.ZastavSpravceOken(false);
    ASSERT_TRUE(editorSlysel) << "the editor stays busy";
    // The frame dragged by the manager until its title bar stands under the pointer; the manager
    // takes the move up from the motions that follow the drag's start, as a hand's slight moves
    // give it.
    QElapsedTimer hodiny;
    hodiny.start();
    QRect posunuty;
    for (int krok = 0; hodiny.elapsed() < 30000; ++krok) {
        posunuty = ramy::Ram(e.displej, kontrola);
        if (posunuty.contains(kam) && !ramy::Klient(e.displej, kontrola).contains(kam))
            break;
        ukazatelNa(kam + QPoint(krok % 2, 0));
        QThread::msleep(50);
    }
    ukazatelNa(kam);
    e.displej.Xdotool({X("mouseup"), X("1")});
    ASSERT_TRUE(posunuty.contains(kam)) << "the manager leaves the frame at " << posunuty.x() << "," << posunuty.y()
                                        << ", the pointer at " << kam.x() << "," << kam.y();
    const QString host = e.OknoDo(kHost, 30000);
    ASSERT_FALSE(host.isEmpty()) << "the drag by the title bar docks nothing";
    EXPECT_EQ(e.displej.Xdotool({X("getwindowname"), host}), X("Seznam stránek , Kontrola testu"));
}
