#include "Picture.h"

#include "Gif.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "Metafile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QtEndian>

#include <atomic>
#include <cmath>

namespace {

// No picture may declare more pixels than this; checked from its header, before decoding.
constexpr qint64 MaxPixelu = 100'000'000;
// A progressive JPEG may not declare more pixels than this: libjpeg reads all of its coefficients
// into memory (two to six bytes a pixel) and through them at every drawing, whatever is drawn.
constexpr qint64 MaxPixeluProgresivniho = 16'000'000;
// A JPEG or GIF declaring more pixels than this is decoded only as it is drawn.
constexpr qint64 PixeluVcelku = 2048 * 2048;
// Image() of a picture decoded only as drawn is fitted into this.
constexpr int StranaCelku = 2048;

TTextChybyGrafiky textyChyb = nullptr;

QString textChyby(TChybaGrafiky kod, const QStringList& udaje, const QString& soubor)
{
    if (textyChyb)
        return textyChyb(kod, udaje, soubor);
    return QStringLiteral("%1 (%2) %3").arg(static_cast<int>(kod)).arg(udaje.join(u", "), soubor);
}

// A picture file is refused beyond this, before it is read.
constexpr qint64 MaxBajtuSouboru = qint64(256) << 20;

std::atomic<std::int64_t> obsazeno{0};
std::atomic<std::int64_t> mez{std::int64_t(1) << 30};

// A share of the bound, given back when the last picture holding the bitmap goes.
struct Rezervace {
    explicit Rezervace(std::int64_t n) : bajtu(n) {}
    Rezervace(const Rezervace&) = delete;
    Rezervace& operator=(const Rezervace&) = delete;
    ~Rezervace() { obsazeno -= bajtu; }
    std::int64_t bajtu;
};

std::shared_ptr<void> zkusRezervovat(std::int64_t bajtu)
{
    std::int64_t ted = obsazeno.load();
    do {
        if (ted + bajtu > mez.load())
            return nullptr;
    } while (!obsazeno.compare_exchange_weak(ted, ted + bajtu));
    return std::make_shared<Rezervace>(bajtu);
}

std::shared_ptr<void> rezervuj(std::int64_t bajtu)
{
    auto r = zkusRezervovat(bajtu);
    if (!r)
        throw EInvalidGraphic(TChybaGrafiky::PametObrazku, {QString::number(mez.load() >> 20)});
    return r;
}

std::int64_t bajtuObrazu(const QSize& s) { return qint64(s.width()) * s.height() * 4; }

QString nazevDruhu(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::Bitmap: return QStringLiteral("BMP");
    case TGraphicKind::Metafile: return QStringLiteral("WMF");
    case TGraphicKind::Icon: return QStringLiteral("ICO");
    case TGraphicKind::Jpeg: return QStringLiteral("JPEG");
    case TGraphicKind::Gif: return QStringLiteral("GIF");
    case TGraphicKind::None: break;
    }
    return QString();
}

[[noreturn]] void poskozena(TGraphicKind kind) { throw EInvalidGraphic(TChybaGrafiky::Poskozena, {nazevDruhu(kind)}); }

void zkontrolujVelikost(const QSize& s)
{
    if (s.width() < 0 || s.height() < 0 || qint64(s.width()) * s.height() > MaxPixelu)
        throw EInvalidGraphic(TChybaGrafiky::PrilisVelka, {QString::number(s.width()), QString::number(s.height()),
                                                           QString::number(MaxPixelu / 1'000'000)});
}

QSize velikostZHlavicky(TGraphicKind kind, const QByteArray& bytes, const char* format)
{
    QSize s;
    if (kind == TGraphicKind::Jpeg) {
        bool progresivni = false;
        if (!JpegSize(bytes, &s, nullptr, &progresivni))
            poskozena(kind);
        if (progresivni && qint64(s.width()) * s.height() > MaxPixeluProgresivniho)
            throw EInvalidGraphic(TChybaGrafiky::PrilisVelka,
                                  {QString::number(s.width()), QString::number(s.height()),
                                   QString::number(MaxPixeluProgresivniho / 1'000'000)});
        return s;
    }
    if (kind == TGraphicKind::Gif) {
        if (!GifSize(bytes, &s))
            poskozena(kind);
        return s;
    }
    // The pixels must start within the file: the toolkit's reader seeks past the end without a
    // word and gives a picture of whatever its buffer held.
    if (kind == TGraphicKind::Bitmap && bytes.size() >= 14 && bytes.startsWith("BM")
        && qFromLittleEndian<quint32>(bytes.constData() + 10) >= quint32(bytes.size()))
        poskozena(kind);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    s = reader.size();
    if (!s.isValid())
        poskozena(kind);
    return s;
}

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

