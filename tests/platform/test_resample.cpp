// The triangle-filter resampler behind the quality page previews and template pictures.
#include "Resample.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int odchylka(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(Resample, TakesTheWantedSizeAndKeepsAPlainColour)
{
    QImage zdroj(600, 450, QImage::Format_RGB32);
    zdroj.fill(QColor(12, 200, 99));
    for (const QSize cil : {QSize(200, 150), QSize(1, 1), QSize(900, 10), QSize(600, 450)}) {
        const QImage v = Resample(zdroj, cil, 10.0);
        ASSERT_EQ(v.size(), cil);
        for (const QPoint p : {QPoint(0, 0), QPoint(cil.width() - 1, cil.height() - 1), QPoint(cil.width() / 2, 0)})
            EXPECT_EQ(odchylka(v.pixel(p), qRgb(12, 200, 99)), 0) << cil.width() << "x" << cil.height();
    }
}

TEST(Resample, ShrinkingAveragesFineDetailInsteadOfDroppingIt)
{
    // One-pixel black and white columns: a point sample would keep only one of them.
    QImage pruhy(300, 30, QImage::Format_RGB32);
    for (int x = 0; x < pruhy.width(); ++x)
        for (int y = 0; y < pruhy.height(); ++y)
            pruhy.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage v = Resample(pruhy, QSize(100, 10), 10.0);
    for (int x = 2; x < 98; x += 7)
        EXPECT_LE(odchylka(v.pixel(x, 5), qRgb(128, 128, 128)), 20) << x;

    // A wide black half and white half keep their sides and blend only at the edge.
    QImage pulky(300, 30, QImage::Format_RGB32);
    pulky.fill(Qt::white);
    QPainter(&pulky).fillRect(0, 0, 150, 30, Qt::black);
    const QImage w = Resample(pulky, QSize(100, 10), 10.0);
    EXPECT_EQ(odchylka(w.pixel(10, 5), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(odchylka(w.pixel(90, 5), qRgb(255, 255, 255)), 0);
    EXPECT_GT(qRed(w.pixel(50, 5)), 20);
    EXPECT_LT(qRed(w.pixel(49, 5)), 235);
}

TEST(Resample, NothingToResampleGivesNoPicture)
{
    QImage zdroj(10, 10, QImage::Format_RGB32);
    zdroj.fill(Qt::red);
    EXPECT_TRUE(Resample(QImage(), QSize(5, 5)).isNull());
    EXPECT_TRUE(Resample(zdroj, QSize(0, 5)).isNull());
    EXPECT_TRUE(Resample(zdroj, QSize(5, -1)).isNull());
}

} // namespace
