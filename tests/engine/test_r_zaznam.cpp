/*
 * Exercises SaveRecordLines, which writes record lines as CP1250 text with CRLF endings under the
 * first free name base_NNN.txt. The tests check that the lowest free number is taken and that
 * existing files, and files created meanwhile, are never replaced. They also check that no
 * temporary file is left, that a full range gives AllNumbersTaken while a missing folder throws
 * EStreamError, and the permission bits under several umasks. FileOpsSeam hands the writer a
 * TRecordFileOps whose hard link and non-replacing rename fail with chosen errno values.
 */
#include "CodePage.h"
#include "SysUtils.h"
#include "r_zaznam.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cerrno>

namespace {
// Giving the file the bytes old lets later checks tell an untouched file from a rewritten one.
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
    // With _001 and _002 taken, the first free number is 3.
    ASSERT_EQ(SaveRecordLines(lines, base, &saved), TRecordSaveResult::Saved);
    EXPECT_EQ(saved, base + QStringLiteral("_003.txt"));
    // Each line ends with CRLF, the last one too.
    EXPECT_EQ(contents(saved), StringToCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    EXPECT_EQ(contents(base + QStringLiteral("_001.txt")), QByteArray("old"));

    // The search starts again at 001, so a gap left by a removed file is filled first.
    QFile::remove(base + QStringLiteral("_001.txt"));
    ASSERT_EQ(SaveRecordLines(lines, base, &saved), TRecordSaveResult::Saved);
    EXPECT_EQ(saved, base + QStringLiteral("_001.txt"));
    // Hidden files are counted too, so a leftover temporary file would make the count four.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file is left";
}

TEST(SaveRecordLines, FullFolderAndMissingFolder)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("z"));
    // Fills every number from 001 to 999; the padding turns 7 into 007.
    for (int n = 1; n <= 999; ++n)
        touch(base + QStringLiteral("_%1.txt").arg(n, 3, 10, QLatin1Char('0')));
    // A full range is a result rather than an exception, and no existing file is replaced.
    EXPECT_EQ(SaveRecordLines({QStringLiteral("a")}, base), TRecordSaveResult::AllNumbersTaken);
    EXPECT_EQ(contents(base + QStringLiteral("_999.txt")), QByteArray("old"));

    EXPECT_THROW(SaveRecordLines({QStringLiteral("a")}, dir.filePath(QStringLiteral("chybi/z"))), EStreamError);
}

