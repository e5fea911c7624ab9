/*
 * Tests the shaped push button TqxButton: its defaults, how it clamps its slope, the outline
 * polygons, the clip region and mask each shape cuts, the glyph strip and layout, mouse and
 * keyboard clicks, and how its face is painted in each state. ButtonOnBackdrop hosts a live button
 * on a magenta widget so that grabs show what the outline leaves out. Face instead calls
 * DrawButton straight into an image, with pressed, focused and enabled passed in rather than taken
 * from widget state. BoxWhere, BoxOf, BlueInk and CountOf measure pixels in those images. The last
 * test starts this same program again on a display of its own, to run the disabled focus test
 * there.
 */
#include "Displej.h"
#include "QtPrinters.h"
#include "qxButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every "outside" check compares a pixel to this colour exactly, so a pixel counts as unpainted
// only if it is exactly (255, 0, 255); the face colours used in these tests must never produce it.
const QColor kBackdrop(255, 0, 255);

// A button standing on a magenta backdrop, so that what the outline cuts off shows magenta.
struct ButtonOnBackdrop {
    QWidget host;
    TqxButton* button;
    // The host is 20 pixels larger each way and the button sits at (10, 10), so backdrop shows on
    // every side. Shape and size are set before SetSlope because the slope is clamped against both
    // at the moment of the call, and a later resize does not clamp it again.
    explicit ButtonOnBackdrop(TButtonShape shape, QSize size = {90, 60}, int slope = 16)
    {
        host.resize(size.width() + 20, size.height() + 20);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, kBackdrop);
        host.setPalette(pal);
        // Without auto-fill, the host does not paint its palette's Window colour, so the grab
        // would not show magenta where the outline cuts the button away.
        host.setAutoFillBackground(true);
        button = new TqxButton(&host);
        button->setGeometry(10, 10, size.width(), size.height());
        button->SetButtonShape(shape);
        button->SetSlope(slope);
    }
    // The button's pixels as they appear on the host.
    QImage Shot()
    {
        // The grab renders the host with its children, and cropping to the button's geometry makes
        // every pixel position button-local, so (0, 0) is the button's own corner. The RGB32
        // conversion drops alpha, so the QColor comparisons see only the colour.
        return host.grab().toImage().copy(button->geometry()).convertToFormat(QImage::Format_RGB32);
    }
};

// No mask or region clips this drawing, so unlike Shot it shows the whole face as DrawButton
// paints it, over a magenta fill.
QImage Face(TqxButton& b, bool pressed, bool focused, bool enabled)
{
    QImage img(b.size(), QImage::Format_RGB32);
    img.fill(kBackdrop);
    QPainter p(&img);
    b.DrawButton(p, b.rect(), pressed, focused, enabled);
    return img;
}

} // namespace

TEST(QxButton, NewButtonHasTheDocumentedDefaults)
{
    TqxButton b;
    EXPECT_EQ(b.ButtonShape(), btsRectangle);
    EXPECT_EQ(b.Slope(), 16);
    EXPECT_EQ(b.Color(), clBtnFace);
    EXPECT_EQ(b.Layout(), blGlyphLeft);
    EXPECT_EQ(b.Spacing(), 4);
    EXPECT_EQ(b.Margin(), -1);
    EXPECT_EQ(b.NumGlyphs(), 1);
    EXPECT_EQ(b.Style(), bsAutoDetect);
    EXPECT_FALSE(b.Antialiasing());
    EXPECT_FALSE(b.TransparentGlyph());
    // A rectangle needs no cut, so both its region and the widget mask start empty.
    EXPECT_TRUE(b.ShapeRegion().isEmpty());
    EXPECT_TRUE(b.mask().isEmpty());
}

TEST(QxButton, SlopeIsClampedBySizeAndShape)
{
    struct Case {
        TButtonShape shape;
        int w, h, slope, expected;
    };
    // In the last case a 9-pixel-wide round rectangle gives 9 div 3 - 4 = -1, and the result is 0,
    // so the clamp never leaves a negative slope.
    const Case cases[] = {
        {btsRoundRect, 90, 60, 40, 26},          // 90 div 3 - 4
        {btsRoundRect, 90, 40, 25, 16},          // 40 div 2 - 4
        {btsRoundRect, 90, 40, 20, 20},
        {btsRoundRect, 90, 30, 40, 11},          // 26, then 15 - 4
        {btsOctagon, 40, 40, 30, 20},            // half the smaller side
        {btsArrowLeft, 100, 40, 30, 25},         // width div 4
        {btsArrowRight, 100, 40, 25, 25},
        {btsParallelogramLeft, 90, 40, 40, 30},  // width div 3
        {btsParallelogramRight, 90, 40, 31, 30},
        {btsEllipse, 50, 50, 100, 100},          // no clamp
        {btsRectangle, 50, 50, 100, 100},
        {btsRoundRect, 9, 40, 16, 0},            // a tiny button would get a negative corner
    };
    for (const Case& c : cases) {
        TqxButton b;
        b.resize(c.w, c.h);
        b.SetButtonShape(c.shape);
        b.SetSlope(c.slope);
        EXPECT_EQ(b.Slope(), c.expected) << "shape " << int(c.shape) << " " << c.w << "x" << c.h << " slope " << c.slope;
    }
}

