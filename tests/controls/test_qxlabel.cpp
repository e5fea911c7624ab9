/*
 * Tests TqxLabel by comparing its size with QFontMetrics measurements and by grabbing the drawn
 * widget and looking for dark pixels. BigFont gives every test the same 20-point black Arial, so
 * the label and the test measure with one font. Shot turns a grab into an RGB32 image, Dark
 * decides which pixels are ink, and InkOf reduces an image to where its ink lies and how much
 * there is. The rotation tests compare that position with the middle of the label to tell which
 * way the text runs. VyskaRadku gives the height a multi-line caption is expected to auto-size to.
 */
#include "QtPrinters.h"
#include "qxLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TFont BigFont()
{
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.Size = 20;
    f.Color = clBlack;
    return f;
}

// Converting to RGB32 makes pixel() return plain QRgb values, and makes two shots compared with ==
// share one format.
QImage Shot(TqxLabel& l) { return l.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A pixel is ink only when all three channels are below 110, so pale antialiased edges on the
// white backgrounds used here do not count.
bool Dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }

// Where the ink of the text lies: its mean position and how much there is.
struct Ink {
    double x = 0, y = 0;
    int count = 0;
};
// Mean position of the ink pixels: ink at x = 2 and x = 4 gives x = 3 and count 2.
Ink InkOf(const QImage& img)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Dark(img.pixel(x, y))) {
                ink.x += x, ink.y += y, ++ink.count;
            }
    // With no ink the count stays 0 and x and y stay 0, which also avoids dividing by zero.
    if (ink.count)
        ink.x /= ink.count, ink.y /= ink.count;
    return ink;
}

} // namespace

// The height the drawing lays lines of a caption out in: each line at the font's line pitch,
// which holds its leading too.
static int VyskaRadku(const QStringList& radky)
{
    const QFontMetrics fm(BigFont().ToQFont());
    // Zero or one line is the line count times the line pitch, so an empty list gives 0.
    if (radky.size() < 2)
        return int(radky.size()) * fm.height();
    // The 10000-pixel box is wide enough that nothing wraps, so the height comes from the line
    // breaks alone.
    return fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, radky.join(u'\n')).height();
}

TEST(QxLabel, NewLabelSizesToItsCaption)
{
    TqxLabel l;
    EXPECT_TRUE(l.AutoSize());
    EXPECT_TRUE(l.ParentFont());
    EXPECT_TRUE(l.ParentColor());
    EXPECT_EQ(l.Angle(), 0);
    l.SetFont(BigFont());
    const QFontMetrics fm(BigFont().ToQFont());
    struct Case {
        QString caption;
        int lines;
        QString widest;
    };
    // CR LF, a lone LF and a lone CR each end a line; an empty line and a trailing break add no
    // line, so "AAA\rB\nC\r\n" has 3.
    const Case cases[] = {
        {QStringLiteral("Slovo"), 1, QStringLiteral("Slovo")},
        {QStringLiteral("A\r\nBBB"), 2, QStringLiteral("BBB")},
        {QStringLiteral("AAAA\n\nB"), 2, QStringLiteral("AAAA")},    // the empty line adds nothing
        {QStringLiteral("AAA\rB\nC\r\n"), 3, QStringLiteral("AAA")},
    };
    for (const Case& c : cases) {
        l.SetCaption(c.caption);
        EXPECT_EQ(l.height(), VyskaRadku(TqxLabel::CaptionLines(c.caption))) << c.caption.toStdString();
        EXPECT_GE(l.height(), c.lines * fm.height()) << c.caption.toStdString();
        EXPECT_EQ(TqxLabel::CaptionLines(c.caption).size(), c.lines) << c.caption.toStdString();
        // The width is exactly the widest line's advance, with no margin added.
        EXPECT_EQ(l.width(), fm.horizontalAdvance(c.widest)) << c.caption.toStdString();
    }
}

