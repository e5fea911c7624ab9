// Metafile pictures on a page, in two parts.
//
// In this process: a page holding a metafile against the same page holding the same picture as a
// bitmap; the page (434 x 300, an image of 200 x 200 stretched to 300 x 250) is made, shown and
// painted. The metafile's drawing is kept per size, so a page shown again costs what a bitmap's
// does; the cold case forgets the kept drawings first and waits for the helper's drawing, so it
// also pays for the helper's reading and drawing of the records.
//
// In a process of its own each, as the programs: the player loads a test and paints its page, the
// editor opens the test and paints its design page, where the page's image (400 x 400, stretched)
// is a metafile of many long lines (3.8 MB, an SVG form of many times that), against the same test
// whose image is a small clip-art metafile. Timed: until the page has painted (the program answers
// the pupil or the author from then on). Printed after: the time until the helper's drawing (or
// its failure) has come and been painted, the program's peak memory and the helper's, each with
// its ratio to the small picture's. The costly drawing ends at the helper's time limit (5 s).
//
// Pages visited, in a process of its own each: 2, 20 and 200 pages of 800 x 600 shown one after
// another, each page gone before the next comes, as the player shows a test's pages, each page
// with a metafile of its own: a small clip-art metafile drawn at 200 x 200, or a metafile of
// 3.8 MB drawn over the whole page. The drawings come from a stand-in for the helper that answers
// from the event loop at once (what is measured is what the program keeps, not the helper's
// work). Printed after: the program's peak memory, with its ratio to 2 pages of the same kind,
// and what the kept drawings hold at the end.
//
// A quick pupil, in a process of its own each: the player runs a test of 200 pages of 800 x 600,
// each with an image over the whole page holding a metafile of its own, and the pupil clicks the
// page's "Dalsi" every 100 ms through 2 or all 200 pages, far sooner than the helper of this build
// draws the costly metafile (3.8 MB each) and about as soon as it draws the small one. Printed
// after: the player's peak memory with its ratio to 2 pages of the same kind and to the same pages
// with small metafiles, the helper's peak, and the requests asked and answered (the rest dropped).
// The same pupil through 2 or 200 pages of 800 x 600 without an image, whose button "Dalsi" has a
// glyph of 3.8 MB of metafile (its own on each page, given as the button is made): a glyph is
// asked for as an image of the picture, not painted from it, and is let go of with its page too.
#include "DesignoveStranky.h"
#include "FakeEditorContext.h"
#include "ImageTextRecords.h"
#include "KontejnerTestu.h"
#include "Metafile.h"
#include "MetafileHelper.h"
#include "Metafily.h"
#include "Picture.h"
#include "RatioReport.h"
#include "TestLauncherUnit.h"
#include "TestWriter.h"
#include "qxBackgroundImage.h"
#include "r_stranka.h"
#include "r_tlacitko.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The metafile of the i-th page: the costly one drawn over the page (80,000 polygons, 3.8 MB),
// or a small one; each page's own, so that no drawing is shared between pages.
QByteArray MetafilStranky(int i, bool costly)
{
    if (costly)
        return PolylineEmf(60, 16000, 400, quint32(i + 1));
    TObsahMetafilu o;
    o.barva = QColor::fromRgb(QRgb(0xFF000000u | quint32(i + 1)));
    o.strana = 200;
    o.text = o.mnohouhelnik = o.bitmapa = true;
    return PlaceableWmf(o);
}

// The helper of this build: the benches live outside the programs' folder.
std::shared_ptr<TMetafileHelper> helperOfTheBuild()
{
    return std::make_shared<TMetafileHelper>(QStringList{QStringLiteral(QUILORA_BINARY_DIR "/bin/quilmeta")},
                                             std::chrono::seconds(5));
}

void useHelper(std::shared_ptr<TMetafileHelper> helper)
{
    SetMetafileConverter([helper](bool enhanced, const QByteArray& bytes, QSize size, TMetafileAnswer answer) {
        helper->Draw(enhanced, bytes, size, std::move(answer));
    });
}

