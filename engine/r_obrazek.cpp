#include "r_obrazek.h"

// Only passes the parent on; the behaviour comes from TrtViditelna and TbaseImage.
TrtImage::TrtImage(QWidget* parent) : TrtViditelna<TbaseImage>(parent) {}

TrtImage::~TrtImage() = default;