// After the resize, the width-div-3 rule would allow only 10, yet the stored 25 stays because the
// clamp is not applied again.
TEST(QxButton, ClampHappensAtTheCallNotOnLaterResize)
{
    TqxButton b;
    b.resize(90, 60);
    b.SetButtonShape(btsParallelogramLeft);
    b.SetSlope(25);
    b.resize(30, 60);
    EXPECT_EQ(b.Slope(), 25);
}

TEST(QxButton, OutlinePointsCloseAndCollapse)
{
    // An octagon whose slope exceeds half its (shrunk) size collapses its top and bottom edges
    // onto the middle and still closes on its first point.
    const QPolygon oc = OctagonOutline(TqxRect{1, 1, 39, 39}, 20);
    ASSERT_EQ(oc.size(), 9);
    EXPECT_EQ(oc[8], oc[0]);
    // Points 0 and 1 share an x, so the collapsed top edge has zero length. Points 4 and 5 share
    // one too, so the bottom edge has zero length as well.
    EXPECT_EQ(oc[0].x(), oc[1].x());
    EXPECT_EQ(oc[4].x(), oc[5].x());
    EXPECT_EQ(oc[0].x(), 20);
    EXPECT_EQ(oc[2].y(), oc[3].y());

    const QPolygon rr = RoundRectOutline(TqxRect{0, 0, 90, 60}, 16);
    // 21 points: the outline's 20 plus the repeated first one that closes it.
    ASSERT_EQ(rr.size(), 21);
    EXPECT_EQ(rr[20], rr[0]);
    EXPECT_EQ(rr[0], QPoint(16, 0));
    EXPECT_EQ(rr[5], QPoint(90, 16));
    // The corner points lie on a quarter circle of radius 16 around (74, 16).
    for (int i : {2, 3, 4}) {
        const double d = std::hypot(rr[i].x() - 74, rr[i].y() - 16);
        EXPECT_NEAR(d, 16, 0.8) << i;
    }
    EXPECT_EQ(rr[3], QPoint(74 + 11, 16 - 11)); // 16 sin 45° = 11.3

    // The left arrow's tip is at half the height on the left edge. The right edge is notched
    // inward by the slope, to x = 80 - 20 = 60. The points run clockwise from (20, 0) and end
    // where they began.
    EXPECT_EQ(ArrowLeftOutline(TqxRect{0, 0, 80, 40}, 20),
              QPolygon({{20, 0}, {80, 0}, {60, 20}, {80, 40}, {20, 40}, {0, 20}, {20, 0}}));
    EXPECT_EQ(ParallelogramRightOutline(TqxRect{0, 0, 80, 40}, 10),
              QPolygon({{10, 0}, {80, 0}, {70, 40}, {0, 40}, {10, 0}}));
}

TEST(QxButton, EachShapeCutsItsOutline)
{
    struct Case {
        TButtonShape shape;
        std::vector<QPoint> outside, inside;
    };
    // Each outside point must show the backdrop in the grab and also lie outside ShapeRegion. The
    // rectangle lists no outside points because it covers the whole widget and has no region.
    const std::vector<Case> cases = {
        {btsRectangle, {}, {{0, 0}, {89, 0}, {0, 59}, {89, 59}, {45, 30}}},
        {btsRoundRect, {{1, 1}, {88, 1}, {1, 58}, {88, 58}}, {{45, 30}, {45, 2}, {2, 30}, {16, 2}}},
        {btsEllipse, {{5, 5}, {84, 5}, {5, 54}, {84, 54}}, {{45, 30}, {45, 2}, {2, 30}, {87, 30}}},
        {btsOctagon, {{3, 3}, {86, 3}, {3, 56}, {86, 56}}, {{45, 30}, {20, 2}, {2, 20}}},
        {btsArrowLeft, {{2, 4}, {2, 55}, {86, 30}}, {{45, 30}, {3, 30}, {87, 3}}},
        {btsArrowRight, {{87, 4}, {87, 55}, {3, 30}}, {{45, 30}, {86, 30}, {2, 3}}},
        {btsParallelogramLeft, {{86, 3}, {3, 56}}, {{3, 3}, {86, 56}, {45, 30}}},
        {btsParallelogramRight, {{3, 3}, {86, 56}}, {{86, 3}, {3, 56}, {45, 30}}},
    };
    for (const Case& c : cases) {
        ButtonOnBackdrop f(c.shape);
        const QImage img = f.Shot();
        for (const QPoint& pt : c.outside) {
            EXPECT_EQ(QColor(img.pixel(pt)), kBackdrop) << "shape " << int(c.shape) << " at " << pt.x() << "," << pt.y();
            EXPECT_FALSE(f.button->ShapeRegion().contains(pt)) << "shape " << int(c.shape);
        }
        for (const QPoint& pt : c.inside)
            EXPECT_NE(QColor(img.pixel(pt)), kBackdrop) << "shape " << int(c.shape) << " at " << pt.x() << "," << pt.y();
    }
}

