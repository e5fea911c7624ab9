// Pictures above the size from which a JPEG is decoded only for the part drawn, drawn in every
// place and mode the controls draw a picture, with the control anywhere in its window: inside the
// control's frame they must give the pixels of the same picture below that size.
#include "FalesneDialogy.h"
#include "VelkeObrazky.h"
#include "qxAdvancedFormUnit.h"
#include "qxBackgroundImage.h"
#include "qxButton.h"
#include "qxCheckItem.h"
#include "qxPictureDialogs.h"
#include "qxSelectPictureDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

#include "QtPrinters.h"
#include "UmisteniOken.h"

#include <gtest/gtest.h>

namespace {

using namespace velkeobrazky;

const QColor Pozadi(12, 34, 56);

// The sizes: one below the size decoded at once, one above it, as a phone photo is.
const QSize Mala(1200, 900);
const QSize Velka(2400, 1800);



// A window of the backdrop's colour in which the control under test stands.
struct OknoSPozadim : QWidget {
    OknoSPozadim()
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Pozadi);
        setPalette(pal);
        resize(640, 480);
    }
};

// One place a picture is drawn: it puts its control showing `obrazek` into `okno` at `misto` (in
// mode `rezim`, one of its `rezimu`), and says where the control's frame is in the window, where
// the picture lies in it and how wide a rim of its own it draws.
struct Kresleni {
    QRect ramec;
    Misto kde;
    int okraj = 0;
    QWidget* okno = nullptr; // a window of its own, drawn instead of the one given
};
struct MistoKresleni {
    const char* nazev;
    int rezimu;
    std::function<Kresleni(QWidget& okno, const TPicture& obrazek, QPoint misto, int rezim)> postav;
};

const QSize Ramec(200, 150);

// Draws a component of another (hidden) page where it stands there.
struct PlatnoPredlohy : QWidget {
    PlatnoPredlohy(QWidget* rodic, QWidget* komponenta) : QWidget(rodic), m_komponenta(komponenta) {}
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setClipRect(m_komponenta->geometry());
        m_komponenta->render(&p, m_komponenta->pos(), QRegion(), QWidget::DrawChildren);
    }
    QWidget* m_komponenta;
};

Kresleni ObrazekKomponenty(QWidget& okno, const TPicture& obrazek, QPoint misto, int rezim)
{
    // Stretched, centred, at its own size, tiled.
    auto* image = new TqxBackgroundImage(&okno);
    image->setGeometry(QRect(misto, Ramec));
    image->SetPicture(obrazek);
    image->SetStretch(rezim == 0);
    image->SetCenter(rezim == 1);
    if (rezim == 3)
        image->SetBackgroundStyle(TiledImage);
    const QSize vel(obrazek.Width(), obrazek.Height());
    const Misto kde = rezim == 0   ? Do(QRect(QPoint(0, 0), Ramec))
                      : rezim == 1 ? Do(QRect(QPoint((Ramec.width() - vel.width()) / 2, (Ramec.height() - vel.height()) / 2), vel))
                      : rezim == 2 ? Do(QRect(QPoint(0, 0), vel))
                                   : Dlazdice(vel);
    return {QRect(misto, Ramec), kde};
}

void OvereniMista(const MistoKresleni& m, const std::vector<TPicture>& obrazky)
{
    const QPoint mista[] = {{0, 0}, {10, 10}, {40, 160}, {400, 300}};
    for (const TPicture& obrazek : obrazky)
        for (const QPoint misto : mista)
            for (int rezim = 0; rezim < m.rezimu; ++rezim)
                for (Cesta cesta : {Cesta::Grab, Cesta::Obrazovka}) {
                    SCOPED_TRACE(testing::Message() << m.nazev << ": " << obrazek.Width() << " x " << obrazek.Height()
                                                    << (obrazek.DekodujePriKresleni() ? " (decoded when drawn)" : "")
                                                    << " at (" << misto.x() << "," << misto.y() << ") mode " << rezim
                                                    << " " << NazevCesty(cesta));
                    OknoSPozadim okno;
                    const Kresleni k = m.postav(okno, obrazek, misto, rezim);
                    const Srovnani s = Porovnej(Nakresli(k.okno ? *k.okno : okno, cesta), k.ramec, k.kde, k.okraj);
                    OcekavejVzor(s);
                }
}

} // namespace