// ---- in this process ---------------------------------------------------------------------------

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
        if (cold) {
            WaitForMetafileDrawings();
            benchmark::DoNotOptimize(page.grab());
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PageWithBitmap(benchmark::State& state) { ShowPage(state, g_bitmap, false); }
void BM_PageWithMetafile(benchmark::State& state) { ShowPage(state, g_metafile, false); }
void BM_PageWithMetafileCold(benchmark::State& state) { ShowPage(state, g_metafile, true); }

// ---- in a process of its own -------------------------------------------------------------------

QByteArray clipArt()
{
    TObsahMetafilu o;
    o.strana = 200;
    o.text = o.mnohouhelnik = o.bitmapa = true;
    return PlaceableWmf(o);
}

QString writeTest(const QString& folder, const QByteArray& metafile)
{
    QDir(folder).mkpath(QStringLiteral("."));
    testwriter::Image image;
    image.Picture.LoadFromBytes(TGraphicKind::Metafile, metafile);
    image.Width = image.Height = 400;
    image.Stretch = true;
    testwriter::Page p;
    p.Name = QStringLiteral("p1");
    p.Components.push_back(testwriter::ImageRecord(image));
    testwriter::Test t;
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,p1,-1,-1")};
    return testwriter::WriteTst(t, folder, QStringLiteral("test"));
}

struct Tests {
    QTemporaryDir folder;
    QString costly, small;
    Tests()
    {
        costly = writeTest(folder.filePath(QStringLiteral("costly")), PolylineEmf());
        small = writeTest(folder.filePath(QStringLiteral("small")), clipArt());
    }
};
const Tests& tests()
{
    static const Tests t;
    return t;
}

constexpr int ClickedPages = 200;
constexpr int ClickedPaceMs = 100;

// What the clicked pages hold: an image of a small or a costly metafile, or a costly glyph.
enum class ClickedKind { Small, Costly, Glyph };

// The glyph of the i-th page's button: 3.8 MB of metafile of 64 x 64 pixels, each page's own.
QByteArray GlyphOfPage(int i) { return PolylineEmf(60, 16000, 64, quint32(i + 1)); }

// A test of so many pages one after another, each with an image of 800 x 600 over the whole page
// holding its own metafile (but the glyph kind's) and a button "Dalsi" that ends the page. Each
// page's metafile is made as its page is written, so that the bench never holds them all.
QString writeClickedTest(const QString& folder, ClickedKind kind)
{
    QDir(folder).mkpath(QStringLiteral("."));
    testwriter::Test t;
    for (int i = 0; i < ClickedPages; ++i) {
        testwriter::Page p;
        p.Name = QStringLiteral("p%1").arg(i + 1);
        p.Data.Width = 800;
        p.Data.Height = 600;
        if (kind != ClickedKind::Glyph)
            p.Components.push_back([i, costly = kind == ClickedKind::Costly](TqxWriter& w) {
                testwriter::Image image;
                const QByteArray bytes = MetafilStranky(i, costly);
                image.Picture.LoadFromBytes(TGraphicKind::Metafile, bytes);
                image.Left = image.Top = 0;
                image.Width = 800;
                image.Height = 600;
                image.Stretch = true;
                testwriter::ImageRecord(image)(w);
            });
        testwriter::Button dalsi;
        dalsi.Name = QStringLiteral("Dalsi");
        dalsi.Text = QStringLiteral("Další");
        dalsi.Left = 700;
        dalsi.Top = 560;
        dalsi.Actions.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
        p.Components.push_back(testwriter::ButtonRecord(dalsi));
        t.Pages.push_back(p);
        t.Transitions << QStringLiteral("%1,0,S,%2,-1,-1").arg(2 * i).arg(p.Name)
                      << QStringLiteral("%1,0,K,dalsi,%2,0").arg(2 * i + 1).arg(2 * i);
    }
    t.Transitions << QStringLiteral("%1,0,E,,-1,-1").arg(2 * ClickedPages);
    t.Columns = 2 * ClickedPages + 1;
    t.Rows = 1;
    return testwriter::WriteTst(t, folder, QStringLiteral("test"));
}

struct ClickedTests {
    QTemporaryDir folder;
    QString costly, small, glyph;
    ClickedTests()
    {
        costly = writeClickedTest(folder.filePath(QStringLiteral("costly")), ClickedKind::Costly);
        small = writeClickedTest(folder.filePath(QStringLiteral("small")), ClickedKind::Small);
        glyph = writeClickedTest(folder.filePath(QStringLiteral("glyph")), ClickedKind::Glyph);
    }
    const QString& of(ClickedKind kind) const
    {
        return kind == ClickedKind::Costly ? costly : kind == ClickedKind::Small ? small : glyph;
    }
};
const ClickedTests& clickedTests()
{
    static const ClickedTests t;
    return t;
}

struct Dialogs : TDialogyKontejneru {
    bool ZadejHeslo(const QString&, QString&) override { return false; }
    int Zprava(const QString& text, TDlgMsgKind, TDlgMsgButtons) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return mrNo;
    }
    bool UlozTestSVolbou(QString&, TTypUlozeniTestu&, const QString&) override { return false; }
    bool UlozSoubor(const QString&, const QString&, const QString&, QString&, const QString&) override { return false; }
};

