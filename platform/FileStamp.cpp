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

static FileStamp stampOf(const struct stat& st, std::int64_t taken, const QByteArray& content)
{
    FileStamp s;
    s.Known = true;
    s.Size = st.st_size;
    s.MtimeNs = nanoseconds(st.st_mtim);
    s.Device = st.st_dev;
    s.Inode = st.st_ino;
    s.TakenNs = taken;
    s.Digest = ContentDigest(content);
    return s;
}

FileStamp StampOfOpenFile(int fd, const QByteArray& content)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return FileStamp();
    FileStamp s = stampOf(st, now(), content);
    s.WrittenHere = true;
    return s;
}

FileOnDisk CompareWithDisk(const QString& localPath, FileStamp& stamp)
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
    // A write after the stamp leaves another file or a later time, unless it wrote in place
    // within the tick of the last write.
    const bool racy = !stamp.WrittenHere && stamp.TakenNs - stamp.MtimeNs < tick(stamp.MtimeNs);
    const bool sameFile = std::uint64_t(st.st_dev) == stamp.Device && std::uint64_t(st.st_ino) == stamp.Inode;
    if (sameFile && nanoseconds(st.st_mtim) == stamp.MtimeNs && !racy)
        return FileOnDisk::Same;
    QByteArray content;
    FileStamp onDisk;
    if (!ReadWholeFile(localPath, content, onDisk, nullptr))
        return FileOnDisk::Changed;
    if (onDisk.Digest != stamp.Digest)
        return FileOnDisk::Changed;
    // The same bytes: from now on the file as it is now is compared by its stat alone.
    stamp = onDisk;
    return FileOnDisk::Same;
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
    stamp = known ? stampOf(st, taken, content) : FileStamp();
    return true;
}

QString FileStampKey(const QString& localPath)
{
    // No look at the disk: one key per path as the program names it, for each of thousands of
    // page files of an open.
    return QDir::cleanPath(QFileInfo(localPath).absoluteFilePath());
}
