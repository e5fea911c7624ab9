// Loading a test, against the floor of what it has to do:
// - the header of one-file tests of 10, 1,000 and 10,000 pages (each page with its transition and
//   a few actions, 50 variables), against reading the same file's bytes; the time per page shows
//   whether loading stays linear;
// - the header of a test whose grid holds 10,000 links and 10,000 jumps to them, against reading
//   its bytes; the time per link and jump;
// - one page record with 50 components of ten kinds made into a run-time page, against making a
//   plain window with 50 standard widgets; the time per component;
// - the header of tests of 20,000 and 200,000 variables stored in descending name order (as no
//   file this editor writes has them), the larger against the smaller: ten times the variables
//   should cost little more than ten times the time (at most 12x).
#include "ImageTextRecords.h"
#include "RatioReport.h"
#include "TestLauncherUnit.h"
#include "TestWriter.h"
#include "qxFiler.h"
#include "r_stranka.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A one-file test of the given number of pages, 100 to a row of the grid, each page followed by
// its transition.
QString PagesTest(int pages)
{
    static std::map<int, QString> made;
    if (auto it = made.find(pages); it != made.end())
        return it->second;
    constexpr int NaRadek = 100;
    testwriter::Test t;
    t.Columns = 2 * NaRadek + 1;
    t.Rows = pages / NaRadek + 1;
    for (int i = 0; i < pages; ++i) {
        testwriter::Page p;
        p.Name = QStringLiteral("Stranka%1").arg(i);
        p.Data.Caption = QStringLiteral("Stránka číslo %1").arg(i);
        p.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=BODY+1"), 0);
        p.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
        t.Pages.push_back(p);
        const int sloupec = 2 * (i % NaRadek);
        const int radek = i / NaRadek;
        t.Transitions << QStringLiteral("%1,%2,S,Stranka%3,-1,-1").arg(sloupec).arg(radek).arg(i)
                      << QStringLiteral("%1,%2,K,dalsi,%3,%4").arg(sloupec + 1).arg(radek).arg(sloupec).arg(radek);
    }
    t.Transitions << QStringLiteral("%1,%2,E,,-1,-1").arg(2 * NaRadek).arg(0);
    for (int i = 0; i < 50; ++i)
        t.Variables.push_back(testwriter::Variable::Cislo(QStringLiteral("v%1").arg(i), i));
    return made[pages] = testwriter::WriteTpt(t, folder().path(), QStringLiteral("stranek%1").arg(pages));
}

constexpr int Propojek = 10000;

// One page, then 10,000 links in rows 1 to 100 and 10,000 jumps to them, in reverse order, in
// rows 101 to 200.
QString LinksTest()
{
    static const QString path = [] {
        constexpr int NaRadek = 100;
        testwriter::Test t;
        t.Columns = NaRadek;
        t.Rows = 2 * Propojek / NaRadek + 1;
        testwriter::Page p;
        p.Name = QStringLiteral("uvod");
        t.Pages.push_back(p);
        t.Transitions << QStringLiteral("0,0,S,uvod,-1,-1");
        for (int i = 0; i < Propojek; ++i)
            t.Transitions << QStringLiteral("%1,%2,P,Propojka%3,-1,-1").arg(i % NaRadek).arg(1 + i / NaRadek).arg(i);
        for (int i = 0; i < Propojek; ++i)
            t.Transitions << QStringLiteral("%1,%2,O,Propojka%3,-1,-1")
                                 .arg(i % NaRadek)
                                 .arg(1 + Propojek / NaRadek + i / NaRadek)
                                 .arg(Propojek - 1 - i);
        return testwriter::WriteTpt(t, folder().path(), QStringLiteral("propojky"));
    }();
    return path;
}

