/*
 * Tests for the page-run engine. Each test builds a fixture test of pages with action lists,
 * variables and transition lines, and writes it to a temporary directory. It then runs the test
 * through the `BehTestu` harness and checks the resulting variables, the caught messages and the
 * finished count. The results are read as soon as `TestRun`'s constructor returns, so the run is
 * over by then. Timers started with `QTimer::singleShot` before the run fire inside the run's
 * event loop, and act on whichever page is then shown through `beziciSpoustec`.
 */
#include "BehTestu.h"
#include "MessageCatcher.h"
#include "qxVstup.h"
#include "TestFixtures.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "r_stranka.h"
#include "r_utils.h"

#include "QtPrinters.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QCloseEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using Akce = std::vector<std::tuple<const char*, const char*>>;

// The page's caption is its name, and its action list holds each (code, parameter) pair in the
// given order, converted from UTF-8.
fixtures::Page page(const QString& name, const Akce& akce)
{
    fixtures::Page p;
    p.Name = name;
    p.Data.Caption = name;
    for (const auto& [kod, parametr] : akce)
        p.Data.Akce.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), 0);
    return p;
}

// A test of one page "uvod" whose list is given, ending in the cell right of its "konec" exit.
fixtures::Test onePage(const Akce& akce, std::vector<fixtures::Variable> vars = {})
{
    fixtures::Test t;
    t.Pages = {page(QStringLiteral("uvod"), akce)};
    t.Variables = std::move(vars);
    // Tests that need other transitions replace this whole list; `TransitionDefinitionErrors`
    // breaks one line at a time starting from similar lines.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"), QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

// A run of a one-page test through the common harness; a run still waiting for the pupil after
// five seconds is stopped.
struct TestRun {
    // Declared before `beh`, so the directory holding the written test file is created first and
    // removed only after the harness is gone.
    QTemporaryDir dir;
    BehTestu beh;
    // References into `beh`, valid for the lifetime of this object, so results can be read after
    // the run without going through the harness.
    TTestLauncher& launcher = beh.Launcher;
    MessageCatcher& messages = beh.Zachycene;
    int& finished = beh.Dokonceno;
    bool& stoppedBySafety = beh.ZastavenoLimitem;
    explicit TestRun(const fixtures::Test& t, bool stopOnError = true)
    {
        launcher.StopOnError = stopOnError;
        // A run still going after 5000 ms is stopped and `stoppedBySafety` is set; with
        // `LimitJeChyba` false, hitting the limit does not count as a failure by itself.
        beh.LimitMs = 5000;
        beh.LimitJeChyba = false;
        // Writes the test as "test" in the temporary directory and runs it with an empty step
        // list; this call has returned by the time the tests read results.
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {}, false);
    }
    Extended number(const char* name) const
    {
        // Reads the variable's current numeric value from the launcher's variable store.
        return CiselnaHodnota(launcher.Promenne(), QString::fromUtf8(name), nullptr, nullptr);
    }
};

// The launcher of the run that shows a page now (these tests run one at a time).
TTestLauncher* beziciSpoustec()
{
    // Takes the first visible page that has a launcher; any run's page would match, so tests must
    // not overlap.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TrtStranka*>(w); p && p->isVisible() && p->Launcher)
            return p->Launcher;
    // Records a failure without aborting, so the caller's `ASSERT_NE` on null ends the callback.
    ADD_FAILURE() << "no page of a run is shown";
    return nullptr;
}

std::vector<fixtures::Variable> numbers(std::initializer_list<const char*> names)
{
    std::vector<fixtures::Variable> v;
    for (const char* n : names)
        v.push_back(fixtures::Variable::Cislo(QString::fromUtf8(n), 0));
    return v;
}

} // namespace

