// The real player plays a test with a repeating countdown and a word problem by itself: the
// countdown's list counts its rounds, and after the second one weights the page's points by
// the time, reveals the answers, writes the page's results and saves the record. On a real
// display (Xvfb) a pupil builds the word problem's procedure with the mouse (xdotool) while a
// countdown runs, and the button's "bodyc" weights the points by the time taken.
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "b_slovniuloha.h"
#include "kalk_bez.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

using namespace playerfix;

namespace {

// The built player, copied into each test's folder before it runs.
const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// One page holds a word problem that nobody answers and a countdown of one second. The countdown's
// actions end the test on its second round.
fixtures::Test casovanyTest()
{
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = QStringLiteral("Závěrečná úloha");

    fixtures::WordProblem u;
    u.Name = QStringLiteral("Uloha");
    u.Top = 50;
    // a=12 and b=3 with the right procedure [1]/[2]= give the "Správný postup je '12/3='" line.
    u.Values = {{QStringLiteral("a"), 12}, {QStringLiteral("b"), 3}};
    u.RightProcedures = {QStringLiteral("[1]/[2]=")};
    // No answer is given, so the wrong-answer point counts: 1 point, weighted to 0,4 by the time.
    u.PointsRight = 3;
    u.PointsWrong = 1;
    p.Components.push_back(fixtures::WordProblemRecord(u));

    fixtures::Countdown c;
    c.Name = QStringLiteral("Budik");
    c.Limit = 1;
    c.Running = true;
    // Repeat restarts the countdown after each second, so its actions run once per round.
    c.Repeat = true;
    // The expected record credits 40%, the value of the -1 row, for the one second that elapsed.
    c.Table = {{1, 100}, {-1, 40}};
    // The level-1 actions lie inside the podmp block closed by kpodm. Round 1 only counts and
    // logs. In round 2, kola>=2 holds, so the points are weighted, answers revealed, page results
    // written, the record saved, and the test ended.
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
    // kola starts at 0, so the first round logs "Kolo 1".
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("kola"), 0)};
    // The "dalsi" passed to kon in the actions is the name in the K row.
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
    // CopyOfPlayer returns an empty path when the copy fails.
    const QString copy = CopyOfPlayer(kQuilrun, dir.path());
    ASSERT_FALSE(copy.isEmpty());

    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(copy, {});
    // No working directory is set; the ini file is found beside the copied player.
    ASSERT_TRUE(player.waitForFinished(60000)) << player.readAll().constData();
    EXPECT_EQ(player.exitCode(), 0) << player.readAll().constData();

    const QByteArray bytes = ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt")));
    ASSERT_FALSE(bytes.isEmpty());
    // The record is in code page 1250 with CRLF line ends; the final CRLF leaves the trailing ""
    // in the expected list.
    QStringList lines = Cp1250ToString(bytes).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Záznam ze dne "))) << lines[0].toStdString();
    lines.removeFirst(); // the date and time of the run
    // 1 point × 40% = 0,4, written with a decimal comma; the same weighting shows in the page
    // total and in the word problem's gain.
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

namespace {

// Used as the page caption and handed to Spust, which uses it to find the player's window.
const QString kTitulekUlohy = QStringLiteral("Slovni uloha zaka");

// Keeps the word problem beside the test so that mista lays out exactly the record that the player
// plays.
struct ResenaUloha {
    fixtures::Test test;
    fixtures::WordProblem uloha;
};

ResenaUloha resenaUloha()
{
    ResenaUloha r;
    r.uloha.Name = QStringLiteral("Uloha");
    r.uloha.Left = 10;
    r.uloha.Top = 10;
    r.uloha.Width = 420;
    r.uloha.Height = 200;
    r.uloha.Values = {{QStringLiteral("Cena sešitu"), 12}, {QStringLiteral("Počet sešitů"), 3}};
    r.uloha.RightProcedures = {QStringLiteral("[1]*[2]=")};
    r.uloha.PointsRight = 3;
    // A wrong answer would earn nothing, so the 3 points in the record show the procedure was
    // right.
    r.uloha.PointsWrong = 0;

    fixtures::Countdown c;
    c.Name = QStringLiteral("Budik");
    c.Top = 225;
    // 120 s with 100% up to 119 s. A pupil finishing within that time is expected at 100%, and the
    // points stay 3.
    c.Limit = 120;
    c.Running = true;
    c.Table = {{119, 100}, {-1, 50}};

    fixtures::Button vyhodnotit;
    vyhodnotit.Name = QStringLiteral("Vyhodnotit");
    vyhodnotit.Text = QStringLiteral("Vyhodnotit");
    vyhodnotit.Left = 300;
    vyhodnotit.Top = 225;
    vyhodnotit.Width = 110;
    vyhodnotit.Height = 28;
    vyhodnotit.TabOrder = 2;
    // bodyc weights by Budik before the page results are written and the record saved.
    vyhodnotit.Actions = fixtures::Actions({{"bodyc", "Budik"}, {"zapv", ""}, {"zapz", "Body: [BODY]"},
                                            {"zazu", "vysledky"}, {"kon", "dalsi"}});

    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = kTitulekUlohy;
    p.Data.Left = 30;
    p.Data.Top = 30;
    p.Data.Width = 450;
    p.Data.Height = 290;
    p.Components = {fixtures::WordProblemRecord(r.uloha), fixtures::CountdownRecord(c),
                    fixtures::ButtonRecord(vyhodnotit)};
    r.test.Pages = {p};
    r.test.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                          QStringLiteral("2,0,E,,-1,-1")};
    return r;
}

