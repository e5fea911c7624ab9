// A page that takes its place and size from the master page stands in the player where the editor
// shows it, on a real X display with a window manager (Xvfb and openbox): the same test read by
// the designer's pages and played by the launcher gives one frame on the screen. A window manager
// frames a window at the size it was mapped with, so a page given the master's size only after it
// showed kept its own.
#include "DesignFixtures.h"
#include "FakeEditorContext.h"
#include "../engine/BehTestu.h"
#include "../player/PlayerFixtures.h"

#include "b_IO.h"
#include "d_stranka.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kDitePredlohy = "QUILORA_PREDLOHA_V_BEHU_NA_DISPLEJI";

// The window's frame on the screen as the X server and the window manager have it: the client
// area grown by the frame's extents (none for a window without a frame).
QRect RamNaObrazovce(const QWidget& okno)
{
    const QString id = QString::number(okno.winId());
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    p.waitForFinished(10000);
    const QString info = QString::fromLocal8Bit(p.readAllStandardOutput());
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const QRect klient(hodnota("Absolute upper-left X"), hodnota("Absolute upper-left Y"), hodnota("Width"),
                       hodnota("Height"));
    const QList<qint64> okraje =
        fixtures::VlastnostOkna(QProcessEnvironment::systemEnvironment(), id, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (okraje.size() != 4)
        return klient;
    return klient.adjusted(-int(okraje[0]), -int(okraje[2]), int(okraje[1]), int(okraje[3]));
}

// The frame once the window manager has placed the shown window and it stays so for a moment
// (20 s at most); the last one seen otherwise.
QRect UstalenyRam(QWidget& okno)
{
    if (!QTest::qWaitForWindowExposed(&okno, 20000))
        return QRect();
    QElapsedTimer hodiny;
    hodiny.start();
    QRect predtim = RamNaObrazovce(okno);
    while (hodiny.elapsed() < 20000) {
        QTest::qWait(500);
        const QRect ted = RamNaObrazovce(okno);
        if (ted == predtim && ted.isValid())
            return ted;
        predtim = ted;
    }
    return predtim;
}

QString textRamu(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

void predlohaNaDispleji()
{
    const struct {
        const char* nazev;
        std::uint8_t flags;
        TFormPosition mistoPredlohy;
        TFormShape vlastniTvar; // the page's own shape, titled when a rectangle
    } pripady[] = {
        {"place and size, the master centred", mpPoziceAVelikost, fpCenter, fshpRectangle},
        {"place and size, the master at its own place", mpPoziceAVelikost, fpCustom, fshpRectangle},
        {"place and size of an ellipse, the master centred", mpPoziceAVelikost, fpCenter, fshpEllipse},
        {"place, size and shape, the master centred", mpPoziceAVelikost | mpTvar, fpCenter, fshpEllipse},
        {"place, size and shape, the master at its own place", mpPoziceAVelikost | mpTvar, fpCustom, fshpEllipse},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        fixtures::Page predloha;
        predloha.Data.Width = 600;
        predloha.Data.Height = 400;
        predloha.Data.Left = 110;
        predloha.Data.Top = 70;
        predloha.Data.FormPosition = c.mistoPredlohy;
        fixtures::Page uvod;
        uvod.Name = QStringLiteral("uvod");
        uvod.Data.Caption = QStringLiteral("Stranka podle predlohy");
        uvod.Data.Left = 30;
        uvod.Data.Top = 40;
        uvod.Data.PouzitZPredlohy = c.flags;
        // An ellipse stands without the manager's frame; with the shape flag the page is the
        // master's titled rectangle.
        uvod.Data.FormShape = c.vlastniTvar;
        uvod.Data.ShowTitle = c.vlastniTvar == fshpRectangle;
        fixtures::Test t;
        t.Master = predloha;
        t.Pages.push_back(uvod);
        t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                         QStringLiteral("2,0,E,,-1,-1")};
        QTemporaryDir slozka;
        const QString soubor = fixtures::WriteTst(t, slozka.path(), QStringLiteral("predloha"));

        // The editor: the master page read, the page read, the master's look applied, the page shown.
        QRect vEditoru;
        {
            FakeEditorContext editor;
            TdesignStranka predlohaNavrhu{editor};
            predlohaNavrhu.NastavPredlohu(true);
            designfix::Nacti(predlohaNavrhu, fixtures::MasterPageRecord(predloha));
            editor.PujcPredlohu(&predlohaNavrhu);
            TdesignStranka stranka{editor};
            designfix::Nacti(stranka, fixtures::PageRecord(uvod));
            stranka.PouzijPredlohu();
            stranka.show();
            vEditoru = UstalenyRam(stranka);
            stranka.hide();
            editor.VratPredlohu();
        }
        ASSERT_TRUE(vEditoru.isValid());
        EXPECT_TRUE(vEditoru.width() >= 600 && vEditoru.height() >= 400)
            << "the editor shows the page at the master's size with the frame: " << textRamu(vEditoru).toStdString();

        // The player: the same file run by the launcher.
        QRect vPrehravaci;
        BehTestu beh;
        beh.LimitMs = 60000;
        beh.Spust(soubor, {[&] {
                      ASSERT_NE(beh.Stranka(), nullptr);
                      vPrehravaci = UstalenyRam(*beh.Stranka());
                  }});
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
        EXPECT_EQ(textRamu(vPrehravaci).toStdString(), textRamu(vEditoru).toStdString());
    }
}

} // namespace

TEST(PredlohaNaDispleji, AMasterPlacedPageStandsInThePlayerWhereTheEditorShowsIt)
{
    if (qEnvironmentVariableIsSet(kDitePredlohy)) {
        predlohaNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDitePredlohy, QStringLiteral("PredlohaNaDispleji.AMasterPlacedPageStandsInThePlayerWhereTheEditorShowsIt"),
        240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
