// The player's window in process: reading the ini list, the automatic single run and the end of
// the program after it, runs chosen from the list, opening a test from the disk, the mended
// faults, and the window's look.
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "TestLauncherUnit.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "MezeSouboru.h"
#include "Texty.h"
#include "frmRunTimeUnit.h"
#include "qxButton.h"
#include "r_stranka.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace playerfix;

namespace {

class PlayerWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString ini() const { return dir.filePath(QStringLiteral("quilrun.ini")); }
    QString results(const QString& testFolder, int n = 1) const
    {
        return QDir(testFolder).filePath(QStringLiteral("vysledky_%1.txt").arg(n, 3, 10, QLatin1Char('0')));
    }
};

// The window's parts, found by their names as a user finds them by their looks.
template <class T>
T* Cast(const TfrmRunTime& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no " << name << " in the window";
    return found;
}
QStackedWidget* Notebook(const TfrmRunTime& w) { return Cast<QStackedWidget>(w, "Notebook"); }
QWidget* Stranka(const TfrmRunTime& w, const char* name) { return Cast<QWidget>(w, name); }
QListWidget* Seznam(const TfrmRunTime& w) { return Cast<QListWidget>(w, "SeznamTestu"); }
QTimer* TimerKonec(const TfrmRunTime& w) { return Cast<QTimer>(w, "Timer_konec"); }
QLabel* OtevrenyTest(const TfrmRunTime& w) { return Cast<QLabel>(w, "lblOtevrenyTest"); }
QAction* Akce(const TfrmRunTime& w, const char* name) { return Cast<QAction>(w, name); }
// The window's launcher; none once it closed.
TTestLauncher* Launcher(const TfrmRunTime& w) { return w.TestLauncher(); }

// Whether a window of the player was visible while a test page showed.
class WatchPages : public QObject {
public:
    int pagesShown = 0;
    bool playerVisibleMeanwhile = false;
    WatchPages() { qApp->installEventFilter(this); }
    ~WatchPages() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TrtStranka*>(watched)) {
            ++pagesShown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TfrmRunTime*>(w) && w->isVisible())
                    playerVisibleMeanwhile = true;
        }
        return false;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// One entry: the test runs inside the window's creation, then the timer ends the program.

TEST_F(PlayerWindow, SingleEntryRunsBeforeTheWindowShowsAndThenEndsTheProgram)
{
    fixtures::WriteTst(SelfEndingTest(), folder(), QStringLiteral("test"));
    WriteIni(ini(), {QStringLiteral("test.tst=Můj test")});
    CaughtMessages messages;
    WatchPages watch;

    TfrmRunTime w(folder());
    EXPECT_EQ(watch.pagesShown, 1);
    EXPECT_FALSE(watch.playerVisibleMeanwhile);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'|').toStdString();
    EXPECT_TRUE(ReadAll(results(folder())).contains("Ahoj z testu"));
    EXPECT_EQ(Notebook(w)->currentWidget(), Stranka(w, "spoustim_test"));
    EXPECT_EQ(Launcher(w)->FileName(), dir.filePath(QStringLiteral("test.tst")));
    ASSERT_TRUE(TimerKonec(w)->isActive());
    EXPECT_EQ(TimerKonec(w)->interval(), 1);

    QSignalSpy closed(&w, &TfrmRunTime::Zavreno);
    w.show(); // as the program's message loop shows its main window
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(TimerKonec(w)->isActive());
    EXPECT_EQ(Launcher(w), nullptr);
}

