#include "DrawGradientUnit.h"
#include "qxBackgroundImage.h"
#include "qxRandomNumber.h"

#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <set>
#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {

const QColor Backdrop(12, 34, 56);

// What the control paints over a backdrop of its parent's colour.
QImage Painted(QWidget& w)
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Backdrop);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

QImage Checker(int size, QColor a, QColor b)
{
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            img.setPixelColor(x, y, ((x / 2 + y / 2) % 2) ? a : b);
    return img;
}

TPicture Bitmap(const QImage& image)
{
    TPicture p;
    p.AssignImage(image);
    return p;
}

class CountingImage : public TqxBackgroundImage {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        TqxBackgroundImage::paintEvent(e);
    }
};

} // namespace

TEST(BackgroundImage, NewControl)
{
    TqxBackgroundImage img;
    EXPECT_EQ(img.size(), QSize(105, 105));
    EXPECT_EQ(img.BackgroundStyle(), BackgroundImage);
    EXPECT_EQ(img.BackgroundColor(), clAqua);
    EXPECT_EQ(img.SpreadColor(), clRed);
    EXPECT_EQ(img.GradientSteps(), 100);
    const QImage painted = Painted(img);
    for (int y = 0; y < painted.height(); y += 7)
        for (int x = 0; x < painted.width(); x += 7)
            ASSERT_EQ(painted.pixelColor(x, y), Backdrop) << "nothing until a picture is set";
}

// Each gradient puts the spread colour at its origin and the background colour at the far end.
TEST(BackgroundImage, StylesPaintTheirColours)
{
    const QColor spread = ToQColor(clRed), back = ToQColor(clAqua);
    struct Probe {
        QPoint at;
        QColor colour;
    };
    struct Case {
        TBackgroundStyle style;
        std::vector<Probe> probes;
    };
    const int last = 99;
    const Case cases[] = {
        {SingleColor, {{{0, 0}, back}, {{50, 50}, back}, {{last, last}, back}}},
        {VerticalSpread, {{{50, 0}, spread}, {{50, last}, back}}},
        {HorizontalSpread, {{{0, 50}, spread}, {{last, 50}, back}}},
        {MiddleSpread, {{{50, 0}, back}, {{50, last}, back}, {{50, 50}, spread}}},
        {CenterSpread, {{{0, 50}, back}, {{last, 50}, back}, {{50, 50}, spread}}},
        {DiagonalSpread, {{{0, 0}, spread}, {{last, last}, back}}},
        {ReDiagonalSpread, {{{last, 0}, spread}, {{0, last}, back}}},
        {OutSpread, {{{50, 50}, spread}, {{0, 0}, back}, {{last, 50}, back}}},
    };
    for (const Case& c : cases) {
        TqxBackgroundImage img;
        img.resize(100, 100);
        img.SetPicture(Bitmap(Checker(8, Qt::black, Qt::white)));
        img.SetBackgroundStyle(c.style);
        img.SetGradientSteps(50);
        const QImage painted = Painted(img);
        for (const Probe& p : c.probes) {
            const QColor got = painted.pixelColor(p.at);
            // the middle lines of the two-sided fills fall between two bands
            EXPECT_LE(std::abs(got.red() - p.colour.red()) + std::abs(got.green() - p.colour.green()) +
                          std::abs(got.blue() - p.colour.blue()),
                      24)
                << TqxBackgroundImage::StyleName(c.style).toStdString() << " at " << p.at.x() << "," << p.at.y()
                << " got " << got.name().toStdString();
        }
    }
}

// Whether a setter repainted: a neighbour in the same window is asked to repaint after it, and
// the window paints all it has waiting at once, so once the neighbour has painted, a repaint the
// setter asked for has happened too.
TEST(BackgroundImage, GradientStepsAtLeastTwoAndRepaint)
{
    QWidget page;
    page.resize(200, 200);
    auto* img = new CountingImage;
    img->setParent(&page);
    img->setGeometry(0, 0, 100, 100);
    img->SetBackgroundStyle(VerticalSpread);
    auto* soused = new CountingImage;
    soused->setParent(&page);
    soused->setGeometry(100, 100, 100, 100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto prekresleno = [&](const std::function<void()>& zmena) {
        soused->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return soused->paints > 0; }, 20000)) << "the first paint";
        img->paints = soused->paints = 0;
        zmena();
        soused->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return soused->paints > 0; }, 20000));
        return img->paints;
    };
    for (std::uint16_t v : {0, 1}) {
        EXPECT_EQ(prekresleno([&] { img->SetGradientSteps(v); }), 0) << "no repaint for " << v;
        EXPECT_EQ(img->GradientSteps(), 2) << v;
    }
    EXPECT_GE(prekresleno([&] { img->SetGradientSteps(2); }), 1);
    EXPECT_GE(prekresleno([&] { img->SetGradientSteps(65535); }), 1);
    EXPECT_EQ(img->GradientSteps(), 65535);
}

