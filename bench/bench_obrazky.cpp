// Tests holding pictures that are costly for their size on disk, opened by the editor (the test
// opened and every page drawn) and by the player (the test loaded and its first page drawn), each
// in a process of its own, against the same tests whose pictures are of the size they are drawn
// at. Printed: the time of each case as a ratio to its baseline, then each case's peak memory (the
// child's maximum resident size), its ratio to the baseline's and the bound it must stay under.
//
// A case is a line of the table in `pripady()`: a name, the test with the costly pictures, the
// test of the baseline, and whether the programs may refuse the picture (with the Czech picture
// message) instead of showing it.
//
// Also the player's list of tests (its ini file), each in a process of its own as the player
// starts: the window made, the list read and offered (or refused with the Czech message), against
// a list of 20 entries. The cases: a list of two million entries (28 MB: refused at once, where a
// list of 24 MB was read whole in 20 s and 880 MB) and the largest list read, at its bound (1 MB,
// 75,000 entries).
#include "DesignoveStranky.h"
#include "FakeEditorContext.h"
#include "KontejnerTestu.h"
#include "RatioReport.h"
#include "TestLauncherUnit.h"
#include "SluzbaDialogu.h"
#include "VelkeObrazky.h"
#include "frmRunTimeUnit.h"
#include "r_stranka.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Stranky = std::vector<testwriter::Page>;

testwriter::Page stranka(int i, std::function<void(TqxWriter&)> komponenta)
{
    testwriter::Page p;
    p.Name = QStringLiteral("p%1").arg(i + 1);
    p.Components.push_back(std::move(komponenta));
    return p;
}

// Eight pages, each with one 90 x 75 image: a JPEG on the odd pages, a GIF on the even ones,
// stretched on every other pair and at its own size on the rest; each declaring w x h.
Stranky osmDeklarovanych(int w, int h)
{
    Stranky s;
    for (int i = 0; i < 8; ++i) {
        const bool jpeg = i % 2 == 0;
        s.push_back(stranka(i, velkeobrazky::ImageRecord(QStringLiteral("obrazek"), jpeg ? QStringLiteral("jpg") : QStringLiteral("gif"),
                                                         jpeg ? vaJPEG : vaGIF, jpeg ? velkeobrazky::Jpeg(w, h) : velkeobrazky::Gif(w, h),
                                                         90, 75, -1, (i / 2) % 2 == 0)));
    }
    return s;
}

// A phone photo (or the same scaled to the frame) in a 200 x 150 image at (40, 160), stretched;
// baseline or progressive.
Stranky fotka(QSize velikost, bool progresivni = false)
{
    const QImage vzor = velkeobrazky::VzorObraz(velikost);
    const QByteArray jpeg = progresivni ? velkeobrazky::ProgresivniJpeg(vzor, 90) : JpegEncode(vzor, 90);
    return {stranka(0, velkeobrazky::ImageRecord(QStringLiteral("foto"), QStringLiteral("jpg"), vaJPEG, jpeg, 200, 150, -1,
                                                 true, QPoint(40, 160)))};
}

// A 128 x 31 button at (40, 160) whose glyph is a run-length BMP declaring w x h.
Stranky glyf(int w, int h)
{
    return {stranka(0, velkeobrazky::ButtonRecord(QStringLiteral("tlacitko"), velkeobrazky::RleBmp(w, h), QPoint(40, 160), 128, 31))};
}

// `pocet` pages, each with a 90 x 75 stretched image of a progressive JPEG declaring w x h.
Stranky progresivni(int pocet, int w, int h)
{
    Stranky s;
    for (int i = 0; i < pocet; ++i)
        s.push_back(stranka(i, velkeobrazky::ImageRecord(QStringLiteral("obrazek"), QStringLiteral("jpg"), vaJPEG,
                                                         velkeobrazky::JpegProgresivni(w, h))));
    return s;
}

