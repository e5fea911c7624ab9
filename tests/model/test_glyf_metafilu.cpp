// A button's glyph given as a metafile, drawn by the helper program of the build: its request
// lives while the button shows, as a picture painted on a page does.
#include "Metafile.h"
#include "MetafileHelper.h"
#include "Metafily.h"
#include "b_tlacitko.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the event loop until the condition holds or a generous time is up (a busy machine is slow,
// never wrong); whether it holds.
bool Dockej(const std::function<bool()>& podminka, int ms = 30000)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (!podminka() && hodiny.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return podminka();
}

// A page holding one button whose glyph is the metafile, given while the page is not yet shown
// (as the page's reading gives it).
struct TStrankaSGlyfem {
    std::unique_ptr<QWidget> stranka = std::make_unique<QWidget>();
    TbaseButton* tlacitko = nullptr;
    explicit TStrankaSGlyfem(const QByteArray& metafil)
    {
        stranka->resize(200, 100);
        tlacitko = new TbaseButton(stranka.get());
        tlacitko->setGeometry(10, 10, 120, 60);
        tlacitko->SetGlyphPicture(Metafile(metafil));
    }
    void Ukaz() { stranka->show(); }
};

int BodyBarvy(const QImage& obraz, QColor barva)
{
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            n += obraz.pixelColor(x, y) == barva;
    return n;
}

} // namespace

// Pages left faster than the helper draws, each with a button whose glyph is a metafile: a glyph
// is asked for only once its button shows; one whose button no longer shows (its page gone or
// hidden) is dropped before it is sent, with its bytes, and the one being drawn is abandoned; a
// page shown again asks again, and the glyph that comes then appears on its button. Glyphs were
// once asked for as the page was read and waited their turn whoever still wanted them, each
// holding its metafile.
TEST(MetafileGlyph, RequestsOfButtonsOfPagesLeftAreDroppedWithTheirBytesAndAskedAgainWhenShown)
{
    ForgetMetafileDrawings();
    // The costly glyph takes the helper far longer than the test looks: it is being drawn while
    // the others wait their turn. A drop comes within moments; one not seen within `PredKoncem`
    // is none, even on a busy machine.
    constexpr int PredKoncem = 5000;
    auto helper = std::make_shared<TMetafileHelper>(QStringList{QStringLiteral(QUILORA_BINARY_DIR "/bin/quilmeta")},
                                                    std::chrono::seconds(120));
    SetMetafileConverter([helper](bool enhanced, const QByteArray& bytes, QSize velikost, TMetafileAnswer odpoved) {
        helper->Draw(enhanced, bytes, velikost, std::move(odpoved));
    });
    TStrankaSGlyfem draha(PolylineEmf(60, 16000, 64));
    EXPECT_EQ(MetafileDrawingsAwaited(), 0) << "a page not yet shown asks for nothing";
    draha.Ukaz();
    ASSERT_EQ(MetafileDrawingsAwaited(), 1) << "asked as the button shows";
    ASSERT_TRUE(Dockej([&] { return helper->Starts() == 1; })) << "the costly glyph taken up";

    // A glyph of a triangle: the glyph's bottom-left colour is its transparent one, so the square
    // vanishes from the button and the blue triangle stays.
    TObsahMetafilu o;
    o.strana = 32;
    o.mnohouhelnik = true;
    o.barva = Qt::green;
    QByteArray opustena = EnhancedMetafile(o);
    auto opustenaStranka = std::make_unique<TStrankaSGlyfem>(opustena);
    o.barva = Qt::darkCyan;
    TStrankaSGlyfem skryta(EnhancedMetafile(o));
    EXPECT_EQ(MetafileDrawingsAwaited(), 1);
    opustenaStranka->Ukaz();
    skryta.Ukaz();
    QCoreApplication::processEvents();
    ASSERT_EQ(MetafileDrawingsAwaited(), 3) << "wanted while shown";
    ASSERT_FALSE(opustena.isDetached());

    opustenaStranka.reset();
    skryta.stranka->hide();
    EXPECT_TRUE(Dockej([] { return MetafileDrawingsAwaited() == 1; }, PredKoncem)) << "the two waiting dropped";
    EXPECT_TRUE(opustena.isDetached()) << "the bytes of the page gone let go of";
    EXPECT_EQ(helper->Starts(), 1) << "the drawing still wanted goes on";

    draha.stranka->hide();
    EXPECT_TRUE(Dockej([] { return MetafileDrawingsAwaited() == 0; }, PredKoncem)) << "the drawing under way abandoned";
    EXPECT_TRUE(draha.tlacitko->Glyph().isNull());

    skryta.Ukaz();
    EXPECT_EQ(MetafileDrawingsAwaited(), 1) << "shown again, asked again";
    EXPECT_TRUE(Dockej([&] { return !skryta.tlacitko->Glyph().isNull(); })) << "and drawn";
    EXPECT_EQ(helper->Starts(), 2) << "by a fresh helper";
    EXPECT_EQ(skryta.tlacitko->Glyph().pixelColor(16, 16), QColor(Qt::darkCyan));
    EXPECT_GE(BodyBarvy(skryta.tlacitko->grab().toImage(), QColor(Qt::blue)), 10) << "on the button";

    // Abandoned is not refused: shown again, the costly glyph is asked for again.
    draha.Ukaz();
    EXPECT_EQ(MetafileDrawingsAwaited(), 1);
    draha.stranka->hide();
    EXPECT_TRUE(Dockej([] { return MetafileDrawingsAwaited() == 0; }, PredKoncem));
    SetMetafileConverter({});
}
