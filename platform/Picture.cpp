#include "Picture.h"

#include "Graphics.h"
#include "Jpeg.h"
#include "Metafile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace {

QImage decodeWithQt(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(400); // MB; a damaged header must not ask for gigabytes
    return reader.read();
}

// Size from an enhanced metafile header (bounds in device units) or a placeable one.
QSize metafileSize(const QByteArray& b)
{
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    auto i32 = [&](int at) { return qFromLittleEndian<qint32>(b.constData() + at); };
    auto i16 = [&](int at) { return qFromLittleEndian<qint16>(b.constData() + at); };
    // Any bounds a damaged header may hold: computed wide, then kept to what a screen shows.
    if (b.size() >= 24 && u32(0) == 1) // EMR_HEADER: bounds at 8..24
        return QSize(ClampScreenSize(qint64(i32(16)) - i32(8) + 1), ClampScreenSize(qint64(i32(20)) - i32(12) + 1));
    if (b.size() >= 22 && u32(0) == 0x9AC6CDD7u) { // placeable: bbox in units of the inch at 14
        const qint64 inch = qFromLittleEndian<quint16>(b.constData() + 14) ? qFromLittleEndian<quint16>(b.constData() + 14) : 1440;
        return QSize(ClampScreenSize((qint64(i16(10)) - i16(6)) * 96 / inch),
                     ClampScreenSize((qint64(i16(12)) - i16(8)) * 96 / inch));
    }
    return QSize(32, 32);
}

} // namespace

QImage TPicture::Image() const
{
    return m_kind == TGraphicKind::Metafile ? MetafileImage(m_bytes, m_metafileSize) : m_image;
}

int TPicture::Width() const
{
    return m_kind == TGraphicKind::Metafile ? m_metafileSize.width() : m_image.width();
}

int TPicture::Height() const
{
    return m_kind == TGraphicKind::Metafile ? m_metafileSize.height() : m_image.height();
}

void TPicture::Clear()
{
    m_kind = TGraphicKind::None;
    m_bytes.clear();
    m_image = QImage();
    m_metafileSize = QSize();
}

void TPicture::LoadFromBytes(TGraphicKind kind, const QByteArray& bytes)
{
    QImage image;
    QString error;
    switch (kind) {
    case TGraphicKind::None:
        Clear();
        return;
    case TGraphicKind::Bitmap:
        image = decodeWithQt(bytes, "bmp");
        error = QStringLiteral("Bitmap image is not valid");
        break;
    case TGraphicKind::Icon:
        image = decodeWithQt(bytes, "ico");
        error = QStringLiteral("Icon image is not valid");
        break;
    case TGraphicKind::Gif:
        image = decodeWithQt(bytes, "gif");
        error = QStringLiteral("GIF image is not valid");
        break;
    case TGraphicKind::Jpeg: {
        QString why;
        image = JpegDecode(bytes, &why);
        error = QStringLiteral("JPEG error: %1").arg(why);
        break;
    }
    case TGraphicKind::Metafile:
        if (bytes.size() < 22)
            throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
        m_kind = kind;
        m_bytes = bytes;
        m_image = QImage();
        m_metafileSize = metafileSize(bytes);
        return;
    }
    if (image.isNull())
        throw EInvalidGraphic(error);
    m_kind = kind;
    m_bytes = bytes;
    m_image = image;
    m_metafileSize = QSize();
}

void TPicture::LoadFromFile(const QString& fileName)
{
    const TGraphicKind kind = KindFromExtension(fileName);
    if (kind == TGraphicKind::None)
        throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (%1)").arg(fileName));
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EStreamError(QStringLiteral("Soubor '%1' nelze otevřít. %2").arg(fileName, f.errorString()));
    LoadFromBytes(kind, f.readAll());
}

void TPicture::AssignImage(const QImage& image, TGraphicKind kind, int jpegQuality)
{
    if (image.isNull()) {
        Clear();
        return;
    }
    QByteArray bytes;
    if (kind == TGraphicKind::Jpeg) {
        bytes = JpegEncode(image, jpegQuality);
    } else {
        kind = TGraphicKind::Bitmap;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
    }
    LoadFromBytes(kind, bytes);
}

void TPicture::Draw(QPainter& painter, const QRect& rect) const
{
    if (m_kind == TGraphicKind::Metafile) {
        if (DrawMetafile(painter, rect, m_bytes))
            return;
        painter.save();
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomLeft());
        painter.restore();
    } else if (!m_image.isNull()) {
        painter.drawImage(rect, m_image);
    }
}

QString TPicture::KindIdent(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::Bitmap: return QStringLiteral("bmp");
    case TGraphicKind::Metafile: return QStringLiteral("wmf");
    case TGraphicKind::Icon: return QStringLiteral("ico");
    case TGraphicKind::Jpeg: return QStringLiteral("jpg");
    case TGraphicKind::Gif: return QStringLiteral("gif");
    case TGraphicKind::None: break;
    }
    return QString();
}

TGraphicKind TPicture::KindFromIdent(const QString& ident)
{
    if (ident == u"bmp") return TGraphicKind::Bitmap;
    if (ident == u"wmf") return TGraphicKind::Metafile;
    if (ident == u"ico") return TGraphicKind::Icon;
    if (ident == u"jpg") return TGraphicKind::Jpeg;
    if (ident == u"gif") return TGraphicKind::Gif;
    return TGraphicKind::None;
}

TGraphicKind TPicture::KindFromExtension(const QString& fileName)
{
    const QString ext = fileName.section(u'.', -1).toLower();
    if (ext == u"bmp") return TGraphicKind::Bitmap;
    if (ext == u"wmf" || ext == u"emf") return TGraphicKind::Metafile;
    if (ext == u"ico") return TGraphicKind::Icon;
    if (ext == u"jpg" || ext == u"jpeg") return TGraphicKind::Jpeg;
    if (ext == u"gif") return TGraphicKind::Gif;
    return TGraphicKind::None;
}
