#pragma once
// A small SMTP client: one sender, one recipient, a plain-text body in ISO-8859-2, no
// authentication. Every wait runs the event loop, so the user interface stays live, and every
// wait has a time limit, so a silent server cannot hang the caller.
#include "SysUtils.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class ESmtpError : public Exception {
public:
    using Exception::Exception;
};

class TSmtpClient {
public:
    QString Charset = QStringLiteral("iso-8859-2");
    // "host" or "host:port"; the port is 25 unless named.
    QString Host;
    // Sent in the greeting to the server.
    QString UserID;
    QString FromAddress;
    QString Recipient;
    QString Subject;
    QStringList Body;

    // Limits of the waits: the connection; one whole reply of the server, however many lines it
    // sends; and everything from the connection to the end, which bounds what a pupil waits for a
    // server that answers just slowly enough at every step.
    int ConnectTimeoutMs = 20000;
    int ReplyTimeoutMs = 60000;
    int TotalTimeoutMs = 120000;

    // Connects, sends the one mail and disconnects; raises ESmtpError on any failure.
    void SendMail();

    // The message as it goes after DATA (headers, body, dot-stuffed, CRLF line ends, without
    // the closing dot line). Exposed for the tests.
    QByteArray ComposeMessage() const;
    // A header value in ISO-8859-2, encoded for a mail header when it is not plain ASCII.
    static QByteArray EncodeHeader(const QString& text);
    // The "Date:" header's value for a moment, with its zone as RFC 5322 writes it ("+0100").
    static QByteArray DateHeader(const QDateTime& when);
};
