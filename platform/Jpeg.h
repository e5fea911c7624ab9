#pragma once
// JPEG through libjpeg: decompression with header reading and scanline output, compression
// with a quality setting.
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG (JFIF) file; on failure returns a null image and sets *error.
QImage JpegDecode(const QByteArray& bytes, QString* error = nullptr);
// Encodes as baseline JPEG with quality 1-100; returns empty bytes on failure.
QByteArray JpegEncode(const QImage& image, int quality = 90, QString* error = nullptr);
