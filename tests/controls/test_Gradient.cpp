#include "MessageCatcher.h"
#include "DrawGradientUnit.h"
#include "Gradient.h"
#include "smartdraw.h"
#include "Dialogs.h"
#include "Picture.h"

#include "QtPrinters.h"

#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

QImage Render(int w, int h, TGradientStyle style, TColor c1, TColor c2, int steps)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    DrawGradient(p, w, h, c1, c2, steps, style);
    return image;
}

int DistinctInRow(const QImage& image, int y)
{
    std::set<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        colours.insert(image.pixel(x, y));
    return int(colours.size());
}

int DistinctInColumn(const QImage& image, int x)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        colours.insert(image.pixel(x, y));
    return int(colours.size());
}

const QColor kFirst(255, 0, 0);
const QColor kSecond(0, 0, 255);

} // namespace

// Each style puts the two colours where it says and paints as many bands as asked.
TEST(DrawGradient, TwoColoursAtTheirEndsWithTheGivenSteps)
{
    struct Case {
        const char* name;
        TGradientStyle style;
        QPoint firstAt, secondAt;
        bool rows; // the bands are counted down a column (or along a row)
        int line;  // that column or row
        int bands;
    };
    // 120 x 80 with 8 steps: the extent allows all 8 bands in every style.
    const Case cases[] = {
        {"vertical", grdVerticalSpread, {60, 0}, {60, 79}, true, 60, 8},
        {"horizontal", grdHorizontalSpread, {0, 40}, {119, 40}, false, 40, 8},
        {"middle", grdMiddleSpread, {60, 0}, {60, 40}, true, 60, 8},
        {"center", grdCenterSpread, {0, 40}, {60, 40}, false, 40, 8},
        {"out", grdOutSpread, {60, 40}, {0, 0}, false, 40, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Render(120, 80, c.style, clRed, clBlue, 8);
        EXPECT_EQ(image.pixelColor(c.firstAt), kFirst);
        EXPECT_EQ(image.pixelColor(c.secondAt), kSecond);
        EXPECT_EQ(c.rows ? DistinctInColumn(image, c.line) : DistinctInRow(image, c.line), c.bands);
    }
    // The middle and center fills have the first colour at both edges.
    EXPECT_EQ(Render(120, 80, grdMiddleSpread, clRed, clBlue, 8).pixelColor(60, 79), kFirst);
    EXPECT_EQ(Render(120, 80, grdCenterSpread, clRed, clBlue, 8).pixelColor(119, 40), kFirst);
}

TEST(DrawGradient, DiagonalsRunFromCornerToCorner)
{
    struct Case {
        const char* name;
        TGradientStyle style;
        QPoint firstAt, secondAt;
    };
    const Case cases[] = {
        {"diagonal", grdDiagonalSpread, {0, 0}, {199, 49}},
        {"re-diagonal", grdReDiagonalSpread, {199, 0}, {0, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Render(200, 50, c.style, clRed, clBlue, 100);
        // Position 0 is drawn twice, the second time one colour step further.
        const QColor first = image.pixelColor(c.firstAt);
        EXPECT_GE(first.red(), 250);
        EXPECT_LE(first.blue(), 5);
        EXPECT_EQ(image.pixelColor(c.secondAt), kSecond);
        // No pixel is left unpainted.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_NE(image.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
        // Many steps between the corners, as many as the 100 steps allow.
        EXPECT_GE(DistinctInRow(image, 25), 40);
    }
}

TEST(DrawGradient, BandsFollowTheRoundedBandArithmetic)
{
    // Height 10 in 3 bands of 3.33: rows 0-2, 3-6, 7-9; the middle colour 127.5 rounds to 128.
    const QImage image = Render(4, 10, grdVerticalSpread, clBlack, clWhite, 3);
    const int expected[10] = {0, 0, 0, 128, 128, 128, 128, 255, 255, 255};
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(image.pixelColor(2, y), QColor(expected[y], expected[y], expected[y])) << "row " << y;

    // More steps than pixels: one band a pixel, first and last colour at the ends.
    const QImage fine = Render(4, 10, grdVerticalSpread, clRed, clBlue, 100);
    EXPECT_EQ(DistinctInColumn(fine, 0), 10);
    EXPECT_EQ(fine.pixelColor(0, 0), kFirst);
    EXPECT_EQ(fine.pixelColor(0, 9), kSecond);
}

TEST(DrawGradient, OutSpreadOnASquare)
{
    const QImage image = Render(100, 100, grdOutSpread, clRed, clBlue, 10);
    EXPECT_EQ(image.pixelColor(0, 0), kSecond);
    EXPECT_EQ(image.pixelColor(99, 99), kSecond);
    EXPECT_EQ(image.pixelColor(50, 50), kFirst);
    EXPECT_EQ(DistinctInRow(image, 50), 10);
    // The innermost rectangle reaches 5 pixels from the centre.
    EXPECT_EQ(image.pixelColor(45, 50), kFirst);
    EXPECT_NE(image.pixelColor(44, 50), kFirst);
}

TEST(DrawGradient, SystemColoursResolveAndEmptyOrOddCasesDrawSafely)
{
    const QImage image = Render(20, 20, grdHorizontalSpread, clBtnFace, clWhite, 4);
    EXPECT_EQ(image.pixelColor(0, 0), ToQColor(clBtnFace));
    // A single band takes the first colour; zero extents and styles outside the seven draw nothing.
    EXPECT_EQ(Render(20, 20, grdVerticalSpread, clRed, clBlue, 1).pixelColor(10, 19), kFirst);
    for (int style = 0; style <= 7; ++style) {
        QImage empty(4, 4, QImage::Format_RGB32);
        empty.fill(Qt::magenta);
        QPainter p(&empty);
        DrawGradient(p, 0, 0, clRed, clBlue, 10, TGradientStyle(style));
        DrawGradient(p, 4, 4, clRed, clBlue, 0, TGradientStyle(style));
        p.end();
        EXPECT_EQ(empty.pixelColor(1, 1), QColor(Qt::magenta)) << style;
    }
}

TEST(DrawTiled, TilesFromTheOriginAndCutsTheLastTiles)
{
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(Qt::green);
    tile.setPixelColor(0, 0, Qt::red);
    QImage image(8, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DrawTiled(p, 8, 5, tile);
    }
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.pixelColor(x, y), x % 3 == 0 && y % 2 == 0 ? QColor(Qt::red) : QColor(Qt::green));
}

TEST(TGradient, StepsOutsideTheRangeShowTheMessageAndKeepTheValue)
{
    MessageCatcher catcher;
    TGradient g;
    int changes = 0;
    g.OnChange = [&](TGradient*) { ++changes; };
    g.SetGradientSteps(0);
    g.SetGradientSteps(5000);
    EXPECT_EQ(g.GradientSteps(), 50);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(catcher.Messages, QStringList({"Value must be between 1 and 4096!", "Value must be between 1 and 4096!"}));
    // The current value again still counts as a change; the limits are accepted.
    g.SetGradientSteps(50);
    g.SetGradientSteps(4096);
    g.SetGradientSteps(1);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(g.GradientSteps(), 1);
    // Assign fires once per changed value and once for the steps.
    TGradient other;
    other.SetSpreadColor(clRed);
    changes = 0;
    g.Assign(other);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(g.SameValues(other));
}

TEST(SmartDrawGraphic, FitsKeepingTheAspectRatio)
{
    QImage source(400, 100, QImage::Format_RGB32);
    source.fill(Qt::red);
    TPicture picture;
    picture.AssignImage(source, TGraphicKind::Jpeg);
    QImage image(220, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        SmartDrawGraphic(p, QRect(10, 10, 200, 200), picture);
        SmartDrawGraphic(p, QRect(10, 10, 0, 200), picture); // empty: nothing
    }
    auto isRed = [&](int x, int y) { return image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 60; };
    // 200 x 50, 75 below the top.
    EXPECT_FALSE(isRed(100, 84));
    EXPECT_TRUE(isRed(100, 85));
    EXPECT_TRUE(isRed(10, 134));
    EXPECT_TRUE(isRed(209, 100));
    EXPECT_FALSE(isRed(100, 135));
}

TEST(SmartDrawGraphic, SmallGraphicCentredUnscaledWithItsBitmapKeyTransparent)
{
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(Qt::blue);
    source.setPixelColor(0, 1, Qt::green); // bottom-left: the transparent colour
    TPicture picture;
    picture.AssignImage(source);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        SmartDrawGraphic(p, QRect(0, 0, 10, 10), picture);
    }
    EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(6, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(3, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 4), QColor(Qt::white));
}

TEST(SmartDrawText, DrawsOnlyWhatFits)
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setFont(TFont().ToQFont());
        SmartDrawText(p, QRect(0, 0, 60, 30), QStringLiteral("Text, který se nevejde do obdélníku"));
    }
    EXPECT_EQ(image, [] { QImage i(60, 30, QImage::Format_RGB32); i.fill(Qt::white); return i; }());
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setFont(TFont().ToQFont());
        SmartDrawText(p, QRect(0, 0, 60, 30), QStringLiteral("ok"));
    }
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            dark += image.pixelColor(x, y).red() < 128;
    EXPECT_GT(dark, 0);
}