// The one listed test failing to load, or failing part-way through its start: the error is shown
// and the window comes back with the entry listed, so the pupil can close it or try again once
// helped; the player keeps running.
TEST_F(PlayerWindow, SingleEntryThatFailsShowsTheErrorAndTheWindowStays)
{
    QFile damaged(dir.filePath(QStringLiteral("poskozeny.tst")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is no test");
    damaged.close();
    fixtures::WriteTst(SelfEndingTest(), dir.filePath(QStringLiteral("bezstranky")), QStringLiteral("test"),
                       QStringLiteral("str"));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("bezstranky/str/uvod.str"))));
    const struct {
        const char* entry;
        QString message; // the message, or how it begins when a reason follows
        bool reasonFollows = true;
    } cases[] = {
        {"chybi.tst=Chybějící test", Format(Texty::sChybaProvadeniTestu, {QString()})},
        {"poskozeny.tst=Poškozený test", Format(Texty::sChybaProvadeniTestu, {QString()})},
        {"text.txt=Jiný soubor", Format(Texty::sChybaProvadeniTestu, {Texty::sChybnyTvarSouboru}), false},
        // a page file missing when the run reaches it: which page, which file and why
        {"bezstranky/test.tst=Test bez stránky",
         Format(Texty::sChybaProvadeniTestu, {Format(Texty::sChybaNahravaniStranky, {QStringLiteral("uvod")})}) +
             QStringLiteral("\rSoubor: ") + dir.filePath(QStringLiteral("bezstranky/str/uvod.str")) +
             QStringLiteral("\rChyba: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        WriteIni(ini(), {QString::fromUtf8(c.entry)});
        CaughtMessages messages;
        // The pupil takes a while to read the message: whatever the window's timers would do
        // meanwhile, they do.
        messages.Odpovez<TdlgMsg>([&messages](TdlgMsg& box) {
            messages.Messages << box.Text();
            QTest::qWait(20);
            box.done(mrOk);
        });
        TfrmRunTime w(folder());
        ASSERT_EQ(messages.Messages.size(), 1);
        ASSERT_NE(Launcher(w), nullptr) << "the window closed under the message";
        EXPECT_TRUE(messages.Messages[0].startsWith(c.message)) << messages.Messages[0].toStdString();
        EXPECT_EQ(messages.Messages[0].size() > c.message.size(), c.reasonFollows) << messages.Messages[0].toStdString();
        EXPECT_FALSE(Launcher(w)->TestNahran());
        EXPECT_FALSE(TimerKonec(w)->isActive());
        EXPECT_EQ(Notebook(w)->currentWidget(), Stranka(w, "vyber_testu"));
        EXPECT_EQ(Seznam(w)->count(), 1);
        EXPECT_EQ(Seznam(w)->currentRow(), 0);
        EXPECT_TRUE(Akce(w, "Action_SpustitVybrany")->isEnabled());

        QSignalSpy closed(&w, &TfrmRunTime::Zavreno);
        w.show(); // as the program's message loop shows its main window
        EXPECT_FALSE(closed.wait(300)) << "the program ended under the pupil";
        EXPECT_TRUE(w.isVisible());

        // Trying again gives the error again and the window stays; "Zavřít" ends the program.
        Akce(w, "Action_SpustitVybrany")->trigger();
        EXPECT_EQ(messages.Messages.size(), 2);
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(Cast<TqxButton>(w, "btnZavrit"), Qt::LeftButton);
        EXPECT_EQ(closed.size(), 1);
    }
}

// Test names in the ini file: relative to the program's folder (found whatever the letter case),
// an absolute name used unchanged (its drive letter means nothing here), a name beginning with
// "\" taking the root of the program's drive.
TEST_F(PlayerWindow, TestNamesResolveAgainstTheProgramsFolder)
{
    QTemporaryDir elsewhere;
    const QString relative = fixtures::WriteTst(SelfEndingTest(), dir.filePath(QStringLiteral("Testy")),
                                                QStringLiteral("Prvni"));
    const QString absolute = fixtures::WriteTpt(SelfEndingTest(), elsewhere.path(), QStringLiteral("druhy"));
    QString stored = absolute;
    stored.replace(u'/', u'\\');
    const struct {
        QString key;
        QString expected;
    } cases[] = {
        {QStringLiteral("Testy\\Prvni.tst"), relative},
        {QStringLiteral("testy\\PRVNI.TST"), relative},
        {QStringLiteral("Testy/Prvni.tst"), relative},
        {absolute, absolute},
        {QStringLiteral("C:") + stored, absolute},
        {stored, absolute}, // "\tmp\...": the root of the program's drive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        QFile::remove(results(QFileInfo(c.expected).path()));
        WriteIni(ini(), {c.key + QStringLiteral("=Test")});
        CaughtMessages messages;
        TfrmRunTime w(folder());
        EXPECT_EQ(w.CestaTestu(c.key), c.expected);
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'|').toStdString();
        EXPECT_EQ(Launcher(w)->FileName(), c.expected);
        EXPECT_TRUE(QFileInfo::exists(results(QFileInfo(c.expected).path())));
    }
}

