// The editor opening, checking, saving and closing tests of 100 to 5,000 pages, against the
// player loading the same test's pages in the same run. The editor must stay linear in the
// test: the curves printed at the end give each case's cost per page at every size (the cost
// at 5,000 pages should be within 1.1x of that at 500). The container is measured with the
// plain page models and with the design pages the editor itself keeps (a window each).
//
// The page-by-page save of 200 changed pages is measured against the one-file save of the same
// test: every file of it reaches the disk before the save returns, in one batch with its
// journal (it should stay within 3x). Its waits for the disk are those of the machine's other
// programs too: the CPU column is the steadier figure where the disk is shared.
#include "DesignoveStranky.h"
#include "EditorContext.h"
#include "FakeEditorContext.h"
#include "KontejnerTestu.h"
#include "KontrolaTestu.h"
#include "ModeloveStranky.h"
#include "RatioReport.h"
#include "SysUtils.h"
#include "TestLauncherUnit.h"
#include "TestWriter.h"
#include "frmEditacePrechoduUnit.h"
#include "frmSeznamStranekUnit.h"
#include "b_promenne.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

namespace {

constexpr int PocetStranek = 200;

struct Fixture {
    QTemporaryDir dir;
    QString tpt, tst;
    QStringList jmena;
    explicit Fixture(int pocet)
    {
        // A thousand pages a row: the grid holds at most 10,000 columns.
        constexpr int NaRadek = 1000;
        testwriter::Test t;
        t.Columns = 2 * std::min(pocet, NaRadek) + 2;
        t.Rows = (pocet + NaRadek - 1) / NaRadek + 1;
        for (int i = 0; i < pocet; ++i) {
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
            const int sloupec = 2 * (i % NaRadek), radek = i / NaRadek;
            t.Transitions << QStringLiteral("%1,%2,S,%3,-1,-1").arg(sloupec).arg(radek).arg(p.Name)
                          << QStringLiteral("%1,%2,K,dalsi,%3,%2").arg(sloupec + 1).arg(radek).arg(sloupec);
        }
        t.Transitions << QStringLiteral("%1,0,E,,-1,-1").arg(t.Columns - 2);
        tpt = testwriter::WriteTpt(t, dir.path(), QStringLiteral("velky"));
        tst = testwriter::WriteTst(t, dir.path(), QStringLiteral("velky"), QStringLiteral("stranky"));
    }
};

// One test of each size, written once.
const Fixture& fixture(int pocet = PocetStranek)
{
    static std::map<int, std::unique_ptr<Fixture>> testy;
    auto& f = testy[pocet];
    if (!f)
        f = std::make_unique<Fixture>(pocet);
    return *f;
}

// Each case starts with the event queue as a program finds it back in its event loop: what an
// earlier case left there (a widget's queued polish, the places of events already taken out)
// is not searched by every widget this case lets go.
void PrazdnaFrontaUdalosti() { QCoreApplication::sendPostedEvents(); }

void PlayerLoadsPages(benchmark::State& state, const QString& soubor, const QStringList& jmena)
{
    TTestLauncher launcher;
    PrazdnaFrontaUdalosti();
    for (auto _ : state) {
        launcher.LoadTest(soubor);
        for (const QString& jmeno : jmena)
            benchmark::DoNotOptimize(launcher.NactiStrankuTestu(jmeno));
        // The player is back in its event loop before it lets its pages go; their widgets'
        // polish is handled there, not looked for in the queue by each widget as it goes.
        state.PauseTiming();
        PrazdnaFrontaUdalosti();
        state.ResumeTiming();
        launcher.Reset();
    }
    state.SetItemsProcessed(state.iterations() * jmena.size());
}

struct Dialogy : TDialogyKontejneru {
    bool ZadejHeslo(const QString&, QString&) override { return false; }
    int Zprava(const QString&, TDlgMsgKind, TDlgMsgButtons) override { return mrNo; }
    bool UlozTestSVolbou(QString&, TTypUlozeniTestu&, const QString&) override { return false; }
    bool UlozSoubor(const QString&, const QString&, const QString&, QString&, const QString&) override { return false; }
};

// The editor with its design pages and one test open (in the form given), as the main window
// keeps it: the container is the test document the windows read.
struct OtevrenyTest {
    FakeEditorContext editor;
    TDesignoveStranky stranky{editor};
    Dialogy dialogy;
    TKontejnerTestu kontejner{editor, stranky, dialogy};
    OtevrenyTest()
    {
        editor.UrovenOvladani = uoStandard;
        editor.NastavDokument(&kontejner);
    }
    bool Otevri(const QString& soubor) { return kontejner.NahrajTest(soubor); }
    void Zavri() { kontejner.ZavriTestBezDotazu(); }
};

enum class Krok {
    Otevreni,
    Zavreni,
    ZavreniHnedPoOtevreni,
    Ulozeni,
    Kontrola,
    Prechody,
    NovaStranka,
    DalsiNovaStranka,
    NovaStrankaSeSeznamem
};

// One step of the editor's on a test of state.range(0) pages; the steps around it are not timed.
// `zmenenych`: pages edited before a save (-1: all of them).
void EditorStep(benchmark::State& state, bool jedenSoubor, Krok krok, int zmenenych = -1)
{
    const int pocet = static_cast<int>(state.range(0));
    const Fixture& f = fixture(pocet);
    const QString soubor = jedenSoubor ? f.tpt : f.tst;
    PrazdnaFrontaUdalosti();
    OtevrenyTest t;
    const bool novaStranka =
        krok == Krok::NovaStranka || krok == Krok::DalsiNovaStranka || krok == Krok::NovaStrankaSeSeznamem;
    const bool otevrit = krok == Krok::Kontrola || krok == Krok::Prechody || novaStranka;
    if (otevrit && !t.Otevri(soubor)) {
        state.SkipWithError("the test did not open");
        return;
    }
    // The page list tool window, shown, follows the pages as in page editing.
    std::unique_ptr<TfrmSeznamStranek> seznam;
    if (krok == Krok::NovaStrankaSeSeznamem) {
        seznam = std::make_unique<TfrmSeznamStranek>(t.editor);
        seznam->NastavRezim(reEditaceStranek);
        seznam->show();
        seznam->NactiSeznamStranek();
        QCoreApplication::processEvents();
    }
    // One page added and taken out before the timing: what the first allocation after an open
    // pays for the memory the open freed is not the new page's.
    if (krok == Krok::DalsiNovaStranka)
        t.kontejner.OdeberStranku(t.kontejner.PridejNovouStranku().Stranka.get());
    for (auto _ : state) {
        switch (krok) {
        case Krok::Otevreni:
            if (!t.Otevri(soubor)) {
                state.SkipWithError("the test did not open");
                return;
            }
            state.PauseTiming();
            t.Zavri();
            state.ResumeTiming();
            break;
        case Krok::Zavreni:
            state.PauseTiming();
            t.Otevri(soubor);
            // The editor returns to its event loop between an open and a close: what the pages
            // posted is handled by then (a page with events still queued is looked for in the
            // whole queue when it goes).
            QCoreApplication::processEvents();
            state.ResumeTiming();
            t.Zavri();
            break;
        case Krok::ZavreniHnedPoOtevreni:
            // Closed before the event loop turns (an open that another open replaces, a script
            // of commands): the new pages' widgets still wait in the queue for their polish.
            state.PauseTiming();
            t.Otevri(soubor);
            state.ResumeTiming();
            t.Zavri();
            break;
        case Krok::Ulozeni:
            state.PauseTiming();
            t.Otevri(soubor);
            for (int i = 0; i < t.kontejner.PocetStranek() && (zmenenych < 0 || i < zmenenych); ++i)
                t.kontejner.OznacStrankuZmenenou(*t.kontejner.Stranka(i).Stranka);
            state.ResumeTiming();
            t.kontejner.UlozTest(false);
            state.PauseTiming();
            t.Zavri();
            state.ResumeTiming();
            break;
        case Krok::Kontrola: {
            const TDokumentTestu& d = t.editor.Dokument();
            TKontrolaTestu kontrola(d.Promenne());
            kontrola.ZkontrolujTest(d.SeznamStranek(), d.DesignovaPredloha(), d.Prechody(), d.PocetRadkuPrechodu(),
                                    d.PocetSloupcuPrechodu());
            benchmark::DoNotOptimize(kontrola.Vysledky.size());
            break;
        }
        case Krok::NovaStranka:
        case Krok::DalsiNovaStranka:
        case Krok::NovaStrankaSeSeznamem: {
            // "Nová stránka": a default name free in the whole test, and a design page under it.
            // Taken out again untimed, which frees its name for the next one.
            TStrankaTestu& nova = t.kontejner.PridejNovouStranku();
            state.PauseTiming();
            t.kontejner.OdeberStranku(nova.Stranka.get());
            state.ResumeTiming();
            break;
        }
        case Krok::Prechody: {
            // As the main window opens the modal editor, up to its first paint.
            auto okno = std::make_unique<TfrmEditacePrechodu>(t.editor);
            okno->NastavRezim(1);
            okno->NaplnSeznamyStranek(t.editor.Dokument().SeznamStranek());
            okno->NactiDefiniciPrechodu(t.editor.Dokument().Prechody(), t.editor.Dokument().PocetSloupcuPrechodu(),
                                        t.editor.Dokument().PocetRadkuPrechodu());
            okno->resize(900, 600);
            okno->show();
            QCoreApplication::processEvents();
            state.PauseTiming();
            okno.reset();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            break;
        }
        }
    }
    // A new page is one item whatever the size: its cost must not grow with the test.
    state.SetItemsProcessed(state.iterations() * (novaStranka ? 1 : pocet));
    seznam.reset();
    if (otevrit)
        t.Zavri();
}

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
    PrazdnaFrontaUdalosti();
    for (auto _ : state) {
        if (!kontejner.NahrajTest(soubor))
            state.SkipWithError("the test did not open");
        // The pages the author edited are written anew.
        for (int i = 0; i < zmenenych && i < kontejner.PocetStranek(); ++i)
            kontejner.OznacStrankuZmenenou(*kontejner.Stranka(i).Stranka);
        kontejner.UlozTest(false);
        kontejner.ZavriTestBezDotazu();
    }
    state.SetItemsProcessed(state.iterations() * PocetStranek);
}