TEST(QxButton, SwitchingBackToRectangleDropsTheRegion)
{
    // The ellipse sets a widget mask, so switching back must clear both the mask and the region.
    // The corner (1, 1), which the ellipse cut off, is then painted again.
    ButtonOnBackdrop f(btsEllipse);
    EXPECT_FALSE(f.button->mask().isEmpty());
    f.button->SetButtonShape(btsRectangle);
    EXPECT_TRUE(f.button->ShapeRegion().isEmpty());
    EXPECT_TRUE(f.button->mask().isEmpty());
    EXPECT_NE(QColor(f.Shot().pixel(1, 1)), kBackdrop);
}

TEST(QxButton, RegionFollowsResize)
{
    ButtonOnBackdrop f(btsEllipse);
    // The region is rebuilt to the new size, spanning x from 0 to 199, rather than keeping the
    // 90-pixel-wide ellipse.
    f.button->resize(200, 60);
    EXPECT_TRUE(f.button->ShapeRegion().contains(QPoint(190, 30)));
    EXPECT_EQ(f.button->ShapeRegion().boundingRect().left(), 0);
    EXPECT_EQ(f.button->ShapeRegion().boundingRect().right(), 199);
}

TEST(QxButton, PropertySettersKeepTheirLimits)
{
    TqxButton b;
    // A margin below -1 is pinned to -1. Further down, glyph counts are kept between 1 and 4: 6
    // becomes 4 and 0 becomes 1.
    b.SetMargin(-2);
    EXPECT_EQ(b.Margin(), -1);
    b.SetMargin(3);
    EXPECT_EQ(b.Margin(), 3);
    b.SetNumGlyphs(6);
    EXPECT_EQ(b.NumGlyphs(), 4);
    b.SetNumGlyphs(0);
    EXPECT_EQ(b.NumGlyphs(), 1);
}

TEST(QxButton, GlyphStripCountsItsImages)
{
    struct Case {
        QSize size;
        int expected;
    };
    // The count is the strip's width divided by its height when that divides evenly: 32/16 = 2 and
    // 64/16 = 4. 80/16 = 5 is more than four images and gives 1. For 40, which no multiple of 16
    // divides, the count stays at the 3 set before.
    const Case cases[] = {{{16, 16}, 1}, {{32, 16}, 2}, {{64, 16}, 4}, {{80, 16}, 1}, {{40, 16}, 3}};
    for (const Case& c : cases) {
        TqxButton b;
        b.SetNumGlyphs(3);
        QImage strip(c.size, QImage::Format_RGB32);
        strip.fill(Qt::red);
        b.SetGlyph(strip);
        // 40 is no multiple of 16: the count stays as it was.
        EXPECT_EQ(b.NumGlyphs(), c.expected) << c.size.width();
    }
}

