// The player's boxes on a display with a window manager, with Return held down from before the
// player started: each waits for a press made while it is shown, so the pupil reads it.
#include "DrzenaKlavesa.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "SmtpTestServer.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kPrehravacSKlavesou = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

struct PrehravacSDrzenouKlavesou {
    // The player copied into the folder (where its ini file lists the test), started with Return
    // held; empty when its box titled "Chyba" stayed on the screen.
    QString Spust(const QString& slozka)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return QStringLiteral("xdotool is missing (tools/setup installs it)");
        if (const QString chyba = displej.SpustSpravceOken(); !chyba.isEmpty())
            return chyba;
        const QString program = CopyOfPlayer(kPrehravacSKlavesou, slozka);
        if (program.isEmpty())
            return QStringLiteral("the player could not be copied from ") + kPrehravacSKlavesou;
        hrac.setProcessEnvironment(displej.Prostredi());
        hrac.setProcessChannelMode(QProcess::MergedChannels);
        hrac.setWorkingDirectory(slozka);
        return fixtures::BoxVydrziDrzenouKlavesu(displej, hrac, program, {}, QStringLiteral("^Chyba$"));
    }
    ~PrehravacSDrzenouKlavesou()
    {
        if (hrac.state() != QProcess::NotRunning) {
            hrac.kill();
            hrac.waitForFinished();
        }
    }
    Displej displej;
    QProcess hrac;
};

} // namespace

// The error box of a test that is missing or damaged, shown at the player's start.
TEST(QuilrunDrzenaKlavesa, TheStartErrorBoxWaitsForANewPress)
{
    ASSERT_TRUE(QFileInfo::exists(kPrehravacSKlavesou)) << kPrehravacSKlavesou.toStdString();
    for (const bool poskozeny : {false, true}) {
        SCOPED_TRACE(poskozeny ? "a damaged test" : "a missing test");
        QTemporaryDir dir;
        WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("test.tst=Test")});
        if (poskozeny) {
            QFile f(dir.filePath(QStringLiteral("test.tst")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("to neni test, jen par bajtu");
        }
        PrehravacSDrzenouKlavesou p;
        EXPECT_EQ(p.Spust(dir.path()), QString());
    }
}

// A results e-mail the server refuses: the box that says so is read, not skipped.
TEST(QuilrunDrzenaKlavesa, TheRefusedMailBoxWaitsForANewPress)
{
    ASSERT_TRUE(QFileInfo::exists(kPrehravacSKlavesou)) << kPrehravacSKlavesou.toStdString();
    SmtpTestServer server(QStringLiteral("refuse"));
    ASSERT_GT(server.Port(), 0);
    QTemporaryDir dir;
    fixtures::Test test = SelfEndingTest();
    TAkceList& akce = test.Pages[0].Data.Akce;
    akce.Clear();
    akce.Add(QStringLiteral("zapz"), QStringLiteral("Žák dokončil test"), 0);
    akce.Add(QStringLiteral("zazm"), QStringLiteral("ucitel@skola.cz*zak@skola.cz*Záznam*") + server.HostField(), 0);
    akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    fixtures::WriteTst(test, dir.path(), QStringLiteral("posta"));
    WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("posta.tst=Pošta")});
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILORA_BINARY_DIR "/bin/libquilmail.so"),
                            dir.filePath(QStringLiteral("libquilmail.so"))));
    PrehravacSDrzenouKlavesou p;
    EXPECT_EQ(p.Spust(dir.path()), QString());
}
