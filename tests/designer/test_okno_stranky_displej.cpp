// A design page's window on a real X display with a window manager (Xvfb and openbox), as the
// author sees it: a page given another shape or no title in its property dialog stands without the
// manager's title bar and border; OK keeps the page where it stood, to the pixel; and a page the
// window manager moved keeps the place it stands at.
#include "JadroBezOkna.h"
#include "VlastnostiFixtures.h"
#include "../player/PlayerFixtures.h"

#include "FalesneDialogy.h"
#include "d_stranka.h"
#include "v_stranka.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const kDiteOkna = "QUILORA_OKNO_STRANKY_NA_DISPLEJI";

// The display this child process is shown on.
struct TTentoDisplej {
    QString Id(const QWidget& w) const { return QString::number(w.winId()); }
    // The window's client area on the screen, as the X server has it.
    QRect Klient(const QWidget& w) const
    {
        QProcess p;
        p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id(w)});
        p.waitForFinished(10000);
        const QString info = QString::fromLocal8Bit(p.readAllStandardOutput());
        auto hodnota = [&info](const char* co) {
            const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
            return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
        };
        return QRect(hodnota("Absolute upper-left X"), hodnota("Absolute upper-left Y"), hodnota("Width"),
                     hodnota("Height"));
    }
    // The window's outer corner on the screen: its frame's, or its own without a frame.
    QPoint Roh(const QWidget& w) const
    {
        const QList<qint64> okraje = fixtures::VlastnostOkna(prostredi, Id(w), QStringLiteral("_NET_FRAME_EXTENTS"));
        const QPoint klient = Klient(w).topLeft();
        return okraje.size() == 4 ? klient - QPoint(int(okraje[0]), int(okraje[2])) : klient;
    }
    // Waits (20 s at most) until the condition holds and still holds a moment later: the window
    // manager frames, unframes and moves windows on its own time.
    bool Cekej(const std::function<bool()>& podminka) const
    {
        QElapsedTimer hodiny;
        hodiny.start();
        while (hodiny.elapsed() < 20000) {
            if (podminka()) {
                QTest::qWait(400);
                if (podminka())
                    return true;
            }
            QTest::qWait(100);
        }
        return false;
    }
    bool BezRamu(const QWidget& w) const { return fixtures::OknoBezRamu(prostredi, Id(w)); }
    // Moves the window as the window manager does on the user's request.
    void PresunOknem(const QWidget& w, QPoint kam) const
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"),
                {QStringLiteral("windowmove"), Id(w), QString::number(kam.x()), QString::number(kam.y())});
        p.waitForFinished(10000);
    }
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
};

QPoint Ulozene(const TbaseStranka& s)
{
    const TStrankaData d = s.DataStranky();
    return QPoint(d.Left, d.Top);
}

