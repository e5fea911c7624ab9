#pragma once
// JPEG through libjpeg: decompression with header reading and scanline output, compression
// with a quality setting.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Decodes a JPEG (JFIF) file; on failure returns a null image and sets *error.
QImage JpegDecode(const QByteArray& bytes, QString* error = nullptr);
// The size the file declares, from its header alone; false and *error for a damaged header.
// *progressive tells a progressive file, whose coefficients libjpeg keeps whole while it reads it.
bool JpegSize(const QByteArray& bytes, QSize* size, QString* error = nullptr, bool* progressive = nullptr);
// The part `source` of the picture (in its own pixels) at about `target` pixels (never more than
// `source`): libjpeg decodes at the smallest of its scales that still gives the target, so the
// memory follows what is drawn, not what the header declares. Null and *error on failure.
QImage JpegDecodeScaled(const QByteArray& bytes, const QRect& source, const QSize& target, QString* error = nullptr);
// Encodes as baseline JPEG with quality 1-100; returns empty bytes on failure.
QByteArray JpegEncode(const QImage& image, int quality = 90, QString* error = nullptr);