struct Pripad {
    std::string nazev;
    std::function<Stranky()> velke, zaklad;
    bool smiOdmitnout = false; // the programs may refuse the picture with the Czech message
    double mezEditoru = 0, mezPrehravace = 0; // MB the peak must stay under; 0: none
    double casEditoru = 0;                    // s the editor must open it in; 0: none
};

const std::vector<Pripad>& pripady()
{
    static const std::vector<Pripad> p = {
        {"8PagesHugeDeclared", [] { return osmDeklarovanych(10000, 10000); }, [] { return osmDeklarovanych(90, 75); }, false,
         300, 150},
        {"Photo4000x3000", [] { return fotka(QSize(4000, 3000)); }, [] { return fotka(QSize(200, 150)); }, false, 300, 150},
        {"ProgressivePhoto4000x3000", [] { return fotka(QSize(4000, 3000), true); },
         [] { return fotka(QSize(200, 150), true); }, false, 300, 150},
        {"GlyphRleBmp10000", [] { return glyf(10000, 10000); }, [] { return glyf(16, 16); }, true, 1024, 1024},
        {"Progressive1Page", [] { return progresivni(1, 10000, 10000); }, [] { return progresivni(1, 90, 75); }, true, 300,
         150, 3},
        {"Progressive8Pages", [] { return progresivni(8, 10000, 10000); }, [] { return progresivni(8, 90, 75); }, true, 300,
         150, 3},
    };
    return p;
}

struct Testy {
    QTemporaryDir slozka;
    std::map<std::string, QString> soubory; // by case name and "/baseline"
    Testy()
    {
        for (const Pripad& p : pripady())
            for (bool velke : {true, false}) {
                const QString jmeno = QString::fromStdString(p.nazev) + (velke ? QString() : QStringLiteral("-baseline"));
                QDir(slozka.path()).mkdir(jmeno);
                testwriter::Test t;
                t.Pages = velke ? p.velke() : p.zaklad();
                t.Transitions = {QStringLiteral("0,0,S,p1,-1,-1")};
                soubory[p.nazev + (velke ? "" : "/baseline")] =
                    testwriter::WriteTst(t, slozka.filePath(jmeno), QStringLiteral("test"));
            }
    }
};
const Testy& testy()
{
    static const Testy t;
    return t;
}