TEST(RunTest, PageListWithAssignmentsLoopsAndConditions)
{
    // Expected values: x is 1+2*3 = 7, so multiplication binds tighter; the count loop of 3 gives
    // n=3; the loop of 0 skips m; the nested 2 by 3 gives k=6; the while loop stops at i=4; x=7
    // holds, so a=1, and x>100 fails, so a:=50 never runs; 2,6 uses a decimal comma.
    TestRun run(onePage(
        {
            {"prir", "x:=1+2*3"},
            {"cyklf", "3"}, {"prir", "n:=n+1"}, {"kcykl", ""},
            {"cyklf", "0"}, {"prir", "m:=99"}, {"kcykl", ""},
            {"cyklf", "2"}, {"cyklf", "3"}, {"prir", "k:=k+1"}, {"kcykl", ""}, {"kcykl", ""},
            {"cyklw", "i<4"}, {"prir", "i:=i+1"}, {"kcykl", ""},
            {"podmp", "x=7"}, {"prir", "a:=1"}, {"podmp", "x>100"}, {"prir", "a:=50"}, {"kpodm", ""}, {"kpodm", ""},
            {"prir", "i2:=2,6"},
            {"prir", "BODY:=BODY+2"},
            {"kon", "konec"},
            {"prir", "x:=0"},
        },
        numbers({"x", "n", "m", "k", "i", "a", "i2"})));
    // `BODY` is not among the declared variables, yet it is assigned and read back as 2.
    EXPECT_EQ(run.finished, 1);
    EXPECT_TRUE(run.messages.Messages.isEmpty()) << run.messages.Messages.join(u'|').toStdString();
    EXPECT_EQ(run.number("x"), 7) << "nothing after kon runs";
    EXPECT_EQ(run.number("n"), 3);
    EXPECT_EQ(run.number("m"), 0);
    EXPECT_EQ(run.number("k"), 6) << "the inner count restarts on every outer pass";
    EXPECT_EQ(run.number("i"), 4);
    EXPECT_EQ(run.number("a"), 1);
    EXPECT_EQ(run.number("i2"), 2.6L);
    EXPECT_EQ(run.number("BODY"), 2);
    // Nothing in the list writes to the record here, so only the header lines are present.
    EXPECT_EQ(run.launcher.Zaznam().size(), 2) << "a run starts with the two header lines";
    EXPECT_TRUE(run.launcher.Zaznam()[0].startsWith(QStringLiteral("Záznam ze dne ")));
}

TEST(RunTest, EveryComparisonOperator)
{
    // Every case runs with x=5 and t='abc'.
    const struct {
        const char* condition;
        bool holds;
    } cases[] = {
        {"x=5", true},       {"x=4", false},       {"x<6", true},       {"x<5", false},  {"x>4", true},
        {"x>5", false},      {"x<>4", true},       {"x<>5", false},     {"x<=5", true},  {"x<=4", false},
        {"x>=5", true},      {"x>=6", false},      {"x==5", false},     {"x=<5", false}, {"t='abc'", true},
        {"t<'abd'", true},   {"t>'abd'", false},   {"t='ABC'", false},  {"x*2=10", true}, {"x=5,0", true},
    };
    for (const auto& c : cases) {
        std::vector<fixtures::Variable> vars = numbers({"x", "r"});
        vars.push_back(fixtures::Variable::Textova(QStringLiteral("t"), QStringLiteral("abc")));
        // x is the first variable `numbers` returns, so index 0.
        vars[0].Number = 5;
        TestRun run(onePage({{"podmp", c.condition}, {"prir", "r:=1"}, {"kpodm", ""}, {"kon", "konec"}}, vars));
        // r becomes 1 only when the condition holds, because r:=1 sits inside the condition.
        EXPECT_EQ(run.number("r"), c.holds ? 1 : 0) << c.condition;
        EXPECT_TRUE(run.messages.Messages.isEmpty()) << c.condition;
    }
}

TEST(RunTest, ControlStructureErrorsAreFatal)
{
    const struct {
        Akce akce;
        QString message;
    } cases[] = {
        {{{"podmp", "1=2"}, {"prir", "r:=1"}}, Texty::sNenalezenKonecPodminky},
        {{{"podmp", "BODY"}, {"kpodm", ""}}, Texty::sChybnyZapisPodminky},
        {{{"cyklf", "0"}, {"prir", "r:=1"}}, Texty::sNenalezenKonecCyklu},
        {{{"prir", "r:=1"}, {"kcykl", ""}}, Texty::sNenalezenZacatekCyklu},
    };
    for (const auto& c : cases) {
        Akce akce = c.akce;
        // The r:=5 added after each broken list shows whether the run went past the error.
        akce.push_back({"prir", "r:=5"});
        akce.push_back({"kon", "konec"});
        // `StopOnError` is off, yet the run still ends: structure errors end it regardless.
        TestRun run(onePage(akce, numbers({"r"})), false);
        EXPECT_EQ(run.finished, 1);
        ASSERT_EQ(run.messages.Messages.size(), 1);
        EXPECT_TRUE(run.messages.Messages[0].contains(c.message)) << run.messages.Messages[0].toStdString();
        // The message names the page and then the action's parameter, each part ending in "\r".
        EXPECT_TRUE(run.messages.Messages[0].startsWith(QStringLiteral("Chyba v akcích stránky\rStránka: uvod\r")));
        if (c.message == Texty::sNenalezenZacatekCyklu) { // the loop end has no parameter to show
            EXPECT_EQ(run.messages.Messages[0], Format(Texty::sChybaAkciStranky, {QStringLiteral("uvod"), QString(), c.message}));
        }
        EXPECT_NE(run.number("r"), 5) << "the run ended at the error";
    }
}