// The player's launcher goes on after an error inside one action and shows it; a fatal error
// ends the run. Either way the program ends after the run.
TEST_F(PlayerWindow, RunErrorsAreShownAndOnlyFatalOnesEndTheRun)
{
    const struct {
        const char* name;
        QList<QPair<QString, QString>> actions;
        QStringList transitions;
        QString message;      // the start of the one message shown
        bool recordSaved;     // the actions after the error ran
    } cases[] = {
        {"failing assignment",
         {{QStringLiteral("prir"), QStringLiteral("neznama:=1")},
          {QStringLiteral("zapz"), QStringLiteral("po chybě")},
          {QStringLiteral("zazu"), QStringLiteral("vysledky")},
          {QStringLiteral("kon"), QStringLiteral("dalsi")}},
         {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"), QStringLiteral("2,0,E,,-1,-1")},
         QStringLiteral("Chyba v akcích stránky\rStránka: uvod\r"),
         true},
        {"unknown transition",
         {{QStringLiteral("kon"), QStringLiteral("neni")}, {QStringLiteral("zazu"), QStringLiteral("vysledky")}},
         {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"), QStringLiteral("2,0,E,,-1,-1")},
         QStringLiteral("Chyba v definici přechodů\rSloupec X řádek: 1 x 1\rChyba: Stránka 'uvod' nemá přechod 'neni'!"),
         false},
        {"no first page", {}, {}, QStringLiteral("Chyba v definici přechodů\rSloupec X řádek: první sloupec\r"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir testDir;
        fixtures::Test t;
        fixtures::Page uvod;
        uvod.Name = QStringLiteral("uvod");
        for (const auto& [code, parameter] : c.actions)
            uvod.Data.Akce.Add(code, parameter, 0);
        t.Pages.push_back(uvod);
        t.Transitions = c.transitions;
        const QString tst = fixtures::WriteTst(t, testDir.path(), QStringLiteral("test"));
        WriteIni(ini(), {tst + QStringLiteral("=Test")});
        CaughtMessages messages;
        TfrmRunTime w(folder());
        ASSERT_EQ(messages.Messages.size(), 1) << messages.Messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.Messages[0].startsWith(c.message)) << messages.Messages[0].toStdString();
        EXPECT_EQ(ReadAll(results(testDir.path())).contains(StringToCp1250(u"po chybě")), c.recordSaved);
        EXPECT_TRUE(TimerKonec(w)->isActive());
        EXPECT_FALSE(Launcher(w)->Running());
    }
}

// ---------------------------------------------------------------------------------------------
// Several entries: the list.

TEST_F(PlayerWindow, SeveralEntriesAreListedWithTheirTitles)
{
    const QStringList lines = {QStringLiteral("a.tst=Ukázkový test"), QStringLiteral("b.tst"),
                               QStringLiteral("c.tpt="), QStringLiteral("A.TST=Druhý klíč téhož jména"),
                               QStringLiteral("sub\\d.tst = Čeština ve jménu ")};
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "1250");
        WriteIni(ini(), lines, utf8);
        CaughtMessages messages;
        TfrmRunTime w(folder());
        EXPECT_TRUE(messages.Messages.isEmpty());
        ASSERT_EQ(Seznam(w)->count(), 4);
        const QStringList titles = {QStringLiteral("Ukázkový test"), QStringLiteral("Bez nadpisu"), QString(),
                                    QStringLiteral("Čeština ve jménu")};
        const QStringList files = {QStringLiteral("a.tst"), QStringLiteral("b.tst"), QStringLiteral("c.tpt"),
                                   QStringLiteral("sub\\d.tst")};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Seznam(w)->item(i)->text(), titles[i]);
            EXPECT_EQ(w.Zaznam(i)->Soubor, files[i]);
        }
        EXPECT_EQ(Seznam(w)->currentRow(), 0);
        EXPECT_EQ(Notebook(w)->currentWidget(), Stranka(w, "vyber_testu"));
        EXPECT_TRUE(Akce(w, "Action_SpustitVybrany")->isEnabled());
        EXPECT_FALSE(TimerKonec(w)->isActive());
        EXPECT_FALSE(Launcher(w)->TestNahran());
    }
}

