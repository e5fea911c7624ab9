// quilmeta: turns metafiles into SVG for the programs, outside their own process, so that a fault
// of the metafile libraries ends this helper and not the editor or the player. It serves one
// request after another until its input ends:
//   in:  length (4 bytes, little endian), then the kind ('E' enhanced, 'W' placeable Windows)
//        followed by the metafile's bytes (the length counts the kind too)
//   out: length (4 bytes, little endian), then the SVG document (length 0 when it gave up)
// The program that starts it limits its memory and time; it checks the files before sending them.
#include "MetafileSvg.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// As large as the programs send: their check refuses larger metafiles.
constexpr std::uint32_t MaxRequest = 16 * 1024 * 1024 + 1;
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

std::uint32_t FromLittleEndian(const unsigned char* b) { return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24; }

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

} // namespace

int main()
{
    std::vector<char> request;
    for (;;) {
        unsigned char length[4];
        if (!ReadAll(0, length, sizeof length))
            return 0; // the program has gone or closed the door: done
        const std::uint32_t size = FromLittleEndian(length);
        if (size < 1 || size > MaxRequest)
            return 1;
        request.resize(size);
        if (!ReadAll(0, request.data(), size))
            return 1;
        AllowCpuForOneRequest();
        const char kind = request[0];
        std::string svg;
        if (kind == 'E')
            svg = EnhancedMetafileToSvg(request.data() + 1, size - 1);
        else if (kind == 'W')
            svg = WindowsMetafileToSvg(request.data() + 1, size - 1);
        const std::uint32_t out = std::uint32_t(svg.size());
        const unsigned char header[4] = {static_cast<unsigned char>(out), static_cast<unsigned char>(out >> 8),
                                         static_cast<unsigned char>(out >> 16), static_cast<unsigned char>(out >> 24)};
        if (!WriteAll(1, header, sizeof header) || !WriteAll(1, svg.data(), svg.size()))
            return 1;
    }
}
