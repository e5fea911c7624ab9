// The editor's start: from creating the main window to the window shown with its deferred first
// step done (settings read, default layout, page editing, a new test with one empty page),
// against a plain QMainWindow with the same menus (the same 63 actions under the same seven
// menus) from its creation to its first paint. Both run in this process, one after the other,
// so both pay the same Qt start-up once and neither pays it in the measurement.
#include "RatioReport.h"
#include "frmMainAkce.h"
#include "frmMainUnit.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

QTemporaryDir* g_dir = nullptr;

// Runs the event loop until the widget painted once (or a second passed).
void WaitForPaint(QWidget& w)
{
    struct PaintWatch : QObject {
        QEventLoop* loop;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                QTimer::singleShot(0, loop, &QEventLoop::quit);
            return false;
        }
    };
    QEventLoop loop;
    PaintWatch watch;
    watch.loop = &loop;
    w.installEventFilter(&watch);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    w.removeEventFilter(&watch);
}

void BM_BaselineQMainWindowWithTheSameMenus(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = std::make_unique<QMainWindow>();
        std::map<QString, QMenu*> menus;
        for (const TPopisAkceEditoru& p : PopisyAkciEditoru()) {
            const QString category = QString::fromUtf8(p.Kategorie);
            QMenu*& menu = menus[category];
            if (!menu)
                menu = w->menuBar()->addMenu(category);
            QAction* a = menu->addAction(QString::fromUtf8(p.Popis));
            if (*p.Zkratka)
                a->setShortcut(QKeySequence(QString::fromLatin1(p.Zkratka)));
            a->setCheckable(p.Zaskrtavaci);
        }
        w->show();
        WaitForPaint(*w);
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_EditorStartToMainWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto okno = std::make_unique<TfrmMain>(g_dir->path());
        QEventLoop loop;
        QObject::connect(okno.get(), &TfrmMain::ProstrediNacteno, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        okno->show();
        loop.exec();
        state.PauseTiming();
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BaselineQMainWindowWithTheSameMenus)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_EditorStartToMainWindowShown)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    g_dir = new QTemporaryDir;
    const int rc = RunWithRatios(argc, argv, "Baseline", "plain QMainWindow with the same menus", "%-40s %8.2fx %s\n");
    delete g_dir;
    return rc;
}
