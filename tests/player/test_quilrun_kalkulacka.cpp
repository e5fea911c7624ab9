// The real player on a real display (Xvfb): a pupil computes on the calculator with clicks on its
// buttons and with the keyboard (xdotool), and the page's button writes the result a script
// reads from it into the saved record.
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "b_kalkulacka.h"

#include <QCoreApplication>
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
    HracNaDispleji h;
    ASSERT_EQ(h.Spust(kQuilrun, dir.path(), t, QStringLiteral("kalkulacka"), kTitulek), QString());

    // 7 * 6 = with the mouse (42); the click gives the calculator the keyboard, so the keys
    // * 2 - 8 / 4 and Enter go on from there: products and quotients first, 84 - 2.
    for (int index : {6, int(TqxKalkulacka::bTimes), 5, int(TqxKalkulacka::bEquals)})
        h.displej.Klikni(h.okno, tlacitko(k, index));
    h.displej.Pis(QStringLiteral("*2-8/4"));
    h.displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    h.displej.Klikni(h.okno, QPoint(zapsat.Left + zapsat.Width / 2, zapsat.Top + zapsat.Height / 2));

    QByteArray vystup;
    ASSERT_TRUE(h.Konec(vystup)) << "the player did not end: " << vystup.constData();
    EXPECT_EQ(h.hrac.exitCode(), 0) << vystup.constData();
    QStringList radky = Cp1250ToString(ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt")))).split(QStringLiteral("\r\n"));
    ASSERT_GT(radky.size(), 1) << vystup.constData();
    radky.removeFirst(); // the date and time of the run
    EXPECT_EQ(radky, (QStringList{QString(32, u'-'), "Výsledek: 82", ""}));
}
