/*
 * Runs small tests end to end through BehTestu and checks where the walk over the grid of
 * transitions leads. Each test builds pages with page and lists grid cells as six comma-separated
 * fields: a position, a kind letter, a name and two more numbers. It writes the test with
 * fixtures::WriteTst into Walk's temporary folder and runs it with Walk::run. The checks read back
 * Dokonceno, the collected messages and the number variables the pages assigned.
 */
#include "BehTestu.h"
#include "TestFixtures.h"
#include "Texty.h"
#include "b_utils.h"

#include "QtPrinters.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each pair becomes one action line of code and parameter, added in the order given, so the list
// order is the order the page works through them.
fixtures::Page page(const QString& name, std::initializer_list<std::pair<const char*, const char*>> akce)
{
    fixtures::Page p;
    p.Name = name;
    for (const auto& [kod, parametr] : akce)
        p.Data.Akce.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), 0);
    return p;
}

// dir is declared before beh, so it is built first and destroyed last, after beh is done with the
// written files.
struct Walk {
    QTemporaryDir dir;
    BehTestu beh;
    void run(const fixtures::Test& t) { beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {}, false); }
};

} // namespace

// uvod -> jump to link "skok" -> the link's transition leads on to "cil", which ends the test.
TEST(GridWalk, JumpsFollowTheirLinks)
{
    fixtures::Test t;
    t.Pages = {page(QStringLiteral("uvod"), {{"prir", "a:=1"}, {"kon", "dale"}}),
               page(QStringLiteral("cil"), {{"prir", "a:=a+1"}, {"kon", "konec"}})};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0)};
    // The O cell names SKOK and the P cell skok, so link names match ignoring case. The nameless K
    // cell at 3,1 has the P cell's position 2,1 as its last fields and carries the walk on to the
    // S cell cil.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dale,0,0"),
                     QStringLiteral("2,0,O,SKOK,-1,-1"),  QStringLiteral("2,1,P,skok,-1,-1"),
                     QStringLiteral("3,1,K,,2,1"),        QStringLiteral("4,1,S,cil,-1,-1"),
                     QStringLiteral("5,1,K,konec,4,1"),   QStringLiteral("6,1,E,,-1,-1")};
    t.Columns = 8;
    Walk w;
    w.run(t);
    // One finished run is expected here and in every error case below.
    EXPECT_EQ(w.beh.Dokonceno, 1);
    EXPECT_TRUE(w.beh.Zpravy.isEmpty()) << w.beh.Zpravy.join(u'|').toStdString();
    // uvod sets a to 1 and cil adds one, so a value of 2 shows that each page ran once.
    EXPECT_EQ(w.beh.Cislo(QStringLiteral("a")), 2);
}

