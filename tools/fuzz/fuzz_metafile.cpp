// Feeds the input to the metafile drawing path as a picture of the kind "wmf" holds it: whatever
// it holds, it is either drawn or refused to the placeholder, and its size stays on a screen.
// The conversion that the programs leave to their helper program runs here in this process, so
// that the fuzzer sees the check and the libraries behind it alike.
#include "Graphics.h"
#include "Metafile.h"
#include "MetafileSvg.h"
#include "Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TPicture picture;
    try {
        picture.LoadFromBytes(TGraphicKind::Metafile, bytes);
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (picture.Width() > MaxScreenExtent || picture.Height() > MaxScreenExtent)
        std::abort();
    QImage canvas(48, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        picture.Draw(painter, canvas.rect());
    }
    // Each input is drawn afresh, not found among the drawings kept.
    ForgetMetafileDrawings();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole process: text inside a metafile needs the fonts of an application object.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    SetMetafileConverter([](bool enhanced, const QByteArray& bytes) {
        const std::string svg = enhanced ? EnhancedMetafileToSvg(bytes.constData(), std::size_t(bytes.size()))
                                         : WindowsMetafileToSvg(bytes.constData(), std::size_t(bytes.size()));
        return QByteArray(svg.data(), qsizetype(svg.size()));
    });
    return 0;
}
