#include "r_zaznam.h"

#include "CodePage.h"
#include "SysUtils.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <optional>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int hardLink(const char* from, const char* to) { return ::link(from, to); }
int renameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// Errors by which a file system says it cannot do the operation at all, as opposed to a name
// that exists or a real failure.
bool notSupported(int error)
{
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ||
           error == EMLINK;
}

[[noreturn]] void fail(const QString& file, int error)
{
    throw EStreamError(Format(Texty::sSouborNelzeZapsat, {file, SysErrorMessage(error)}));
}

// Creates the file only when the name is free; 0666 so that the umask decides the permissions.
int createExclusive(const QByteArray& path) { return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }

// Writes everything and forces it to the disk; false with errno set on failure.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return ::fsync(fd) == 0;
}

// Writes the bytes into a new file of that name and closes it; removes the file again when the
// write fails. Returns 0, or the errno of the failure (EEXIST when the name is taken).
int writeNewFile(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = createExclusive(path);
    if (fd < 0)
        return errno;
    const bool ok = writeAll(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && ok) {
        const int closeError = errno;
        ::unlink(path.constData());
        return closeError;
    }
    if (!ok) {
        ::unlink(path.constData());
        return error;
    }
    return 0;
}

// The whole record under a hidden name in the target folder, removed again unless it was moved.
class TTemporaryRecord {
public:
    TTemporaryRecord(const QString& folder, const QByteArray& bytes, const QString& shownName)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = QFile::encodeName(folder + QStringLiteral("/.zaznam-%1")
                                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
            const int error = writeNewFile(m_path, bytes);
            if (error == 0)
                return;
            if (error != EEXIST) {
                m_path.clear();
                fail(shownName, error);
            }
        }
        m_path.clear();
        fail(shownName, EEXIST);
    }
    ~TTemporaryRecord()
    {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    const QByteArray& Path() const { return m_path; }
    void Moved() { m_path.clear(); }

private:
    QByteArray m_path;
};

enum class TPublish { HardLink, Rename, CreateInPlace };

} // namespace

const TRecordFileOps& SystemRecordFileOps()
{
    static const TRecordFileOps ops = {hardLink, renameNoReplace};
    return ops;
}

TRecordSaveResult SaveRecordLines(const QStringList& lines, const QString& baseName, QString* savedAs,
                                  const TRecordFileOps& ops)
{
    const QString base = WinPath::Resolve(baseName);
    const QString folder = QFileInfo(base).absolutePath();
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += StringToCp1250(line) + "\r\n";

    std::optional<TTemporaryRecord> temp;
    TPublish way = TPublish::HardLink;
    for (int n = 1; n <= 999; ++n) {
        QString number;
        PadWithZeros(QString::number(n), 3, number);
        const QString candidate = base + u'_' + number + QStringLiteral(".txt");
        const QByteArray target = QFile::encodeName(candidate);
        struct stat st;
        if (::lstat(target.constData(), &st) == 0)
            continue;
        auto saved = [&] {
            if (savedAs)
                *savedAs = candidate;
            return TRecordSaveResult::Saved;
        };
        if (way != TPublish::CreateInPlace && !temp)
            temp.emplace(folder, bytes, candidate);
        if (way == TPublish::HardLink) {
            // A hard link appears atomically and fails when the name exists: never overwrites.
            if (ops.HardLink(temp->Path().constData(), target.constData()) == 0)
                return saved();
            if (errno == EEXIST)
                continue;
            if (!notSupported(errno))
                fail(candidate, errno);
            way = TPublish::Rename;
        }
        if (way == TPublish::Rename) {
            if (ops.RenameNoReplace(temp->Path().constData(), target.constData()) == 0) {
                temp->Moved();
                return saved();
            }
            if (errno == EEXIST)
                continue;
            if (!notSupported(errno))
                fail(candidate, errno);
            temp.reset();
            way = TPublish::CreateInPlace;
        }
        const int error = writeNewFile(target, bytes);
        if (error == 0)
            return saved();
        if (error != EEXIST)
            fail(candidate, error);
    }
    return TRecordSaveResult::AllNumbersTaken;
}
