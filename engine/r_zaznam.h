#pragma once
// The results record's text file: "<base>_NNN.txt", the first free number from 001 to 999, in
// code page 1250 with CRLF line ends. The file appears whole or not at all, and an existing file
// is never overwritten, even when another pupil's run takes the same number at the same moment.
#include <QString>
#include <QStringList>

enum class TRecordSaveResult { Saved, AllNumbersTaken };

// Raises EStreamError with the system's reason when the file cannot be written.
TRecordSaveResult SaveRecordLines(const QStringList& lines, const QString& baseName, QString* savedAs = nullptr);
