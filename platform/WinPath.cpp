#include "WinPath.h"

#include <QDir>
#include <QFileInfo>

namespace WinPath {

bool HasDrive(const QString& path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

static qsizetype lastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i]) || (i == 1 && path[i] == u':'))
            return i;
    return -1;
}

QString ExtractFilePath(const QString& path) { return path.left(lastSeparator(path) + 1); }

QString ExtractFileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString ExtractFileExt(const QString& path)
{
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString ChangeFileExt(const QString& path, const QString& ext)
{
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = path.left(path.size() - name.size()) + (dot < 0 ? name : name.left(dot));
    return base + ext;
}

QString ToLocal(const QString& path)
{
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

QString FindFile(const QString& localPath)
{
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
                const QStringList entries =
                    QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& e : entries)
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        match = e;
                        break;
                    }
            }
        }
        if (match.isEmpty())
            return localPath;
        current = QDir(current).filePath(match);
        built = built.isEmpty() || built.endsWith(u'/') ? built + match : built + u'/' + match;
    }
    return built;
}

QString Resolve(const QString& storedPath) { return FindFile(ToLocal(storedPath)); }

} // namespace WinPath
