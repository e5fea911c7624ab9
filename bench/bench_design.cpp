// Moving components on a design page: 200 components of every kind, each selected and dragged
// one grid step to the right through the selector's mouse operations (press, two moves, release,
// snapping on), against the same 200 components moved by one grid step with plain QWidget::move.
// Both pages are shown offscreen and paint what the moves invalidated before the clock stops.
#include "JadroBezOkna.h"
#include "RatioReport.h"
#include "d_IO.h"
#include "d_selector.h"
#include "d_stranka.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Pocet = 200;
constexpr int Krok = 10; // the default grid step

// A page with 200 components of the ten kinds on a 20 x 10 grid, shown, the page the author
// works on in an editor without a window.
std::unique_ptr<TdesignStranka> strankaSKomponentami(TJadroBezOkna& jadro)
{
    auto page = std::make_unique<TdesignStranka>(jadro);
    jadro.AktivniStranka = page.get();
    page->resize(1600, 900);
    for (int i = 0; i < Pocet; ++i) {
        const auto druh = static_cast<TDruhKomponenty>(i % PocetDruhuKomponent);
        QWidget* c = VytvorDesignKomponentu(druh, page.get());
        c->setObjectName(page->UnikatniJmenoKomponenty(ZakladniJmenoDruhu(druh)));
        c->setGeometry((i % 20) * 80, (i / 20) * 90, 60, 40);
        c->show();
    }
    page->Selector->raise();
    page->show();
    QApplication::processEvents();
    return page;
}

QList<QWidget*> komponenty(TdesignStranka& page)
{
    QList<QWidget*> list;
    for (QObject* o : page.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != page.Selector)
            list.append(w);
    return list;
}

void BM_Baseline_PlainMoveOf200Widgets(benchmark::State& state)
{
    TJadroBezOkna jadro;
    auto page = strankaSKomponentami(jadro);
    const QList<QWidget*> list = komponenty(*page);
    int smer = Krok;
    for (auto _ : state) {
        for (QWidget* w : list)
            w->move(w->x() + smer, w->y());
        QApplication::processEvents();
        smer = -smer;
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

void BM_SelectorDragOf200Components(benchmark::State& state)
{
    TJadroBezOkna jadro;
    auto page = strankaSKomponentami(jadro);
    const QList<QWidget*> list = komponenty(*page);
    TSelector& s = *page->Selector;
    int smer = Krok;
    for (auto _ : state) {
        for (QWidget* w : list) {
            s.SelectControl(w);
            const int x = w->x() + 5, y = w->y() + 5;
            s.MouseDown(mbLeft, ssLeft, x, y);
            s.MouseMove(ssLeft, x + smer / 2, y);
            s.MouseMove(ssLeft, x + smer, y);
            s.MouseUp(mbLeft, 0, x + smer, y);
        }
        QApplication::processEvents();
        smer = -smer;
    }
    if (list.front()->x() % Krok != 0)
        state.SkipWithError("the components left the grid");
    state.SetItemsProcessed(state.iterations() * Pocet);
}

BENCHMARK(BM_Baseline_PlainMoveOf200Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectorDragOf200Components)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return RunWithRatios(argc, argv, "Baseline", "plain moves of the same 200 widgets", "");
}
