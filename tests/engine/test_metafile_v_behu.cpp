// Metafile pictures as the pupil sees them: in an image, as a button's glyph, as the page's
// background (tiled), each drawn in its own colours once the helper has drawn them; a page whose
// metafile costs the helper long answers the pupil meanwhile.
#include "BehTestu.h"
#include "KindFixtures.h"
#include "Metafily.h"
#include "TestFixtures.h"
#include "Metafile.h"
#include "qxAdvancedFormUnit.h"
#include "r_edit.h"
#include "r_obrazek.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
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

// Counts the events of one type a widget gets.
class TPocitadloUdalosti : public QObject {
public:
    TPocitadloUdalosti(QObject* sledovany, QEvent::Type typ, int& pocet) : m_typ(typ), m_pocet(pocet)
    {
        sledovany->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        m_pocet += e->type() == m_typ;
        return false;
    }

private:
    QEvent::Type m_typ;
    int& m_pocet;
};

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
        // A glyph's bottom-left colour is its transparent one: the square vanishes, its blue corner
        // stays. The corner is a triangle of 8 pixels a side, outlined by the metafile's default
        // black pen, which leaves some 15 of its pixels wholly blue.
        TObsahMetafilu glyf = maly;
        glyf.mnohouhelnik = true;
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[&] {
            // The page is painted and the glyph set before the helper has drawn them.
            beh.Stranka()->grab();
            TrtButton* b = beh.Tlacitko(QStringLiteral("Tlacitko1"));
            ASSERT_NE(b, nullptr);
            b->SetGlyphPicture(Metafile(d.zapis(glyf)));
            EXPECT_TRUE(b->Glyph().isNull());
            EXPECT_TRUE(WaitForMetafileDrawings());
        }, [&] {
            auto* image = beh.Komponenta<TrtImage>(QStringLiteral("Obrazek1"));
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->grab().toImage().pixelColor(50, 50), d.barva) << "the image";
            const QImage stranka = beh.Stranka()->grab().toImage();
            EXPECT_EQ(stranka.pixelColor(150, 200), d.barva) << "the background";
            EXPECT_EQ(stranka.pixelColor(150 + 16, 200 + 16), d.barva) << "the next tile";
            TrtButton* b = beh.Tlacitko(QStringLiteral("Tlacitko1"));
            const QImage tlacitkoObraz = b->grab().toImage();
            EXPECT_GE(BodyBarvy(tlacitkoObraz, QColor(Qt::blue)), 10) << "the glyph";
            EXPECT_EQ(BodyBarvy(tlacitkoObraz, d.barva), 0) << "the glyph's transparent colour";
        }});
    }
}

// A page holding a metafile of many long lines (3.8 MB, whose SVG form the player once parsed and
// drew for half a minute with the page black): the page is painted and the pupil's key typed into
// the edit line while the helper still draws; then the page shows what the helper ended with.
TEST(MetafileInThePlayer, PageWithACostlyMetafileAnswersKeysWhileTheHelperDraws)
{
    fixtures::Image obrazek;
    obrazek.Picture = Metafile(PolylineEmf());
    obrazek.Left = obrazek.Top = 10;
    obrazek.Width = obrazek.Height = 400;
    obrazek.Stretch = true;
    fixtures::Edit radek;
    radek.Left = 420;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components = {fixtures::ImageRecord(obrazek), fixtures::EditRecord(radek)};
    fixtures::Test t;
    t.Pages.push_back(uvod);
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
    QTemporaryDir dir;
    BehTestu beh;
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[&] {
        auto* image = beh.Komponenta<TrtImage>(QStringLiteral("Obrazek1"));
        auto* edit = beh.Komponenta<TrtEdit>(QStringLiteral("EditacniRadek1"));
        ASSERT_NE(image, nullptr);
        ASSERT_NE(edit, nullptr);
        int kresleni = 0;
        TPocitadloUdalosti pocitadlo(image, QEvent::Paint, kresleni);
        image->update();
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        while ((edit->text().isEmpty() || kresleni == 0) && (kresleni == 0 || MetafileDrawingsAwaited() > 0))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_EQ(edit->text(), QStringLiteral("a"));
        EXPECT_GE(kresleni, 1);
        EXPECT_EQ(MetafileDrawingsAwaited(), 1) << "the key and the paint came before the drawing";
        EXPECT_EQ(image->grab().toImage().pixelColor(0, 0), QColor(Qt::gray)) << "the placeholder meanwhile";
        EXPECT_TRUE(WaitForMetafileDrawings());
        const int predtim = kresleni;
        EXPECT_TRUE(QTest::qWaitFor([&] { return kresleni > predtim; }, 30000));
        EXPECT_EQ(MetafileDrawingsAwaited(), 0) << "what came is painted without asking again";
    }});
}
