/*
 * Runs whole one-page tests through BehTestu to check the record actions: adding a line, dropping
 * a line, writing a page's results block, saving numbered files, mailing the record to an SMTP
 * test server, and a question condition decided by the pressed dialog button. RecordRun builds the
 * test and runs it in its constructor, so a test body reads the launcher's record, the caught
 * messages and the finish count after the run. Two tests call into the page and the mail module
 * directly instead.
 */
#include "BehTestu.h"
#include "DotazTlacitka.h"
#include "CodePage.h"
#include "MessageCatcher.h"
#include "OdeslaniPosty.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"
#include "TestFixtures.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "dlgPodminkaDotazUnit.h"
#include "r_komponenta.h"
#include "r_stranka.h"

#include "QtPrinters.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Akce = std::vector<std::pair<QString, QString>>;

// Runs a one-page test whose list is given and which then ends; returns the messages shown.
struct RecordRun {
    // Declared first, so the test folder is made before the run and removed after it; relative
    // record files are saved there, which is where file() reads them.
    QTemporaryDir dir;
    BehTestu beh;
    // These references into beh are bound after beh is built, because members start in declaration
    // order.
    TTestLauncher& launcher = beh.Launcher;
    MessageCatcher& messages = beh.Zachycene;
    int& finished = beh.Dokonceno;
    // The listed actions come before a final kon action to konec, the name the transition table
    // uses; the variable jmeno holds Eva for the brackets in the actions.
    explicit RecordRun(const Akce& akce, bool stopOnError = false)
    {
        fixtures::Test t;
        fixtures::Page p;
        p.Name = QStringLiteral("uvod");
        p.Data.Caption = QStringLiteral("Úvodní stránka");
        for (const auto& [kod, parametr] : akce)
            p.Data.Akce.Add(kod, parametr, 0);
        p.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("konec"), 0);
        t.Pages = {p};
        t.Variables = {fixtures::Variable::Textova(QStringLiteral("jmeno"), QStringLiteral("Eva"))};
        t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"),
                         QStringLiteral("2,0,E,,-1,-1")};
        launcher.StopOnError = stopOnError;
        beh.LimitJeChyba = false;
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {}, false);
    }
    // A missing file reads as empty, so an absent file fails the comparison rather than the read.
    QByteArray file(const QString& name) const
    {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// This is the form a saved record has: CRLF after every line, the last one included.
QString lines(const QStringList& l) { return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

} // namespace

TEST(RecordActions, WriteRestartAndPageBlock)
{
    RecordRun run({{QStringLiteral("zapz"), QStringLiteral("první")},
                   {QStringLiteral("zalz"), QString()},
                   {QStringLiteral("zapz"), QStringLiteral("Jméno: [jmeno]")},
                   {QStringLiteral("prir"), QStringLiteral("BODY:=3")},
                   {QStringLiteral("zapv"), QString()}});
    EXPECT_EQ(run.finished, 1);
    EXPECT_TRUE(run.messages.Messages.isEmpty()) << run.messages.Messages.join(u'|').toStdString();
    const QStringList& z = run.launcher.Zaznam();
    // The record holds the header, the dashes, the substituted line, then the page block of four
    // lines; zalz removed the first zapz line.
    ASSERT_EQ(z.size(), 7);
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("Záznam ze dne ")));
    EXPECT_EQ(z[1], QString(32, u'-'));
    EXPECT_EQ(z[2], QStringLiteral("Jméno: Eva")) << "zalz dropped the line before it";
    EXPECT_EQ(z[3], QStringLiteral("Stránka: Úvodní stránka"));
    // The block shows a gain of 0 although BODY was set to 3 before it.
    EXPECT_EQ(z[4], QStringLiteral("Celkový zisk bodů na stránce: 0 bodů"));
    EXPECT_EQ(z[5], QString());
    EXPECT_EQ(z[6], QString(32, u'-'));
}

