/*
 * Exercises TSmtpClient end to end against SmtpTestServer, which is started in "accept", "refuse"
 * or "silent" mode, and against ScriptedServer, an in-thread server that replies late or never
 * finishes its greeting. The tests check that the message is sent in ISO-8859-2 with dot stuffing,
 * and that refused, silent or unreachable servers raise ESmtpError within bounded time. They check
 * that control characters in any header field are refused before anything is sent, that per-reply
 * and total time limits both hold, and the exact format of the Date header. Each test builds its
 * client through client(), so every send starts from the same valid fields.
 */
#include "CodePage.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"

#include "QtPrinters.h"
#include <QElapsedTimer>
#include <QTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimeZone>
#include <vector>
#include <gtest/gtest.h>

namespace {
// Builds a client whose fields are all valid; the body's third line starts with a dot so that dot
// stuffing gets exercised.
TSmtpClient client(const QString& host)
{
    TSmtpClient c;
    c.Host = host;
    c.UserID = QStringLiteral("quilora       ");
    c.FromAddress = QStringLiteral("ucitel@skola.cz");
    c.Recipient = QStringLiteral("zak@skola.cz");
    c.Subject = QStringLiteral("Quilora - Záznam o průběhu testu");
    c.Body = {QStringLiteral("Záznam ze dne 7.3.2026 9:05:04"), QStringLiteral("--------------------------------"),
              QStringLiteral(".tečka na začátku"), QStringLiteral("Příliš žluťoučký kůň")};
    return c;
}
} // namespace

TEST(TSmtpClient, SendsOneMailInIso88592)
{
    SmtpTestServer server(QStringLiteral("accept"));
    ASSERT_GT(server.Port(), 0) << "aiosmtpd did not start";
    TSmtpClient c = client(server.HostField());
    // The event loop keeps running while the client waits.
    bool ticked = false;
    // A zero-delay timer only fires if the event loop runs, so ticked becoming true proves
    // SendMail did not block the loop.
    QTimer::singleShot(0, [&] { ticked = true; });
    ASSERT_NO_THROW(c.SendMail());
    EXPECT_TRUE(ticked);

    const QByteArray mail = server.Message();
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_TRUE(mail.contains("X-Helo: quilora\n"));
    EXPECT_TRUE(mail.contains("X-Mail-From: ucitel@skola.cz\n"));
    EXPECT_TRUE(mail.contains("X-Rcpt-To: zak@skola.cz\n"));
    EXPECT_TRUE(mail.contains("charset=\"iso-8859-2\""));
    EXPECT_TRUE(mail.contains("Subject: " + TSmtpClient::EncodeHeader(c.Subject)));
    // Each body line must arrive converted to ISO-8859-2 and framed by CRLF on both sides.
    EXPECT_TRUE(mail.contains("\r\n" + StringToIso88592(QStringLiteral("Příliš žluťoučký kůň")) + "\r\n"));
    EXPECT_TRUE(mail.contains("\r\n" + StringToIso88592(QStringLiteral(".tečka na začátku")) + "\r\n"))
        << "the server removes the stuffed dot again";
    // A doubled dot surviving in the received text would mean the line was stuffed twice or never
    // unstuffed.
    EXPECT_FALSE(mail.contains("\r\n..t"));
}

TEST(TSmtpClient, FailuresRaiseAndDoNotHang)
{
    {
        SmtpTestServer refusing(QStringLiteral("refuse"));
        ASSERT_GT(refusing.Port(), 0);
        TSmtpClient c = client(refusing.HostField());
        try {
            c.SendMail();
            FAIL() << "a refused recipient must fail";
        } catch (const ESmtpError& e) {
            // The refusing server answers with code 550, and the error message must carry that
            // code.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("550")));
        }
    }
    {
        SmtpTestServer silent(QStringLiteral("silent"));
        ASSERT_GT(silent.Port(), 0);
        TSmtpClient c = client(silent.HostField());
        // The silent server never replies, so only ReplyTimeoutMs ends the wait; the 10000 ms
        // bound leaves room for a loaded machine.
        c.ReplyTimeoutMs = 500;
        QElapsedTimer t;
        t.start();
        EXPECT_THROW(c.SendMail(), ESmtpError);
        EXPECT_LT(t.elapsed(), 10000);
    }
    const struct {
        const char* name;
        void (*spoil)(TSmtpClient&);
    } bad[] = {
        {"CR in recipient", [](TSmtpClient& c) { c.Recipient += QStringLiteral("\r\nRCPT TO:<x@y>"); }},
        {"LF in subject", [](TSmtpClient& c) { c.Subject += QStringLiteral("\nBcc: x@y"); }},
        {"LF in sender", [](TSmtpClient& c) { c.FromAddress += QStringLiteral("\n"); }},
        {"CR in user", [](TSmtpClient& c) { c.UserID += QStringLiteral("\r"); }},
        {"LF in host", [](TSmtpClient& c) { c.Host += QStringLiteral("\n"); }},
        {"no host", [](TSmtpClient& c) { c.Host.clear(); }},
        {"bad port", [](TSmtpClient& c) { c.Host = QStringLiteral("127.0.0.1:99999"); }},
        {"nobody listening", [](TSmtpClient& c) { c.Host = QStringLiteral("127.0.0.1:1"); }},
    };
    for (const auto& b : bad) {
        TSmtpClient c = client(QStringLiteral("127.0.0.1:1"));
        b.spoil(c);
        EXPECT_THROW(c.SendMail(), ESmtpError) << b.name;
    }
}

