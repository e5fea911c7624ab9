// Feeds the input to the metafile drawing path as a picture of the kind "wmf" holds it: whatever
// it holds, it is either drawn or refused to the placeholder, and its size stays on a screen.
// The drawing is asked of the helper program built beside this target, as in the programs: a
// library that hangs or fails on an input ends the helper, under its limits, and never this
// process; what is fuzzed here is the check, the exchange with the helper (waited for here, as
// the programs never do) and the drawing of what it answers.
#include "Graphics.h"
#include "Metafile.h"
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
    for (int round = 0; round < 2; ++round) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        picture.Draw(painter, canvas.rect());
        painter.end();
        // The first round asks for the drawing; the second draws what came, or the placeholder.
        if (round == 0 && !WaitForMetafileDrawings())
            std::abort();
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
    return 0;
}
