/*
 * Scales an image to a target size in two separable passes. vahy builds per-axis weight lists that
 * map each target column and row to source indices, with the weights summing to one. The first
 * pass blends along each source row into a float buffer of target width. The second pass blends
 * buffer rows into the ARGB32 result, rounding and clamping each channel. Channels are blended as
 * stored, unpremultiplied.
 */
#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TVaha {
    int Index;
    float Vaha;
};

// For each target position along one axis, the source positions and their normalised weights.
std::vector<std::vector<TVaha>> vahy(int zdroj, int cil, double sirka)
{
    // Holds one weight list per target index. With sirka 1, shrinking 4 to 2 gives meritko 0.5 and
    // polomer 2; target 0 centres at source 0.5, and sources 0, 1 and 2 get 0.75, 0.75 and 0.25,
    // which normalise to about 0.43, 0.43 and 0.14.
    std::vector<std::vector<TVaha>> vysledek(static_cast<size_t>(cil));
    const double meritko = static_cast<double>(cil) / zdroj;
    const double polomer = meritko < 1.0 ? 1.0 / meritko : 1.0;
    const double okno = polomer * std::max(1.0, sirka);
    for (int i = 0; i < cil; ++i) {
        const double stred = (i + 0.5) / meritko - 0.5;
        const int od = std::max(0, static_cast<int>(std::floor(stred - okno)));
        const int po = std::min(zdroj - 1, static_cast<int>(std::ceil(stred + okno)));
        double soucet = 0;
        auto& radek = vysledek[static_cast<size_t>(i)];
        for (int j = od; j <= po; ++j) {
            const double w = 1.0 - std::abs(j - stred) / polomer;
            if (w > 0) {
                radek.push_back({j, static_cast<float>(w)});
                soucet += w;
            }
        }
        // When no source gets a positive weight, the nearest clamped source takes all of it, so no
        // list is empty and soucet is never zero.
        if (radek.empty()) {
            radek.push_back({std::clamp(static_cast<int>(std::lround(stred)), 0, zdroj - 1), 1.0f});
            soucet = 1;
        }
        for (TVaha& v : radek)
            v.Vaha = static_cast<float>(v.Vaha / soucet);
    }
    return vysledek;
}

// Rounds a blended channel and clamps it to 0..255.
inline int kanal(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

} // namespace

QImage Resample(const QImage& source, const QSize& target, double width)
{
    // A null source or a target with no area yields a null image.
    if (source.isNull() || target.width() <= 0 || target.height() <= 0)
        return QImage();
    // The conversion lets each scanline be read directly as QRgb values.
    const QImage zdroj = source.convertToFormat(QImage::Format_ARGB32);
    const int sw = zdroj.width(), sh = zdroj.height();
    const int tw = target.width(), th = target.height();
    const auto vodorovne = vahy(sw, tw, width);
    const auto svisle = vahy(sh, th, width);

    // Rows first into a float buffer of target width and source height.
    std::vector<float> mezi(static_cast<size_t>(tw) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        const auto* radek = reinterpret_cast<const QRgb*>(zdroj.constScanLine(y));
        for (int x = 0; x < tw; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (const TVaha& v : vodorovne[static_cast<size_t>(x)]) {
                const QRgb p = radek[v.Index];
                a += v.Vaha * qAlpha(p);
                r += v.Vaha * qRed(p);
                g += v.Vaha * qGreen(p);
                b += v.Vaha * qBlue(p);
            }
            float* m = &mezi[(static_cast<size_t>(y) * tw + x) * 4];
            m[0] = a;
            m[1] = r;
            m[2] = g;
            m[3] = b;
        }
    }
    QImage cil(tw, th, QImage::Format_ARGB32);
    for (int y = 0; y < th; ++y) {
        auto* radek = reinterpret_cast<QRgb*>(cil.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (const TVaha& v : svisle[static_cast<size_t>(y)]) {
                const float* m = &mezi[(static_cast<size_t>(v.Index) * tw + x) * 4];
                a += v.Vaha * m[0];
                r += v.Vaha * m[1];
                g += v.Vaha * m[2];
                b += v.Vaha * m[3];
            }
            radek[x] = qRgba(kanal(r), kanal(g), kanal(b), kanal(a));
        }
    }
    return cil;
}
