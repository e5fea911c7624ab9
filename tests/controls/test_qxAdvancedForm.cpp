/*
 * Google Test cases for TqxAdvancedForm, a Qt widget whose window shape, border, background
 * painting, screen placement and move handling are set through setter methods. Each test builds a
 * fresh form, changes its settings, and then checks what Qt exposes: the mask, the window flags,
 * the minimum and maximum sizes, grabbed pixels, the position and the number of OnFormMoved and
 * OnTryToMoveForm callbacks. Screen supplies the primary screen geometry that placement is
 * measured against. SendMouse drives drags synchronously. The tests that call show() or
 * processEvents need a running QApplication with a window system.
 */
#include "qxAdvancedFormUnit.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <vector>
#include <gtest/gtest.h>

// Later tests rely on these defaults, especially the titled rectangle with a sizeable border and
// the update count of 0.
TEST(TqxAdvancedForm, DefaultsOfANewForm)
{
    TqxAdvancedForm form;
    EXPECT_EQ(form.FormPosition(), fpCustom);
    EXPECT_EQ(form.FormSize(), fsCustom);
    EXPECT_EQ(form.FormShape(), fshpRectangle);
    EXPECT_EQ(form.FormBackground(), fbSingleColor);
    EXPECT_TRUE(form.BackgroundBitmap().IsEmpty());
    EXPECT_TRUE(form.BackgroundGradient().SameValues(TGradient()));
    EXPECT_EQ(form.UserMoveFormStyle(), umfTitle);
    EXPECT_EQ(form.Slope(), 25);
    EXPECT_TRUE(form.Moveable());
    EXPECT_TRUE(form.ShowTitle());
    EXPECT_EQ(form.UpdateCount(), 0);
    EXPECT_EQ(form.BorderStyle(), bsSizeable);
}

namespace {

// Reads the primary screen geometry anew on every call, so the placement cases compare against the
// same screen the form uses.
QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

// Delivers the event with sendEvent, so the form's mouse handlers have run before the call
// returns. button is the button that changed and buttons is the set held after the event, so a
// drag move passes NoButton with LeftButton held.
void SendMouse(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), w.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

} // namespace

// The region the form sets on its window follows the shape; the rectangle sets none.
TEST(TqxAdvancedForm, RegionFollowsTheShape)
{
    // The outside points lie in the corners each shape cuts away from its bounding box, so they
    // must fall outside the region.
    struct Case {
        const char* name;
        TFormShape shape;
        std::vector<QPoint> inside, outside;
    };
    // 200 x 100, slope 25.
    const Case cases[] = {
        {"round rectangle", fshpRoundRect, {{100, 50}, {0, 50}, {100, 0}, {10, 10}, {190, 90}}, {{1, 1}, {3, 3}, {198, 1}, {1, 98}, {197, 97}}},
        {"ellipse", fshpEllipse, {{100, 50}, {100, 1}, {1, 50}, {60, 10}}, {{5, 5}, {195, 95}, {20, 5}, {180, 95}}},
        {"octagon", fshpOctagon, {{100, 50}, {15, 15}, {185, 85}, {0, 50}, {100, 0}}, {{5, 5}, {10, 10}, {195, 3}, {3, 95}, {190, 90}}},
    };
    // A fresh form per case keeps one case's shape and size from carrying into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TqxAdvancedForm form;
        form.resize(200, 100);
        form.SetFormShape(c.shape);
        form.show();
        // The region is read after show(), and the mask applied to the widget must equal it.
        const QRegion region = form.FormRegion();
        EXPECT_EQ(form.mask(), region);
        // Each shape touches all four sides, so its bounding box is the whole 200 x 100 form.
        EXPECT_EQ(region.boundingRect(), QRect(0, 0, 200, 100));
        for (QPoint p : c.inside)
            EXPECT_TRUE(region.contains(p)) << p.x() << "," << p.y();
        for (QPoint p : c.outside)
            EXPECT_FALSE(region.contains(p)) << p.x() << "," << p.y();
        // A new size the program gives rebuilds the region.
        form.SetFormClientSize(QSize(300, 150));
        EXPECT_EQ(form.mask().boundingRect(), QRect(0, 0, 300, 150));
    }
    // This form is never shown and keeps its default rectangle shape.
    TqxAdvancedForm rect;
    rect.resize(200, 100);
    EXPECT_TRUE(rect.FormRegion().isEmpty());
    EXPECT_TRUE(rect.mask().isEmpty());
}

