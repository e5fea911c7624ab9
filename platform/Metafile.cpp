#include "Metafile.h"

#include "MetafileHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPaintDevice>
#include <QSvgRenderer>
#include <QtEndian>

#include <list>
#include <memory>

namespace {

quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
constexpr quint32 EmfSignature = 0x464D4520u; // " EMF"

bool IsEnhanced(const QByteArray& b) { return b.size() >= 88 && u32(b, 0) == 1 && u32(b, 40) == EmfSignature; }
bool IsPlaceable(const QByteArray& b) { return b.size() >= 22 && u32(b, 0) == PlaceableKey; }

// The bitmap whose header starts at `header`, inside a record ending at `end`: refused when it has
// more pixels than a picture may, or more colours in its table than any bitmap holds. The
// libraries set aside memory for both before reading any.
TMetafileCheck CheckBitmap(const QByteArray& b, qsizetype header, qsizetype end)
{
    if (header <= 0 || end - header < 12)
        return TMetafileCheck::Ok;
    qint64 width = 0;
    qint64 height = 0;
    // The header is one of the known ones, whole inside its record: libwmf reads forever past a
    // header that claims no size.
    const quint32 headerSize = u32(b, header);
    if ((headerSize != 12 && (headerSize < 40 || headerSize > 124)) || headerSize > quint64(end - header))
        return TMetafileCheck::Damaged;
    if (headerSize == 12) { // the old OS/2 header, of 16-bit sides and no count of colours
        width = u16(b, header + 4);
        height = u16(b, header + 6);
    } else {
        width = qint32(u32(b, header + 4));
        height = qint32(u32(b, header + 8)); // negative for rows from the top
        if (u32(b, header + 32) > 256)
            return TMetafileCheck::Damaged;
    }
    return std::abs(width) * std::abs(height) > MaxMetafileBitmapPixels ? TMetafileCheck::TooLarge : TMetafileCheck::Ok;
}

// Where an enhanced metafile's bitmap records hold the offset of their bitmap's header.
qsizetype EnhancedBitmapHeaderField(quint32 type)
{
    switch (type) {
    case 76: case 77: case 78: case 114: case 116: return 84; // bit, stretch, mask, alpha, transparent blits
    case 79: return 96;                                        // parallelogram blit
    case 80: case 81: return 48;                               // device-independent bits
    case 93: case 94: return 16;                               // pattern brushes
    default: return 0;
    }
}

// Where a Windows metafile's bitmap record holds its bitmap's header, 0 when it holds none.
qsizetype WindowsBitmapHeader(quint16 function, quint64 bytes)
{
    // The blits come in two forms, with and without a bitmap; the one without has a fixed size.
    const bool withBitmap = bytes != (quint64(function >> 8) + 3) * 2;
    switch (function) {
    case 0x0940: return withBitmap ? 22 : 0; // DIBBITBLT
    case 0x0B41: return withBitmap ? 26 : 0; // DIBSTRETCHBLT
    case 0x0F43: return 28;                  // STRETCHDIB
    case 0x0D33: return 24;                  // SETDIBTODEV
    case 0x0142: return 10;                  // DIBCREATEPATTERNBRUSH
    default: return 0;
    }
}

TMetafileCheck CheckEnhanced(const QByteArray& b)
{
    qsizetype at = 0;
    int records = 0;
    while (b.size() - at >= 8) {
        const quint32 type = u32(b, at);
        const quint32 size = u32(b, at + 4);
        if (size < 8 || size % 4 || size > quint64(b.size() - at) || type < 1 || type > 122)
            return TMetafileCheck::Damaged;
        if (at == 0 && (type != 1 || size < 88))
            return TMetafileCheck::Damaged;
        if (++records > MaxMetafileRecords)
            return TMetafileCheck::TooLarge;
        if (type == 14) // EMR_EOF
            return TMetafileCheck::Ok;
        if (const qsizetype field = EnhancedBitmapHeaderField(type); field && field + 4 <= qsizetype(size)) {
            const quint32 offset = u32(b, at + field); // 0 when the record holds no bitmap
            if (const TMetafileCheck bitmap = offset >= 8 ? CheckBitmap(b, at + offset, at + size) : TMetafileCheck::Ok;
                bitmap != TMetafileCheck::Ok)
                return bitmap;
        }
        at += size;
    }
    return TMetafileCheck::Damaged;
}

TMetafileCheck CheckPlaceable(const QByteArray& b)
{
    constexpr qsizetype header = 22 + 18;
    if (b.size() < header || (u16(b, 22) != 1 && u16(b, 22) != 2) || u16(b, 24) != 9)
        return TMetafileCheck::Damaged;
    // libwmf sets aside the header's largest record before reading any: no record is larger
    // than the file.
    if (quint64(u32(b, 22 + 12)) * 2 > quint64(b.size()))
        return TMetafileCheck::Damaged;
    qsizetype at = header;
    int records = 0;
    while (b.size() - at >= 6) {
        const quint64 bytes = quint64(u32(b, at)) * 2;
        if (bytes < 6 || bytes > quint64(b.size() - at))
            return TMetafileCheck::Damaged;
        if (++records > MaxMetafileRecords)
            return TMetafileCheck::TooLarge;
        const quint16 function = u16(b, at + 4);
        if (function == 0) // META_EOF
            return TMetafileCheck::Ok;
        if (const qsizetype header = WindowsBitmapHeader(function, bytes)) {
            if (const TMetafileCheck bitmap = CheckBitmap(b, at + header, at + qsizetype(bytes)); bitmap != TMetafileCheck::Ok)
                return bitmap;
        }
        at += qsizetype(bytes);
    }
    return TMetafileCheck::Damaged;
}

// One metafile's drawing: its SVG form, made once, and its images at the sizes last asked for.
struct TDrawing {
    QByteArray bytes; // holds the bytes' buffer, so that a buffer at the same address is the same metafile
    std::unique_ptr<QSvgRenderer> svg; // null when refused
    std::list<QImage> images;          // the latest first
};

constexpr std::size_t KeptDrawings = 32;
constexpr std::size_t KeptSizes = 4;
constexpr qint64 MaxKeptPixels = 4096 * 4096;

std::list<std::shared_ptr<TDrawing>>& Drawings()
{
    static std::list<std::shared_ptr<TDrawing>> drawings;
    return drawings;
}

// The helper beside the program, started on the first metafile.
QByteArray HelperSvg(bool enhanced, const QByteArray& bytes)
{
    static TMetafileHelper helper({QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quilmeta"))},
                                  std::chrono::seconds(5));
    return helper.ToSvg(enhanced, bytes);
}

TMetafileConverter& Converter()
{
    static TMetafileConverter converter;
    return converter;
}

std::unique_ptr<QSvgRenderer> Interpret(const QByteArray& bytes)
{
    if (MetafileCheck(bytes) != TMetafileCheck::Ok)
        return nullptr;
    const QByteArray svg = Converter() ? Converter()(IsEnhanced(bytes), bytes) : HelperSvg(IsEnhanced(bytes), bytes);
    if (svg.isEmpty() || svg.size() > MaxMetafileSvgBytes)
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(svg);
    if (!renderer->isValid() || renderer->viewBoxF().isEmpty())
        return nullptr;
    return renderer;
}

// The drawing of these bytes, made now when it is not kept; the most recently used first.
TDrawing& DrawingOf(const QByteArray& bytes)
{
    auto& drawings = Drawings();
    for (auto it = drawings.begin(); it != drawings.end(); ++it) {
        const QByteArray& kept = (*it)->bytes;
        if ((kept.constData() == bytes.constData() && kept.size() == bytes.size()) || kept == bytes) {
            drawings.splice(drawings.begin(), drawings, it);
            return *drawings.front();
        }
    }
    auto drawing = std::make_shared<TDrawing>();
    drawing->bytes = bytes;
    drawing->svg = Interpret(bytes);
    drawings.push_front(drawing);
    if (drawings.size() > KeptDrawings)
        drawings.pop_back();
    return *drawing;
}

QImage Render(QSvgRenderer& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

TMetafileCheck MetafileCheck(const QByteArray& bytes)
{
    if (bytes.size() > MaxMetafileBytes)
        return TMetafileCheck::TooLarge;
    if (IsEnhanced(bytes))
        return CheckEnhanced(bytes);
    if (IsPlaceable(bytes))
        return CheckPlaceable(bytes);
    return TMetafileCheck::UnknownKind;
}

QImage MetafileImage(const QByteArray& bytes, QSize size)
{
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxKeptPixels)
        return QImage();
    TDrawing& drawing = DrawingOf(bytes);
    if (!drawing.svg)
        return QImage();
    for (auto it = drawing.images.begin(); it != drawing.images.end(); ++it) {
        if (it->size() == size) {
            drawing.images.splice(drawing.images.begin(), drawing.images, it);
            return drawing.images.front();
        }
    }
    QImage image = Render(*drawing.svg, size);
    if (image.isNull())
        return image;
    drawing.images.push_front(image);
    if (drawing.images.size() > KeptSizes)
        drawing.images.pop_back();
    return image;
}

bool DrawMetafile(QPainter& painter, const QRect& rect, const QByteArray& bytes)
{
    if (rect.isEmpty())
        return DrawingOf(bytes).svg != nullptr;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (QSizeF(rect.size()) * ratio).toSize();
    if (qint64(pixels.width()) * pixels.height() > MaxKeptPixels) {
        // Larger than is worth keeping: drawn straight onto the painter.
        TDrawing& drawing = DrawingOf(bytes);
        if (!drawing.svg)
            return false;
        drawing.svg->render(&painter, QRectF(rect));
        return true;
    }
    QImage image = MetafileImage(bytes, pixels);
    if (image.isNull())
        return false;
    image.setDevicePixelRatio(ratio);
    painter.drawImage(rect.topLeft(), image);
    return true;
}

void ForgetMetafileDrawings()
{
    Drawings().clear();
}

void SetMetafileConverter(TMetafileConverter converter)
{
    Converter() = std::move(converter);
    ForgetMetafileDrawings();
}