TEST(QxButton, GlyphLayoutPlacesGlyphAndCaption)
{
    const QRect client(0, 0, 100, 40);
    const QSize glyph(16, 16), text(30, 13);
    struct Case {
        TButtonLayout layout;
        int margin, spacing;
        bool rtl;
        QPoint glyphPos, textPos;
    };
    // Worked numbers for the 100 x 40 client, the 16 x 16 glyph and the 30 x 13 text: the glyph's
    // y is (40 - 16) / 2 = 12 and the text's y is 14. With glyph left and spacing 4, the pair is
    // 16 + 4 + 30 = 50 wide, so the glyph starts at (100 - 50) / 2 = 25 and the text at 25 + 16 +
    // 4 = 45. When margin and spacing are both -1, the free space 100 - 46 = 54 splits into three
    // gaps of 18. With glyph on top, the column is 16 + 2 + 13 = 31 high, so the glyph's y is 5
    // and the text's y is 23.
    const Case cases[] = {
        {blGlyphLeft, -1, 4, false, {25, 12}, {45, 14}},  // the pair centred
        {blGlyphRight, -1, 4, false, {59, 12}, {25, 14}},
        {blGlyphLeft, -1, 4, true, {59, 12}, {25, 14}},   // right-to-left swaps the sides
        {blGlyphLeft, 5, -1, false, {5, 12}, {45, 14}},   // text centred in what is left
        {blGlyphLeft, -1, -1, false, {18, 12}, {52, 14}}, // margins and spacing equal
        {blGlyphTop, -1, 2, false, {42, 5}, {35, 23}},
        {blGlyphBottom, 3, 2, false, {42, 21}, {35, 6}},
    };
    for (const Case& c : cases) {
        const TqxButtonLayoutResult r =
            CalcButtonLayout(client, QPoint(0, 0), glyph, text, c.layout, c.margin, c.spacing, c.rtl);
        EXPECT_EQ(r.GlyphPos, c.glyphPos) << int(c.layout) << " " << c.margin << " " << c.spacing << " " << c.rtl;
        EXPECT_EQ(r.TextBounds, QRect(c.textPos, text)) << int(c.layout) << " " << c.margin << " " << c.spacing;
    }
    // A caption alone is centred with no spacing.
    const TqxButtonLayoutResult alone = CalcButtonLayout(client, QPoint(2, 3), {0, 0}, text, blGlyphLeft, -1, 4, false);
    // A caption alone sits at ((100 - 30) / 2, 14) in the client, and the offset passed in, (2,
    // 3), is added to that.
    EXPECT_EQ(alone.TextBounds.topLeft(), QPoint(35 + 2, 14 + 3));
}

// ---------------------------------------------------------------------------------------------
// Mouse and keyboard

TEST(QxButtonInput, ClicksCountOnlyInsideTheShape)
{
    struct Case {
        TButtonShape shape;
        QPoint at;
        int clicks;
    };
    // The points are chosen so that clicks on pixels inside the widget's rectangle but outside the
    // shape give no clicked signal, and each of those points has a matching point inside that does
    // click.
    const Case cases[] = {
        {btsRoundRect, {45, 30}, 1},
        {btsRoundRect, {1, 1}, 0},   // the cut-off corner
        {btsRoundRect, {88, 58}, 0},
        {btsEllipse, {45, 30}, 1},
        {btsEllipse, {4, 4}, 0},     // outside the ellipse
        {btsEllipse, {85, 55}, 0},
        {btsArrowRight, {3, 30}, 0}, // the notch
        {btsArrowRight, {86, 30}, 1},
        {btsRectangle, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        // A fresh button for each case keeps a press or focus left over from one case out of the
        // next. The host must be shown so that QTest's mouse events reach the button.
        ButtonOnBackdrop f(c.shape);
        f.host.show();
        QSignalSpy spy(f.button, &QAbstractButton::clicked);
        QTest::mouseClick(f.button, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_EQ(spy.count(), c.clicks) << "shape " << int(c.shape) << " at " << c.at.x() << "," << c.at.y();
    }
}

TEST(QxButtonInput, PressDraggedOffAndReleasedDoesNotClick)
{
    ButtonOnBackdrop f(btsRoundRect);
    f.host.show();
    QSignalSpy spy(f.button, &QAbstractButton::clicked);
    // The press alone sets the button down. Only a release over the shape would emit clicked.
    QTest::mousePress(f.button, Qt::LeftButton, Qt::NoModifier, {45, 30});
    EXPECT_TRUE(f.button->isDown());
    QTest::mouseMove(f.button, {200, 200});
    QTest::mouseRelease(f.button, Qt::LeftButton, Qt::NoModifier, {200, 200});
    EXPECT_EQ(spy.count(), 0);
    // Released in the cut-off corner: still off the button.
    QTest::mousePress(f.button, Qt::LeftButton, Qt::NoModifier, {45, 30});
    QTest::mouseMove(f.button, {1, 1});
    QTest::mouseRelease(f.button, Qt::LeftButton, Qt::NoModifier, {1, 1});
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(f.button->isDown());
}

TEST(QxButtonInput, KeysClickTheFocusedButtonOnce)
{
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key key : keys) {
        ButtonOnBackdrop f(btsEllipse);
        f.host.show();
        f.button->setFocus();
        QSignalSpy spy(f.button, &QAbstractButton::clicked);
        QTest::keyClick(f.button, key);
        EXPECT_EQ(spy.count(), 1) << key;
        // A disabled button ignores the same key, so the count stays at the single click from
        // before.
        f.button->setEnabled(false);
        QTest::keyClick(f.button, key);
        EXPECT_EQ(spy.count(), 1) << key << " on a disabled button";
    }
}

TEST(QxButtonInput, SpaceHeldShowsTheButtonDown)
{
    ButtonOnBackdrop f(btsRectangle);
    f.host.show();
    QSignalSpy spy(f.button, &QAbstractButton::clicked);
    // The click comes on the key's release, not its press. While the key is held, only the down
    // state shows.
    QTest::keyPress(f.button, Qt::Key_Space);
    EXPECT_TRUE(f.button->isDown());
    EXPECT_EQ(spy.count(), 0);
    QTest::keyRelease(f.button, Qt::Key_Space);
    EXPECT_EQ(spy.count(), 1);
}

TEST(QxButtonInput, ModalResultEndsTheDialog)
{
    QDialog dialog;
    auto* b = new TqxButton(&dialog);
    // The dialog is never shown. Clicking the button alone sets the parent dialog's result to the
    // modal result, 6.
    b->SetModalResult(6);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    EXPECT_EQ(dialog.result(), 6);
}

// ---------------------------------------------------------------------------------------------
// Faces in their states

namespace {

// The bounding box of the pixels of one colour.
template <typename Pred>
QRect BoxWhere(const QImage& img, Pred pred)
{
    // A default QRect is null, and uniting with a null rect yields the other rect, so the first
    // match starts the box. No match leaves it empty. For example, matches at (2, 3) and (5, 3)
    // give QRect(2, 3, 4, 1).
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pred(QColor(img.pixel(x, y))))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}
QRect BoxOf(const QImage& img, const QColor& color)
{
    return BoxWhere(img, [&](const QColor& c) { return c == color; });
}
// Caption ink in blue, smoothed edges included.
QRect BlueInk(const QImage& img)
{
    // A margin of 80 of blue over red and green also accepts the antialiased edge pixels where
    // blue ink blends into the face. Plain grey face pixels, whose channels are equal, never pass.
    return BoxWhere(img, [](const QColor& c) { return c.blue() - c.red() > 80 && c.blue() - c.green() > 80; });
}

int CountOf(const QImage& img, const QColor& color, const QRect& area)
{
    int n = 0;
    // The loops run from top to bottom and from left to right inclusive, matching QRect's bottom
    // and right.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += QColor(img.pixel(x, y)) == color;
    return n;
}

// A 10 x 10 red square inside an olive frame; the olive bottom-left pixel makes the frame
// transparent.
QImage RedGlyph()
{
    QImage g(14, 14, QImage::Format_RGB32);
    g.fill(ToQColor(clOlive));
    // Only the 2-pixel frame, which includes the bottom-left pixel, is olive, so a transparent
    // glyph leaves just the 100 red pixels.
    QPainter(&g).fillRect(2, 2, 10, 10, Qt::red);
    return g;
}

} // namespace

