#pragma once
// Files replaced together, each atomically, with their waits for the disk joined.
//
// Each file is written into a temporary file beside it; Commit syncs them all together (each
// file synced, many at a time, so that the file system joins their waits for the disk), then
// renames each over its target in the order written, then syncs their folders together. A crash at
// any moment leaves every target either as it was or whole and new; once Commit returns, every
// file is whole on disk. A batch that is not committed removes its temporary files and leaves
// every target as it was.
//
// A batch given a journal (UseJournal) is all-or-nothing for whoever opens its folder next, even
// when the process is killed half way through its renames: before the first temporary file is
// made the journal is created beside the files, the files the batch is about to replace may be
// announced in it (Announce), each temporary file is named in it as it is made (with its target),
// and once every file is synced the journal is sealed and synced. Only then
// does the first rename happen; the journal goes once every file is in place. RecoverJournal
// finishes what a journal says: the renames of a sealed one, the removal of the temporary files
// of one that was never sealed. Only files in the journal's folder (or below it) are named in it,
// and only those whose line in it stays within the length a recovery reads.
//
// Files of the batch in another folder may be named in a linked journal there (UseLinkedJournal,
// UseLinkedJournalsElsewhere): it names the first journal and has no seal of its own; its files
// are renamed exactly when the first journal is sealed, and a recovery of either journal finishes
// both.
//
// While a batch lives it is the current one of its thread, so that code far below the save
// (the one function that writes a file atomically) adds to it instead of syncing each file.
#include "FileStamp.h"
#include "SysUtils.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

namespace AtomicWrite {

// A file of the batch could not be written, synced or renamed. Error is the errno (0 when the
// device said why in Reason).
class Error : public EStreamError {
public:
    Error(const QString& target, int error, const QString& reason);
    QString Target;
    int Errno = 0;
    QString Reason;
};

class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // The innermost live batch of this thread; none outside one.
    static Batch* Current();

    // Writes the new contents of a local file into a temporary file in its folder. Raises
    // Error when the temporary file cannot be made or written; the target is not touched.
    void Write(const QString& target, const std::function<void(QIODevice&)>& write);
    // The same with the whole contents at hand; gives the stamp the target has once the file
    // is renamed over it (a rename keeps the file's inode and time).
    FileStamp Write(const QString& target, const QByteArray& content);
    // Runs after a commit that replaced every file (at once when it is called outside a batch).
    void AfterCommit(std::function<void()> action);
    // Runs as soon as the file last written to the target has replaced it, even when a later
    // file of the batch then fails: what was renamed is new whatever follows.
    void AfterRename(const QString& target, std::function<void()> action);
    // Syncs, renames, syncs the folders; raises Error at the first failure (the files renamed
    // before it are new, the rest as they were).
    void Commit();
    int Count() const { return static_cast<int>(m_files.size()); }

    // Fault seam for tests: called after every temporary file is synced and before each rename,
    // with the number of files renamed so far; an exception it raises stands for a crash there.
    static std::function<void(int renamed)> BeforeRename;

    // Moments of a batch at which the seam below may stand for the process being killed.
    enum class Phase {
        Made,          // a temporary file is made, not yet named in the journal (its index)
        Written,       // a temporary file is written whole (its index)
        Synced,        // every temporary file is on disk, the journal not yet sealed (the count)
        Renaming,      // the journal is sealed; before a rename (the number renamed so far)
        RemoveJournal, // every file is in place; before the journal goes (the count)
    };
    // Fault seam for tests. An exception it raises stands for the process being killed there:
    // the batch then leaves on disk all that a killed process leaves (temporary files, journal).
    static std::function<void(Phase phase, int index)> Fault;

