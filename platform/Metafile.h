#pragma once
// Draws metafile pictures (enhanced metafiles and placeable Windows metafiles). A metafile is
// outside input: it is walked record by record and refused when it is damaged or would cost too
// much to draw; a refused one draws nothing and the caller shows its placeholder. A drawing is
// made once per picture and size and kept.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>

class QPainter;

// Why a metafile is not drawn; Ok when it may be.
enum class TMetafileCheck { Ok, Damaged, TooLarge, UnknownKind };

// Walks the records without drawing: the whole file is records of sane sizes, ending with the
// end record, within the bounds on bytes and records.
TMetafileCheck MetafileCheck(const QByteArray& bytes);

// The metafile drawn into an image of the given size (transparent where it draws nothing); a null
// image when it is refused or its library gives up.
QImage MetafileImage(const QByteArray& bytes, QSize size);

// Draws the metafile stretched into the rectangle; false when it is refused (nothing drawn).
bool DrawMetafile(QPainter& painter, const QRect& rect, const QByteArray& bytes);

// The bounds on what a metafile may cost before it is drawn.
constexpr qsizetype MaxMetafileBytes = 16 * 1024 * 1024;
constexpr int MaxMetafileRecords = 100000;
// Pixels of one bitmap inside a metafile.
constexpr qint64 MaxMetafileBitmapPixels = 4096LL * 4096;

// Forgets every kept drawing (tests, and the benches' cold runs).
void ForgetMetafileDrawings();

// Turns metafile bytes that the check has passed into an SVG document (empty when it gives up).
using TMetafileConverter = std::function<QByteArray(bool enhanced, const QByteArray& bytes)>;
// By default the helper program beside the program converts; the fuzz targets convert in their
// own process, the tests through helpers of their own. An empty converter restores the default.
void SetMetafileConverter(TMetafileConverter converter);
