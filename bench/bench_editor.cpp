// The editor's start as the author waits for it: from starting quilora to its main window shown
// with the deferred first step done (settings read, default layout, page editing, a new test
// with one empty page), against a plain QMainWindow program with the same menus
// (baseline_mainwindow) from its start to its first paint. Both are whole processes started in
// the same run, so both pay the process and Qt start-up; whatever else the editor loads and
// builds before the author can work counts against it.
#include "ProcessBench.h"
#include "RatioReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString g_baseline;
QString g_editor; // a copy of quilora in a folder of its own: no settings, as at a first start
QTemporaryDir* g_dir = nullptr;

QProcessEnvironment Environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The editor ends at once when its start is done, writing nothing, so every run is a first start.
    env.insert(QStringLiteral("QUILORA_EXIT_AFTER_START"), QStringLiteral("2"));
    return env;
}

void BM_BaselineQMainWindowWithTheSameMenus(benchmark::State& state)
{
    RunProcessToItsEnd(state, g_baseline, {}, Environment());
}

void BM_EditorStartToMainWindowShown(benchmark::State& state)
{
    RunProcessToItsEnd(state, g_editor, {}, Environment());
}

BENCHMARK(BM_BaselineQMainWindowWithTheSameMenus)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EditorStartToMainWindowShown)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_baseline = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("baseline_mainwindow"));
    if (!QFileInfo::exists(g_baseline)) {
        std::fprintf(stderr, "bench_editor: %s is not built\n", qPrintable(g_baseline));
        return 1;
    }
    g_dir = new QTemporaryDir;
    g_editor = CopyProgram(QCoreApplication::applicationDirPath(), QStringLiteral("quilora"), g_dir->path());
    if (g_editor.isEmpty())
        return 1;
    const int rc = RunWithRatios(argc, argv, "Baseline", "a plain QMainWindow program with the same menus", "");
    delete g_dir;
    return rc;
}
