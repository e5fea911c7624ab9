// Metafile pictures as the pupil sees them: in an image, as a button's glyph, as the page's
// background (tiled), each drawn in its own colours.
#include "BehTestu.h"
#include "KindFixtures.h"
#include "Metafily.h"
#include "TestFixtures.h"
#include "qxAdvancedFormUnit.h"
#include "r_obrazek.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int BodyBarvy(const QImage& obraz, QColor barva)
{
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            n += obraz.pixelColor(x, y) == barva;
    return n;
}

} // namespace

TEST(MetafileInThePlayer, ImageGlyphAndTiledBackgroundShowTheirColours)
{
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        TObsahMetafilu velky;
        velky.barva = d.barva;
        TObsahMetafilu maly = velky;
        maly.strana = 16;
        fixtures::Image obrazek;
        obrazek.Picture = Metafile(d.zapis(velky));
        obrazek.Left = obrazek.Top = 10;
        obrazek.Width = obrazek.Height = 100;
        fixtures::Button tlacitko;
        tlacitko.Left = 200;
        tlacitko.Top = 10;
        fixtures::Page uvod;
        uvod.Name = QStringLiteral("uvod");
        uvod.Data.FormBackground = fbTiledBitmap;
        uvod.Data.BackgroundBitmap = Metafile(d.zapis(maly));
        uvod.Components = {fixtures::ImageRecord(obrazek), fixtures::ButtonRecord(tlacitko)};
        fixtures::Test t;
        t.Pages.push_back(uvod);
        t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                         QStringLiteral("2,0,E,,-1,-1")};
        QTemporaryDir dir;
        BehTestu beh;
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[&] {
            auto* image = beh.Komponenta<TrtImage>(QStringLiteral("Obrazek1"));
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->grab().toImage().pixelColor(50, 50), d.barva) << "the image";
            const QImage stranka = beh.Stranka()->grab().toImage();
            EXPECT_EQ(stranka.pixelColor(150, 200), d.barva) << "the background";
            EXPECT_EQ(stranka.pixelColor(150 + 16, 200 + 16), d.barva) << "the next tile";
            TrtButton* b = beh.Tlacitko(QStringLiteral("Tlacitko1"));
            ASSERT_NE(b, nullptr);
            // A glyph's bottom-left colour is its transparent one: the square vanishes, its blue corner
            // stays. The corner is a triangle of 8 pixels a side, outlined by the metafile's default
            // black pen, which leaves some 15 of its pixels wholly blue.
            TObsahMetafilu glyf = maly;
            glyf.mnohouhelnik = true;
            b->SetGlyphPicture(Metafile(d.zapis(glyf)));
            const QImage tlacitkoObraz = b->grab().toImage();
            EXPECT_GE(BodyBarvy(tlacitkoObraz, QColor(Qt::blue)), 10) << "the glyph";
            EXPECT_EQ(BodyBarvy(tlacitkoObraz, d.barva), 0) << "the glyph's transparent colour";
        }});
    }
}