TEST(TqxAdvancedForm, ShapePolygons)
{
    // Twenty-one points: a start point, then four corner arcs of five points each, with the last
    // arc ending back on the start point. Coordinates round to the nearest integer: round[2] is
    // (175 + 9.57, 25 - 23.10) = (184.57, 1.90), which gives (185, 2), and round[4] is (198.10,
    // 15.43), which gives (198, 15).
    const QPolygon round = TqxAdvancedForm::RoundRectPolygon(QRect(0, 0, 200, 100), 25);
    ASSERT_EQ(round.size(), 21);
    // sin(pi/8) * 25 = 9.57, cos(pi/8) * 25 = 23.10, 45 degrees: 17.68.
    EXPECT_EQ(round[0], QPoint(25, 0));
    EXPECT_EQ(round[1], QPoint(175, 0));
    EXPECT_EQ(round[2], QPoint(185, 2));
    EXPECT_EQ(round[3], QPoint(193, 7));
    EXPECT_EQ(round[4], QPoint(198, 15));
    EXPECT_EQ(round[5], QPoint(200, 25));
    EXPECT_EQ(round[20], QPoint(25, 0));
    // A slope larger than half the width gives pointed top and bottom edges in the middle.
    const QPolygon narrow = TqxAdvancedForm::OctagonPolygon(QRect(0, 0, 40, 100), 30);
    EXPECT_EQ(narrow, QPolygon({{20, 0}, {20, 0}, {40, 30}, {40, 70}, {20, 100}, {20, 100}, {0, 70}, {0, 30}}));
    // The height is 41, so the vertical cut is limited to 41 / 2 = 20 in integer division, and
    // both right-hand points sit at y = 27. The horizontal cut keeps the full 25, so flat[0] is at
    // x = 5 + 25 = 30.
    const QPolygon flat = TqxAdvancedForm::OctagonPolygon(QRect(5, 7, 100, 41), 25);
    EXPECT_EQ(flat[2], QPoint(105, 7 + 20));
    EXPECT_EQ(flat[3], QPoint(105, 7 + 20));
    EXPECT_EQ(flat[0], QPoint(30, 7));
}

// Only a rectangle with its title keeps bsSizeable. Any other shape, or a hidden title, gives
// bsNone together with FramelessWindowHint.
TEST(TqxAdvancedForm, BorderOnlyForTheTitledRectangle)
{
    struct Case {
        TFormShape shape;
        bool title;
        TFormBorderStyle border;
    };
    const Case cases[] = {
        {fshpRectangle, true, bsSizeable}, {fshpRectangle, false, bsNone}, {fshpRoundRect, true, bsNone},
        {fshpEllipse, true, bsNone},       {fshpOctagon, false, bsNone},
    };
    for (const Case& c : cases) {
        TqxAdvancedForm form;
        form.SetFormShape(c.shape);
        form.SetShowTitle(c.title);
        EXPECT_EQ(form.BorderStyle(), c.border) << int(c.shape) << " " << c.title;
        EXPECT_EQ(bool(form.windowFlags() & Qt::FramelessWindowHint), c.border == bsNone);
        // Changing the shape and the title leaves no raised update count behind.
        EXPECT_EQ(form.UpdateCount(), 0);
        // Without a border the user has nothing to resize the form by: shown, it keeps its size as
        // its only one (which the window manager is told), and takes another only from the program.
        form.resize(200, 100);
        form.show();
        // Only a borderless form gets a fixed size once shown, with its minimum equal to its
        // maximum. It keeps that fixed size after SetFormClientSize.
        EXPECT_EQ(form.minimumSize() == form.maximumSize(), c.border == bsNone) << int(c.shape) << " " << c.title;
        form.SetFormClientSize(QSize(240, 120));
        EXPECT_EQ(form.size(), QSize(240, 120));
        EXPECT_EQ(form.minimumSize() == form.maximumSize(), c.border == bsNone) << int(c.shape) << " " << c.title;
        // With its border back the user may resize it again.
        form.SetFormShape(fshpRectangle);
        form.SetShowTitle(true);
        EXPECT_NE(form.minimumSize(), form.maximumSize()) << int(c.shape) << " " << c.title;
        form.resize(260, 130);
        EXPECT_EQ(form.size(), QSize(260, 130));
    }
}