TEST(QxButtonFace, PressedFaceSinksAndMovesGlyphAndCaption)
{
    for (TButtonShape shape : {btsRectangle, btsRoundRect, btsEllipse, btsOctagon, btsArrowLeft, btsArrowRight,
                               btsParallelogramLeft, btsParallelogramRight}) {
        TqxButton b;
        b.resize(120, 50);
        b.SetButtonShape(shape);
        b.SetGlyph(RedGlyph());
        TFont font;
        font.Color = clBlue;
        b.SetFont(font);
        b.SetCaption(QStringLiteral("OK"));
        // The same button is drawn raised and sunk, so any difference comes only from the pressed
        // flag.
        const QImage up = Face(b, false, false, true), down = Face(b, true, false, true);
        EXPECT_FALSE(BlueInk(up).isEmpty());
        EXPECT_FALSE(BoxOf(up, Qt::red).isEmpty());
        // The octagon's raised face ends one pixel wider and higher than its sunk one, which
        // shifts the centred pair by less.
        if (shape != btsOctagon) {
            EXPECT_EQ(BoxOf(down, Qt::red), BoxOf(up, Qt::red).translated(1, 1)) << int(shape);
            EXPECT_EQ(BlueInk(down), BlueInk(up).translated(1, 1)) << int(shape);
        }
        // Whether or not glyph and caption move, every shape's pressed face must differ from its
        // raised one.
        EXPECT_NE(up, down) << int(shape);
    }
    // The rectangle's raised frame is lit at the top-left; pressed, a shadow line runs there.
    TqxButton b;
    b.resize(80, 30);
    EXPECT_EQ(QColor(Face(b, false, false, true).pixel(0, 0)), ToQColor(clBtnHighlight));
    // Pressed, the bottom row at (40, 29) is shadow as well, so the sunk rectangle shows no
    // highlight at these two points.
    EXPECT_EQ(QColor(Face(b, true, false, true).pixel(0, 0)), ToQColor(clBtnShadow));
    EXPECT_EQ(QColor(Face(b, true, false, true).pixel(40, 29)), ToQColor(clBtnShadow));
}

