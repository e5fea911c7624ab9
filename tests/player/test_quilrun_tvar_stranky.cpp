// The player's page of another shape than the rectangle, or without its title, stands on a real
// display with a window manager (Xvfb and openbox) without the manager's title bar and border;
// a titled rectangular page keeps them.
#include "PlayerFixtures.h"
#include "../editor/RamyOken.h"

#include <QDir>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kHracTvaru = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

} // namespace

TEST(QuilrunTvarStranky, OnlyATitledRectangularPageHasTheWindowManagersFrame)
{
    struct Pripad {
        const char* titulek;
        TFormShape tvar;
        bool sTitulkem;
        bool bezRamu;
    };
    const Pripad pripady[] = {
        {"Elipsa na strance", fshpEllipse, true, true},
        {"Osmiuhelnik na strance", fshpOctagon, false, true},
        {"Obdelnik bez titulku", fshpRectangle, false, true},
        {"Obdelnik s titulkem", fshpRectangle, true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.titulek);
        QTemporaryDir slozka;
        playerfix::HracNaDispleji h;
        const QString spravce = h.displej.SpustSpravceOken();
        ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
        fixtures::Test t = playerfix::SelfEndingTest();
        t.Pages[0].Data.Akce.Clear();
        t.Pages[0].Data.Caption = QString::fromLatin1(p.titulek);
        t.Pages[0].Data.FormShape = p.tvar;
        t.Pages[0].Data.ShowTitle = p.sTitulkem;
        t.Pages[0].Data.Left = 200;
        t.Pages[0].Data.Top = 150;
        const QString chyba = h.Spust(kHracTvaru, slozka.path(), t, QStringLiteral("tvar"), QString::fromLatin1(p.titulek));
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        EXPECT_EQ(h.displej.BezRamuPoCase(h.okno, p.bezRamu), p.bezRamu);
        h.hrac.kill();
        h.hrac.waitForFinished(5000);
    }
}

// The list window of a player with two listed tests has a rounded shape and no title bar: its
// window stands in the middle of the screen by its own size, no frame counted, on a display with
// a window manager that draws no frame around it, and stays there. So under i3 (floating), which
// takes a window's place for that of the frame it draws by default and drops that frame only
// after it has put the window a border and a title bar below and right of the place.
TEST(QuilrunTvarStranky, TheListWindowStandsCentredWithNoFrameCounted)
{
    const struct {
        const char* spravce;
        std::function<QString(playerfix::Displej&)> spust;
        // Whether the window manager tells the frame's widths, none for this window.
        bool rekneRam;
    } pripady[] = {
        {"openbox", [](playerfix::Displej& d) { return d.SpustSpravceOken(); }, true},
        {"i3", [](playerfix::Displej& d) { return d.SpustI3(); }, false},
    };
    const QRect naStredu((1024 - 278) / 2, (768 - 219) / 2, 278, 219);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.spravce);
        QTemporaryDir slozka;
        playerfix::Displej displej;
        const QString spravce = p.spust(displej);
        ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
        fixtures::WriteTst(playerfix::SelfEndingTest(), slozka.path(), QStringLiteral("prvni"));
        fixtures::WriteTst(playerfix::SelfEndingTest(), slozka.path(), QStringLiteral("druhy"));
        playerfix::WriteIni(QDir(slozka.path()).filePath(QStringLiteral("quilrun.ini")),
                            {QStringLiteral("prvni.tst=První"), QStringLiteral("druhy.tst=Druhý")});
        QProcess hrac;
        QString okno;
        const QString spusteni = playerfix::HracNaDispleji::SpustKopii(displej, hrac, okno, kHracTvaru, slozka.path(),
                                                                       QStringLiteral("^Quilora 4 - Spuštění testu$"));
        ASSERT_TRUE(spusteni.isEmpty()) << spusteni.toStdString();
        if (p.rekneRam) {
            EXPECT_TRUE(displej.BezRamuPoCase(okno, true));
        }
        // The frame the manager took the window into, as the window tree shows it: once it stands
        // in the middle (30 s at most on a loaded machine), and a second later.
        QRect ram;
        for (int i = 0; i < 150 && (ram = ramy::RamZeStromu(displej, okno)) != naStredu; ++i)
            QThread::msleep(200);
        EXPECT_EQ(ram, naStredu) << ram.x() << "," << ram.y() << " " << ram.width() << "x" << ram.height();
        EXPECT_EQ(ramy::Klient(displej, okno), ram) << "a frame drawn around it";
        QThread::msleep(1000);
        EXPECT_EQ(ramy::RamZeStromu(displej, okno), ram);
        hrac.kill();
        hrac.waitForFinished(5000);
    }
}
