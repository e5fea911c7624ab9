#include "AtomicBatch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicWrite {

namespace {

thread_local Batch* aktualni = nullptr;

// At most `nejvic` files, and no more than a `dil`-th of what the process may keep open.
size_t dilLimituSouboru(size_t nejvic, size_t dil)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return std::min<size_t>(nejvic, limit.rlim_cur / dil);
    return nejvic;
}

int synchronizuj(const QByteArray& soubor, bool slozka)
{
    const int fd = ::open(soubor.constData(), O_RDONLY | O_CLOEXEC | (slozka ? O_DIRECTORY : 0));
    if (fd < 0)
        return errno;
    const int vysledek = slozka ? ::fsync(fd) : ::fdatasync(fd);
    const int chyba = vysledek == 0 ? 0 : errno;
    ::close(fd);
    return chyba;
}

// Threads kept for the batches' syncs and for closing what they replaced. Made once: made anew
// for each batch, their start and their stacks' release cost a save of a few hundred files as
// much as its syncs. Never freed: the end of the process takes them.
class TPomocnici {
public:
    static TPomocnici& Jedni()
    {
        static TPomocnici* pomocnici = new TPomocnici;
        return *pomocnici;
    }

    // Runs prace(i) for every i below pocet on up to Soucasne threads at once, this one among
    // them; returns when every one has run.
    void Rozdel(size_t pocet, const std::function<void(size_t)>& prace)
    {
        auto kolo = std::make_shared<TKolo>(prace, pocet);
        {
            const std::lock_guard zamek(m_zamek);
            m_kolo = kolo;
            ++m_cisloKola;
            for (; m_vlaken + 1 < std::min<size_t>(pocet, Soucasne); ++m_vlaken)
                std::thread([this] { pracuj(); }).detach();
        }
        m_probud.notify_all();
        kolo->Pracuj();
        std::unique_lock zamek(kolo->Zamek);
        kolo->Hotovo.wait(zamek, [&] { return kolo->Hotovych == pocet; });
    }

    // Closes the files on the closing thread. One group of closes at a time: on a slow disk groups
    // that had not finished would together keep more files open than the process may have,
    // and the save would fail for want of a file to open.
    void Zavri(std::vector<int> soubory)
    {
        std::unique_lock zamek(m_zamekZavirani);
        m_zavreno.wait(zamek, [&] { return m_kZavreni.empty(); });
        m_kZavreni = std::move(soubory);
        if (!m_zavirac) {
            m_zavirac = true;
            std::thread([this] { zavirej(); }).detach();
        }
        m_zavirej.notify_one();
    }

    // Starts the write-back of a written file and closes it on a thread of its own: on a save of
    // many small files each start of a write-back costs the saving thread about as much as
    // writing the file. Errors are not lost: neither call reports what the sync at the commit,
    // which opens each file anew, would not. At most `mez` wait (ZapisAZavriNajednou).
    void ZapisAZavri(int fd, size_t mez)
    {
        std::unique_lock zamek(m_zamekZapisu);
        m_volnoKZapisu.wait(zamek, [&] { return m_otevrenychKZapisu < mez; });
        m_kZapisu.push_back(fd);
        ++m_otevrenychKZapisu;
        if (!m_zapisovac) {
            m_zapisovac = true;
            std::thread([this] { zapisuj(); }).detach();
        }
        m_zapisuj.notify_one();
    }

private:
    // Files synced at once: the file system joins the waits of files synced together (one
    // journal commit for many files); more at once only queue at the disk.
    static constexpr size_t Soucasne = 8;

    struct TKolo {
        TKolo(const std::function<void(size_t)>& prace, size_t pocet) : Prace(prace), Pocet(pocet) {}
        void Pracuj()
        {
            for (size_t i = Dalsi++; i < Pocet; i = Dalsi++) {
                Prace(i);
                const std::lock_guard zamek(Zamek);
                if (++Hotovych == Pocet)
                    Hotovo.notify_all();
            }
        }
        const std::function<void(size_t)> Prace;
        const size_t Pocet;
        std::atomic<size_t> Dalsi{0};
        std::mutex Zamek;
        std::condition_variable Hotovo;
        size_t Hotovych = 0;
    };

    void pracuj()
    {
        unsigned videne = 0;
        for (;;) {
            std::shared_ptr<TKolo> kolo;
            {
                std::unique_lock zamek(m_zamek);
                m_probud.wait(zamek, [&] { return m_cisloKola != videne; });
                videne = m_cisloKola;
                kolo = m_kolo;
            }
            // A thread that wakes after its round is done finds nothing left in it.
            kolo->Pracuj();
        }
    }

    void zavirej()
    {
        for (;;) {
            std::vector<int> soubory;
            {
                std::unique_lock zamek(m_zamekZavirani);
                m_zavirej.wait(zamek, [&] { return !m_kZavreni.empty(); });
                soubory = m_kZavreni;
            }
            for (int fd : soubory)
                ::close(fd);
            const std::lock_guard zamek(m_zamekZavirani);
            m_kZavreni.clear();
            m_zavreno.notify_all();
        }
    }

    std::mutex m_zamek;
    std::condition_variable m_probud;
    std::shared_ptr<TKolo> m_kolo;
    unsigned m_cisloKola = 0;
    size_t m_vlaken = 0;

    void zapisuj()
    {
        for (;;) {
            std::vector<int> soubory;
            {
                std::unique_lock zamek(m_zamekZapisu);
                m_zapisuj.wait(zamek, [&] { return !m_kZapisu.empty(); });
                soubory.swap(m_kZapisu);
            }
            for (int fd : soubory) {
                ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
                ::close(fd);
                const std::lock_guard zamek(m_zamekZapisu);
                --m_otevrenychKZapisu;
                m_volnoKZapisu.notify_all();
            }
        }
    }

    std::mutex m_zamekZapisu;
    std::condition_variable m_zapisuj, m_volnoKZapisu;
    std::vector<int> m_kZapisu;
    size_t m_otevrenychKZapisu = 0;
    bool m_zapisovac = false;

    std::mutex m_zamekZavirani;
    std::condition_variable m_zavirej, m_zavreno;
    std::vector<int> m_kZavreni;
    bool m_zavirac = false;
};

// Files written that may wait at once for their write-back to start: far below the process's
// limit of open files.
size_t ZapisAZavriNajednou() { return std::max<size_t>(1, dilLimituSouboru(64, 16)); }

