// gallery <folder>: writes one PNG per registered render into the folder (offscreen).
#include "CeskePreklady.h"
#include "MotivIkon.h"
#include "Gallery.h"
#include "KontrolaOrezani.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallCzechTranslations(app);
    NastavMotivIkon();
    QApplication::setQuitOnLastWindowClosed(false);
    // gallery --orezani <folder>: draws as usual and fails on any text that its widget cuts.
    const bool orezani = argc >= 2 && qstrcmp(argv[1], "--orezani") == 0;
    if (orezani) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: gallery [--orezani] <folder>\n");
        return 2;
    }
    TKontrolaOrezani kontrola;
    if (orezani)
        kontrola.Sleduj();
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot create %s\n", argv[1]);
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
    for (const QString& n : kontrola.Nalezy())
        std::fprintf(stderr, "clipped: %s\n", qPrintable(n));
    if (orezani)
        std::printf("%lld clipped texts\n", static_cast<long long>(kontrola.Nalezy().size()));
    return failed || !kontrola.Nalezy().isEmpty() ? 1 : 0;
}