TEST_F(PlayerWindow, ARunChosenFromTheListHidesTheWindowAndBringsItBackWithTheEntrySelected)
{
    const QString prvni = fixtures::WriteTst(SelfEndingTest(QStringLiteral("první")), dir.filePath(QStringLiteral("a")),
                                             QStringLiteral("test"));
    const QString druhy = fixtures::WriteTpt(SelfEndingTest(QStringLiteral("druhý")), dir.filePath(QStringLiteral("b")),
                                             QStringLiteral("test"));
    Q_UNUSED(prvni);
    Q_UNUSED(druhy);
    WriteIni(ini(), {QStringLiteral("a\\test.tst=První"), QStringLiteral("b\\test.tpt=Druhý")});

    enum Trigger { Action, DoubleClick, EnterKey };
    for (Trigger how : {Action, DoubleClick, EnterKey}) {
        SCOPED_TRACE(how);
        for (const QString& sub : {QStringLiteral("a"), QStringLiteral("b")})
            for (int n = 1; n <= 3; ++n)
                QFile::remove(results(dir.filePath(sub), n));
        CaughtMessages messages;
        WatchPages watch;
        TfrmRunTime w(folder());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(Seznam(w)->currentRow(), 0); // the first is selected
        Seznam(w)->setCurrentRow(1);
        switch (how) {
        case Action: Akce(w, "Action_SpustitVybrany")->trigger(); break;
        case DoubleClick: {
            Seznam(w)->doItemsLayout();
            const QRect r = Seznam(w)->visualItemRect(Seznam(w)->item(1));
            // The events a double click brings: press, release, double click, release.
            QTest::mouseClick(Seznam(w)->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(Seznam(w)->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseRelease(Seznam(w)->viewport(), Qt::LeftButton, {}, r.center());
            break;
        }
        case EnterKey: QTest::keyClick(Seznam(w), Qt::Key_Return); break;
        }
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'|').toStdString();
        EXPECT_EQ(watch.pagesShown, 1);
        EXPECT_FALSE(watch.playerVisibleMeanwhile);
        EXPECT_TRUE(ReadAll(results(dir.filePath(QStringLiteral("b")))).contains(StringToCp1250(u"druhý")));
        EXPECT_FALSE(QFileInfo::exists(results(dir.filePath(QStringLiteral("a")))));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Seznam(w)->currentRow(), 1);
        EXPECT_TRUE(Seznam(w)->item(1)->isSelected());
        EXPECT_EQ(Launcher(w)->FileName(), dir.filePath(QStringLiteral("b/test.tpt")));
        EXPECT_TRUE(Launcher(w)->TestNahran()); // the test stays loaded after its run
        EXPECT_FALSE(TimerKonec(w)->isActive());

        // and again
        Akce(w, "Action_SpustitVybrany")->trigger();
        EXPECT_TRUE(QFileInfo::exists(results(dir.filePath(QStringLiteral("b")), 2)));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Seznam(w)->currentRow(), 1);
    }
}

TEST_F(PlayerWindow, AListedTestThatFailsToLoadBringsTheWindowBackWithTheError)
{
    fixtures::WriteTst(SelfEndingTest(), folder(), QStringLiteral("dobry"));
    WriteIni(ini(), {QStringLiteral("dobry.tst=Dobrý"), QStringLiteral("chybi.tst=Chybějící")});
    CaughtMessages messages;
    TfrmRunTime w(folder());
    w.show();
    Seznam(w)->setCurrentRow(1);
    Akce(w, "Action_SpustitVybrany")->trigger();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].startsWith(QStringLiteral("Chyba při provádění testu: ")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(Launcher(w)->TestNahran());
    EXPECT_EQ(Seznam(w)->currentRow(), 1);

    // the good one still runs after it
    Seznam(w)->setCurrentRow(0);
    Akce(w, "Action_SpustitVybrany")->trigger();
    EXPECT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(results(folder())));
}

// ---------------------------------------------------------------------------------------------
// No list: opening a test from the disk.