TEST(TSmtpClient, AControlCharacterInAnyFieldIsRefusedBeforeTheServerHearsAnything)
{
    SmtpTestServer server(QStringLiteral("accept"));
    ASSERT_GT(server.Port(), 0) << "aiosmtpd did not start";
    // NUL ends a command line for a lenient server, which then takes what follows as a command
    // of its own (a second recipient). C1 controls and the Unicode line ends count as well.
    const QChar znaky[] = {QChar(0x00), QChar(0x01), QChar(u'\t'), QChar(u'\r'), QChar(u'\n'), QChar(0x0B),
                           QChar(0x1B), QChar(0x7F), QChar(0x85), QChar(0x9F), QChar(0x2028), QChar(0x2029)};
    // Pointers to members let one loop spoil each of the five string fields in turn, giving 5 × 12
    // = 60 attempts.
    QString TSmtpClient::*pole[] = {&TSmtpClient::Host, &TSmtpClient::UserID, &TSmtpClient::FromAddress,
                                    &TSmtpClient::Recipient, &TSmtpClient::Subject};
    for (auto p : pole)
        for (QChar z : znaky) {
            TSmtpClient c = client(server.HostField());
            // The trailing "x" keeps the control character inside the value, where trimming
            // trailing white space (as is done for UserID) cannot remove it.
            c.*p += z;
            c.*p += QStringLiteral("x");
            try {
                c.SendMail();
                ADD_FAILURE() << "sent with U+" << int(z.unicode()) << " in " << (c.*p).toStdString();
            } catch (const ESmtpError& e) {
                // The server here is listening and accepting, so getting the validation message
                // rather than a server error shows the client refused the field before talking to
                // the server.
                EXPECT_EQ(e.Message(),
                          QStringLiteral("Adresa, předmět, server ani jméno uživatele nesmí obsahovat konec řádku ani jiné "
                                         "řídicí znaky."));
            }
        }
    // Czech letters are no control characters: the first mail the server gets is this one.
    TSmtpClient c = client(server.HostField());
    c.Subject = QStringLiteral("Příliš žluťoučký kůň – výsledky");
    ASSERT_NO_THROW(c.SendMail());
    // Message(1) must be this mail and Message(2) must not exist, so none of the 60 spoiled sends
    // was delivered.
    EXPECT_TRUE(server.Message(1).contains("Subject: " + TSmtpClient::EncodeHeader(c.Subject)));
    EXPECT_TRUE(server.Message(2).isEmpty());
}

namespace {
// A misbehaving SMTP server in the test's own thread (the client's waits run the event loop).
// Every command is answered after `delayMs`; with `endlessGreeting` the greeting never ends: one
// "220-" continuation line follows another.
class ScriptedServer {
public:
    // Listens on a free localhost port. m_inData is a single flag shared by all connections, so
    // the server expects one client at a time.
    ScriptedServer(int delayMs, bool endlessGreeting) : m_delay(delayMs), m_endless(endlessGreeting)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            m_peers.push_back(s);
            if (m_endless) {
                auto* t = new QTimer(s);
                // A new continuation line every 50 ms keeps data arriving, which would keep
                // resetting any timer that restarts on each line.
                QObject::connect(t, &QTimer::timeout, s, [s] { s->write("220-still greeting you\r\n"); });
                t->start(50);
                // A client that waits per line would wait forever; the test must end anyway.
                QTimer::singleShot(15000, s, [s] { s->abort(); });
                return;
            }
            later(s, "220 pomaly.example ESMTP\r\n");
            // Reads whole lines; inside DATA every line is swallowed until the lone "." that ends
            // the message.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                while (s->canReadLine()) {
                    const QByteArray line = s->readLine().trimmed();
                    if (m_inData) {
                        if (line == ".") {
                            m_inData = false;
                            later(s, "250 OK\r\n");
                        }
                        continue;
                    }
                    if (line == "DATA") {
                        m_inData = true;
                        later(s, "354 go on\r\n");
                    } else if (line == "QUIT") {
                        later(s, "221 bye\r\n");
                    } else {
                        later(s, "250 OK\r\n");
                    }
                }
            });
        });
    }
    // Formats the listening port as "host:port", the same form the client's Host field takes
    // elsewhere in these tests.
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    void later(QTcpSocket* s, const QByteArray& reply)
    {
        // The socket is the context object, so the delayed reply is dropped if the socket is gone
        // by then.
        QTimer::singleShot(m_delay, s, [s, reply] { s->write(reply); });
    }
    QTcpServer m_server;
    std::vector<QTcpSocket*> m_peers;
    int m_delay;
    bool m_endless;
    bool m_inData = false;
};

