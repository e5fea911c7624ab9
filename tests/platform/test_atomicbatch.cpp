// Files replaced together: a crash at any moment of the commit leaves each file old or new,
// a failure on the way touches no file, and nothing of the batch's own is left behind.
#include "AtomicBatch.h"

#include <QCryptographicHash>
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
#include <unistd.h>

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

// ---------------------------------------------------------------- the journal

// The seam given back as it was found.
struct FaultSeam {
    explicit FaultSeam(std::function<void(AtomicWrite::Batch::Phase, int)> f) { AtomicWrite::Batch::Fault = std::move(f); }
    ~FaultSeam() { AtomicWrite::Batch::Fault = nullptr; }
};

// Killed at every moment of a batch with a journal, the next recovery leaves every file old or
// every file new, and nothing of the batch's own behind. Without one, a kill between the
// renames left some files new and the rest old.
TEST_F(Davka, AJournalledBatchKilledAtAnyMomentIsRecoveredWhollyOldOrWhollyNew)
{
    using Faze = AtomicWrite::Batch::Phase;
    const QString zurnal = dir.filePath(QStringLiteral("t.tst.zurnal-ukladani"));
    // A page in a folder below the journal's is covered too.
    soubory << QStringLiteral("pod/d.str");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pod")));
    const auto pred = slozka(dir.path());
    std::map<QString, QByteArray> nove = pred;
    for (const QString& s : soubory)
        if (!s.contains(u'/'))
            nove[s] = novy(s);
    const int n = static_cast<int>(soubory.size());
    struct Okamzik {
        Faze faze;
        int index;
        AtomicWrite::Recovery::Kind vysledek;
    } okamziky[] = {
        {Faze::Written, 0, AtomicWrite::Recovery::RolledBack},   {Faze::Written, n - 1, AtomicWrite::Recovery::RolledBack},
        {Faze::Synced, n, AtomicWrite::Recovery::RolledBack},    {Faze::Renaming, 0, AtomicWrite::Recovery::Completed},
        {Faze::Renaming, 2, AtomicWrite::Recovery::Completed},   {Faze::Renaming, n - 1, AtomicWrite::Recovery::Completed},
        {Faze::RemoveJournal, n, AtomicWrite::Recovery::Completed},
    };
    for (const Okamzik& o : okamziky) {
        SCOPED_TRACE(::testing::Message() << "phase " << static_cast<int>(o.faze) << " at " << o.index);
        {
            const FaultSeam seam([&](Faze faze, int index) {
                if (faze == o.faze && index == o.index)
                    throw Pad();
            });
            AtomicWrite::Batch b;
            b.UseJournal(zurnal);
            try {
                zapisVse(b);
                b.Commit();
                ADD_FAILURE() << "the seam was never reached";
            } catch (const Pad&) {
            }
        }
        // What a killed process leaves: the journal, and temporary files.
        EXPECT_TRUE(QFileInfo::exists(zurnal));
        const AtomicWrite::Recovery r = AtomicWrite::RecoverJournal(zurnal);
        EXPECT_EQ(r.Outcome, o.vysledek);
        EXPECT_TRUE(r.Problems.isEmpty()) << r.Problems.join('|').toStdString();
        const bool celeNove = o.vysledek == AtomicWrite::Recovery::Completed;
        EXPECT_EQ(slozka(dir.path()), celeNove ? nove : pred);
        EXPECT_EQ(slozka(dir.filePath(QStringLiteral("pod"))).size(), celeNove ? 1u : 0u);
        if (celeNove) {
            EXPECT_EQ(obsah(dir.filePath(QStringLiteral("pod/d.str"))), novy(QStringLiteral("pod/d.str")));
        }
        EXPECT_EQ(AtomicWrite::RecoverJournal(zurnal).Outcome, AtomicWrite::Recovery::NoJournal);
        // Back to the start for the next moment.
        QFile::remove(dir.filePath(QStringLiteral("pod/d.str")));
        for (const QString& s : soubory)
            if (!pred.count(s))
                QFile::remove(dir.filePath(s));
        for (const auto& [s, bajty] : pred) {
            QFile f(dir.filePath(s));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bajty);
        }
    }
    // A batch that runs to its end, or fails before its renames, leaves no journal.
    {
        AtomicWrite::Batch b;
        b.UseJournal(zurnal);
        zapisVse(b);
        b.Commit();
    }
    EXPECT_FALSE(QFileInfo::exists(zurnal));
    {
        AtomicWrite::Batch b;
        b.UseJournal(zurnal);
        zapisVse(b);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("e.str")));
        EXPECT_THROW(b.Write(dir.filePath(QStringLiteral("e.str")), QByteArray("x")), AtomicWrite::Error);
    }
    EXPECT_FALSE(QFileInfo::exists(zurnal));
    EXPECT_EQ(slozka(dir.path()), nove);
}

