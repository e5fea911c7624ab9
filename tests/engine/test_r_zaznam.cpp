#include "CodePage.h"
#include "SysUtils.h"
#include "r_zaznam.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void touch(const QString& path, const QByteArray& content = "old")
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
}
QByteArray contents(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(SaveRecordLines, TakesTheFirstFreeNumberAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("vysledky"));
    touch(base + QStringLiteral("_001.txt"));
    touch(base + QStringLiteral("_002.txt"));
    const QStringList lines = {QStringLiteral("Záznam ze dne 7.3.2026 9:05:04"), QStringLiteral("Žák: [x]")};
    QString saved;
    ASSERT_EQ(SaveRecordLines(lines, base, &saved), TRecordSaveResult::Saved);
    EXPECT_EQ(saved, base + QStringLiteral("_003.txt"));
    EXPECT_EQ(contents(saved), StringToCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    EXPECT_EQ(contents(base + QStringLiteral("_001.txt")), QByteArray("old"));

    QFile::remove(base + QStringLiteral("_001.txt"));
    ASSERT_EQ(SaveRecordLines(lines, base, &saved), TRecordSaveResult::Saved);
    EXPECT_EQ(saved, base + QStringLiteral("_001.txt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file is left";
}

TEST(SaveRecordLines, FullFolderAndMissingFolder)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("z"));
    for (int n = 1; n <= 999; ++n)
        touch(base + QStringLiteral("_%1.txt").arg(n, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(SaveRecordLines({QStringLiteral("a")}, base), TRecordSaveResult::AllNumbersTaken);
    EXPECT_EQ(contents(base + QStringLiteral("_999.txt")), QByteArray("old"));

    EXPECT_THROW(SaveRecordLines({QStringLiteral("a")}, dir.filePath(QStringLiteral("chybi/z"))), EStreamError);
}
