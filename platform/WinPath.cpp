/*
 * Splits paths written with either separator and an optional drive, converts them between the
 * stored and local forms, and finds local files whose names differ only in letter case. FindFile
 * walks the path one component at a time and takes the exact name where it exists, else a
 * case-insensitive match from the folder's listing. ListingCache objects form a thread-local stack
 * through aktualniVypis: the innermost one answers, caching folder listings and whole answers, and
 * its destructor restores the outer one, so they must end in reverse order of creation.
 */
#include "WinPath.h"

#include <QDir>
#include <QFileInfo>

namespace WinPath {

bool HasDrive(const QString& path)
{
    // "C:x" gives true and "1:" false; isLetter accepts any Unicode letter.
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

static qsizetype lastSeparator(const QString& path)
{
    // A colon at index 1 counts as a boundary, so "C:file" splits into "C:" and "file".
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i]) || (i == 1 && path[i] == u':'))
            return i;
    return -1;
}

// When there is no separator, -1 + 1 gives left(0) = "" here and mid(0) = the whole path below.
QString ExtractFilePath(const QString& path) { return path.left(lastSeparator(path) + 1); }

QString ExtractFileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString ExtractFileExt(const QString& path)
{
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the name is searched: "a.tar.gz" gives ".gz", "dir.x\file" gives "", and ".profile"
    // gives ".profile".
    return dot < 0 ? QString() : name.mid(dot);
}

QString ChangeFileExt(const QString& path, const QString& ext)
{
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "dir\a.b.txt" with ".ini" gives "dir\a.b.ini"; a name without a dot gets the extension
    // appended.
    const QString base = path.left(path.size() - name.size()) + (dot < 0 ? name : name.left(dot));
    return base + ext;
}

QString ToLocal(const QString& path)
{
    // "C:\x\y" becomes "/x/y"; the drive goes before the separators are replaced.
    QString p = HasDrive(path) ? path.mid(2) : path;
    p.replace(u'\\', u'/');
    return p;
}

QString ToStored(const QString& path)
{
    QString p = path;
    p.replace(u'/', u'\\');
    return p;
}

namespace {
thread_local ListingCache* aktualniVypis = nullptr;

QString shodaVeSlozce(const QString& folder, const QString& name)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Listing order decides: the first entry matching regardless of case wins.
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return QString();
}

// The exact name when it exists, else the name found ignoring case, component by component.
QString najdiSoubor(const QString& localPath)
{
    // An existing path comes back as it is, without any folder listing.
    if (localPath.isEmpty() || QFileInfo::exists(localPath))
        return localPath;
    const bool absolute = localPath.startsWith(u'/');
    const QStringList parts = localPath.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString built = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString match;
        if (part == u"." || part == u"..") {
            match = part;
        } else {
            const QString exact = QDir(current).filePath(part);
            if (QFileInfo::exists(exact)) {
                match = part;
            } else {
                match = aktualniVypis ? aktualniVypis->Match(current, part) : shodaVeSlozce(current, part);
            }
        }
        // One component without a match makes the whole original path the answer.
        if (match.isEmpty())
            return localPath;
        current = QDir(current).filePath(match);
        // Components are joined with "/", but nothing is added after the root "/", so an absolute
        // path never starts "//".
        built = built.isEmpty() || built.endsWith(u'/') ? built + match : built + u'/' + match;
    }
    return built;
}
} // namespace

ListingCache::ListingCache() : m_outer(aktualniVypis) { aktualniVypis = this; }

ListingCache::~ListingCache() { aktualniVypis = m_outer; }

QString ListingCache::Match(const QString& folder, const QString& name)
{
    auto it = m_folders.find(folder);
    if (it == m_folders.end()) {
        QHash<QString, QString> podleKlice;
        // The listing's order decides between entries that differ only in case, as a scan would.
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        podleKlice.reserve(entries.size());
        // The listing is walked backwards, so an earlier entry overwrites a later one with the
        // same folded key and the first one wins, as in shodaVeSlozce.
        for (qsizetype i = entries.size() - 1; i >= 0; --i)
            podleKlice.insert(entries[i].toCaseFolded(), entries[i]);
        it = m_folders.insert(folder, std::move(podleKlice));
    }
    // An empty QString when no entry matches.
    return it->value(name.toCaseFolded());
}

QString FindFile(const QString& localPath)
{
    if (!aktualniVypis)
        return najdiSoubor(localPath);
    // Paths that were not found are remembered too, along with the unchanged path they returned.
    if (const auto it = aktualniVypis->m_found.constFind(localPath); it != aktualniVypis->m_found.cend())
        return *it;
    QString nalezeny = najdiSoubor(localPath);
    aktualniVypis->m_found.insert(localPath, nalezeny);
    return nalezeny;
}


QString Resolve(const QString& storedPath) { return FindFile(ToLocal(storedPath)); }

} // namespace WinPath
