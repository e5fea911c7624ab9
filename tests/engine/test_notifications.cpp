#include "BehTestu.h"
#include "KindFixtures.h"
#include "MessageCatcher.h"
#include "TestFixtures.h"
#include "Texty.h"

#include "QtPrinters.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One window following a launcher: what it was told, in order.
struct Listener {
    explicit Listener(TTestLauncher& launcher)
    {
        QObject::connect(&launcher, &TTestLauncher::OnFinished, &context, [this](TTestLauncher* l) {
            events << QStringLiteral("finished");
            sender = l;
        });
        QObject::connect(&launcher, &TTestLauncher::OnPositionChanged, &context,
                         [this](TTestLauncher*) { events << QStringLiteral("position"); });
        QObject::connect(&launcher, &TTestLauncher::OnVariablesChanged, &context,
                         [this](TTestLauncher*) { events << QStringLiteral("variables"); });
    }
    int count(const char* what) const { return static_cast<int>(events.count(QString::fromLatin1(what))); }

    QObject context;
    QStringList events;
    TTestLauncher* sender = nullptr;
};

fixtures::Test twoPages()
{
    fixtures::Test t;
    fixtures::Button b;
    b.Name = QStringLiteral("Pridej");
    b.Actions.Add(QStringLiteral("prir"), QStringLiteral("a:=a+1"), 0);
    fixtures::Button dale;
    dale.Name = QStringLiteral("Dale");
    dale.Top = 50;
    dale.Actions.Add(QStringLiteral("kon"), QStringLiteral("dale"), 0);
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components = {fixtures::ButtonRecord(b), fixtures::ButtonRecord(dale)};
    fixtures::Page druha;
    druha.Name = QStringLiteral("druha");
    druha.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("konec"), 0);
    t.Pages = {uvod, druha};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dale,0,0"),
                     QStringLiteral("2,0,S,druha,-1,-1"), QStringLiteral("3,0,K,konec,2,0"),
                     QStringLiteral("4,0,E,,-1,-1")};
    return t;
}

} // namespace

// The main window, the variables window and the transition viewer all follow one launcher: each
// sees every notice. A launcher made meanwhile (as a second program window would) takes nothing
// away from the first.
TEST(LauncherNotifications, TwoListenersBothSeeEveryNotice)
{
    QTemporaryDir dir;
    BehTestu beh;
    Listener first(beh.Launcher), second(beh.Launcher);
    std::unique_ptr<TTestLauncher> other;
    beh.Spust(fixtures::WriteTst(twoPages(), dir.path(), QStringLiteral("test")),
              {[&] { other = std::make_unique<TTestLauncher>(); },
               [&] {
                   first.events.clear();
                   second.events.clear();
                   beh.Klikni(QStringLiteral("Pridej"));
               },
               [&] {
                   EXPECT_EQ(first.events, QStringList{QStringLiteral("variables")});
                   beh.Klikni(QStringLiteral("Dale"));
               }},
              false);
    EXPECT_EQ(beh.Cislo(QStringLiteral("a")), 1);
    EXPECT_EQ(beh.Dokonceno, 1);
    for (const Listener* l : {&first, &second}) {
        EXPECT_EQ(l->count("variables"), 1);
        EXPECT_GE(l->count("position"), 3) << "the transition, the next page, its transition, the end";
        EXPECT_EQ(l->count("finished"), 1);
        EXPECT_EQ(l->events.last(), QStringLiteral("finished"));
        EXPECT_EQ(l->sender, &beh.Launcher);
    }
    EXPECT_EQ(first.events, second.events);
}

// The end of a run is told by the run itself: a launcher going away, running or not, says nothing.
TEST(LauncherNotifications, FinishedOnlyFromTheRun)
{
    auto launcher = std::make_unique<TTestLauncher>();
    Listener l(*launcher);
    {
        MessageCatcher messages;
        launcher->RunTest(); // nothing loaded: a message, no run
        EXPECT_EQ(messages.Messages, QStringList{Texty::sNeniNahranTest});
    }
    launcher.reset();
    EXPECT_TRUE(l.events.isEmpty()) << l.events.join(u',').toStdString();
}

// The run-time variables announce their changes to whoever follows them, by a signal of the list.
TEST(LauncherNotifications, TheVariableListAnnouncesWrites)
{
    TSeznamPromennych seznam;
    VytvorPromennouBody(seznam);
    VytvorPromennou(seznam, QStringLiteral("t"), TypText);
    int a = 0, b = 0;
    QObject::connect(&seznam, &TSeznamPromennych::Zmena, [&] { ++a; });
    QObject::connect(&seznam, &TSeznamPromennych::Zmena, [&] { ++b; });
    PrirazCislo(seznam, QStringLiteral("BODY"), nullptr, nullptr, 3);
    PrirazText(seznam, QStringLiteral("t"), QStringLiteral("x"), nullptr, nullptr);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}
