/*
 * Platform helpers: Czech messages for errno values, opening and reading files only when they are
 * regular, a control-character test and a heap setting. OpenRegularFile and ReadRegularFile both
 * open through openRegular, which opens without blocking and judges the opened descriptor itself.
 * ReadRegularFile then reads in pieces and never takes more than the bound plus one byte.
 */
#include "SysUtils.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

// Related codes share one text; any other number falls to the default, for example 71 gives
// "Systémová chyba 71.".
QString SysErrorMessage(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("Soubor nebo složka neexistuje.");
    case EACCES:
    case EPERM: return QStringLiteral("Přístup byl odepřen.");
    case EEXIST: return QStringLiteral("Soubor již existuje.");
    case ENOTDIR: return QStringLiteral("Část cesty není složka.");
    case EISDIR: return QStringLiteral("Cesta vede na složku, ne na soubor.");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Na disku není dost místa.");
    case EFBIG: return QStringLiteral("Soubor je příliš velký.");
    case EROFS: return QStringLiteral("Disk je chráněn proti zápisu.");
    case ENAMETOOLONG: return QStringLiteral("Jméno souboru je příliš dlouhé.");
    case EMFILE:
    case ENFILE: return QStringLiteral("Je otevřeno příliš mnoho souborů.");
    case EIO: return QStringLiteral("Chyba vstupu nebo výstupu zařízení.");
    case ELOOP: return QStringLiteral("Cesta obsahuje příliš mnoho odkazů.");
    case ENXIO:
    case ENODEV: return QStringLiteral("Zařízení není připojeno.");
    case ETIMEDOUT: return QStringLiteral("Čas pro odpověď vypršel.");
    case ECONNREFUSED: return QStringLiteral("Spojení bylo odmítnuto.");
    default: return QStringLiteral("Systémová chyba %1.").arg(error);
    }
}

namespace {

// errno of a failed open, or -1 for what was opened but is no regular file; 0 once open.
int openRegular(QFile& file, QString* reason)
{
    // Opened without waiting (a FIFO would wait for a writer), then looked at what was opened,
    // so that nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is copied at once, before any later call can overwrite it.
        const int error = errno;
        if (reason)
            *reason = SysErrorMessage(error);
        return error;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        if (reason)
            *reason = folder ? SysErrorMessage(EISDIR) : QStringLiteral("Nejde o obyčejný soubor.");
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the descriptor belongs to the QFile once it is open; on failure it does
    // not, so it is closed here and EIO stands for the failure.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return EIO;
    }
    return 0;
}

} // namespace

bool OpenRegularFile(QFile& file, QString* reason) { return openRegular(file, reason) == 0; }

ReadOutcome ReadRegularFile(const QString& path, qint64 bound, QByteArray& content, QString* reason, qint64* size)
{
    content.clear();
    QFile f(path);
    if (const int error = openRegular(f, reason); error != 0)
        return error == ENOENT ? ReadOutcome::Missing : ReadOutcome::Refused;
    // A file of exactly bound bytes is read; one of bound + 1 bytes is refused here without a
    // read.
    if (f.size() > bound) {
        if (size)
            *size = f.size();
        return ReadOutcome::BeyondBound;
    }
    // In pieces up to one byte past the bound: a file that grew since its size was looked at is
    // refused all the same, and never read further.
    constexpr qint64 Piece = 1 << 16;
    while (content.size() <= bound) {
        const qint64 before = content.size();
        // With a bound of 100000 the first piece is 65536 bytes and the second at most 34465, so
        // the content stops at 100001 bytes at most.
        const qint64 want = std::min<qint64>(Piece, bound + 1 - before);
        content.resize(before + want);
        // Cleared so that a failed read which sets no errno is reported as EIO.
        errno = 0;
        const qint64 got = f.read(content.data() + before, want);
        if (got < 0) {
            const int error = errno ? errno : EIO;
            content.clear();
            if (reason)
                *reason = SysErrorMessage(error);
            return ReadOutcome::Refused;
        }
        // A short read shrinks the buffer back to the bytes actually read.
        content.resize(before + got);
        if (got == 0)
            break;
    }
    // Only a file that grew after its size was checked gets here; the size reported is the bound
    // plus one, not the file's real size.
    if (content.size() > bound) {
        if (size)
            *size = content.size();
        content.clear();
        return ReadOutcome::BeyondBound;
    }
    return ReadOutcome::Read;
}

bool ContainsControlCharacter(const QString& text)
{
    // Other_Control covers C0, DEL and C1.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

void NastavHalduProMnohoStranek()
{
#if defined(__GLIBC__)
    ::mallopt(M_MXFAST, 0);
#endif
}