TEST_F(PlayerWindow, WithoutAListTheOpenPageIsOffered)
{
    // No ini file at all, and an ini file whose section is missing or empty.
    for (bool withIni : {false, true}) {
        QFile::remove(ini());
        if (withIni)
            WriteIni(ini(), {QStringLiteral("[Jina]"), QStringLiteral("a.tst=Jiná sekce")});
        CaughtMessages messages;
        TfrmRunTime w(folder());
        EXPECT_TRUE(messages.Messages.isEmpty());
        EXPECT_EQ(Notebook(w)->currentWidget(), Stranka(w, "nahrani_testu"));
        // The page's information sign, drawn only for a player that shows this page.
        const auto* navod = w.findChild<QLabel*>(QStringLiteral("imgNavod"));
        ASSERT_NE(navod, nullptr);
        EXPECT_EQ(navod->pixmap().toImage(), DlgMsgPicture(dmkInformation, false).toImage());
        EXPECT_EQ(OtevrenyTest(w)->text(), QStringLiteral("(žádný)"));
        EXPECT_TRUE(OtevrenyTest(w)->toolTip().isEmpty());
        EXPECT_FALSE(Akce(w, "Action_SpustitTest")->isEnabled());
        EXPECT_TRUE(Akce(w, "Action_OtevritTest")->isEnabled());
        EXPECT_EQ(Seznam(w)->count(), 0);
        Akce(w, "Action_SpustitTest")->trigger(); // disabled: nothing happens
        EXPECT_TRUE(messages.Messages.isEmpty());
    }
}

// A list file beyond its bound is refused before it is read (read whole, one of two million
// entries cost the player 20 s and 880 MB before the window showed): the error names the file,
// its size and the bound, and the pupil is left the open page, from which a test opens and runs.
// A list at the bound is read as ever.
TEST_F(PlayerWindow, AListFileBeyondItsBoundIsRefusedAndTheOpenPageOffered)
{
    const QString tst = fixtures::WriteTst(SelfEndingTest(), dir.filePath(QStringLiteral("t")), QStringLiteral("muj"));
    // Entries of 27 bytes, then a comment that fills the file to its size.
    const auto seznam = [](qint64 bajtu, int* zaznamu) {
        QByteArray text(bajtu, 'x');
        qsizetype kde = std::snprintf(text.data(), 12, "[Spustit]\r\n");
        *zaznamu = 0;
        for (char radek[64]; kde + 27 + 3 <= bajtu; kde += 27) {
            const int n = ++*zaznamu;
            std::snprintf(radek, sizeof radek, "t%07d.tst=Test %07d\r\n", n, n);
            std::memcpy(text.data() + kde, radek, 27);
        }
        text[kde] = ';';
        text[bajtu - 2] = '\r';
        text[bajtu - 1] = '\n';
        return text;
    };
    const struct {
        const char* nazev;
        qint64 bajtu;
        bool precten;
        const char* velikost; // as the message gives it, in MB
    } pripady[] = {
        {"at the bound", TfrmRunTime::MezSeznamu, true, ""},
        {"a byte beyond the bound", TfrmRunTime::MezSeznamu + 1, false, "1,1"},
        {"a list of 1,330,011 bytes", 1'330'011, false, "1,3"},
        {"two million entries", 2'000'000LL * 27, false, "51,5"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        int zaznamu = 0;
        {
            QFile f(ini());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(seznam(p.bajtu, &zaznamu)), p.bajtu);
        }
        CaughtMessages messages;
        TfrmRunTime w(folder());
        if (p.precten) {
            EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'|').toStdString();
            ASSERT_EQ(Seznam(w)->count(), zaznamu);
            EXPECT_EQ(Seznam(w)->item(zaznamu - 1)->text(), QStringLiteral("Test %1").arg(zaznamu, 7, 10, QLatin1Char('0')));
            EXPECT_EQ(Notebook(w)->currentWidget(), Stranka(w, "vyber_testu"));
            continue;
        }
        EXPECT_EQ(messages.Messages,
                  QStringList{Texty::sChybaNacitaniSouboruTestu + u'\r' +
                              Format(Texty::sSouborPrilisVelky, {QDir::toNativeSeparators(ini()),
                                                                 QString::fromLatin1(p.velikost), QStringLiteral("1")})});
        EXPECT_EQ(Seznam(w)->count(), 0);
        EXPECT_EQ(Notebook(w)->currentWidget(), Stranka(w, "nahrani_testu"));
        EXPECT_EQ(OtevrenyTest(w)->text(), QStringLiteral("(žádný)"));
        EXPECT_FALSE(Akce(w, "Action_SpustitTest")->isEnabled());
        w.show();
        w.OtevriTest(tst);
        ASSERT_TRUE(Akce(w, "Action_SpustitTest")->isEnabled());
        Akce(w, "Action_SpustitTest")->trigger();
        EXPECT_TRUE(QFileInfo::exists(results(dir.filePath(QStringLiteral("t")))));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(messages.Messages.size(), 1);
        QFile::remove(results(dir.filePath(QStringLiteral("t"))));
    }
}

