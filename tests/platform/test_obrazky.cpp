// Pictures that declare far more pixels than their files hold, and the bound on what all pictures
// hold together.
#include "Picture.h"
#include "VelkeObrazky.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

bool cervena(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }

QImage nakresli(const TPicture& p, QSize plocha, const QRect& kam)
{
    QImage obraz(plocha, QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    p.Draw(painter, kam);
    return obraz;
}

// The bound of all pictures set for one test, and given back after it.
struct MezObrazku {
    std::int64_t puvodni = TPametObrazku::Mez();
    explicit MezObrazku(std::int64_t bajtu) { TPametObrazku::NastavMez(bajtu); }
    ~MezObrazku() { TPametObrazku::NastavMez(puvodni); }
};

QByteArray bmp(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::blue);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "BMP");
    return b;
}

} // namespace

TEST(VelkyObrazek, ATinyFileDeclaringAHugePictureIsDecodedOnlyAtTheSizeItIsDrawn)
{
    const struct {
        const char* name;
        TGraphicKind kind;
        QByteArray bytes;
    } cases[] = {
        {"jpeg", TGraphicKind::Jpeg, velkeobrazky::Jpeg(10000, 10000)},
        {"gif", TGraphicKind::Gif, velkeobrazky::Gif(10000, 10000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 1000);
        const std::int64_t predtim = TPametObrazku::Obsazeno();
        TPicture p;
        p.LoadFromBytes(c.kind, c.bytes);
        // Its own size stays the declared one (auto-size and stretch go by it), its bytes the file's.
        EXPECT_EQ(QSize(p.Width(), p.Height()), QSize(10000, 10000));
        EXPECT_EQ(p.Bytes(), c.bytes);
        EXPECT_TRUE(p.DekodujePriKresleni());
        EXPECT_EQ(TPametObrazku::Obsazeno(), predtim) << "no bitmap is held for a picture not yet drawn";
        const QImage celek = p.Image();
        EXPECT_LE(celek.width(), 2048);
        EXPECT_LE(celek.height(), 2048);
        EXPECT_FALSE(celek.isNull());

        // At its own size in a 90 x 75 component: the red corner, at full detail.
        const QImage roh = nakresli(p, QSize(90, 75), QRect(0, 0, 10000, 10000));
        EXPECT_TRUE(cervena(roh.pixel(3, 3)));
        EXPECT_FALSE(cervena(roh.pixel(40, 40)));
        EXPECT_LE(TPametObrazku::Obsazeno() - predtim, std::int64_t(90) * 75 * 4 + 2048 * 2048 * 4)
            << "what is kept is what was drawn";

        // Stretched small, then larger: the larger drawing is decoded again, finer, from the bytes.
        nakresli(p, QSize(90, 90), QRect(0, 0, 90, 90));
        const QImage velky = nakresli(p, QSize(1000, 1000), QRect(0, 0, 1000, 1000));
        EXPECT_TRUE(cervena(velky.pixel(0, 0))) << "a bitmap made for a smaller drawing is not blown up";
        EXPECT_FALSE(cervena(velky.pixel(10, 10)));

        // Drawn with only its middle in reach: the middle is decoded, not the corner.
        const QImage stred = nakresli(p, QSize(50, 50), QRect(-4990, -4990, 10000, 10000));
        EXPECT_FALSE(cervena(stred.pixel(1, 1)));
    }
}

TEST(VelkyObrazek, DamagedAndOversizedPicturesAreRefusedWithTheirReason)
{
    const struct {
        const char* name;
        TGraphicKind kind;
        QByteArray bytes;
        TChybaGrafiky kod;
    } cases[] = {
        {"damaged jpeg", TGraphicKind::Jpeg, velkeobrazky::DamagedJpeg(), TChybaGrafiky::Poskozena},
        {"damaged huge gif", TGraphicKind::Gif, velkeobrazky::DamagedGif(), TChybaGrafiky::Poskozena},
        {"gif without its header", TGraphicKind::Gif, velkeobrazky::Gif(10000, 10000).mid(3), TChybaGrafiky::Poskozena},
        {"jpeg beyond the bound", TGraphicKind::Jpeg, velkeobrazky::Jpeg(20000, 20000), TChybaGrafiky::PrilisVelka},
        {"gif beyond the bound", TGraphicKind::Gif, velkeobrazky::Gif(65535, 65535), TChybaGrafiky::PrilisVelka},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture p;
        p.LoadFromBytes(TGraphicKind::Gif, velkeobrazky::Gif(20, 20));
        try {
            p.LoadFromBytes(c.kind, c.bytes);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Kod(), c.kod) << e.Message().toStdString();
        }
        EXPECT_EQ(p.Width(), 20) << "a refused picture leaves the one it had";
    }
}

TEST(PametObrazku, PicturesBeyondTheBoundOfAllAreRefusedAndAGonePictureGivesItsShareBack)
{
    const std::int64_t jeden = 100 * 100 * 4;
    MezObrazku mez(TPametObrazku::Obsazeno() + 2 * jeden + jeden / 2);
    const QByteArray b = bmp(100, 100);
    auto prvni = std::make_unique<TPicture>();
    prvni->LoadFromBytes(TGraphicKind::Bitmap, b);
    TPicture kopie = *prvni; // a copy shares the bitmap and its share
    TPicture druhy;
    druhy.LoadFromBytes(TGraphicKind::Bitmap, b);
    TPicture treti;
    try {
        treti.LoadFromBytes(TGraphicKind::Bitmap, b);
        ADD_FAILURE() << "loaded beyond the bound";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Kod(), TChybaGrafiky::PametObrazku);
    }
    EXPECT_TRUE(treti.IsEmpty());
    prvni.reset();
    EXPECT_THROW(treti.LoadFromBytes(TGraphicKind::Bitmap, b), EInvalidGraphic) << "the copy still holds it";
    kopie.Clear();
    treti.LoadFromBytes(TGraphicKind::Bitmap, b);
    EXPECT_EQ(treti.Width(), 100);
}