TEST(KresleniVelkychObrazku, ImageComponentAndPageBackgroundShowALargePictureInTheirFrameWhereverTheyStand)
{
    const std::vector<TPicture> obrazky = {VzorJpeg(Mala), VzorJpeg(Velka), VzorJpeg(Velka, true)};
    ASSERT_FALSE(obrazky[0].DekodujePriKresleni());
    ASSERT_TRUE(obrazky[1].DekodujePriKresleni());
    ASSERT_TRUE(obrazky[2].DekodujePriKresleni());
    const MistoKresleni mista[] = {
        {"image component", 4, ObrazekKomponenty},
        {"page background", 3,
         [](QWidget& okno, const TPicture& obrazek, QPoint misto, int rezim) {
             // Centred, stretched, tiled. A page is a window of its own, anywhere on the screen.
             auto* stranka = new TqxAdvancedForm(&okno);
             stranka->setGeometry(QRect(misto, Ramec));
             stranka->SetBackgroundBitmap(obrazek);
             stranka->SetFormBackground(rezim == 0 ? fbCenterBitmap : rezim == 1 ? fbStretchBitmap : fbTiledBitmap);
             const QSize vel(obrazek.Width(), obrazek.Height());
             const Misto kde = rezim == 0 ? Do(QRect(QPoint((Ramec.width() - vel.width()) / 2, (Ramec.height() - vel.height()) / 2), vel))
                               : rezim == 1 ? Do(QRect(QPoint(0, 0), Ramec))
                                            : Dlazdice(vel);
             return Kresleni{QRect(QPoint(0, 0), Ramec), kde, 3, stranka};
         }},
        {"image of the master page drawn on a page", 4,
         [](QWidget& okno, const TPicture& obrazek, QPoint misto, int rezim) {
             // The page draws the master page's image through the image's own painting, clipped
             // to its place, as the design page and the player do.
             auto* predloha = new QWidget(&okno);
             predloha->hide();
             const Kresleni k = ObrazekKomponenty(*predloha, obrazek, misto, rezim);
             auto* platno = new PlatnoPredlohy(&okno, predloha->findChild<TqxBackgroundImage*>());
             platno->setGeometry(okno.rect());
             return k;
         }},
        {"option item", 1,
         [](QWidget& okno, const TPicture& obrazek, QPoint misto, int) {
             auto* polozka = new TqxCheckItem(&okno);
             polozka->setGeometry(QRect(misto, Ramec));
             polozka->SetPicture(obrazek);
             const QPoint kde = polozka->Geometry().PicturePos;
             return Kresleni{QRect(misto, Ramec), Do(QRect(kde, QSize(obrazek.Width(), obrazek.Height()))), 0};
         }},
    };
    for (const MistoKresleni& m : mista)
        OvereniMista(m, obrazky);
}

TEST(KresleniVelkychObrazku, AButtonGlyphShowsItsBitmapInTheButtonWhereverItStands)
{
    // A glyph is a bitmap, drawn at its own size in the middle of the button's face.
    std::vector<TPicture> obrazky(2);
    obrazky[0].AssignImage(velkeobrazky::VzorObraz(QSize(120, 90)));
    obrazky[1].AssignImage(velkeobrazky::VzorObraz(Velka));
    OvereniMista({"button glyph", 1,
                  [](QWidget& okno, const TPicture& obrazek, QPoint misto, int) {
                      auto* tlacitko = new TqxButton(&okno);
                      tlacitko->setGeometry(QRect(misto, Ramec));
                      tlacitko->SetGlyph(obrazek.Image());
                      const QSize vel(obrazek.Width(), obrazek.Height());
                      // The face inside the push-button frame of the rectangle shape.
                      const QPoint kde = CalcButtonLayout(QRect(QPoint(2, 2), Ramec - QSize(4, 4)), QPoint(0, 0), vel,
                                                          QSize(0, 0), blGlyphLeft, -1, 4, false)
                                             .GlyphPos;
                      return Kresleni{QRect(misto, Ramec), Do(QRect(kde, vel)), 3};
                  }},
                 obrazky);
}