// What a child measured.
struct Measured {
    double paintMs = 0;   // from loading until the page has painted
    double drawnMs = 0;   // until the helper's drawing (or its failure) has come and been painted
    double programMb = 0; // peak resident size of the program
    double helperMb = 0;  // and of the helper
};

// The child's work: the page loaded, shown and painted, then painted again once the drawing has
// come. Writes what it measured to its output; 0 when all went well.
int child(const char* mode, const char* file)
{
    Measured m;
    {
        int argc = 1;
        char name[] = "bench_metafile";
        char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        useHelper(helperOfTheBuild());
        QElapsedTimer clock;
        clock.start();
        const auto painted = [&](QWidget* page) {
            page->show();
            if (page->grab().isNull())
                return false;
            m.paintMs = double(clock.nsecsElapsed()) / 1e6;
            if (!WaitForMetafileDrawings())
                return false;
            page->grab();
            m.drawnMs = double(clock.nsecsElapsed()) / 1e6;
            return true;
        };
        if (std::strcmp(mode, "editor") == 0) {
            FakeEditorContext editor;
            TDesignoveStranky pages{editor};
            Dialogs dialogs;
            TKontejnerTestu container{editor, pages, dialogs};
            editor.NastavDokument(&container);
            if (!container.NahrajTest(QString::fromLocal8Bit(file)) || !painted(container.Stranka(0).Stranka.get()))
                return 1;
            container.ZavriTestBezDotazu();
        } else {
            try {
                TTestLauncher launcher;
                launcher.LoadTest(QString::fromLocal8Bit(file));
                TrtStranka* page = launcher.NactiStrankuTestu(QStringLiteral("p1"));
                if (!page || !painted(page))
                    return 2;
            } catch (const Exception& e) {
                std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
                return 3;
            }
        }
        SetMetafileConverter({}); // the helper ends and is waited for: its peak is counted below
    }
    // The program's own peak since its start: the peak the system counts for it would include
    // the bench's copy it was forked from. The helper's is counted by the system: an upper bound,
    // holding the program's copy it was forked from too.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            m.programMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    rusage helper{};
    getrusage(RUSAGE_CHILDREN, &helper);
    m.helperMb = double(helper.ru_maxrss) / 1024;
    std::printf("%.3f %.3f %.1f %.1f\n", m.paintMs, m.drawnMs, m.programMb, m.helperMb);
    return 0;
}