// Each temporary file's data and size reach the disk, several files at a time, while a sync of
// the whole file system would also wait for everything any other program left unwritten on it.
// Each file is opened for its sync alone: a batch of thousands of files would run out of open
// files. The folders given are synced in the same round: each sync waits for the disk, and
// waits side by side are one wait. The errno of each file, then of each folder (EINVAL, a file
// system that cannot sync a folder, counts as done), 0 when it is on disk.
std::vector<int> synchronizujSoubory(const std::vector<QByteArray>& soubory, const std::vector<QByteArray>& slozky = {})
{
    std::vector<int> chyby(soubory.size() + slozky.size(), 0);
    TPomocnici::Jedni().Rozdel(chyby.size(), [&](size_t i) {
        if (i < soubory.size()) {
            chyby[i] = synchronizuj(soubory[i], false);
        } else if (const int chyba = synchronizuj(slozky[i - soubory.size()], true); chyba != EINVAL) {
            chyby[i] = chyba;
        }
    });
    return chyby;
}

// The files a batch replaces, kept open across their renames and closed in the background: the
// last close of a replaced file frees its blocks, which costs a rename over an old file many
// times the rename itself. What is new is on disk before they are let go.
class TStareSoubory {
public:
    TStareSoubory()
    {
        // A few hundred at a time, far below the process's limit of open files.
        m_najednou = dilLimituSouboru(m_najednou, 8);
    }
    ~TStareSoubory() { PustVPozadi(); }
    void Drz(const QByteArray& cil)
    {
        if (m_najednou == 0)
            return;
        const int fd = ::open(cil.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return;
        m_otevrene.push_back(fd);
        if (m_otevrene.size() >= m_najednou)
            PustVPozadi();
    }
    void PustVPozadi()
    {
        if (m_otevrene.empty())
            return;
        TPomocnici::Jedni().Zavri(std::move(m_otevrene));
        m_otevrene.clear();
    }

private:
    std::vector<int> m_otevrene;
    size_t m_najednou = 256;
};


// ---- the journal
//
// Text, one record a line:
//   QUILORA-ZURNAL 1
//   C <target>                      a file the batch is about to replace, before its temporary
//                                   file is made (a journal of an older batch has none)
//   D <temporary> <target>          one a file, as each temporary file is made
//   K <count of D lines> <SHA-256 of all lines before this one, hexadecimal>
//   V <link> <journal>              a linked journal (absolute path), written before it is made
//   H <link> <journal>              in a linked journal only, its second line: the journal whose
//                                   seal is its seal (absolute path); it has no K line
// <link> is the same 32 hexadecimal digits in both, drawn for the batch.
// Names are relative to the journal's folder, '/' between folders, percent-encoded UTF-8 (no
// blank or line end inside). Only a journal whose last line is a K line that matches what
// stands before it is sealed.
const QByteArray HlavickaZurnalu = QByteArrayLiteral("QUILORA-ZURNAL 1\n");
// The longest C or D line: a file whose line would be longer is saved in the batch without being
// named in the journal. It bounds, with the most entries the owner allows, what a recovery reads.
constexpr qsizetype NejdelsiRadek = 2048;
// The seal: "K", the count, the digest in hexadecimal, the line end.
constexpr qsizetype NejdelsiPecet = 2 + 20 + 1 + 64 + 1;
// A temporary file is its target's name, ".~" and six of these: a name an author does not give
// a file of their own (a backup "Uvod.str.zaloha" is not taken for one).
constexpr char ZnakyDocasneho[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr char PriponaDocasneho[] = ".~";
constexpr qsizetype DelkaPriponyDocasneho = 2 + 6;

// Lines a journal may hold for each file: the file announced, and its entry.
constexpr qint64 RadkuNaSoubor = 2;
// The most H and V lines a journal holds, and the length of their link: a save writes into the
// new test's folder, the first test's and the folders of pages kept elsewhere. A link line is
// no longer than a C or D line.
constexpr qsizetype NejviceOdkazu = 64;
constexpr qsizetype DelkaSpojeni = 32;

// The most lines and bytes a journal of so many files can take: two lines a file, the first
// line, the links and the seal.
qint64 nejviceRadku(int zaznamu) { return RadkuNaSoubor * qint64(std::max(zaznamu, 0)) + 2 + NejviceOdkazu; }
qint64 nejvetsiZurnal(int zaznamu)
{
    return HlavickaZurnalu.size() + (RadkuNaSoubor * qint64(std::max(zaznamu, 0)) + NejviceOdkazu) * (NejdelsiRadek + 1)
           + NejdelsiPecet;
}

QByteArray radekOdkazu(char druh, const QByteArray& spojeni, const QString& zurnal)
{
    return QByteArray(1, druh) + ' ' + spojeni + ' ' + QUrl::toPercentEncoding(zurnal, "/") + '\n';
}

QByteArray zakodujJmeno(const QString& relativni) { return QUrl::toPercentEncoding(relativni, "/"); }

// The folder's canonical path; the absolute clean path when it does not exist.
QString kanonickaSlozka(const QString& slozka)
{
    const QString k = QFileInfo(slozka).canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(QFileInfo(slozka).absoluteFilePath()) : k;
}

// Canonical names of folders already asked for, kept for one batch or one recovery: a batch of
// hundreds of files in one folder would otherwise resolve that folder again for every file.
using KanonickeSlozky = QHash<QString, QString>;

QString kanonickaSlozka(const QString& slozka, KanonickeSlozky* znama)
{
    if (!znama)
        return kanonickaSlozka(slozka);
    auto it = znama->constFind(slozka);
    if (it == znama->cend())
        it = znama->insert(slozka, kanonickaSlozka(slozka));
    return *it;
}

// The target's path relative to the folder (canonical), or empty when it lies outside it.
QString relativniVeSlozce(const QString& slozka, const QString& soubor, KanonickeSlozky* znama = nullptr)
{
    const QFileInfo info(soubor);
    const QString rodic = kanonickaSlozka(info.absolutePath(), znama);
    if (rodic == slozka)
        return info.fileName();
    const QString predpona = slozka.endsWith(u'/') ? slozka : slozka + u'/';
    if (!rodic.startsWith(predpona))
        return QString();
    return rodic.mid(predpona.size()) + u'/' + info.fileName();
}

// A relative name read from a journal, made a path inside the folder; empty when it is not one
// (absolute, with "." or "..", or leading through a link out of the folder).
QString cestaZeZurnalu(const QString& slozka, const QByteArray& zakodovane, KanonickeSlozky& znama)
{
    const QString relativni = QUrl::fromPercentEncoding(zakodovane);
    if (relativni.isEmpty() || relativni.startsWith(u'/') || relativni.contains(QChar(0)))
        return QString();
    const QStringList casti = relativni.split(u'/');
    for (const QString& c : casti)
        if (c.isEmpty() || c == u"." || c == u"..")
            return QString();
    const QString cesta = slozka + u'/' + relativni;
    if (relativniVeSlozce(slozka, cesta, &znama) != relativni)
        return QString();
    return cesta;
}

// Whether the name is one the batch gives a temporary file of the target: the target's own name,
// ".~" and six letters or digits, in the same folder.
bool jeDocasnySouboremCile(const QString& docasny, const QString& cil)
{
    if (docasny.size() != cil.size() + DelkaPriponyDocasneho || !docasny.startsWith(cil)
        || QStringView(docasny).mid(cil.size(), 2) != QLatin1String(PriponaDocasneho))
        return false;
    for (qsizetype i = cil.size() + 2; i < docasny.size(); ++i) {
        const QChar c = docasny[i];
        if (c.unicode() == 0 || c.unicode() > 127 || !std::strchr(ZnakyDocasneho, static_cast<char>(c.unicode())))
            return false;
    }
    return true;
}

// A plain file, no link to another name: what the batch makes as a temporary file.
bool jeObycejnySoubor(const QByteArray& cesta, bool& existuje)
{
    struct stat st {};
    existuje = ::lstat(cesta.constData(), &st) == 0;
    return existuje && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

int zapisVse(int fd, const QByteArray& bajty)
{
    for (qsizetype zapsano = 0; zapsano < bajty.size();) {
        const ssize_t n = ::write(fd, bajty.constData() + zapsano, static_cast<size_t>(bajty.size() - zapsano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        zapsano += n;
    }
    return 0;
}

} // namespace

std::function<void(int)> Batch::BeforeRename;
std::function<void(Batch::Phase, int)> Batch::Fault;

Error::Error(const QString& target, int error, const QString& reason)
    : EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(target, error ? SysErrorMessage(error) : reason)),
      Target(target), Errno(error), Reason(reason)
{
}

Batch::Batch() : m_outer(aktualni) { aktualni = this; }

Batch::~Batch()
{
    // A killed process leaves everything; a sealed journal keeps its temporary files for the
    // next recovery, which puts them in place.
    if (!m_opusteno) {
        for (const File& f : m_files)
            if (!f.Renamed && !(f.InJournal && m_zapeceteny))
                ::unlink(QFile::encodeName(f.Temporary).constData());
        if (!m_zapeceteny) {
            for (const Vedlejsi& v : m_vedlejsi)
                if (v.Fd >= 0)
                    ::unlink(QFile::encodeName(v.Cesta).constData());
            if (m_zurnalFd >= 0)
                ::unlink(QFile::encodeName(m_zurnal).constData());
        }
    }
    for (const Vedlejsi& v : m_vedlejsi)
        if (v.Fd >= 0)
            ::close(v.Fd);
    if (m_zurnalFd >= 0)
        ::close(m_zurnalFd);
    aktualni = m_outer;
}

void Batch::UseJournal(const QString& journal)
{
    m_zurnal = QFileInfo(journal).absoluteFilePath();
    m_slozkaZurnalu = kanonickaSlozka(QFileInfo(m_zurnal).absolutePath());
}

void Batch::UseLinkedJournal(const QString& journal, Linked when)
{
    Vedlejsi v;
    const QFileInfo info(QFileInfo(journal).absoluteFilePath());
    v.Slozka = kanonickaSlozka(info.absolutePath());
    v.Cesta = v.Slozka + u'/' + info.fileName();
    v.Vzdy = when == Linked::Always;
    const QString hlavni = m_slozkaZurnalu + u'/' + QFileInfo(m_zurnal).fileName();
    // Its files are the primary journal's when it lies beside it (one made always is made
    // there all the same: it names none of them); a link a recovery would not read leaves them
    // unnamed, as files outside every journal are.
    v.Nepouzitelny = m_zurnal.isEmpty() || (v.Slozka == m_slozkaZurnalu && !v.Vzdy) || v.Cesta == hlavni
                     || qsizetype(m_vedlejsi.size()) >= NejviceOdkazu
                     || radekOdkazu('V', QByteArray(DelkaSpojeni, '0'), v.Cesta).size() > NejdelsiRadek
                     || radekOdkazu('H', QByteArray(DelkaSpojeni, '0'), hlavni).size() > NejdelsiRadek;
    m_vedlejsi.push_back(v);
}

void Batch::UseLinkedJournalsElsewhere(const QString& fileName) { m_jmenoJinde = fileName; }

int Batch::zurnalSouboru(const QString& target, QString& relativni)
{
    relativni = relativniVeSlozce(m_slozkaZurnalu, target, &m_kanonickeSlozky);
    int zurnal = relativni.isEmpty() ? ZadnyZurnal : HlavniZurnal;
    qsizetype hloubka = relativni.isEmpty() ? -1 : m_slozkaZurnalu.size();
    // The journal of the deepest folder that holds the file: a test's folder inside another
    // test's still finds the files written into it.
    for (size_t i = 0; i < m_vedlejsi.size(); ++i) {
        if (m_vedlejsi[i].Nepouzitelny || m_vedlejsi[i].Slozka.size() <= hloubka)
            continue;
        const QString v = relativniVeSlozce(m_vedlejsi[i].Slozka, target, &m_kanonickeSlozky);
        if (v.isEmpty())
            continue;
        relativni = v;
        zurnal = static_cast<int>(i);
        hloubka = m_vedlejsi[i].Slozka.size();
    }
    if (zurnal != ZadnyZurnal || m_jmenoJinde.isEmpty() || m_zurnal.isEmpty())
        return zurnal;
    // A folder no journal covers (a page kept in a folder of its own) gets one of its own.
    const QString slozka = kanonickaSlozka(QFileInfo(target).absolutePath(), &m_kanonickeSlozky);
    auto it = m_slozkyJinde.constFind(slozka);
    if (it == m_slozkyJinde.cend()) {
        UseLinkedJournal(slozka + u'/' + m_jmenoJinde);
        it = m_slozkyJinde.insert(slozka, static_cast<int>(m_vedlejsi.size() - 1));
    }
    if (m_vedlejsi[size_t(*it)].Nepouzitelny)
        return ZadnyZurnal;
    relativni = QFileInfo(target).fileName();
    return *it;
}

QByteArray Batch::spojeni()
{
    if (m_spojeni.isEmpty()) {
        std::random_device nahoda;
        for (qsizetype j = 0; j < DelkaSpojeni; ++j)
            m_spojeni += "0123456789abcdef"[nahoda() % 16];
    }
    return m_spojeni;
}

void Batch::zalozVedlejsi(size_t i)
{
    Vedlejsi& v = m_vedlejsi[i];
    // Made after the primary journal names it: killed between, the primary journal names a
    // journal that is not there, which its recovery passes over; no linked journal is ever left
    // that no journal names.
    const QByteArray jmeno = QFile::encodeName(v.Cesta);
    const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        throw Error(v.Cesta, errno, QString());
    v.Fd = fd;
    ::flock(v.Fd, LOCK_EX | LOCK_NB);
    const QString hlavni = m_slozkaZurnalu + u'/' + QFileInfo(m_zurnal).fileName();
    if (const int chyba = zapisVse(v.Fd, HlavickaZurnalu + radekOdkazu('H', spojeni(), hlavni) + v.Ohlaseni))
        throw Error(v.Cesta, chyba, QString());
    v.Ohlaseni.clear();
}

void Batch::pridejDoVedlejsiho(size_t i, const QByteArray& radky)
{
    Vedlejsi& v = m_vedlejsi[i];
    // Made with the first file of its folder: a folder the batch writes nothing into gets none
    // (a save as from a folder that takes no new file still saves).
    if (v.Fd < 0 && radky.startsWith("C ")) {
        v.Ohlaseni += radky;
        return;
    }
    if (v.Fd < 0) {
        if (!v.Jmenovany) {
            pridejDoZurnalu(radekOdkazu('V', spojeni(), v.Cesta));
            v.Jmenovany = true;
        }
        zalozVedlejsi(i);
    }
    if (const int chyba = zapisVse(v.Fd, radky))
        throw Error(v.Cesta, chyba, QString());
}

void Batch::zavada(Phase phase, int index)
{
    if (!Fault)
        return;
    try {
        Fault(phase, index);
    } catch (...) {
        m_opusteno = true;
        throw;
    }
}

void Batch::zalozZurnal()
{
    if (m_zurnalFd >= 0)
        return;
    // Made anew: a journal left by another save of these files is that save's (the caller
    // recovers a journal before it saves), never written over.
    const QByteArray zurnal = QFile::encodeName(m_zurnal);
    m_zurnalFd = ::open(zurnal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (m_zurnalFd < 0)
        throw Error(m_zurnal, errno, QString());
    // Held while the batch lives: a recovery by another program leaves a live save alone.
    ::flock(m_zurnalFd, LOCK_EX | LOCK_NB);
    // Named in it with its first line, the linked journals made always are made next. One that
    // cannot be made (a folder that takes no new file) is left out: it names no file yet, and
    // the recovery of this journal passes over a journal that is not there.
    std::vector<size_t> vzdy;
    QByteArray radky = HlavickaZurnalu;
    for (size_t i = 0; i < m_vedlejsi.size(); ++i)
        if (m_vedlejsi[i].Vzdy && !m_vedlejsi[i].Nepouzitelny && m_vedlejsi[i].Fd < 0) {
            vzdy.push_back(i);
            radky += radekOdkazu('V', spojeni(), m_vedlejsi[i].Cesta);
            m_vedlejsi[i].Jmenovany = true;
        }
    if (const int chyba = zapisVse(m_zurnalFd, radky))
        throw Error(m_zurnal, chyba, QString());
    m_zapsanoDoZurnalu = radky;
    for (size_t i : vzdy) {
        try {
            zalozVedlejsi(i);
        } catch (const Error&) {
            Vedlejsi& v = m_vedlejsi[i];
            if (v.Fd >= 0) {
                ::unlink(QFile::encodeName(v.Cesta).constData());
                ::close(v.Fd);
                v.Fd = -1;
            }
        }
    }
}

void Batch::pridejDoZurnalu(const QByteArray& radky)
{
    zalozZurnal();
    if (const int chyba = zapisVse(m_zurnalFd, radky))
        throw Error(m_zurnal, chyba, QString());
    m_zapsanoDoZurnalu += radky;
}

void Batch::Announce(const QStringList& targets)
{
    if (m_zurnal.isEmpty() || m_zapeceteny)
        return;
    // One write for them all: a save of thousands of pages announces each.
    QByteArray radky;
    std::vector<QByteArray> radkyVedlejsich(m_vedlejsi.size());
    for (const QString& target : targets) {
        QString cil;
        const int vedlejsi = zurnalSouboru(QFileInfo(target).absoluteFilePath(), cil);
        if (vedlejsi == ZadnyZurnal)
            continue;
        const QByteArray radek = "C " + zakodujJmeno(cil) + '\n';
        // A folder no journal covered until now has just been given one.
        radkyVedlejsich.resize(m_vedlejsi.size());
        if (radek.size() <= NejdelsiRadek)
            (vedlejsi < 0 ? radky : radkyVedlejsich[size_t(vedlejsi)]) += radek;
    }
    if (!radky.isEmpty())
        pridejDoZurnalu(radky);
    for (size_t i = 0; i < radkyVedlejsich.size(); ++i)
        if (!radkyVedlejsich[i].isEmpty())
            pridejDoVedlejsiho(i, radkyVedlejsich[i]);
}

bool Batch::zapisDoZurnalu(const QString& target, const QString& temporary)
{
    if (m_zurnal.isEmpty())
        return false;
    QString cil;
    const int vedlejsi = zurnalSouboru(target, cil);
    if (vedlejsi == ZadnyZurnal)
        return false;
    // Beside its target: the target's name and the suffix.
    const QString docasny = cil + temporary.right(DelkaPriponyDocasneho);
    const QByteArray radek = "D " + zakodujJmeno(docasny) + ' ' + zakodujJmeno(cil) + '\n';
    if (radek.size() > NejdelsiRadek)
        return false;
    if (vedlejsi >= 0) {
        pridejDoVedlejsiho(size_t(vedlejsi), radek);
        return true;
    }
    pridejDoZurnalu(radek);
    ++m_vZurnalu;
    return true;
}

void Batch::zapecetZurnal()
{
    // What the linked journals name is on disk before the seal decides it.
    for (const Vedlejsi& v : m_vedlejsi)
        if (v.Fd >= 0 && ::fdatasync(v.Fd) != 0)
            throw Error(v.Cesta, errno, QString());
    const QByteArray otisk = QCryptographicHash::hash(m_zapsanoDoZurnalu, QCryptographicHash::Sha256).toHex();
    const QByteArray radek = "K " + QByteArray::number(m_vZurnalu) + ' ' + otisk + '\n';
    if (const int chyba = zapisVse(m_zurnalFd, radek))
        throw Error(m_zurnal, chyba, QString());
    if (::fdatasync(m_zurnalFd) != 0)
        throw Error(m_zurnal, errno, QString());
    // The journal must still be the one at its name (a recovery elsewhere may have taken it).
    struct stat naDisku {}, nas {};
    if (::stat(QFile::encodeName(m_zurnal).constData(), &naDisku) != 0 || ::fstat(m_zurnalFd, &nas) != 0
        || naDisku.st_ino != nas.st_ino || naDisku.st_dev != nas.st_dev)
        throw Error(m_zurnal, ENOENT, QString());
    m_zapeceteny = true;
}

void Batch::odstranZurnal()
{
    if (m_zurnalFd < 0)
        return;
    zavada(Phase::RemoveJournal, m_vZurnalu);
    // The linked journals go first, and for good: one left alone after this one went would be
    // taken for one never sealed.
    for (Vedlejsi& v : m_vedlejsi) {
        if (v.Fd < 0)
            continue;
        ::unlink(QFile::encodeName(v.Cesta).constData());
        ::close(v.Fd);
        v.Fd = -1;
        try {
            SyncFolder(v.Slozka);
        } catch (const Error&) {
        }
    }
    ::unlink(QFile::encodeName(m_zurnal).constData());
    ::close(m_zurnalFd);
    m_zurnalFd = -1;
    m_zapeceteny = false;
    m_vZurnalu = 0;
    m_zapsanoDoZurnalu.clear();
}

Batch* Batch::Current() { return aktualni; }

int Batch::vytvorDocasny(const QString& target)
{
    // The journal is there before the first temporary file: a recovery meanwhile finds the save
    // running by its lock, whatever moment it comes at.
    if (!m_zurnal.isEmpty()) {
        zalozZurnal();
        // So is the linked journal of its folder, with what was announced in it.
        QString relativni;
        if (const int vedlejsi = zurnalSouboru(target, relativni); vedlejsi >= 0)
            pridejDoVedlejsiho(size_t(vedlejsi), QByteArray());
    }
    const QByteArray cil = QFile::encodeName(target);
    // One look at the target: a folder refuses the file, a file gives its mode to the new one.
    struct stat st {};
    const bool existuje = ::stat(cil.constData(), &st) == 0;
    if (existuje && S_ISDIR(st.st_mode))
        throw Error(target, EISDIR, QString());
    if (m_umaska < 0) {
        m_umaska = ::umask(0);
        ::umask(static_cast<mode_t>(m_umaska));
    }
    const mode_t rezim = existuje ? st.st_mode & 07777 : 0666 & ~static_cast<mode_t>(m_umaska);
    // Made with its mode (a new file's is the usual one, whole); a mode the umask would cut
    // is set after.
    // Beside the target (taken as it is when it is absolute: a batch of hundreds of files pays
    // for each look at a name).
    const QByteArray zaklad =
        (QDir::isAbsolutePath(target) ? cil : QFile::encodeName(QFileInfo(target).absoluteFilePath())) + PriponaDocasneho;
    thread_local std::mt19937_64 nahoda{std::random_device{}()};
    int fd = -1;
    QByteArray docasny;
    for (int pokus = 0; fd < 0 && pokus < 100; ++pokus) {
        docasny = zaklad;
        for (int i = 0; i < 6; ++i)
            docasny += ZnakyDocasneho[nahoda() % (sizeof ZnakyDocasneho - 1)];
        fd = ::open(docasny.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rezim);
        if (fd < 0 && errno != EEXIST)
            throw Error(target, errno, QString());
    }
    if (fd < 0)
        throw Error(target, EEXIST, QString());
    // Recorded before anything can fail, so that the batch removes it.
    m_files.push_back({target, QFile::decodeName(docasny), false, {}, false});
    m_posledni.insert(target, m_files.size() - 1);
    try {
        zavada(Phase::Made, Count() - 1);
        m_files.back().InJournal = zapisDoZurnalu(target, m_files.back().Temporary);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (rezim & static_cast<mode_t>(m_umaska))
        ::fchmod(fd, rezim);
    return fd;
}

void Batch::Write(const QString& target, const std::function<void(QIODevice&)>& write)
{
    const int fd = vytvorDocasny(target);
    QFile f;
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Error(target, 0, f.errorString());
    }
    errno = 0;
    write(f);
    // The buffered rest is written here and checked: a cut file must never be renamed.
    errno = 0;
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        const int chyba = errno;
        throw Error(target, chyba, f.errorString());
    }
    // Write-back starts now; the sync at the commit then mostly finds the data written.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    f.close();
    zavada(Phase::Written, Count() - 1);
}

FileStamp Batch::Write(const QString& target, const QByteArray& content)
{
    const int fd = vytvorDocasny(target);
    // Written straight to the file: a save of many small files pays for each what wraps it.
    for (qsizetype zapsano = 0; zapsano < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + zapsano, static_cast<size_t>(content.size() - zapsano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int chyba = n < 0 ? errno : EIO;
            ::close(fd);
            throw Error(target, chyba, QString());
        }
        zapsano += n;
    }
    const FileStamp otisk = StampOfOpenFile(fd, content);
    // The process's limit is asked once a batch: a save of many small files pays for each ask.
    if (m_zapisNajednou == 0)
        m_zapisNajednou = ZapisAZavriNajednou();
    TPomocnici::Jedni().ZapisAZavri(fd, m_zapisNajednou);
    zavada(Phase::Written, Count() - 1);
    return otisk;
}

void Batch::AfterCommit(std::function<void()> action) { m_after.push_back(std::move(action)); }

void Batch::AfterRename(const QString& target, std::function<void()> action)
{
    if (const auto it = m_posledni.constFind(target); it != m_posledni.cend()) {
        m_files[*it].AfterRename.push_back(std::move(action));
        return;
    }
    // Nothing of the batch goes there: the file as it is stays.
    action();
}

void Batch::Commit()
{
    std::vector<QByteArray> docasne;
    docasne.reserve(m_files.size());
    for (const File& f : m_files)
        docasne.push_back(QFile::encodeName(f.Temporary));
    // The journal's name reaches the disk with the files, before it is sealed and before any
    // rename: it was made before the first temporary file.
    QStringList slozkyZurnalu;
    if (m_zurnalFd >= 0)
        slozkyZurnalu << QFileInfo(m_zurnal).absolutePath();
    for (const Vedlejsi& v : m_vedlejsi)
        if (v.Fd >= 0)
            slozkyZurnalu << v.Slozka;
    std::vector<QByteArray> slozkyKSynchronizaci;
    for (const QString& s : slozkyZurnalu)
        slozkyKSynchronizaci.push_back(QFile::encodeName(s));
    const std::vector<int> chyby = synchronizujSoubory(docasne, slozkyKSynchronizaci);
    for (size_t i = 0; i < m_files.size(); ++i)
        if (chyby[i])
            throw Error(m_files[i].Target, chyby[i], QString());
    for (qsizetype i = 0; i < slozkyZurnalu.size(); ++i)
        if (const int chyba = chyby[m_files.size() + size_t(i)])
            throw Error(slozkyZurnalu[i], chyba, QString());
    zavada(Phase::Synced, Count());
    if (m_zurnalFd >= 0)
        zapecetZurnal();
    std::vector<QByteArray> slozky;
    QSet<QString> videne;
    TStareSoubory stare;
    for (size_t i = 0; i < m_files.size(); ++i) {
        File& f = m_files[i];
        if (BeforeRename)
            BeforeRename(static_cast<int>(i));
        zavada(Phase::Renaming, static_cast<int>(i));
        const QByteArray cil = QFile::encodeName(f.Target);
        stare.Drz(cil);
        if (::rename(docasne[i].constData(), cil.constData()) != 0)
            throw Error(f.Target, errno, QString());
        f.Renamed = true;
        for (auto& a : f.AfterRename)
            a();
        const QString slozka = QFileInfo(f.Target).absolutePath();
        if (!videne.contains(slozka)) {
            videne.insert(slozka);
            slozky.push_back(QFile::encodeName(slozka));
        }
    }
    stare.PustVPozadi();
    const std::vector<int> chybySlozek = synchronizujSoubory({}, slozky);
    for (size_t i = 0; i < slozky.size(); ++i)
        if (chybySlozek[i])
            throw Error(QFile::decodeName(slozky[i]), chybySlozek[i], QString());
    odstranZurnal();
    m_files.clear();
    m_posledni.clear();
    std::vector<std::function<void()>> po;
    po.swap(m_after);
    for (auto& a : po)
        a();
}

void SyncFolder(const QString& folder)
{
    if (const int chyba = synchronizuj(QFile::encodeName(folder), true); chyba && chyba != EINVAL)
        throw Error(folder, chyba, QString());
}

namespace {

// Opens the journal and takes its lock; -1 when it is not there, is not a plain file (a problem
// then) or another process holds it (busy).
int otevriZurnal(const QString& zurnal, const QByteArray& jmenoZurnalu, Recovery& r, struct stat& st)
{
    const int fd = ::open(jmenoZurnalu.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Not there is nothing to finish; anything else under its name (a link, a file that
        // cannot be read) is a journal that could not be used, and is said to be one.
        if (errno != ENOENT && errno != ENOTDIR)
            r.Problems << QDir::toNativeSeparators(zurnal);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Something else under the journal's name: not ours to touch.
        ::close(fd);
        r.Problems << QDir::toNativeSeparators(zurnal);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        r.Outcome = Recovery::Busy;
        return -1;
    }
    return fd;
}

// The entries, the files announced, and whether the last line seals exactly them.
struct ObsahZurnalu {
    std::vector<JournalEntry> zaznamy;
    QSet<QString> ohlasene;
    bool zapecetene = false;
    // It names more files than its owner has: nothing of it is used.
    bool prilisMnoho = false;
    // A linked journal: the journal whose seal is its seal, and their link.
    QString hlavni;
    QByteArray spojeni;
    // The journals linked to it, with their links.
    std::vector<std::pair<QByteArray, QString>> vedlejsi;
};

// A link drawn by a batch: so many hexadecimal digits.
bool jeSpojeni(const QByteArray& spojeni)
{
    if (spojeni.size() != DelkaSpojeni)
        return false;
    for (char c : spojeni)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// An absolute path read from a link line; empty when it is not one, clean and whole.
QString absolutniCestaZeZurnalu(const QByteArray& zakodovane)
{
    const QString cesta = QUrl::fromPercentEncoding(zakodovane);
    if (!cesta.startsWith(u'/') || cesta.contains(QChar(0)))
        return QString();
    const QStringList casti = cesta.mid(1).split(u'/');
    for (const QString& c : casti)
        if (c.isEmpty() || c == u"." || c == u"..")
            return QString();
    return cesta;
}

// Reads the journal's lines after its header; a line that is neither a sound entry, a sound
// announcement nor the seal goes to the problems.
ObsahZurnalu rozeberZurnal(const QByteArray& obsah, const QString& zurnal, int zaznamu, QStringList& problemy)
{
    KanonickeSlozky znama;
    const QString slozka = kanonickaSlozka(QFileInfo(zurnal).absolutePath(), &znama);
    const QString sam = slozka + u'/' + QFileInfo(zurnal).fileName();
    ObsahZurnalu z;
    qsizetype pocetOhlasenych = 0;
    qsizetype pocetOdkazu = 0;
    qsizetype pozice = HlavickaZurnalu.size();
    while (pozice < obsah.size()) {
        if (qsizetype(z.zaznamy.size()) > zaznamu || pocetOhlasenych > zaznamu) {
            z.prilisMnoho = true;
            return z;
        }
        const qsizetype konec = obsah.indexOf('\n', pozice);
        if (konec < 0) {
            // A line cut off by the end of the process: the journal was never sealed. What the
            // line named is not known, so it is not done: said, unless it is the seal itself.
            if (!obsah.mid(pozice).startsWith("K "))
                problemy << QString::fromUtf8(obsah.mid(pozice, NejdelsiRadek));
            break;
        }
        const QByteArray radek = obsah.mid(pozice, konec - pozice);
        const QList<QByteArray> pole = radek.size() < NejdelsiRadek ? radek.split(' ') : QList<QByteArray>();
        if (pole.size() == 2 && pole[0] == "C") {
            const QString cil = cestaZeZurnalu(slozka, pole[1], znama);
            if (cil.isEmpty() || cil == sam)
                problemy << QString::fromUtf8(radek.left(NejdelsiRadek));
            else
                z.ohlasene.insert(cil);
            ++pocetOhlasenych;
        } else if (pole.size() == 3 && pole[0] == "D") {
            const QString docasny = cestaZeZurnalu(slozka, pole[1], znama);
            const QString cil = cestaZeZurnalu(slozka, pole[2], znama);
            if (docasny.isEmpty() || cil.isEmpty() || !jeDocasnySouboremCile(docasny, cil) || cil == sam
                || docasny == sam)
                problemy << QString::fromUtf8(radek.left(NejdelsiRadek));
            else
                z.zaznamy.push_back({docasny, cil});
        } else if (pole.size() == 3 && (pole[0] == "H" || pole[0] == "V")) {
            const QString cesta = absolutniCestaZeZurnalu(pole[2]);
            // A journal links to others only while it links to none itself, and only the
            // second line links it to the journal whose seal it takes.
            const bool hlavni = pole[0] == "H" && pozice == HlavickaZurnalu.size();
            if (cesta.isEmpty() || !jeSpojeni(pole[1]) || ++pocetOdkazu > NejviceOdkazu || cesta == sam
                || (pole[0] == "H" && !hlavni) || (hlavni ? !z.vedlejsi.empty() : !z.hlavni.isEmpty())) {
                problemy << QString::fromUtf8(radek.left(NejdelsiRadek));
            } else if (hlavni) {
                z.hlavni = cesta;
                z.spojeni = pole[1];
            } else {
                z.vedlejsi.emplace_back(pole[1], cesta);
            }
        } else if (pole.size() == 3 && pole[0] == "K" && konec + 1 == obsah.size()) {
            const QByteArray otisk = QCryptographicHash::hash(obsah.left(pozice), QCryptographicHash::Sha256).toHex();
            bool ok = false;
            const qlonglong pocet = pole[1].toLongLong(&ok);
            z.zapecetene = ok && pole[2] == otisk && pocet == static_cast<qlonglong>(z.zaznamy.size())
                           && problemy.isEmpty();
        } else {
            problemy << QString::fromUtf8(radek.left(NejdelsiRadek));
        }
        pozice = konec + 1;
    }
    z.prilisMnoho = qsizetype(z.zaznamy.size()) > zaznamu || pocetOhlasenych > zaznamu;
    return z;
}

// The journal's whole text, or nothing when it is not one of at most so many entries: its size
// and the count of its lines are looked at before any line is.
QByteArray nactiZurnal(int fd, const struct stat& st, int zaznamu)
{
    if (st.st_size > nejvetsiZurnal(zaznamu))
        return QByteArray();
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QByteArray();
    QByteArray obsah = f.read(nejvetsiZurnal(zaznamu) + 1);
    if (obsah.size() > nejvetsiZurnal(zaznamu) || obsah.count('\n') > nejviceRadku(zaznamu))
        return QByteArray();
    return obsah;
}

// The entries whose temporary file is there, for the owner to judge; the others are done
// already (renamed before the end, or never made) or are no temporary file the batch makes.
std::vector<JournalEntry> docasneNaMiste(const ObsahZurnalu& obsah, Recovery& r)
{
    std::vector<JournalEntry> naMiste;
    for (const JournalEntry& z : obsah.zaznamy) {
        bool existuje = false;
        const bool obycejny = jeObycejnySoubor(QFile::encodeName(z.Temporary), existuje);
        if (obycejny)
            naMiste.push_back(z);
        else if (existuje)
            r.Problems << QDir::toNativeSeparators(z.Temporary);
    }
    return naMiste;
}

// A sealed journal's temporary files are renamed onto their targets, an unsealed one's removed.
// True when something could not be done and the journal has to stay for the next try.
bool dokonciZaznamy(const std::vector<JournalEntry>& zaznamy, bool zapecetene, Recovery& r)
{
    bool zustava = false;
    QSet<QString> slozky;
    for (const JournalEntry& z : zaznamy) {
        if (!z.Accepted) {
            r.Problems << QDir::toNativeSeparators(z.Temporary);
            continue;
        }
        const QByteArray docasny = QFile::encodeName(z.Temporary);
        if (zapecetene) {
            if (::rename(docasny.constData(), QFile::encodeName(z.Target).constData()) != 0) {
                r.Problems << QDir::toNativeSeparators(z.Target) + QStringLiteral(": ") + SysErrorMessage(errno);
                zustava = true;
                continue;
            }
            r.Renamed << z.Target;
            slozky.insert(QFileInfo(z.Target).absolutePath());
        } else if (::unlink(docasny.constData()) != 0) {
            // The journal stays while a temporary file it names is left: nothing else would ever
            // name it again.
            r.Problems << QDir::toNativeSeparators(z.Temporary) + QStringLiteral(": ") + SysErrorMessage(errno);
            zustava = true;
        } else {
            r.Removed << z.Temporary;
            slozky.insert(QFileInfo(z.Temporary).absolutePath());
        }
    }
    for (const QString& s : slozky) {
        try {
            SyncFolder(s);
        } catch (const Error&) {
            zustava = true;
        }
    }
    return zustava;
}

// The empty temporary files of the announced files that no entry names: a batch killed between
// making a temporary file and naming it leaves one, empty, as nothing is written into it before
// it is named. Only plain files with no other name, named exactly as a temporary file of an
// announced file, beside it.
void pridejNepojmenovaneDocasne(const QSet<QString>& ohlasene, std::vector<JournalEntry>& naMiste)
{
    QSet<QString> zname;
    for (const JournalEntry& z : naMiste)
        zname.insert(z.Temporary);
    // One listing a folder: a save of thousands of pages announces each.
    QHash<QString, QSet<QString>> podleSlozek;
    for (const QString& cil : ohlasene) {
        const QFileInfo info(cil);
        podleSlozek[info.path()].insert(info.fileName());
    }
    for (auto it = podleSlozek.cbegin(); it != podleSlozek.cend(); ++it) {
        const QStringList jmena =
            QDir(it.key()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
        for (const QString& jmeno : jmena) {
            if (jmeno.size() <= DelkaPriponyDocasneho)
                continue;
            const QString cilovy = jmeno.left(jmeno.size() - DelkaPriponyDocasneho);
            if (!it->contains(cilovy))
                continue;
            const QString docasny = it.key() + u'/' + jmeno;
            const QString cil = it.key() + u'/' + cilovy;
            if (zname.contains(docasny) || !jeDocasnySouboremCile(docasny, cil))
                continue;
            struct stat st {};
            if (::lstat(QFile::encodeName(docasny).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1
                && st.st_size == 0)
                naMiste.push_back({docasny, cil});
        }
    }
}

// A journal open with its lock held, and what it says.
struct OtevrenyZurnal {
    QString cesta;     // absolute, as it was asked for
    QString kanonicka; // its folder canonical: as a link names it
    int fd = -1;
    ObsahZurnalu obsah;
    bool odmitnuty = false; // refused whole
    OtevrenyZurnal() = default;
    OtevrenyZurnal(const OtevrenyZurnal&) = delete;
    OtevrenyZurnal& operator=(const OtevrenyZurnal&) = delete;
    OtevrenyZurnal(OtevrenyZurnal&& o) noexcept
        : cesta(o.cesta), kanonicka(o.kanonicka), fd(o.fd), obsah(std::move(o.obsah)), odmitnuty(o.odmitnuty)
    {
        o.fd = -1;
    }
    ~OtevrenyZurnal()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens, locks and reads the journal; fd stays -1 when it is not there or not a plain file (a
// problem) or another process holds it (busy).
OtevrenyZurnal otevriAPrecti(const QString& journal, int zaznamu, Recovery& r)
{
    OtevrenyZurnal z;
    const QFileInfo info(QFileInfo(journal).absoluteFilePath());
    z.cesta = info.absoluteFilePath();
    z.kanonicka = kanonickaSlozka(info.absolutePath()) + u'/' + info.fileName();
    struct stat st {};
    z.fd = otevriZurnal(z.cesta, QFile::encodeName(z.cesta), r, st);
    if (z.fd < 0)
        return z;
    // A journal larger than its owner's files can make is refused whole, unread.
    const QByteArray obsah = nactiZurnal(z.fd, st, zaznamu);
    const qsizetype problemuPred = r.Problems.size();
    if (obsah.startsWith(HlavickaZurnalu))
        z.obsah = rozeberZurnal(obsah, z.cesta, zaznamu, r.Problems);
    if (!obsah.startsWith(HlavickaZurnalu) || z.obsah.prilisMnoho) {
        z.obsah = ObsahZurnalu();
        z.odmitnuty = true;
        // Named itself, not line by line.
        r.Problems.resize(problemuPred);
        r.Problems << QDir::toNativeSeparators(z.cesta);
    }
    return z;
}

// Whether the journal at the path is the one a linked journal names: it links back to that one
// with the same link, and is itself linked to none. Busy when another process holds it.
bool jeJehoHlavni(const QString& hlavni, const QByteArray& spojeni, const QString& vedlejsi, int zaznamu,
                  bool& obsazeny)
{
    Recovery r;
    const OtevrenyZurnal z = otevriAPrecti(hlavni, zaznamu, r);
    obsazeny = r.Outcome == Recovery::Busy;
    if (z.fd < 0 || z.odmitnuty || !z.obsah.hlavni.isEmpty())
        return false;
    return std::find(z.obsah.vedlejsi.cbegin(), z.obsah.vedlejsi.cend(), std::pair{spojeni, vedlejsi})
           != z.obsah.vedlejsi.cend();
}

void odstranZurnalZeSlozky(const QString& zurnal)
{
    ::unlink(QFile::encodeName(zurnal).constData());
    try {
        SyncFolder(QFileInfo(zurnal).absolutePath());
    } catch (const Error&) {
    }
}

} // namespace

Recovery RecoverJournal(const QString& journal, const JournalRules& rules)
{
    Recovery r;
    OtevrenyZurnal zurnal = otevriAPrecti(journal, rules.MaxEntries, r);
    if (zurnal.fd < 0)
        return r;
    bool zapecetene = zurnal.obsah.zapecetene;
    if (!zurnal.obsah.hlavni.isEmpty()) {
        // A linked journal takes the seal of the journal it names, when that one names it back:
        // that journal's recovery finishes both.
        bool obsazeny = false;
        if (jeJehoHlavni(zurnal.obsah.hlavni, zurnal.obsah.spojeni, zurnal.kanonicka, rules.MaxEntries, obsazeny)) {
            const QString hlavni = zurnal.obsah.hlavni;
            // Its lock let go: that recovery takes it.
            ::close(zurnal.fd);
            zurnal.fd = -1;
            Recovery jeho = RecoverJournal(hlavni, rules.Linked ? rules.Linked(hlavni) : JournalRules{});
            jeho.Problems = r.Problems + jeho.Problems;
            return jeho;
        }
        if (obsazeny) {
            r.Outcome = Recovery::Busy;
            return r;
        }
        // Alone: the journal it names never named it, or is gone with its seal never made.
        zapecetene = false;
    }
    r.Journal = zurnal.kanonicka;

    // The journals linked to this one, held while their entries are carried out.
    std::vector<OtevrenyZurnal> vedlejsi;
    std::vector<JournalEntry> zaznamy = zurnal.obsah.zaznamy;
    QSet<QString> ohlasene = zurnal.obsah.ohlasene;
    QSet<QString> videne;
    for (const auto& [spojeni, cesta] : zurnal.obsah.vedlejsi) {
        // Named twice, it is still one journal (a second open of it would find it held).
        if (videne.contains(cesta))
            continue;
        videne.insert(cesta);
        Recovery jeho;
        OtevrenyZurnal v = otevriAPrecti(cesta, rules.MaxEntries, jeho);
        if (jeho.Outcome == Recovery::Busy) {
            Recovery obsazeny;
            obsazeny.Outcome = Recovery::Busy;
            return obsazeny;
        }
        // One that does not name this journal back with the same link is not this batch's.
        if (v.fd < 0 || v.odmitnuty || v.obsah.hlavni != zurnal.kanonicka || v.obsah.spojeni != spojeni) {
            // Named, there, and not usable: the files it would name are left, and the author is
            // told so rather than that every temporary file was removed.
            if (v.fd >= 0 && !v.odmitnuty)
                r.Problems << QDir::toNativeSeparators(v.cesta);
            else
                r.Problems << jeho.Problems;
            continue;
        }
        r.Problems << jeho.Problems;
        zaznamy.insert(zaznamy.end(), v.obsah.zaznamy.cbegin(), v.obsah.zaznamy.cend());
        ohlasene.unite(v.obsah.ohlasene);
        vedlejsi.push_back(std::move(v));
    }
    ObsahZurnalu vse;
    vse.zaznamy = std::move(zaznamy);
    std::vector<JournalEntry> naMiste = docasneNaMiste(vse, r);
    if (!zapecetene)
        pridejNepojmenovaneDocasne(ohlasene, naMiste);
    if (rules.Judge && !naMiste.empty()) {
        QStringList zurnaly{zurnal.kanonicka};
        for (const OtevrenyZurnal& v : vedlejsi)
            zurnaly << v.kanonicka;
        rules.Judge(naMiste, zapecetene, ohlasene, zurnaly);
    }
    // A journal whose renames could not all be done stays for the next try, and so do the
    // journals linked to it.
    if (!dokonciZaznamy(naMiste, zapecetene, r)) {
        for (const OtevrenyZurnal& v : vedlejsi)
            odstranZurnalZeSlozky(v.cesta);
        odstranZurnalZeSlozky(zurnal.cesta);
    }
    r.Outcome = zapecetene ? Recovery::Completed : Recovery::RolledBack;
    return r;
}

void AfterCommit(std::function<void()> action)
{
    if (Batch* b = Batch::Current())
        b->AfterCommit(std::move(action));
    else
        action();
}

void AfterRename(const QString& target, std::function<void()> action)
{
    if (Batch* b = Batch::Current())
        b->AfterRename(target, std::move(action));
    else
        action();
}

void Announce(const QStringList& targets)
{
    if (Batch* b = Batch::Current())
        b->Announce(targets);
}

} // namespace AtomicWrite
