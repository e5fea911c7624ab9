#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr, int) {} // warnings of damaged but readable data stay quiet

constexpr qint64 kMaxPixels = 100'000'000;
// What libjpeg may allocate for one decompression. A progressive file keeps the coefficients of
// the whole picture (two bytes for each of its samples) whatever the scale it is decoded at; the
// pictures taken (platform/Picture) stay well below, this stops any that the header misjudges.
constexpr long kMaxLibjpegMemory = 256L << 20;

// A decompressor's error manager; the caller's setjmp follows, then otevriCteni.
void zacniCteni(jpeg_decompress_struct& cinfo, ErrorManager& jerr)
{
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = onError;
    jerr.pub.emit_message = onMessage;
}

// The decompressor over the bytes, with their header read.
void otevriCteni(jpeg_decompress_struct& cinfo, const QByteArray& bytes)
{
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxLibjpegMemory;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
}

// Ends a decompression that failed, with the reason.
void selhalo(jpeg_decompress_struct& cinfo, QString* error, const QString& why)
{
    jpeg_destroy_decompress(&cinfo);
    if (error)
        *error = why;
}

} // namespace

QImage JpegDecode(const QByteArray& bytes, QString* error)
{
    QSize size;
    if (!JpegSize(bytes, &size, error))
        return QImage();
    // A decoded image larger than this is refused before the pixels are allocated.
    if (static_cast<qint64>(size.width()) * size.height() > kMaxPixels) {
        if (error)
            *error = QStringLiteral("JPEG image too large");
        return QImage();
    }
    return JpegDecodeScaled(bytes, QRect(QPoint(0, 0), size), size, error);
}

bool JpegSize(const QByteArray& bytes, QSize* size, QString* error, bool* progressive)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager jerr{};
    zacniCteni(cinfo, jerr);
    if (setjmp(jerr.jump)) {
        selhalo(cinfo, error, QString::fromLatin1(jerr.message));
        return false;
    }
    otevriCteni(cinfo, bytes);
    *size = QSize(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    if (progressive)
        *progressive = cinfo.progressive_mode != FALSE;
    jpeg_destroy_decompress(&cinfo);
    return true;
}

QImage JpegDecodeScaled(const QByteArray& bytes, const QRect& source, const QSize& target, QString* error)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager jerr{};
    // Declared before setjmp so that a jump leaves no live object half-made.
    QImage dilci;
    std::vector<unsigned char> radek;
    zacniCteni(cinfo, jerr);
    if (setjmp(jerr.jump)) {
        selhalo(cinfo, error, QString::fromLatin1(jerr.message));
        return QImage();
    }
    otevriCteni(cinfo, bytes);
    const QRect cely(0, 0, static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    const QRect zdroj = source & cely;
    if (zdroj.isEmpty() || target.isEmpty()) {
        selhalo(cinfo, error, QStringLiteral("empty part"));
        return QImage();
    }
    const QSize cil = target.boundedTo(zdroj.size());
    // The smallest scale k/8 at which the part still has the target's pixels.
    auto osmin = [](int cilovych, int zdrojovych) {
        return static_cast<int>((8 * qint64(cilovych) + zdrojovych - 1) / zdrojovych);
    };
    const int k = std::clamp(std::max(osmin(cil.width(), zdroj.width()), osmin(cil.height(), zdroj.height())), 1, 8);
    cinfo.scale_num = static_cast<unsigned>(k);
    cinfo.scale_denom = 8;
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const auto meritko = [&](int v, int cely, int vystup) { return static_cast<int>(qint64(v) * vystup / cely); };
    const int x0 = meritko(zdroj.left(), cely.width(), static_cast<int>(cinfo.output_width));
    const int y0 = meritko(zdroj.top(), cely.height(), static_cast<int>(cinfo.output_height));
    const int x1 = std::max(x0 + 1, meritko(zdroj.left() + zdroj.width(), cely.width(), static_cast<int>(cinfo.output_width)));
    const int y1 = std::max(y0 + 1, meritko(zdroj.top() + zdroj.height(), cely.height(), static_cast<int>(cinfo.output_height)));
    dilci = QImage(x1 - x0, y1 - y0, QImage::Format_RGB888);
    if (dilci.isNull()) {
        selhalo(cinfo, error, QStringLiteral("out of memory"));
        return QImage();
    }
    radek.resize(static_cast<size_t>(cinfo.output_width) * 3);
    while (cinfo.output_scanline < cinfo.output_height && static_cast<int>(cinfo.output_scanline) < y1) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW row = radek.data();
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (y >= y0)
            std::memcpy(dilci.scanLine(y - y0), radek.data() + 3 * size_t(x0), 3 * size_t(x1 - x0));
    }
    // Rows below the part are not decoded at all.
    jpeg_abort_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    QImage vysledek = dilci.size() == cil ? std::move(dilci) : dilci.scaled(cil, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return vysledek.convertToFormat(QImage::Format_RGB32);
}

QByteArray JpegEncode(const QImage& image, int quality, QString* error)
{
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("empty image");
        return QByteArray();
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    ErrorManager jerr{};
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = onError;
    jerr.pub.emit_message = onMessage;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        if (error)
            *error = QString::fromLatin1(jerr.message);
        return QByteArray();
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, qBound(1, quality, 100), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return out;
}
