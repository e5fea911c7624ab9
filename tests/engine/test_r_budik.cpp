// The countdown and the word problem in running tests: expiry lists, repeat, timed points, the
// busy page, revealing, the results record, and a pupil dragging values in a page.
#include "BehTestu.h"
#include "KindFixtures.h"
#include "QtPrinters.h"
#include "Formatting.h"
#include "TestFixtures.h"
#include "Texty.h"
#include "b_IO.h"
#include "b_utils.h"
#include "kalk_bez.h"
#include "r_budik.h"
#include "r_slovniuloha.h"

#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using Akce = std::vector<std::pair<QString, QString>>;

// Adds the pairs in the given order, so a list such as the repeating countdown's below adds to its
// count before it tests it; every action gets 0 as its third argument.
TAkceList seznam(const Akce& akce)
{
    TAkceList l;
    for (const auto& [kod, parametr] : akce)
        l.Add(kod, parametr, 0);
    return l;
}

// One page "uvod" with the given components and own list, ending towards the end of the test.
fixtures::Test jednaStranka(std::vector<std::function<void(TqxWriter&)>> komponenty, const Akce& akceStranky = {},
                            std::vector<fixtures::Variable> promenne = {})
{
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = QStringLiteral("Úloha");
    p.Data.Akce = seznam(akceStranky);
    p.Components = std::move(komponenty);
    t.Pages = {p};
    t.Variables = std::move(promenne);
    // The start transition names "uvod", the name set on the page above, so the run opens on this
    // one page.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

// The limit is given in seconds and read back in milliseconds, so 0.3 gives a TimeLimit() of 300.
// With the defaults the countdown starts with the page and runs out once. With bezi false it waits
// until a script sets Budik.bezici, and with opakovat true it starts over after each expiry.
fixtures::Countdown budik(Extended limit, const Akce& akce, bool bezi = true, bool opakovat = false)
{
    fixtures::Countdown c;
    c.Name = QStringLiteral("Budik");
    c.Limit = limit;
    c.Running = bezi;
    c.Repeat = opakovat;
    c.Actions = seznam(akce);
    return c;
}

// Two values, a = 12 and b = 3, and one right procedure that names them by row. "[1]/[2]=" is
// written as '12/3=' in the record and in the reveal text. A right answer scores 3 and a wrong or
// untouched one scores -1.
fixtures::WordProblem uloha()
{
    fixtures::WordProblem u;
    u.Name = QStringLiteral("Uloha");
    u.Top = 60;
    u.Width = 400;
    u.Height = 200;
    u.Values = {{QStringLiteral("a"), 12}, {QStringLiteral("b"), 3}};
    u.RightProcedures = {QStringLiteral("[1]/[2]=")};
    u.PointsRight = 3;
    u.PointsWrong = -1;
    return u;
}

// Buttons are pressed by name through BehTestu::Klikni, which runs their own list.
fixtures::Button tlacitko(const QString& jmeno, const Akce& akce)
{
    fixtures::Button b;
    b.Name = jmeno;
    b.Left = 300;
    b.Actions = seznam(akce);
    return b;
}

// The file is written into the temporary directory, so the directory must outlive the run that
// loads the returned path.
QString ulozTest(QTemporaryDir& dir, const fixtures::Test& t)
{
    return fixtures::WriteTst(t, dir.path(), QStringLiteral("test"));
}

// The countdown's clock, moved by the test: the countdown's own timer still fires, but the time
// it reads moves only when the test says.
struct RucniHodiny {
    // The tests only ever add to it, so the start value itself does not matter; the countdown
    // reads it as milliseconds, and adding 300 uses up a 300 ms limit.
    std::int64_t Ted = 1000;
    void Pripoj(TrtBudik& b)
    {
        // The lambda keeps a pointer to this object, so the RucniHodiny must live as long as the
        // countdown may still read its clock; each test declares it before Spust.
        b.SetClock([this] { return Ted; });
    }
};

// Returns once every timer already running with an interval up to `ms` has had its turn: a timer
// started now with a longer interval fires after them, however late a loaded machine runs both.
// What such a timer would have done has then happened.
void PockejNaCasovaceDo(int ms)
{
    QTimer znacka;
    // A coarse timer may fire a few percent early, which could put it before a timer of ms; a
    // precise one keeps the order the intervals give.
    znacka.setTimerType(Qt::PreciseTimer);
    znacka.setSingleShot(true);
    bool probehla = false;
    QObject::connect(&znacka, &QTimer::timeout, [&] { probehla = true; });
    // One more millisecond makes the marker's interval strictly longer than any timer being waited
    // for: with 300 it is 301.
    znacka.start(ms + 1);
    // qWaitFor keeps processing events, and that lets the other timers fire meanwhile. An ASSERT
    // here leaves only this helper, so a timeout after a minute fails the test, but the calling
    // step still goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probehla; }, 60000));
}

} // namespace

