#include "CodePage.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"

#include "QtPrinters.h"
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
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
    EXPECT_TRUE(mail.contains("\r\n" + StringToIso88592(QStringLiteral("Příliš žluťoučký kůň")) + "\r\n"));
    EXPECT_TRUE(mail.contains("\r\n" + StringToIso88592(QStringLiteral(".tečka na začátku")) + "\r\n"))
        << "the server removes the stuffed dot again";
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
            EXPECT_TRUE(e.Message().contains(QStringLiteral("550")));
        }
    }
    {
        SmtpTestServer silent(QStringLiteral("silent"));
        ASSERT_GT(silent.Port(), 0);
        TSmtpClient c = client(silent.HostField());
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
