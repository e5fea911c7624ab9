// Files replaced together: a crash at any moment of the commit leaves each file old or new,
// a failure on the way touches no file, and nothing of the batch's own is left behind.
#include "AtomicBatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Pad {}; // stands for the process dying at the seam

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybi>");
}

std::map<QString, QByteArray> slozka(const QString& cesta)
{
    std::map<QString, QByteArray> m;
    for (const QString& f : QDir(cesta).entryList(QDir::Files | QDir::Hidden))
        m[f] = obsah(QDir(cesta).filePath(f));
    return m;
}

// The seam is given back as it was found, whatever the test does.
struct Seam {
    explicit Seam(std::function<void(int)> f) { AtomicWrite::Batch::BeforeRename = std::move(f); }
    ~Seam() { AtomicWrite::Batch::BeforeRename = nullptr; }
};

class Davka : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList soubory{QStringLiteral("a.str"), QStringLiteral("b.str"), QStringLiteral("c.str"), QStringLiteral("t.tst")};
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // c.str is new; the others are replaced.
        for (const QString& s : soubory)
            if (s != u"c.str") {
                QFile f(dir.filePath(s));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("stary " + s.toLatin1());
            }
    }
    QByteArray novy(const QString& s) const { return "novy obsah " + s.toLatin1(); }
    void zapisVse(AtomicWrite::Batch& b)
    {
        for (const QString& s : soubory)
            b.Write(dir.filePath(s), [&](QIODevice& d) { d.write(novy(s)); });
    }
};

TEST_F(Davka, ACrashAtAnyMomentOfTheCommitLeavesEachFileOldOrNew)
{
    const auto pred = slozka(dir.path());
    // k: the number of renames done when the process dies (k = 0: right after the sync).
    for (int k = 0; k <= soubory.size(); ++k) {
        SCOPED_TRACE(k);
        int hotovo = -1;
        {
            const Seam seam([&](int prejmenovano) {
                if (prejmenovano == k)
                    throw Pad();
            });
            AtomicWrite::Batch b;
            zapisVse(b);
            bool zapsanoNaKonci = false;
            b.AfterCommit([&] { zapsanoNaKonci = true; });
            try {
                b.Commit();
                hotovo = soubory.size();
            } catch (const Pad&) {
                hotovo = k;
            }
            EXPECT_EQ(zapsanoNaKonci, hotovo == soubory.size());
        }
        const auto po = slozka(dir.path());
        // No temporary file stays behind, and no file is cut: the first k are new, the rest old.
        ASSERT_EQ(po.size(), hotovo > 2 ? 4u : 3u);
        for (int i = 0; i < soubory.size(); ++i) {
            const QString& s = soubory[i];
            if (i < hotovo)
                EXPECT_EQ(po.at(s), novy(s)) << s.toStdString();
            else if (pred.count(s))
                EXPECT_EQ(po.at(s), pred.at(s)) << s.toStdString();
            else
                EXPECT_EQ(po.count(s), 0u) << s.toStdString();
        }
        // Back to the start for the next moment.
        for (const QString& s : soubory)
            QFile::remove(dir.filePath(s));
        for (const auto& [s, bajty] : pred) {
            QFile f(dir.filePath(s));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bajty);
        }
    }
}

TEST_F(Davka, AFileThatCannotBeWrittenLeavesEveryFileAsItWas)
{
    const auto pred = slozka(dir.path());
    {
        AtomicWrite::Batch b;
        b.Write(dir.filePath(QStringLiteral("a.str")), [](QIODevice& d) { d.write("novy"); });
        // A folder stands where the next file would go.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("slozka.str")));
        EXPECT_THROW(b.Write(dir.filePath(QStringLiteral("slozka.str")), [](QIODevice& d) { d.write("x"); }),
                     AtomicWrite::Error);
        // Not committed: the batch goes with the error.
    }
    EXPECT_EQ(slozka(dir.path()), pred);
    // A folder that appears where a file goes after it was written refuses the rename at the
    // commit: the files renamed before it are new, the others as they were, and no temporary
    // file stays.
    {
        AtomicWrite::Batch b;
        b.Write(dir.filePath(QStringLiteral("a.str")), [](QIODevice& d) { d.write("novy"); });
        b.Write(dir.filePath(QStringLiteral("c.str")), [](QIODevice& d) { d.write("novy c"); });
        b.Write(dir.filePath(QStringLiteral("t2.tst")), [](QIODevice& d) { d.write("x"); });
        b.Write(dir.filePath(QStringLiteral("b.str")), [](QIODevice& d) { d.write("novy b"); });
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("t2.tst/x")));
        try {
            b.Commit();
            ADD_FAILURE() << "a folder was replaced by a file";
        } catch (const AtomicWrite::Error& e) {
            EXPECT_EQ(e.Target, dir.filePath(QStringLiteral("t2.tst")));
            EXPECT_NE(e.Errno, 0);
        }
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("t2.tst"))).isDir());
    const auto po = slozka(dir.path());
    EXPECT_EQ(po.size(), 4u);
    EXPECT_EQ(po.at(QStringLiteral("a.str")), QByteArray("novy"));
    EXPECT_EQ(po.at(QStringLiteral("c.str")), QByteArray("novy c"));
    EXPECT_EQ(po.at(QStringLiteral("b.str")), pred.at(QStringLiteral("b.str")));
}