// The peak resident size of this process since its start, in MB.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The pages' child: so many pages visited, each with a metafile of its own. Writes the time a
// page took, the peak memory and what the kept drawings hold at the end.
int pagesChild(int pages, bool pageSized)
{
    int argc = 1;
    char name[] = "bench_metafile";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMetafileConverter([](bool, const QByteArray&, QSize size, TMetafileAnswer answer) {
        QTimer::singleShot(0, [size, answer = std::move(answer)] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::blue);
            answer(image);
        });
    });
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < pages; ++i) {
        QByteArray bytes = MetafilStranky(i, pageSized);
        TPicture picture;
        picture.LoadFromBytes(TGraphicKind::Metafile, bytes);
        bytes.clear(); // the page holds the picture's bytes, as a page loaded from its file does
        auto page = std::make_unique<QWidget>();
        page->resize(800, 600);
        auto* image = new TqxImageEx(page.get());
        image->setGeometry(pageSized ? QRect(0, 0, 800, 600) : QRect(10, 10, 200, 200));
        image->SetStretch(true);
        image->SetPicture(picture);
        picture = TPicture();
        page->show();
        page->grab();
        if (!WaitForMetafileDrawings())
            return 1;
        if (page->grab().toImage().pixelColor(100, 100) != QColor(Qt::blue))
            return 2;
    }
    const double perPageMs = double(clock.nsecsElapsed()) / 1e6 / pages;
    std::printf("%.3f %.1f %.1f\n", perPageMs, peakMb(), double(MetafileDrawingsKeptBytes()) / (1024 * 1024));
    return 0;
}

// Gives each page's button "Dalsi" its page's metafile glyph as the button is made, before its
// page shows (as a glyph read with the page's record would be).
class GlyphGiver : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && object->objectName() == QLatin1String("Dalsi"))
            if (auto* button = qobject_cast<TbaseButton*>(object)) {
                TPicture glyph;
                glyph.LoadFromBytes(TGraphicKind::Metafile, GlyphOfPage(m_pages++));
                button->SetGlyphPicture(glyph);
            }
        return false;
    }

private:
    int m_pages = 0;
};

