#pragma once
// What a program knew of a file when it last read or wrote it: size, modification time and a
// digest of the content. Before it writes the file again it asks whether the file on disk is
// still that one, so that a second program (or a second window) that saved in between is not
// silently overwritten.
//
// The question costs one stat on the normal road. The content is read again only when the
// stat cannot decide: the size is the same but the time is not (a touch, a copy that kept the
// bytes), or the time was so close to the moment the stamp was taken that a later write could
// have left the same time behind (file systems keep times in ticks, some of two seconds).
#include <QByteArray>
#include <QString>

#include <cstdint>

struct FileStamp {
    bool Known = false;
    std::int64_t Size = -1;
    std::int64_t MtimeNs = 0;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    // When the stamp was taken, on the wall clock the file system stamps times with.
    std::int64_t TakenNs = 0;
    // Of a file this program has just put in place whole (a new file renamed over the old one):
    // another program's atomic save puts another file in its place, which the inode tells at
    // once, so its time needs no tick to pass.
    bool WrittenHere = false;
    QByteArray Digest;
};

enum class FileOnDisk {
    Same,    // still what the stamp was taken of
    Changed, // written since by someone else
    Missing, // gone (renamed or deleted) or no regular file: nothing on disk to lose
};

// The digest kept in a stamp.
QByteArray ContentDigest(const QByteArray& content);

// The stamp of a file this program wrote whole through the open descriptor, before it is renamed
// into place; an unknown stamp when the descriptor cannot be looked at.
FileStamp StampOfOpenFile(int fd, const QByteArray& content);

// Whether the file at the local path still holds what the stamp was taken of. An unknown stamp
// says Same: there is nothing to compare with. A file whose bytes had to be read and are the
// same gives the stamp its present size and time.
FileOnDisk CompareWithDisk(const QString& localPath, FileStamp& stamp);

// Reads a whole regular file (see OpenRegularFile) and stamps it. False with the reason in
// Czech when it cannot be opened or read.
bool ReadWholeFile(const QString& localPath, QByteArray& content, FileStamp& stamp, QString* reason);

// A key under which a file's stamp is kept: its clean absolute path.
QString FileStampKey(const QString& localPath);
