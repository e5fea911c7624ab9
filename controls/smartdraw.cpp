#include "smartdraw.h"

#include "Picture.h"

#include <QPainter>
#include <cmath>

namespace {

// A bitmap's transparent colour is the colour of its bottom-left pixel; other kinds carry
// their own transparency.
QImage TransparentImage(const TPicture& graphic)
{
    QImage image = graphic.Image();
    if (graphic.Kind() != TGraphicKind::Bitmap || image.isNull())
        return image;
    const QRgb key = image.pixel(0, image.height() - 1);
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == (key | 0xFF000000u))
                line[x] = 0;
    }
    return image;
}

void DrawInto(QPainter& canvas, const QRect& target, const TPicture& graphic)
{
    // A metafile draws itself at the size asked for, not stretched from its own size.
    const QImage image = graphic.Kind() == TGraphicKind::Metafile ? QImage() : TransparentImage(graphic);
    if (image.isNull())
        graphic.Draw(canvas, target);
    else
        canvas.drawImage(target, image);
}

} // namespace

void SmartDrawGraphic(QPainter& canvas, const QRect& rect, const TPicture& graphic)
{
    const int w = rect.width();
    const int h = rect.height();
    if (w < 1 || h < 1 || graphic.IsEmpty())
        return;
    const int gw = graphic.Width();
    const int gh = graphic.Height();
    if (w >= gw && h >= gh) {
        DrawInto(canvas, QRect(rect.left() + (w - gw) / 2, rect.top() + (h - gh) / 2, gw, gh), graphic);
        return;
    }
    // A graphic without extent on one axis has nothing to show once scaled.
    if (gw < 1 || gh < 1)
        return;
    const double sx = double(w) / gw;
    const double sy = double(h) / gh;
    QRect target = rect;
    if (sx >= sy) {
        const int a = static_cast<int>(std::nearbyint(gw * sy));
        target.setLeft(rect.left() + (w - a) / 2);
        target.setWidth(a);
    } else {
        const int a = static_cast<int>(std::nearbyint(gh * sx));
        target.setTop(rect.top() + (h - a) / 2);
        target.setHeight(a);
    }
    DrawInto(canvas, target, graphic);
}

void SmartDrawText(QPainter& canvas, const QRect& rect, const QString& text)
{
    const QFontMetrics fm = canvas.fontMetrics();
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const int w = rect.width();
    const int h = rect.height();
    if (tw > w || th > h)
        return;
    const int x = rect.left() + (w - tw) / 2;
    const int y = rect.top() + (h - th) / 2;
    canvas.drawText(QPoint(x, y + fm.ascent()), text);
}