    // Keeps the journal at this path (a file beside the files it covers); call before the first
    // Write. Raises Error at the first Write when the journal cannot be made (another save of
    // the same files holds one).
    void UseJournal(const QString& journal);
    // Names in the journal files the batch is about to replace, before their temporary files are
    // made: a recovery then knows which files the interrupted save was writing, even those whose
    // owner (a header naming them) never reached the disk. Files the journal does not cover are
    // left out. Raises Error as Write does when the journal cannot be made or written.
    void Announce(const QStringList& targets);
    // When a linked journal is made.
    enum class Linked {
        WithItsFiles, // before the first temporary file in its folder; none when nothing goes there
        Always,       // with the batch's journal, named in it, even when no file goes into its folder:
                      // whoever opens that folder's test finds the batch; a folder that refuses
                      // it gets none until a file of the batch is written there
    };
    // Keeps a linked journal at this path for the files of the batch in its folder (or below)
    // that the journal of UseJournal does not cover; call after UseJournal, before the first
    // Write.
    void UseLinkedJournal(const QString& journal, Linked when = Linked::WithItsFiles);
    // Files in a folder that no journal of the batch covers are named in a linked journal of
    // this name (no folder) made in their own folder, before the first temporary file there; up
    // to the most links a journal holds, the folders beyond go unnamed.
    void UseLinkedJournalsElsewhere(const QString& fileName);

private:
    struct File {
        QString Target;
        QString Temporary;
        bool Renamed = false;
        std::vector<std::function<void()>> AfterRename;
        bool InJournal = false;
    };
    // The temporary file beside the target, open for writing, recorded in the batch.
    int vytvorDocasny(const QString& target);
    // Runs the fault seam; an exception it raises leaves the disk as it is.
    void zavada(Phase phase, int index);
    // Names a temporary file and its target in the journal (made at the first one); false when
    // the target lies outside the journal's folder.
    bool zapisDoZurnalu(const QString& target, const QString& temporary);
    // Makes the journal with its first line, once.
    void zalozZurnal();
    void pridejDoZurnalu(const QByteArray& radky);
    void zapecetZurnal();
    void odstranZurnal();
    // The journal that names the target: a linked one (its index), the batch's own, or none;
    // relativni is the target's name in it.
    static constexpr int HlavniZurnal = -1;
    static constexpr int ZadnyZurnal = -2;
    int zurnalSouboru(const QString& target, QString& relativni);
    void pridejDoVedlejsiho(size_t i, const QByteArray& radky);
    // A journal linked to this batch's: its files are renamed when the batch's journal is sealed.
    struct Vedlejsi {
        QString Cesta;  // its path, the folder canonical
        QString Slozka; // its folder, canonical
        int Fd = -1;
        bool Nepouzitelny = false; // its link lines would be too long: its files go unnamed
        bool Vzdy = false;         // made with the batch's journal (Linked::Always)
        bool Jmenovany = false;    // named in the batch's journal (before it is made)
        QByteArray Ohlaseni;       // what was announced in it before it was made
    };
    std::vector<Vedlejsi> m_vedlejsi;
    // Makes the linked journal with its first lines (not yet named in the batch's journal).
    void zalozVedlejsi(size_t i);
    QByteArray spojeni();
    // The name of the linked journals of other folders (UseLinkedJournalsElsewhere); empty: none.
    QString m_jmenoJinde;
    // The folders given a linked journal of that name, by their canonical names.
    QHash<QString, int> m_slozkyJinde;
    // Ties the linked journals to this batch's: the same random text in each.
    QByteArray m_spojeni;
    QString m_zurnal;          // the journal's path; empty: none
    QString m_slozkaZurnalu;   // its folder, canonical
    // Canonical names of the folders of the files named in it, by their absolute names.
    QHash<QString, QString> m_kanonickeSlozky;
    int m_zurnalFd = -1;
    int m_vZurnalu = 0;        // files named in it
    bool m_zapeceteny = false; // sealed: from now on the renames are decided
    bool m_opusteno = false;   // the seam stood for the process being killed
    QByteArray m_zapsanoDoZurnalu;
    std::vector<File> m_files;
    // The process's umask, read at the batch's first file (-1 before).
    int m_umaska = -1;
    // Written files that may wait at once for their write-back, asked at the first (0 before).
    size_t m_zapisNajednou = 0;
    // The last file written to each target (a batch of thousands asks for each).
    QHash<QString, size_t> m_posledni;
    std::vector<std::function<void()>> m_after;
    Batch* m_outer = nullptr;
};

