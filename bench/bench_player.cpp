// The player's start: from starting quilrun, with an ini file listing the sample test alone, to
// the test's first page painted, against a minimal Qt Widgets program (baseline_window) that
// shows one window with a label and a button, from its start to that window painted. Both are
// started as processes in the same run and end right after their first paint, so both pay the
// same process and Qt start-up; the baseline links no more than Qt Widgets, so whatever else the
// player loads at its start (the network module among it) counts against the player.
#include "ProcessBench.h"
#include "RatioReport.h"
#include "TestFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

QString g_baseline;  // the baseline program beside this one
QString g_player;    // the copy of quilrun beside its ini file
QTemporaryDir* g_dir = nullptr;

// Prepares the player's folder: a copy of quilrun and its ini file with the one test.
bool PreparePlayer(const QString& benchDir)
{
    g_dir = new QTemporaryDir;
    g_player = CopyProgram(benchDir, QStringLiteral("quilrun"), g_dir->path());
    if (g_player.isEmpty())
        return false;
    const QString bin = QDir(benchDir).absoluteFilePath(QStringLiteral("../bin"));
    QString test = QDir(bin).filePath(QStringLiteral("sample/ukazka.tst"));
    if (!QFileInfo::exists(test)) {
        // Without the sample, a one-page test of our own stands in.
        std::fprintf(stderr, "bench_player: no sample test, a one-page test is used\n");
        fixtures::Test t;
        fixtures::Page p;
        p.Name = QStringLiteral("uvod");
        p.Data.Caption = QStringLiteral("Úvod");
        t.Pages.push_back(p);
        t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1")};
        test = fixtures::WriteTst(t, g_dir->path(), QStringLiteral("ukazka"));
    }
    QFile ini(g_dir->filePath(QStringLiteral("quilrun.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write((QStringLiteral("[Spustit]\r\n") + test + QStringLiteral("=Ukázkový test\r\n")).toUtf8());
    return true;
}

// Both programs end right after their first paint.
QProcessEnvironment Environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILRUN_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    return env;
}

void BM_BaselineQtWindow(benchmark::State& state)
{
    RunProcessToItsEnd(state, g_baseline, {}, Environment());
}

void BM_PlayerFirstPage(benchmark::State& state) { RunProcessToItsEnd(state, g_player, {}, Environment()); }

BENCHMARK(BM_BaselineQtWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PlayerFirstPage)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_baseline = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("baseline_window"));
    if (!QFileInfo::exists(g_baseline)) {
        std::fprintf(stderr, "bench_player: %s is not built\n", qPrintable(g_baseline));
        return 1;
    }
    if (!PreparePlayer(QCoreApplication::applicationDirPath()))
        return 1;
    const int rc = RunWithRatios(argc, argv, "Baseline", "a Qt Widgets window with a label and a button", "");
    delete g_dir;
    return rc;
}
