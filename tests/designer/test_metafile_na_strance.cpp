// Metafile pictures on the design page: an image and the page's background drawn in their own
// colours, as the player draws them, once the helper has drawn them; a page whose metafile costs
// the helper long answers the author meanwhile.
#include "DesignFixtures.h"
#include "JadroBezOkna.h"
#include "KindFixtures.h"
#include "Metafile.h"
#include "Metafily.h"
#include "d_stranka.h"
#include "qxAdvancedFormUnit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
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
        page.grab();
        EXPECT_TRUE(WaitForMetafileDrawings());
        const QImage obraz = page.grab().toImage();
        EXPECT_EQ(obraz.pixelColor(60, 60), d.barva) << "the image";
        EXPECT_EQ(obraz.pixelColor(307, 211), d.barva) << "the background";
        EXPECT_EQ(obraz.pixelColor(307 + 16, 211 + 16), d.barva) << "the next tile";
    }
}

namespace {

// Counts the events of one type that reach the widgets of a window.
class TPocitadloNaStrance : public QObject {
public:
    TPocitadloNaStrance(QEvent::Type typ, int& pocet) : m_typ(typ), m_pocet(pocet) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        m_pocet += e->type() == m_typ && o->isWidgetType();
        return false;
    }

private:
    QEvent::Type m_typ;
    int& m_pocet;
};

} // namespace

// The metafile of many long lines the editor once parsed and drew in its own thread for half a
// minute: the design page is painted and takes the author's key while the helper still draws.
TEST(MetafileOnTheDesignPage, PageWithACostlyMetafileAnswersKeysWhileTheHelperDraws)
{
    fixtures::Image obrazek;
    obrazek.Picture.LoadFromBytes(TGraphicKind::Metafile, PolylineEmf());
    obrazek.Width = obrazek.Height = 400;
    obrazek.Stretch = true;
    fixtures::Page p;
    p.Components = {fixtures::ImageRecord(obrazek)};
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    designfix::Nacti(page, fixtures::PageRecord(p));
    int kresleni = 0;
    int klavesy = 0;
    TPocitadloNaStrance pocitadloKresleni(QEvent::Paint, kresleni);
    TPocitadloNaStrance pocitadloKlaves(QEvent::KeyPress, klavesy);
    page.show();
    QCoreApplication::postEvent(&page, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    while ((klavesy == 0 || kresleni == 0) && (kresleni == 0 || MetafileDrawingsAwaited() > 0))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(klavesy, 1);
    EXPECT_GE(kresleni, 1);
    EXPECT_EQ(MetafileDrawingsAwaited(), 1) << "the key and the paint came before the drawing";
    EXPECT_TRUE(WaitForMetafileDrawings());
    const int predtim = kresleni;
    EXPECT_TRUE(QTest::qWaitFor([&] { return kresleni > predtim; }, 30000));
    EXPECT_EQ(MetafileDrawingsAwaited(), 0) << "what came is painted without asking again";
}
