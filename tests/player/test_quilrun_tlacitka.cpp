// The player's own window in the real player on a display with a window manager, worked by a
// pupil's real clicks (xdotool): "Spustit test" starts a test at its first click every time the
// window comes back, and the open dialog leaves nothing on the screen that would take the next
// click. Each run saves a results file, so the files count the runs.
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "ZleSoubory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kHrac = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// Where the buttons stand in the window (its own coordinates): the list page's run button, and
// the open page's strip with "Otevřít test" and "Spustit test".
const QPoint kSpustitVybrany(8 + 2 + 8 + 30, 28 + 2 + 118 + 11);
const QPoint kOtevritTest(8 + 2 + 2 + 30, 28 + 2 + 2 + 11);
const QPoint kSpustitOtevreny(8 + 2 + 100 + 30, 28 + 2 + 2 + 11);

int pocetVysledku(const QString& slozka)
{
    return int(QDir(slozka).entryList({QStringLiteral("vysledky*")}, QDir::Files).size());
}

// Waits until the folder holds the number of results files (a run has saved its record).
bool cekejNaVysledky(const QString& slozka, int pocet)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < 30000) {
        if (pocetVysledku(slozka) >= pocet)
            return true;
        QThread::msleep(50);
    }
    return false;
}

// A test whose page waits for the pupil: its button saves the results record and ends the test.
fixtures::Test testSTlacitkem()
{
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("cekani"); // beside the other test's "uvod" in the same folder
    uvod.Data.Caption = QStringLiteral("Úvod");
    fixtures::Button konec;
    konec.Name = QStringLiteral("Konec");
    konec.Text = QStringLiteral("Konec");
    konec.Left = 40;
    konec.Top = 60;
    konec.Width = 150;
    konec.Actions = fixtures::Actions({{"zapz", "konec"}, {"zazu", "vysledky"}, {"kon", "dalsi"}});
    uvod.Components = {fixtures::ButtonRecord(konec)};
    t.Pages.push_back(uvod);
    t.Transitions = {QStringLiteral("0,0,S,cekani,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

struct Prehravac {
    Displej displej;
    QProcess hrac;
    QString okno;

    // What failed; empty once the player runs.
    QString Start(const QString& slozka)
    {
        if (const QString chyba = displej.SpustSpravceOken(); !chyba.isEmpty())
            return chyba;
        const QString program = CopyOfPlayer(kHrac, slozka);
        if (program.isEmpty())
            return QStringLiteral("the player could not be copied");
        hrac.setProcessEnvironment(displej.Prostredi());
        hrac.setProcessChannelMode(QProcess::MergedChannels);
        hrac.setWorkingDirectory(slozka);
        hrac.start(program, {});
        if (!hrac.waitForStarted(10000))
            return QStringLiteral("the player did not start");
        return QString();
    }
    // What failed; empty once the player's window stands on the screen.
    QString Spust(const QString& slozka)
    {
        if (const QString chyba = Start(slozka); !chyba.isEmpty())
            return chyba;
        okno = displej.Okno(QStringLiteral("Quilora"));
        if (okno.isEmpty())
            return QStringLiteral("no player window: ") + QString::fromLocal8Bit(hrac.readAll());
        if (!displej.CekejNaKlid(okno))
            return QStringLiteral("the player's window did not settle");
        return QString();
    }
    // The window back after a run, standing still.
    bool Zpet()
    {
        okno = displej.Okno(QStringLiteral("Quilora"));
        return !okno.isEmpty() && displej.CekejNaKlid(okno);
    }
    ~Prehravac()
    {
        hrac.terminate();
        if (!hrac.waitForFinished(5000)) {
            hrac.kill();
            hrac.waitForFinished();
        }
    }
};

} // namespace

// Each run is started by one click: the window comes back after a run with its button raised and
// ready, not drawn pressed and waiting for a second click.
TEST(QuilrunTlacitka, SpustitTestStartsTheChosenTestAtTheFirstClickEveryTime)
{
    ASSERT_TRUE(QFileInfo::exists(kHrac)) << kHrac.toStdString();
    QTemporaryDir dir;
    fixtures::WriteTst(SelfEndingTest(), dir.path(), QStringLiteral("prvni"));
    fixtures::WriteTst(testSTlacitkem(), dir.path(), QStringLiteral("druhy"));
    WriteIni(QDir(dir.path()).filePath(QStringLiteral("quilrun.ini")),
             {QStringLiteral("prvni.tst=První test"), QStringLiteral("druhy.tst=Druhý test")});
    Prehravac p;
    ASSERT_EQ(p.Spust(dir.path()), QString());
    // The test that ends by itself, then the one whose page the pupil ends with a click, in turn.
    for (int beh = 1; beh <= 4; ++beh) {
        SCOPED_TRACE(beh);
        const bool sTlacitkem = beh % 2 == 0;
        p.displej.Klikni(p.okno, QPoint(60, 28 + 2 + 24 + 8 + (sTlacitkem ? 18 : 0) - 4)); // its entry in the list
        p.displej.Klikni(p.okno, kSpustitVybrany);
        if (sTlacitkem) {
            const QString stranka = p.displej.Okno(QStringLiteral("Úvod"));
            ASSERT_FALSE(stranka.isEmpty()) << "one click did not start run " << beh;
            ASSERT_TRUE(p.displej.CekejNaKlid(stranka));
            p.displej.Klikni(stranka, QPoint(40 + 75, 60 + 12));
        }
        ASSERT_TRUE(cekejNaVysledky(dir.path(), beh)) << "one click did not start run " << beh;
        ASSERT_TRUE(p.Zpet()) << QString::fromLocal8Bit(p.hrac.readAll()).toStdString();
    }
    EXPECT_EQ(pocetVysledku(dir.path()), 4);
}

// The open dialog's name completion shows while the name is typed; once the dialog has closed
// nothing of it stays on the screen, and the next click reaches the player's button.
TEST(QuilrunTlacitka, TheOpenDialogLeavesNoCompletionBehindToTakeTheNextClick)
{
    ASSERT_TRUE(QFileInfo::exists(kHrac)) << kHrac.toStdString();
    QTemporaryDir dir;
    fixtures::WriteTst(SelfEndingTest(), dir.path(), QStringLiteral("prvni"));
    fixtures::WriteTst(SelfEndingTest(), dir.path(), QStringLiteral("prvni_kopie"));
    Prehravac p;
    ASSERT_EQ(p.Spust(dir.path()), QString());
    p.displej.Klikni(p.okno, kOtevritTest);
    const QString dialog = p.displej.Okno(QStringLiteral("Nahrání testu"));
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(p.displej.CekejNaKlid(dialog));
    ASSERT_TRUE(p.displej.Aktivuj(dialog));
    // Typed as a pupil types: the completion lists both tests, then the whole name and Enter.
    p.displej.Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("prv")});
    p.displej.Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("ni.tst")});
    p.displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(p.displej.CekejNaZavreni(QStringLiteral("Nahrání testu")));
    ASSERT_TRUE(p.displej.CekejNaKlid(p.okno));
    p.displej.Klikni(p.okno, kSpustitOtevreny);
    EXPECT_TRUE(cekejNaVysledky(dir.path(), 1)) << "the first click after the dialog did not start the test";
}

