/*
 * Sends one mail over SMTP by driving a QTcpSocket through a dialogue that reads as blocking but
 * runs a local QEventLoop for every wait. SendMail checks the fields, splits the host from its
 * port and picks the greeting name, then a Session connects, reads the greeting and sends HELO,
 * MAIL FROM, RCPT TO and DATA. It then sends the bytes ComposeMessage builds, the closing dot and
 * QUIT, each command checked against the reply codes it may get. ComposeMessage writes the headers
 * through EncodeHeader and the body as ISO-8859-2 bytes, dot-stuffed. A timeout, a closed
 * connection or an unexpected reply code raises ESmtpError.
 */
#include "SmtpClient.h"

#include "CodePage.h"

#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

// A value holding a line break would end the command or header line it is sent in and start
// another.
bool hasLineBreak(const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); }

class Session {
public:
    Session(int connectTimeout, int replyTimeout) : m_connectTimeout(connectTimeout), m_replyTimeout(replyTimeout) {}

    void connectTo(const QString& host, quint16 port)
    {
        m_socket.connectToHost(host, port);
        // waitFor also stops when the socket drops to unconnected; UnknownSocketError means no
        // error was reported, so the wait simply ran out and the message names the host.
        if (!waitFor([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }, m_connectTimeout))
            throw ESmtpError(m_socket.error() == QAbstractSocket::UnknownSocketError
                                 ? QStringLiteral("Connection to %1 timed out").arg(host)
                                 : m_socket.errorString());
    }

    // Reads one reply (all its continuation lines) and checks its code.
    void expect(std::initializer_list<int> codes)
    {
        // Each line of the reply gets its own wait of m_replyTimeout, since every waitFor call
        // starts its timer anew.
        for (;;) {
            if (!waitFor([&] { return m_socket.canReadLine(); }, m_replyTimeout)) {
                if (m_socket.state() != QAbstractSocket::ConnectedState)
                    throw ESmtpError(QStringLiteral("Connection closed by the server"));
                throw ESmtpError(QStringLiteral("The server did not answer in time"));
            }
            const QByteArray line = m_socket.readLine().trimmed();
            // For example "250-SIZE 1000" is skipped unread and "250 OK" ends the reply; the code
            // of a continuation line is not checked.
            if (line.size() >= 4 && line[3] == '-')
                continue; // a continuation line of a multi-line reply
            bool ok = false;
            // "250 OK" gives 250; a line whose first three characters are not a number fails here.
            const int code = line.left(3).toInt(&ok);
            if (!ok)
                throw ESmtpError(QStringLiteral("Unexpected reply: %1").arg(QString::fromLatin1(line)));
            for (int c : codes)
                if (c == code)
                    return;
            // The server's own reply line becomes the error message.
            throw ESmtpError(QString::fromLatin1(line));
        }
    }

    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        // An empty write buffer means Qt has handed the bytes to the system, not that the server
        // has read them.
        if (!waitFor([&] { return m_socket.bytesToWrite() == 0; }, m_replyTimeout))
            throw ESmtpError(m_socket.state() == QAbstractSocket::ConnectedState
                                 ? QStringLiteral("Sending to the server timed out")
                                 : m_socket.errorString());
    }

    void command(const QByteArray& line, std::initializer_list<int> codes)
    {
        send(line + "\r\n");
        expect(codes);
    }

    void close()
    {
        // abort drops the connection without waiting for pending writes; by now QUIT has already
        // been answered.
        m_socket.abort();
    }

private:
    template <typename Done>
    bool waitFor(Done done, int timeoutMs)
    {
        // Checked before any loop runs, so a line already buffered is taken without waiting.
        if (done())
            return true;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        auto check = [&] {
            // A disconnect or an error ends the wait early; the caller then tells the cases apart
            // by the socket's state.
            if (done() || m_socket.state() == QAbstractSocket::UnconnectedState)
                loop.quit();
        };
        // The loop is the context of every connection, so all of them go when it is destroyed at
        // the end of the call.
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&m_socket, &QTcpSocket::connected, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::bytesWritten, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::disconnected, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &loop, check);
        timer.start(timeoutMs);
        // An unconnected socket emits no further signals, so running the loop would only sit out
        // the whole timeout.
        if (!done() && m_socket.state() != QAbstractSocket::UnconnectedState)
            loop.exec();
        return done();
    }

    QTcpSocket m_socket;
    int m_connectTimeout;
    int m_replyTimeout;
};

} // namespace

