// The real player plays a test with a repeating countdown and a word problem by itself: the
// countdown's list counts its rounds, and after the second one weights the page's points by
// the time, reveals the answers, writes the page's results and saves the record.
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

fixtures::Test casovanyTest()
{
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = QStringLiteral("Závěrečná úloha");

    fixtures::WordProblem u;
    u.Name = QStringLiteral("Uloha");
    u.Top = 50;
    u.Values = {{QStringLiteral("a"), 12}, {QStringLiteral("b"), 3}};
    u.RightProcedures = {QStringLiteral("[1]/[2]=")};
    u.PointsRight = 3;
    u.PointsWrong = 1;
    p.Components.push_back(fixtures::WordProblemRecord(u));

    fixtures::Countdown c;
    c.Name = QStringLiteral("Budik");
    c.Limit = 1;
    c.Running = true;
    c.Repeat = true;
    c.Table = {{1, 100}, {-1, 40}};
    for (const auto& [kod, parametr, uroven] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"prir", "kola:=kola+1", 0},
             {"zapz", "Kolo [kola] skončilo", 0},
             {"podmp", "kola>=2", 0},
             {"bodyc", "Budik", 1},
             {"prozr", "", 1},
             {"zapv", "", 1},
             {"zapz", "Body: [BODY]", 1},
             {"zazu", "vysledky", 1},
             {"kon", "dalsi", 1},
             {"kpodm", "", 0},
         })
        c.Actions.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), uroven);
    p.Components.push_back(fixtures::CountdownRecord(c));

    t.Pages = {p};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("kola"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

} // namespace

TEST(Quilrun, PlaysARepeatingCountdownAndAWordProblem)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    QTemporaryDir dir;
    fixtures::WriteTst(casovanyTest(), dir.path(), QStringLiteral("casovany"));
    WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("casovany.tst=Časovaný test")});
    const QString copy = dir.filePath(QStringLiteral("quilrun"));
    ASSERT_TRUE(QFile::copy(kQuilrun, copy));
    QFile(copy).setPermissions(QFile::permissions(kQuilrun));

    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(copy, {});
    ASSERT_TRUE(player.waitForFinished(60000)) << player.readAll().constData();
    EXPECT_EQ(player.exitCode(), 0) << player.readAll().constData();

    const QByteArray bytes = ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt")));
    ASSERT_FALSE(bytes.isEmpty());
    QStringList lines = Cp1250ToString(bytes).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Záznam ze dne "))) << lines[0].toStdString();
    lines.removeFirst(); // the date and time of the run
    EXPECT_EQ(lines, (QStringList{
                         QString(32, u'-'),
                         "Kolo 1 skončilo",
                         "Kolo 2 skončilo",
                         "Stránka: Závěrečná úloha",
                         "Celkový zisk bodů na stránce: 1 bod (podle času 40%, tj. 0,4 bodů)",
                         "",
                         "Slovní úloha 'Uloha'",
                         "   Zadaná odpověď - postup výpočtu: ",
                         "",
                         "   ŠPATNÁ ODPOVĚĎ!",
                         "   ZISK: 1 bod (podle času 40%, tj. 0,4 bodů)",
                         "   ",
                         "   Správný postup je '12/3='.",
                         "",
                         "Budík 'Budik'",
                         "   Uplynula 1 sekunda z časového limitu 1 sekund.",
                         "   Zisk 40% bodů.",
                         "",
                         QString(32, u'-'),
                         "Body: 0,4",
                         "",
                     }));
}