// Either way of writing a file: a new file gets the usual mode, a replaced one keeps its own,
// even bits the umask would cut; the contents given whole come back with the stamp the target
// has once it is in place.
TEST_F(Davka, NewFilesGetTheUsualModeAndReplacedFilesKeepTheirs)
{
    for (const bool cele : {false, true}) {
        SCOPED_TRACE(cele ? "contents given whole" : "contents written through a device");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("a.str"))).constData(), 0640), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("b.str"))).constData(), 0666), 0);
        QFile::remove(dir.filePath(QStringLiteral("c.str")));
        std::map<QString, FileStamp> otisky;
        const mode_t maska = ::umask(022);
        {
            AtomicWrite::Batch b;
            if (cele) {
                for (const QString& s : soubory)
                    otisky[s] = b.Write(dir.filePath(s), novy(s));
            } else {
                zapisVse(b);
            }
            b.Commit();
        }
        ::umask(maska);
        auto rezim = [&](const QString& s) {
            struct stat st {};
            ::stat(QFile::encodeName(dir.filePath(s)).constData(), &st);
            return st.st_mode & 0777;
        };
        EXPECT_EQ(rezim(QStringLiteral("a.str")), 0640u);
        EXPECT_EQ(rezim(QStringLiteral("b.str")), 0666u);
        EXPECT_EQ(rezim(QStringLiteral("c.str")), 0644u);
        for (const QString& s : soubory) {
            EXPECT_EQ(obsah(dir.filePath(s)), novy(s));
            if (cele) {
                ASSERT_TRUE(otisky[s].Known) << s.toStdString();
                EXPECT_EQ(CompareWithDisk(dir.filePath(s), otisky[s]), FileOnDisk::Same) << s.toStdString();
            }
        }
        EXPECT_EQ(slozka(dir.path()).size(), soubory.size());
    }
}

// A batch of far more files than the process may keep open (a test of thousands of pages
// saved page by page) is written, synced and renamed whole; the files it replaces are let go.
TEST(DavkaZapisu, MoreFilesThanMayBeOpenAtOnceAreReplacedWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int Pocet = 300;
    auto jmeno = [&](int i) { return dir.filePath(QStringLiteral("s%1.str").arg(i)); };
    for (int i = 0; i < Pocet; ++i) {
        QFile f(jmeno(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    rlimit puvodni{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &puvodni), 0);
    rlimit nizky = puvodni;
    nizky.rlim_cur = std::min<rlim_t>(puvodni.rlim_cur, 64);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &nizky), 0);
    // The rest of the tests run with the process's own limit, however this one ends.
    const std::unique_ptr<rlimit, void (*)(rlimit*)> obnova(&puvodni, [](rlimit* l) { ::setrlimit(RLIMIT_NOFILE, l); });
    // Both ways of writing a file: through a device, and from bytes (whose files are closed
    // in the background).
    for (const bool zBajtu : {false, true}) {
        SCOPED_TRACE(zBajtu ? "from bytes" : "through a device");
        const auto obsahSouboru = [&](int i) { return QByteArray::number(i) + (zBajtu ? "b" : "d"); };
        try {
            AtomicWrite::Batch b;
            for (int i = 0; i < Pocet; ++i) {
                if (zBajtu)
                    b.Write(jmeno(i), obsahSouboru(i));
                else
                    b.Write(jmeno(i), [&](QIODevice& d) { d.write(obsahSouboru(i)); });
            }
            b.Commit();
        } catch (const AtomicWrite::Error& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        for (int i = 0; i < Pocet; ++i)
            ASSERT_EQ(obsah(jmeno(i)), obsahSouboru(i)) << i;
        EXPECT_EQ(slozka(dir.path()).size(), size_t(Pocet));
    }
}

TEST(DavkaZapisu, IsTheCurrentOneOnlyWhileItLives)
{
    EXPECT_EQ(AtomicWrite::Batch::Current(), nullptr);
    bool hned = false;
    AtomicWrite::AfterCommit([&] { hned = true; });
    EXPECT_TRUE(hned);
    {
        AtomicWrite::Batch vnejsi;
        {
            AtomicWrite::Batch vnitrni;
            EXPECT_EQ(AtomicWrite::Batch::Current(), &vnitrni);
        }
        EXPECT_EQ(AtomicWrite::Batch::Current(), &vnejsi);
    }
    EXPECT_EQ(AtomicWrite::Batch::Current(), nullptr);
}

} // namespace
