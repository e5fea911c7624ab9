// Metafile pictures on the design page: an image and the page's background drawn in their own
// colours, as the player draws them.
#include "DesignFixtures.h"
#include "JadroBezOkna.h"
#include "KindFixtures.h"
#include "Metafily.h"
#include "d_stranka.h"
#include "qxAdvancedFormUnit.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(MetafileOnTheDesignPage, ImageAndTiledBackgroundShowTheirColours)
{
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        TObsahMetafilu velky;
        velky.barva = d.barva;
        TObsahMetafilu maly = velky;
        maly.strana = 16;
        fixtures::Image obrazek;
        obrazek.Picture.LoadFromBytes(TGraphicKind::Metafile, d.zapis(velky));
        obrazek.Left = obrazek.Top = 10;
        obrazek.Width = obrazek.Height = 100;
        fixtures::Page p;
        p.Data.FormBackground = fbTiledBitmap;
        p.Data.BackgroundBitmap.LoadFromBytes(TGraphicKind::Metafile, d.zapis(maly));
        p.Components = {fixtures::ImageRecord(obrazek)};
        TJadroBezOkna editor;
        TdesignStranka page{editor};
        designfix::Nacti(page, fixtures::PageRecord(p));
        page.show();
        QApplication::processEvents();
        const QImage obraz = page.grab().toImage();
        EXPECT_EQ(obraz.pixelColor(60, 60), d.barva) << "the image";
        EXPECT_EQ(obraz.pixelColor(307, 211), d.barva) << "the background";
        EXPECT_EQ(obraz.pixelColor(307 + 16, 211 + 16), d.barva) << "the next tile";
    }
}
