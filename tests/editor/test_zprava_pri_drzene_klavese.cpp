// The editor on a display with a window manager, with Return held down from before it started:
// the box that says the test named on its command line is damaged waits for a new press.
#include "../player/PlayerFixtures.h"
#include "DrzenaKlavesa.h"
#include "QtPrinters.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(QuiloraDrzenaKlavesa, TheBoxOfADamagedTestOnTheCommandLineWaitsForANewPress)
{
    const QString quilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");
    ASSERT_TRUE(QFileInfo::exists(quilora)) << quilora.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "tools/setup installs xdotool";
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
    EXPECT_EQ(fixtures::BoxVydrziDrzenouKlavesu(displej, editor, program, {test}, QStringLiteral("^Chyba$")), QString());
    editor.kill();
    editor.waitForFinished();
}