namespace {
// Stands in for a file system that refuses hard links (and, in some cases, renames that must not
// replace), as FAT and exFAT sticks do: the ways it hands to the writer.
class FileOpsSeam {
public:
    // The lambdas capture nothing, so their settings live in static members; each new seam
    // overwrites them and resets the counters. An error of 0 passes the call to the real
    // operations, and any other value sets errno and returns -1, as a failing system call does.
    FileOpsSeam(int linkError, int renameError)
    {
        s_linkError = linkError;
        s_renameError = renameError;
        s_links = s_renames = 0;
        Ops.HardLink = [](const char* from, const char* to) {
            ++s_links;
            if (s_linkError == 0)
                return m_real.HardLink(from, to);
            errno = s_linkError;
            return -1;
        };
        Ops.RenameNoReplace = [](const char* from, const char* to) {
            ++s_renames;
            if (s_renameError == 0)
                return m_real.RenameNoReplace(from, to);
            errno = s_renameError;
            return -1;
        };
    }
    // The ways to hand to the writer.
    TRecordFileOps Ops{};
    // Calls are counted whether they fail or not.
    static inline int s_linkError = 0, s_renameError = 0, s_links = 0, s_renames = 0;

private:
    static inline const TRecordFileOps m_real = SystemRecordFileOps();
};

// Sets the process umask for the object's lifetime; umask returns the previous mask, which the
// destructor puts back.
struct Umask {
    explicit Umask(mode_t m) : old(::umask(m)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};
} // namespace

TEST(SaveRecordLines, FileSystemsWithoutHardLinksStillSaveWholeFilesAndNeverOverwrite)
{
    const struct {
        const char* name;
        int linkError, renameError;
    } cases[] = {
        {"no hard links (vfat)", EPERM, 0},
        {"no hard links, no rename without replace", EPERM, EINVAL},
        {"hard links not supported", EOPNOTSUPP, ENOSYS},
    };
    const QStringList lines = {QStringLiteral("Záznam ze dne 7.3.2026 9:05:04"), QStringLiteral("Body: 5")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("vysledky"));
        touch(base + QStringLiteral("_001.txt"));
        FileOpsSeam seam(c.linkError, c.renameError);
        QString saved;
        ASSERT_EQ(SaveRecordLines(lines, base, &saved, seam.Ops), TRecordSaveResult::Saved);
        EXPECT_EQ(saved, base + QStringLiteral("_002.txt"));
        EXPECT_EQ(contents(saved), StringToCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        EXPECT_EQ(contents(base + QStringLiteral("_001.txt")), QByteArray("old"));
        ASSERT_EQ(SaveRecordLines(lines, base, &saved, seam.Ops), TRecordSaveResult::Saved);
        EXPECT_EQ(saved, base + QStringLiteral("_003.txt"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file is left";
        // At least one link attempt shows that the injected failure was actually met.
        EXPECT_GE(FileOpsSeam::s_links, 1);
    }
}

TEST(SaveRecordLines, ANameTakenMeanwhileIsSkippedOnEveryWay)
{
    // Another pupil's run creates _001 between our check and our publish: every way refuses to
    // replace it and the next number is taken.
    for (int linkError : {0, EPERM}) {
        SCOPED_TRACE(linkError);
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("z"));
        // These are static because the replacement HardLink lambda captures nothing.
        static QString s_clash;
        s_clash = base + QStringLiteral("_001.txt");
        FileOpsSeam seam(linkError, 0);
        static TRecordFileOps s_inner;
        s_inner = seam.Ops;
        // Creates _001 on the first link call, after the writer has chosen that number, so the
        // publish step itself meets the clash. With EPERM the link then fails, and the fallback
        // path has to refuse to replace the file too.
        seam.Ops.HardLink = [](const char* from, const char* to) {
            if (!QFile::exists(s_clash))
                touch(s_clash);
            return s_inner.HardLink(from, to);
        };
        QString saved;
        ASSERT_EQ(SaveRecordLines({QStringLiteral("nový")}, base, &saved, seam.Ops), TRecordSaveResult::Saved);
        EXPECT_EQ(saved, base + QStringLiteral("_002.txt"));
        EXPECT_EQ(contents(s_clash), QByteArray("old"));
    }
}

TEST(SaveRecordLines, FilesAreReadableByOthersUnderTheUsualUmask)
{
    const struct {
        mode_t umask, expected;
    } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}};
    for (int linkError : {0, EPERM}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("umask %1, link error %2").arg(c.umask, 0, 8).arg(linkError).toStdString());
            QTemporaryDir dir;
            Umask mask(c.umask);
            FileOpsSeam seam(linkError, 0);
            QString saved;
            ASSERT_EQ(SaveRecordLines({QStringLiteral("a")}, dir.filePath(QStringLiteral("z")), &saved, seam.Ops),
                      TRecordSaveResult::Saved);
            struct stat st;
            ASSERT_EQ(::stat(QFile::encodeName(saved).constData(), &st), 0);
            // Masking with 0777 drops the file type bits.
            EXPECT_EQ(st.st_mode & 0777, c.expected);
        }
    }
}

TEST(SaveRecordLines, ARealFailureIsReportedInCzechWithTheFileName)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("chybi/z"));
    try {
        SaveRecordLines({QStringLiteral("a")}, base);
        FAIL() << "a missing folder must fail";
    } catch (const EStreamError& e) {
        // The message names the full path of the first candidate, _001.txt.
        EXPECT_TRUE(e.Message().contains(base + QStringLiteral("_001.txt"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("neexistuje"))) << e.Message().toStdString();
    }
}