// One page and n variables stored from V<n-1> down to V0000000, the numbers padded to seven
// digits (every tenth a text variable): each name sorts before all those read before it.
QString VariablesTest(int variables)
{
    static std::map<int, QString> made;
    if (auto it = made.find(variables); it != made.end())
        return it->second;
    testwriter::Test t;
    testwriter::Page p;
    p.Name = QStringLiteral("uvod");
    t.Pages.push_back(p);
    t.Transitions << QStringLiteral("0,0,S,uvod,-1,-1");
    t.Variables.reserve(static_cast<size_t>(variables));
    for (int i = variables - 1; i >= 0; --i) {
        const QString name = QStringLiteral("V%1").arg(i, 7, 10, QLatin1Char('0'));
        t.Variables.push_back(i % 10 == 0 ? testwriter::Variable::Textova(name, QStringLiteral("text"))
                                          : testwriter::Variable::Cislo(name, i));
    }
    return made[variables] = testwriter::WriteTpt(t, folder().path(), QStringLiteral("promennych%1").arg(variables));
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_ReadFileBytes_baseline(benchmark::State& state)
{
    const QString path = PagesTest(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QByteArray bytes = ReadBytes(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadHeader(benchmark::State& state)
{
    const QString path = PagesTest(static_cast<int>(state.range(0)));
    TTestLauncher launcher;
    for (auto _ : state) {
        launcher.LoadTest(path);
        benchmark::DoNotOptimize(launcher.Stranky().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadLinksBytes_baseline(benchmark::State& state)
{
    const QString path = LinksTest();
    for (auto _ : state) {
        QByteArray bytes = ReadBytes(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * Propojek);
}

void BM_LoadLinksAndJumps(benchmark::State& state)
{
    const QString path = LinksTest();
    TTestLauncher launcher;
    for (auto _ : state) {
        launcher.LoadTest(path);
        benchmark::DoNotOptimize(launcher.Grid().Columns());
    }
    state.SetItemsProcessed(state.iterations() * 2 * Propojek);
}

void BM_LoadVariablesDescending(benchmark::State& state)
{
    const int variables = static_cast<int>(state.range(0));
    const QString path = VariablesTest(variables);
    TTestLauncher launcher;
    for (auto _ : state) {
        launcher.LoadTest(path);
        if (launcher.Promenne().Count() != variables + 1) { // with "BODY"
            state.SkipWithError("the test did not load its variables");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * variables);
}

// The smaller test of variables: the larger one's baseline.
void BM_LoadVariablesDescending_baseline(benchmark::State& state) { BM_LoadVariablesDescending(state); }

constexpr int Komponent = 50;

// The record of a page with five components of each of ten kinds.
const QByteArray& PageWith50Components()
{
    static const QByteArray bytes = [] {
        testwriter::Page p;
        p.Name = QStringLiteral("plna");
        for (int i = 0; i < Komponent / 10; ++i) {
            const QString n = QString::number(i + 1);
            const int top = 10 + 60 * i;
            testwriter::Button b;
            b.Name = QStringLiteral("Tlacitko") + n;
            b.Top = top;
            b.Text = QStringLiteral("Další [BODY]");
            b.Actions = testwriter::Actions({{"prir", "BODY:=BODY+1"}, {"kon", "dalsi"}});
            testwriter::Label l;
            l.Name = QStringLiteral("Napis") + n;
            l.Top = top;
            l.Left = 100;
            l.Text = QStringLiteral("Máte [BODY] bodů");
            testwriter::Options o;
            o.Name = QStringLiteral("Moznosti") + n;
            o.Top = top;
            o.Left = 200;
            o.Items = {{QStringLiteral("Praha"), QStringLiteral("1")}, {QStringLiteral("Brno")}, {QStringLiteral("Ostrava")}};
            testwriter::Edit e;
            e.Name = QStringLiteral("EditacniRadek") + n;
            e.Top = top;
            e.Left = 400;
            testwriter::Countdown c;
            c.Name = QStringLiteral("Budik") + n;
            c.Top = top;
            c.Left = 520;
            c.Table = {{10, 100}, {20, 50}, {-1, 0}};
            testwriter::WordProblem w;
            w.Name = QStringLiteral("SlovniUloha") + n;
            w.Top = top;
            w.Left = 680;
            w.Values = {{QStringLiteral("a"), 12}, {QStringLiteral("b"), 3}};
            w.RightProcedures = {QStringLiteral("[1]/[2]=")};
            testwriter::Image img;
            img.Name = QStringLiteral("Obrazek") + n;
            img.Top = top;
            img.Left = 1040;
            testwriter::RichText rt;
            rt.Name = QStringLiteral("Text") + n;
            rt.Top = top;
            rt.Left = 1150;
            rt.Rtf = testwriter::RtfLines(QStringLiteral("Máte {\\b [BODY]} bodů"));
            testwriter::Calculator k;
            k.Name = QStringLiteral("Kalkulacka") + n;
            k.Top = top;
            k.Left = 1360;
            testwriter::RandomNumber r;
            r.Name = QStringLiteral("NahodneCislo") + n;
            p.Components.push_back(testwriter::ButtonRecord(b));
            p.Components.push_back(testwriter::LabelRecord(l));
            p.Components.push_back(testwriter::OptionsRecord(o));
            p.Components.push_back(testwriter::EditRecord(e));
            p.Components.push_back(testwriter::CountdownRecord(c));
            p.Components.push_back(testwriter::WordProblemRecord(w));
            p.Components.push_back(testwriter::ImageRecord(img));
            p.Components.push_back(testwriter::RichTextRecord(rt));
            p.Components.push_back(testwriter::CalculatorRecord(k));
            p.Components.push_back(testwriter::RandomNumberRecord(r));
        }
        return testwriter::PageRecord(p);
    }();
    return bytes;
}

void BM_Widgets50_baseline(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget page;
        for (int i = 0; i < Komponent; ++i) {
            QWidget* w = nullptr;
            switch (i % 5) {
            case 0: w = new QPushButton(QStringLiteral("Další"), &page); break;
            case 1: w = new QLabel(QStringLiteral("Máte 0 bodů"), &page); break;
            case 2: w = new QLineEdit(&page); break;
            case 3: w = new QCheckBox(QStringLiteral("Praha"), &page); break;
            default: w = new QFrame(&page); break;
            }
            w->setGeometry(10 * i, 10, 80, 25);
        }
        benchmark::DoNotOptimize(page.children().size());
    }
    state.SetItemsProcessed(state.iterations() * Komponent);
}

void BM_LoadPage50Components(benchmark::State& state)
{
    const QByteArray& bytes = PageWith50Components();
    TTestLauncher launcher;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TqxReader reader(&buffer, QxFileBufferSize);
        reader.ReadKomp();
        reader.ReadIdent();
        TrtStranka page(launcher.Promenne());
        page.SetName(reader.ReadString());
        page.Launcher = &launcher;
        page.NactiStranku(reader);
        if (page.Komponenty().size() != Komponent) {
            state.SkipWithError("the page did not read its 50 components");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * Komponent);
}

} // namespace

BENCHMARK(BM_ReadFileBytes_baseline)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHeader)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLinksBytes_baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLinksAndJumps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadVariablesDescending_baseline)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadVariablesDescending)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Widgets50_baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPage50Components)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each case against the floor of the same work: the same file's bytes, or plain widgets; the
    // larger test of variables against the smaller one.
    auto baselineOf = [](const std::string& name) -> std::string {
        const std::string args = name.find('/') != std::string::npos ? name.substr(name.find('/')) : std::string();
        if (name.find("BM_LoadHeader") == 0 || name.find("BM_ReadFileBytes") == 0)
            return "BM_ReadFileBytes_baseline" + args;
        if (name.find("Links") != std::string::npos)
            return "BM_ReadLinksBytes_baseline";
        if (name.find("BM_LoadVariablesDescending") == 0)
            return "BM_LoadVariablesDescending_baseline";
        return "BM_Widgets50_baseline";
    };
    // The repetitions of all cases are run in a random order, not each case's in a row, so that
    // a change in the machine's other load falls on a case and its baseline alike.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(argv + 1, argv + argc,
                     [](const char* a) { return std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0; }))
        args.push_back(interleave);
    return RunWithRatios(static_cast<int>(args.size()), args.data(), "baseline", "the floor of the same work", "",
                         baselineOf);
}