TEST(QxLabel, RotatedSizeFollowsTheAngle)
{
    TqxLabel l;
    l.SetFont(BigFont());
    l.SetCaption(QStringLiteral("Otočený text"));
    const QFontMetrics fm(BigFont().ToQFont());
    const int w = fm.horizontalAdvance(l.Caption()), h = fm.height();
    struct Case {
        int angle;
        QSize size;
    };
    // 90, 270 and -90 swap width and height; every angle except 0 adds 1 to each side. At 45 with
    // w = 100 and h = 20: 70.7 + 1 + 14.1 = 85.8, cut to 85.
    const Case cases[] = {
        {90, {h + 1, w + 1}},
        {270, {h + 1, w + 1}},
        {-90, {h + 1, w + 1}},
        {180, {w + 1, h + 1}},
        {360, {w + 1, h + 1}},  // drawn unrotated, but sized as a rotated label
        {45, {int(std::cos(M_PI / 4) * w + 1 + std::sin(M_PI / 4) * h),
              int(std::sin(M_PI / 4) * w + 1 + std::cos(M_PI / 4) * h)}},
    };
    for (const Case& c : cases) {
        l.SetAngle(c.angle);
        EXPECT_EQ(l.size(), c.size) << c.angle;
    }
    l.SetAngle(0);
    // Angle 0 gets no extra pixel, unlike 360.
    EXPECT_EQ(l.size(), QSize(w, h));
}

TEST(QxLabel, EffectsWidenTheAutoSize)
{
    struct Case {
        TDirection shadow;
        int shadowDepth;
        TDirection highlight;
        int highlightDepth;
        int angle;
        QSize grow;
    };
    // Opposite sides add up (2 + 1 = 3), the same side takes the larger depth (2 against 1 gives
    // 2), and a diagonal grows both axes.
    const Case cases[] = {
        {diDownRight, 3, diNone, 0, 0, {3, 3}},
        {diLeft, 2, diRight, 1, 0, {3, 0}},       // opposite sides add up
        {diRight, 2, diRight, 1, 0, {2, 0}},      // same side: the farther one
        {diNone, 0, diUp, 4, 0, {0, 4}},
        {diDownRight, 3, diUpLeft, 1, 90, {4, 4}}, // rotated: each side's reach
    };
    for (const Case& c : cases) {
        TqxLabel l;
        l.SetFont(BigFont());
        l.SetCaption(QStringLiteral("Stín"));
        l.SetAngle(c.angle);
        // Measured after the angle is set, so the difference holds only the effects' growth.
        const QSize plain = l.size();
        TTextEffects fx;
        fx.SetShadowDirection(c.shadow);
        fx.SetShadowDepth(std::uint8_t(c.shadowDepth));
        fx.SetHighlightDirection(c.highlight);
        fx.SetHighlightDepth(c.highlightDepth);
        l.SetTextEffects(fx);
        EXPECT_EQ(l.size() - plain, c.grow) << c.shadow << " " << c.highlight << " " << c.angle;
    }
}

TEST(QxLabel, AutoSizeResetsLayoutToTop)
{
    TqxLabel l;
    l.SetAutoSize(false);
    l.SetLayout(tlBottom);
    EXPECT_EQ(l.Layout(), tlBottom);
    l.SetAutoSize(true);
    EXPECT_EQ(l.Layout(), tlTop);
}

TEST(QxLabel, TransparentLabelLeavesItsBackground)
{
    QWidget host;
    host.resize(200, 100);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 255));
    host.setPalette(pal);
    host.setAutoFillBackground(true);
    auto* l = new TqxLabel(&host);
    l->SetFont(BigFont());
    l->SetCaption(QStringLiteral("a"));
    l->SetAutoSize(false);
    l->setGeometry(10, 10, 150, 60);
    l->SetColor(clYellow);
    // The pixel (150, 60) lies inside the label's rectangle from (10, 10) to (159, 69), near its
    // bottom-right corner.
    auto corner = [&] { return QColor(host.grab().toImage().pixel(150, 60)); };
    EXPECT_EQ(corner(), QColor(255, 255, 0));
    l->SetParentColor(true);
    // ParentColor wins over the yellow set earlier, so the label fills with the host's magenta.
    EXPECT_EQ(corner(), QColor(255, 0, 255)); // filled with the parent's colour
    l->SetColor(clAqua);
    l->SetTransparent(true);
    // Transparent wins even with aqua set: the host's magenta shows through.
    EXPECT_EQ(corner(), QColor(255, 0, 255)); // not filled at all
}

