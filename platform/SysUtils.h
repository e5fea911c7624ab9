#pragma once
// The base of every error the programs raise, and the platform's own error classes.
#include <QByteArray>
#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString& Message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// A text that is not a number where a number was required.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Reading or writing a stream failed.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

// A stream took fewer bytes than were written to it.
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// The reason of a failed system call (an errno value) in Czech, as the user reads it.
QString SysErrorMessage(int error);

class QFile;
// Opens the file (named by its fileName()) for reading when it is a regular file; a FIFO, a
// device or a folder is refused without being read or waited for. False with the reason in
// Czech otherwise.
bool OpenRegularFile(QFile& file, QString* reason = nullptr);

// What became of a read of a whole file by ReadRegularFile.
enum class ReadOutcome {
    Read,        // the content is the file's
    Missing,     // nothing stands at the path (nor at the end of a link)
    Refused,     // something stands there that cannot be read as a regular file (reason given)
    BeyondBound, // a regular file larger than the bound: not read (its size given)
};
// Reads a whole regular file of at most `bound` bytes, opened as OpenRegularFile opens it, so a
// FIFO, a device or a folder is refused without a wait or a byte read; no more than the bound and
// one byte is ever read, should the file grow meanwhile. `content` is empty unless it was read.
ReadOutcome ReadRegularFile(const QString& path, qint64 bound, QByteArray& content, QString* reason = nullptr,
                            qint64* size = nullptr);

// Whether the text holds a control character (C0, DEL or C1) or a Unicode line or paragraph
// separator: what ends or cuts a line for some reader of it.
bool ContainsControlCharacter(const QString& text);

// Sets up the heap of a program that holds the widgets of thousands of pages at once: a small
// block freed is merged with its free neighbours at once. Left in glibc's fast lists, such
// blocks are gathered up again and again while a long test's pages go, each time through a
// heap larger than the caches, and closing a test of 5,000 pages cost twice as much a page as
// one of 500. Call first thing in main().
void NastavHalduProMnohoStranek();
