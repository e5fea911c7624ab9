#pragma once
// The tile fill, the solid fill and the seven gradient fills. Each draws from the painter's
// origin over width x height pixels, with the pen and brush left as it last set them.
#include "Graphics.h"

#include <QImage>
#include <cstdint>

class QPainter;
class TPicture;

// Tiles a graphic; the last tiles are cut only by the painter. An empty graphic draws nothing.
void DrawTiled(QPainter& canvas, int width, int height, const QImage& graphic);
void DrawTiled(QPainter& canvas, int width, int height, const TPicture& graphic);
// Fills the area with one colour.
void DrawSolid(QPainter& canvas, int width, int height, TColor color);

// Bands from the first colour at the top to the second at the bottom.
void DrawVerticalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);
// The first colour at the top and bottom edges, the second at the horizontal middle line.
void DrawMiddleSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);
// Bands from the first colour at the left to the second at the right.
void DrawHorizontalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);
// The first colour at the left and right edges, the second at the vertical middle line.
void DrawCenterSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);
// Lines parallel to the bottom-left/top-right diagonal: the first colour at the top-left corner.
void DrawDiagonalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);
// Lines parallel to the top-left/bottom-right diagonal: the first colour at the top-right corner.
void DrawReDiagonalSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);
// Concentric rectangles: the second colour outside, the first in the middle.
void DrawOutSpread(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps);

// The colour of band `index` of `intervals` equal steps from color1 to color2 (both resolved
// to RGB), each channel rounded to the nearest integer, halves to even.
TColor GradientBandColor(TColor color1, TColor color2, long double index, long double intervals);