TEST(QxButtonFace, DownStateShowsThroughPaint)
{
    ButtonOnBackdrop f(btsRectangle);
    f.host.show();
    // Unlike the Face tests, this checks that a real mouse press changes the down state that
    // paintEvent draws, and that the release puts the highlight back.
    QTest::mousePress(f.button, Qt::LeftButton, Qt::NoModifier, {45, 30});
    const QImage held = f.Shot();
    EXPECT_EQ(QColor(held.pixel(0, 0)), ToQColor(clBtnShadow));
    QTest::mouseRelease(f.button, Qt::LeftButton, Qt::NoModifier, {45, 30});
    EXPECT_EQ(QColor(f.Shot().pixel(0, 0)), ToQColor(clBtnHighlight));
}

TEST(QxButtonFace, DisabledButtonEmbossesGlyphAndEngravesCaption)
{
    ButtonOnBackdrop f(btsRoundRect, {120, 50});
    f.button->SetGlyph(RedGlyph());
    f.button->SetCaption(QStringLiteral("Dále"));
    f.button->setEnabled(false);
    const QImage img = f.Shot();
    // The inner rectangle leaves out 8 pixels all round, so the bevel's own shadow and highlight
    // lines do not count toward the totals below.
    const QRect inner(8, 8, 104, 34);
    EXPECT_EQ(CountOf(img, Qt::red, inner), 0) << "the one-image glyph is embossed";
    EXPECT_EQ(CountOf(img, Qt::black, inner), 0) << "the caption is not drawn in its font colour";
    EXPECT_GT(CountOf(img, ToQColor(clBtnShadow), inner), 60);
    EXPECT_GT(CountOf(img, ToQColor(clBtnHighlight), inner), 15);

    // A strip with its own disabled image uses that one.
    QImage strip(28, 14, QImage::Format_RGB32);
    strip.fill(ToQColor(clOlive));
    QPainter(&strip).fillRect(16, 2, 10, 10, Qt::green);
    f.button->SetGlyph(strip);
    // 28 / 14 gives two images. The second one's green square, 10 x 10 = 100 pixels, appears whole
    // and unembossed on the disabled button.
    EXPECT_EQ(f.button->NumGlyphs(), 2);
    EXPECT_EQ(CountOf(f.Shot(), Qt::green, inner), 100);
}

TEST(QxButtonFace, GlyphBackgroundIsFaceOrTransparent)
{
    TqxButton b;
    b.resize(60, 40);
    b.SetColor(clRed);
    QImage g(14, 14, QImage::Format_RGB32);
    g.fill(QColor(0, 128, 0));
    QPainter(&g).fillRect(3, 3, 8, 8, Qt::blue);
    b.SetGlyph(g);
    // The glyph's transparent colour is read from the bitmap itself: it is the green of the frame,
    // not the face's red.
    EXPECT_EQ(b.GlyphHolder().TransparentColor(), RGB(0, 128, 0));
    const QImage plain = Face(b, false, false, true);
    // The glyph has 14 × 14 - 8 × 8 = 132 green pixels. Drawn opaque, they come out as button-face
    // colour rather than green, even though the button's own colour is red.
    EXPECT_EQ(CountOf(plain, ToQColor(clBtnFace), plain.rect()) >= 14 * 14 - 64, true);
    EXPECT_EQ(CountOf(plain, QColor(0, 128, 0), plain.rect()), 0);
    b.SetTransparentGlyph(true);
    const QImage clear = Face(b, false, false, true);
    EXPECT_EQ(CountOf(clear, ToQColor(clBtnFace), QRect(4, 4, 52, 32)), 0);
    // Drawn transparent, none of the glyph's ground shows inside the face, and only the 8 × 8 = 64
    // blue pixels are left.
    EXPECT_EQ(CountOf(clear, Qt::blue, clear.rect()), 64);
}