// The page dialog run the way the author opens it, with the step done in it before OK.
void OkVDialogu(TdesignStranka& stranka, const std::function<void(Tv_stranka_dlg&)>& krok)
{
    FalesneDialogy dialogy;
    dialogy.Odpovez<Tv_stranka_dlg>([&](Tv_stranka_dlg& d) {
        NaZalozku(d, "tabVzhled");
        if (krok)
            krok(d);
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(stranka.VlastnostiStranky(), mrOk);
}

struct TPripad {
    const char* nazev;
    std::function<void(Tv_stranka_dlg&)> krok; // empty: the titled rectangle stays
    bool bezRamu;
};

void NaDispleji()
{
    TTentoDisplej x;
    const TPripad pripady[] = {
        {"titled rectangle", {}, false},
        {"ellipse",
         [](Tv_stranka_dlg& d) { QTest::mouseClick(Dite<QToolButton>(d, "btnTvarElipsa"), Qt::LeftButton); }, true},
        {"rectangle without title",
         [](Tv_stranka_dlg& d) { QTest::mouseClick(d.ckbTitulkovyPruh, Qt::LeftButton, {}, QPoint(5, 5)); }, true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TJadroBezOkna jadro;
        TdesignStranka stranka(jadro);
        stranka.SetName(QStringLiteral("Okno"));
        stranka.SetCaption(QStringLiteral("Okno stranky"));
        stranka.move(300, 200);
        // As read from its record: its client area taken, nothing changed.
        stranka.PosledniKlientskaOblast = stranka.rect();
        jadro.Dokument().StrankaUlozena(stranka);
        stranka.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranka, 20000));
        ASSERT_TRUE(x.Cekej([&] { return !x.BezRamu(stranka) && x.Roh(stranka) == QPoint(300, 200); }))
            << "the titled page stands framed at its place: " << x.Roh(stranka).x() << "," << x.Roh(stranka).y();
        EXPECT_FALSE(stranka.Zmenena()) << "showing the page and the window manager placing it change nothing";

        OkVDialogu(stranka, p.krok);
        EXPECT_TRUE(x.Cekej([&] { return x.BezRamu(stranka) == p.bezRamu; }))
            << "the window manager's title bar and border " << (p.bezRamu ? "stay" : "went");
        // The page keeps its place: its outer corner where the frame's corner was.
        EXPECT_TRUE(x.Cekej([&] { return x.Roh(stranka) == QPoint(300, 200); }))
            << "after OK at " << x.Roh(stranka).x() << "," << x.Roh(stranka).y();
        EXPECT_EQ(Ulozene(stranka), QPoint(300, 200));

        // OK again with nothing changed moves nothing.
        OkVDialogu(stranka, {});
        EXPECT_TRUE(x.Cekej([&] { return x.Roh(stranka) == QPoint(300, 200); }))
            << "after the second OK at " << x.Roh(stranka).x() << "," << x.Roh(stranka).y();
        EXPECT_EQ(Ulozene(stranka), QPoint(300, 200));

        // Moved by the window manager at the author's request, the page keeps the place where it
        // stands, and the move is a change.
        jadro.Dokument().StrankaUlozena(stranka);
        x.PresunOknem(stranka, QPoint(500, 400));
        ASSERT_TRUE(x.Cekej([&] { return x.Roh(stranka) != QPoint(300, 200); }));
        const QPoint roh = x.Roh(stranka);
        EXPECT_TRUE(x.Cekej([&] { return Ulozene(stranka) == x.Roh(stranka); }))
            << "stored " << Ulozene(stranka).x() << "," << Ulozene(stranka).y() << ", stands at " << roh.x() << ","
            << roh.y();
        EXPECT_TRUE(x.Cekej([&] { return stranka.Zmenena(); })) << "the move marks the page changed";
    }

    // A centred page moved by the window manager: the author answers "Ne" to keeping the new
    // place, and the page stands where it stood before, to the pixel, unchanged.
    TJadroBezOkna jadro;
    TdesignStranka stranka(jadro);
    stranka.SetName(QStringLiteral("Stred"));
    stranka.SetCaption(QStringLiteral("Stred stranky"));
    stranka.SetFormPosition(fpCenter);
    stranka.PosledniKlientskaOblast = stranka.rect();
    stranka.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranka, 20000));
    ASSERT_TRUE(x.Cekej([&] { return !x.BezRamu(stranka) && x.Roh(stranka) == stranka.pos(); }));
    {
        TFormUpdateGuard guard(stranka);
        stranka.ApplyFormPosition();
    }
    ASSERT_TRUE(x.Cekej([&] { return x.Roh(stranka) == stranka.pos(); }));
    const QPoint stred = x.Roh(stranka);
    const QPoint ulozene = Ulozene(stranka);
    jadro.Dokument().StrankaUlozena(stranka);
    FalesneDialogy otazky;
    otazky.ZachytavejZpravy({mrNo});
    x.PresunOknem(stranka, stred + QPoint(-120, -90));
    EXPECT_TRUE(x.Cekej([&] { return otazky.Zpravy.size() == 1; })) << "the move asks once";
    EXPECT_TRUE(x.Cekej([&] { return x.Roh(stranka) == stred; }))
        << "after Ne at " << x.Roh(stranka).x() << "," << x.Roh(stranka).y() << ", stood at " << stred.x() << ","
        << stred.y();
    EXPECT_EQ(Ulozene(stranka), ulozene);
    EXPECT_EQ(stranka.FormPosition(), fpCenter);
    EXPECT_FALSE(stranka.Zmenena());
}

} // namespace

TEST(OknoStrankyNaDispleji, ShapeTitleAndPlaceOfAPageUnderAWindowManager)
{
    if (qEnvironmentVariableIsSet(kDiteOkna)) {
        NaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDiteOkna, QStringLiteral("OknoStrankyNaDispleji.ShapeTitleAndPlaceOfAPageUnderAWindowManager"), 240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
