#pragma once
// The base of every error the programs raise, and the platform's own error classes.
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