// Any character below 32 or above 127 turns the whole value into one encoded word: "Test" stays
// "Test", while "Žák" becomes "=?iso-8859-2?B?" followed by the base64 of its ISO-8859-2 bytes and
// "?=".
QByteArray TSmtpClient::EncodeHeader(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 128 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    return "=?iso-8859-2?B?" + StringToIso88592(text).toBase64() + "?=";
}

QByteArray TSmtpClient::ComposeMessage() const
{
    QByteArray m;
    // The C locale gives English day and month names; the offset is in minutes, so 60 gives
    // "+0100" and -330 gives "-0530".
    const QString date = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60;
    m += "Date: " + date.toLatin1() +
         QStringLiteral(" %1%2%3").arg(offset < 0 ? u'-' : u'+').arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0')).toLatin1() + "\r\n";
    m += "From: " + EncodeHeader(FromAddress) + "\r\n";
    m += "To: " + EncodeHeader(Recipient) + "\r\n";
    m += "Subject: " + EncodeHeader(Subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=\"" + Charset.toLatin1() + "\"\r\n";
    m += "Content-Transfer-Encoding: 8bit\r\n";
    // The empty line ends the headers.
    m += "\r\n";
    for (const QString& entry : Body) {
        // A record line may itself hold line breaks; each becomes a line of the mail.
        const QStringList lines = QString(entry).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
        for (const QString& line : lines) {
            QByteArray bytes = StringToIso88592(line);
            // A line starting with "." gets a second one, so that a body line "." cannot end the
            // data early; the server removes the extra dot.
            if (bytes.startsWith('.'))
                bytes.prepend('.');
            m += bytes + "\r\n";
        }
    }
    return m;
}

void TSmtpClient::SendMail()
{
    // Checked before any connection is made, so nothing is sent for a rejected field.
    for (const QString* field : {&Host, &UserID, &FromAddress, &Recipient, &Subject})
        if (hasLineBreak(*field))
            throw ESmtpError(QStringLiteral("A line break is not allowed in an address, the subject, the server or the user name"));
    QString host = Host.trimmed();
    quint16 port = 25;
    // "host:port", or "[v6 address]:port"
    qsizetype colon = -1;
    // "[::1]:2525" takes the colon after "]"; a bare "::1" has several colons and is taken as an
    // address without a port; "mail:587" has exactly one.
    if (host.startsWith(u'[')) {
        const qsizetype close = host.indexOf(u']');
        if (close > 0 && close + 1 < host.size() && host[close + 1] == u':')
            colon = close + 1;
    } else if (host.count(u':') == 1) {
        colon = host.indexOf(u':');
    }
    if (colon >= 0) {
        bool ok = false;
        const uint p = host.mid(colon + 1).toUInt(&ok);
        // "host:" and "host:x" fail toUInt; a port of 0 or above 65535 is rejected too.
        if (!ok || p == 0 || p > 65535)
            throw ESmtpError(QStringLiteral("Invalid port in \"%1\"").arg(host));
        port = static_cast<quint16>(p);
        host = host.left(colon);
    }
    // The brackets go whether a port was given or not, as connectToHost takes the bare address.
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        throw ESmtpError(QStringLiteral("No SMTP server given"));
    QString helo = UserID.trimmed();
    // Only the first word is used: "pc 12" gives "pc", and an empty UserID gives "localhost".
    if (helo.isEmpty() || helo.contains(u' '))
        helo = helo.isEmpty() ? QStringLiteral("localhost") : helo.section(u' ', 0, 0);

    Session s(ConnectTimeoutMs, ReplyTimeoutMs);
    s.connectTo(host, port);
    s.expect({220});
    s.command("HELO " + helo.toLatin1(), {250});
    s.command("MAIL FROM:<" + FromAddress.trimmed().toLatin1() + ">", {250});
    // 251 is accepted as well: the server takes the mail and forwards it.
    s.command("RCPT TO:<" + Recipient.trimmed().toLatin1() + ">", {250, 251});
    s.command("DATA", {354});
    s.send(ComposeMessage());
    // ComposeMessage ends every line with CRLF, so the dot stands on a line of its own.
    s.command(".", {250});
    s.command("QUIT", {221});
    s.close();
}
