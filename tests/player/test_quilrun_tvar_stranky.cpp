// The player's page of another shape than the rectangle, or without its title, stands on a real
// display with a window manager (Xvfb and openbox) without the manager's title bar and border;
// a titled rectangular page keeps them.
#include "PlayerFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kHracTvaru = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

} // namespace

TEST(QuilrunTvarStranky, OnlyATitledRectangularPageHasTheWindowManagersFrame)
{
    struct Pripad {
        const char* titulek;
        TFormShape tvar;
        bool sTitulkem;
        bool bezRamu;
    };
    const Pripad pripady[] = {
        {"Elipsa na strance", fshpEllipse, true, true},
        {"Osmiuhelnik na strance", fshpOctagon, false, true},
        {"Obdelnik bez titulku", fshpRectangle, false, true},
        {"Obdelnik s titulkem", fshpRectangle, true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.titulek);
        QTemporaryDir slozka;
        playerfix::HracNaDispleji h;
        const QString spravce = h.displej.SpustSpravceOken();
        ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
        fixtures::Test t = playerfix::SelfEndingTest();
        t.Pages[0].Data.Akce.Clear();
        t.Pages[0].Data.Caption = QString::fromLatin1(p.titulek);
        t.Pages[0].Data.FormShape = p.tvar;
        t.Pages[0].Data.ShowTitle = p.sTitulkem;
        t.Pages[0].Data.Left = 200;
        t.Pages[0].Data.Top = 150;
        const QString chyba = h.Spust(kHracTvaru, slozka.path(), t, QStringLiteral("tvar"), QString::fromLatin1(p.titulek));
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        EXPECT_EQ(h.displej.BezRamuPoCase(h.okno, p.bezRamu), p.bezRamu);
        h.hrac.kill();
        h.hrac.waitForFinished(5000);
    }
}
