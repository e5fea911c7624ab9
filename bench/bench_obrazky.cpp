// Tests whose pictures are files of a few hundred bytes that declare 10000 x 10000 pixels, opened
// by the editor (eight such pages, each drawn) and by the player (one page loaded and drawn), in a
// process of their own each, against the same tests whose pictures declare what is drawn (90 x 75).
// Printed: the time of each case as a ratio to its baseline, then each case's peak memory (the
// child's maximum resident size) and its ratio to the baseline's. The editor should peak under
// 300 MB, the player under 150 MB for a page.
#include "DesignoveStranky.h"
#include "FakeEditorContext.h"
#include "KontejnerTestu.h"
#include "RatioReport.h"
#include "TestLauncherUnit.h"
#include "VelkeObrazky.h"
#include "r_stranka.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int PocetStranek = 8;

// Eight pages, each with one 90 x 75 image: a JPEG on the odd pages, a GIF on the even ones,
// stretched on every other pair and at its own size on the rest.
QString napisTest(const QString& slozka, int sirka, int vyska)
{
    testwriter::Test t;
    for (int i = 0; i < PocetStranek; ++i) {
        testwriter::Page p;
        p.Name = QStringLiteral("p%1").arg(i + 1);
        const bool jpeg = i % 2 == 0;
        p.Components.push_back(velkeobrazky::ImageRecord(
            QStringLiteral("obrazek"), jpeg ? QStringLiteral("jpg") : QStringLiteral("gif"), jpeg ? vaJPEG : vaGIF,
            jpeg ? velkeobrazky::Jpeg(sirka, vyska) : velkeobrazky::Gif(sirka, vyska), 90, 75, -1, (i / 2) % 2 == 0));
        t.Pages.push_back(p);
    }
    t.Transitions = {QStringLiteral("0,0,S,p1,-1,-1")};
    return testwriter::WriteTst(t, slozka, QStringLiteral("test"));
}

struct Testy {
    QTemporaryDir slozka;
    QString velke, male;
    Testy()
    {
        QDir(slozka.path()).mkdir(QStringLiteral("velke"));
        QDir(slozka.path()).mkdir(QStringLiteral("male"));
        velke = napisTest(slozka.filePath(QStringLiteral("velke")), 10000, 10000);
        male = napisTest(slozka.filePath(QStringLiteral("male")), 90, 75);
    }
};
const Testy& testy()
{
    static const Testy t;
    return t;
}

struct Dialogy : TDialogyKontejneru {
    QStringList zpravy;
    bool ZadejHeslo(const QString&, QString&) override { return false; }
    int Zprava(const QString& text, TDlgMsgKind, TDlgMsgButtons) override
    {
        zpravy << text;
        return mrNo;
    }
    bool UlozTestSVolbou(QString&, TTypUlozeniTestu&, const QString&) override { return false; }
    bool UlozSoubor(const QString&, const QString&, const QString&, QString&, const QString&) override { return false; }
};

