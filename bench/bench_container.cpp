// The editor opening and saving a test of 200 pages, against the player loading the same
// test's pages in the same run (aim: within 3x). The container is measured with the plain page
// models and with the design pages the editor itself keeps (a window with its overlay each).
#include "DesignoveStranky.h"
#include "FakeEditorContext.h"
#include "KontejnerTestu.h"
#include "ModeloveStranky.h"
#include "RatioReport.h"
#include "TestLauncherUnit.h"
#include "TestWriter.h"
#include "b_promenne.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <type_traits>

namespace {

constexpr int PocetStranek = 200;

struct Fixture {
    QTemporaryDir dir;
    QString tpt, tst;
    QStringList jmena;
    Fixture()
    {
        testwriter::Test t;
        t.Columns = 2 * PocetStranek + 2;
        t.Rows = 2;
        for (int i = 0; i < PocetStranek; ++i) {
            testwriter::Page p;
            p.Name = QStringLiteral("Stranka%1").arg(i + 1);
            p.Data.Caption = QStringLiteral("Otázka číslo %1").arg(i + 1);
            p.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=BODY+1"), 0);
            testwriter::Button b;
            b.Name = QStringLiteral("Dalsi");
            b.Actions.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
            p.Components.push_back(testwriter::ButtonRecord(b));
            testwriter::Label l;
            l.Text = QStringLiteral("Kolik je %1 + %1?").arg(i);
            p.Components.push_back(testwriter::LabelRecord(l));
            testwriter::Options o;
            o.Items = {{QStringLiteral("%1").arg(2 * i), QStringLiteral("1")}, {QStringLiteral("%1").arg(2 * i + 1)}};
            p.Components.push_back(testwriter::OptionsRecord(o));
            t.Pages.push_back(p);
            jmena << p.Name;
            t.Transitions << QStringLiteral("%1,0,S,%2,-1,-1").arg(2 * i).arg(p.Name)
                          << QStringLiteral("%1,0,K,dalsi,%2,0").arg(2 * i + 1).arg(2 * i);
        }
        t.Transitions << QStringLiteral("%1,0,E,,-1,-1").arg(2 * PocetStranek);
        tpt = testwriter::WriteTpt(t, dir.path(), QStringLiteral("velky"));
        tst = testwriter::WriteTst(t, dir.path(), QStringLiteral("velky"), QStringLiteral("stranky"));
    }
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

void PlayerLoadsPages(benchmark::State& state, const QString& soubor)
{
    TTestLauncher launcher;
    for (auto _ : state) {
        launcher.LoadTest(soubor);
        for (const QString& jmeno : fixture().jmena)
            benchmark::DoNotOptimize(launcher.NactiStrankuTestu(jmeno));
        launcher.Reset();
    }
    state.SetItemsProcessed(state.iterations() * PocetStranek);
}

struct Dialogy : TDialogyKontejneru {
    bool ZadejHeslo(const QString&, QString&) override { return false; }
    int Zprava(const QString&, TDlgMsgKind, TDlgMsgButtons) override { return mrNo; }
    bool UlozTestSVolbou(QString&, TTypUlozeniTestu&, const QString&) override { return false; }
    bool UlozSoubor(const QString&, const QString&, const QString&, QString&, const QString&) override { return false; }
};

// `zmenenych`: how many pages count as edited before the save (page by page, only those and the
// header are written).
template <typename Stranky>
void EditorOpensAndSaves(benchmark::State& state, const QString& soubor, int zmenenych = PocetStranek)
{
    FakeEditorContext editor;
    editor.UrovenOvladani = uoStandard;
    std::unique_ptr<Stranky> strankyKontejneru;
    if constexpr (std::is_constructible_v<Stranky, EditorContext&>)
        strankyKontejneru = std::make_unique<Stranky>(editor);
    else
        strankyKontejneru = std::make_unique<Stranky>();
    Stranky& stranky = *strankyKontejneru;
    Dialogy dialogy;
    TKontejnerTestu kontejner(editor, stranky, dialogy);
    for (auto _ : state) {
        if (!kontejner.NahrajTest(soubor))
            state.SkipWithError("the test did not open");
        // The pages the author edited are written anew.
        for (int i = 0; i < zmenenych && i < kontejner.PocetStranek(); ++i)
            stranky.NastavZmenena(*kontejner.Stranka(i).Stranka, true);
        kontejner.UlozTest(false);
        kontejner.ZavriTestBezDotazu();
    }
    state.SetItemsProcessed(state.iterations() * PocetStranek);
}

void BM_PlayerLoadsPages_tpt_baseline(benchmark::State& s) { PlayerLoadsPages(s, fixture().tpt); }
void BM_PlayerLoadsPages_tst_baseline(benchmark::State& s) { PlayerLoadsPages(s, fixture().tst); }
void BM_EditorOpensAndSaves_tpt(benchmark::State& s) { EditorOpensAndSaves<TModeloveStranky>(s, fixture().tpt); }
void BM_EditorOpensAndSaves_tst(benchmark::State& s) { EditorOpensAndSaves<TModeloveStranky>(s, fixture().tst); }
void BM_EditorDesignPagesOpenAndSave_tpt(benchmark::State& s) { EditorOpensAndSaves<TDesignoveStranky>(s, fixture().tpt); }
void BM_EditorDesignPagesOpenAndSave_tst(benchmark::State& s) { EditorOpensAndSaves<TDesignoveStranky>(s, fixture().tst); }
void BM_EditorDesignPagesOpenAndSaveOneEdited_tst(benchmark::State& s)
{
    EditorOpensAndSaves<TDesignoveStranky>(s, fixture().tst, 1);
}

} // namespace

BENCHMARK(BM_PlayerLoadsPages_tpt_baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpensAndSaves_tpt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDesignPagesOpenAndSave_tpt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerLoadsPages_tst_baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpensAndSaves_tst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDesignPagesOpenAndSave_tst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDesignPagesOpenAndSaveOneEdited_tst)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithRatios(argc, argv, "baseline", "the player loading the pages", "%-36s %8.1fx %s\n",
                         [](const std::string& name) {
                             return name.find("_tpt") != std::string::npos ? std::string("tpt_baseline")
                                                                           : std::string("tst_baseline");
                         });
}
