#pragma once
// A GIF reader for pictures that declare more pixels than are worth holding: it decodes the first
// image straight into a bitmap of the size it will be drawn at, so a small file that declares a
// huge screen costs what is shown, not what is declared.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The logical screen size of a GIF from its header; false for bytes that are not a GIF.
bool GifSize(const QByteArray& bytes, QSize* size);
// The part `source` of the picture (in the picture's own pixels), sampled down to `target`
// (never larger than `source`). Data that ends early leaves the rest transparent, as a viewer
// shows a file still arriving; a damaged header or image descriptor gives a null image and *error.
QImage GifDecodeScaled(const QByteArray& bytes, const QRect& source, const QSize& target, QString* error = nullptr);