TEST(RunTest, StopOnErrorDecidesWhetherTheRunGoesOn)
{
    // `neni` is not a declared variable, so the first assignment fails.
    const Akce akce = {{"prir", "neni:=1"}, {"prir", "r:=5"}, {"kon", "konec"}};
    for (bool stop : {true, false}) {
        TestRun run(onePage(akce, numbers({"r"})), stop);
        EXPECT_EQ(run.finished, 1);
        ASSERT_EQ(run.messages.Messages.size(), 1);
        // The message is the same either way: the page, then the action's name with " : " and its
        // parameter, then the bad-reference text naming the variable.
        EXPECT_EQ(run.messages.Messages[0],
                  Format(Texty::sChybaAkciStranky,
                         {QStringLiteral("uvod"), GetActionName(QStringLiteral("prir"), false) + QStringLiteral(" : neni:=1"),
                          Format(Texty::sChybnyOdkazNaPromennou, {QStringLiteral("neni")})}));
        // With stopping on, the run ends before r:=5, so r stays 0; with it off, the list goes on
        // and r becomes 5.
        EXPECT_EQ(run.number("r"), stop ? 0 : 5);
    }
}

TEST(RunTest, WaitingKeepsTheInterfaceLive)
{
    bool ticked = false;
    // Fires at 20 ms, inside the 300 ms wait; it can only run if the wait keeps the event loop
    // turning.
    QTimer::singleShot(20, [&] { ticked = true; });
    TestRun run(onePage({{"cekej", "300"}, {"kon", "konec"}}));
    EXPECT_TRUE(ticked);
    EXPECT_EQ(run.finished, 1);
}

TEST(RunTest, PagesEndCallAndReturn)
{
    fixtures::Test t;
    // Trace: a=1, then pomoc gives b=a+1=2 and returns; uvod's remaining a:=99 never runs. The
    // step then ends uvod through "dale", which leads to konec, giving c=b+1=3.
    t.Pages = {page(QStringLiteral("uvod"), {{"prir", "a:=1"}, {"vol", "pomoc"}, {"prir", "a:=99"}}),
               page(QStringLiteral("pomoc"), {{"prir", "b:=a+1"}, {"kon", "zpet"}}),
               page(QStringLiteral("konec"), {{"prir", "c:=b+1"}, {"kon", "hotovo"}})};
    t.Variables = numbers({"a", "b", "c"});
    // uvod calls pomoc, which returns; then the pupil would go on: a timer ends uvod.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,V,pomoc,0,0"),
                     QStringLiteral("1,1,K,dale,0,0"),   QStringLiteral("2,0,S,pomoc,-1,-1"),
                     QStringLiteral("3,0,K,zpet,2,0"),   QStringLiteral("4,0,Z,,-1,-1"),
                     QStringLiteral("2,1,S,konec,-1,-1"), QStringLiteral("3,1,K,hotovo,2,1"),
                     QStringLiteral("4,1,E,,-1,-1")};
    // The step runs once the run has handled everything the first page's list caused.
    BehTestu beh;
    // Counts position changes across both pages and the call; more than three are expected.
    int positions = 0;
    QObject::connect(&beh.Launcher, &TTestLauncher::OnPositionChanged, [&] { ++positions; });
    QTemporaryDir dir;
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {[&] {
                  TrtStranka* uvod = beh.Stranka();
                  ASSERT_NE(uvod, nullptr);
                  EXPECT_EQ(uvod->Name(), QStringLiteral("uvod"));
                  EXPECT_TRUE(uvod->isEnabled()) << "the caller is active again after the return";
                  // Acts as the pupil ending uvod through its "dale" exit.
                  beh.Launcher.PostRequest(QStringLiteral("uvod"), QStringLiteral("dale"), pozKonecStranky);
              }},
              false);
    EXPECT_EQ(beh.Dokonceno, 1);
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    // `a` staying 1 shows that a:=99, after the call, was skipped.
    EXPECT_EQ(beh.Cislo(QStringLiteral("a")), 1) << "a page's own list does not go on after its call returns";
    EXPECT_EQ(beh.Cislo(QStringLiteral("b")), 2);
    EXPECT_EQ(beh.Cislo(QStringLiteral("c")), 3);
    EXPECT_GT(positions, 3);
}