void BM_PlayerLoadsPages_tpt_baseline(benchmark::State& s) { PlayerLoadsPages(s, fixture().tpt, fixture().jmena); }
void BM_PlayerLoadsPages_tst_baseline(benchmark::State& s) { PlayerLoadsPages(s, fixture().tst, fixture().jmena); }
void BM_EditorOpensAndSaves_tpt(benchmark::State& s) { EditorOpensAndSaves<TModeloveStranky>(s, fixture().tpt); }
void BM_EditorOpensAndSaves_tst(benchmark::State& s) { EditorOpensAndSaves<TModeloveStranky>(s, fixture().tst); }
void BM_EditorDesignPagesOpenAndSave_tpt(benchmark::State& s) { EditorOpensAndSaves<TDesignoveStranky>(s, fixture().tpt); }
void BM_EditorDesignPagesOpenAndSave_tst(benchmark::State& s) { EditorOpensAndSaves<TDesignoveStranky>(s, fixture().tst); }
void BM_EditorDesignPagesOpenAndSaveOneEdited_tst(benchmark::State& s)
{
    EditorOpensAndSaves<TDesignoveStranky>(s, fixture().tst, 1);
}

// The curves: each size against the player loading the same test.
void BM_Curve_PlayerLoads_tpt_baseline(benchmark::State& s)
{
    const Fixture& f = fixture(static_cast<int>(s.range(0)));
    PlayerLoadsPages(s, f.tpt, f.jmena);
}
void BM_Curve_PlayerLoads_tst_baseline(benchmark::State& s)
{
    const Fixture& f = fixture(static_cast<int>(s.range(0)));
    PlayerLoadsPages(s, f.tst, f.jmena);
}
void BM_Curve_EditorOpens_tpt(benchmark::State& s) { EditorStep(s, true, Krok::Otevreni); }
void BM_Curve_EditorOpens_tst(benchmark::State& s) { EditorStep(s, false, Krok::Otevreni); }
void BM_Curve_EditorCloses_tpt(benchmark::State& s) { EditorStep(s, true, Krok::Zavreni); }
void BM_Curve_EditorClosesStraightAfterOpen_tpt(benchmark::State& s) { EditorStep(s, true, Krok::ZavreniHnedPoOtevreni); }
void BM_Curve_EditorChecks_tpt(benchmark::State& s) { EditorStep(s, true, Krok::Kontrola); }
void BM_Curve_TransitionEditorOpens_tpt(benchmark::State& s) { EditorStep(s, true, Krok::Prechody); }
void BM_Curve_EditorAddsNewPage_tst(benchmark::State& s) { EditorStep(s, false, Krok::NovaStranka); }
void BM_Curve_EditorAddsAnotherNewPage_tst(benchmark::State& s) { EditorStep(s, false, Krok::DalsiNovaStranka); }
void BM_Curve_EditorAddsNewPageWithPageList_tst(benchmark::State& s) { EditorStep(s, false, Krok::NovaStrankaSeSeznamem); }
void BM_Curve_EditorSavesAll_tpt(benchmark::State& s) { EditorStep(s, true, Krok::Ulozeni); }
void BM_Curve_EditorSavesAll_tst(benchmark::State& s) { EditorStep(s, false, Krok::Ulozeni); }
// 200 changed pages saved page by page (synced as one batch) against the one-file save of the
// same 200-page test.
void BM_Saves200Changed_OneFile_tpt(benchmark::State& s) { EditorStep(s, true, Krok::Ulozeni); }
void BM_Saves200Changed_PageByPage_tst(benchmark::State& s) { EditorStep(s, false, Krok::Ulozeni, 200); }