// What of `naZarizeni` (in the pixels of the device the engine paints on) the painter can reach:
// its device, the system clip and its own clip. A widget is painted into its window's backing
// store at its own place there: the painter's device transform holds that offset, and the system
// clip is given in the backing store's pixels. (The world transform alone would put the clip of
// a widget at (40, 160) 40 and 160 pixels off.)
QRectF dosahNaZarizeni(const QPainter& painter, const QRectF& naZarizeni)
{
    QRectF dosah = naZarizeni;
    const QPaintEngine* e = painter.paintEngine();
    if (const QPaintDevice* d = e && e->paintDevice() ? e->paintDevice() : painter.device()) {
        // A widget counts its size in logical pixels, an image in its own: taken at the larger.
        const qreal dpr = d->devicePixelRatioF();
        dosah &= QRectF(0, 0, d->width() * dpr, d->height() * dpr);
    }
    if (e && !e->systemClip().isEmpty())
        dosah &= QRectF(e->systemClip().boundingRect());
    if (painter.hasClipping())
        dosah &= painter.deviceTransform().mapRect(painter.clipBoundingRect());
    return dosah;
}

} // namespace

QRect DosahMalovani(const QPainter& painter, const QRect& rect)
{
    const QTransform& t = painter.deviceTransform();
    if (rect.isEmpty() || t.isRotating() || !painter.isActive())
        return rect;
    const QRectF dosah = dosahNaZarizeni(painter, t.mapRect(QRectF(rect)));
    if (dosah.isEmpty())
        return QRect();
    // Back in the painter's pixels, widened to whole ones.
    const QRectF zpet = t.inverted().mapRect(dosah);
    return QRect(QPoint(static_cast<int>(std::floor(zpet.left())), static_cast<int>(std::floor(zpet.top()))),
                 QPoint(static_cast<int>(std::ceil(zpet.right())) - 1, static_cast<int>(std::ceil(zpet.bottom())) - 1))
           & rect;
}

EInvalidGraphic::EInvalidGraphic(TChybaGrafiky kod, QStringList udaje, QString soubor)
    : Exception(textChyby(kod, udaje, soubor)), m_kod(kod), m_udaje(std::move(udaje))
{
}

void NastavTextyChybGrafiky(TTextChybyGrafiky texty) { textyChyb = texty; }

std::int64_t TPametObrazku::Mez() { return mez.load(); }
void TPametObrazku::NastavMez(std::int64_t bajtu) { mez = bajtu; }
std::int64_t TPametObrazku::Obsazeno() { return obsazeno.load(); }

int TPicture::Width() const
{
    return m_kind == TGraphicKind::Metafile ? m_metafileSize.width() : m_size.width();
}

int TPicture::Height() const
{
    return m_kind == TGraphicKind::Metafile ? m_metafileSize.height() : m_size.height();
}

void TPicture::Clear()
{
    m_kind = TGraphicKind::None;
    m_bytes.clear();
    m_image = QImage();
    m_metafileSize = QSize();
    m_size = QSize();
    m_priKresleni = false;
    m_rezervace.reset();
    m_vyrez.reset();
    m_celek.reset();
}

void TPicture::LoadFromBytes(TGraphicKind kind, const QByteArray& bajty)
{
    const QByteArray bytes = bajty; // shared, not copied: the argument may be this picture's own bytes
    if (kind == TGraphicKind::None) {
        Clear();
        return;
    }
    if (kind == TGraphicKind::Metafile) {
        if (bytes.size() < 22)
            poskozena(kind);
        Clear();
        m_kind = kind;
        m_bytes = bytes;
        m_metafileSize = metafileSize(bytes);
        return;
    }
    const char* format = kind == TGraphicKind::Bitmap ? "bmp" : kind == TGraphicKind::Icon ? "ico" : "gif";
    // The declared size is judged before a pixel is decoded.
    const QSize velikost = velikostZHlavicky(kind, bytes, format);
    zkontrolujVelikost(velikost);
    const bool priKresleni = (kind == TGraphicKind::Jpeg || kind == TGraphicKind::Gif)
                             && qint64(velikost.width()) * velikost.height() > PixeluVcelku;
    QImage image;
    std::shared_ptr<void> rezervace;
    if (priKresleni) {
        // Decoded once at the smallest size, which reads all the data: a damaged one is refused now.
        QString why;
        const QRect cely(QPoint(0, 0), velikost);
        const QImage zkouska = kind == TGraphicKind::Jpeg ? JpegDecodeScaled(bytes, cely, QSize(1, 1), &why)
                                                          : GifDecodeScaled(bytes, cely, QSize(1, 1), &why);
        if (zkouska.isNull())
            poskozena(kind);
    } else {
        rezervace = rezervuj(bajtuObrazu(velikost));
        image = kind == TGraphicKind::Jpeg ? JpegDecode(bytes) : decodeWithQt(bytes, format);
        if (image.isNull())
            poskozena(kind);
    }
    Clear();
    m_kind = kind;
    m_bytes = bytes;
    m_image = image;
    m_size = priKresleni ? velikost : image.size();
    m_priKresleni = priKresleni;
    m_rezervace = std::move(rezervace);
}

