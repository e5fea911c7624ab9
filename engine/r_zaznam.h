#pragma once
// The results record's text file: "<base>_NNN.txt", the first free number from 001 to 999, in
// code page 1250 with CRLF line ends. The file appears whole or not at all, and an existing file
// is never overwritten, even when another pupil's run takes the same number at the same moment.
// It is created with the usual permissions under the umask, so a teacher collecting the files
// from a shared folder can read them.
#include <QString>
#include <QStringList>

enum class TRecordSaveResult { Saved, AllNumbersTaken };

// The two ways a finished temporary file takes its final name without replacing another file;
// both return 0 or -1 with errno set, like the system calls they stand for. File systems without
// hard links (FAT and exFAT sticks) refuse the first, some refuse the second as well; then the
// file is created exclusively under its final name and written there. Tests hand in their own.
struct TRecordFileOps {
    int (*HardLink)(const char* from, const char* to);
    int (*RenameNoReplace)(const char* from, const char* to);
};
// The system calls themselves.
const TRecordFileOps& SystemRecordFileOps();

// Raises EStreamError with the reason in Czech when the file cannot be written.
TRecordSaveResult SaveRecordLines(const QStringList& lines, const QString& baseName, QString* savedAs = nullptr,
                                  const TRecordFileOps& ops = SystemRecordFileOps());
