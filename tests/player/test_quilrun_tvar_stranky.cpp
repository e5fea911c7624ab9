// The player's page of another shape than the rectangle, or without its title, stands on a real
// display with a window manager (Xvfb and openbox) without the manager's title bar and border;
// a titled rectangular page keeps them.
#include "PlayerFixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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
// a window manager (which draws no frame around it), and stays there.
TEST(QuilrunTvarStranky, TheListWindowStandsCentredWithNoFrameCounted)
{
    QTemporaryDir slozka;
    playerfix::Displej displej;
    const QString spravce = displej.SpustSpravceOken();
    ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
    fixtures::WriteTst(playerfix::SelfEndingTest(), slozka.path(), QStringLiteral("prvni"));
    fixtures::WriteTst(playerfix::SelfEndingTest(), slozka.path(), QStringLiteral("druhy"));
    playerfix::WriteIni(QDir(slozka.path()).filePath(QStringLiteral("quilrun.ini")),
                        {QStringLiteral("prvni.tst=První"), QStringLiteral("druhy.tst=Druhý")});
    const QString program = playerfix::CopyOfPlayer(kHracTvaru, slozka.path());
    ASSERT_FALSE(program.isEmpty());
    QProcess hrac;
    hrac.setProcessEnvironment(displej.Prostredi());
    hrac.setProcessChannelMode(QProcess::MergedChannels);
    hrac.start(program, {});
    ASSERT_TRUE(hrac.waitForStarted(10000));
    const QString okno = displej.Okno(QStringLiteral("^Quilora 4 - Spuštění testu$"));
    ASSERT_FALSE(okno.isEmpty()) << hrac.readAll().toStdString();
    ASSERT_TRUE(displej.CekejNaKlid(okno));
    EXPECT_TRUE(displej.BezRamuPoCase(okno, true));
    const QString geometrie = displej.Xdotool({QStringLiteral("getwindowgeometry"), okno});
    const QString cekana = QStringLiteral("Position: %1,%2").arg((1024 - 278) / 2).arg((768 - 219) / 2);
    EXPECT_TRUE(geometrie.contains(cekana)) << geometrie.toStdString() << " expected " << cekana.toStdString();
    EXPECT_TRUE(geometrie.contains(QStringLiteral("Geometry: 278x219"))) << geometrie.toStdString();
    QThread::msleep(1000);
    EXPECT_EQ(displej.Xdotool({QStringLiteral("getwindowgeometry"), okno}), geometrie);
    hrac.kill();
    hrac.waitForFinished(5000);
}
