#include "Metafile.h"

#include "MetafileSvg.h"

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
        if (u16(b, at + 4) == 0) // META_EOF
            return TMetafileCheck::Ok;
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

std::unique_ptr<QSvgRenderer> Interpret(const QByteArray& bytes)
{
    if (MetafileCheck(bytes) != TMetafileCheck::Ok)
        return nullptr;
    const std::string svg = IsEnhanced(bytes) ? EnhancedMetafileToSvg(bytes.constData(), std::size_t(bytes.size()))
                                              : WindowsMetafileToSvg(bytes.constData(), std::size_t(bytes.size()));
    if (svg.empty())
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(QByteArray(svg.data(), qsizetype(svg.size())));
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