void Velikosti(benchmark::internal::Benchmark* b)
{
    for (int n : {100, 500, 2000, 5000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

} // namespace

BENCHMARK(BM_PlayerLoadsPages_tpt_baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpensAndSaves_tpt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDesignPagesOpenAndSave_tpt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerLoadsPages_tst_baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpensAndSaves_tst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDesignPagesOpenAndSave_tst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDesignPagesOpenAndSaveOneEdited_tst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Saves200Changed_OneFile_tpt)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Saves200Changed_PageByPage_tst)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Curve_PlayerLoads_tpt_baseline)->Apply(Velikosti);
BENCHMARK(BM_Curve_PlayerLoads_tst_baseline)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorOpens_tpt)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorOpens_tst)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorChecks_tpt)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorCloses_tpt)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorClosesStraightAfterOpen_tpt)->Apply(Velikosti);
BENCHMARK(BM_Curve_TransitionEditorOpens_tpt)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorAddsNewPage_tst)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorAddsAnotherNewPage_tst)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorAddsNewPageWithPageList_tst)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorSavesAll_tpt)->Apply(Velikosti);
BENCHMARK(BM_Curve_EditorSavesAll_tst)->Apply(Velikosti);

int main(int argc, char** argv)
{
    // The heap as the editor sets it up; the player's loading, the baseline, runs under it too.
    NastavHalduProMnohoStranek();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithRatios(
        argc, argv, "baseline", "the player loading the pages", "%-36s %8.1fx %s\n",
        [](const std::string& name) {
            if (name.rfind("BM_Saves200Changed", 0) == 0)
                return std::string("BM_Saves200Changed_OneFile_tpt");
            const std::string forma = name.find("_tpt") != std::string::npos ? "tpt" : "tst";
            if (name.rfind("BM_Curve_", 0) == 0) {
                // The same size's player load: the part after the last "/".
                const std::string velikost = name.substr(name.rfind('/'));
                return "BM_Curve_PlayerLoads_" + forma + "_baseline" + velikost;
            }
            return forma + "_baseline";
        });
}