TEST(RecordActions, SavingNumbersFilesAndReportsFailures)
{
    {
        QTemporaryDir pre;
        RecordRun run({{QStringLiteral("zapz"), QStringLiteral("Žák [jmeno]")},
                       {QStringLiteral("zazu"), QStringLiteral("vysledky")},
                       {QStringLiteral("zazu"), QStringLiteral("vysledky")},
                       {QStringLiteral("zazu"), QStringLiteral("podslozka\\vysledky")}});
        // Only the third save, into a folder that does not exist, fails.
        EXPECT_TRUE(run.messages.Messages.size() == 1) << run.messages.Messages.join(u'|').toStdString();
        const QByteArray first = run.file(QStringLiteral("vysledky_001.txt"));
        EXPECT_EQ(first, StringToCp1250(lines(run.launcher.Zaznam())));
        EXPECT_TRUE(first.endsWith(StringToCp1250(QStringLiteral("Žák Eva\r\n"))));
        // Nothing was written between the two saves, so _002 matches _001 byte for byte.
        EXPECT_EQ(run.file(QStringLiteral("vysledky_002.txt")), first);
        // A folder that does not exist: the action's error, and the run goes on.
        ASSERT_EQ(run.messages.Messages.size(), 1);
        EXPECT_TRUE(run.messages.Messages[0].contains(Texty::sChybaUkladaniZaznamu + QStringLiteral(" (")))
            << run.messages.Messages[0].toStdString();
        EXPECT_EQ(run.finished, 1);
    }
}

TEST(RecordActions, MailGoesToARealServer)
{
    SmtpTestServer server(QStringLiteral("accept"));
    ASSERT_GT(server.Port(), 0);
    // Parameter fields are split by asterisks; the checks show that the first is the recipient and
    // the second the sender. The second mail puts a line break and a Bcc header into its subject.
    RecordRun run({{QStringLiteral("zapz"), QStringLiteral("Odpověď: [jmeno] řeší úlohu")},
                   {QStringLiteral("zazm"), QStringLiteral("ucitel@skola.cz*zak@skola.cz*Quilora - Záznam o průběhu testu*") +
                                                server.HostField() + QStringLiteral("*quilora       ")},
                   {QStringLiteral("zazm"), QStringLiteral("ucitel@skola.cz*zak@skola.cz*Řádek\nBcc: x@y*") + server.HostField()}});
    const QByteArray mail = server.Message(1);
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_TRUE(mail.contains("X-Rcpt-To: ucitel@skola.cz\n"));
    EXPECT_TRUE(mail.contains("X-Mail-From: zak@skola.cz\n"));
    // The body carries the record in ISO-8859-2 with CRLF line ends.
    EXPECT_TRUE(mail.contains(StringToIso88592(QStringLiteral("Odpověď: Eva řeší úlohu")) + "\r\n"));
    EXPECT_TRUE(server.Message(2).isEmpty()) << "a line break in a field is refused";
    ASSERT_EQ(run.messages.Messages.size(), 1);
    // The refused mail is the run's only error, and the run still ends.
    EXPECT_TRUE(run.messages.Messages[0].contains(Texty::sChybaOdesilaniZaznamu + QStringLiteral(" (")));
    EXPECT_EQ(run.finished, 1);
}

TEST(RecordActions, ARefusingServerIsAnActionError)
{
    SmtpTestServer server(QStringLiteral("refuse"));
    ASSERT_GT(server.Port(), 0);
    RecordRun run({{QStringLiteral("zazm"), QStringLiteral("a@b.cz*c@d.cz*S*") + server.HostField()},
                   {QStringLiteral("zapz"), QStringLiteral("pokračuje")}});
    ASSERT_EQ(run.messages.Messages.size(), 1);
    EXPECT_TRUE(run.messages.Messages[0].contains(Texty::sChybaOdesilaniZaznamu));
    // The line added after the failed send shows that the action list went on.
    EXPECT_EQ(run.launcher.Zaznam().last(), QStringLiteral("pokračuje"));
}

TEST(QuestionCondition, ThePressedButtonDecidesInARun)
{
    const struct {
        const char* parameter;
        int button; // -1: the close box
        bool holds;
    } cases[] = {
        {"Pokračovat?\\D\\\\1;0;0;0", 0, true},
        {"Pokračovat?\\D\\\\1;0;0;0", 1, false},
        {"Pokračovat?\\D\\\\1;1;0;0", -1, false},
        {"Kolik?\\U\\Jedna;Dva;Tři\\0;1;0", 1, true},
        {"Kolik?\\U\\Jedna;Dva;Tři\\0;1;0", 2, false},
    };
    // Each case compares two things: whether ano, written between podmd and kpodm, ends the
    // record, and whether the condition should hold. Closing the dialog never makes it hold.
    for (const auto& c : cases) {
        QTimer poll;
        // The dialog is modal inside the run, so a 5 ms timer served by its event loop finds it
        // and presses the chosen button; stopping the timer first keeps it to one press.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dlg = qobject_cast<TdlgPodminkaDotaz*>(QApplication::activeModalWidget())) {
                poll.stop();
                if (c.button < 0)
                    dlg->close();
                else
                    TlacitkaDotazu(*dlg).at(static_cast<size_t>(c.button))->click();
            }
        });
        poll.start(5);
        RecordRun run({{QStringLiteral("podmd"), QString::fromUtf8(c.parameter)},
                       {QStringLiteral("zapz"), QStringLiteral("ano")},
                       {QStringLiteral("kpodm"), QString()}});
        EXPECT_EQ(run.launcher.Zaznam().last() == QStringLiteral("ano"), c.holds) << c.parameter << " " << c.button;
    }
}