// A page's window offers a button on its title bar. Qt puts the frame back on a window that asks
// for such a button, so the form without its border asks for none, and gets them back with it.
TEST(TqxAdvancedForm, AWindowWithTitleBarButtonsLosesItsFrameWithItsBorder)
{
    // CustomizeWindowHint makes Qt use only the listed hints. The minimise button is the one that
    // would bring the frame back.
    const Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    struct Case {
        TFormShape shape;
        bool title;
    };
    const Case cases[] = {{fshpEllipse, true}, {fshpRectangle, false}, {fshpOctagon, false}, {fshpRoundRect, true}};
    for (const Case& c : cases) {
        TqxAdvancedForm form;
        // The flags are set before the shape and the title change, so the form itself must strip
        // them.
        form.setWindowFlags(Qt::Window | titleBar);
        form.SetFormShape(c.shape);
        form.SetShowTitle(c.title);
        EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint) << int(c.shape) << " " << c.title;
        EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint) << int(c.shape) << " " << c.title;

        form.SetFormShape(fshpRectangle);
        form.SetShowTitle(true);
        EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint) << int(c.shape) << " " << c.title;
        // All three title-bar hints must return, not only the frame.
        EXPECT_EQ(form.windowFlags() & titleBar, titleBar) << int(c.shape) << " " << c.title;
    }
}