// Returns the elapsed milliseconds; message is left untouched on success, so it stays empty when
// the send worked.
qint64 timedSend(TSmtpClient& c, QString* message)
{
    QElapsedTimer t;
    t.start();
    try {
        c.SendMail();
    } catch (const ESmtpError& e) {
        *message = e.Message();
    }
    return t.elapsed();
}
} // namespace

TEST(TSmtpClient, TheTimeLimitBoundsAWholeReplyNotEachLine)
{
    // With delay 0 and endless true, the greeting keeps going until the 15 s abort.
    ScriptedServer server(0, true);
    TSmtpClient c = client(server.Host());
    // Only a limit on the whole reply can end the wait near 600 ms, well before the 15 s abort;
    // the 10000 ms bound tells the two outcomes apart.
    c.ReplyTimeoutMs = 600;
    QString message;
    const qint64 ms = timedSend(c, &message);
    EXPECT_EQ(message, QStringLiteral("Server neodpověděl včas."));
    EXPECT_LT(ms, 10000) << "endless continuation lines must not stretch the wait";
}

TEST(TSmtpClient, TheWaitForASlowServerIsBoundedInTotal)
{
    // Seven replies, each 300 ms late but well inside the step's limit.
    {
        // The send succeeds when time allows...
        ScriptedServer server(300, false);
        TSmtpClient c = client(server.Host());
        c.ReplyTimeoutMs = 5000;
        QString message;
        // Seven replies at 300 ms each add up to about 2100 ms, so this send succeeding shows the
        // default total limit is larger than that.
        timedSend(c, &message);
        EXPECT_EQ(message, QString());
    }
    {
        // ...but the pupil does not wait longer than the whole send's limit.
        ScriptedServer server(300, false);
        TSmtpClient c = client(server.Host());
        c.ReplyTimeoutMs = 5000;
        // 2100 ms of replies exceed a 1000 ms total limit, so the send must fail, and it must stop
        // before 2000 ms.
        c.TotalTimeoutMs = 1000;
        QString message;
        const qint64 ms = timedSend(c, &message);
        EXPECT_EQ(message, QStringLiteral("Server neodpověděl včas."));
        EXPECT_LT(ms, 2000);
    }
}

// Offsets are given in seconds. For example, 5 × 3600 + 1800 = 19800 s prints as +0530, a negative
// half-hour offset keeps its minus sign (-0330), and zero prints as +0000.
TEST(TSmtpClient, TheDateHeaderWritesItsZoneWithSignHoursAndMinutes)
{
    const QDate day(2026, 3, 7);
    const QTime time(9, 5, 4);
    const struct {
        int offsetSeconds;
        const char* expected;
    } cases[] = {
        {3600, "Sat, 07 Mar 2026 09:05:04 +0100"},
        {-5 * 3600, "Sat, 07 Mar 2026 09:05:04 -0500"},
        {5 * 3600 + 1800, "Sat, 07 Mar 2026 09:05:04 +0530"},
        {-(3 * 3600 + 1800), "Sat, 07 Mar 2026 09:05:04 -0330"},
        {0, "Sat, 07 Mar 2026 09:05:04 +0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSmtpClient::DateHeader(QDateTime(day, time, QTimeZone(c.offsetSeconds))),
                  QByteArray(c.expected));
    // ComposeMessage needs no server, so the host "x" is never contacted.
    const QByteArray mail = client(QStringLiteral("x")).ComposeMessage();
    // The bytes are read as Latin-1 so they map one to one onto characters; ^ without multiline
    // mode requires the Date line to be the very first line of the message.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Date: \\w{3}, \\d\\d \\w{3} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}\\r\\n"))
                    .match(QString::fromLatin1(mail))
                    .hasMatch())
        << mail.left(60).constData();
}
