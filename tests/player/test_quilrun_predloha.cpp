// The real player on a real display with a window manager (Xvfb and openbox) shows a page that
// takes its place and size from the master page at the master's place and size, as the editor
// shows it: the first page of the run, a titled rectangle of its own size, too.
#include "PlayerFixtures.h"
#include "b_IO.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kHracPredlohy = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// The frame of the window on the screen: its client area grown by the frame's extents.
QRect RamOknaHrace(const playerfix::Displej& displej, const QString& okno)
{
    QProcess p;
    p.setProcessEnvironment(displej.Prostredi());
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), okno});
    p.waitForFinished(10000);
    const QString info = QString::fromLocal8Bit(p.readAllStandardOutput());
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const QRect klient(hodnota("Absolute upper-left X"), hodnota("Absolute upper-left Y"), hodnota("Width"),
                       hodnota("Height"));
    const QList<qint64> okraje = displej.Vlastnost(okno, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (okraje.size() != 4)
        return klient;
    return klient.adjusted(-int(okraje[0]), -int(okraje[2]), int(okraje[1]), int(okraje[3]));
}

std::string TextRamuHrace(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

TEST(QuilrunPredloha, APageTakesTheMastersPlaceAndSizeOnTheScreen)
{
    const struct {
        const char* titulek;
        std::uint8_t flags;
        TFormPosition mistoPredlohy;
    } pripady[] = {
        {"Podle vycentrovane predlohy", mpPoziceAVelikost, fpCenter},
        {"Podle predlohy na jejim miste", mpPoziceAVelikost | mpTvar, fpCustom},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.titulek);
        QTemporaryDir slozka;
        playerfix::HracNaDispleji h;
        const QString spravce = h.displej.SpustSpravceOken();
        ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
        fixtures::Test t = playerfix::SelfEndingTest();
        t.Pages[0].Data.Akce.Clear();
        t.Pages[0].Data.Caption = QString::fromLatin1(c.titulek);
        t.Pages[0].Data.PouzitZPredlohy = c.flags;
        fixtures::Page predloha;
        predloha.Data.Width = 600;
        predloha.Data.Height = 400;
        predloha.Data.Left = 110;
        predloha.Data.Top = 70;
        predloha.Data.FormPosition = c.mistoPredlohy;
        t.Master = predloha;
        const QString chyba =
            h.Spust(kHracPredlohy, slozka.path(), t, QStringLiteral("predloha"), QString::fromLatin1(c.titulek));
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        // The window manager may still settle the page after it shows: the frame is read until
        // it is the expected one, 20 s at most.
        QRect ram;
        QRect cekany;
        for (int i = 0; i < 100; ++i) {
            ram = RamOknaHrace(h.displej, h.okno);
            const QList<qint64> okraje = h.displej.Vlastnost(h.okno, QStringLiteral("_NET_FRAME_EXTENTS"));
            ASSERT_EQ(okraje.size(), 4) << "a titled rectangle has the manager's frame";
            const QSize velikost(600 + int(okraje[0] + okraje[1]), 400 + int(okraje[2] + okraje[3]));
            // The screen of the display is 1024 x 768.
            const QPoint roh = c.mistoPredlohy == fpCenter
                                   ? QPoint((1024 - velikost.width()) / 2, (768 - velikost.height()) / 2)
                                   : QPoint(110, 70);
            cekany = QRect(roh, velikost);
            if (ram == cekany)
                break;
            QThread::msleep(200);
        }
        EXPECT_EQ(TextRamuHrace(ram), TextRamuHrace(cekany));
        h.hrac.kill();
        h.hrac.waitForFinished(5000);
    }
}