// A journal is outside input: damaged, forged or pointing elsewhere, it renames or removes only
// temporary files of its own folder named for their target.
TEST(Zurnal, AJournalTouchesOnlyTemporaryFilesOfItsOwnFolder)
{
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QString test = koren.filePath(QStringLiteral("test"));
    const QString venku = koren.filePath(QStringLiteral("venku"));
    const QString zurnal = test + QStringLiteral("/t.tst.zurnal-ukladani");
    auto zapis = [](const QString& soubor, const QByteArray& bajty) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    };
    auto pripravit = [&] {
        QDir(test).removeRecursively();
        QDir(venku).removeRecursively();
        QDir().mkpath(test + QStringLiteral("/pod"));
        QDir().mkpath(venku);
        zapis(test + QStringLiteral("/t.tst"), "stary");
        zapis(test + QStringLiteral("/t.tst.~AbC123"), "novy");
        zapis(test + QStringLiteral("/jiny.txt"), "jiny");
        zapis(test + QStringLiteral("/t.tst.zaloha"), "zaloha");
        zapis(venku + QStringLiteral("/x.str"), "cizi");
        zapis(venku + QStringLiteral("/x.str.~AbC123"), "utocnik");
        QFile::link(venku, test + QStringLiteral("/odkaz"));
        QFile::link(venku + QStringLiteral("/x.str"), test + QStringLiteral("/u.str.~AbC123"));
    };
    const QByteArray hlavicka = "QUILORA-ZURNAL 1\n";
    auto zapecetit = [](const QByteArray& text, int pocet) {
        return text + "K " + QByteArray::number(pocet) + ' '
               + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    };
    const QByteArray platny = hlavicka + "D t.tst.~AbC123 t.tst\n";
    using K = AtomicWrite::Recovery;
    struct Pripad {
        const char* nazev;
        QByteArray zurnal;
        K::Kind vysledek;
        QByteArray tst;   // t.tst afterwards
        bool docasnyZustava;
        bool problem;
    } pripady[] = {
        {"sealed", zapecetit(platny, 1), K::Completed, "novy", false, false},
        {"never sealed", platny, K::RolledBack, "stary", false, false},
        {"seal cut off", zapecetit(platny, 1).chopped(5), K::RolledBack, "stary", false, false},
        {"seal of other lines", platny + "K 1 " + QByteArray(64, 'a') + '\n', K::RolledBack, "stary", false, false},
        {"seal counts other entries", zapecetit(platny, 2), K::RolledBack, "stary", false, false},
        {"not a journal", zapecetit("D t.tst.~AbC123 t.tst\n", 1), K::RolledBack, "stary", true, true},
        {"out of the folder", zapecetit(hlavicka + "D ../venku/x.str.~AbC123 ../venku/x.str\n", 1), K::RolledBack, "stary", true, true},
        {"absolute", zapecetit(hlavicka + "D " + QFile::encodeName(venku) + "/x.str.~AbC123 " + QFile::encodeName(venku) + "/x.str\n", 1),
         K::RolledBack, "stary", true, true},
        {"through a link", zapecetit(hlavicka + "D odkaz/x.str.~AbC123 odkaz/x.str\n", 1), K::RolledBack, "stary", true, true},
        {"dot dot inside", zapecetit(hlavicka + "D pod/../t.tst.~AbC123 pod/../t.tst\n", 1), K::RolledBack, "stary", true, true},
        {"not the target's temporary", zapecetit(hlavicka + "D jiny.txt t.tst\n", 1), K::RolledBack, "stary", true, true},
        {"a backup of the target", zapecetit(hlavicka + "D t.tst.zaloha t.tst\n", 1), K::RolledBack, "stary", true, true},
        {"temporary is a link", zapecetit(hlavicka + "D u.str.~AbC123 u.str\n", 1), K::Completed, "stary", true, true},
        {"encoded slash and dots", zapecetit(hlavicka + "D %2E%2E%2Fvenku%2Fx.str.~AbC123 %2E%2E%2Fvenku%2Fx.str\n", 1),
         K::RolledBack, "stary", true, true},
        {"garbage", QByteArray("\x00\xff\n\n K", 6), K::RolledBack, "stary", true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        pripravit();
        zapis(zurnal, p.zurnal);
        const K r = AtomicWrite::RecoverJournal(zurnal);
        EXPECT_EQ(r.Outcome, p.vysledek);
        EXPECT_EQ(!r.Problems.isEmpty(), p.problem) << r.Problems.join('|').toStdString();
        EXPECT_EQ(obsah(test + QStringLiteral("/t.tst")), p.tst);
        EXPECT_EQ(QFileInfo::exists(test + QStringLiteral("/t.tst.~AbC123")), p.docasnyZustava);
        // Nothing else moves: not outside the folder, not another file of it, not a link.
        EXPECT_EQ(slozka(venku), (std::map<QString, QByteArray>{{QStringLiteral("x.str"), "cizi"},
                                                               {QStringLiteral("x.str.~AbC123"), "utocnik"}}));
        EXPECT_EQ(obsah(test + QStringLiteral("/jiny.txt")), QByteArray("jiny"));
        EXPECT_EQ(obsah(test + QStringLiteral("/t.tst.zaloha")), QByteArray("zaloha"));
        EXPECT_TRUE(QFileInfo(test + QStringLiteral("/u.str.~AbC123")).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(test + QStringLiteral("/u.str")));
        EXPECT_FALSE(QFileInfo::exists(zurnal));
    }
}