QImage TPicture::Image(QWidget* keeper) const
{
    if (m_kind == TGraphicKind::Metafile)
        return MetafileImage(m_bytes, m_metafileSize, keeper);
    return Image();
}

QImage TPicture::Image() const
{
    if (m_kind == TGraphicKind::Metafile)
        return MetafileImage(m_bytes, m_metafileSize);
    if (!m_priKresleni)
        return m_image;
    if (!m_celek) {
        const QSize cil = m_size.scaled(QSize(StranaCelku, StranaCelku), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        auto celek = std::make_shared<TVyrez>();
        celek->zdroj = QRect(QPoint(0, 0), m_size);
        celek->obraz = dekoduj(celek->zdroj, cil, nullptr);
        celek->rezervace = zkusRezervovat(bajtuObrazu(celek->obraz.size()));
        if (!celek->rezervace) // beyond the bound: made for this caller, not kept
            return celek->obraz;
        m_celek = std::move(celek);
    }
    return m_celek->obraz;
}

QImage TPicture::dekoduj(const QRect& zdroj, const QSize& cil, QString* chyba) const
{
    return m_kind == TGraphicKind::Jpeg ? JpegDecodeScaled(m_bytes, zdroj, cil, chyba)
                                        : GifDecodeScaled(m_bytes, zdroj, cil, chyba);
}

void TPicture::kresliVyrez(QPainter& painter, const QRect& rect) const
{
    const QTransform& t = painter.deviceTransform();
    if (rect.isEmpty() || m_size.isEmpty() || t.isRotating()) {
        if (!rect.isEmpty())
            painter.drawImage(rect, Image());
        return;
    }
    // What of the rectangle the painter can reach.
    const QRectF naZarizeni = t.mapRect(QRectF(rect));
    const QRectF dosah = dosahNaZarizeni(painter, naZarizeni);
    if (dosah.isEmpty())
        return;
    // The part of the picture behind it, widened to whole pixels.
    const double sx = m_size.width() / naZarizeni.width();
    const double sy = m_size.height() / naZarizeni.height();
    const QRect zdroj = QRect(QPoint(static_cast<int>(std::floor((dosah.left() - naZarizeni.left()) * sx)),
                                     static_cast<int>(std::floor((dosah.top() - naZarizeni.top()) * sy))),
                              QPoint(static_cast<int>(std::ceil((dosah.right() - naZarizeni.left()) * sx)) - 1,
                                     static_cast<int>(std::ceil((dosah.bottom() - naZarizeni.top()) * sy)) - 1))
                        & QRect(QPoint(0, 0), m_size);
    if (zdroj.isEmpty())
        return;
    const QSize cil = QSize(static_cast<int>(std::ceil(zdroj.width() / sx)), static_cast<int>(std::ceil(zdroj.height() / sy)))
                          .expandedTo(QSize(1, 1))
                          .boundedTo(zdroj.size());
    // Kept from the last drawing when it covers this part at least as finely.
    const auto pokryva = [&](const TVyrez& v) {
        return v.zdroj.contains(zdroj) && !v.obraz.isNull()
               && v.obraz.width() * qint64(zdroj.width()) >= qint64(cil.width()) * v.zdroj.width()
               && v.obraz.height() * qint64(zdroj.height()) >= qint64(cil.height()) * v.zdroj.height();
    };
    std::shared_ptr<TVyrez> vyrez = m_vyrez && pokryva(*m_vyrez) ? m_vyrez : nullptr;
    if (!vyrez) {
        vyrez = std::make_shared<TVyrez>();
        vyrez->zdroj = zdroj;
        vyrez->obraz = dekoduj(zdroj, cil, nullptr);
        if (vyrez->obraz.isNull())
            return;
        m_vyrez.reset(); // its share goes back before the new one is asked for
        vyrez->rezervace = zkusRezervovat(bajtuObrazu(vyrez->obraz.size()));
        if (vyrez->rezervace)
            m_vyrez = vyrez;
    }
    // The kept part drawn where it lies in the rectangle, in the painter's own coordinates.
    const double kx = rect.width() / double(m_size.width());
    const double ky = rect.height() / double(m_size.height());
    const QRectF cilVyrezu(rect.left() + vyrez->zdroj.left() * kx, rect.top() + vyrez->zdroj.top() * ky,
                           vyrez->zdroj.width() * kx, vyrez->zdroj.height() * ky);
    painter.drawImage(cilVyrezu, vyrez->obraz, QRectF(vyrez->obraz.rect()));
}

void TPicture::LoadFromFile(const QString& fileName)
{
    const TGraphicKind kind = KindFromExtension(fileName);
    if (kind == TGraphicKind::None)
        throw EInvalidGraphic(TChybaGrafiky::NeznamaPripona, {fileName});
    QFile f(fileName);
    QString reason;
    if (!OpenRegularFile(f, &reason))
        throw EInvalidGraphic(TChybaGrafiky::NelzeOtevrit, {fileName, reason});
    if (f.size() > MaxBajtuSouboru)
        throw EInvalidGraphic(TChybaGrafiky::VelkySoubor,
                              {QString::number(f.size() >> 20), QString::number(MaxBajtuSouboru >> 20)}, fileName);
    try {
        LoadFromBytes(kind, f.readAll());
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(e.Kod(), e.Udaje(), fileName);
    }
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
    } else if (m_priKresleni) {
        kresliVyrez(painter, rect);
    } else if (!m_image.isNull()) {
        painter.drawImage(rect, m_image);
    }
}

