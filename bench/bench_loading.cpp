// Loading the header of a one-file test of 1,000 pages, against reading the file's bytes.
#include "RatioReport.h"
#include "TestLauncherUnit.h"
#include "TestWriter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString path;
    Fixture()
    {
        testwriter::Test t;
        t.Columns = 2002;
        t.Rows = 2;
        for (int i = 0; i < 1000; ++i) {
            testwriter::Page p;
            p.Name = QStringLiteral("Stranka%1").arg(i);
            p.Data.Caption = QStringLiteral("Stránka číslo %1").arg(i);
            p.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=BODY+1"), 0);
            p.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
            t.Pages.push_back(p);
            t.Transitions << QStringLiteral("%1,0,S,Stranka%2,-1,-1").arg(2 * i).arg(i)
                          << QStringLiteral("%1,0,K,dalsi,%2,0").arg(2 * i + 1).arg(2 * i);
        }
        t.Transitions << QStringLiteral("2000,0,E,,-1,-1");
        for (int i = 0; i < 50; ++i)
            t.Variables.push_back(testwriter::Variable::Cislo(QStringLiteral("v%1").arg(i), i));
        path = testwriter::WriteTpt(t, dir.path(), QStringLiteral("velky"));
    }
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

void BM_ReadFileBytes_baseline(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(fixture().path);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_LoadHeader(benchmark::State& state)
{
    TTestLauncher launcher;
    for (auto _ : state) {
        launcher.LoadTest(fixture().path);
        benchmark::DoNotOptimize(launcher.Stranky().size());
    }
}

} // namespace

BENCHMARK(BM_ReadFileBytes_baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHeader)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithRatios(argc, argv, "baseline", "reading the file", "%-32s %8.1fx %s\n");
}
