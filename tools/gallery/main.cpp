// gallery <folder>: writes one PNG per registered render into the folder (offscreen).
#include "CeskePreklady.h"
#include "MotivIkon.h"
#include "Gallery.h"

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
    if (argc < 2) {
        std::fprintf(stderr, "usage: gallery <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot create %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    for (const TGalleryRender& r : GalleryRenders()) {
        const QImage image = r.render();
        const QString file = dir.filePath(r.name + QStringLiteral(".png"));
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "gallery: %s not written\n", qPrintable(file));
            ++failed;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    return failed ? 1 : 0;
}