TEST(RunTest, TransitionDefinitionErrors)
{
    // `position` is the place text the transition-definition message must show; when it is empty,
    // only the contained text is checked.
    const struct {
        QStringList lines;
        Akce akce;
        QString message;
        const char* position;
    } cases[] = {
        {{QStringLiteral("2,0,S,uvod,-1,-1")}, {}, Texty::sNeniPrvniStranka, "první sloupec"},
        {{QStringLiteral("0,0,S,uvod,-1,-1")}, {{"kon", "nikam"}},
         Format(Texty::sStrankaNemaPrechod, {QStringLiteral("uvod"), QStringLiteral("nikam")}), "1 x 1"},
        {{QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0")}, {{"kon", "konec"}},
         Format(Texty::sPrechodNedefinovan, {QStringLiteral("konec"), Texty::sKonecStranky, QStringLiteral("uvod")}), "2 x 1"},
        {{QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,V,konec,0,0"), QStringLiteral("2,0,E,,-1,-1")},
         {{"kon", "konec"}},
         Format(Texty::sPrechodJinehoDruhu, {QStringLiteral("konec"), QStringLiteral("uvod"), Texty::sKonecStranky,
                                             Texty::sVolaniStranky}),
         "2 x 1"},
        {{QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"), QStringLiteral("2,0,S,neni,-1,-1")},
         {{"kon", "konec"}}, Format(Texty::sChybaNahravaniStranky, {QStringLiteral("neni")}), ""},
    };
    for (const auto& c : cases) {
        fixtures::Test t = onePage(c.akce);
        t.Transitions = c.lines;
        TestRun run(t);
        EXPECT_EQ(run.finished, 1) << c.message.toStdString();
        ASSERT_FALSE(run.messages.Messages.isEmpty()) << c.message.toStdString();
        // The last message is taken because a run may report more than one.
        const QString shown = run.messages.Messages.last();
        EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
        if (*c.position) {
            EXPECT_EQ(shown, Format(Texty::sChybaDefinicePrechodu, {QString::fromUtf8(c.position), c.message}));
        }
    }
}

TEST(RunTest, SecondRequestReplacesTheFirst)
{
    fixtures::Test t = onePage({});
    // "spatne" has no line after it, so taking it would be reported; "konec" leads to an end line.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,spatne,0,0"),
                     QStringLiteral("1,1,K,konec,0,0"), QStringLiteral("2,1,E,,-1,-1")};
    // 50 ms gives the run time to show uvod before the requests are posted.
    QTimer::singleShot(50, [] {
        TTestLauncher* l = beziciSpoustec();
        ASSERT_NE(l, nullptr);
        l->PostRequest(QStringLiteral("uvod"), QStringLiteral("spatne"), pozKonecStranky);
        // Both requests are posted in one callback; the empty message list shows that only the
        // second was acted on.
        l->PostRequest(QStringLiteral("uvod"), QStringLiteral("konec"), pozKonecStranky);
    });
    TestRun run(t);
    EXPECT_EQ(run.finished, 1);
    EXPECT_TRUE(run.messages.Messages.isEmpty()) << run.messages.Messages.join(u'|').toStdString();
}

TEST(Substitution, BracketedExpressions)
{
    QTemporaryDir dir;
    // Uses the launcher directly, without the harness, so it can call `SubstituteExpressions` on a
    // live page.
    TTestLauncher l;
    MessageCatcher messages;
    std::vector<fixtures::Variable> vars = {fixtures::Variable::Cislo(QStringLiteral("x"), 2.5L),
                                            fixtures::Variable::Textova(QStringLiteral("jmeno"), QStringLiteral("Eva"))};
    fixtures::Test t = onePage({}, vars);
    l.LoadTest(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")));
    // Fires once `RunTest`'s loop starts; `StopTest` at the end lets `RunTest` return.
    QTimer::singleShot(0, [&] {
        TrtStranka* p = l.AktualniStranka();
        ASSERT_NE(p, nullptr);
        // `BODY` is set to 7 on the live page before the cases use it.
        PrirazCislo(l.Promenne(), QStringLiteral("BODY"), p, nullptr, 7);
        const struct {
            const char* text;
            const char* result;
        } cases[] = {
            {"Máte [BODY] bodů", "Máte 7 bodů"},
            {"[x:2]", "2,50"},
            {"[x]", "2,5"},
            {"[x:x]", "2,5"},
            {"\\[BODY]", "[BODY]"},
            {"[BODY\n]", "[BODY\n]"},
            {"a ] b", "a ] b"},
            {"[ 'Výsledek: '+jmeno]", "Výsledek: Eva"},
            {"[x*2:0] z [BODY]", "5 z 7"},
            {"[neni]x", "x"},
        };
        for (const auto& c : cases) {
            QString out;
            SubstituteExpressions(QString::fromUtf8(c.text), QStringLiteral("Napis1"), *p, out);
            EXPECT_EQ(out, QString::fromUtf8(c.result)) << c.text;
        }
        l.StopTest();
    });
    l.RunTest();
    // Only the "[neni]" case reports anything.
    ASSERT_EQ(messages.Messages.size(), 1) << "the bad expression is reported once";
    // Only the prefix is compared, with the message's last argument empty: the page is named
    // "uvod" and the text's owner is named "Napis1".
    EXPECT_TRUE(messages.Messages[0].startsWith(Format(Texty::sChybaVyrazuVTextu, {QStringLiteral("Napis1"), QStringLiteral("uvod"), QString()})));
}

TEST(RunTest, ASecondListOnABusyPageIsRefused)
{
    TAkceList druhy;
    druhy.Add(QStringLiteral("prir"), QStringLiteral("r:=1"), 0);
    // At 50 ms the page is still inside its 300 ms wait, so its list is running.
    QTimer::singleShot(50, [&] {
        TTestLauncher* l = beziciSpoustec();
        ASSERT_NE(l, nullptr);
        TrtStranka* p = l->AktualniStranka();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(JeVstupBlokovan(p)) << "a page takes no input while its list runs";
        // Tries to start a second list for a component on the busy page.
        p->ProvedAkceKomponenty(druhy, QStringLiteral("Budik1"));
    });
    TestRun run(onePage({{"cekej", "300"}, {"kon", "konec"}}, numbers({"r"})));
    // The second list was refused, so r:=1 never ran and r stays 0.
    EXPECT_EQ(run.number("r"), 0);
    EXPECT_EQ(run.messages.Messages,
              QStringList(Format(Texty::sSeznamAkciBezi, {QStringLiteral("uvod")})));
    EXPECT_EQ(run.finished, 1);
}

TEST(RunTest, APupilCannotCloseAPageOfARunningTest)
{
    // The page is empty, so at 30 ms it waits for the pupil.
    QTimer::singleShot(30, [] {
        TTestLauncher* l = beziciSpoustec();
        ASSERT_NE(l, nullptr);
        TrtStranka* p = l->AktualniStranka();
        ASSERT_NE(p, nullptr);
        // `close` returning false means the close was refused, yet it ended the run.
        EXPECT_FALSE(p->close());
        EXPECT_TRUE(p->isVisible()) << "the page stays until the run is wound up";
        EXPECT_FALSE(p->Launcher->Running()) << "the close request stops the run";
    });
    TestRun run(onePage({}));
    EXPECT_EQ(run.finished, 1);
    // The run ended through the close request, not the five-second limit.
    EXPECT_FALSE(run.stoppedBySafety);
    EXPECT_TRUE(run.messages.Messages.isEmpty());
}

TEST(RunTest, TooDeepNestingIsReportedAsTheExpressionErrorItIs)
{
    // Nesting 5000 deep: 5000 opening parentheses, 1, and 5000 closing ones.
    const QString hluboky = QString(5000, u'(') + u'1' + QString(5000, u')');
    // The expected text names the whole expression and also its text from index 500 on.
    const QString zprava = Format(Texty::sChybnyTvarVyrazu, {hluboky, hluboky.mid(500)});
    const QByteArray prir = ("x:=" + hluboky).toUtf8();
    const QByteArray zapz = ("[" + hluboky + "]").toUtf8();
    // With stopping off, both the assignment and the bracketed text are evaluated, so each reports
    // once.
    TestRun run(onePage({{"prir", prir.constData()}, {"zapz", zapz.constData()}, {"kon", "konec"}}, numbers({"x"})), false);
    ASSERT_EQ(run.messages.Messages.size(), 2);
    // (The messages are long: compared as flags so that a failure does not print them.)
    EXPECT_TRUE(run.messages.Messages[0].endsWith(QStringLiteral("\rChyba: ") + Texty::sNekorektniPravaStrana + u'\r' + zprava));
    EXPECT_TRUE(run.messages.Messages[1].endsWith(zprava)) << "a bracketed text names no variable \"((((…\"";
    EXPECT_FALSE(run.messages.Messages[1].contains(QStringLiteral("neexistuje")));
}

TEST(RunTest, AClosedPageStopsTheRunEvenInsideAnEndlessLoop)
{
    // As the window system asks a window to close (close box, Alt+F4), while the page's own
    // list spins in a loop with nothing inside.
    for (const Akce& akce : {Akce{{"cyklw", "1=1"}, {"kcykl", ""}}, Akce{}}) {
        SCOPED_TRACE(akce.empty() ? "a page waiting for the pupil" : "a page in an endless loop");
        int closed = 0;
        // 200 ms lets the page reach its loop or its wait; the close event goes to the native
        // window, not the widget.
        QTimer::singleShot(200, [&] {
            TTestLauncher* l = beziciSpoustec();
            ASSERT_NE(l, nullptr);
            TrtStranka* p = l->AktualniStranka();
            ASSERT_NE(p, nullptr);
            QCloseEvent close;
            QCoreApplication::sendEvent(p->windowHandle(), &close);
            ++closed;
        });
        TestRun run(onePage(akce));
        // Shows that the callback ran during the run.
        EXPECT_EQ(closed, 1);
        // Had the close not stopped the loop, only the five-second limit would have ended it.
        EXPECT_FALSE(run.stoppedBySafety) << "the close request must stop the run";
        EXPECT_EQ(run.finished, 1);
        EXPECT_FALSE(run.launcher.Running());
    }
}

TEST(RunTest, ConditionsAndLoopsMatchTheirEndsAsCountedInTheList)
{
    const struct {
        const char* name;
        Akce akce;
        int n, m;
        const QString* error;
    } cases[] = {
        {"a loop end too many", {{"cyklf", "2"}, {"cyklf", "2"}, {"prir", "n:=n+1"}, {"kcykl", ""}, {"kcykl", ""}, {"kcykl", ""}, {"prir", "m:=1"}},
         4, 0, &Texty::sNenalezenZacatekCyklu},
        {"a false condition skips the nested one",
         {{"podmp", "1=2"}, {"podmp", "1=1"}, {"kpodm", ""}, {"prir", "n:=5"}, {"kpodm", ""}, {"prir", "m:=1"}}, 0, 1, nullptr},
        {"loops and conditions are counted apart",
         {{"cyklf", "2"}, {"podmp", "1=1"}, {"prir", "n:=n+1"}, {"kcykl", ""}, {"kpodm", ""}, {"prir", "m:=1"}}, 2, 1, nullptr},
        {"a loop without its end", {{"cyklf", "0"}, {"cyklf", "1"}, {"prir", "n:=1"}, {"kcykl", ""}}, 0, 0, &Texty::sNenalezenKonecCyklu},
        {"a condition without its end", {{"podmp", "1=2"}, {"podmp", "1=1"}, {"kpodm", ""}}, 0, 0, &Texty::sNenalezenKonecPodminky},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Akce akce = c.akce;
        akce.push_back({"kon", "konec"});
        TestRun run(onePage(akce, numbers({"n", "m"})));
        EXPECT_EQ(run.number("n"), c.n);
        EXPECT_EQ(run.number("m"), c.m);
        // Each error case ends the run with exactly one message, and the others report nothing.
        ASSERT_EQ(run.messages.Messages.size(), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(run.messages.Messages[0].endsWith(*c.error)) << run.messages.Messages[0].toStdString();
        }
        EXPECT_FALSE(run.stoppedBySafety);
    }
    // Thousands of nested loops, each running once, around one assignment.
    Akce hluboko;
    const int hloubka = 5000;
    for (int i = 0; i < hloubka; ++i)
        hluboko.push_back({"cyklf", "1"});
    hluboko.push_back({"prir", "n:=n+1"});
    for (int i = 0; i < hloubka; ++i)
        hluboko.push_back({"kcykl", ""});
    hluboko.push_back({"kon", "konec"});
    TestRun run(onePage(hluboko, numbers({"n", "m"})));
    EXPECT_EQ(run.number("n"), 1);
    EXPECT_TRUE(run.messages.Messages.isEmpty());
}
