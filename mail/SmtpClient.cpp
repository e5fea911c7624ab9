/*
 * Sends one plain-text mail over SMTP. SendMail checks the header fields, splits the host into
 * name and port, then drives a Session through the greeting, HELO, MAIL FROM, RCPT TO, DATA, the
 * text from ComposeMessage, the closing dot and QUIT. Session owns one TCP socket and makes each
 * step wait in a local event loop until its condition holds, the socket drops or the step's
 * deadline passes. Each deadline is also capped by the total limit, counted from the Session's
 * construction. Any failure throws ESmtpError with a message for the user.
 */
#include "SmtpClient.h"

#include "CodePage.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <algorithm>
#include <limits>

namespace {


// One connection to the server. Its three limits are in milliseconds.
class Session {
public:
    Session(int connectTimeout, int replyTimeout, int totalTimeout)
        : m_connectTimeout(connectTimeout), m_replyTimeout(replyTimeout), m_totalTimeout(totalTimeout)
    {
        // The clock for the total limit starts here, so it covers connecting and every step after
        // it.
        m_started.start();
        // A reply line longer than this is no SMTP; it then simply times out.
        m_socket.setReadBufferSize(64 * 1024);
    }

    void connectTo(const QString& host, quint16 port)
    {
        m_socket.connectToHost(host, port);
        const QDeadlineTimer deadline = stepDeadline(m_connectTimeout);
        // A socket still looking up or connecting at the deadline was too slow; one that fell back
        // to unconnected failed, and socketError names why.
        if (!waitFor([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }, deadline)) {
            if (m_socket.state() != QAbstractSocket::UnconnectedState)
                throw ESmtpError(QStringLiteral("Spojení se serverem %1 se nepodařilo navázat včas.").arg(host));
            throw ESmtpError(socketError(host));
        }
    }

    // Reads one reply (all its continuation lines) and checks its code. The time limit holds for
    // the whole reply: a server that keeps sending continuation lines cannot stretch it.
    void expect(std::initializer_list<int> codes)
    {
        const QDeadlineTimer deadline = stepDeadline(m_replyTimeout);
        for (;;) {
            if (!waitFor([&] { return m_socket.canReadLine(); }, deadline)) {
                if (m_socket.state() != QAbstractSocket::ConnectedState)
                    throw ESmtpError(QStringLiteral("Server ukončil spojení."));
                throw ESmtpError(QStringLiteral("Server neodpověděl včas."));
            }
            const QByteArray line = m_socket.readLine(1000).trimmed();
            // "250-SIZE" is skipped and "250 OK" ends the reply, so only the last line's code is
            // checked.
            if (line.size() >= 4 && line[3] == '-')
                continue; // a continuation line of a multi-line reply
            bool ok = false;
            const int code = line.left(3).toInt(&ok);
            if (!ok)
                throw ESmtpError(QStringLiteral("Neočekávaná odpověď serveru: %1").arg(QString::fromLatin1(line.left(200))));
            for (int c : codes)
                if (c == code)
                    return;
            throw ESmtpError(QStringLiteral("Server odmítl požadavek: %1").arg(QString::fromLatin1(line.left(200))));
        }
    }

    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        // Zero bytes left means the socket handed everything to the system, not that the server
        // took it; its verdict comes through expect.
        if (!waitFor([&] { return m_socket.bytesToWrite() == 0; }, stepDeadline(m_replyTimeout)))
            throw ESmtpError(m_socket.state() == QAbstractSocket::ConnectedState
                                 ? QStringLiteral("Odeslání dat na server nebylo dokončeno včas.")
                                 : QStringLiteral("Server ukončil spojení."));
    }

    void command(const QByteArray& line, std::initializer_list<int> codes)
    {
        send(line + "\r\n");
        expect(codes);
    }

    void close()
    {
        m_socket.abort();
    }

private:
    // The step's own limit, but never beyond the limit of the whole send.
    QDeadlineTimer stepDeadline(int stepMs) const
    {
        // With a total of 60000 and 58000 already used, a 30000 step gets 2000. The floor at 0
        // turns an exhausted total into an already expired deadline.
        const qint64 left = std::max<qint64>(0, m_totalTimeout - m_started.elapsed());
        return QDeadlineTimer(std::min<qint64>(stepMs, left));
    }

    QString socketError(const QString& host) const
    {
        switch (m_socket.error()) {
        case QAbstractSocket::ConnectionRefusedError:
            return QStringLiteral("Server %1 odmítl spojení.").arg(host);
        case QAbstractSocket::HostNotFoundError:
            return QStringLiteral("Server %1 nebyl nalezen.").arg(host);
        case QAbstractSocket::NetworkError:
            return QStringLiteral("Síť není dostupná.");
        case QAbstractSocket::SocketTimeoutError:
            return QStringLiteral("Spojení se serverem %1 se nepodařilo navázat včas.").arg(host);
        default:
            return QStringLiteral("Spojení se serverem %1 se nepodařilo navázat.").arg(host);
        }
    }

