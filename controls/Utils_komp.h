#pragma once
// A bitmap blur, a dotted XOR frame and a clipboard test shared by the controls and dialogs.
#include "Graphics.h"

#include <QImage>
#include <QRect>

class QPainter;

// Blurs the pixels from (x1, y1) to (x2, y2) in place, each byte the average of its four
// neighbours' (the left and upper ones already blurred); the one-pixel border is never touched.
// The bitmap becomes 24 bits a pixel.
void BlurBitmapRect(QImage& bitmap, int x1, int y1, int x2, int y2);
// Blurs everything but the one-pixel border.
void BlurBitmap(QImage& bitmap);

// A dotted frame on the rectangle's edges, every other pixel XOR-ed with the value (0x00BBGGRR);
// the corners stay untouched, and drawing it again restores the pixels.
void DrawDottedFrame(QPainter& canvas, TColor xorValue, const QRect& rect);

// True when the clipboard holds a picture that loads as a bitmap.
bool ClipboardHasBitmap();

// A one-pixel three-dimensional frame on the rectangle's edges: top and left in the first
// colour, bottom and right in the second.
void Frame3D(QPainter& canvas, const QRect& rect, TColor topLeft, TColor bottomRight);