TEST(BackgroundImage, PictureStyles)
{
    const QImage checker = Checker(10, QColor(200, 0, 0), QColor(0, 0, 200));
    TqxBackgroundImage img;
    img.resize(35, 35);

    // tiled with an empty picture: the parent's area stays as it was
    img.SetBackgroundStyle(TiledImage);
    EXPECT_EQ(Painted(img).pixelColor(20, 20), Backdrop);

    img.SetPicture(Bitmap(checker));
    const QImage tiled = Painted(img);
    for (QPoint p : {QPoint(3, 4), QPoint(13, 24), QPoint(34, 31)})
        EXPECT_EQ(tiled.pixelColor(p), checker.pixelColor(p.x() % 10, p.y() % 10)) << p.x() << "," << p.y();

    // a gradient hides the picture; back to the picture style it shows again, unchanged
    img.SetBackgroundStyle(OutSpread);
    EXPECT_NE(Painted(img).pixelColor(3, 4), checker.pixelColor(3, 4));
    img.SetBackgroundStyle(BackgroundImage);
    const QImage plain = Painted(img);
    EXPECT_EQ(plain.pixelColor(3, 4), checker.pixelColor(3, 4));
    EXPECT_EQ(plain.pixelColor(20, 20), Backdrop) << "at its own size, not tiled";

    img.SetCenter(true);
    EXPECT_EQ(Painted(img).pixelColor(12 + 3, 12 + 4), checker.pixelColor(3, 4));
    EXPECT_EQ(Painted(img).pixelColor(3, 4), Backdrop);
    img.SetStretch(true);
    EXPECT_EQ(Painted(img).pixelColor(34, 34), checker.pixelColor(9, 9));

    // transparent: the bitmap's bottom-left colour is left out
    img.SetStretch(false);
    img.SetCenter(false);
    img.SetTransparent(true);
    const QImage transparent = Painted(img);
    const QColor key = checker.pixelColor(0, 9);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(transparent.pixelColor(x, y), checker.pixelColor(x, y) == key ? Backdrop : checker.pixelColor(x, y));

    img.SetAutoSize(true);
    EXPECT_EQ(img.size(), QSize(10, 10));
}

