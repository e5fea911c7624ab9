// The real editor on an X display with a window manager (Xvfb and openbox): its main window and
// its page list open with their frames, title bars included, on the screen where the default
// layout puts them: the main window's frame at the top left corner, the page list's at the top
// right one. Pages stand with their frames where they are placed: a new page below the main
// window, a page read from a test at the place its record gives.
#include "../player/PlayerFixtures.h"
#include "RamyOken.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using ramy::Klient;
using ramy::RamNaMiste;

const QString kQuilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");

// The shown window of the title; asked again when a search ends empty, as it may on a loaded
// machine where the program still remakes a window it has just shown.
QString Okno(const fixtures::Displej& displej, const QString& titulek)
{
    QString okno;
    for (int i = 0; i < 3 && okno.isEmpty(); ++i)
        okno = displej.Okno(titulek);
    return okno;
}

// The editor in a folder of its own (no settings: the default layout) on a display with a window
// manager, opening the arguments.
struct TEditorNaDispleji {
    fixtures::Displej displej;
    QTemporaryDir slozka;
    QProcess editor;

    // Empty once the editor runs; else what is missing.
    QString Spust(const QStringList& argumenty = {})
    {
        for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
                return QString::fromLatin1(nastroj) + QStringLiteral(" is missing (tools/setup installs it)");
        if (displej.Jmeno.isEmpty())
            return QStringLiteral("Xvfb did not start");
        if (const QString spravce = displej.SpustSpravceOken(); !spravce.isEmpty())
            return spravce;
        const QString program = playerfix::CopyOfPlayer(kQuilora, slozka.path());
        if (program.isEmpty())
            return QStringLiteral("the editor could not be copied from ") + kQuilora;
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(program, argumenty);
        return editor.waitForStarted(10000) ? QString() : QStringLiteral("the editor did not start");
    }
    ~TEditorNaDispleji()
    {
        editor.kill();
        editor.waitForFinished(5000);
    }
};

} // namespace

TEST(RamyNaObrazovce, TheMainWindowAndThePageListOpenWithTheirFramesOnTheScreen)
{
    TEditorNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    fixtures::Displej& displej = e.displej;
    QProcess& editor = e.editor;
    const QString hlavni = Okno(displej, QStringLiteral("^Quilora - editace"));
    const QString seznam = Okno(displej, QStringLiteral("^Seznam str"));
    ASSERT_FALSE(hlavni.isEmpty()) << editor.readAll().toStdString();
    ASSERT_FALSE(seznam.isEmpty()) << editor.readAll().toStdString();

    const QRect ramHlavni = RamNaMiste(displej, QStringLiteral("^Quilora - editace"), [](const QRect& r) { return r.topLeft() == QPoint(0, 0); });
    const QRect ramSeznamu = RamNaMiste(displej, QStringLiteral("^Seznam str"), [](const QRect& r) {
        return r.top() == 0 && r.x() + r.width() == 1024 && r.width() == 260;
    });
    ASSERT_FALSE(ramHlavni.isEmpty());
    ASSERT_FALSE(ramSeznamu.isEmpty());
    // The positions are the frames': the title bars stand on the screen.
    EXPECT_EQ(ramHlavni.topLeft(), QPoint(0, 0));
    EXPECT_EQ(ramSeznamu.top(), 0);
    EXPECT_EQ(ramSeznamu.x() + ramSeznamu.width(), 1024);
    // The page list's default size is its frame's size.
    EXPECT_EQ(ramSeznamu.width(), 260);
}

TEST(RamyNaObrazovce, ANewPageStandsWithItsFrameBelowTheMainWindow)
{
    TEditorNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString hlavni = Okno(e.displej, QStringLiteral("^Quilora - editace"));
    const QString stranka = Okno(e.displej, QStringLiteral("^Stranka1$"));
    ASSERT_FALSE(hlavni.isEmpty()) << e.editor.readAll().toStdString();
    ASSERT_FALSE(stranka.isEmpty()) << e.editor.readAll().toStdString();
    const QRect ramHlavni =
        RamNaMiste(e.displej, QStringLiteral("^Quilora - editace"), [](const QRect& r) { return r.topLeft() == QPoint(0, 0); });
    const QRect ramStranky = RamNaMiste(e.displej, QStringLiteral("^Stranka1$"), [&ramHlavni](const QRect& r) {
        return r.topLeft() == QPoint(ramHlavni.x(), ramHlavni.y() + ramHlavni.height() + 5);
    });
    ASSERT_FALSE(ramHlavni.isEmpty());
    ASSERT_FALSE(ramStranky.isEmpty());
    // New pages start 5 pixels below the main window's frame, at its left edge: the page's frame,
    // title bar and all, not its client area.
    EXPECT_EQ(ramStranky.topLeft(), QPoint(ramHlavni.x(), ramHlavni.y() + ramHlavni.height() + 5));
    // The frame has a title bar above the client area.
    EXPECT_GT(ramStranky.height() - Klient(e.displej, stranka).height(), 10);
}

TEST(RamyNaObrazovce, APageReadFromATestStandsWithItsFrameWhereItsRecordPlacesIt)
{
    TEditorNaDispleji e;
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("Umistena");
    p.Data.Caption = QStringLiteral("Umistena strana");
    p.Data.Left = 300;
    p.Data.Top = 200;
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,Umistena,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
    const QString soubor = fixtures::WriteTst(t, e.slozka.path(), QStringLiteral("umisteni"));
    const QString chyba = e.Spust({soubor});
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString stranka = Okno(e.displej, QStringLiteral("^Umistena strana"));
    ASSERT_FALSE(stranka.isEmpty()) << e.editor.readAll().toStdString();
    const QRect ram =
        RamNaMiste(e.displej, QStringLiteral("^Umistena strana"), [](const QRect& r) { return r.topLeft() == QPoint(300, 200); });
    ASSERT_FALSE(ram.isEmpty());
    EXPECT_EQ(ram.topLeft(), QPoint(300, 200));
    EXPECT_GT(ram.height() - Klient(e.displej, stranka).height(), 10);
}
