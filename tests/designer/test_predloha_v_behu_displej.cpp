// A page that takes its place and size from the master page stands in the player where the editor
// shows it, on a real X display with a window manager (Xvfb and openbox): the same test read by
// the designer's pages and played by the launcher gives one place and size on the screen, each
// page's frame counted (the pupil's page, which the pupil cannot resize, has no resize handle in
// its frame). A window manager frames a window at the size it was mapped with, so a page given the
// master's size only after it showed kept its own.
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

// The window's client area on the screen and its frame as the X server and the window manager
// have it: the client area grown by the frame's extents (none for a window without a frame).
struct TNaObrazovce {
    QRect klient, ram;
    bool operator==(const TNaObrazovce&) const = default;
};

TNaObrazovce NaObrazovce(const QWidget& okno)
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
        return {klient, klient};
    return {klient, klient.adjusted(-int(okraje[0]), -int(okraje[2]), int(okraje[1]), int(okraje[3]))};
}

// The window once the window manager has placed it shown and it stays so for a moment (20 s at
// most); the last look otherwise.
TNaObrazovce UstalenaPoloha(QWidget& okno)
{
    if (!QTest::qWaitForWindowExposed(&okno, 20000))
        return {};
    QElapsedTimer hodiny;
    hodiny.start();
    TNaObrazovce predtim = NaObrazovce(okno);
    while (hodiny.elapsed() < 20000) {
        QTest::qWait(500);
        const TNaObrazovce ted = NaObrazovce(okno);
        if (ted == predtim && ted.ram.isValid())
            return ted;
        predtim = ted;
    }
    return predtim;
}

QString textRamu(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Where the master puts a page and at what size: the client area's size, and the frame's corner
// at the master's own place or the frame's middle (doubled, so that it stays whole) in the
// screen's middle for a centred master.
QString polohaPodlePredlohy(const TNaObrazovce& o, TFormPosition misto)
{
    const QString velikost = QStringLiteral("client %1x%2, ").arg(o.klient.width()).arg(o.klient.height());
    if (misto == fpCenter)
        return velikost + QStringLiteral("frame's doubled middle %1,%2")
                              .arg(2 * o.ram.x() + o.ram.width())
                              .arg(2 * o.ram.y() + o.ram.height());
    return velikost + QStringLiteral("frame's corner %1,%2").arg(o.ram.x()).arg(o.ram.y());
}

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
        TNaObrazovce vEditoru;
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
            vEditoru = UstalenaPoloha(stranka);
            stranka.hide();
            editor.VratPredlohu();
        }
        ASSERT_TRUE(vEditoru.ram.isValid());
        EXPECT_EQ(vEditoru.klient.size(), QSize(600, 400))
            << "the editor shows the page at the master's size: " << textRamu(vEditoru.ram).toStdString();

        // The player: the same file run by the launcher.
        TNaObrazovce vPrehravaci;
        BehTestu beh;
        beh.LimitMs = 60000;
        beh.Spust(soubor, {[&] {
                      ASSERT_NE(beh.Stranka(), nullptr);
                      vPrehravaci = UstalenaPoloha(*beh.Stranka());
                  }});
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
        EXPECT_EQ(polohaPodlePredlohy(vPrehravaci, c.mistoPredlohy).toStdString(),
                  polohaPodlePredlohy(vEditoru, c.mistoPredlohy).toStdString());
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