// A metafile is kept, not drawn: a framed placeholder crossed corner to corner stands at the
// picture's own size, centred and stretched like a picture, and in tiles.
TEST(BackgroundImage, MetafileShowsAFramedPlaceholder)
{
    // A placeable metafile of 100 x 100 units at 96 units per inch: 100 x 100 pixels.
    TPicture meta;
    meta.LoadFromBytes(TGraphicKind::Metafile,
                       QByteArray::fromHex("d7cdc69a0000000000006400640060000000000000") + QByteArray(40, '\x03'));
    ASSERT_EQ(QSize(meta.Width(), meta.Height()), QSize(100, 100));
    TqxBackgroundImage img;
    img.resize(140, 140);
    img.SetPicture(meta);
    // The lines are dashed: a point counts as on a line when a pixel next to it is drawn.
    auto marked = [](const QImage& shot, QPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (shot.rect().contains(p + QPoint(dx, dy)) && shot.pixelColor(p + QPoint(dx, dy)) != Backdrop)
                    return true;
        return false;
    };
    const struct {
        const char* name;
        TBackgroundStyle style;
        bool center, stretch;
        std::vector<QPoint> lines, clear;
    } cases[] = {
        {"at its own size", BackgroundImage, false, false,
         {{0, 0}, {99, 50}, {50, 99}, {50, 50}, {25, 25}, {75, 24}},
         {{120, 120}, {50, 20}, {101, 50}, {50, 101}}},
        {"centred", BackgroundImage, true, false, {{20, 20}, {119, 70}, {70, 70}}, {{10, 10}, {130, 130}, {70, 40}}},
        {"stretched", BackgroundImage, false, true, {{0, 0}, {139, 70}, {70, 139}, {70, 70}}, {{70, 30}, {30, 70}}},
        {"tiled", TiledImage, false, false, {{0, 0}, {100, 100}, {120, 100}, {120, 120}}, {{50, 20}, {120, 110}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        img.SetBackgroundStyle(c.style);
        img.SetCenter(c.center);
        img.SetStretch(c.stretch);
        const QImage shot = Painted(img);
        for (QPoint p : c.lines)
            EXPECT_TRUE(marked(shot, p)) << p.x() << "," << p.y();
        for (QPoint p : c.clear)
            EXPECT_FALSE(marked(shot, p)) << p.x() << "," << p.y();
    }
    // The bytes stay as they were read, whatever was drawn.
    EXPECT_EQ(img.Picture().Kind(), TGraphicKind::Metafile);
}

TEST(BackgroundImage, SwatchShowsSystemColour)
{
    TqxBackgroundImage swatch;
    swatch.resize(20, 10);
    swatch.SetBackgroundStyle(SingleColor);
    swatch.SetBackgroundColor(clBtnFace);
    EXPECT_EQ(Painted(swatch).pixelColor(5, 5), ToQColor(ColorToRGB(clBtnFace)));
}

TEST(BackgroundImage, StyleNames)
{
    const char* names[] = {"BackgroundImage", "TiledImage",     "SingleColor",      "VerticalSpread", "MiddleSpread",
                           "HorizontalSpread", "CenterSpread", "DiagonalSpread", "ReDiagonalSpread", "OutSpread"};
    for (int i = 0; i <= OutSpread; ++i) {
        EXPECT_EQ(TqxBackgroundImage::StyleName(static_cast<TBackgroundStyle>(i)), QString::fromLatin1(names[i]));
        EXPECT_EQ(TqxBackgroundImage::StyleFromName(QString::fromLatin1(names[i])), i);
    }
    EXPECT_EQ(TqxBackgroundImage::StyleFromName(QStringLiteral("Other")), -1);
    EXPECT_EQ(EyeDropperCursor().hotSpot(), QPoint(0, 0));
}

// ---- random number ----------------------------------------------------------------------------

namespace {

// Hands out the given values of the generator in turn, and counts the draws.
struct Sequence {
    explicit Sequence(std::vector<Extended> v) : values(std::move(v))
    {
        TqxRandomNumber::Source = [this] { return values[static_cast<size_t>(draws++) % values.size()]; };
    }
    ~Sequence() { TqxRandomNumber::Source = saved; }
    std::vector<Extended> values;
    int draws = 0;
    std::function<Extended()> saved = TqxRandomNumber::Source;
};

} // namespace

TEST(RandomNumber, RangesAndKinds)
{
    struct Case {
        TNumberType type;
        Extended min, max;
        Extended r;
        Extended expected;
    } cases[] = {
        {tntInteger, 1, 6, 0, 1},
        {tntInteger, 1, 6, 0.5L, 3},
        {tntInteger, 1, 6, 0.99999L, 5},
        {tntInteger, -3, 0, 0.5L, -1}, // truncated towards zero
        {tntInteger, 5, 2, 0.7L, 5},   // Max below Min: Max becomes Min
        {tntInteger, 4, 4, 0.9L, 4},
        {tntReal, 0, 1, 0.25L, 0.25L},
        {tntReal, -2, 2, 0.75L, 1},
        {tntReal, 3, -1, 0.5L, 3},
    };
    for (const Case& c : cases) {
        Sequence seq({c.r});
        TqxRandomNumber n;
        n.NumberType = c.type;
        n.Min = c.min;
        n.Max = c.max;
        EXPECT_EQ(n.GetRandomNumber(), c.expected) << static_cast<double>(c.min) << ".." << static_cast<double>(c.max);
        EXPECT_GE(n.Max, n.Min);
    }
}

TEST(RandomNumber, FixedOrNewAtEveryRead)
{
    {
        Sequence seq({0.1L, 0.6L, 0.3L});
        TqxRandomNumber n;
        EXPECT_EQ(seq.draws, 0) << "nothing is drawn before the first read";
        EXPECT_EQ(n.GetRandomNumber(), 0.1L);
        EXPECT_EQ(n.GetRandomNumber(), 0.1L);
        EXPECT_EQ(seq.draws, 1);
    }
    {
        Sequence seq({0.1L, 0.6L, 0.3L});
        TqxRandomNumber n;
        n.GenerateWhen = gwAfterAccess;
        EXPECT_EQ(n.GetRandomNumber(), 0.1L);
        EXPECT_EQ(n.GetRandomNumber(), 0.6L);
        EXPECT_EQ(n.GetRandomNumber(), 0.3L);
    }
    // The program's own generator: integers 1 to 5 for Min 1 and Max 6, all of them in time.
    TqxRandomNumber dice;
    dice.NumberType = tntInteger;
    dice.Min = 1;
    dice.Max = 6;
    dice.GenerateWhen = gwAfterAccess;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const Extended v = dice.GetRandomNumber();
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        ASSERT_EQ(v, std::trunc(v));
        seen.insert(static_cast<int>(v));
    }
    EXPECT_EQ(seen.size(), 5u);
}
