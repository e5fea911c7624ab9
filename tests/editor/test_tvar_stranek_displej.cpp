// The real editor on an X display with a window manager (Xvfb and openbox) shows the pages of a
// test it opens as their records have them: a page of another shape than the rectangle, or
// without its title, without the manager's title bar and border, a titled rectangular one with
// them.
#include "../player/PlayerFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TvarStranekNaDispleji, OnlyATitledRectangularPageReadFromATestHasTheWindowManagersFrame)
{
    for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xprop"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
            << nastroj << " is missing (tools/setup installs it)";
    struct Pripad {
        const char* jmeno;
        const char* titulek;
        TFormShape tvar;
        bool sTitulkem;
        bool bezRamu;
    };
    const Pripad pripady[] = {
        {"Elipsa", "Elipsa na strance", fshpEllipse, true, true},
        {"Zaobleny", "Zaobleny bez titulku", fshpRoundRect, false, true},
        {"BezTitulku", "Obdelnik bez titulku", fshpRectangle, false, true},
        {"STitulkem", "Obdelnik s titulkem", fshpRectangle, true, false},
    };
    fixtures::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    const QString spravce = displej.SpustSpravceOken();
    ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
    // The editor shows the first page of the test it opens; one test for each page.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.titulek);
        QTemporaryDir slozka;
        fixtures::Test t;
        fixtures::Page strana;
        strana.Name = QString::fromLatin1(p.jmeno);
        strana.Data.Caption = QString::fromLatin1(p.titulek);
        strana.Data.FormShape = p.tvar;
        strana.Data.ShowTitle = p.sTitulkem;
        strana.Data.Left = 300;
        strana.Data.Top = 250;
        t.Pages.push_back(strana);
        t.Transitions = {QStringLiteral("0,0,S,") + strana.Name + QStringLiteral(",-1,-1"),
                         QStringLiteral("1,0,E,,-1,-1")};
        const QString soubor = fixtures::WriteTst(t, slozka.path(), QStringLiteral("tvar"));
        const QString program =
            playerfix::CopyOfPlayer(QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora"), slozka.path());
        ASSERT_FALSE(program.isEmpty());
        QProcess editor;
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(program, {soubor});
        ASSERT_TRUE(editor.waitForStarted(10000));
        const QString okno = displej.Okno(QString::fromLatin1(p.titulek));
        ASSERT_FALSE(okno.isEmpty()) << editor.readAll().toStdString();
        EXPECT_EQ(displej.BezRamuPoCase(okno, p.bezRamu), p.bezRamu);
        editor.kill();
        editor.waitForFinished(5000);
    }
}
