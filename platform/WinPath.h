#pragma once
// Paths as the stored files write them: "\" or "/" as separators, an optional drive letter,
// a leading separator for the root of the test's drive. On Linux a drive letter is dropped and
// a leading separator means the filesystem root; a file that does not exist under its exact
// name is looked up again ignoring letter case, one component at a time.
#include <QHash>
#include <QString>

namespace WinPath {

inline bool IsSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// "C:" at the front.
bool HasDrive(const QString& path);
// Folder part including its trailing separator ("" when there is none).
QString ExtractFilePath(const QString& path);
QString ExtractFileName(const QString& path);
// Extension with its point, "" when there is none.
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& ext);

// The local form of a stored path: separators become "/", a drive letter goes.
QString ToLocal(const QString& path);
// The stored form of a relative path: separators become "\".
QString ToStored(const QString& path);

// The local file a stored path names: the exact name when it exists, else a file whose
// components match ignoring letter case, else the exact local name (which does not exist).
QString FindFile(const QString& localPath);
// ToLocal and FindFile in one step.
QString Resolve(const QString& storedPath);

// While one lives (on its thread), FindFile lists each folder it searches once and looks names
// up in that listing, and gives each path it was asked for the answer it gave first: a save of
// many files asks for each of them several times, and would otherwise list their folder for
// every one of them. Files made or removed meanwhile are not seen; keep it to one save, whose
// own new files are found under their exact names.
class ListingCache {
public:
    ListingCache();
    ~ListingCache();
    ListingCache(const ListingCache&) = delete;
    ListingCache& operator=(const ListingCache&) = delete;
    // The entry of the folder whose name equals `name` ignoring letter case ("" when none).
    QString Match(const QString& folder, const QString& name);

private:
    friend QString FindFile(const QString& localPath);
    QHash<QString, QHash<QString, QString>> m_folders;
    QHash<QString, QString> m_found;
    ListingCache* m_outer = nullptr;
};

} // namespace WinPath
