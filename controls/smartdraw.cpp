/*
 * Fits a picture or a line of text centred into a rectangle, shrinking a picture to the
 * rectangle's tighter axis and leaving out text that would overflow.
 */
#include "smartdraw.h"

#include "Picture.h"

#include <QPainter>
#include <cmath>

void SmartDrawGraphic(QPainter& canvas, const QRect& rect, const TPicture& graphic)
{
    const int w = rect.width();
    const int h = rect.height();
    if (w < 1 || h < 1 || graphic.IsEmpty())
        return;
    const int gw = graphic.Width();
    const int gh = graphic.Height();
    if (w >= gw && h >= gh) {
        graphic.DrawTransparent(canvas, QRect(rect.left() + (w - gw) / 2, rect.top() + (h - gh) / 2, gw, gh));
        return;
    }
    // A graphic without extent on one axis has nothing to show once scaled.
    if (gw < 1 || gh < 1)
        return;
    const double sx = double(w) / gw;
    const double sy = double(h) / gh;
    QRect target = rect;
    // The tighter axis sets the scale and the other axis is centred: a 200x200 graphic in a 100x50
    // rectangle gives sx 0.5 and sy 0.25, so the width becomes 50, starting 25 pixels in, and the
    // height stays 50.
    if (sx >= sy) {
        const int a = static_cast<int>(std::nearbyint(gw * sy));
        target.setLeft(rect.left() + (w - a) / 2);
        target.setWidth(a);
    } else {
        const int a = static_cast<int>(std::nearbyint(gh * sx));
        target.setTop(rect.top() + (h - a) / 2);
        target.setHeight(a);
    }
    graphic.DrawTransparent(canvas, target);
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
    // drawText takes the baseline, so the ascent is added to the centred top.
    canvas.drawText(QPoint(x, y + fm.ascent()), text);
}