TEST(BudikZaBehu, ExpiryRunsTheListOnceAndStays)
{
    QTemporaryDir dir;
    // A 0.3 s countdown that starts with the page and adds one to pocet each time its list runs.
    const auto t = jednaStranka({fixtures::CountdownRecord(budik(0.3L, {{"prir", "pocet:=pocet+1"}}))}, {},
                                {fixtures::Variable::Cislo(QStringLiteral("pocet"), 0)});
    BehTestu beh;
    RucniHodiny hodiny;
    beh.Spust(ulozTest(dir, t), {[&] {
                  TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                  ASSERT_NE(b, nullptr);
                  EXPECT_TRUE(b->GetBezici()) << "\"bez\" starts it with the page";
                  EXPECT_EQ(b->TimeLimit(), 300);
                  // From here the countdown reads the manual clock. Moving it by exactly the
                  // limit, 300 ms, takes the remaining time to 0 at the countdown's next tick.
                  hodiny.Pripoj(*b);
                  hodiny.Ted += 300;
                  // The countdown's own timer still has to fire before it sees the new time, so
                  // the test waits here instead of checking at once.
                  ASSERT_TRUE(QTest::qWaitFor([] { return BehTestu::Cislo(QStringLiteral("pocet")) >= 1; }, 20000));
                  // Two more limits' time: a countdown that started again would have run out.
                  hodiny.Ted += 600;
                  PockejNaCasovaceDo(300);
                  // Exactly 1: the list ran at the first expiry, and the 600 ms that followed
                  // brought no second one.
                  EXPECT_EQ(BehTestu::Cislo(QStringLiteral("pocet")), 1);
                  EXPECT_EQ(b->Time(), 0);
                  EXPECT_FALSE(b->GetBezici());
                  EXPECT_FALSE(b->TimerActive());
              }});
    // Zpravy collects the messages the run showed; none are expected here.
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

TEST(BudikZaBehu, RepeatsUntilAScriptStopsIt)
{
    QTemporaryDir dir;
    // A repeating 0.2 s countdown that waits to be started. Each expiry adds one to pocet. Once
    // pocet reaches 3, the block between podmp and kpodm sets Budik.bezici to 'N'. The button sets
    // it back to 'A' to start the countdown.
    const auto t = jednaStranka(
        {fixtures::CountdownRecord(budik(0.2L,
                                         {{"prir", "pocet:=pocet+1"},
                                          {"podmp", "pocet>=3"},
                                          {"prir", "Budik.bezici:='N'"},
                                          {"kpodm", ""}},
                                         false, true)),
         fixtures::ButtonRecord(tlacitko(QStringLiteral("Start"), {{"prir", "Budik.bezici:='A'"}}))},
        {}, {fixtures::Variable::Cislo(QStringLiteral("pocet"), 0)});
    BehTestu beh;
    RucniHodiny hodiny;
    auto pocet = [] { return BehTestu::Cislo(QStringLiteral("pocet")); };
    beh.Spust(ulozTest(dir, t), {[&] {
                                     TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                                     ASSERT_NE(b, nullptr);
                                     EXPECT_FALSE(b->GetBezici()) << "without \"bez\" it waits for a script";
                                     hodiny.Pripoj(*b);
                                     // Moving the clock of a countdown that is not running past a
                                     // whole period must not run its list.
                                     hodiny.Ted += 300;
                                     PockejNaCasovaceDo(200);
                                     EXPECT_EQ(pocet(), 0);
                                 },
                                 [&] { beh.Klikni(QStringLiteral("Start")); },
                                 [&] {
                                     // One period after another: each runs the list once.
                                     for (int kolikaty = 1; kolikaty <= 3; ++kolikaty) {
                                         // Each 200 ms is one period, so period k brings pocet to
                                         // exactly k and no further.
                                         hodiny.Ted += 200;
                                         ASSERT_TRUE(QTest::qWaitFor([&] { return pocet() >= kolikaty; }, 20000))
                                             << kolikaty;
                                         EXPECT_EQ(pocet(), kolikaty);
                                     }
                                     // Two more periods: a countdown still repeating would count on.
                                     hodiny.Ted += 400;
                                     PockejNaCasovaceDo(200);
                                     EXPECT_EQ(pocet(), 3);
                                     TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                                     // The assignment in its own list on the third run left it
                                     // stopped.
                                     EXPECT_FALSE(b->GetBezici());
                                     EXPECT_EQ(b->Time(), 0) << "stopped by its list, it does not start again";
                                 }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

// The page's own list waits; the countdown that runs out meanwhile is refused with the warning
// and its list does not run later. The page waits twenty times the limit, so that a timer firing
// late on a loaded machine still runs out inside the wait.
TEST(BudikZaBehu, ExpiryWhileThePageIsBusyIsRefused)
{
    QTemporaryDir dir;
    // There is no manual clock here. The 100 ms countdown runs on real time while the page's list
    // waits 2000 ms, and the countdown runs out during that wait.
    const auto t = jednaStranka({fixtures::CountdownRecord(budik(0.1L, {{"prir", "pocet:=pocet+1"}}))},
                                {{"cekej", "2000"}}, {fixtures::Variable::Cislo(QStringLiteral("pocet"), 0)});
    BehTestu beh;
    beh.Spust(ulozTest(dir, t), {[&] {
                  // The step comes once the page's list and all it caused are over; the refused
                  // countdown has stopped, so nothing of it runs later.
                  TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                  ASSERT_NE(b, nullptr);
                  EXPECT_EQ(b->Time(), 0);
                  EXPECT_FALSE(b->TimerActive());
                  EXPECT_EQ(BehTestu::Cislo(QStringLiteral("pocet")), 0);
              }});
    // Exactly one message: the warning that the list is busy, naming the page "uvod".
    ASSERT_EQ(beh.Zpravy.size(), 1);
    EXPECT_EQ(beh.Zpravy[0], Format(Texty::sSeznamAkciBezi, {QStringLiteral("uvod")}));
}

// A countdown of the master page lent to the page: the master label that shows its time
// follows every step, and when the time is up its list runs on the page that shows it.
TEST(BudikZaBehu, AMasterCountdownKeepsTheMasterDisplaysCurrent)
{
    fixtures::Page predloha;
    // A 1 s countdown with a leading underscore in its name, like the label below that shows its
    // time through the [_Budik.cas] expression.
    fixtures::Countdown c = budik(1, {{"prir", "pocet:=pocet+1"}});
    c.Name = QStringLiteral("_Budik");
    // Smooth set to true gives the 100 ms steps that the loop below counts.
    c.Smooth = true; // steps of 100 ms: several refreshes before it runs out
    predloha.Components.push_back(fixtures::CountdownRecord(c));
    fixtures::Label cas;
    cas.Name = QStringLiteral("_Cas");
    cas.Top = 60;
    cas.Text = QStringLiteral("[_Budik.cas]");
    predloha.Components.push_back(fixtures::LabelRecord(cas));
    fixtures::Test t = jednaStranka({}, {}, {fixtures::Variable::Cislo(QStringLiteral("pocet"), 0)});
    // The page takes the master's components; this is how _Budik and _Cas get onto the page at
    // all.
    t.Pages[0].Data.PouzitZPredlohy = mpKomponenty;
    t.Master = predloha;

    QTemporaryDir dir;
    BehTestu beh;
    RucniHodiny hodiny;
    auto ukazuje = [&] { return beh.Text(QStringLiteral("_Cas")); };
    beh.Spust(ulozTest(dir, t),
              {[&] {
                   TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("_Budik"));
                   ASSERT_NE(b, nullptr) << "lent to the page";
                   // The clock moves one step at a time; after each step the label shows the time
                   // the countdown holds.
                   hodiny.Pripoj(*b);
                   // It starts with the text shown before any step, so it ends up with kroku + 1
                   // texts only if every step showed a new one.
                   std::set<QString> shown{ukazuje()};
                   // Rounds the remaining milliseconds up to whole 100 ms steps: 1000 ms left
                   // gives 10 steps, and 950 would also give 10.
                   const int kroku = (b->Time() + 99) / 100;
                   ASSERT_GE(kroku, 2);
                   for (int krok = 1; krok <= kroku; ++krok) {
                       const std::int32_t pred = b->Time();
                       hodiny.Ted += 100;
                       // Waits until the countdown has taken the step, then checks that the label
                       // already shows the new time without any further wait.
                       ASSERT_TRUE(QTest::qWaitFor([&] { return b->Time() != pred; }, 20000)) << krok;
                       EXPECT_EQ(ukazuje(), FloatToStr(b->Cas())) << krok;
                       shown.insert(ukazuje());
                       // The list runs only on the last step, the one that takes the time to 0.
                       EXPECT_EQ(BehTestu::Cislo(QStringLiteral("pocet")), krok == kroku ? 1 : 0) << krok;
                   }
                   EXPECT_EQ(shown.size(), static_cast<size_t>(kroku) + 1) << "the label followed every step";
                   EXPECT_EQ(ukazuje(), QStringLiteral("0"));
                   EXPECT_EQ(b->Time(), 0);
               }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

TEST(BudikZaBehu, PercentageFollowsTheTimeTable)
{
    QTemporaryDir dir;
    fixtures::Countdown c = budik(60, {}, false);
    // Rows of elapsed seconds and percentage, closed by -1. Under 10 s elapsed gives 100, from 10
    // s to under 20 s gives 50, and the -1 row gives 0 from 20 s on.
    c.Table = {{10, 100}, {20, 50}, {-1, 0}};
    const auto t = jednaStranka({fixtures::CountdownRecord(c)});
    BehTestu beh;
    beh.Spust(ulozTest(dir, t), {[&] {
                  TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                  ASSERT_NE(b, nullptr);
                  const struct {
                      int elapsed;
                      const char* procent;
                  } cases[] = {{0, "100"}, {5, "100"}, {9, "100"}, {10, "50"}, {15, "50"}, {25, "0"}, {60, "0"}};
                  for (const auto& e : cases) {
                      // SetCas takes the remaining seconds, so 10 s elapsed is a time of 50, which
                      // the table puts at 50%.
                      b->SetCas(60 - e.elapsed);
                      EXPECT_EQ(VlastnostJakoCeleCislo(*b, u"procent"), QString::fromLatin1(e.procent).toInt())
                          << e.elapsed;
                  }
                  // A clock always counts whole.
                  b->SetCountdownType(cntdDigitalClock);
                  // This holds even with no time left, as in the last case above, where the table
                  // gives 0.
                  EXPECT_EQ(b->GetProcent(), 100);
              }});
}

// "bodyc" weights the page's points by the countdown's percentage, and "zapv" writes it with the
// word problem's and the countdown's parts of the record.
TEST(BudikZaBehu, TimedPointsAndTheResultsRecord)
{
    QTemporaryDir dir;
    fixtures::Countdown c = budik(10, {}, false);
    // With the time at 8 of 10, 2 s have passed. That is past the 1 s row and within the 3 s row,
    // so the percentage is 50%.
    c.Table = {{1, 100}, {3, 50}, {-1, 25}};
    fixtures::WordProblem u = uloha();
    u.PointsWrong = 4; // so that the weighting shows
    // The button sets the time, weights the points by Budik and writes the record. It then names a
    // countdown that is not on the page, which adds the one message checked at the end.
    const auto t = jednaStranka({fixtures::CountdownRecord(c), fixtures::WordProblemRecord(u),
                                 fixtures::ButtonRecord(tlacitko(QStringLiteral("Vyhodnot"),
                                                                 {{"prir", "Budik.cas:=8"},
                                                                  {"bodyc", "Budik"},
                                                                  {"zapv", ""},
                                                                  {"bodyc", "Neni"}}))});
    BehTestu beh;
    // The message about the unknown countdown must not end the run, so the second step can still
    // read the record.
    beh.Launcher.StopOnError = false;
    QStringList zaznam;
    beh.Spust(ulozTest(dir, t), {[&] { beh.Klikni(QStringLiteral("Vyhodnot")); },
                                 [&] { zaznam = beh.Launcher.Zaznam(); }});
    // The untouched word problem scores its wrong points, 4, and 50% of that is 2.
    EXPECT_EQ(BehTestu::Cislo(QStringLiteral("BODY")), 2);
    // mid(2) below needs at least the record's first two lines; the page's block comes after them.
    ASSERT_GE(zaznam.size(), 2);
    const QStringList blok = zaznam.mid(2);
    EXPECT_EQ(blok, (QStringList{
                        "Stránka: Úloha",
                        "Celkový zisk bodů na stránce: 4 body (podle času 50%, tj. 2 body)",
                        "",
                        "Budík 'Budik'",
                        "   Uplynuly 2 sekundy z časového limitu 10 sekund.",
                        "   Zisk 50% bodů.",
                        "",
                        "Slovní úloha 'Uloha'",
                        "   Zadaná odpověď - postup výpočtu: ",
                        "",
                        "   ŠPATNÁ ODPOVĚĎ!",
                        "   ZISK: 4 body (podle času 50%, tj. 2 body)",
                        "   ",
                        "   Správný postup je '12/3='.",
                        "",
                        QString(32, u'-'),
                    }));
    ASSERT_EQ(beh.Zpravy.size(), 1);
    EXPECT_TRUE(beh.Zpravy[0].contains(Format(Texty::sBudikNaStranceNeni, {QStringLiteral("Neni")})));
}

TEST(BudikZaBehu, RevealStopsAndFreezes)
{
    QTemporaryDir dir;
    fixtures::Countdown c = budik(60, {}, true);
    c.Table = {{10, 100}, {20, 50}, {-1, 0}};
    // A time of 48 of 60 means 12 s have passed, which the table puts at 50%. The reveal pressed
    // right after this keeps that value.
    const auto t = jednaStranka({fixtures::CountdownRecord(c),
                                 fixtures::ButtonRecord(tlacitko(QStringLiteral("Prozrad"),
                                                                 {{"prir", "Budik.cas:=48"}, {"prozr", ""}}))});
    BehTestu beh;
    beh.Spust(ulozTest(dir, t), {[&] { beh.Klikni(QStringLiteral("Prozrad")); },
                                 [&] {
                                     TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                                     EXPECT_FALSE(b->GetBezici());
                                     EXPECT_EQ(VlastnostJakoText(*b, u"prozrazene"), QStringLiteral("A"));
                                     ASSERT_NE(b->OknoProzrazeni().Okno(), nullptr);
                                     EXPECT_EQ(b->OknoProzrazeni().Okno()->Text(),
                                               QStringLiteral("Uplynulo 12 sekund z časového limitu 60 sekund.\n"
                                                              "Zisk 50% bodů."));
                                     // The shared popup follows the mouse over the countdown.
                                     QTest::mouseMove(b, QPoint(4, 6));
                                     EXPECT_TRUE(b->OknoProzrazeni().Okno()->isVisible());
                                     EXPECT_EQ(b->OknoProzrazeni().Okno()->pos(), b->mapToGlobal(QPoint(4, 6)));
                                     // 30 left is 30 s elapsed, which the table alone would put at
                                     // 0%.
                                     b->SetCas(30);
                                     EXPECT_EQ(b->GetProcent(), 50) << "frozen by the reveal";
                                     // Once the reveal is taken back the table applies again, so
                                     // the same 30 s now give 0.
                                     NastavVlastnost(*b, u"prozrazene", QStringLiteral("N"));
                                     EXPECT_FALSE(b->OknoProzrazeni().Existuje());
                                     EXPECT_FALSE(b->GetBezici()) << "taking back leaves it stopped";
                                     EXPECT_EQ(b->GetProcent(), 0);
                                     // A clock cannot be revealed.
                                     b->SetCountdownType(cntdAnalogueClock);
                                     b->SetProzrazeno(true);
                                     EXPECT_FALSE(b->Prozrazeno());
                                     EXPECT_EQ(b->TextVyhodnoceni(), QString());
                                 }});
}

TEST(BudikVyhodnoceni, Texts)
{
    const struct {
        Extended limit, cas;
        int procent;
        const char* text;
    } cases[] = {
        {60, 48, 50, "Uplynulo 12 sekund z časového limitu 60 sekund.\r\nZisk 50% bodů."},
        {60, 59, 100, "Uplynula 1 sekunda z časového limitu 60 sekund.\r\nZisk 100% bodů."},
        {10, 7.5L, 75, "Uplynuly 2 sekundy z časového limitu 10 sekund.\r\nZisk 75% bodů."},
        {90.5L, 0, 0, "Uplynulo 90 sekund z časového limitu 90 sekund.\r\nZisk 0% bodů."},
    };
    // The elapsed part is the limit minus the time, cut to whole seconds, and the noun's form
    // follows the count: 12 sekund, 1 sekunda, and 2 sekundy from 2.5 s. A limit of 90.5 prints as
    // 90. The percentage is printed as passed in; it is not worked out here.
    for (const auto& c : cases)
        EXPECT_EQ(TextVyhodnoceniBudiku(c.limit, c.cas, c.procent), QString::fromUtf8(c.text));
}

TEST(SlovniUlohaVyhodnoceni, Texts)
{
    TVyhodnoceniUlohy right;
    right.Body = 3;
    right.BodyZaSpravnou = 3;
    right.MaSpravnyPostup = true;
    right.SpravnyPostup = QStringLiteral("12/3=");
    TVyhodnoceniUlohy wrong = right;
    wrong.Body = -1;
    TVyhodnoceniUlohy timed = right;
    timed.CasoveBody = true;
    timed.Procento = 50;
    TVyhodnoceniUlohy own = wrong;
    own.VlastniTexty = true;
    own.VlastniOK = QStringLiteral("Výborně");
    own.VlastniKO = QStringLiteral("Příště lépe");
    TVyhodnoceniUlohy none = wrong;
    none.MaSpravnyPostup = false;
    const struct {
        const char* name;
        TVyhodnoceniUlohy v;
        const char* text;
    } cases[] = {
        {"right", right, "SPRÁVNÁ ODPOVĚĎ!\r\nZISK: 3 body"},
        {"wrong", wrong, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: (-1) bod\r\n\r\nSprávný postup je '12/3='."},
        {"timed", timed, "SPRÁVNÁ ODPOVĚĎ!\r\nZISK: 3 body (podle času 50%, tj. 1,5 bodů)"},
        {"own text", own, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: (-1) bod\r\n\r\nPříště lépe"},
        {"no right procedure", none, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: (-1) bod"},
    };
    // Points print as whole numbers, with a negative value in parentheses. The timed case shows
    // 50% of 3 as 1,5, with a decimal comma and the form bodů. For a wrong answer, own texts put
    // VlastniKO where the right-procedure line would be. Without a right procedure, that line is
    // left out.
    for (const auto& c : cases)
        EXPECT_EQ(TextVyhodnoceniUlohy(c.v), QString::fromUtf8(c.text)) << c.name;
}

// The author's own reveal texts show the values of their expressions when the answer is revealed.
TEST(SlovniUlohaZaBehu, OwnRevealTextsAreSubstituted)
{
    QTemporaryDir dir;
    fixtures::WordProblem u = uloha();
    u.OwnTexts = true;
    u.OwnTextRight = QStringLiteral("Výborně, [jmeno]!");
    // [Uloha.body] reads the word problem's own points, which are -1 because nothing was answered.
    u.OwnTextWrong = QStringLiteral("[jmeno], zkus to znovu: [Uloha.body] b.");
    const auto t = jednaStranka({fixtures::WordProblemRecord(u),
                                 fixtures::ButtonRecord(tlacitko(QStringLiteral("Prozrad"), {{"prozr", ""}}))},
                                {}, {fixtures::Variable::Textova(QStringLiteral("jmeno"), QStringLiteral("Eva"))});
    BehTestu beh;
    beh.Spust(ulozTest(dir, t), {[&] { beh.Klikni(QStringLiteral("Prozrad")); },
                                 [&] {
                                     auto* w = beh.Komponenta<TrtSlovniUloha>(QStringLiteral("Uloha"));
                                     ASSERT_NE(w, nullptr);
                                     ASSERT_NE(w->OknoProzrazeni().Okno(), nullptr);
                                     // The popup joins the lines with \n, where
                                     // TextVyhodnoceniUlohy above joins them with \r\n.
                                     EXPECT_EQ(w->OknoProzrazeni().Okno()->Text(),
                                               QStringLiteral("ŠPATNÁ ODPOVĚĎ!\nZISK: (-1) bod\n\nEva, zkus to znovu: -1 b."));
                                 }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

// A pupil drags the values in the running page, presses the operators and "Hotovo"; the page's
// points follow the procedure; a reveal colours, locks and explains; taking it back restores.
TEST(SlovniUlohaZaBehu, DragScoreAndReveal)
{
    QTemporaryDir dir;
    const auto t = jednaStranka({fixtures::WordProblemRecord(uloha()),
                                 fixtures::ButtonRecord(tlacitko(QStringLiteral("Body"), {{"body", ""}})),
                                 fixtures::ButtonRecord(tlacitko(QStringLiteral("Prozrad"), {{"prozr", ""}}))});
    BehTestu beh;
    TrtSlovniUloha* u = nullptr;
    // Drags the value in column 1 of the given 1-based row onto the calculator's drop target. Both
    // points are mapped into the page's coordinates, and press, move and release all go to the
    // page's window.
    auto drag = [&](int row) {
        QWindow* window = beh.Stranka()->windowHandle();
        TZadaniGrid* grid = u->Zadani();
        QWidget* cil = u->Kalkulacka()->CilTazeni();
        const QPoint from = grid->viewport()->mapTo(beh.Stranka(), grid->visualItemRect(grid->item(row - 1, 1)).center());
        const QPoint to = cil->mapTo(beh.Stranka(), cil->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    };
    auto op = [&](QChar c) { QTest::mouseClick(u->Kalkulacka()->Tlacitko(c), Qt::LeftButton); };
    beh.Spust(ulozTest(dir, t),
              {[&] {
                   u = beh.Komponenta<TrtSlovniUloha>(QStringLiteral("Uloha"));
                   ASSERT_NE(u, nullptr);
                   // The drag sends its events to the page's window, so the page must be on screen
                   // first.
                   ASSERT_TRUE(QTest::qWaitForWindowExposed(beh.Stranka()));
                   EXPECT_EQ(u->GetBody(), -1) << "never touched: wrong";
                   drag(1);
                   op(u'/');
                   drag(2);
                   op(u'=');
                   // Dragging 12, pressing /, dragging 3 and pressing = gives the procedure with
                   // its result, 4,00, written with two decimals and a decimal comma.
                   EXPECT_EQ(u->Postup(), QStringLiteral("12/3=4,00"));
               },
               [&] { beh.Klikni(QStringLiteral("Body")); },
               [&] {
                   // The body action adds up the page's points, and the right procedure scores 3.
                   EXPECT_EQ(BehTestu::Cislo(QStringLiteral("BODY")), 3);
                   // Starting again and dragging the rows in reverse gives "[2]/[1]=". That does
                   // not match the right "[1]/[2]=", so the points drop back to -1.
                   QTest::mouseClick(u->TlacitkoZnova(), Qt::LeftButton);
                   drag(2);
                   op(u'/');
                   drag(1);
                   op(u'=');
                   EXPECT_EQ(u->ReferencniPostup(), QStringLiteral("[2]/[1]="));
                   EXPECT_EQ(u->GetBody(), -1);
                   EXPECT_EQ(u->TextOdpovedi(), QStringLiteral("Zadaná odpověď - postup výpočtu: 3/12="));
               },
               [&] { beh.Klikni(QStringLiteral("Prozrad")); },
               [&] {
                   EXPECT_TRUE(u->Prozrazeno());
                   // The message gives the reason; 255 is the value this colour check expects.
                   EXPECT_EQ(u->Color(), 255) << "red for a wrong procedure";
                   EXPECT_TRUE(u->OdpovidaniZakazano());
                   EXPECT_FALSE(u->TlacitkoZnova()->isEnabled());
                   EXPECT_FALSE(u->Kalkulacka()->Tlacitko(u'+')->isEnabled());
                   ASSERT_NE(u->OknoProzrazeni().Okno(), nullptr);
                   EXPECT_TRUE(u->OknoProzrazeni().Okno()->Text().endsWith(QStringLiteral("Správný postup je '12/3='.")));
                   QTest::mouseMove(u, QPoint(7, 3));
                   EXPECT_TRUE(u->OknoProzrazeni().Okno()->isVisible());
                   EXPECT_EQ(u->OknoProzrazeni().Okno()->pos(), u->mapToGlobal(QPoint(7, 3)));
                   // Taking the reveal back brings back the button face colour, answering and the
                   // restart button, and removes the popup.
                   NastavVlastnost(*u, u"prozrazene", QStringLiteral("N"));
                   EXPECT_EQ(u->Color(), clBtnFace);
                   EXPECT_FALSE(u->OdpovidaniZakazano());
                   EXPECT_TRUE(u->TlacitkoZnova()->isEnabled());
                   EXPECT_FALSE(u->OknoProzrazeni().Existuje());
                   // "zakaz" takes the word problem out of the page's points.
                   u->PovolOdpoved(false);
                   EXPECT_EQ(beh.Stranka()->GetBody(), 0);
               }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}