TEST_F(PlayerWindow, AnOpenedTestRunsAndStaysLoaded)
{
    const QString tst = fixtures::WriteTst(SelfEndingTest(), dir.filePath(QStringLiteral("t")), QStringLiteral("muj"));
    CaughtMessages messages;
    TfrmRunTime w(folder());
    w.show();
    w.OtevriTest(tst);
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(OtevrenyTest(w)->text(), QStringLiteral("muj.tst"));
    EXPECT_EQ(OtevrenyTest(w)->toolTip(), tst);
    EXPECT_TRUE(Akce(w, "Action_SpustitTest")->isEnabled());
    EXPECT_EQ(Launcher(w)->FileName(), tst);

    for (int n = 1; n <= 2; ++n) {
        WatchPages watch;
        Akce(w, "Action_SpustitTest")->trigger();
        EXPECT_EQ(watch.pagesShown, 1);
        EXPECT_FALSE(watch.playerVisibleMeanwhile);
        EXPECT_TRUE(QFileInfo::exists(results(dir.filePath(QStringLiteral("t")), n)));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(Launcher(w)->TestNahran());
        EXPECT_TRUE(Akce(w, "Action_SpustitTest")->isEnabled());
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// A click on a run button is handled whole (the button released and raised again) before the
// test runs in its own loop; a run inside the button's click brought the window back with the
// button half-way through that click, so that the next click only finished it.
TEST_F(PlayerWindow, ARunButtonFinishesItsClickBeforeTheTestRuns)
{
    const QString tst = fixtures::WriteTst(SelfEndingTest(), dir.filePath(QStringLiteral("t")), QStringLiteral("muj"));
    struct TPripad {
        const char* stranka;
        bool seznam;
    } pripady[] = {{"vyber_testu", true}, {"nahrani_testu", false}};
    for (const TPripad& c : pripady) {
        SCOPED_TRACE(c.stranka);
        QFile::remove(results(dir.filePath(QStringLiteral("t")), 1));
        if (c.seznam)
            WriteIni(ini(), {QStringLiteral("t\\muj.tst=Můj"), QStringLiteral("t/muj.tst=Můj znovu")});
        else
            QFile::remove(ini());
        CaughtMessages messages;
        TfrmRunTime w(folder());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (!c.seznam)
            w.OtevriTest(tst);
        QToolButton* tlacitko = nullptr;
        for (QToolButton* b : Stranka(w, c.stranka)->findChildren<QToolButton*>())
            if (b->text() == Texty::sPrehravacSpustitTest)
                tlacitko = b;
        ASSERT_NE(tlacitko, nullptr);
        ASSERT_TRUE(tlacitko->isEnabled());
        QStringList poradi;
        QObject::connect(tlacitko, &QToolButton::released, [&] { poradi << QStringLiteral("released"); });
        WatchPages watch;
        QObject::connect(Launcher(w), &TTestLauncher::OnFinished, [&] {
            poradi << QStringLiteral("run") + (tlacitko->isDown() ? QStringLiteral(" with the button down") : QString());
        });
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(results(dir.filePath(QStringLiteral("t")))); }, 20000));
        EXPECT_EQ(poradi, (QStringList{QStringLiteral("released"), QStringLiteral("run")}));
        EXPECT_EQ(watch.pagesShown, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(tlacitko->isDown());
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'|').toStdString();
    }
}