TEST(QxButtonFace, AGlyphIsMadeOnlyForThePartTheButtonShows)
{
    // A strip of one image with ink on an olive ground, so that the disabled state embosses it.
    QImage glyf(40, 30, QImage::Format_RGB32);
    glyf.fill(ToQColor(clOlive));
    {
        QPainter p(&glyf);
        p.fillRect(5, 4, 12, 9, Qt::blue);
        p.fillRect(20, 15, 15, 10, Qt::darkRed);
        p.fillRect(0, 0, 3, 3, Qt::black);
    }
    TqxButtonGlyph holder;
    holder.SetGlyph(glyf);
    // The parts include the whole glyph, one touching the corner ink, parts that frame each block,
    // and a single pixel. In every state, with and without transparency, each part must equal the
    // same rectangle cut from the whole image.
    const QRect parts[] = {{0, 0, 40, 30}, {0, 0, 7, 6}, {4, 3, 14, 11}, {19, 14, 21, 16}, {16, 12, 1, 1}};
    for (TButtonState state : {bsUp, bsDisabled, bsDown, bsExclusive})
        for (bool transparent : {false, true}) {
            const QImage whole = holder.StateImage(state, transparent).toImage();
            for (const QRect& part : parts) {
                SCOPED_TRACE(testing::Message() << "state " << state << " transparent " << transparent << " part "
                                                << part.x() << "," << part.y() << " " << part.width() << "x" << part.height());
                const QImage cut = holder.StateImage(state, transparent, part).toImage();
                ASSERT_EQ(cut.size(), part.size());
                EXPECT_EQ(cut.convertToFormat(QImage::Format_ARGB32), whole.copy(part).convertToFormat(QImage::Format_ARGB32));
            }
        }

    // A button of a huge glyph makes no more of it than its face: its middle, as the whole would show.
    QImage velky(6000, 4000, QImage::Format_Indexed8);
    velky.setColorTable({ToQColor(clOlive).rgb(), qRgb(0, 0, 255)});
    velky.fill(0);
    // The 10 x 10 blue block sits at x 2995 to 3004 and y 1995 to 2004, centred on (3000, 2000),
    // the middle of the 6000 x 4000 glyph.
    for (int y = 1995; y < 2005; ++y)
        std::memset(velky.scanLine(y) + 2995, 1, 10);
    TqxButton b;
    b.resize(128, 31);
    b.SetGlyph(velky);
    EXPECT_EQ(b.Glyph().constBits(), velky.constBits()) << "the glyph shares the bitmap it was given";
    const QImage face = Face(b, false, false, true);
    // All 100 blue pixels fall within the 128 x 31 face, so the face shows the glyph's middle even
    // though only that part is made.
    EXPECT_EQ(CountOf(face, Qt::blue, face.rect()), 100) << "the middle of the glyph in the middle of the face";
}

TEST(QxButtonFace, AntialiasingSoftensOnlyTheBevel)
{
    TqxButton b;
    b.resize(140, 60);
    b.SetCaption(QStringLiteral("Ellipsa"));
    b.SetButtonShape(btsEllipse);
    const QImage sharp = Face(b, false, false, true);
    b.SetAntialiasing(true);
    const QImage soft = Face(b, false, false, true);
    // The caption is drawn after the blur: the middle is the same.
    const QRect middle(35, 18, 70, 24);
    EXPECT_EQ(sharp.copy(middle), soft.copy(middle));
    EXPECT_NE(sharp.copy(0, 0, 140, 14), soft.copy(0, 0, 140, 14));
    auto colours = [](const QImage& img) {
        QSet<QRgb> set;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                set.insert(img.pixel(x, y));
        return set.size();
    };
    // The top 14 rows hold the ellipse's upper bevel. Blurring it must add more than five distinct
    // colours there, not merely change a few pixels.
    EXPECT_GT(colours(soft.copy(0, 0, 140, 14)), colours(sharp.copy(0, 0, 140, 14)) + 5);

    // A rectangle is never blurred.
    b.SetButtonShape(btsRectangle);
    const QImage rectSoft = Face(b, false, false, true);
    b.SetAntialiasing(false);
    // Antialiasing on or off, the rectangle's face is identical pixel for pixel.
    EXPECT_EQ(rectSoft, Face(b, false, false, true));
}