    template <typename Done>
    bool waitFor(Done done, const QDeadlineTimer& deadline)
    {
        // Skips the event loop when the condition already holds.
        if (done())
            return true;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        // Also quits when the socket drops, so a lost connection ends the wait at once rather than
        // at the timer.
        auto check = [&] {
            if (done() || m_socket.state() == QAbstractSocket::UnconnectedState)
                loop.quit();
        };
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&m_socket, &QTcpSocket::connected, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::bytesWritten, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::disconnected, &loop, check);
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &loop, check);
        const qint64 left = deadline.remainingTime();
        // An expired deadline still gets one last look at the condition.
        if (left <= 0)
            return done();
        // The timer takes an int, so a longer remaining time is clamped.
        timer.start(static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
        // Without a socket no signal would ever end the loop, so it is not entered.
        if (!done() && m_socket.state() != QAbstractSocket::UnconnectedState)
            loop.exec();
        return done();
    }

    QTcpSocket m_socket;
    QElapsedTimer m_started;
    int m_connectTimeout;
    int m_replyTimeout;
    int m_totalTimeout;
};

} // namespace

// Printable ASCII goes out as it is. Any other character, a control one included, sends the whole
// field as one base64 encoded-word in ISO-8859-2.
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

QByteArray TSmtpClient::DateHeader(const QDateTime& when)
{
    // The zone is in minutes: UTC+2 gives 120 and "+0200", UTC-5:30 gives -330 and "-0530". The %
    // 100 keeps the hours to two digits, so the text fits in zone.
    const int offset = when.offsetFromUtc() / 60;
    const int minutes = offset < 0 ? -offset : offset;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02d%02d", offset < 0 ? '-' : '+', minutes / 60 % 100, minutes % 60);
    // The C locale gives English day and month names whatever the user's locale is.
    return QLocale::c().toString(when, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() + ' ' + zone;
}

QByteArray TSmtpClient::ComposeMessage() const
{
    QByteArray m;
    m += "Date: " + DateHeader(QDateTime::currentDateTime()) + "\r\n";
    m += "From: " + EncodeHeader(FromAddress) + "\r\n";
    m += "To: " + EncodeHeader(Recipient) + "\r\n";
    m += "Subject: " + EncodeHeader(Subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=\"" + Charset.toLatin1() + "\"\r\n";
    m += "Content-Transfer-Encoding: 8bit\r\n";
    m += "\r\n";
    for (const QString& entry : Body) {
        // A record line may itself hold line breaks; each becomes a line of the mail.
        const QStringList lines = QString(entry).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
        for (const QString& line : lines) {
            QByteArray bytes = StringToIso88592(line);
            // A line that starts with a dot gets a second one (".x" becomes "..x"), so the server
            // never reads it as the end of the data.
            if (bytes.startsWith('.'))
                bytes.prepend('.');
            m += bytes + "\r\n";
        }
    }
    return m;
}

void TSmtpClient::SendMail()
{
    for (const QString* field : {&Host, &UserID, &FromAddress, &Recipient, &Subject})
        // Not only CR and LF: a lenient server ends a command line at NUL or another control
        // character and takes the rest as a command of its own (a second recipient).
        if (ContainsControlCharacter(*field))
            throw ESmtpError(QStringLiteral(
                "Adresa, předmět, server ani jméno uživatele nesmí obsahovat konec řádku ani jiné řídicí znaky."));
    QString host = Host.trimmed();
    quint16 port = 25;
    // "host:port", or "[v6 address]:port"
    qsizetype colon = -1;
    // "[::1]:2525" gives port 2525, and its brackets are stripped below. A bare "::1" has more
    // than one colon, so no port is taken from it and it keeps 25.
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
        // Text after the colon must be a number from 1 to 65535.
        if (!ok || p == 0 || p > 65535)
            throw ESmtpError(QStringLiteral("Chybné číslo portu v '%1'.").arg(host));
        port = static_cast<quint16>(p);
        host = host.left(colon);
    }
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        throw ESmtpError(QStringLiteral("Není zadán SMTP server."));
    QString helo = UserID.trimmed();
    // The HELO name is the first word of UserID ("pc uzivatel" gives "pc"), or "localhost" when
    // UserID is empty.
    if (helo.isEmpty() || helo.contains(u' '))
        helo = helo.isEmpty() ? QStringLiteral("localhost") : helo.section(u' ', 0, 0);

    Session s(ConnectTimeoutMs, ReplyTimeoutMs, TotalTimeoutMs);
    s.connectTo(host, port);
    s.expect({220});
    s.command("HELO " + helo.toLatin1(), {250});
    s.command("MAIL FROM:<" + FromAddress.trimmed().toLatin1() + ">", {250});
    // 251 means the server takes the mail and forwards it to that recipient.
    s.command("RCPT TO:<" + Recipient.trimmed().toLatin1() + ">", {250, 251});
    s.command("DATA", {354});
    s.send(ComposeMessage());
    s.command(".", {250});
    s.command("QUIT", {221});
    // QUIT has been answered, so the connection is dropped without waiting for the server to close
    // it.
    s.close();
}
