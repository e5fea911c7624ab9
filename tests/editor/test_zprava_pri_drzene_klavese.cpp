// The editor on a display with a window manager, opening a damaged test named on its command line:
// the box that says so is answered neither by a key held down from before it showed nor by the
// repeats of a key held down on it, only by a press (Return) or a release (Space) of a finger.
#include "../player/PlayerFixtures.h"
#include "DrzenaKlavesa.h"
#include "QtPrinters.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

TEST(QuiloraDrzenaKlavesa, TheBoxOfADamagedTestOnTheCommandLineWaitsForANewPress)
{
    const QString quilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");
    ASSERT_TRUE(QFileInfo::exists(quilora)) << quilora.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "tools/setup installs xdotool";
    const QString titulek = QStringLiteral("^Chyba$");
    auto ukazany = [&titulek](const fixtures::Displej& displej) {
        return !displej
                    .Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              titulek})
                    .isEmpty();
    };
    struct Pripad {
        const char* popis;
        const char* klavesa;
        bool predStartem; // held down from before the editor started, else pressed on the shown box
    } pripady[] = {
        {"Return held from before the start", "Return", true},
        {"Space held from before the start", "space", true},
        // Space answers a button on its release: the release X sends first of each repeat, alone
        // in the queue after X's delay, is not the finger's.
        {"Space pressed on the shown box and held", "space", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const QString klavesa = QString::fromLatin1(p.klavesa);
        QTemporaryDir dir;
        const QString test = dir.filePath(QStringLiteral("poskozeny.tst"));
        {
            QFile f(test);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("to neni test, jen par bajtu");
        }
        fixtures::Displej displej;
        ASSERT_EQ(displej.SpustSpravceOken(), QString());
        const QString program = playerfix::CopyOfPlayer(quilora, dir.path());
        ASSERT_FALSE(program.isEmpty());
        QProcess editor;
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.setWorkingDirectory(dir.path());
        if (p.predStartem) {
            EXPECT_EQ(fixtures::BoxVydrziDrzenouKlavesu(displej, editor, program, {test}, titulek, klavesa), QString());
        } else {
            editor.start(program, {test});
            const QString box = displej.Okno(titulek);
            ASSERT_FALSE(box.isEmpty()) << editor.readAll().toStdString();
            ASSERT_TRUE(displej.Aktivuj(box));
            // Held for two seconds: X repeats it from 660 ms on, 25 times a second.
            displej.Xdotool({QStringLiteral("keydown"), klavesa});
            QThread::msleep(2000);
            EXPECT_TRUE(ukazany(displej)) << "the box went while the key was held";
            displej.Xdotool({QStringLiteral("keyup"), klavesa});
        }
        // Let go, the next press (or this release) answers it.
        if (p.predStartem && ukazany(displej))
            displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        EXPECT_TRUE(displej.CekejNaZavreni(titulek)) << "the box stayed after a press of a finger";
        editor.kill();
        editor.waitForFinished();
    }
}
