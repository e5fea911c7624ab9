#include "SysUtils.h"

#include <cerrno>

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
