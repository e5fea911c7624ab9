#include "SysUtils.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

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

bool OpenRegularFile(QFile& file, QString* reason)
{
    // Opened without waiting (a FIFO would wait for a writer), then looked at what was opened,
    // so that nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = SysErrorMessage(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        if (reason)
            *reason = folder ? SysErrorMessage(EISDIR) : QStringLiteral("Nejde o obyčejný soubor.");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool ContainsControlCharacter(const QString& text)
{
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