// What a journal may do is bounded by its owner: the entries its rules refuse are left alone
// and reported, a journal of more lines or bytes than the owner's files can make is refused
// whole before any entry is looked at, and a temporary file that is another file's second name
// is never renamed or removed.
TEST(Zurnal, ItsOwnersRulesAndItsSizeBoundWhatAJournalDoes)
{
    QTemporaryDir kde;
    ASSERT_TRUE(kde.isValid());
    const QString zurnal = kde.filePath(QStringLiteral("t.tst.zurnal-ukladani"));
    auto zapis = [&](const QString& jmeno, const QByteArray& bajty) {
        QFile f(kde.filePath(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    };
    const std::map<QString, QByteArray> pred{
        {QStringLiteral("t.tst"), "stary"},          {QStringLiteral("t.tst.~AbC123"), "novy"},
        {QStringLiteral("a.str"), "stary a"},        {QStringLiteral("a.str.~AbC123"), "novy a"},
        {QStringLiteral("jiny.txt"), "jiny"},        {QStringLiteral("h.str.~AbC123"), "jiny"},
    };
    const QByteArray hlavicka = "QUILORA-ZURNAL 1\n";
    const QByteArray zaznamy = hlavicka + "D a.str.~AbC123 a.str\nD t.tst.~AbC123 t.tst\n";
    auto zapecetit = [](const QByteArray& text, int pocet) {
        return text + "K " + QByteArray::number(pocet) + ' '
               + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    };
    using K = AtomicWrite::Recovery;
    struct Pripad {
        const char* nazev;
        QByteArray zurnal;
        int nejvic;                                   // entries the owner allows
        std::map<QString, QByteArray> po;             // the folder afterwards, the journal aside
        QStringList problemy;                         // as reported
        int posouzeno;                                // entries the owner was asked about
    } pripady[] = {
        {"sealed, a.str refused", zapecetit(zaznamy, 2), 2,
         {{"t.tst", "novy"}, {"a.str", "stary a"}, {"a.str.~AbC123", "novy a"}, {"jiny.txt", "jiny"}, {"h.str.~AbC123", "jiny"}},
         {QDir::toNativeSeparators(kde.filePath(QStringLiteral("a.str.~AbC123")))}, 2},
        {"never sealed, a.str refused", zaznamy, 2,
         {{"t.tst", "stary"}, {"a.str", "stary a"}, {"a.str.~AbC123", "novy a"}, {"jiny.txt", "jiny"}, {"h.str.~AbC123", "jiny"}},
         {QDir::toNativeSeparators(kde.filePath(QStringLiteral("a.str.~AbC123")))}, 2},
        {"more entries than the owner's files", zapecetit(zaznamy, 2), 1, pred, {QDir::toNativeSeparators(zurnal)}, 0},
        // Within the lines of three files (each announced and named) and of the 64 links a
        // journal may hold, beyond their bytes.
        {"larger than so many entries can be", zapecetit(zaznamy + QByteArray(71 * 2048, 'x') + '\n', 2), 3, pred,
         {QDir::toNativeSeparators(zurnal)}, 0},
        {"a temporary file that is a second name of another file", zapecetit(hlavicka + "D h.str.~AbC123 h.str\n", 1), 2,
         pred, {QDir::toNativeSeparators(kde.filePath(QStringLiteral("h.str.~AbC123")))}, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const QString& f : QDir(kde.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(kde.filePath(f));
        for (const auto& [f, bajty] : pred)
            if (f != u"h.str.~AbC123")
                zapis(f, bajty);
        ASSERT_EQ(::link(QFile::encodeName(kde.filePath(QStringLiteral("jiny.txt"))).constData(),
                         QFile::encodeName(kde.filePath(QStringLiteral("h.str.~AbC123"))).constData()),
                  0);
        zapis(QFileInfo(zurnal).fileName(), p.zurnal);
        AtomicWrite::JournalRules pravidla;
        pravidla.MaxEntries = p.nejvic;
        int posouzeno = 0;
        pravidla.Judge = [&](std::vector<AtomicWrite::JournalEntry>& zaznamy, bool, const QSet<QString>&, const QStringList&) {
            for (AtomicWrite::JournalEntry& z : zaznamy) {
                ++posouzeno;
                z.Accepted = QFileInfo(z.Target).fileName() != u"a.str";
            }
        };
        const K r = AtomicWrite::RecoverJournal(zurnal, pravidla);
        EXPECT_EQ(r.Problems, p.problemy);
        EXPECT_EQ(posouzeno, p.posouzeno);
        EXPECT_EQ(slozka(kde.path()), p.po);
        EXPECT_FALSE(QFileInfo::exists(zurnal));
    }
}

// The files a batch announces before it writes them reach its owner's judge, as absolute as the
// entries' targets, whether or not their temporary files were made yet; a file the journal does
// not cover is not announced, and a journal announcing more files than its owner has is refused
// whole.
TEST_F(Davka, TheFilesABatchAnnouncesReachItsOwnersJudge)
{
    const QString zurnal = dir.filePath(QStringLiteral("t.tst.zurnal-ukladani"));
    QTemporaryDir jinde;
    ASSERT_TRUE(jinde.isValid());
    const QString kanonicka = QFileInfo(dir.path()).canonicalFilePath();
    {
        const FaultSeam seam([&](AtomicWrite::Batch::Phase faze, int index) {
            if (faze == AtomicWrite::Batch::Phase::Written && index == 0)
                throw Pad();
        });
        AtomicWrite::Batch b;
        b.UseJournal(zurnal);
        b.Announce({dir.filePath(QStringLiteral("t.tst")), dir.filePath(QStringLiteral("a.str")),
                    jinde.filePath(QStringLiteral("x.str"))});
        b.Announce({dir.filePath(QStringLiteral("pod/d.str"))});
        EXPECT_THROW(b.Write(dir.filePath(QStringLiteral("a.str")), QByteArray("novy a")), Pad);
    }
    for (const int nejvic : {2, 3}) {
        SCOPED_TRACE(nejvic);
        const QByteArray text = obsah(zurnal);
        AtomicWrite::JournalRules pravidla;
        pravidla.MaxEntries = nejvic;
        QSet<QString> ohlasene;
        std::vector<AtomicWrite::JournalEntry> posouzene;
        pravidla.Judge = [&](std::vector<AtomicWrite::JournalEntry>& zaznamy, bool zapecetene, const QSet<QString>& o,
                             const QStringList&) {
            EXPECT_FALSE(zapecetene);
            ohlasene = o;
            posouzene = zaznamy;
        };
        const AtomicWrite::Recovery r = AtomicWrite::RecoverJournal(zurnal, pravidla);
        if (nejvic == 2) {
            // Three announced: refused whole, nothing judged, nothing removed; the journal goes.
            EXPECT_EQ(r.Problems, QStringList{QDir::toNativeSeparators(QFileInfo(zurnal).absoluteFilePath())});
            EXPECT_TRUE(posouzene.empty());
            EXPECT_EQ(slozka(dir.path()).size(), 4u); // t.tst, a.str, b.str and the temporary file
            QFile f(zurnal);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
            continue;
        }
        EXPECT_TRUE(r.Problems.isEmpty()) << r.Problems.join('|').toStdString();
        EXPECT_EQ(ohlasene, (QSet<QString>{kanonicka + QStringLiteral("/t.tst"), kanonicka + QStringLiteral("/a.str"),
                                           kanonicka + QStringLiteral("/pod/d.str")}));
        ASSERT_EQ(posouzene.size(), 1u);
        EXPECT_EQ(posouzene[0].Target, kanonicka + QStringLiteral("/a.str"));
        EXPECT_EQ(r.Removed, QStringList{posouzene[0].Temporary});
        EXPECT_EQ(slozka(dir.path()).size(), 3u);
        EXPECT_FALSE(QFileInfo::exists(zurnal));
    }
}

// A save that is still running holds its journal: a recovery meanwhile (another editor opening
// the test) leaves it alone, and the save ends whole.
TEST_F(Davka, ARecoveryLeavesASaveThatIsRunningAlone)
{
    const QString zurnal = dir.filePath(QStringLiteral("t.tst.zurnal-ukladani"));
    const auto pred = slozka(dir.path());
    std::vector<AtomicWrite::Recovery::Kind> videno;
    {
        const FaultSeam seam([&](AtomicWrite::Batch::Phase faze, int) {
            const auto r = AtomicWrite::RecoverJournal(zurnal);
            videno.push_back(r.Outcome);
            EXPECT_TRUE(r.Renamed.isEmpty());
            EXPECT_TRUE(QFileInfo::exists(zurnal)) << static_cast<int>(faze);
        });
        AtomicWrite::Batch b;
        b.UseJournal(zurnal);
        zapisVse(b);
        b.Commit();
    }
    EXPECT_EQ(videno, std::vector<AtomicWrite::Recovery::Kind>(videno.size(), AtomicWrite::Recovery::Busy));
    EXPECT_GE(videno.size(), 4u);
    for (const QString& s : soubory)
        EXPECT_EQ(obsah(dir.filePath(s)), novy(s));
    EXPECT_EQ(slozka(dir.path()).size(), soubory.size());
}

} // namespace

namespace {

// Two folders of one batch: the journal's, with the header and a page, and another, with two
// pages named in a linked journal there; the other one apart or inside the journal's.
struct DveSlozky {
    QTemporaryDir koren;
    QDir hlavni, jina;
    explicit DveSlozky(bool vnorena)
        : hlavni(koren.filePath(QStringLiteral("h"))),
          jina(vnorena ? koren.filePath(QStringLiteral("h/j")) : koren.filePath(QStringLiteral("j")))
    {
        QDir().mkpath(hlavni.path());
        QDir().mkpath(jina.path());
    }
    QString zurnal() const { return hlavni.filePath(QStringLiteral("t.tst.zurnal-ukladani")); }
    QString propojeny() const { return jina.filePath(QStringLiteral("s.tst.zurnal-ukladani")); }
    QStringList soubory() const
    {
        return {jina.filePath(QStringLiteral("b.str")), jina.filePath(QStringLiteral("c.str")),
                hlavni.filePath(QStringLiteral("a.str")), hlavni.filePath(QStringLiteral("t.tst"))};
    }
    void vratStare()
    {
        for (const QDir* d : {&hlavni, &jina})
            for (const QString& f : d->entryList(QDir::Files | QDir::Hidden))
                QFile::remove(d->filePath(f));
        // c.str is new; the others are replaced.
        for (const QString& s : soubory())
            if (!s.endsWith(u"c.str")) {
                QFile f(s);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("stary " + QFileInfo(s).fileName().toLatin1());
            }
    }
    void uloz()
    {
        AtomicWrite::Batch b;
        b.UseJournal(zurnal());
        b.UseLinkedJournal(propojeny());
        b.Announce(soubory());
        for (const QString& s : soubory())
            b.Write(s, "novy " + QFileInfo(s).fileName().toLatin1());
        b.Commit();
    }
};

// The batch killed at each moment, recovered from either journal.
void zabijVKazdemOkamziku(bool vnorena)
{
    using Faze = AtomicWrite::Batch::Phase;
    using K = AtomicWrite::Recovery;
    DveSlozky d(vnorena);
    ASSERT_TRUE(d.koren.isValid());
    d.vratStare();
    const auto stareH = slozka(d.hlavni.path()), stareJ = slozka(d.jina.path());
    d.uloz();
    const auto noveH = slozka(d.hlavni.path()), noveJ = slozka(d.jina.path());
    ASSERT_EQ(noveJ.size(), 2u);
    ASSERT_EQ(noveH.size(), 2u);
    const QString kanonicky =
        QFileInfo(d.hlavni.path()).canonicalFilePath() + QStringLiteral("/t.tst.zurnal-ukladani");
    // The linked journal alone names the other folder's files.
    {
        const FaultSeam seam([&](Faze faze, int index) {
            if (faze == Faze::Synced && index == 4)
                throw Pad();
        });
        d.vratStare();
        EXPECT_THROW(d.uloz(), Pad);
        EXPECT_EQ(obsah(d.zurnal()).count("\nD "), 2);
        EXPECT_EQ(obsah(d.propojeny()).count("\nD "), 2);
        AtomicWrite::RecoverJournal(d.zurnal());
    }
    struct Okamzik {
        Faze faze;
        int index;
        K::Kind vysledek;
    } okamziky[] = {
        {Faze::Made, 0, K::RolledBack},     {Faze::Written, 0, K::RolledBack}, {Faze::Made, 3, K::RolledBack},
        {Faze::Written, 3, K::RolledBack},  {Faze::Synced, 4, K::RolledBack},  {Faze::Renaming, 0, K::Completed},
        {Faze::Renaming, 2, K::Completed},  {Faze::Renaming, 3, K::Completed},
        // The journal in the first folder names its two files.
        {Faze::RemoveJournal, 2, K::Completed},
    };
    for (const bool zPropojeneho : {false, true}) {
        for (const Okamzik& o : okamziky) {
            SCOPED_TRACE(::testing::Message() << (zPropojeneho ? "linked" : "first") << " journal, phase "
                                              << static_cast<int>(o.faze) << " at " << o.index);
            d.vratStare();
            {
                const FaultSeam seam([&](Faze faze, int index) {
                    if (faze == o.faze && index == o.index)
                        throw Pad();
                });
                EXPECT_THROW(d.uloz(), Pad);
            }
            const K r = AtomicWrite::RecoverJournal(zPropojeneho ? d.propojeny() : d.zurnal());
            EXPECT_EQ(r.Outcome, o.vysledek);
            EXPECT_EQ(r.Journal, kanonicky);
            EXPECT_TRUE(r.Problems.isEmpty()) << r.Problems.join('|').toStdString();
            const bool nove = o.vysledek == K::Completed;
            EXPECT_EQ(slozka(d.hlavni.path()), nove ? noveH : stareH);
            EXPECT_EQ(slozka(d.jina.path()), nove ? noveJ : stareJ);
            EXPECT_EQ(AtomicWrite::RecoverJournal(d.zurnal()).Outcome, K::NoJournal);
            EXPECT_EQ(AtomicWrite::RecoverJournal(d.propojeny()).Outcome, K::NoJournal);
        }
    }
}

} // namespace

// A batch whose files in another folder are named in a linked journal there, killed at every
// moment: a recovery of either journal leaves both folders wholly old or wholly new, with no
// temporary file or journal left in either, and says which journal's seal decided it. The other
// folder's files are its journal's even when it lies inside the first journal's folder.
TEST(PropojenyZurnal, ABatchKilledAtAnyMomentIsRecoveredFromEitherJournalWhollyOldOrWhollyNew)
{
    for (const bool vnorena : {false, true}) {
        SCOPED_TRACE(vnorena ? "inside the first folder" : "apart");
        zabijVKazdemOkamziku(vnorena);
    }
}

// A folder the batch announces files in but writes none into gets no journal: a save as from a
// folder that takes no new file (read-only media, another author's folder) still saves.
TEST(PropojenyZurnal, AFolderTheBatchWritesNothingIntoGetsNoJournal)
{
    DveSlozky d(false);
    ASSERT_TRUE(d.koren.isValid());
    d.vratStare();
    const auto pred = slozka(d.jina.path());
    bool videno = false;
    {
        const FaultSeam seam([&](AtomicWrite::Batch::Phase faze, int) {
            if (faze != AtomicWrite::Batch::Phase::Synced)
                return;
            videno = true;
            EXPECT_FALSE(QFileInfo::exists(d.propojeny()));
            EXPECT_FALSE(obsah(d.zurnal()).contains("\nV "));
        });
        AtomicWrite::Batch b;
        b.UseJournal(d.zurnal());
        b.UseLinkedJournal(d.propojeny());
        b.Announce(d.soubory());
        for (const QString& s : d.soubory())
            if (s.startsWith(d.hlavni.path()))
                b.Write(s, QByteArray("novy"));
        b.Commit();
    }
    EXPECT_TRUE(videno);
    EXPECT_EQ(slozka(d.jina.path()), pred);
    EXPECT_FALSE(QFileInfo::exists(d.zurnal()));
}

// A linked journal made always is there, named by the batch's journal, before the batch's first
// temporary file is, though no file goes into its folder (an open of the first test of a save as finds the
// save by it), and goes with the batch's journal; a folder that cannot take it does not stop the
// batch.
TEST(PropojenyZurnal, OneMadeAlwaysIsThereFromTheStartUnlessItsFolderRefusesIt)
{
    for (const bool slozkaChybi : {false, true}) {
        SCOPED_TRACE(slozkaChybi ? "its folder refuses it" : "its folder takes it");
        DveSlozky d(false);
        ASSERT_TRUE(d.koren.isValid());
        d.vratStare();
        const QString propojeny =
            slozkaChybi ? d.koren.filePath(QStringLiteral("chybi/s.tst.zurnal-propojeni")) : d.propojeny();
        int videno = 0;
        {
            const FaultSeam seam([&](AtomicWrite::Batch::Phase faze, int) {
                if (faze != AtomicWrite::Batch::Phase::Made)
                    return;
                ++videno;
                EXPECT_EQ(QFileInfo::exists(propojeny), !slozkaChybi);
                // Named before it is made: one that is not there is passed over.
                EXPECT_TRUE(obsah(d.zurnal()).contains("\nV "));
            });
            AtomicWrite::Batch b;
            b.UseJournal(d.zurnal());
            b.UseLinkedJournal(propojeny, AtomicWrite::Batch::Linked::Always);
            for (const QString& s : d.soubory())
                if (s.startsWith(d.hlavni.path()))
                    b.Write(s, QByteArray("novy"));
            b.Commit();
        }
        EXPECT_EQ(videno, 2);
        EXPECT_FALSE(QFileInfo::exists(propojeny));
        EXPECT_FALSE(QFileInfo::exists(d.zurnal()));
        EXPECT_EQ(obsah(d.hlavni.filePath(QStringLiteral("t.tst"))), QByteArray("novy"));
    }
}

// Files in folders no journal covers are named in a linked journal of the given name made in
// each such folder: killed at any moment, a recovery of the batch's journal leaves every folder
// wholly old or wholly new, with nothing of the batch left in any.
TEST(PropojenyZurnal, EachOtherFolderGetsOneOfItsOwnAndTheBatchIsRecoveredWhole)
{
    using Faze = AtomicWrite::Batch::Phase;
    using K = AtomicWrite::Recovery;
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QStringList slozky{koren.filePath(QStringLiteral("h")), koren.filePath(QStringLiteral("x")),
                             koren.filePath(QStringLiteral("y"))};
    const QString zurnal = slozky[0] + QStringLiteral("/t.tst.zurnal-ukladani");
    const QStringList soubory{slozky[1] + QStringLiteral("/a.str"), slozky[2] + QStringLiteral("/b.str"),
                              slozky[1] + QStringLiteral("/c.str"), slozky[0] + QStringLiteral("/t.tst")};
    auto vratStare = [&] {
        for (const QString& s : slozky) {
            QDir(s).removeRecursively();
            QDir().mkpath(s);
        }
        for (const QString& s : soubory) {
            QFile f(s);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("stary " + QFileInfo(s).fileName().toLatin1());
        }
    };
    auto uloz = [&] {
        AtomicWrite::Batch b;
        b.UseJournal(zurnal);
        b.UseLinkedJournalsElsewhere(QStringLiteral("t.tst.zurnal-propojeni"));
        b.Announce(soubory);
        for (const QString& s : soubory)
            b.Write(s, "novy " + QFileInfo(s).fileName().toLatin1());
        b.Commit();
    };
    auto stav = [&] {
        std::vector<std::map<QString, QByteArray>> v;
        for (const QString& s : slozky)
            v.push_back(slozka(s));
        return v;
    };
    vratStare();
    const auto stare = stav();
    uloz();
    const auto nove = stav();
    ASSERT_NE(stare, nove);
    // Each other folder's journal names its own files alone.
    {
        const FaultSeam seam([&](Faze faze, int) {
            if (faze == Faze::Synced)
                throw Pad();
        });
        vratStare();
        EXPECT_THROW(uloz(), Pad);
        EXPECT_EQ(obsah(slozky[1] + QStringLiteral("/t.tst.zurnal-propojeni")).count("\nD "), 2);
        EXPECT_EQ(obsah(slozky[2] + QStringLiteral("/t.tst.zurnal-propojeni")).count("\nD "), 1);
        EXPECT_EQ(obsah(zurnal).count("\nV "), 2);
        AtomicWrite::RecoverJournal(zurnal);
    }
    const struct {
        Faze faze;
        int index;
        K::Kind vysledek;
    } okamziky[] = {
        {Faze::Made, 0, K::RolledBack},    {Faze::Written, 1, K::RolledBack}, {Faze::Made, 3, K::RolledBack},
        {Faze::Synced, 4, K::RolledBack},  {Faze::Renaming, 0, K::Completed}, {Faze::Renaming, 2, K::Completed},
        {Faze::Renaming, 3, K::Completed}, {Faze::RemoveJournal, 1, K::Completed},
    };
    for (const auto& o : okamziky) {
        SCOPED_TRACE(::testing::Message() << "phase " << static_cast<int>(o.faze) << " at " << o.index);
        vratStare();
        {
            const FaultSeam seam([&](Faze faze, int index) {
                if (faze == o.faze && index == o.index)
                    throw Pad();
            });
            EXPECT_THROW(uloz(), Pad);
        }
        const K r = AtomicWrite::RecoverJournal(zurnal);
        EXPECT_EQ(r.Outcome, o.vysledek);
        EXPECT_TRUE(r.Problems.isEmpty()) << r.Problems.join('|').toStdString();
        EXPECT_EQ(stav(), o.vysledek == K::Completed ? nove : stare);
    }
}

// A linked journal takes a seal only from a journal that names it back with the same link: one
// whose journal is gone, or names another, is finished alone as never sealed, and the journal it
// names is left as it is.
TEST(PropojenyZurnal, ItTakesTheSealOnlyOfAJournalThatNamesItBack)
{
    using K = AtomicWrite::Recovery;
    DveSlozky d(false);
    ASSERT_TRUE(d.koren.isValid());
    d.vratStare();
    // Killed before the first rename: both journals and every temporary file are there.
    {
        const FaultSeam seam([&](AtomicWrite::Batch::Phase faze, int index) {
            if (faze == AtomicWrite::Batch::Phase::Renaming && index == 0)
                throw Pad();
        });
        EXPECT_THROW(d.uloz(), Pad);
    }
    const auto hlavni = slozka(d.hlavni.path()), jina = slozka(d.jina.path());
    const QByteArray zurnal = obsah(d.zurnal());
    ASSERT_TRUE(zurnal.contains("\nV "));
    struct Pripad {
        const char* nazev;
        std::function<void()> zmen;
    } pripady[] = {
        {"its journal gone", [&] { QFile::remove(d.zurnal()); }},
        {"its journal names another link",
         [&] {
             QByteArray jiny = zurnal;
             const qsizetype v = jiny.indexOf("\nV ") + 3;
             jiny[v] = jiny[v] == '0' ? '1' : '0';
             QFile f(d.zurnal());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(jiny);
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const auto& [slozkaSouboru, soubory] : {std::pair{d.hlavni.path(), hlavni}, std::pair{d.jina.path(), jina}})
            for (const auto& [f, bajty] : soubory) {
                QFile s(slozkaSouboru + u'/' + f);
                ASSERT_TRUE(s.open(QIODevice::WriteOnly));
                s.write(bajty);
            }
        p.zmen();
        const auto predHlavni = slozka(d.hlavni.path());
        const K r = AtomicWrite::RecoverJournal(d.propojeny());
        EXPECT_EQ(r.Outcome, K::RolledBack);
        // Its own temporary files are removed, with it; nothing of the other folder is touched.
        EXPECT_EQ(r.Removed.size(), 2);
        EXPECT_EQ(slozka(d.jina.path()).size(), 1u); // b.str as it was
        EXPECT_EQ(obsah(d.jina.filePath(QStringLiteral("b.str"))), QByteArray("stary b.str"));
        EXPECT_EQ(slozka(d.hlavni.path()), predHlavni);
    }
}

// A linked journal named by the batch's journal that cannot be read whole (its last line cut
// off, a fifo, a link to a device) leaves the files it would name alone, and the recovery says
// so: the author is not told that every temporary file was removed. Before, the fifo and the link
// were passed over as if not there and the cut line as if never written, with nothing reported.
TEST(PropojenyZurnal, OneThatCannotBeReadIsReportedAndItsFilesAreLeftAlone)
{
    using K = AtomicWrite::Recovery;
    struct Pripad {
        const char* nazev;
        std::function<void(const QString& propojeny)> poskod;
        int zustava; // temporary files left in its folder
    } pripady[] = {
        {"its last line cut off",
         [](const QString& p) {
             QByteArray b = obsah(p);
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(b.chopped(4));
         },
         1},
        {"a fifo",
         [](const QString& p) {
             QFile::remove(p);
             ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
         },
         2},
        {"a link to a device",
         [](const QString& p) {
             QFile::remove(p);
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p));
         },
         2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        DveSlozky d(false);
        ASSERT_TRUE(d.koren.isValid());
        d.vratStare();
        const auto stareH = slozka(d.hlavni.path());
        {
            const FaultSeam seam([&](AtomicWrite::Batch::Phase faze, int index) {
                if (faze == AtomicWrite::Batch::Phase::Synced && index == 4)
                    throw Pad();
            });
            EXPECT_THROW(d.uloz(), Pad);
        }
        ASSERT_EQ(obsah(d.propojeny()).count("\nD "), 2);
        p.poskod(d.propojeny());
        const K r = AtomicWrite::RecoverJournal(d.zurnal());
        EXPECT_EQ(r.Outcome, K::RolledBack);
        EXPECT_FALSE(r.Problems.isEmpty());
        if (p.zustava == 2) {
            EXPECT_TRUE(r.Problems.contains(QDir::toNativeSeparators(d.propojeny()))) << r.Problems.join('|').toStdString();
        }
        // The first folder is as it was; in the other, only what a usable line named is removed.
        EXPECT_EQ(slozka(d.hlavni.path()), stareH);
        int docasnych = 0;
        for (const QString& f : d.jina.entryList(QDir::Files | QDir::System))
            docasnych += f.contains(QStringLiteral(".~"));
        EXPECT_EQ(docasnych, p.zustava);
        EXPECT_EQ(obsah(d.jina.filePath(QStringLiteral("b.str"))), QByteArray("stary b.str"));
    }
}

// An unsealed journal removes the temporary file of a file it announced and never named only
// when it is what a killed batch leaves: empty, a plain file with no other name, named exactly
// as a temporary file of the announced file, beside it. A sealed journal removes none.
TEST(Zurnal, AnUnsealedJournalRemovesOnlyEmptyUnnamedTemporaryFilesOfItsAnnouncedFiles)
{
    QTemporaryDir kde;
    ASSERT_TRUE(kde.isValid());
    const QString zurnal = kde.filePath(QStringLiteral("t.tst.zurnal-ukladani"));
    const QByteArray ohlaseni = "QUILORA-ZURNAL 1\nC t.tst\nC a.str\n";
    auto zapecetit = [](const QByteArray& text) {
        return text + "K 0 " + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    };
    struct Pripad {
        const char* nazev;
        const char* soubor;
        QByteArray bajty;
        bool druheJmeno;
        QByteArray text;
        bool odstranen;
    } pripady[] = {
        {"empty, of an announced page", "a.str.~Xy12ab", "", false, ohlaseni, true},
        {"empty, of the announced header", "t.tst.~Xy12ab", "", false, ohlaseni, true},
        {"written", "a.str.~Xy12ab", "obsah", false, ohlaseni, false},
        {"a second name of another file", "a.str.~Xy12ab", "", true, ohlaseni, false},
        {"of a file not announced", "b.str.~Xy12ab", "", false, ohlaseni, false},
        {"not named as a temporary file", "a.str.~Xy12a", "", false, ohlaseni, false},
        {"an author's backup", "a.str.zaloha", "", false, ohlaseni, false},
        {"the journal sealed", "a.str.~Xy12ab", "", false, zapecetit(ohlaseni), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const QString& f : QDir(kde.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(kde.filePath(f));
        for (const auto& [jmeno, bajty] : {std::pair{QStringLiteral("a.str"), QByteArray("stary a")},
                                           std::pair{QString::fromLatin1(p.soubor), p.bajty},
                                           std::pair{QStringLiteral("t.tst.zurnal-ukladani"), p.text}}) {
            QFile f(kde.filePath(jmeno));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bajty);
        }
        if (p.druheJmeno) {
            ASSERT_EQ(::link(QFile::encodeName(kde.filePath(QString::fromLatin1(p.soubor))).constData(),
                             QFile::encodeName(kde.filePath(QStringLiteral("jine"))).constData()),
                      0);
        }
        const AtomicWrite::Recovery r = AtomicWrite::RecoverJournal(zurnal);
        EXPECT_EQ(QFileInfo::exists(kde.filePath(QString::fromLatin1(p.soubor))), !p.odstranen);
        EXPECT_EQ(r.Removed.size(), p.odstranen ? 1 : 0);
        EXPECT_EQ(obsah(kde.filePath(QStringLiteral("a.str"))), QByteArray("stary a"));
        EXPECT_FALSE(QFileInfo::exists(zurnal));
    }
}