void TPicture::DrawTransparent(QPainter& painter, const QRect& rect) const
{
    if (m_kind != TGraphicKind::Bitmap || m_image.isNull() || rect.isEmpty()) {
        Draw(painter, rect);
        return;
    }
    const QRect videt = DosahMalovani(painter, rect);
    if (videt.isEmpty())
        return;
    // The part of the bitmap behind it, widened to whole pixels, and where it lies in the rectangle.
    const double sx = m_image.width() / double(rect.width());
    const double sy = m_image.height() / double(rect.height());
    const QRect zdroj = QRect(QPoint(static_cast<int>(std::floor((videt.left() - rect.left()) * sx)),
                                     static_cast<int>(std::floor((videt.top() - rect.top()) * sy))),
                              QPoint(static_cast<int>(std::ceil((videt.right() + 1 - rect.left()) * sx)) - 1,
                                     static_cast<int>(std::ceil((videt.bottom() + 1 - rect.top()) * sy)) - 1))
                        & m_image.rect();
    if (zdroj.isEmpty())
        return;
    const QRectF kam(rect.left() + zdroj.left() / sx, rect.top() + zdroj.top() / sy, zdroj.width() / sx,
                     zdroj.height() / sy);
    const QSize cil = QSize(static_cast<int>(std::ceil(kam.width())), static_cast<int>(std::ceil(kam.height())))
                          .expandedTo(QSize(1, 1));
    // Sampled to the nearest pixel, as a painter draws a bitmap; read in place where the bitmap's
    // rows allow it, so that a part of a huge bitmap drawn small is never copied whole.
    QImage kus;
    if (m_image.depth() >= 8) {
        QImage pohled(m_image.constBits() + zdroj.top() * m_image.bytesPerLine() + zdroj.left() * (m_image.depth() / 8),
                      zdroj.width(), zdroj.height(), m_image.bytesPerLine(), m_image.format());
        pohled.setColorTable(m_image.colorTable());
        kus = pohled.scaled(cil, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
    } else {
        kus = m_image.copy(zdroj).scaled(cil, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
    }
    const QRgb klic = m_image.pixel(0, m_image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < kus.height(); ++y) {
        auto* radek = reinterpret_cast<QRgb*>(kus.scanLine(y));
        for (int x = 0; x < kus.width(); ++x)
            if ((radek[x] | 0xFF000000u) == klic)
                radek[x] = 0;
    }
    painter.drawImage(kam, kus);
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
