#include "FileStamp.h"

#include "SysUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace {

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

std::int64_t now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

// How long after a write another write may still leave the same modification time. A time with
// no fraction of a second comes from a file system that keeps whole (FAT: even) seconds; the
// others keep fine times but advance them by the kernel's tick of a few milliseconds.
std::int64_t tick(std::int64_t mtimeNs)
{
    return mtimeNs % 1'000'000'000 == 0 ? std::int64_t(2'000'000'000) : std::int64_t(20'000'000);
}

} // namespace

QByteArray ContentDigest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

FileStamp StampOfOpenFile(int fd, const QByteArray& content)
{
    FileStamp s;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return s;
    s.Known = true;
    s.Size = st.st_size;
    s.MtimeNs = nanoseconds(st.st_mtim);
    s.TakenNs = now();
    s.Digest = ContentDigest(content);
    return s;
}

FileOnDisk CompareWithDisk(const QString& localPath, const FileStamp& stamp)
{
    if (!stamp.Known)
        return FileOnDisk::Same;
    struct stat st {};
    if (::stat(QFile::encodeName(localPath).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileOnDisk::Missing : FileOnDisk::Changed;
    // A folder or anything else where the file was holds no test: the write reports it.
    if (!S_ISREG(st.st_mode))
        return FileOnDisk::Missing;
    if (st.st_size != stamp.Size)
        return FileOnDisk::Changed;
    // A write after the stamp leaves a later time, unless it fell into the tick of the last one.
    const bool racy = stamp.TakenNs - stamp.MtimeNs < tick(stamp.MtimeNs);
    if (nanoseconds(st.st_mtim) == stamp.MtimeNs && !racy)
        return FileOnDisk::Same;
    QByteArray content;
    FileStamp now;
    if (!ReadWholeFile(localPath, content, now, nullptr))
        return FileOnDisk::Changed;
    return now.Digest == stamp.Digest ? FileOnDisk::Same : FileOnDisk::Changed;
}

bool ReadWholeFile(const QString& localPath, QByteArray& content, FileStamp& stamp, QString* reason)
{
    QFile f(localPath);
    if (!OpenRegularFile(f, reason))
        return false;
    // The stamp before the read: a write while it reads makes the stamp older than the content,
    // so that the next comparison reads the file rather than trusting its time.
    struct stat st {};
    const bool known = ::fstat(f.handle(), &st) == 0;
    const std::int64_t taken = now();
    errno = 0;
    content = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (reason)
            *reason = SysErrorMessage(errno ? errno : EIO);
        return false;
    }
    stamp = FileStamp();
    if (known) {
        stamp.Known = true;
        stamp.Size = st.st_size;
        stamp.MtimeNs = nanoseconds(st.st_mtim);
        stamp.TakenNs = taken;
        stamp.Digest = ContentDigest(content);
    }
    return true;
}

QString FileStampKey(const QString& localPath)
{
    const QFileInfo info(localPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
