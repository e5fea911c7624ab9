// quilmeta: draws metafiles for the programs, outside their own process, so that the whole cost
// of a picture (the metafile library, then the SVG it makes parsed and drawn) falls under this
// helper's limits and a fault ends the helper, never the editor or the player. It serves one
// request after another until its input ends:
//   in:  length (4 bytes, little endian), then the kind ('E' enhanced, 'W' placeable Windows),
//        the width and the height asked (4 bytes each, little endian) and the metafile's bytes
//        (the length counts all after itself)
//   out: length (4 bytes, little endian), then the drawing: width x height pixels of 4 bytes,
//        premultiplied ARGB in the machine's order, row after row (length 0 when it gave up)
// The program that starts it limits its memory and time; it checks the files before sending them.
#include "MetafileSvg.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the programs send at most: their check refuses larger metafiles.
constexpr std::uint32_t MaxRequest = 16 * 1024 * 1024 + 9;
// The largest drawing asked for: the programs keep none larger, and take no larger answer.
constexpr std::int64_t MaxPixels = 4096LL * 4096;
// The CPU time one request may take; the program's own time limit ends a request sooner.
constexpr rlim_t CpuSecondsPerRequest = 10;

bool ReadAll(int fd, void* to, std::size_t size)
{
    auto* at = static_cast<char*>(to);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= std::size_t(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, std::size_t size)
{
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t put = write(fd, at, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
        size -= std::size_t(put);
    }
    return true;
}

std::uint32_t FromLittleEndian(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
}

bool WriteLength(std::uint32_t n)
{
    const unsigned char header[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                     static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    return WriteAll(1, header, sizeof header);
}

// The CPU limit counts the helper's whole life: each request gets its own allowance on top of
// what the earlier ones used.
void AllowCpuForOneRequest()
{
    rusage used{};
    rlimit limit{};
    if (getrusage(RUSAGE_SELF, &used) != 0 || getrlimit(RLIMIT_CPU, &limit) != 0)
        return;
    const rlim_t soft = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1) + CpuSecondsPerRequest;
    if (limit.rlim_max == RLIM_INFINITY || soft <= limit.rlim_max) {
        limit.rlim_cur = soft;
        setrlimit(RLIMIT_CPU, &limit);
    }
}

// The SVG form of the last metafile drawn, so that the same picture asked at another size is not
// converted again.
struct TLastPicture {
    std::string metafile; // the kind and the bytes
    std::unique_ptr<QSvgRenderer> svg; // null when the library gave up
};

std::unique_ptr<QSvgRenderer> Convert(char kind, const char* data, std::size_t size)
{
    std::string svg;
    if (kind == 'E')
        svg = EnhancedMetafileToSvg(data, size);
    else if (kind == 'W')
        svg = WindowsMetafileToSvg(data, size);
    if (svg.empty())
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(QByteArray::fromRawData(svg.data(), qsizetype(svg.size())));
    if (!renderer->isValid() || renderer->viewBoxF().isEmpty())
        return nullptr;
    return renderer;
}

QImage Draw(QSvgRenderer& svg, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(0, 0, width, height));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Text inside a metafile needs the fonts of an application object; it never shows a window,
    // whatever display the programs have.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<char> request;
    TLastPicture last;
    for (;;) {
        char length[4];
        if (!ReadAll(0, length, sizeof length))
            return 0; // the program has gone or closed the door: done
        const std::uint32_t size = FromLittleEndian(length);
        if (size < 9 || size > MaxRequest)
            return 1;
        request.resize(size);
        if (!ReadAll(0, request.data(), size))
            return 1;
        AllowCpuForOneRequest();
        const char kind = request[0];
        const std::uint32_t width = FromLittleEndian(request.data() + 1);
        const std::uint32_t height = FromLittleEndian(request.data() + 5);
        QImage image;
        if (width >= 1 && height >= 1 && std::int64_t(width) * height <= MaxPixels) {
            std::string metafile(1, kind);
            metafile.append(request.data() + 9, size - 9);
            if (metafile != last.metafile) {
                last.svg.reset();
                last.metafile = std::move(metafile);
                last.svg = Convert(kind, request.data() + 9, size - 9);
            }
            if (last.svg)
                image = Draw(*last.svg, int(width), int(height));
        }
        const std::uint32_t out = image.isNull() ? 0 : std::uint32_t(image.sizeInBytes());
        if (!WriteLength(out) || (out && !WriteAll(1, image.constBits(), out)))
            return 1;
    }
}