// The one listed test that cannot be played (no such file, a damaged one, a file that is no test):
// after the pupil's OK on the error the player's window stands on the screen and stays there until
// the pupil closes it with "Zavřít".
TEST(QuilrunTlacitka, TheOneListedTestFailingLeavesTheWindowUntilThePupilClosesIt)
{
    ASSERT_TRUE(QFileInfo::exists(kHrac)) << kHrac.toStdString();
    const char* const zaznamy[] = {"chybi.tst=Chybějící test", "poskozeny.tst=Poškozený test", "pokyny.txt=Pokyny"};
    for (const char* zaznam : zaznamy) {
        SCOPED_TRACE(zaznam);
        QTemporaryDir dir;
        for (const char* jmeno : {"poskozeny.tst", "pokyny.txt"}) {
            QFile f(QDir(dir.path()).filePath(QString::fromLatin1(jmeno)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("this is no test");
        }
        WriteIni(QDir(dir.path()).filePath(QStringLiteral("quilrun.ini")), {QString::fromUtf8(zaznam)});
        Prehravac p;
        ASSERT_EQ(p.Start(dir.path()), QString());
        const QString chyba = p.displej.Okno(QStringLiteral("Chyba"));
        ASSERT_FALSE(chyba.isEmpty()) << QString::fromLocal8Bit(p.hrac.readAll()).toStdString();
        ASSERT_TRUE(p.displej.CekejNaKlid(chyba));
        ASSERT_TRUE(p.displej.Aktivuj(chyba));
        p.displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(p.displej.CekejNaZavreni(QStringLiteral("Chyba")));

        ASSERT_TRUE(p.Zpet()) << "no player window after the error";
        EXPECT_FALSE(p.hrac.waitForFinished(1500)) << "the player ended under the pupil";
        ASSERT_FALSE(p.displej.Okno(QStringLiteral("Quilora")).isEmpty());
        p.displej.Klikni(p.okno, QPoint(101 + 37, 186 + 12)); // "Zavřít"
        EXPECT_TRUE(p.hrac.waitForFinished(20000)) << "Zavřít did not end the player";
    }
}

// A FIFO or a link to /dev/zero at the name of the list: before, the player waited for a writer
// for ever or read until its memory ran out, and no window showed. Now the pupil is told the list
// cannot be read, and after the OK the open page stands, until "Zavřít".
TEST(QuilrunTlacitka, AListThatIsNoFileIsReportedAndThePlayerWindowShows)
{
    ASSERT_TRUE(QFileInfo::exists(kHrac)) << kHrac.toStdString();
    for (const zlesoubory::Druh druh : {zlesoubory::Druh::Roura, zlesoubory::Druh::OdkazNaNulu}) {
        SCOPED_TRACE(zlesoubory::Nazev(druh));
        QTemporaryDir dir;
        ASSERT_TRUE(zlesoubory::Vytvor(QDir(dir.path()).filePath(QStringLiteral("quilrun.ini")), druh));
        Prehravac p;
        ASSERT_EQ(p.Start(dir.path()), QString());
        const QString chyba = p.displej.Okno(QStringLiteral("^Chyba$"));
        ASSERT_FALSE(chyba.isEmpty()) << "no message: " << QString::fromLocal8Bit(p.hrac.readAll()).toStdString();
        ASSERT_TRUE(p.displej.CekejNaKlid(chyba));
        ASSERT_TRUE(p.displej.Aktivuj(chyba));
        p.displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(p.displej.CekejNaZavreni(QStringLiteral("^Chyba$")));
        ASSERT_TRUE(p.Zpet()) << "no player window after the message";
        p.displej.Klikni(p.okno, QPoint(101 + 37, 186 + 12)); // "Zavřít"
        EXPECT_TRUE(p.hrac.waitForFinished(20000)) << "Zavřít did not end the player";
    }
}
