// A page holding a metafile against the same page holding the same picture as a bitmap: the page
// (434 x 300, an image of 200 x 200 stretched to 300 x 250) is made, shown and painted. The
// metafile's drawing is kept per size, so a page shown again costs what a bitmap's does; the cold
// case forgets the kept drawings first and so also pays for reading the records.
#include "Metafile.h"
#include "MetafileHelper.h"
#include "Metafily.h"
#include "Picture.h"
#include "RatioReport.h"
#include "qxBackgroundImage.h"

#include <QApplication>
#include <QWidget>

namespace {

TPicture g_metafile;
TPicture g_bitmap;

void ShowPage(benchmark::State& state, const TPicture& picture, bool cold)
{
    for (auto _ : state) {
        if (cold)
            ForgetMetafileDrawings();
        QWidget page;
        page.resize(434, 300);
        auto* image = new TqxImageEx(&page);
        image->setGeometry(10, 10, 300, 250);
        image->SetStretch(true);
        image->SetPicture(picture);
        page.show();
        benchmark::DoNotOptimize(page.grab());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PageWithBitmap(benchmark::State& state) { ShowPage(state, g_bitmap, false); }
void BM_PageWithMetafile(benchmark::State& state) { ShowPage(state, g_metafile, false); }
void BM_PageWithMetafileCold(benchmark::State& state) { ShowPage(state, g_metafile, true); }

} // namespace

BENCHMARK(BM_PageWithBitmap)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWithMetafile)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWithMetafileCold)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The bench lives outside the programs' folder, where the helper is.
    static TMetafileHelper helper({QStringLiteral(QUILORA_BINARY_DIR "/bin/quilmeta")}, std::chrono::seconds(5));
    SetMetafileConverter([](bool enhanced, const QByteArray& bytes) { return helper.ToSvg(enhanced, bytes); });
    TObsahMetafilu o;
    o.strana = 200;
    o.text = o.mnohouhelnik = o.bitmapa = true;
    g_metafile.LoadFromBytes(TGraphicKind::Metafile, PlaceableWmf(o));
    g_bitmap.AssignImage(g_metafile.Image());
    return RunWithRatios(argc, argv, "BM_PageWithBitmap", "a page holding the same picture as a bitmap", nullptr);
}
