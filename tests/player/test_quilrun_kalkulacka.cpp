// The real player on a real display (Xvfb): a pupil computes on the calculator with clicks on its
// buttons and with the keyboard (xdotool), and the page's button writes the result a script
// reads from it into the saved record.
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "b_kalkulacka.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");
const QString kTitulek = QStringLiteral("Kalkulacka zaka");

fixtures::Calculator kalkulacka()
{
    fixtures::Calculator k;
    k.Name = QStringLiteral("Kalk");
    k.Left = 20;
    k.Top = 20;
    k.Width = 140;
    k.Height = 180;
    return k;
}

// The middle of a button, in the page's coordinates: the calculator lays itself out the same way
// in this process.
QPoint tlacitko(const fixtures::Calculator& k, int index)
{
    TbaseKalkulacka c;
    fixtures::BytesReader in(fixtures::Write(fixtures::CalculatorRecord(k)));
    in.reader.ReadKomp();
    c.NactiKomponentu(in.reader);
    c.show();
    QCoreApplication::sendPostedEvents();
    return QPoint(k.Left, k.Top) + c.ButtonPanel(index)->geometry().center();
}

} // namespace

TEST(QuilrunKalkulacka, APupilComputesWithClicksAndKeysOnARealDisplay)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "tools/setup installs xvfb";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "tools/setup installs xdotool";
    Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";

    const fixtures::Calculator k = kalkulacka();
    fixtures::Button zapsat;
    zapsat.Name = QStringLiteral("Zapsat");
    zapsat.Text = QStringLiteral("Zapsat");
    zapsat.Left = 200;
    zapsat.Top = 160;
    zapsat.Width = 90;
    zapsat.Height = 28;
    zapsat.TabOrder = 2;
    zapsat.Actions = fixtures::Actions(
        {{"zapz", "Výsledek: [Kalk.vysledek]"}, {"zazu", "vysledky"}, {"kon", "dalsi"}});
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = kTitulek;
    p.Data.Left = 30;
    p.Data.Top = 30;
    p.Data.Width = 320;
    p.Data.Height = 240;
    p.Components = {fixtures::CalculatorRecord(k), fixtures::ButtonRecord(zapsat)};
    fixtures::Test t;
    t.Pages = {p};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};

    QTemporaryDir dir;
    fixtures::WriteTst(t, dir.path(), QStringLiteral("kalkulacka"));
    WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("kalkulacka.tst=Kalkulačka")});
    const QString program = CopyOfPlayer(kQuilrun, dir.path());
    ASSERT_FALSE(program.isEmpty());

    QProcess hrac;
    hrac.setProcessEnvironment(displej.Prostredi());
    hrac.setProcessChannelMode(QProcess::MergedChannels);
    hrac.start(program, {});
    ASSERT_TRUE(hrac.waitForStarted(10000));
    const QString okno = displej.Okno(kTitulek);
    ASSERT_FALSE(okno.isEmpty()) << hrac.readAll().constData();
    QThread::msleep(500);

    // 7 * 6 = with the mouse (42); the click gives the calculator the keyboard, so the keys
    // * 2 - 8 / 4 and Enter go on from there: products and quotients first, 84 - 2.
    for (int index : {6, int(TqxKalkulacka::bTimes), 5, int(TqxKalkulacka::bEquals)})
        displej.Klikni(okno, tlacitko(k, index));
    displej.Pis(QStringLiteral("*2-8/4"));
    displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QThread::msleep(150);
    displej.Klikni(okno, QPoint(zapsat.Left + zapsat.Width / 2, zapsat.Top + zapsat.Height / 2));

    QByteArray vystup;
    ASSERT_TRUE(WaitForEnd(hrac, vystup)) << "the player did not end: " << vystup.constData();
    EXPECT_EQ(hrac.exitCode(), 0) << vystup.constData();
    QStringList radky = Cp1250ToString(ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt")))).split(QStringLiteral("\r\n"));
    ASSERT_GT(radky.size(), 1) << vystup.constData();
    radky.removeFirst(); // the date and time of the run
    EXPECT_EQ(radky, (QStringList{QString(32, u'-'), "Výsledek: 82", ""}));
}