// Mended: a file that is neither ".tst" nor ".tpt" is refused with the load error instead of
// enabling "Spustit test" for nothing; a damaged test is refused the same way.
TEST_F(PlayerWindow, OpeningAFileThatIsNoTestGivesTheLoadError)
{
    const QString tst = fixtures::WriteTst(SelfEndingTest(), folder(), QStringLiteral("dobry"));
    const QString text = dir.filePath(QStringLiteral("poznamky.txt"));
    const QString damaged = dir.filePath(QStringLiteral("poskozeny.tpt"));
    for (const auto& [path, bytes] : {std::pair{text, QByteArray("nějaký text")}, std::pair{damaged, QByteArray("\x01\x02")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CaughtMessages messages;
    TfrmRunTime w(folder());
    const struct {
        QString file;
        QString reason; // empty: the platform's own words for a missing file
    } cases[] = {{text, QStringLiteral("Chybný tvar souboru!")},
                 {damaged, QString()},
                 {tst.left(tst.size() - 4), QStringLiteral("Chybný tvar souboru!")},
                 {dir.filePath(QStringLiteral("chybi.tst")), QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        messages.Messages.clear();
        w.OtevriTest(tst); // a good test first: the bad one must not leave it usable
        ASSERT_TRUE(Akce(w, "Action_SpustitTest")->isEnabled());
        w.OtevriTest(c.file);
        ASSERT_EQ(messages.Messages.size(), 1);
        const QString prefix = QStringLiteral("Chyba při nahrávání testu '") + c.file + QStringLiteral("' \r(");
        EXPECT_TRUE(messages.Messages[0].startsWith(prefix)) << messages.Messages[0].toStdString();
        EXPECT_TRUE(messages.Messages[0].endsWith(QStringLiteral(")!")));
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(messages.Messages[0], prefix + c.reason + QStringLiteral(")!"));
        }
        EXPECT_FALSE(Akce(w, "Action_SpustitTest")->isEnabled());
        EXPECT_EQ(OtevrenyTest(w)->text(), QStringLiteral("(žádný)"));
        EXPECT_TRUE(OtevrenyTest(w)->toolTip().isEmpty());
        EXPECT_FALSE(Launcher(w)->TestNahran());
        Akce(w, "Action_SpustitTest")->trigger(); // disabled: no run, no message
        EXPECT_EQ(messages.Messages.size(), 1);
    }
}

TEST_F(PlayerWindow, TheOpenDialogChoosesAnExistingFile)
{
    const QString tst = fixtures::WriteTst(SelfEndingTest(), folder(), QStringLiteral("vybrany"));
    CaughtMessages messages;
    TfrmRunTime w(folder());
    EXPECT_EQ(w.findChild<QFileDialog*>(), nullptr) << "made only when first needed";

    // Cancelled: nothing changes. The dialog is seen as it opens.
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool own = false;
    QTimer::singleShot(0, &w, [&] {
        QFileDialog* d = w.findChild<QFileDialog*>(QStringLiteral("OpenDialog"));
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        mode = d->fileMode();
        own = d->testOption(QFileDialog::DontUseNativeDialog);
        d->reject();
    });
    Akce(w, "Action_OtevritTest")->trigger();
    EXPECT_EQ(title, QStringLiteral("Nahrání testu"));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_TRUE(own);
    EXPECT_FALSE(Akce(w, "Action_SpustitTest")->isEnabled());
    EXPECT_EQ(OtevrenyTest(w)->text(), QStringLiteral("(žádný)"));

    // A file chosen: it is loaded.
    QTimer::singleShot(0, &w, [&w, tst] {
        QFileDialog* d = w.findChild<QFileDialog*>(QStringLiteral("OpenDialog"));
        ASSERT_NE(d, nullptr);
        // typed into the dialog's name line, as a user would
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(tst);
        static_cast<QDialog*>(d)->accept(); // the dialog's own accept checks the choice
        if (d->isVisible())
            d->reject(); // refused: the expectations below tell
    });
    Akce(w, "Action_OtevritTest")->trigger();
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(OtevrenyTest(w)->text(), QStringLiteral("vybrany.tst"));
    EXPECT_TRUE(Akce(w, "Action_SpustitTest")->isEnabled());
    EXPECT_TRUE(Launcher(w)->TestNahran());
}

// ---------------------------------------------------------------------------------------------
// The window itself.

TEST_F(PlayerWindow, ZavritClosesTheWindowAndFreesTheLauncher)
{
    TfrmRunTime w(folder());
    ASSERT_NE(Launcher(w), nullptr);
    EXPECT_FALSE(Launcher(w)->StopOnError);
    EXPECT_TRUE(Launcher(w)->ShowErrors);
    w.show();
    QSignalSpy closed(&w, &TfrmRunTime::Zavreno);
    QTest::mouseClick(Cast<TqxButton>(w, "btnZavrit"), Qt::LeftButton, {}, Cast<TqxButton>(w, "btnZavrit")->rect().center());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Launcher(w), nullptr);
}

TEST_F(PlayerWindow, StoredFormTexts)
{
    TfrmRunTime w(folder());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quilora 4 - Spuštění testu"));
    EXPECT_EQ(w.size(), QSize(278, 219));
    EXPECT_EQ(w.Color(), 16776176);
    EXPECT_EQ(w.FormShape(), fshpRoundRect);
    EXPECT_EQ(w.Slope(), 10);
    EXPECT_EQ(w.UserMoveFormStyle(), umfAnywhere);
    EXPECT_EQ(w.FormPosition(), fpCenter);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(w.pos(), QPoint((screen.width() - 278) / 2, (screen.height() - 219) / 2));
    const struct {
        QAction* action;
        const char16_t* caption;
        const char16_t* hint;
    } actions[] = {{Akce(w, "Action_SpustitVybrany"), u"Spustit test", u"Spustí vybraný test"},
                   {Akce(w, "Action_OtevritTest"), u"Otevřít test", u"Nahraje test z disku"},
                   {Akce(w, "Action_SpustitTest"), u"Spustit test", u"Spustí otevřený test"}};
    for (const auto& a : actions) {
        EXPECT_EQ(a.action->text(), QString::fromUtf16(a.caption));
        EXPECT_EQ(a.action->toolTip(), QString::fromUtf16(a.hint));
    }
    EXPECT_EQ(Cast<TqxButton>(w, "btnZavrit")->Caption(), QStringLiteral("Zavřít"));
    EXPECT_EQ(Cast<TqxButton>(w, "btnZavrit")->toolTip(), QStringLiteral("Ukončí program Quilrun"));
    auto texts = [](QWidget* page) {
        QStringList out;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                out.append(l->text());
        return out;
    };
    EXPECT_TRUE(texts(Stranka(w, "vyber_testu")).contains(QStringLiteral("Vyberte test, který chcete spustit:")));
    const QStringList open = texts(Stranka(w, "nahrani_testu"));
    EXPECT_TRUE(open.contains(QStringLiteral("Otevřený test:")));
    EXPECT_TRUE(open.contains(QStringLiteral("Test z disku nahrajete stiskem tlačítka \"Otevřít test\".\n"
                                             "Takto otevřený test spustíte tlačítkem \"Spustit test\".")));
    EXPECT_EQ(texts(Stranka(w, "spoustim_test")), QStringList{QStringLiteral("Spouštím test ...")});
}

TEST_F(PlayerWindow, TitleStripIsPaintedWithTheCaptionInWhite)
{
    TfrmRunTime w(folder());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage image = w.grab().toImage();
    QFont bold = w.font();
    bold.setBold(true);
    const int strip = QFontMetrics(bold).height() + 8;
    const QColor background = ToQColor(clBackground);
    EXPECT_EQ(image.pixelColor(30, strip / 2), background);
    EXPECT_EQ(image.pixelColor(30, strip + 3), ToQColor(16776176));
    // White caption pixels, centred: as many left of the middle as right of it, give or take.
    int left = 0, right = 0;
    for (int y = 4; y < strip; ++y) // below the painted frame
        for (int x = 12; x < image.width() - 12; ++x)
            if (image.pixelColor(x, y) == QColor(Qt::white))
                (x < image.width() / 2 ? left : right)++;
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
    EXPECT_LT(std::abs(left - right), (left + right) / 4);
}
