#include "r_zaznam.h"

#include "CodePage.h"
#include "SysUtils.h"
#include "WinPath.h"
#include "b_utils.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

TRecordSaveResult SaveRecordLines(const QStringList& lines, const QString& baseName, QString* savedAs)
{
    const QString base = WinPath::Resolve(baseName);
    const QString folder = QFileInfo(base).absolutePath();
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += StringToCp1250(line) + "\r\n";

    QTemporaryFile temp(folder + QStringLiteral("/.zaznam-XXXXXX"));
    bool written = false;
    for (int n = 1; n <= 999; ++n) {
        QString number;
        PadWithZeros(QString::number(n), 3, number);
        const QString candidate = base + u'_' + number + QStringLiteral(".txt");
        if (QFileInfo::exists(candidate))
            continue;
        if (!written) {
            if (!temp.open())
                throw EStreamError(QStringLiteral("Cannot create file \"%1\". %2").arg(candidate, temp.errorString()));
            if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
                throw EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(candidate, temp.errorString()));
            written = true;
        }
        // A hard link appears atomically and fails when the name exists: never overwrites.
        if (::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(candidate).constData()) == 0) {
            if (savedAs)
                *savedAs = candidate;
            return TRecordSaveResult::Saved;
        }
        if (errno != EEXIST)
            throw EStreamError(QStringLiteral("Cannot create file \"%1\". %2").arg(candidate, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return TRecordSaveResult::AllNumbersTaken;
}