// The child's work: the editor opens the test and draws each page; the player loads the test and
// draws its first page. 0 when all went well.
int dite(const char* rezim, const char* soubor)
{
    int argc = 1;
    char jmeno[] = "bench_obrazky";
    char* argv[] = {jmeno, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (std::strcmp(rezim, "editor") == 0) {
        FakeEditorContext editor;
        TDesignoveStranky stranky{editor};
        Dialogy dialogy;
        TKontejnerTestu kontejner{editor, stranky, dialogy};
        editor.UrovenOvladani = uoStandard;
        editor.NastavDokument(&kontejner);
        if (!kontejner.NahrajTest(QString::fromLocal8Bit(soubor))) {
            std::fprintf(stderr, "%s\n", qPrintable(dialogy.zpravy.join(u'\n')));
            return 1;
        }
        for (int i = 0; i < kontejner.PocetStranek(); ++i)
            if (kontejner.Stranka(i).Stranka->grab().isNull())
                return 2;
        kontejner.ZavriTestBezDotazu();
        return 0;
    }
    try {
        TTestLauncher launcher;
        launcher.LoadTest(QString::fromLocal8Bit(soubor));
        TrtStranka* stranka = launcher.NactiStrankuTestu(QStringLiteral("p1")); // the launcher's
        return stranka && !stranka->grab().isNull() ? 0 : 3;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 4;
    }
}

// Peak resident megabytes of each run of a case, by case name.
std::map<std::string, std::vector<double>>& spicky()
{
    static std::map<std::string, std::vector<double>> m;
    return m;
}

void vDitetiMeri(benchmark::State& state, const char* pripad, const char* rezim, bool velke)
{
    const QByteArray soubor = (velke ? testy().velke : testy().male).toLocal8Bit();
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            char program[] = "/proc/self/exe";
            char prepinac[] = "--dite";
            std::vector<char> r(rezim, rezim + std::strlen(rezim) + 1);
            std::vector<char> s(soubor.constData(), soubor.constData() + soubor.size() + 1);
            char* args[] = {program, prepinac, r.data(), s.data(), nullptr};
            execv(program, args);
            _exit(127);
        }
        int stav = 0;
        rusage vyuziti{};
        if (pid < 0 || wait4(pid, &stav, 0, &vyuziti) != pid || !WIFEXITED(stav) || WEXITSTATUS(stav) != 0) {
            const std::string proc = "the child did not end well: " + std::to_string(WIFEXITED(stav) ? WEXITSTATUS(stav) : -WTERMSIG(stav));
            state.SkipWithError(proc.c_str());
            return;
        }
        spicky()[pripad].push_back(vyuziti.ru_maxrss / 1024.0);
    }
}

void BM_Editor8Pages_baseline(benchmark::State& s) { vDitetiMeri(s, "BM_Editor8Pages_baseline", "editor", false); }
void BM_Editor8Pages_HugeDeclared(benchmark::State& s) { vDitetiMeri(s, "BM_Editor8Pages_HugeDeclared", "editor", true); }
void BM_PlayerPage_baseline(benchmark::State& s) { vDitetiMeri(s, "BM_PlayerPage_baseline", "player", false); }
void BM_PlayerPage_HugeDeclared(benchmark::State& s) { vDitetiMeri(s, "BM_PlayerPage_HugeDeclared", "player", true); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

BENCHMARK(BM_Editor8Pages_baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Editor8Pages_HugeDeclared)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlayerPage_baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlayerPage_HugeDeclared)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--dite") == 0)
        return dite(argv[2], argv[3]);
    testy(); // written before any child starts
    const int vysledek = RunWithRatios(argc, argv, "baseline", "the same tests with pictures of their drawn size",
                                       "%-36s %8.1fx %s\n", [](const std::string& name) {
                                           return name.rfind("BM_Editor", 0) == 0 ? std::string("BM_Editor8Pages_baseline")
                                                                                  : std::string("BM_PlayerPage_baseline");
                                       });
    std::printf("\npeak memory of the child, median of its runs, and its ratio to the baseline:\n");
    const std::map<std::string, std::pair<std::string, double>> meze = {
        {"BM_Editor8Pages_HugeDeclared", {"BM_Editor8Pages_baseline", 300}},
        {"BM_PlayerPage_HugeDeclared", {"BM_PlayerPage_baseline", 150}},
    };
    for (const auto& [nazev, mb] : spicky()) {
        const auto mez = meze.find(nazev);
        const double zaklad = mez != meze.end() ? median(spicky()[mez->second.first]) : median(mb);
        std::printf("%-36s %8.1f MB %6.2fx", nazev.c_str(), median(mb), zaklad > 0 ? median(mb) / zaklad : 0.0);
        if (mez != meze.end())
            std::printf("   (bound %.0f MB: %s)", mez->second.second, median(mb) < mez->second.second ? "met" : "EXCEEDED");
        std::printf("\n");
    }
    return vysledek;
}
