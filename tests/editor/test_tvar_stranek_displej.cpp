// The real editor on an X display with a window manager (Xvfb and openbox) shows the pages of a
// test it opens as their records have them: a page of another shape than the rectangle, or
// without its title, without the manager's title bar and border, a titled rectangular one with
// them.
#include "../player/PlayerFixtures.h"
#include "RamyOken.h"
#include "b_IO.h"

#include <QDir>
#include <QScopeGuard>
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

namespace {

QString Utf(const char* s) { return QString::fromUtf8(s); }

// Where a page's frame stands: by its automatic position on the 1024 x 768 screen, the frame's
// size counted, or at its given place.
struct TMisto {
    TFormPosition umisteni;
    QPoint dane; // for fpCustom
    QPoint Pro(const QRect& ram) const
    {
        if (umisteni == fpCustom)
            return dane;
        return QPoint((1024 - ram.width()) / 2, (768 - ram.height()) / 2);
    }
};

QString Popis(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// A page stands where its placement puts it, to the pixel, with the window manager's frame counted:
// when the editor opens the test, after OK of its page dialog with nothing changed, after the
// author's move of an automatically placed page answered "Ne", and in the player. A page placed by
// the master page stands at the master page's place. A page of another shape or without its title
// has no frame: its window itself is centred, and moved by the window manager it asks as a framed
// one does.
TEST(TvarStranekNaDispleji, APageStandsAtItsPlaceWhenOpenedAfterOkAfterNeAndInThePlayer)
{
    for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xprop", "xwininfo"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
            << nastroj << " is missing (tools/setup installs it)";
    struct Pripad {
        const char* titulek;
        TFormPosition umisteni;
        TFormShape tvar;
        bool sTitulkem;
        bool podlePredlohy; // placed by the master page (fpCustom at 260, 180)
    };
    const Pripad pripady[] = {
        {"Stred s titulkem", fpCenter, fshpRectangle, true, false},
        {"Podle predlohy", fpCustom, fshpRectangle, true, true},
        {"Nastavene misto", fpCustom, fshpRectangle, true, false},
        {"Elipsa ve stredu", fpCenter, fshpEllipse, true, false},
        {"Stred bez titulku", fpCenter, fshpRectangle, false, false},
        {"Osmiuhelnik ve stredu", fpCenter, fshpOctagon, false, false},
    };
    // One display for every case: the editor and then the player show the page on it, each once
    // the one before has gone.
    fixtures::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    const QString spravce = displej.SpustSpravceOken();
    ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.titulek);
        const QString titulek = QString::fromLatin1(p.titulek);
        const QString hledany = QStringLiteral("^") + titulek + QStringLiteral("$");
        QTemporaryDir slozka;
        fixtures::Test t;
        fixtures::Page strana;
        strana.Name = QStringLiteral("Prvni");
        strana.Data.Caption = titulek;
        strana.Data.FormShape = p.tvar;
        strana.Data.ShowTitle = p.sTitulkem;
        strana.Data.FormPosition = p.umisteni;
        strana.Data.Left = 150;
        strana.Data.Top = 120;
        strana.Data.Width = 460;
        strana.Data.Height = 320;
        TMisto misto{p.umisteni, QPoint(150, 120)};
        if (p.podlePredlohy) {
            fixtures::Page predloha;
            predloha.Data.Left = 260;
            predloha.Data.Top = 180;
            predloha.Data.Width = 460;
            predloha.Data.Height = 320;
            t.Master = predloha;
            strana.Data.PouzitZPredlohy = mpPoziceAVelikost;
            misto.dane = QPoint(260, 180);
        }
        t.Pages.push_back(strana);
        t.Transitions = {QStringLiteral("0,0,S,Prvni,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
        const QString soubor = fixtures::WriteTst(t, slozka.path(), QStringLiteral("misto"));
        const QString program =
            playerfix::CopyOfPlayer(QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora"), slozka.path());
        ASSERT_FALSE(program.isEmpty());

        const auto naMiste = [&misto](const QRect& r) { return r.topLeft() == misto.Pro(r); };
        const auto ram = [&] { return ramy::RamNaMiste(displej, hledany, naMiste); };
        QRect priOtevreni;
        QSize klientPriOtevreni;
        {
            QProcess editor;
            editor.setProcessEnvironment(displej.Prostredi());
            editor.setProcessChannelMode(QProcess::MergedChannels);
            editor.start(program, {soubor});
            ASSERT_TRUE(editor.waitForStarted(10000));
            const auto konec = qScopeGuard([&] {
                editor.kill();
                editor.waitForFinished(5000);
                displej.CekejNaZavreni(hledany);
            });

            priOtevreni = ram();
            klientPriOtevreni = ramy::Klient(displej, displej.Okno(hledany)).size();
            EXPECT_EQ(priOtevreni.topLeft(), misto.Pro(priOtevreni)) << "opened: " << Popis(priOtevreni).toStdString();

            // Moved by the window manager at the author's request: an automatically placed page
            // asks, framed or not, once, and "Ne" puts it back.
            const auto presunANe = [&](const char* kdy) {
                if (p.umisteni == fpCustom && !p.podlePredlohy)
                    return;
                const QRect predtim = ram();
                displej.Xdotool({Utf("windowmove"), displej.Okno(hledany), QString::number(predtim.x() - 120),
                                 QString::number(predtim.y() - 90)});
                const QString otazka = displej.Okno(Utf("^Upozornění$"));
                ASSERT_FALSE(otazka.isEmpty()) << kdy << ": the move asks nothing";
                displej.Aktivuj(otazka);
                displej.Xdotool({Utf("key"), Utf("alt+n")});
                ASSERT_TRUE(displej.CekejNaZavreni(Utf("^Upozornění$"))) << kdy << ": the move asks more than once";
                const QRect poNe = ram();
                EXPECT_EQ(poNe.topLeft(), misto.Pro(poNe)) << kdy << ": " << Popis(poNe).toStdString();
                EXPECT_TRUE(
                    displej.Xdotool({Utf("search"), Utf("--onlyvisible"), Utf("--name"), Utf("^Upozornění$")}).isEmpty())
                    << kdy << ": the move asks more than once";
            };
            presunANe("after \"Ne\" to the move after opening");
            if (::testing::Test::HasFatalFailure())
                return;

            // OK of the page dialog, opened by a double click on the page, with nothing changed.
            const QString stranka = displej.Okno(hledany);
            ASSERT_FALSE(stranka.isEmpty());
            displej.Aktivuj(stranka);
            displej.Xdotool({Utf("mousemove"), Utf("--window"), stranka, Utf("200"), Utf("150"), Utf("click"),
                             Utf("--repeat"), Utf("2"), Utf("--delay"), Utf("80"), Utf("1")});
            const QString dialog = displej.Okno(Utf("^STRÁNKA$"));
            ASSERT_FALSE(dialog.isEmpty()) << "the page dialog does not open";
            displej.Aktivuj(dialog);
            displej.Xdotool({Utf("key"), Utf("Return")});
            ASSERT_TRUE(displej.CekejNaZavreni(Utf("^STRÁNKA$")));
            const QRect poOk = ram();
            EXPECT_EQ(poOk.topLeft(), misto.Pro(poOk)) << "after OK: " << Popis(poOk).toStdString() << ", opened "
                                                      << Popis(priOtevreni).toStdString();

            presunANe("after \"Ne\" to the move after OK");
            if (::testing::Test::HasFatalFailure())
                return;
        }

        // The player, once the editor has gone, shows the page at the same place by the same rule
        // and at the same size; its frame counted, which the pupil cannot resize and so has no
        // resize handle.
        playerfix::WriteIni(QDir(slozka.path()).filePath(QStringLiteral("quilrun.ini")),
                            {QStringLiteral("misto.tst=") + titulek});
        const QString hrac =
            playerfix::CopyOfPlayer(QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun"), slozka.path());
        ASSERT_FALSE(hrac.isEmpty());
        QProcess prehravac;
        prehravac.setProcessEnvironment(displej.Prostredi());
        prehravac.setProcessChannelMode(QProcess::MergedChannels);
        prehravac.start(hrac, {});
        ASSERT_TRUE(prehravac.waitForStarted(10000));
        const auto konecHrace = qScopeGuard([&] {
            prehravac.kill();
            prehravac.waitForFinished(5000);
            displej.CekejNaZavreni(hledany);
        });
        const QRect vPrehravaci = ram();
        EXPECT_EQ(vPrehravaci.topLeft(), misto.Pro(vPrehravaci)) << "in the player: " << Popis(vPrehravaci).toStdString();
        EXPECT_EQ(ramy::Klient(displej, displej.Okno(hledany)).size(), klientPriOtevreni)
            << "the player and the editor disagree: " << Popis(vPrehravaci).toStdString() << ", in the editor "
            << Popis(priOtevreni).toStdString();
    }
}
