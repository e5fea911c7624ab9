// gallery <folder>: writes one PNG per registered render into the folder (offscreen).
#include "CeskePreklady.h"
#include "MotivIkon.h"
#include "Gallery.h"
#include "KontrolaOrezani.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char kPouziti[] =
    "usage: gallery [--orezani] <folder>\n"
    "Draws every control, window and dialog of both programs into <folder> as PNG files.\n"
    "  --orezani  also lists every text that its control cuts, elides or that another control\n"
    "             covers, and fails on any\n"
    "  --help     prints this text\n";

// The screen a teacher's desktop has: windows size themselves by the screen they open on (at
// most two thirds of it), and the offscreen platform's own screen is a small 800 x 600, so at
// that size a window would be drawn narrower than a desktop shows it.
const char kPlocha[] = R"({"screens": [{"name": "Plocha", "x": 0, "y": 0, "width": 1280, "height": 1024,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Texts that windows mended elsewhere still cut: they are printed but not failed on, each until
// its window's own fix lands; then its line goes, and the check guards that window from then on.
const char* const kCekajiNaOpravu[] = {
    // the page list docked narrow beside the test check: its file column runs past its edge
    "editor_main_window: ConjoinDockHost/Splitter/Frame_frmSeznamStranek/frmSeznamStranek/ListView1/",
};

bool CekaNaOpravu(const QString& nalez)
{
    for (const char* c : kCekajiNaOpravu)
        if (nalez.startsWith(QLatin1String(c)))
            return true;
    return false;
}

} // namespace

std::vector<TGalleryRender>& GalleryRenders()
{
    static std::vector<TGalleryRender> renders;
    return renders;
}

QImage GrabWidget(QWidget& widget)
{
    widget.show();
    QApplication::processEvents();
    return widget.grab().toImage();
}

int main(int argc, char** argv)
{
    // The options are read before anything is drawn or made: "--help" is no folder to draw into.
    bool orezani = false;
    const char* slozka = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kPouziti, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--orezani") == 0 && !slozka) {
            orezani = true;
        } else if (argv[i][0] == '-' || slozka) {
            std::fprintf(stderr, "gallery: unknown option or extra argument: %s\n", argv[i]);
            std::fputs(kPouziti, stderr);
            return 2;
        } else {
            slozka = argv[i];
        }
    }
    if (!slozka) {
        std::fputs(kPouziti, stderr);
        return 2;
    }

    // The toolkit's file dialogs put back the widths and places stored when one last closed, in
    // this user's settings, which any program or test run before may have left: the gallery draws
    // them as they open the first time, the same on every run.
    QTemporaryDir nastaveni;
    if (nastaveni.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(nastaveni.path()));

    QTemporaryFile plocha;
    std::vector<char*> argumenty{argv[0]};
    QByteArray platforma;
    const QByteArray zadana = qgetenv("QT_QPA_PLATFORM");
    if (zadana.isEmpty() || zadana == "offscreen") {
        if (plocha.open()) {
            plocha.write(kPlocha);
            plocha.flush();
            platforma = "offscreen:configfile=" + QFile::encodeName(plocha.fileName());
            static char volba[] = "-platform";
            argumenty.push_back(volba);
            argumenty.push_back(platforma.data());
        }
    }
    int pocet = static_cast<int>(argumenty.size());
    argumenty.push_back(nullptr);
    QApplication app(pocet, argumenty.data());
    InstallCzechTranslations(app);
    NastavMotivIkon();
    QApplication::setQuitOnLastWindowClosed(false);
    TKontrolaOrezani kontrola;
    if (orezani)
        kontrola.Sleduj();
    QDir dir(QString::fromLocal8Bit(slozka));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot create %s\n", slozka);
        return 1;
    }
    int failed = 0;
    for (const TGalleryRender& r : GalleryRenders()) {
        kontrola.NastavMisto(r.name);
        const QImage image = r.render();
        const QString file = dir.filePath(r.name + QStringLiteral(".png"));
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "gallery: %s not written\n", qPrintable(file));
            ++failed;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    qsizetype oriznute = 0;
    for (const QString& n : kontrola.Nalezy()) {
        const bool ceka = CekaNaOpravu(n);
        std::fprintf(stderr, "%s: %s\n", ceka ? "clipped, fix pending" : "clipped", qPrintable(n));
        oriznute += ceka ? 0 : 1;
    }
    if (orezani)
        std::printf("%lld clipped texts\n", static_cast<long long>(oriznute));
    return failed || oriznute ? 1 : 0;
}
