/*
 * Runs small tests written on the fly into a temporary folder through the BehTestu harness, to
 * check how a page called with "vol" hands control back to the page that called it. Each test
 * builds its pages, variables and transition table with the fixtures, writes them with WriteTst,
 * and then checks the finished run: variables read through Cislo, message boxes recorded in
 * Zpravy, and, in the last test, the notices of position changes.
 */
#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "qxVstup.h"

#include "QtPrinters.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A button's list that calls another page goes on after "vol" when the call returns, with its
// counted loops where they were.
TEST(CallAndReturn, AButtonsListGoesOnAfterTheCall)
{
    QTemporaryDir dir;
    fixtures::Test t;
    fixtures::Button b;
    b.Name = QStringLiteral("Dalsi");
    // The "cyklf" loop with count 2 holds three actions: add 1, the call, add 10. So a = 2 × (1 +
    // 10) = 22 only if each pass resumes after its call returns.
    b.Actions.Add(QStringLiteral("cyklf"), QStringLiteral("2"), 0);
    b.Actions.Add(QStringLiteral("prir"), QStringLiteral("a:=a+1"), 1);
    b.Actions.Add(QStringLiteral("vol"), QStringLiteral("pomoc"), 1);
    b.Actions.Add(QStringLiteral("prir"), QStringLiteral("a:=a+10"), 1);
    b.Actions.Add(QStringLiteral("kcykl"), QString(), 0);
    b.Actions.Add(QStringLiteral("kon"), QStringLiteral("konec"), 0);
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components.push_back(fixtures::ButtonRecord(b));
    fixtures::Page pomoc;
    pomoc.Name = QStringLiteral("pomoc");
    // The called page's own list adds 1 to c each time it is shown, so c counts the calls.
    pomoc.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("c:=c+1"), 0);
    pomoc.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("zpet"), 0);
    t.Pages = {uvod, pomoc};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0), fixtures::Variable::Cislo(QStringLiteral("c"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,V,pomoc,0,0"),
                     QStringLiteral("1,1,K,konec,0,0"),  QStringLiteral("2,0,S,pomoc,-1,-1"),
                     QStringLiteral("3,0,K,zpet,2,0"),   QStringLiteral("4,0,Z,,-1,-1"),
                     QStringLiteral("2,1,E,,-1,-1")};
    BehTestu beh;
    // The last argument false keeps the harness from stopping the run after the click, so
    // Dokonceno reaches 1 only if the run finishes on its own through "kon".
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[&] { beh.Klikni(QStringLiteral("Dalsi")); }},
              false);
    EXPECT_EQ(beh.Dokonceno, 1);
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    EXPECT_EQ(beh.Cislo(QStringLiteral("a")), 22) << "both passes of the loop ran, each after its call";
    EXPECT_EQ(beh.Cislo(QStringLiteral("c")), 2);
}

// A page that is on screen because it called another one cannot be shown a second time.
TEST(CallAndReturn, ACallingPageCannotBeShownTwice)
{
    QTemporaryDir dir;
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Data.Akce.Add(QStringLiteral("vol"), QStringLiteral("pomoc"), 0);
    fixtures::Page pomoc;
    pomoc.Name = QStringLiteral("pomoc");
    pomoc.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("znovu"), 0);
    t.Pages = {uvod, pomoc};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,V,pomoc,0,0"),
                     QStringLiteral("2,0,S,pomoc,-1,-1"), QStringLiteral("3,0,K,znovu,2,0"),
                     QStringLiteral("4,0,S,uvod,-1,-1")};
    BehTestu beh;
    // There are no steps; the error raised when the transitions lead back to uvod is caught by
    // MessageCatcher, which keeps the run from blocking.
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {}, false);
    EXPECT_EQ(beh.Dokonceno, 1);
    // Exactly one box: the refusal to show uvod a second time, and nothing else on the way to the
    // end of the run.
    ASSERT_EQ(beh.Zpravy.size(), 1);
    EXPECT_TRUE(beh.Zpravy[0].contains(QStringLiteral("Stránka 'uvod' je již na obrazovce zobrazena! Ze stránky 'uvod' "
                                                       "bylo v definici přechodů na pozici [0, 0] provedeno volání.")))
        << beh.Zpravy[0].toStdString();
}

// On the return from a call the position is told once the calling page has replayed its queued
// requests and its button's list has gone on: a follower then sees the run as it stands. While
// it waits, the calling page takes no input but keeps its look.
TEST(CallAndReturn, ThePositionIsToldAfterTheCallingListWentOn)
{
    QTemporaryDir dir;
    fixtures::Test t;
    fixtures::Button b;
    b.Name = QStringLiteral("Pomoc");
    b.Actions.Add(QStringLiteral("vol"), QStringLiteral("pomoc"), 0);
    b.Actions.Add(QStringLiteral("prir"), QStringLiteral("a:=5"), 0);
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components.push_back(fixtures::ButtonRecord(b));
    fixtures::Page pomoc;
    pomoc.Name = QStringLiteral("pomoc");
    pomoc.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("zpet"), 0);
    t.Pages = {uvod, pomoc};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,V,pomoc,0,0"),
                     QStringLiteral("2,0,S,pomoc,-1,-1"), QStringLiteral("3,0,K,zpet,2,0"),
                     QStringLiteral("4,0,Z,,-1,-1")};
    BehTestu beh;
    struct Notice {
        QString top;
        Extended a;
        bool callerBlocked;
    };
    std::vector<Notice> notices;
    // Each notice records three things: the page on top of the call stack, the value of a at that
    // moment, and whether uvod (the stack's bottom entry) is blocked for input.
    QObject::connect(&beh.Launcher, &TTestLauncher::OnPositionChanged, [&](TTestLauncher* l) {
        const auto& stack = l->Zasobnik();
        TrtStranka* uvodPage = stack.empty() ? nullptr : stack.front()->Stranka;
        notices.push_back({stack.empty() ? QString() : stack.back()->Jmeno, beh.Cislo(QStringLiteral("a")),
                           uvodPage && JeVstupBlokovan(uvodPage)});
        if (uvodPage) {
            EXPECT_TRUE(uvodPage->isEnabled()) << "the calling page is never greyed";
        }
    });
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {[&] {
                   // Notices from the start of the run are dropped, so only those caused by the
                   // click and the call remain.
                   notices.clear();
                   beh.Klikni(QStringLiteral("Pomoc"));
               },
               [&] {
                   // This step runs only after the call and its return have been handled, so uvod
                   // must be back and taking input again.
                   EXPECT_EQ(beh.Stranka()->Name(), QStringLiteral("uvod"));
                   EXPECT_FALSE(JeVstupBlokovan(beh.Stranka()));
               }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    ASSERT_FALSE(notices.empty());
    // The call, the called page, its end and the return, in this order.
    const Notice& last = notices.back();
    EXPECT_EQ(last.top, QStringLiteral("uvod"));
    EXPECT_EQ(last.a, 5) << "the button's list went on before the position was told";
    EXPECT_FALSE(last.callerBlocked);
    // The notice before the last one belongs to the called page or its end: uvod is still blocked
    // there, and a is still 0 because "a:=5" has not run yet.
    ASSERT_GE(notices.size(), 2u);
    EXPECT_TRUE(notices[notices.size() - 2].callerBlocked) << "the caller waits for the called page";
    EXPECT_EQ(notices[notices.size() - 2].a, 0);
}
