// Pictures above the size from which a JPEG is decoded only for the part drawn, drawn in every
// place and mode the controls draw a picture, with the control anywhere in its window: inside the
// control's frame they must give the pixels of the same picture below that size.
#include "VelkeObrazky.h"
#include "qxBackgroundImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {

const QColor Pozadi(12, 34, 56);

// A JPEG of the pattern at the given size, kept undecoded above the size of a whole decode;
// baseline, or progressive as many pictures of the web are.
TPicture VzorJpeg(QSize velikost, bool progresivni = false)
{
    QByteArray bajty;
    if (progresivni) {
        QBuffer buffer(&bajty);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(95);
        writer.setProgressiveScanWrite(true);
        writer.write(velkeobrazky::VzorObraz(velikost));
    } else {
        bajty = JpegEncode(velkeobrazky::VzorObraz(velikost), 95);
    }
    TPicture p;
    p.LoadFromBytes(TGraphicKind::Jpeg, bajty);
    return p;
}

// The sizes: one below the size decoded at once, one above it, as a phone photo is.
const QSize Mala(1200, 900);
const QSize Velka(2400, 1800);

// Where a control's picture lies: for a pixel of the control, the place in the picture (0 to 1 on
// both axes) whose colour it shows, or nothing where the picture does not reach.
using Misto = std::function<std::optional<QPointF>(QPoint)>;

// Into `cil` (in the control's pixels) at the picture's full extent.
Misto Do(QRect cil)
{
    return [cil](QPoint b) -> std::optional<QPointF> {
        // The rim of the target is left out: there scaling takes in the neighbours.
        if (!cil.adjusted(2, 2, -2, -2).contains(b))
            return std::nullopt;
        return QPointF((b.x() - cil.left() + 0.5) / cil.width(), (b.y() - cil.top() + 0.5) / cil.height());
    };
}

// Tiles of the picture's own size from the control's corner.
Misto Dlazdice(QSize obraz)
{
    return [obraz](QPoint b) -> std::optional<QPointF> {
        return Do(QRect(QPoint(0, 0), obraz))(QPoint(b.x() % obraz.width(), b.y() % obraz.height()));
    };
}

struct Srovnani {
    int pixelu = 0;
    double prumer = 0; // the mean difference of a channel
    double mimo = 0;   // the share of pixels off by more than 48 in a channel
};

// The pixels of the control's frame `ramec` (in the window's pixels) against the pattern.
Srovnani Porovnej(const QImage& okno, const QRect& ramec, const Misto& misto)
{
    Srovnani s;
    qint64 soucet = 0;
    int spatne = 0;
    for (int y = 0; y < ramec.height(); ++y)
        for (int x = 0; x < ramec.width(); ++x) {
            const auto uv = misto(QPoint(x, y));
            if (!uv)
                continue;
            const QRgb ma = velkeobrazky::Vzor(uv->x(), uv->y());
            const QRgb je = okno.pixel(ramec.left() + x, ramec.top() + y);
            const int dr = std::abs(qRed(ma) - qRed(je)), dg = std::abs(qGreen(ma) - qGreen(je)),
                      db = std::abs(qBlue(ma) - qBlue(je));
            soucet += dr + dg + db;
            spatne += std::max({dr, dg, db}) > 48;
            ++s.pixelu;
        }
    if (s.pixelu) {
        s.prumer = double(soucet) / (3.0 * s.pixelu);
        s.mimo = double(spatne) / s.pixelu;
    }
    return s;
}

// How a window reaches the pixels: drawn by grab() (as the previews of pages and templates are),
// or shown and painted through its backing store (as the design page and the player are).
enum class Cesta { Grab, Obrazovka };

QImage Nakresli(QWidget& okno, Cesta cesta)
{
    if (cesta == Cesta::Grab)
        return okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
    okno.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&okno));
    okno.repaint();
    const QImage obraz = okno.screen()->grabWindow(okno.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    okno.hide();
    return obraz;
}

const char* NazevCesty(Cesta c) { return c == Cesta::Grab ? "grab" : "screen"; }

} // namespace

TEST(KresleniVelkychObrazku, TheImageControlShowsALargePictureInItsFrameWhereverItStands)
{
    const TPicture obrazky[] = {VzorJpeg(Mala), VzorJpeg(Velka), VzorJpeg(Velka, true)};
    ASSERT_FALSE(obrazky[0].DekodujePriKresleni());
    ASSERT_TRUE(obrazky[1].DekodujePriKresleni());
    ASSERT_TRUE(obrazky[2].DekodujePriKresleni());
    const QSize ramec(200, 150);
    const QPoint mista[] = {{0, 0}, {10, 10}, {40, 160}, {400, 300}};
    enum Rezim { Roztazeny, Uprostred, VlastniVelikost, Dlazdice_ };
    for (const TPicture& obrazek : obrazky)
        for (const QPoint misto : mista)
            for (Rezim rezim : {Roztazeny, Uprostred, VlastniVelikost, Dlazdice_})
                for (Cesta cesta : {Cesta::Grab, Cesta::Obrazovka}) {
                    const QSize vel(obrazek.Width(), obrazek.Height());
                    SCOPED_TRACE(testing::Message() << (&obrazek - obrazky) << ": " << vel.width() << " x " << vel.height() << " at (" << misto.x()
                                                    << "," << misto.y() << ") mode " << rezim << " "
                                                    << NazevCesty(cesta));
                    QWidget okno;
                    okno.setAutoFillBackground(true);
                    QPalette pal = okno.palette();
                    pal.setColor(QPalette::Window, Pozadi);
                    okno.setPalette(pal);
                    okno.resize(640, 480);
                    auto* image = new TqxBackgroundImage(&okno);
                    image->setGeometry(QRect(misto, ramec));
                    image->SetPicture(obrazek);
                    image->SetStretch(rezim == Roztazeny);
                    image->SetCenter(rezim == Uprostred);
                    if (rezim == Dlazdice_)
                        image->SetBackgroundStyle(TiledImage);
                    Misto kde = rezim == Roztazeny ? Do(QRect(QPoint(0, 0), ramec))
                                : rezim == Uprostred
                                    ? Do(QRect(QPoint((ramec.width() - vel.width()) / 2, (ramec.height() - vel.height()) / 2), vel))
                                : rezim == VlastniVelikost ? Do(QRect(QPoint(0, 0), vel))
                                                           : Dlazdice(vel);
                    const Srovnani s = Porovnej(Nakresli(okno, cesta), QRect(misto, ramec), kde);
                    EXPECT_GT(s.pixelu, 10000);
                    EXPECT_LT(s.prumer, 8.0);
                    EXPECT_LT(s.mimo, 0.01);
                }
}