TEST(KresleniVelkychObrazku, ThePictureDialogsPreviewALargePicture)
{
    QTemporaryDir slozka;
    for (const QSize vel : {QSize(600, 450), Mala, QSize(2400, 2400)}) {
        SCOPED_TRACE(testing::Message() << vel.width() << " x " << vel.height());
        const QString soubor = slozka.filePath(QStringLiteral("foto%1.jpg").arg(vel.width()));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(JpegEncode(velkeobrazky::VzorObraz(vel), 95));
        }
        const TPicture obrazek = LoadPictureOrEmpty(soubor);
        ASSERT_EQ(obrazek.DekodujePriKresleni(), vel.width() * vel.height() > 2048 * 2048);

        // The selection dialog's frame: the picture centred at its own size.
        TdlgSelectPicture vyber(tpPicture);
        vyber.Picture = obrazek;
        vyber.UpdateCommands();
        for (Cesta cesta : {Cesta::Grab, Cesta::Obrazovka}) {
            SCOPED_TRACE(NazevCesty(cesta));
            const QImage obraz = Nakresli(vyber, cesta);
            auto* ram = vyber.findChild<QFrame*>(QStringLiteral("PictureFrame"));
            ASSERT_NE(ram, nullptr);
            const QRect r(ram->mapTo(&vyber, QPoint(0, 0)), ram->size());
            const Srovnani s = Porovnej(obraz, r, Do(QRect(QPoint((r.width() - vel.width()) / 2, (r.height() - vel.height()) / 2), vel)), 2);
            OcekavejVzor(s);
        }

        // The open dialog's preview box, as the file is chosen: the picture fitted into the box.
        FalesneDialogy dialogy;
        bool ukazano = false;
        dialogy.Na<QFileDialog>([&](QFileDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&, d = &dialog] {
                emit d->currentChanged(soubor);
                // Drawn by grab(): the file dialog is wider than the test's screen.
                auto* box = d->findChild<QWidget*>(QStringLiteral("PaintBox"));
                ASSERT_NE(box, nullptr);
                const QImage obraz = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QRect r(box->mapTo(d, QPoint(0, 0)), box->size());
                const Srovnani s = Porovnej(obraz, r, Do(PreviewRect(vel, box->size())));
                OcekavejVzor(s);
                // Its preview window: the picture stretched in a window that fits the screen, frame and all.
                QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("PreviewButton")), Qt::LeftButton);
                ukazano = true;
                static_cast<QDialog&>(*d).reject();
            });
        });
        QSize nahled, obrazovka;
        bool nahledObrazku = false;
        dialogy.Na<QDialog>(
            [&](QDialog& okno) {
                QTimer::singleShot(0, &okno, [&, o = &okno] {
                    nahled = o->size();
                    // The room for its client area: the screen less the window's frame.
                    obrazovka = o->screen()->availableGeometry().size().shrunkBy(RamOkna(o));
                    auto* panel = o->findChild<QLabel*>();
                    nahledObrazku = panel && !panel->pixmap().isNull();
                    o->reject();
                });
            },
            QStringLiteral("Preview"));
        TqxPictureFileDialog otevrit(false);
        otevrit.Execute();
        EXPECT_TRUE(ukazano);
        EXPECT_TRUE(nahledObrazku);
        const QSize cele = vel + QSize(10, 10);
        if (cele.width() <= obrazovka.width() && cele.height() <= obrazovka.height()) {
            EXPECT_EQ(nahled, cele);
        } else {
            EXPECT_EQ(nahled, cele.scaled(obrazovka, Qt::KeepAspectRatio));
        }
    }
}