// Where the pupil's hand goes, in the page's coordinates: the word problem lays itself out the
// same way in this process.
struct Mista {
    std::vector<QPoint> radky;
    QPoint cil, krat, hotovo;
};

// Builds the same word problem in this process from the same serialized record, so the child
// positions match the player's.
Mista mista(const fixtures::WordProblem& u)
{
    TbaseSlovniUloha w;
    fixtures::BytesReader in(fixtures::Write(fixtures::WordProblemRecord(u)));
    // The component header is read first; NactiKomponentu then reads the rest from the same
    // reader.
    in.reader.ReadKomp();
    w.NactiKomponentu(in.reader);
    // Shown, so that its children get their resize events and lay themselves out.
    w.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The centre of a rectangle in a child, mapped to the word problem and shifted by its place on
    // the page.
    auto stred = [&](QWidget* child, QRect r) { return QPoint(u.Left, u.Top) + child->mapTo(&w, r.center()); };
    Mista m;
    TZadaniGrid* grid = w.Zadani();
    // Column 1 of each row is the value cell that the pupil drags.
    for (int r = 0; r < grid->rowCount(); ++r)
        m.radky.push_back(stred(grid->viewport(), grid->visualItemRect(grid->item(r, 1))));
    TKalkulackaBezTlacitek* k = w.Kalkulacka();
    // The drop target, the multiply button and the equals button, each at its centre.
    m.cil = stred(k->CilTazeni(), k->CilTazeni()->rect());
    m.krat = stred(k->Tlacitko(u'*'), k->Tlacitko(u'*')->rect());
    m.hotovo = stred(k->Tlacitko(u'='), k->Tlacitko(u'=')->rect());
    return m;
}

} // namespace

TEST(Quilrun, APupilBuildsAWordProblemOnARealDisplayWhileACountdownRuns)
{
    QTemporaryDir dir;
    const ResenaUloha r = resenaUloha();
    HracNaDispleji h;
    // Spust returns an empty string when the player is shown and its window is found.
    ASSERT_EQ(h.Spust(kQuilrun, dir.path(), r.test, QStringLiteral("uloha"), kTitulekUlohy), QString());
    Displej& displej = h.displej;
    const QString& okno = h.okno;

    const Mista m = mista(r.uloha);
    // One row per value: 12 and 3.
    ASSERT_EQ(m.radky.size(), 2u);
    // Moves the pointer over the player's window, then pauses 0.2 s so the player handles the move
    // before the next command.
    auto sem = [&](QPoint p) {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), okno, QString::number(p.x()),
                           QString::number(p.y()), QStringLiteral("sleep"), QStringLiteral("0.2")};
    };
    // The pupil's hand: pressed on a value, carried over the page onto the calculation line and
    // let go there.
    auto tahni = [&](QPoint odkud) {
        // Press, move to the midpoint, move to the target, then release, so the motion reads as a
        // drag and not as a click.
        displej.Xdotool(sem(odkud) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
                        sem((odkud + m.cil) / 2) + sem(m.cil) +
                        QStringList{QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("sleep"),
                                    QStringLiteral("0.2")});
    };
    auto klikni = [&](QPoint p) { displej.Klikni(okno, p); };
    // 12 dragged, *, 3 dragged, = builds "12*3=", the right procedure.
    tahni(m.radky[0]);
    klikni(m.krat);
    tahni(m.radky[1]);
    klikni(m.hotovo);
    // The button's centre: 300 + 110/2 and 225 + 28/2.
    klikni(QPoint(300 + 55, 225 + 14)); // "Vyhodnotit"

    QByteArray vystup;
    // Konec gives back the player's output, printed when it fails.
    ASSERT_TRUE(h.Konec(vystup)) << "the player did not end: " << vystup.constData();
    EXPECT_EQ(h.hrac.exitCode(), 0) << vystup.constData();

    const QByteArray bytes = ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt")));
    ASSERT_FALSE(bytes.isEmpty()) << vystup.constData();
    QStringList radky = Cp1250ToString(bytes).split(QStringLiteral("\r\n"));
    ASSERT_GT(radky.size(), 15);
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("Záznam ze dne "))) << radky[0].toStdString();
    radky.removeFirst();
    // The seconds the pupil took are the one thing that varies.
    const QRegularExpression uplynulo(QStringLiteral("^   Uplynul[aoy] \\d+ sekund[ay]? z časového limitu 120 sekund\\.$"));
    // Each elapsed-time line is checked against the pattern and then replaced, so the whole list
    // can be compared exactly.
    for (QString& radek : radky)
        if (radek.startsWith(QStringLiteral("   Uplynul"))) {
            EXPECT_TRUE(uplynulo.match(radek).hasMatch()) << radek.toStdString();
            radek = QStringLiteral("<uplynulo>");
        }
    // Right answer within 119 s: 3 points at 100%, so the time weighting leaves 3.
    EXPECT_EQ(radky, (QStringList{
                         QString(32, u'-'),
                         "Stránka: Slovni uloha zaka",
                         "Celkový zisk bodů na stránce: 3 body (podle času 100%, tj. 3 body)",
                         "",
                         "Slovní úloha 'Uloha'",
                         "   Zadaná odpověď - postup výpočtu: 12*3=",
                         "",
                         "   SPRÁVNÁ ODPOVĚĎ!",
                         "   ZISK: 3 body (podle času 100%, tj. 3 body)",
                         "",
                         "Budík 'Budik'",
                         "<uplynulo>",
                         "   Zisk 100% bodů.",
                         "",
                         QString(32, u'-'),
                         "Body: 3",
                         "",
                     }));
}
