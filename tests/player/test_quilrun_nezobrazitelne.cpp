// Pages that no program could show, played in the real player on a display with a window
// manager: the page too full of components to paint, or of no or a negative width or height, is
// reported in a box and the player stays up until the pupil closes it; a page holding as many
// components as a page may hold, beside a master page as full, is painted.
#include "NezobrazitelneStranky.h"
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "b_IO.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kHracNezobrazitelnych = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// Where "Zavřít" stands in the player's window (its own coordinates).
const QPoint kZavrit(101 + 37, 186 + 12);

} // namespace

TEST(QuilrunNezobrazitelneStranky, APageThePlayerCannotShowIsReportedAndThePlayerEndsWhenThePupilCloses)
{
    ASSERT_TRUE(QFileInfo::exists(kHracNezobrazitelnych)) << kHracNezobrazitelnych.toStdString();
    Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    ASSERT_EQ(displej.SpustSpravceOken(), QString());
    bool tpt = false;
    for (const auto& c : fixtures::NezobrazitelneStranky()) {
        // Both file forms, by turns.
        tpt = !tpt;
        SCOPED_TRACE(c.co.toStdString() + (tpt ? " .tpt" : " .tst"));
        QTemporaryDir dir;
        const QString test = fixtures::TestSeStrankou(c.stranka, dir.path(), tpt);
        WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QFileInfo(test).fileName() + QStringLiteral("=Test")});
        const QString program = CopyOfPlayer(kHracNezobrazitelnych, dir.path());
        ASSERT_FALSE(program.isEmpty());
        QProcess hrac;
        hrac.setProcessEnvironment(displej.Prostredi());
        hrac.setProcessChannelMode(QProcess::MergedChannels);
        hrac.setWorkingDirectory(dir.path());
        hrac.start(program, {});
        ASSERT_TRUE(hrac.waitForStarted(10000));

        const QString chyba = displej.Okno(QStringLiteral("^Chyba$"));
        ASSERT_FALSE(chyba.isEmpty()) << "no error box: " << QString::fromLocal8Bit(hrac.readAll()).toStdString();
        ASSERT_TRUE(displej.CekejNaKlid(chyba));
        ASSERT_TRUE(displej.Aktivuj(chyba));
        displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(displej.CekejNaZavreni(QStringLiteral("^Chyba$")));

        const QString okno = displej.Okno(QStringLiteral("Quilora"));
        ASSERT_FALSE(okno.isEmpty()) << "no player window after the error";
        ASSERT_TRUE(displej.CekejNaKlid(okno));
        // The window goes with the click: nothing waits for it to take the keyboard.
        displej.Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), okno, QString::number(kZavrit.x()),
                         QString::number(kZavrit.y()), QStringLiteral("click"), QStringLiteral("1")});
        QByteArray vystup;
        ASSERT_TRUE(WaitForEnd(hrac, vystup, 30000)) << "Zavřít did not end the player: " << vystup.toStdString();
        EXPECT_EQ(hrac.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
        EXPECT_EQ(hrac.exitCode(), 0) << vystup.toStdString();
    }
}

// The most components a page may hold, on the page and on its master page, whose components the
// page shows with its own: all of them painted at one place (each one a nested call of the
// toolkit's painting), and the pupil's click on the page's button ends the test.
TEST(QuilrunNezobrazitelneStranky, APageAndItsMasterPageAsFullAsAPageMayBeArePainted)
{
    ASSERT_TRUE(QFileInfo::exists(kHracNezobrazitelnych)) << kHracNezobrazitelnych.toStdString();
    constexpr int Mez = MezeSouboru::KomponentNaStrance;
    fixtures::Test t;
    fixtures::Page predloha;
    predloha.Components.push_back(fixtures::ZaznamyNapisu(Mez));
    t.Master = predloha;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Data.Caption = QStringLiteral("Plna stranka");
    uvod.Data.PouzitZPredlohy = mpKomponenty;
    fixtures::Button konec;
    konec.Name = QStringLiteral("Konec");
    konec.Text = QStringLiteral("Konec");
    konec.Left = 200;
    konec.Top = 200;
    konec.Actions = fixtures::Actions({{"kon", "dalsi"}});
    uvod.Components.push_back(fixtures::ZaznamyNapisu(Mez - 1));
    uvod.Components.push_back(fixtures::ButtonRecord(konec));
    t.Pages = {uvod};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    QTemporaryDir dir;
    HracNaDispleji h;
    ASSERT_EQ(h.Spust(kHracNezobrazitelnych, dir.path(), t, QStringLiteral("plna"), QStringLiteral("Plna stranka")),
              QString());
    // The click is taken after the painting the page's showing asked for.
    h.displej.Klikni(h.okno, QPoint(200 + 20, 200 + 10));
    QByteArray vystup;
    ASSERT_TRUE(h.Konec(vystup)) << vystup.toStdString();
    EXPECT_EQ(h.hrac.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
    EXPECT_EQ(h.hrac.exitCode(), 0) << vystup.toStdString();
}