namespace {
// An answer component as the record sees it.
class FakeAnswer : public QWidget, public TrtKomponenta, public TSkriptovyObjekt {
public:
    // Fixed points and answer text; the class name TrtEdit gives its entry in the block the type
    // name Editační řádek.
    FakeAnswer(QWidget* parent, int body, QString answer) : QWidget(parent), m_body(body), m_answer(std::move(answer))
    {
        setObjectName(QStringLiteral("Odpoved1"));
    }
    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtEdit"); }
    void NactiKomponentu(TqxReader&) override {}
    bool JeOdpoved() const override { return true; }
    int GetBody() override { return m_body; }
    QString TextOdpovedi() const override { return m_answer; }
    QString TextVyhodnoceni() const override { return QStringLiteral("ŠPATNÁ ODPOVĚĎ!"); }
    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override
    {
        // One shared empty table, because the returned reference must outlive the call.
        static const TTabulkaVlastnosti t;
        return t;
    }

private:
    int m_body;
    QString m_answer;
};
} // namespace

TEST(RecordActions, PageBlockWithAnswersAndNegativePoints)
{
    TTestLauncher l;
    // No run here: StartRecord begins a record and the page writes its block straight into it, and
    // mid(2) skips the header and the dash line.
    l.StartRecord();
    TrtStranka page(l.Promenne());
    page.Launcher = &l;
    page.SetCaption(QStringLiteral("Otázka [1+1]"));
    auto* answer = new FakeAnswer(&page, -2, QStringLiteral("x = [y]\r\ndruhý řádek"));
    page.PridejKomponentu(answer);
    page.ZapisVysledkyDoZaznamu(QString());
    // The caption's [1+1] becomes 2 but the answer's [y] stays. -2 points show as (-2) body, and
    // each answer line and the evaluation are indented three spaces.
    const QStringList expected = {
        QStringLiteral("Stránka: Otázka 2"),
        QStringLiteral("Celkový zisk bodů na stránce: (-2) body"),
        QString(),
        QStringLiteral("Editační řádek 'Odpoved1'"),
        QStringLiteral("   x = [y]"),
        QStringLiteral("   druhý řádek"),
        QString(),
        QStringLiteral("   ŠPATNÁ ODPOVĚĎ!"),
        QString(),
        QString(32, u'-'),
    };
    EXPECT_EQ(l.Zaznam().mid(2), expected) << "the pupil's answer stays as typed";

    // Timed points at 50 percent halve -2 to -1, which takes the form bod and sits at index 3,
    // after the header, the dashes and the page line.
    page.CasoveBody = true;
    page.Procento = 50;
    l.StartRecord();
    page.ZapisVysledkyDoZaznamu(QString());
    EXPECT_EQ(l.Zaznam()[3], QStringLiteral("Celkový zisk bodů na stránce: (-2) body (podle času 50%, tj. (-1) bod)"));
}

// The e-mail module is looked for in the folder given (then among the system's libraries); a
// folder without it is the send's own error, in Czech and naming the file.
TEST(RecordActions, AMissingMailModuleIsNamedInTheError)
{
    QTemporaryDir prazdna;
    TSmtpClient klient;
    klient.Host = QStringLiteral("127.0.0.1:1");
    try {
        // The folder is empty, so the module file cannot be found there.
        OdesliPostuModulemZ(prazdna.path(), klient);
        ADD_FAILURE() << "no error";
    } catch (const ESmtpError& e) {
        // The expected message holds the module's path with the platform's native separators.
        EXPECT_EQ(e.Message(), Format(Texty::sModulPostyNelzeNacist,
                                      {QDir::toNativeSeparators(QDir(prazdna.path()).filePath(QStringLiteral("quilmail")))}));
    }
}
