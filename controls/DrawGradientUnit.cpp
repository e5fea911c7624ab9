/*
 * Paints the tile, solid and seven gradient fills onto a painter. Every band fill goes through
 * BandRect, which fills a half-open rectangle with corners in any order. It takes its colour from
 * Band or GradientBandColor, which move each RGB channel linearly between the two colours and
 * round it. The band fills cap the band count at the pixels along their axis. The diagonal fills
 * instead draw thick, round-capped lines that overlap.
 */
#include "DrawGradientUnit.h"

#include "Picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Round to the nearest integer, halves to even (the default floating-point rounding mode).
int rnd(long double v) { return static_cast<int>(std::nearbyintl(v)); }

// A filled rectangle whose outline has the fill's colour: the pixels from (left, top) up to,
// but not including, (right, bottom), with the corners given in any order.
void BandRect(QPainter& canvas, int left, int top, int right, int bottom, TColor color)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (left == right || top == bottom)
        return;
    const QColor c = ToQColor(color);
    // fillRect paints with the colour alone; the pen and brush set here just remain on the painter
    // afterwards.
    canvas.setPen(QPen(c, 1, Qt::SolidLine));
    canvas.setBrush(QBrush(c, Qt::SolidPattern));
    canvas.fillRect(QRect(left, top, right - left, bottom - top), c);
}

// Colour of band i of n; a single band takes the first colour.
TColor Band(TColor c1, TColor c2, int i, int n)
{
    // Indices 0..n-1 are spread over n-1 intervals, so the last band gets color2 exactly: for n =
    // 3 the bands sit at 0, 1/2 and the whole way.
    return n <= 1 ? ColorToRGB(c1) : GradientBandColor(c1, c2, i, n - 1);
}

} // namespace

TColor GradientBandColor(TColor color1, TColor color2, long double index, long double intervals)
{
    const TColor a = ColorToRGB(color1);
    const TColor b = ColorToRGB(color2);
    auto channel = [&](int x, int y) {
        // For x = 0, y = 255, index 1 and intervals 2 the channel is 127.5, which rounds to 128.
        return std::clamp(rnd(x + index * (y - x) / intervals), 0, 255);
    };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

void DrawTiled(QPainter& canvas, int width, int height, const QImage& graphic)
{
    const int gw = graphic.width();
    const int gh = graphic.height();
    if (gw <= 0 || gh <= 0)
        return;
    // The bounds are inclusive, so a partial last tile is drawn: width 100 with 30-pixel tiles
    // gives columns at 0, 30, 60 and 90.
    for (int c = 0; c <= width / gw; ++c)
        for (int r = 0; r <= height / gh; ++r)
            canvas.drawImage(QPoint(c * gw, r * gh), graphic);
}

void DrawTiled(QPainter& canvas, int width, int height, const TPicture& graphic)
{
    const int gw = graphic.Width();
    const int gh = graphic.Height();
    if (graphic.IsEmpty() || gw <= 0 || gh <= 0)
        return;
    for (int c = 0; c <= width / gw; ++c)
        for (int r = 0; r <= height / gh; ++r)
            graphic.Draw(canvas, QRect(c * gw, r * gh, gw, gh));
}

void DrawSolid(QPainter& canvas, int width, int height, TColor color)
{
    BandRect(canvas, 0, 0, width, height, color);
}

void DrawVerticalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    // For height 10 and 4 steps, b = 2.5 and the rounded bounds give bands 0-2, 2-5, 5-8 and 8-10.
    const int n = std::min<int>(steps, height);
    if (n <= 0)
        return;
    const long double b = static_cast<long double>(height) / n;
    for (int i = 0; i < n; ++i)
        BandRect(canvas, 0, rnd(i * b), width, rnd(i * b + b), Band(color1, color2, i, n));
}

void DrawHorizontalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    const int n = std::min<int>(steps, width);
    if (n <= 0)
        return;
    const long double b = static_cast<long double>(width) / n;
    for (int i = 0; i < n; ++i)
        BandRect(canvas, rnd(i * b), 0, rnd(i * b + b), height, Band(color1, color2, i, n));
}

void DrawMiddleSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    // Bands fill only half the height; each is drawn from the top down and mirrored from the
    // bottom up, so the color2 bands meet in the middle.
    const int half = height / 2;
    const int n = std::min<int>(steps, half);
    if (n <= 0)
        return;
    const long double b = static_cast<long double>(half) / n;
    for (int i = 0; i < n; ++i) {
        const TColor c = Band(color1, color2, i, n);
        // The extra pixel is painted over by the next band; on the last band it covers the middle
        // row. For height 11 and 5 steps the top bands reach row 5 and the bottom ones start at
        // row 6.
        BandRect(canvas, 0, rnd(i * b), width, rnd(i * b + b) + 1, c);
        BandRect(canvas, 0, height - rnd(i * b), width, height - rnd(i * b + b), c);
    }
}

void DrawCenterSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    const int half = width / 2;
    const int n = std::min<int>(steps, half);
    if (n <= 0)
        return;
    const long double b = static_cast<long double>(half) / n;
    for (int i = 0; i < n; ++i) {
        const TColor c = Band(color1, color2, i, n);
        BandRect(canvas, rnd(i * b), 0, rnd(i * b + b) + 1, height, c);
        BandRect(canvas, width - rnd(i * b), 0, width - rnd(i * b + b), height, c);
    }
}

void DrawOutSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    if (width <= 0 || height <= 0 || steps == 0)
        return;
    int n;
    long double s, fx, fy;
    int L;
    // The longer side sets s, the half-size step of one ring, and fx and fy keep the area's
    // proportions. For 200 x 100 and 50 steps: s = 2, L = 100, K = 49, and ring 0 is 4 x 2 pixels.
    if (width > height) {
        n = std::min<int>(steps, width);
        s = static_cast<long double>(width) / n / 2;
        L = rnd(width / s);
        fx = 1;
        fy = static_cast<long double>(height) / width;
    } else {
        n = std::min<int>(steps, height);
        s = static_cast<long double>(height) / n / 2;
        L = rnd(height / s);
        fx = static_cast<long double>(width) / height;
        fy = 1;
    }
    const int cx = width / 2;
    const int cy = height / 2;
    const int K = L / 2 - 1;
    for (int k = K; k >= 0; --k) {
        int rx, ry;
        // Drawn first and largest, the outermost ring takes the exact half sizes, so the whole
        // area is covered. Each smaller ring then paints over the middle.
        if (k == K) {
            rx = width / 2;
            ry = height / 2;
        } else {
            rx = rnd((k + 1) * s * fx);
            ry = rnd((k + 1) * s * fy);
        }
        BandRect(canvas, cx - rx, cy - ry, cx + rx, cy + ry, Band(color1, color2, k, n));
    }
}

namespace {

// The two diagonal fills share everything but the ends of their lines.
template <typename Lines>
void DrawDiagonalLines(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps,
                       Lines lines)
{
    if (width <= 0 || height <= 0)
        return;
    // Each step yields a line on each side of the main diagonal.
    int n = steps / 2;
    n = std::min(n, width > height ? width : height);
    if (n <= 0)
        return;
    const long double stepX = static_cast<long double>(width) / n;
    const long double stepY = static_cast<long double>(height) / n;
    const int m = rnd(static_cast<long double>(width) / n);
    const int o = rnd(static_cast<long double>(height) / n);
    // u is the corner-to-diagonal distance divided by n, the spacing between lines. The wider pen
    // makes neighbours overlap, and m and o extend the lines beyond the edges.
    const long double u = static_cast<long double>(width) * height /
                          (n * std::sqrt(static_cast<long double>(width) * width + static_cast<long double>(height) * height));
    const int penWidth = rnd(std::max<long double>(1, u)) + 1;
    // With 2n+1 intervals the lines a take indices 0..n+1 and the lines b take n..2n+1, so the
    // last line b gets color2.
    const long double intervals = (n + 0.5L) * 2;
    auto colour = [&](int j) { return ToQColor(GradientBandColor(color1, color2, j, intervals)); };
    for (int i = 0; i <= n + 1; ++i) {
        const int p = i >= 1 ? i - 1 : 0;
        const int x = rnd(p * stepX);
        const int y = rnd(p * stepY);
        QLine a, b;
        lines(x, y, m, o, a, b);
        canvas.setPen(QPen(colour(i), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        canvas.drawLine(a);
        canvas.setPen(QPen(colour(n + i), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        canvas.drawLine(b);
    }
}

} // namespace

void DrawDiagonalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    DrawDiagonalLines(canvas, width, height, color1, color2, steps, [&](int x, int y, int m, int o, QLine& a, QLine& b) {
        // Line a starts across the top-left corner and line b on the main diagonal; both move
        // toward the bottom-right as x and y grow.
        a = QLine(x + m, -o, -m, y + o);
        b = QLine(x - m, height + o, width + m, y - o);
    });
}

void DrawReDiagonalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps)
{
    DrawDiagonalLines(canvas, width, height, color1, color2, steps, [&](int x, int y, int m, int o, QLine& a, QLine& b) {
        // Mirrored: line a starts at the top-right corner and line b on the other diagonal, and
        // both move toward the bottom-left.
        a = QLine(width - x - m, -o, width + m, y + o);
        b = QLine(-m, y - o, width - x + m, height + o);
    });
}