// What RecoverJournal did.
struct Recovery {
    enum Kind {
        NoJournal,  // nothing was left unfinished
        Completed,  // a sealed journal: its renames are done, the new files are in place
        RolledBack, // an unsealed one: its temporary files are removed, the old files stay
        Busy,       // another save holds the journal now: nothing was touched
    };
    Kind Outcome = NoJournal;
    // The journal whose seal decided what was done (the one recovered, or the journal a linked
    // journal named); empty when there was none.
    QString Journal;
    // Targets a completed journal put in place.
    QStringList Renamed;
    // Temporary files a journal that was never sealed had left, now removed.
    QStringList Removed;
    // Entries that were refused (outside the folder, not a temporary file of their target,
    // damaged, refused by the rules) or whose rename or removal failed, with the reason; such a
    // journal stays when a rename or removal failed, so that the next recovery tries again. A
    // journal refused whole is named itself.
    QStringList Problems;
};

// One entry of a journal: a temporary file (there, a plain file of the journal's folder or
// below) and the target it is to replace; both absolute, the folders canonical.
struct JournalEntry {
    QString Temporary;
    QString Target;
    bool Accepted = true;
};

// What the owner of the files a journal covers lets a recovery do with them.
struct JournalRules {
    // The most files a journal of these files names (each as an entry, and announced); a journal
    // of more lines or bytes than so many files can take is refused whole before any of its lines
    // is looked at, and one naming more files than so many is refused whole too.
    int MaxEntries = 100000;
    // Looks at the entries the journal holds soundly whose temporary file is there, before
    // anything is done, and refuses (Accepted = false) each one that is not the owner's to carry
    // out: a target that is not one of its files, or, when the journal is sealed (its temporary
    // files are to be renamed over their targets), a temporary file that does not hold what its
    // target does. Announced holds the files the journal announced (Batch::Announce), absolute as
    // the entries' targets are; a journal of an older batch announces none. None: every entry
    // is carried out. Journals holds the journal recovered and the linked journals whose
    // entries are among them (absolute, their folders canonical): the folders the save wrote into.
    std::function<void(std::vector<JournalEntry>& entries, bool sealed, const QSet<QString>& announced,
                       const QStringList& journals)>
        Judge;
    // The rules of the owner of another journal (absolute path) that a linked journal names: a
    // recovery of the linked journal finishes the one it is linked to, under that one's rules.
    // None: that journal is finished with no rules (every entry carried out).
    std::function<JournalRules(const QString& journal)> Linked;
};

// Finishes what the journal at the path says was left unfinished. The journal is read as outside
// input: only files inside its own folder (or below) are touched, only files named as a
// temporary file of their target (the target's name, a dot, a tilde and six letters or digits)
// that are plain files are renamed or removed, and only the entries the rules accept. A journal
// never sealed also has removed the empty temporary files of the files it announced that it
// never named (a save killed between making a temporary file and naming it leaves one). A
// journal linked to another (UseLinkedJournal) is finished with that one: the recovery of
// either does the renames or removals of both, as the other journal's seal says.
Recovery RecoverJournal(const QString& journal, const JournalRules& rules = {});

// Makes the renames into a folder reach the disk; raises Error when the folder cannot be synced
// (a file system that cannot sync a folder keeps its renames as it keeps them).
void SyncFolder(const QString& folder);

// Runs the action after the current batch commits, or now when there is none.
void AfterCommit(std::function<void()> action);
// Runs the action once the current batch has put its file at the target in place, or now when
// there is no batch.
void AfterRename(const QString& target, std::function<void()> action);
// Announces the files in the current batch's journal (Batch::Announce); nothing without a batch.
void Announce(const QStringList& targets);

} // namespace AtomicWrite