TEST(QxButtonFace, PaintedOntoAPageTheSoftFaceLandsAtItsPlace)
{
    TqxButton b;
    b.resize(80, 40);
    b.SetButtonShape(btsOctagon);
    b.SetAntialiasing(true);
    b.SetColor(clYellow);
    QImage page(200, 120, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    // The target rectangle starts at (100, 60), so the blurred face must be drawn there, not at
    // the page's origin. The face's middle (140, 80) is yellow, and (40, 20) stays white.
    b.DrawOnCanvas(p, QRect(100, 60, 80, 40));
    p.end();
    EXPECT_EQ(QColor(page.pixel(140, 80)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(page.pixel(40, 20)), QColor(Qt::white));
}

TEST(QxButtonFace, FocusMarkOnlyWhenActiveAndFocused)
{
    const QColor gray(128, 128, 128);
    for (TButtonShape shape : {btsRectangle, btsRoundRect, btsEllipse, btsOctagon, btsArrowLeft, btsArrowRight,
                               btsParallelogramLeft, btsParallelogramRight}) {
        TqxButton b;
        b.resize(120, 50);
        b.SetButtonShape(shape);
        b.SetColor(clWhite);
        // Only pixels that change into mid grey count, so grey already present in both images,
        // such as bevel shading, is left out.
        auto grayChanges = [&](const QImage& before, const QImage& after) {
            int dots = 0;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 120; ++x)
                    dots += after.pixel(x, y) != before.pixel(x, y) && QColor(after.pixel(x, y)) == gray;
            return dots;
        };
        // Focused alone (not the active button): no mark. (The rectangle's bevel moves inwards
        // for the frame line a focused rectangle gets, so its shadow changes too.)
        if (shape != btsRectangle) {
            EXPECT_EQ(grayChanges(Face(b, false, false, true), Face(b, false, true, true)), 0) << int(shape);
        }
        // This makes the button the active one. After it, a focused face must gain more than 40
        // grey dots compared with the unfocused one.
        b.SetButtonStyle(true);
        const QImage active = Face(b, false, false, true), marked = Face(b, false, true, true);
        EXPECT_GT(grayChanges(active, marked), 40) << int(shape);
    }
}

TEST(QxButtonFace, DefaultButtonIsActiveUntilAnotherButtonTakesFocus)
{
    QWidget host;
    auto* def = new TqxButton(&host);
    auto* other = new TqxButton(&host);
    other->move(0, 40);
    host.show();
    QApplication::setActiveWindow(&host);
    // Being the default makes the button active at once, even though nothing has focused it yet.
    def->SetDefault(true);
    EXPECT_TRUE(def->Active());
    other->setFocus();
    QApplication::processEvents();
    // Without keyboard focus the checks below could not hold, so the test is skipped rather than
    // failed.
    if (!other->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    EXPECT_TRUE(other->Active());
    EXPECT_FALSE(def->Active());
    def->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(def->Active());
    EXPECT_FALSE(other->Active());
}

// All buttons share one focus listener: a default button follows focus moves in its own window
// (to another button, to a field that is no button) and into another window. Keyboard focus
// between windows needs a real display: the offscreen platform gives none.
TEST(QxButtonFace, DISABLED_DefaultButtonFollowsTheFocusOnTheDisplay)
{
    QWidget host;
    auto* def = new TqxButton(&host);
    auto* other = new TqxButton(&host);
    auto* field = new QLineEdit(&host);
    other->move(0, 40);
    field->move(0, 80);
    QWidget second;
    auto* secondButton = new TqxButton(&second);
    auto* secondField = new QLineEdit(&second);
    secondField->move(0, 40);
    second.move(300, 0);
    host.show();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, 20000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, 20000));
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host, 20000));
    // Focus changes arrive through window-system events, so each move waits up to 20 s for the
    // widget to report focus before anything is checked.
    auto focusTo = [](QWidget* w) {
        w->setFocus();
        return QTest::qWaitFor([w] { return w->hasFocus(); }, 20000);
    };
    def->SetDefault(true);
    ASSERT_TRUE(focusTo(other));
    EXPECT_FALSE(def->Active());
    ASSERT_TRUE(focusTo(field));
    EXPECT_TRUE(def->Active()) << "a field is no button: the default is active again";
    ASSERT_TRUE(focusTo(other));
    ASSERT_FALSE(def->Active());
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second, 20000));
    // Focus first goes to the second window's button and then to its field, so that when the check
    // runs, no button in either window is the active one.
    ASSERT_TRUE(focusTo(secondButton));
    ASSERT_TRUE(focusTo(secondField));
    EXPECT_TRUE(def->Active()) << "no button of its own window has the focus";
    EXPECT_FALSE(other->Active());
    EXPECT_FALSE(secondButton->Active());
}

// The test above, run by a child of this program on an X server of its own.
TEST(QxButtonFace, DefaultButtonFollowsTheFocusWhereverItMoves)
{
    fixtures::Displej displej;
    // An empty Jmeno means no display was started, and the child would have nowhere to run.
    // Prostredi gives the environment the child runs with.
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start (tools/setup installs it)";
    QProcessEnvironment env = displej.Prostredi();
    // Run whole, not as a shard of the run around it: a shard may hold no test at all.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // This runs the same test executable, filtered to the one disabled test, with disabled tests
    // allowed, so the child runs exactly that test on the display.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=QxButtonFace.DISABLED_DefaultButtonFollowsTheFocusOnTheDisplay"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    // Output is merged into one channel, so a timeout or failure report prints everything the
    // child wrote.
    ASSERT_TRUE(child.waitForFinished(120000)) << child.readAll().constData();
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // A test that skips still exits with code 0, so the summary line must show the one test as
    // passed, not skipped.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << "ran and was not skipped: " << output.constData();
}