TEST(GridWalk, BrokenLinksAreTransitionErrors)
{
    // In the first case, O names nikam and no P cell has that name. In the second, O and P match
    // but no cell leads on from the P cell at 2,1. In the third, a P cell stands at 2,0, right
    // after the K cell at 1,0, with no O naming it.
    const struct {
        QStringList lines;
        QString message;
    } cases[] = {
        {{QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dale,0,0"), QStringLiteral("2,0,O,nikam,-1,-1")},
         Format(Texty::sPropojkaNeexistuje, {QStringLiteral("nikam")})},
        {{QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dale,0,0"), QStringLiteral("2,0,O,p,-1,-1"),
          QStringLiteral("2,1,P,p,-1,-1")},
         Format(Texty::sZPropojkyNeveddePrechod, {QStringLiteral("p")})},
        {{QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dale,0,0"), QStringLiteral("2,0,P,p,-1,-1")},
         Texty::sDoPropojkyNesmiVestPrechod},
    };
    for (const auto& c : cases) {
        fixtures::Test t;
        t.Pages = {page(QStringLiteral("uvod"), {{"kon", "dale"}})};
        t.Transitions = c.lines;
        Walk w;
        w.run(t);
        // A broken link still lets the run finish, with exactly one message naming the fault.
        EXPECT_EQ(w.beh.Dokonceno, 1);
        ASSERT_EQ(w.beh.Zpravy.size(), 1) << c.message.toStdString();
        EXPECT_TRUE(w.beh.Zpravy[0].contains(c.message)) << w.beh.Zpravy[0].toStdString();
    }
}

// uvod -> druha -> back to the visited uvod, whose list runs again and then ends the test.
TEST(GridWalk, ReturnToAVisitedPageShowsItAgain)
{
    fixtures::Test t;
    // On the first pass a becomes 1, the podmp condition a=1 holds, and kon dale leads to druha.
    // On the second pass a becomes 2, so the lines up to kpodm are skipped and kon konec ends the
    // test; the expected a of 2 and b of 1 confirm this.
    t.Pages = {page(QStringLiteral("uvod"),
                    {{"prir", "a:=a+1"}, {"podmp", "a=1"}, {"kon", "dale"}, {"kpodm", ""}, {"kon", "konec"}}),
               page(QStringLiteral("druha"), {{"prir", "b:=b+1"}, {"kon", "zpet"}})};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0), fixtures::Variable::Cislo(QStringLiteral("b"), 0)};
    // The N cell names UVOD in upper case and still finds the page visited at 0,0.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"),  QStringLiteral("1,0,K,dale,0,0"),
                     QStringLiteral("1,1,K,konec,0,0"),   QStringLiteral("2,1,E,,-1,-1"),
                     QStringLiteral("2,0,S,druha,-1,-1"), QStringLiteral("3,0,K,zpet,2,0"),
                     QStringLiteral("4,0,N,UVOD,-1,-1")};
    Walk w;
    w.run(t);
    EXPECT_EQ(w.beh.Dokonceno, 1);
    EXPECT_TRUE(w.beh.Zpravy.isEmpty()) << w.beh.Zpravy.join(u'|').toStdString();
    EXPECT_EQ(w.beh.Cislo(QStringLiteral("a")), 2);
    EXPECT_EQ(w.beh.Cislo(QStringLiteral("b")), 1);
}

TEST(GridWalk, ReturnToAPageNotOnThePath)
{
    fixtures::Test t;
    // jina is never visited, so the N cell has nothing to return to, and the single error names
    // it.
    t.Pages = {page(QStringLiteral("uvod"), {{"kon", "dale"}})};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dale,0,0"),
                     QStringLiteral("2,0,N,jina,-1,-1")};
    Walk w;
    w.run(t);
    EXPECT_EQ(w.beh.Dokonceno, 1);
    ASSERT_EQ(w.beh.Zpravy.size(), 1);
    EXPECT_TRUE(w.beh.Zpravy[0].contains(Format(Texty::sNavratStrankaNenalezena, {QStringLiteral("jina")})))
        << w.beh.Zpravy[0].toStdString();
}

// A page without an exit of its own ends through the master page's exit.
TEST(GridWalk, TheMasterPagesExitsServeEveryPage)
{
    fixtures::Test t;
    fixtures::Page master;
    master.Name = QStringLiteral("_Predloha");
    t.Master = master;
    t.Pages = {page(QStringLiteral("uvod"), {{"prir", "a:=1"}, {"kon", "spolecny"}})};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0)};
    // The M cell at 0,1 stands for the master page, and the K cell spolecny has 0,1 as its last
    // fields. So uvod's kon spolecny is served by that exit even though uvod has none of its own.
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("0,1,M,_Predloha,-1,-1"),
                     QStringLiteral("1,1,K,spolecny,0,1"), QStringLiteral("2,1,E,,-1,-1")};
    Walk w;
    w.run(t);
    EXPECT_EQ(w.beh.Dokonceno, 1);
    EXPECT_TRUE(w.beh.Zpravy.isEmpty()) << w.beh.Zpravy.join(u'|').toStdString();
    // a stays 1, which shows that uvod ran exactly once before the exit ended the test.
    EXPECT_EQ(w.beh.Cislo(QStringLiteral("a")), 1);
}