// The quick pupil's child: the player runs the test and the pupil clicks each page's "Dalsi" at
// the pace given, through so many pages, through the helper of this build (with a metafile glyph
// given to each "Dalsi" when asked). Writes the pages clicked, the requests asked of the helper
// and the answers that came, the program's peak memory and the helper's.
int clickedChild(const char* file, int paceMs, int pages, bool glyphs)
{
    int clicked = 0;
    int asked = 0;
    int answered = 0;
    {
        int argc = 1;
        char name[] = "bench_metafile";
        char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const std::shared_ptr<TMetafileHelper> helper = helperOfTheBuild();
        SetMetafileConverter([helper, &asked](bool enhanced, const QByteArray& bytes, QSize size, TMetafileAnswer answer) {
            ++asked;
            helper->Draw(enhanced, bytes, size, std::move(answer));
        });
        QObject::connect(&MetafileNotifier(), &TMetafileNotifier::Drawn, &app, [&answered] { ++answered; });
        GlyphGiver glyphGiver;
        if (glyphs)
            app.installEventFilter(&glyphGiver);
        TTestLauncher launcher;
        launcher.ShowErrors = false;
        try {
            launcher.LoadTest(QString::fromLocal8Bit(file));
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
        QTimer pupil;
        pupil.setInterval(paceMs);
        QObject::connect(&pupil, &QTimer::timeout, &app, [&] {
            if (clicked == pages)
                launcher.StopTest();
            else if (TrtStranka* page = launcher.AktualniStranka())
                if (auto* dalsi = page->findChild<TrtButton*>(QStringLiteral("Dalsi"), Qt::FindDirectChildrenOnly)) {
                    ++clicked;
                    dalsi->click();
                }
        });
        pupil.start();
        try {
            launcher.RunTest();
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 2;
        }
        SetMetafileConverter({}); // the helper ends and is waited for: its peak is counted below
    }
    rusage helper{};
    getrusage(RUSAGE_CHILDREN, &helper);
    std::printf("%d %d %d %.1f %.1f\n", clicked, asked, answered, peakMb(), double(helper.ru_maxrss) / 1024);
    return 0;
}

struct ClickedMeasured {
    int clicked = 0;
    int asked = 0;
    int answered = 0;
    double programMb = 0;
    double helperMb = 0;
};

std::map<std::string, std::vector<ClickedMeasured>>& clickedMeasured()
{
    static std::map<std::string, std::vector<ClickedMeasured>> m;
    return m;
}

struct PagesMeasured {
    double perPageMs = 0;
    double peakMb = 0;
    double keptMb = 0;
};

std::map<std::string, std::vector<PagesMeasured>>& pagesMeasured()
{
    static std::map<std::string, std::vector<PagesMeasured>> m;
    return m;
}

std::string runChild(std::vector<std::string> args, bool* ok)
{
    *ok = false;
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        static char program[] = "/proc/self/exe";
        argv.push_back(program);
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    *ok = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return text;
}

void PagesVisited(benchmark::State& state, const char* kind)
{
    const int pages = int(state.range(0));
    const std::string name = std::string(kind == std::string("page") ? "BM_PagesVisited_PageSized/" : "BM_PagesVisited_Small/") +
                             std::to_string(pages);
    for (auto _ : state) {
        bool ok = false;
        const std::string text = runChild({"--pages", std::to_string(pages), kind}, &ok);
        PagesMeasured m;
        if (!ok || std::sscanf(text.c_str(), "%lf %lf %lf", &m.perPageMs, &m.peakMb, &m.keptMb) != 3) {
            state.SkipWithError("the child did not end well");
            return;
        }
        state.SetIterationTime(m.perPageMs / 1e3); // a page's time: the ratio is of a page's cost
        pagesMeasured()[name].push_back(m);
    }
}

void PagesClicked(benchmark::State& state, ClickedKind kind)
{
    const int pages = int(state.range(0));
    const std::string name = std::string(kind == ClickedKind::Costly  ? "BM_PagesClicked_Costly/"
                                         : kind == ClickedKind::Small ? "BM_PagesClicked_Small/"
                                                                      : "BM_PagesClicked_Glyph/") +
                             std::to_string(pages);
    const std::string file = clickedTests().of(kind).toLocal8Bit().toStdString();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool ok = false;
        const std::string text = runChild({"--clicked", file, std::to_string(ClickedPaceMs), std::to_string(pages),
                                           kind == ClickedKind::Glyph ? "glyph" : "image"},
                                          &ok);
        ClickedMeasured m;
        if (!ok || std::sscanf(text.c_str(), "%d %d %d %lf %lf", &m.clicked, &m.asked, &m.answered, &m.programMb,
                               &m.helperMb) != 5) {
            state.SkipWithError("the child did not end well");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9 / pages); // a page's time
        clickedMeasured()[name].push_back(m);
    }
}

void BM_PagesClicked_Small(benchmark::State& s) { PagesClicked(s, ClickedKind::Small); }
void BM_PagesClicked_Costly(benchmark::State& s) { PagesClicked(s, ClickedKind::Costly); }
void BM_PagesClicked_Glyph(benchmark::State& s) { PagesClicked(s, ClickedKind::Glyph); }

void BM_PagesVisited_Small(benchmark::State& s) { PagesVisited(s, "small"); }
void BM_PagesVisited_PageSized(benchmark::State& s) { PagesVisited(s, "page"); }

std::map<std::string, std::vector<Measured>>& measured()
{
    static std::map<std::string, std::vector<Measured>> m;
    return m;
}

void InAChild(benchmark::State& state, const char* name, const char* mode, bool costly)
{
    const std::string file = (costly ? tests().costly : tests().small).toLocal8Bit().toStdString();
    for (auto _ : state) {
        bool ok = false;
        const std::string text = runChild({"--child", mode, file}, &ok);
        Measured m;
        if (!ok || std::sscanf(text.c_str(), "%lf %lf %lf %lf", &m.paintMs, &m.drawnMs, &m.programMb, &m.helperMb) != 4) {
            state.SkipWithError("the child did not end well");
            return;
        }
        state.SetIterationTime(m.paintMs / 1e3);
        measured()[name].push_back(m);
    }
}

