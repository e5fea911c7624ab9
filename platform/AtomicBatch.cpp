#include "AtomicBatch.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicWrite {

namespace {

thread_local Batch* aktualni = nullptr;

// The mode a new file gets (0666 less the umask), or the mode of the file it replaces.
mode_t rezim(const QByteArray& cil)
{
    struct stat st {};
    if (::stat(cil.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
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

} // namespace

std::function<void(int)> Batch::BeforeRename;

Error::Error(const QString& target, int error, const QString& reason)
    : EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(target, error ? SysErrorMessage(error) : reason)),
      Target(target), Errno(error), Reason(reason)
{
}

Batch::Batch() : m_outer(aktualni) { aktualni = this; }

Batch::~Batch()
{
    for (const File& f : m_files)
        if (!f.Renamed)
            ::unlink(QFile::encodeName(f.Temporary).constData());
    aktualni = m_outer;
}

Batch* Batch::Current() { return aktualni; }

void Batch::Write(const QString& target, const std::function<void(QIODevice&)>& write)
{
    const QFileInfo info(target);
    const QByteArray cil = QFile::encodeName(target);
    if (info.isDir())
        throw Error(target, EISDIR, QString());
    QByteArray vzor = QFile::encodeName(info.absolutePath() + u'/' + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(vzor.data(), O_CLOEXEC);
    if (fd < 0)
        throw Error(target, errno, QString());
    // Recorded before anything can fail, so that the batch removes it.
    m_files.push_back({target, QFile::decodeName(vzor), false});
    ::fchmod(fd, rezim(cil));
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
    // Write-back starts now; the sync at the commit then waits for every file at once.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    f.close();
}

void Batch::AfterCommit(std::function<void()> action) { m_after.push_back(std::move(action)); }

void Batch::AfterRename(const QString& target, std::function<void()> action)
{
    for (auto f = m_files.rbegin(); f != m_files.rend(); ++f)
        if (f->Target == target) {
            f->AfterRename.push_back(std::move(action));
            return;
        }
    // Nothing of the batch goes there: the file as it is stays.
    action();
}

void Batch::Commit()
{
    // One sync of each file system for all the files: a sync per file waits for a journal
    // commit per file (two hundred pages, two hundred waits). Where syncfs cannot be had, each
    // file is synced on its own.
    QSet<dev_t> synchronizovane;
    for (const File& f : m_files) {
        const QByteArray docasny = QFile::encodeName(f.Temporary);
        struct stat st {};
        if (::stat(docasny.constData(), &st) != 0)
            throw Error(f.Target, errno, QString());
        if (synchronizovane.contains(st.st_dev))
            continue;
        const int fd = ::open(docasny.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw Error(f.Target, errno, QString());
        const int chyba = ::syncfs(fd) == 0 ? 0 : errno;
        ::close(fd);
        if (chyba == 0) {
            synchronizovane.insert(st.st_dev);
            continue;
        }
        for (const File& g : m_files)
            if (const int e = synchronizuj(QFile::encodeName(g.Temporary), false))
                throw Error(g.Target, e, QString());
        break;
    }
    QStringList slozky;
    QSet<QString> videne;
    for (size_t i = 0; i < m_files.size(); ++i) {
        File& f = m_files[i];
        if (BeforeRename)
            BeforeRename(static_cast<int>(i));
        if (::rename(QFile::encodeName(f.Temporary).constData(), QFile::encodeName(f.Target).constData()) != 0)
            throw Error(f.Target, errno, QString());
        f.Renamed = true;
        for (auto& a : f.AfterRename)
            a();
        const QString slozka = QFileInfo(f.Target).absolutePath();
        if (!videne.contains(slozka)) {
            videne.insert(slozka);
            slozky << slozka;
        }
    }
    // The renames themselves reach the disk; a file system that cannot sync a folder (EINVAL)
    // keeps its renames as it keeps them.
    for (const QString& s : slozky)
        if (const int chyba = synchronizuj(QFile::encodeName(s), true); chyba && chyba != EINVAL)
            throw Error(s, chyba, QString());
    m_files.clear();
    std::vector<std::function<void()>> po;
    po.swap(m_after);
    for (auto& a : po)
        a();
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

} // namespace AtomicWrite
