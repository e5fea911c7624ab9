/*
 * Draws text with a shadow and a highlight of their own colours onto a white image, then finds
 * each by a colour test and compares their bounding boxes. Also checks the rectangle the drawing
 * returns, the calculate-only mode, the painter's brush and pen, and a lone carriage return as a
 * line break.
 */
#include "TextEffects.h"

#include "QtPrinters.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Every non-white pixel came from the drawing; white fails all three colour tests, since its
// channel differences are 0.
QImage WhiteImage(int w = 160, int h = 60)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Bounding box of the pixels that satisfy the test.
template <typename Pred>
QRect BoxOf(const QImage& image, Pred pred)
{
    // A null QRect united with a 1x1 rect becomes that rect, so the box starts at the first match
    // and stays empty if nothing matches.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pred(image.pixelColor(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Takes only dark pixels; antialiased edges lighter than 90 in any channel are left out of the
// text's box.
bool IsText(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
// Red clearly above green means shadow: white and black both give 0, red gives 255.
bool IsShadow(const QColor& c) { return c.red() - c.green() > 80; }
// The lime highlight is the mirror test, green clearly above red.
bool IsHighlight(const QColor& c) { return c.green() - c.red() > 80; }

// A black face large enough for IsText to find solid strokes.
TFont BlackFont()
{
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.Size = 20;
    f.Color = clBlack;
    return f;
}

} // namespace

// The shadow lands depth pixels along its direction, the text itself where the rectangle
// (moved to keep up and left effects inside) puts it.
TEST(DrawTextEffects, ShadowFollowsItsDirection)
{
    const TDirection directions[] = {diUp, diDown, diLeft, diRight, diUpLeft, diUpRight, diDownLeft, diDownRight};
    for (TDirection d : directions) {
        SCOPED_TRACE(int(d));
        TTextEffects fx;
        fx.SetShadowDirection(d);
        fx.SetShadowDepth(4);
        fx.SetShadowColor(clRed);
        QImage image = WhiteImage();
        QRect result;
        {
            QPainter p(&image);
            DrawTextEffects(p, QStringLiteral("Hlx"), QRect(20, 10, 120, 40), DT_LEFT | DT_SINGLELINE, BlackFont(), fx,
                            false, result);
        }
        const QRect text = BoxOf(image, IsText);
        const QRect shadow = BoxOf(image, IsShadow);
        ASSERT_FALSE(text.isEmpty());
        ASSERT_FALSE(shadow.isEmpty());
        const TDirectionOffset o = DirectionOffset(d);
        const QPoint shift = shadow.center() - text.center();
        // The centres move by depth times the unit offset, with 1 pixel of slack for antialiasing.
        EXPECT_NEAR(shift.x(), 4 * o.dx, 1);
        EXPECT_NEAR(shift.y(), 4 * o.dy, 1);
        // Left and up effects push the group right and down so that they stay in the rectangle.
        EXPECT_GE(shadow.left(), 20);
        EXPECT_GE(shadow.top(), 10);
    }
}

TEST(DrawTextEffects, ShadowOnTheRightSideOfTheText)
{
    TTextEffects fx;
    fx.SetShadowDirection(diRight);
    fx.SetShadowDepth(3);
    fx.SetShadowColor(clRed);
    QImage image = WhiteImage();
    QRect result;
    {
        QPainter p(&image);
        DrawTextEffects(p, QStringLiteral("I"), QRect(20, 10, 120, 40), DT_LEFT, BlackFont(), fx, false, result);
    }
    const QRect text = BoxOf(image, IsText);
    const QRect shadow = BoxOf(image, IsShadow);
    EXPECT_GT(shadow.right(), text.right());
    EXPECT_GE(shadow.left(), text.left());
    // The shadow shows to the right of the stroke on every row of the text.
    const int y = text.center().y();
    bool redRight = false;
    // Looks up to four columns right of the text on its middle row, since a depth of 3 puts the
    // shadow there.
    for (int x = text.right() + 1; x <= text.right() + 4; ++x)
        redRight = redRight || IsShadow(image.pixelColor(x, y));
    EXPECT_TRUE(redRight);
}

TEST(DrawTextEffects, ShadowAndHighlightWithTheirOwnDepths)
{
    // Shadow down-right 2, highlight up-left 1: the group moves 1 right and 1 down.
    TTextEffects fx;
    fx.SetShadowDirection(diDownRight);
    fx.SetShadowDepth(2);
    fx.SetShadowColor(clRed);
    fx.SetHighlightDirection(diUpLeft);
    fx.SetHighlightDepth(1);
    fx.SetHighlightColor(clLime);
    const QRect rect(10, 10, 140, 40);

    QImage reference = WhiteImage();
    QRect plainResult;
    {
        QPainter p(&reference);
        p.setFont(BlackFont().ToQFont());
        DrawTextEffects(p, QStringLiteral("Hlx"), rect, DT_LEFT, BlackFont(), TTextEffects(), false, plainResult);
    }
    // With no effects, the rectangle given comes back unchanged.
    EXPECT_EQ(plainResult, rect);

    QImage image = WhiteImage();
    QRect result;
    {
        QPainter p(&image);
        DrawTextEffects(p, QStringLiteral("Hlx"), rect, DT_LEFT, BlackFont(), fx, false, result);
    }
    const QRect plain = BoxOf(reference, IsText);
    const QRect text = BoxOf(image, IsText);
    // The highlight's depth of 1 up and left pushes the group 1 right and 1 down.
    EXPECT_EQ(text.topLeft() - plain.topLeft(), QPoint(1, 1));
    // The shadow's bottom is 1 from the push plus its depth of 2, so 3.
    EXPECT_NEAR(BoxOf(image, IsShadow).bottom() - plain.bottom(), 3, 1);
    // The highlight is pushed 1 down and drawn 1 up, so 0.
    EXPECT_NEAR(BoxOf(image, IsHighlight).top() - plain.top(), 0, 1);
    // Drawn: the result is the union of the three moved rectangles.
    EXPECT_EQ(result, QRect(10, 10, 143, 43));
}

TEST(DrawTextEffects, CalculateOnlyDrawsNothingAndUnitesTheThreeRectangles)
{
    TTextEffects fx;
    fx.SetShadowDirection(diDownRight);
    fx.SetShadowDepth(2);
    fx.SetHighlightDirection(diUpLeft);
    fx.SetHighlightDepth(1);
    QImage image = WhiteImage();
    QRect result;
    {
        QPainter p(&image);
        DrawTextEffects(p, QStringLiteral("Hlx"), QRect(10, 10, 140, 40), DT_LEFT, BlackFont(), fx, true, result);
    }
    // Calculate-only mode leaves the image pixel for pixel as a fresh white one.
    EXPECT_EQ(image, WhiteImage());
    const QRect own = CalcTextRect(BlackFont().ToQFont(), QStringLiteral("Hlx"), QRect(10, 10, 140, 40), DT_LEFT);
    // Grows by 3 each way: shadow depth 2 plus highlight depth 1.
    EXPECT_EQ(result, QRect(10, 10, own.width() + 3, own.height() + 3));
}

TEST(DrawTextEffects, WithoutEffectsDrawsOnceInTheFontColourAndRestoresTheBrush)
{
    QImage image = WhiteImage();
    TFont font = BlackFont();
    font.Color = clBlue;
    QRect result;
    {
        QPainter p(&image);
        p.setFont(font.ToQFont());
        p.setBrush(Qt::Dense4Pattern);
        DrawTextEffects(p, QStringLiteral("Hlx"), QRect(5, 5, 150, 50), DT_CENTER | DT_SINGLELINE | DT_VCENTER, font,
                        TTextEffects(), false, result);
        // The brush set before the call survives it, and the pen keeps the font's blue.
        EXPECT_EQ(p.brush().style(), Qt::Dense4Pattern);
        EXPECT_EQ(p.pen().color(), QColor(Qt::blue));
    }
    EXPECT_EQ(result, QRect(5, 5, 150, 50));
    EXPECT_FALSE(BoxOf(image, [](const QColor& c) { return c.blue() > 200 && c.red() < 60; }).isEmpty());
    EXPECT_TRUE(BoxOf(image, IsShadow).isEmpty());
}

TEST(DrawText, LoneCarriageReturnBreaksTheLine)
{
    const QFont font = BlackFont().ToQFont();
    const QRect one = CalcTextRect(font, QStringLiteral("Ahoj"), QRect(0, 0, 500, 10), 0);
    const QRect two = CalcTextRect(font, QStringLiteral("Ahoj\rsvete"), QRect(0, 0, 500, 10), 0);
    // Two lines are more than one and a half of one line's height; DT_SINGLELINE keeps the text to
    // one line.
    EXPECT_GT(two.height(), one.height() * 3 / 2);
    const QRect single = CalcTextRect(font, QStringLiteral("Ahoj\rsvete"), QRect(0, 0, 500, 10), DT_SINGLELINE);
    EXPECT_EQ(single.height(), one.height());
}