void BM_PlayerPage_SmallMetafile(benchmark::State& s) { InAChild(s, "BM_PlayerPage_SmallMetafile", "player", false); }
void BM_PlayerPage_CostlyMetafile(benchmark::State& s) { InAChild(s, "BM_PlayerPage_CostlyMetafile", "player", true); }
void BM_EditorPage_SmallMetafile(benchmark::State& s) { InAChild(s, "BM_EditorPage_SmallMetafile", "editor", false); }
void BM_EditorPage_CostlyMetafile(benchmark::State& s) { InAChild(s, "BM_EditorPage_CostlyMetafile", "editor", true); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double medianOf(const std::vector<Measured>& runs, double Measured::*field)
{
    std::vector<double> v;
    for (const Measured& m : runs)
        v.push_back(m.*field);
    return median(v);
}

} // namespace

BENCHMARK(BM_PageWithBitmap)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWithMetafile)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWithMetafileCold)->UseRealTime()->Unit(benchmark::kMillisecond);
// A child takes seconds (the costly drawing runs to the helper's time limit): one a repetition.
BENCHMARK(BM_PlayerPage_SmallMetafile)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerPage_CostlyMetafile)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorPage_SmallMetafile)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorPage_CostlyMetafile)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
// 200 pages of a large metafile take seconds: one child a repetition.
BENCHMARK(BM_PagesVisited_Small)->Arg(2)->Arg(20)->Arg(200)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagesVisited_PageSized)->Arg(2)->Arg(20)->Arg(200)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
// 200 pages at a quick pupil's pace take 20 s: one child a repetition.
BENCHMARK(BM_PagesClicked_Small)->Arg(2)->Arg(ClickedPages)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagesClicked_Costly)->Arg(2)->Arg(ClickedPages)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagesClicked_Glyph)->Arg(2)->Arg(ClickedPages)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], argv[3]);
    if (argc == 6 && std::strcmp(argv[1], "--clicked") == 0)
        return clickedChild(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::strcmp(argv[5], "glyph") == 0);
    if (argc == 4 && std::strcmp(argv[1], "--pages") == 0)
        return pagesChild(std::atoi(argv[2]), std::strcmp(argv[3], "page") == 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tests(); // written before any child starts
    clickedTests();
    useHelper(helperOfTheBuild());
    g_metafile.LoadFromBytes(TGraphicKind::Metafile, clipArt());
    g_metafile.Image();
    WaitForMetafileDrawings();
    g_bitmap.AssignImage(g_metafile.Image());
    const int result = RunWithRatios(argc, argv, "BM_PageWithBitmap", "the same page with the picture as a bitmap, or with a small metafile",
                                     nullptr, [](const std::string& name) {
                                         if (name.rfind("BM_PlayerPage", 0) == 0)
                                             return std::string("BM_PlayerPage_SmallMetafile");
                                         if (name.rfind("BM_EditorPage", 0) == 0)
                                             return std::string("BM_EditorPage_SmallMetafile");
                                         if (name.rfind("BM_PagesVisited_Small", 0) == 0)
                                             return std::string("BM_PagesVisited_Small/2");
                                         if (name.rfind("BM_PagesVisited_PageSized", 0) == 0)
                                             return std::string("BM_PagesVisited_PageSized/2");
                                         if (name.rfind("BM_PagesClicked_Small", 0) == 0)
                                             return std::string("BM_PagesClicked_Small/2");
                                         if (name.rfind("BM_PagesClicked_Costly", 0) == 0)
                                             return std::string("BM_PagesClicked_Costly/2");
                                         if (name.rfind("BM_PagesClicked_Glyph", 0) == 0)
                                             return std::string("BM_PagesClicked_Glyph/2");
                                         return std::string("BM_PageWithBitmap");
                                     });
    std::printf("\nmedians of the children's runs, and their ratios to the same page with a small metafile:\n");
    std::printf("%-32s %19s %19s %19s %19s\n", "", "painted", "drawing came", "program's peak", "helper's peak");
    for (const auto& [name, runs] : measured()) {
        const auto& baseRuns =
            measured()[name.rfind("BM_Player", 0) == 0 ? "BM_PlayerPage_SmallMetafile" : "BM_EditorPage_SmallMetafile"];
        std::printf("%-32s", name.c_str());
        for (double Measured::*field : {&Measured::paintMs, &Measured::drawnMs, &Measured::programMb, &Measured::helperMb}) {
            const double value = medianOf(runs, field);
            const double against = medianOf(baseRuns, field);
            const char* unit = field == &Measured::paintMs || field == &Measured::drawnMs ? "ms" : "MB";
            std::printf(" %8.1f %s %5.2fx", value, unit, against > 0 ? value / against : 0.0);
        }
        std::printf("\n");
    }
    std::printf("\npages visited, medians of the children's runs: the program's peak and its ratio to 2 pages of\n"
                "the same kind, and what the kept drawings hold at the end (bound %lld MB besides the page shown):\n",
                MaxKeptMetafileBytes >> 20);
    for (const char* kind : {"BM_PagesVisited_Small/", "BM_PagesVisited_PageSized/"}) {
        const std::vector<PagesMeasured>& base = pagesMeasured()[std::string(kind) + "2"];
        std::vector<double> basePeaks;
        for (const PagesMeasured& m : base)
            basePeaks.push_back(m.peakMb);
        const double basePeak = median(basePeaks);
        for (const int pages : {2, 20, 200}) {
            const std::string name = std::string(kind) + std::to_string(pages);
            std::vector<double> peaks, kept, ms;
            for (const PagesMeasured& m : pagesMeasured()[name]) {
                peaks.push_back(m.peakMb);
                kept.push_back(m.keptMb);
                ms.push_back(m.perPageMs);
            }
            const double peak = median(peaks);
            std::printf("%-32s peak %8.1f MB %5.2fx   kept %6.1f MB   %7.2f ms a page\n", name.c_str(), peak,
                        basePeak > 0 ? peak / basePeak : 0.0, median(kept), median(ms));
        }
    }
    std::printf("\npages clicked through at a page every %d ms, medians of the children's runs: the player's peak\n"
                "and its ratios to 2 pages of the same kind and to as many pages with small metafiles, the\n"
                "helper's peak (an upper bound: it holds the player's pages it was forked from), and the\n"
                "requests asked and answered:\n",
                ClickedPaceMs);
    const auto clickedMedian = [](const std::string& name, auto field) {
        std::vector<double> v;
        for (const ClickedMeasured& m : clickedMeasured()[name])
            v.push_back(double(m.*field));
        return median(v);
    };
    const auto ratio = [](double value, double against) { return against > 0 ? value / against : 0.0; };
    for (const char* kind : {"BM_PagesClicked_Small/", "BM_PagesClicked_Costly/", "BM_PagesClicked_Glyph/"}) {
        for (const int pages : {2, ClickedPages}) {
            const std::string name = kind + std::to_string(pages);
            const double peak = clickedMedian(name, &ClickedMeasured::programMb);
            const double twoPages = clickedMedian(kind + std::string("2"), &ClickedMeasured::programMb);
            const double small = clickedMedian("BM_PagesClicked_Small/" + std::to_string(pages), &ClickedMeasured::programMb);
            std::printf("%-28s player %7.1f MB %5.2fx %5.2fx   helper %7.1f MB   pages %3.0f  asked %3.0f  answered %3.0f\n",
                        name.c_str(), peak, ratio(peak, twoPages), ratio(peak, small),
                        clickedMedian(name, &ClickedMeasured::helperMb), clickedMedian(name, &ClickedMeasured::clicked),
                        clickedMedian(name, &ClickedMeasured::asked), clickedMedian(name, &ClickedMeasured::answered));
        }
    }
    SetMetafileConverter({});
    return result;
}
