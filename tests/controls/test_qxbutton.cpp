#include "QtPrinters.h"
#include "qxButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QColor kBackdrop(255, 0, 255);

// A button standing on a magenta backdrop, so that what the outline cuts off shows magenta.
struct ButtonOnBackdrop {
    QWidget host;
    TqxButton* button;
    explicit ButtonOnBackdrop(TButtonShape shape, QSize size = {90, 60}, int slope = 16)
    {
        host.resize(size.width() + 20, size.height() + 20);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, kBackdrop);
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        button = new TqxButton(&host);
        button->setGeometry(10, 10, size.width(), size.height());
        button->SetButtonShape(shape);
        button->SetSlope(slope);
    }
    // The button's pixels as they appear on the host.
    QImage Shot()
    {
        return host.grab().toImage().copy(button->geometry()).convertToFormat(QImage::Format_RGB32);
    }
};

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
    EXPECT_TRUE(b.ShapeRegion().isEmpty());
    EXPECT_TRUE(b.mask().isEmpty());
}

TEST(QxButton, SlopeIsClampedBySizeAndShape)
{
    struct Case {
        TButtonShape shape;
        int w, h, slope, expected;
    };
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
    EXPECT_EQ(oc[0].x(), oc[1].x());
    EXPECT_EQ(oc[4].x(), oc[5].x());
    EXPECT_EQ(oc[0].x(), 20);
    EXPECT_EQ(oc[2].y(), oc[3].y());

    const QPolygon rr = RoundRectOutline(TqxRect{0, 0, 90, 60}, 16);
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
    f.button->resize(200, 60);
    EXPECT_TRUE(f.button->ShapeRegion().contains(QPoint(190, 30)));
    EXPECT_EQ(f.button->ShapeRegion().boundingRect().left(), 0);
    EXPECT_EQ(f.button->ShapeRegion().boundingRect().right(), 199);
}

TEST(QxButton, PropertySettersKeepTheirLimits)
{
    TqxButton b;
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
    b->SetModalResult(6);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    EXPECT_EQ(dialog.result(), 6);
}