// The player's lists: a folder each holding "quilrun.ini", entries of 14 bytes.
struct Seznamy {
    QTemporaryDir slozka;
    std::map<std::string, QString> slozky; // by case name
    Seznamy()
    {
        const std::pair<const char*, int> pripady[] = {
            {"List2000000Entries", 2'000'000},
            {"ListAtTheBound", int((TfrmRunTime::MezSeznamu - 11) / 14)},
            {"List20Entries", 20},
        };
        for (const auto& [nazev, zaznamu] : pripady) {
            const QString jmeno = QString::fromLatin1(nazev);
            QDir(slozka.path()).mkdir(jmeno);
            QByteArray text = "[Spustit]\r\n";
            text.reserve(11 + qsizetype(zaznamu) * 14);
            char radek[32];
            for (int i = 0; i < zaznamu; ++i) {
                std::snprintf(radek, sizeof radek, "t%07d.tst\r\n", i);
                text.append(radek, 14);
            }
            QFile f(QDir(slozka.filePath(jmeno)).filePath(QStringLiteral("quilrun.ini")));
            if (f.open(QIODevice::WriteOnly))
                f.write(text);
            slozky[nazev] = slozka.filePath(jmeno);
        }
    }
};
const Seznamy& seznamy()
{
    static const Seznamy s;
    return s;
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

// What a child ends with.
enum Konec { Otevren = 0, Odmitnut = 5 };

// A refusal is one of a picture when its message is the Czech picture message.
bool zpravaObrazku(const QString& text) { return text.contains(QStringLiteral("Obrázek")); }

// The child's work: the editor opens the test and draws each page; the player loads the test and
// draws its first page.
int dite(const char* rezim, const char* soubor)
{
    int argc = 1;
    char jmeno[] = "bench_obrazky";
    char* argv[] = {jmeno, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (std::strcmp(rezim, "list") == 0) {
        // The player's window over the folder of its list: the list offered, or refused with a
        // message, which is closed as soon as it is shown.
        struct : TSluzbaDialogu {
            int zprav = 0;
            int Spust(QDialog&) override { return ++zprav, 1; }
            bool VyberBarvu(TColor&, QWidget*) override { return false; }
            bool VyberPismo(TFont&, QWidget*) override { return false; }
            void Zvuk(TEditSound) override {}
        } dialogy;
        TNahradaSluzbyDialogu nahrada(dialogy);
        TfrmRunTime okno(QString::fromLocal8Bit(soubor));
        const int nabidnuto = okno.findChild<QListWidget*>(QStringLiteral("SeznamTestu"))->count();
        if (dialogy.zprav > 0)
            return dialogy.zprav == 1 && nabidnuto == 0 ? Odmitnut : 6;
        return nabidnuto > 1 ? Otevren : 7;
    }
    if (std::strcmp(rezim, "editor") == 0) {
        FakeEditorContext editor;
        TDesignoveStranky stranky{editor};
        Dialogy dialogy;
        TKontejnerTestu kontejner{editor, stranky, dialogy};
        editor.UrovenOvladani = uoStandard;
        editor.NastavDokument(&kontejner);
        if (!kontejner.NahrajTest(QString::fromLocal8Bit(soubor))) {
            const QString zprava = dialogy.zpravy.join(u'\n');
            std::fprintf(stderr, "%s\n", qPrintable(zprava));
            return zpravaObrazku(zprava) ? Odmitnut : 1;
        }
        for (int i = 0; i < kontejner.PocetStranek(); ++i)
            if (kontejner.Stranka(i).Stranka->grab().isNull())
                return 2;
        kontejner.ZavriTestBezDotazu();
        return Otevren;
    }
    try {
        TTestLauncher launcher;
        launcher.LoadTest(QString::fromLocal8Bit(soubor));
        TrtStranka* stranka = launcher.NactiStrankuTestu(QStringLiteral("p1")); // the launcher's
        return stranka && !stranka->grab().isNull() ? Otevren : 3;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return zpravaObrazku(e.Message()) ? Odmitnut : 4;
    }
}

struct Vysledky {
    std::vector<double> mb, sekundy;
    int odmitnuti = 0;
};
std::map<std::string, Vysledky>& vysledky()
{
    static std::map<std::string, Vysledky> m;
    return m;
}

void vDitetiMeri(benchmark::State& state, const std::string& jmeno, const char* rezim, const QString& test, bool smiOdmitnout)
{
    const QByteArray soubor = test.toLocal8Bit();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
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
        const bool skoncil = pid > 0 && wait4(pid, &stav, 0, &vyuziti) == pid && WIFEXITED(stav);
        const int kod = skoncil ? WEXITSTATUS(stav) : -1;
        if (kod != Otevren && !(smiOdmitnout && kod == Odmitnut)) {
            const std::string proc = "the child did not end well: " + std::to_string(skoncil ? kod : -WTERMSIG(stav));
            state.SkipWithError(proc.c_str());
            return;
        }
        vysledky()[jmeno].mb.push_back(vyuziti.ru_maxrss / 1024.0);
        vysledky()[jmeno].sekundy.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        vysledky()[jmeno].odmitnuti += kod == Odmitnut;
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string nazevBenche(const char* program, const std::string& pripad, bool zaklad)
{
    return std::string("BM_") + program + "_" + pripad + (zaklad ? "_baseline" : "");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--dite") == 0)
        return dite(argv[2], argv[3]);
    testy(); // written before any child starts
    seznamy();
    for (const auto& [nazev, slozka] : seznamy().slozky) {
        const std::string jmeno = std::string("BM_Player_") + nazev;
        benchmark::RegisterBenchmark(jmeno.c_str(), [jmeno, slozka](benchmark::State& s) { vDitetiMeri(s, jmeno, "list", slozka, true); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const Pripad& p : pripady())
        for (const char* program : {"Editor", "Player"})
            for (bool zaklad : {true, false}) {
                const std::string jmeno = nazevBenche(program, p.nazev, zaklad);
                const QString test = testy().soubory.at(p.nazev + (zaklad ? "/baseline" : ""));
                const char* rezim = std::strcmp(program, "Editor") == 0 ? "editor" : "player";
                const bool smi = p.smiOdmitnout;
                benchmark::RegisterBenchmark(jmeno.c_str(),
                                             [jmeno, rezim, test, smi](benchmark::State& s) { vDitetiMeri(s, jmeno, rezim, test, smi); })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
    const int vysledek = RunWithRatios(argc, argv, "baseline", "the same tests with pictures of their drawn size, or a list of 20 entries",
                                       "%-36s %8.1fx %s\n", [](const std::string& name) {
                                           if (name.rfind("BM_Player_List", 0) == 0)
                                               return std::string("BM_Player_List20Entries");
                                           return name.size() > 9 && name.compare(name.size() - 9, 9, "_baseline") == 0
                                                      ? name
                                                      : name + "_baseline";
                                       });
    std::printf("\npeak memory of the child, median of its runs, its ratio to the baseline, and the bound:\n");
    for (const Pripad& p : pripady())
        for (const char* program : {"Editor", "Player"}) {
            const std::string jmeno = nazevBenche(program, p.nazev, false);
            const auto v = vysledky().find(jmeno);
            const auto z = vysledky().find(nazevBenche(program, p.nazev, true));
            if (v == vysledky().end())
                continue;
            const double mb = median(v->second.mb);
            const double zaklad = z != vysledky().end() ? median(z->second.mb) : 0;
            const double mez = std::strcmp(program, "Editor") == 0 ? p.mezEditoru : p.mezPrehravace;
            std::printf("%-36s %8.1f MB %6.2fx", jmeno.c_str(), mb, zaklad > 0 ? mb / zaklad : 0.0);
            if (mez > 0)
                std::printf("   (bound %.0f MB: %s)", mez, mb < mez ? "met" : "EXCEEDED");
            if (std::strcmp(program, "Editor") == 0 && p.casEditoru > 0) {
                const double sekund = median(v->second.sekundy);
                const bool odmitnut = v->second.odmitnuti == static_cast<int>(v->second.mb.size());
                std::printf("   %s in %.2f s (bound %.0f s: %s)", odmitnut ? "refused" : "opened", sekund, p.casEditoru,
                            sekund < p.casEditoru ? "met" : "EXCEEDED");
            }
            if (v->second.odmitnuti > 0)
                std::printf("   refused with the picture message in %d of %zu runs", v->second.odmitnuti, v->second.mb.size());
            std::printf("\n");
        }
    std::printf("\nthe player's list: time until the window offers it (or refuses it), peak memory of the child, its\n"
                "ratio to a list of 20 entries:\n");
    const auto zakladSeznamu = vysledky().find("BM_Player_List20Entries");
    const double zakladMb = zakladSeznamu != vysledky().end() ? median(zakladSeznamu->second.mb) : 0;
    for (const auto& [nazev, slozka] : seznamy().slozky) {
        const auto v = vysledky().find(std::string("BM_Player_") + nazev);
        if (v == vysledky().end())
            continue;
        const double mb = median(v->second.mb);
        std::printf("%-36s %8.3f s %8.1f MB %6.2fx   %s\n", (std::string("BM_Player_") + nazev).c_str(), median(v->second.sekundy), mb,
                    zakladMb > 0 ? mb / zakladMb : 0.0, v->second.odmitnuti > 0 ? "refused" : "offered");
    }
    return vysledek;
}
