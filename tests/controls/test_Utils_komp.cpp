/*
 * Tests the image and clipboard helpers on small Qt images with known pixels. BlurBitmap blurs a
 * whole image in place and converts it to RGB888. BlurBitmapRect blurs only a rectangle whose
 * corners it may swap and clamp. DrawDottedFrame XORs a dotted outline through a QPainter, so
 * drawing it twice restores the image. ClipboardHasBitmap is checked against text, image and empty
 * clipboard contents.
 */
#include "Utils_komp.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <gtest/gtest.h>

TEST(BlurBitmap, AveragesTheFourNeighboursInPlace)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixelColor(1, 0, QColor(200, 100, 40)); // above (1, 1)
    image.setPixelColor(2, 2, QColor(80, 0, 0));     // below (2, 1)
    // Only (1, 1) and (2, 1) have four neighbours in a 4×3 image, so only they can change. The
    // pass rewrites pixels it later reads as neighbours.
    BlurBitmap(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // (1, 1): above (200, 100, 40), others black.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(50, 25, 10));
    // (2, 1): its left neighbour is already blurred: (50 + 80) / 4, 25 / 4, 10 / 4.
    EXPECT_EQ(image.pixelColor(2, 1), QColor(32, 6, 2));
    // The border stays.
    EXPECT_EQ(image.pixelColor(1, 0), QColor(200, 100, 40));
    EXPECT_EQ(image.pixelColor(3, 1), QColor(Qt::black));
}

TEST(BlurBitmap, TwoByTwoOnlyChangesTheDepth)
{
    // A 2×2 image has no interior pixel, so nothing is blurred and only the format conversion
    // shows.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(0, 0, QColor(200, 0, 0));
    BlurBitmap(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(10, 20, 30));
}

TEST(BlurBitmapRect, SwapsAndClampsTheCorners)
{
    QImage image(6, 6, QImage::Format_RGB888);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::black);
    // The reference is blurred with ordered corners; the black pixel at (0, 0) gives the blur
    // something to spread. Swapped, out-of-range corners must then clamp to the same interior rows
    // and columns 1 to 4 of the 6×6 image.
    QImage expected = image;
    BlurBitmapRect(expected, 1, 1, 4, 4);
    BlurBitmapRect(image, 100, 100, -5, -5);
    EXPECT_EQ(image, expected);
}

TEST(DrawDottedFrame, XorsEveryOtherEdgePixelAndRestoresOnTheSecondRun)
{
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x20, 0x30));
    const QImage original = image;
    const QRect rect(1, 1, 8, 6); // left 1, top 1, right 9, bottom 7
    {
        QPainter p(&image);
        DrawDottedFrame(p, RGB(0xFF, 0x0F, 0x00), rect);
    }
    // XOR with (0xFF, 0x0F, 0x00) flips the red and green bits and leaves blue unchanged, so a
    // touched pixel has exactly this colour.
    const QColor xored(0x10 ^ 0xFF, 0x20 ^ 0x0F, 0x30);
    struct Case {
        int x, y;
        bool changed;
    };
    const Case cases[] = {
        {1, 1, false}, {2, 1, true}, {3, 1, false}, {8, 1, true}, {9, 1, false}, // top edge, corners untouched
        {2, 7, true},  {8, 7, true}, {1, 2, true},  {1, 3, false}, {9, 6, true},  // bottom, left, right
        {9, 7, false}, {4, 4, false},                                            // corner, inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.x).arg(c.y).toStdString());
        EXPECT_EQ(image.pixelColor(c.x, c.y), c.changed ? xored : original.pixelColor(c.x, c.y));
    }
    {
        QPainter p(&image);
        // XOR is its own inverse, so the second identical frame must bring back every pixel.
        DrawDottedFrame(p, RGB(0xFF, 0x0F, 0x00), rect);
    }
    EXPECT_EQ(image, original);
}

TEST(DrawDottedFrame, OnePixelWideTouchesNoTopOrBottomPixel)
{
    QImage image(5, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // With width 1, the top and bottom edges have no pixel between the untouched corners. The
        // left edge is still dotted: white XOR white gives black at (2, 2).
        DrawDottedFrame(p, RGB(0xFF, 0xFF, 0xFF), QRect(2, 1, 1, 5));
    }
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(x, 6), QColor(Qt::white));
    }
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
}

TEST(ClipboardHasBitmap, OnlyAPictureCounts)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Text alone must not count as a bitmap; after setImage it does, and clear() removes it again.
    clipboard->setText(QStringLiteral("text"));
    EXPECT_FALSE(ClipboardHasBitmap());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    clipboard->setImage(image);
    EXPECT_TRUE(ClipboardHasBitmap());
    clipboard->clear();
    EXPECT_FALSE(ClipboardHasBitmap());
}
