#pragma once
// Centred drawing that never overflows its rectangle: the previews of the property dialogs.
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class TPicture;

// Draws the graphic centred in the rectangle, shrunk with its aspect ratio kept when it does
// not fit; never enlarged. A bitmap is drawn transparent (its bottom-left pixel's colour).
void SmartDrawGraphic(QPainter& canvas, const QRect& rect, const TPicture& graphic);
// Writes the text centred with the painter's font, only when it fits in both directions.
void SmartDrawText(QPainter& canvas, const QRect& rect, const QString& text);