TEST(QxLabel, RotatedTextRunsTheRightWay)
{
    // "M" heavy at the start, light dots after: the start of the text carries the ink.
    TqxLabel l;
    l.SetFont(BigFont());
    // A white background leaves only the text dark.
    l.SetColor(clWhite);
    l.SetCaption(QStringLiteral("MMMM.........."));
    const Ink flat = InkOf(Shot(l));
    // At least 50 ink pixels, so the centroid checks below are not noise.
    ASSERT_GT(flat.count, 50);
    EXPECT_LT(flat.x, l.width() / 2.0);

    l.SetAngle(90); // counter-clockwise: the text runs upwards, its start at the bottom
    const QImage up = Shot(l);
    EXPECT_GT(l.height(), l.width());
    const Ink upInk = InkOf(up);
    // About the same amount of ink, within a quarter, shows that rotation neither clipped nor
    // doubled the text.
    EXPECT_NEAR(upInk.count, flat.count, flat.count / 4);
    EXPECT_GT(upInk.y, l.height() / 2.0);

    l.SetAngle(270); // runs downwards
    const Ink downInk = InkOf(Shot(l));
    EXPECT_LT(downInk.y, l.height() / 2.0);

    l.SetAngle(180); // upside down: the start on the right
    EXPECT_GT(InkOf(Shot(l)).x, l.width() / 2.0);

    // The text stays inside the label at every quarter.
    for (int angle : {90, 180, 270, 45, 135, 225, 315}) {
        l.SetAngle(angle);
        // The diagonal angles are included: the ink count staying within a quarter shows nothing
        // is cut off.
        EXPECT_NEAR(InkOf(Shot(l)).count, flat.count, flat.count / 4) << angle;
    }
}

TEST(QxLabel, RotatedLabelShowsOnlyTheFirstLine)
{
    TqxLabel two, one;
    for (TqxLabel* l : {&two, &one}) {
        l->SetFont(BigFont());
        l->SetColor(clWhite);
        l->SetAngle(90);
    }
    two.SetCaption(QStringLiteral("První\r\nDruhý řádek je delší"));
    one.SetCaption(QStringLiteral("První"));
    EXPECT_EQ(two.size(), one.size());
    // QImage equality compares every pixel, so the second line draws nothing at all.
    EXPECT_EQ(Shot(two), Shot(one));
    EXPECT_GT(InkOf(Shot(one)).count, 30);
    // Unrotated, both lines show.
    two.SetAngle(0);
    EXPECT_EQ(two.height(), VyskaRadku({QStringLiteral("První"), QStringLiteral("Druhý řádek je delší")}));
}

TEST(QxLabel, NegativeAngleDrawsAsItsPositiveTwin)
{
    TqxLabel a, b;
    for (TqxLabel* l : {&a, &b}) {
        l->SetFont(BigFont());
        l->SetColor(clWhite);
        l->SetCaption(QStringLiteral("Úhel"));
    }
    a.SetAngle(-90);
    b.SetAngle(270);
    EXPECT_EQ(Shot(a), Shot(b));
    a.SetAngle(360);
    b.SetAngle(0);
    // 360 is sized as rotated (one pixel larger each way) while 0 is not.
    EXPECT_EQ(a.size(), b.size() + QSize(1, 1));
}

TEST(QxLabel, ShadowIsDrawnBesideTheText)
{
    TqxLabel l;
    l.SetFont(BigFont());
    l.SetColor(clWhite);
    l.SetCaption(QStringLiteral("I"));
    // The text's ink bounding box, built by uniting 1×1 rectangles of dark pixels.
    const QRect textInk = [&] {
        const QImage img = Shot(l);
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (Dark(img.pixel(x, y)))
                    r |= QRect(x, y, 1, 1);
        return r;
    }();
    TTextEffects fx;
    fx.SetShadowDirection(diDownRight);
    fx.SetShadowDepth(3);
    fx.SetShadowColor(clRed);
    l.SetTextEffects(fx);
    const QImage img = Shot(l);
    QRect red;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            // Strong red with weak green and blue marks shadow pixels only.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                red |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(red.isEmpty());
    // A down-right shadow of depth 3 ends 3 pixels right of and 3 below the text's own ink.
    EXPECT_EQ(red.bottomRight(), textInk.bottomRight() + QPoint(3, 3));
}
