/*
 * Helpers for drawing on controls: an in-place blur of an image's inner pixels, a dotted XOR frame
 * that a second drawing erases, a 3D one-pixel frame, and a check for a loadable picture on the
 * clipboard.
 */
#include "Utils_komp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

void BlurBitmapRect(QImage& bitmap, int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The clamps keep every neighbour read (x±1, y±1) inside the image: with width 10, x2 ≤ 8, so
    // x+1 ≤ 9.
    x1 = std::max(x1, 1);
    y1 = std::max(y1, 1);
    x2 = std::min(x2, bitmap.width() - 2);
    y2 = std::min(y2, bitmap.height() - 2);
    // The byte index below counts three bytes a pixel, which holds only after this conversion.
    if (bitmap.format() != QImage::Format_RGB888)
        bitmap.convertTo(QImage::Format_RGB888);
    for (int y = y1; y <= y2; ++y) {
        const uchar* above = bitmap.constScanLine(y - 1);
        uchar* line = bitmap.scanLine(y);
        const uchar* below = bitmap.constScanLine(y + 1);
        for (int x = x1; x <= x2; ++x)
            for (int c = 0; c < 3; ++c) {
                const int i = x * 3 + c;
                // Blurring in place means the left pixel and the row above already carry this
                // pass's values. For example, 10, 20, 30 and 40 give 25.
                line[i] = static_cast<uchar>((above[i] + below[i] + line[i - 3] + line[i + 3]) / 4);
            }
    }
}

// The full size is passed and the clamps cut it down to the inner pixels.
void BlurBitmap(QImage& bitmap) { BlurBitmapRect(bitmap, 0, 0, bitmap.width(), bitmap.height()); }

void DrawDottedFrame(QPainter& canvas, TColor xorValue, const QRect& rect)
{
    // The frame's own corners are the rectangle's: right and bottom as the platform counts
    // them, one past the last pixel inside.
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    canvas.save();
    // XOR makes a second identical call restore every pixel it changed.
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(QColor(GetRValue(xorValue), GetGValue(xorValue), GetBValue(xorValue)), 1));
    // Starting at left + 1 and stepping by two skips the corners.
    for (int x = left + 1; x < right; x += 2)
        canvas.drawPoint(x, top);
    for (int x = left + 1; x < right; x += 2)
        canvas.drawPoint(x, bottom);
    for (int y = top + 1; y < bottom; y += 2)
        canvas.drawPoint(left, y);
    for (int y = top + 1; y < bottom; y += 2)
        canvas.drawPoint(right, y);
    canvas.restore();
}

bool ClipboardHasBitmap()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasImage())
        return false;
    // Every picture the clipboard offers loads as a bitmap image here; an undecodable one does not count.
    const QImage image = clipboard->image();
    return !image.isNull();
}

void Frame3D(QPainter& canvas, const QRect& r, TColor topLeft, TColor bottomRight)
{
    const QColor tl = ToQColor(topLeft), br = ToQColor(bottomRight);
    canvas.fillRect(QRect(r.left(), r.top(), r.width(), 1), tl);
    canvas.fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
    // The right column is drawn last, so the top-right corner takes the second colour, and the
    // bottom-left keeps the first.
    canvas.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), br);
    canvas.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
}
