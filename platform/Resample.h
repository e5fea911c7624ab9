#pragma once
// Resampling of a picture to another size with a triangle (tent) filter, done separably along
// rows and then columns. Shrinking widens the tent to the size of one target pixel in source
// pixels, so every source pixel takes part and fine lines do not vanish; enlarging interpolates
// linearly between neighbours. `width` bounds the window the weights are gathered from (in tent
// radii; at least 1), so a wide window costs time but never changes the tent.
#include <QImage>
#include <QSize>

QImage Resample(const QImage& source, const QSize& target, double width = 1.0);