// With the title shown, the colour reaches every corner. Without it, a two-pixel 3D frame is
// painted: cl3DLight and then white along the top and left, cl3DDkShadow and then clBtnShadow
// along the bottom and right. The top-right pixel (59, 0) belongs to the dark outer edge. The
// centre stays red.
TEST(TqxAdvancedForm, PaintedFrameOnlyWithoutTheTitleBar)
{
    TqxAdvancedForm form;
    form.resize(60, 40);
    form.SetColor(clRed);
    QImage titled = form.grab().toImage();
    EXPECT_EQ(titled.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(titled.pixelColor(59, 39), QColor(Qt::red));

    form.SetShowTitle(false);
    const QImage framed = form.grab().toImage();
    EXPECT_EQ(framed.pixelColor(0, 0), ToQColor(cl3DLight));
    EXPECT_EQ(framed.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(framed.pixelColor(59, 39), ToQColor(cl3DDkShadow));
    EXPECT_EQ(framed.pixelColor(58, 38), ToQColor(clBtnShadow));
    EXPECT_EQ(framed.pixelColor(59, 0), ToQColor(cl3DDkShadow));
    EXPECT_EQ(framed.pixelColor(30, 20), QColor(Qt::red));
}

// A vertical spread puts the background colour in the top row (y 0) and the spread colour in the
// bottom row (y 49).
TEST(TqxAdvancedForm, GradientAndPictureBackgrounds)
{
    TqxAdvancedForm form;
    form.resize(100, 50);
    TGradient g;
    g.SetBackgroundColor(clRed);
    g.SetSpreadColor(clBlue);
    g.SetGradientStyle(grdVerticalSpread);
    g.SetGradientSteps(10);
    form.SetBackgroundGradient(g);
    form.SetFormBackground(fbGradient);
    QImage image = form.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 49), QColor(Qt::blue));

    // A 30 x 20 tile centred in 100 x 50 starts at ((100 - 30) / 2, (50 - 20) / 2) = (35, 15) and
    // covers x 35..64 and y 15..34. The pixels just past either end show the white form colour.
    QImage tile(30, 20, QImage::Format_RGB32);
    tile.fill(Qt::green);
    TPicture picture;
    picture.AssignImage(tile);
    form.SetBackgroundBitmap(picture);
    form.SetColor(clWhite);
    form.SetFormBackground(fbCenterBitmap);
    image = form.grab().toImage();
    EXPECT_EQ(image.pixelColor(35, 15), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(34, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(64, 34), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(65, 34), QColor(Qt::white));
    // A stretched picture covers the whole form, down to pixel (0, 0).
    form.SetFormBackground(fbStretchBitmap);
    EXPECT_EQ(form.grab().toImage().pixelColor(0, 0), QColor(Qt::green));
    form.SetFormBackground(fbTiledBitmap);
    // Tiles repeat from the origin, so the far corner (99, 49) lies inside the fourth tile across
    // (99 = 3 * 30 + 9) and the third down (49 = 2 * 20 + 9).
    EXPECT_EQ(form.grab().toImage().pixelColor(99, 49), QColor(Qt::green));
    // A picture mode without a picture shows the colour.
    form.SetBackgroundBitmap(TPicture());
    EXPECT_EQ(form.grab().toImage().pixelColor(50, 25), QColor(Qt::white));
}

TEST(TqxAdvancedForm, PositionAndSizeOnTheScreen)
{
    // The expected points use integer division, so the odd sizes 201 and 101 check how the half is
    // rounded. In the oversized case, -101 / 2 is -50 and -51 / 2 is -25.
    const int SW = Screen().width();
    const int SH = Screen().height();
    struct Case {
        TFormPosition position;
        int w, h;
        QPoint expected;
    };
    const Case cases[] = {
        {fpTopLeft, 200, 100, {0, 0}},
        {fpTop, 201, 100, {(SW - 201) / 2, 0}},
        {fpTopRight, 200, 100, {SW - 200, 0}},
        {fpRight, 200, 101, {SW - 200, (SH - 101) / 2}},
        {fpBottomRight, 200, 100, {SW - 200, SH - 100}},
        {fpBottom, 200, 100, {(SW - 200) / 2, SH - 100}},
        {fpBottomLeft, 200, 100, {0, SH - 100}},
        {fpLeft, 200, 100, {0, (SH - 100) / 2}},
        {fpCenter, 200, 100, {(SW - 200) / 2, (SH - 100) / 2}},
        // Larger than the screen: negative coordinates, halves toward zero.
        {fpCenter, SW + 101, SH + 51, {-101 / 2, -51 / 2}},
        {fpCustom, 200, 100, {33, 44}},
    };
    for (const Case& c : cases) {
        TqxAdvancedForm form;
        int moves = 0;
        form.OnFormMoved = [&](QObject*) { ++moves; };
        // Every form starts at (33, 44), which fpCustom must leave unchanged.
        form.setGeometry(33, 44, c.w, c.h);
        moves = 0;
        form.SetFormPosition(c.position);
        // SetFormPosition only stores the mode, and ApplyFormPosition does the move. The update
        // count must be back at 0 afterwards.
        form.ApplyFormPosition();
        EXPECT_EQ(form.pos(), c.expected) << int(c.position);
        EXPECT_EQ(form.UpdateCount(), 0);
    }
    TqxAdvancedForm full;
    full.setGeometry(10, 10, 50, 50);
    full.SetFormSize(fsFullScreen);
    // fsFullScreen takes effect on ApplyFormSize and covers the whole screen from (0, 0).
    full.ApplyFormSize();
    EXPECT_EQ(full.geometry(), QRect(QPoint(0, 0), Screen().size()));
}

TEST(TqxAdvancedForm, MovesByTheProgramAreQuietInsideAnUpdate)
{
    TqxAdvancedForm form;
    form.resize(100, 80);
    form.show();
    int moves = 0;
    form.OnFormMoved = [&](QObject* sender) {
        EXPECT_EQ(sender, &form);
        ++moves;
    };
    // Update counts nest, so two increments need two decrements before moves notify again. An
    // extra decrement leaves the count at 0.
    form.IncUpdateCount();
    form.IncUpdateCount();
    form.move(40, 50);
    form.DecUpdateCount();
    form.move(41, 50);
    // Both moves happen while the count is above 0, so neither fires OnFormMoved.
    EXPECT_EQ(moves, 0);
    form.DecUpdateCount();
    form.DecUpdateCount(); // never below 0
    EXPECT_EQ(form.UpdateCount(), 0);
    form.move(60, 70);
    // Once the count is 0, a move by the program fires OnFormMoved exactly once, with the form as
    // sender.
    EXPECT_EQ(moves, 1);
}

// A move requested through the QWindow reaches the form as a window-system move. Each such move
// fires OnTryToMoveForm. When the form is not Moveable it returns to its old position and fires no
// OnFormMoved.
TEST(TqxAdvancedForm, UserMovesThroughTheWindowSystemObeyMoveable)
{
    TqxAdvancedForm form;
    form.resize(100, 80);
    form.move(100, 100);
    form.show();
    // Lets the window appear and handles its first move events before the counters are attached.
    QApplication::processEvents();
    int tries = 0, moves = 0;
    form.OnTryToMoveForm = [&](QObject*) { ++tries; };
    form.OnFormMoved = [&](QObject*) { ++moves; };
    const QPoint before = form.pos();
    form.SetMoveable(false);
    form.windowHandle()->setPosition(form.windowHandle()->position() + QPoint(30, 0));
    QApplication::processEvents();
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(form.pos(), before);
    form.SetMoveable(true);
    form.windowHandle()->setPosition(form.windowHandle()->position() + QPoint(30, 0));
    QApplication::processEvents();
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(form.pos(), before + QPoint(30, 0));
}

// With umfAnywhere the form follows the mouse offset from the press. Pressing at (10, 10) and
// moving to (15, 20) shifts it by (5, 10). OnFormMoved fires once, on release, and only if the
// form actually moved.
TEST(TqxAdvancedForm, DragAnywhereMovesAndNotifiesOnceOnRelease)
{
    TqxAdvancedForm form;
    form.SetUserMoveFormStyle(umfAnywhere);
    form.resize(100, 80);
    form.move(100, 100);
    form.show();
    int moves = 0;
    form.OnFormMoved = [&](QObject*) { ++moves; };
    const QPoint start = form.pos();
    SendMouse(form, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(form, QEvent::MouseMove, {15, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.pos(), start + QPoint(5, 10));
    EXPECT_EQ(moves, 0);
    SendMouse(form, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(moves, 1);
    // A click without moving notifies nothing.
    SendMouse(form, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(form, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(moves, 1);
}

// Each case must leave the form in place: a press on the x = 0 or y = 0 edge, a form that is not
// Moveable, or umfTitle, where a press in the client area does not drag.
TEST(TqxAdvancedForm, NoDragFromTheEdgeNorWhenNotMoveableOrByTitle)
{
    struct Case {
        const char* name;
        TUserMoveFormStyle style;
        bool moveable;
        QPoint press;
    };
    const Case cases[] = {
        {"x = 0", umfAnywhere, true, {0, 10}},
        {"y = 0", umfAnywhere, true, {10, 0}},
        {"not moveable", umfAnywhere, false, {10, 10}},
        {"by title only", umfTitle, true, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TqxAdvancedForm form;
        form.SetUserMoveFormStyle(c.style);
        form.SetMoveable(c.moveable);
        form.resize(100, 80);
        form.move(100, 100);
        form.show();
        int moves = 0;
        form.OnFormMoved = [&](QObject*) { ++moves; };
        const QPoint start = form.pos();
        SendMouse(form, QEvent::MouseButtonPress, c.press, Qt::LeftButton, Qt::LeftButton);
        SendMouse(form, QEvent::MouseMove, c.press + QPoint(5, 5), Qt::NoButton, Qt::LeftButton);
        SendMouse(form, QEvent::MouseButtonRelease, c.press + QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(form.pos(), start);
        EXPECT_EQ(moves, 0);
    }
}
