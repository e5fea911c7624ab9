// Metafile pictures drawn from their records: colours, text, polygons and bitmaps inside both
// kinds; damaged or too costly files refused to the placeholder; drawings kept per size.
#include "Metafile.h"
#include "MetafileHelper.h"
#include "Metafily.h"
#include "Picture.h"

#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QImage Nakresli(const TPicture& p, QSize velikost)
{
    QImage obraz(velikost, QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    p.Draw(painter, QRect(QPoint(0, 0), velikost));
    return obraz;
}

bool MaTmavyBod(const QImage& obraz, QRect kde)
{
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            if (const QColor c = obraz.pixelColor(x, y); c.red() < 80 && c.green() < 80 && c.blue() < 80)
                return true;
    return false;
}

} // namespace

TEST(MetafileDrawing, ClipArtRecordsOfBothKindsAreDrawn)
{
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        TObsahMetafilu o;
        o.barva = Qt::red;
        o.text = o.mnohouhelnik = o.bitmapa = true;
        const TPicture p = Metafile(d.zapis(o));
        EXPECT_EQ(p.Width(), 100);
        EXPECT_EQ(p.Height(), 100);
        // Twice the own size: the drawing is stretched from the records, not from a small image.
        const QImage obraz = Nakresli(p, QSize(200, 200));
        EXPECT_EQ(obraz.pixelColor(180, 20), QColor(Qt::red)) << "the filled square";
        EXPECT_EQ(obraz.pixelColor(20, 20), QColor(Qt::blue)) << "the polygon";
        EXPECT_EQ(obraz.pixelColor(110, 110), QColor(Qt::red)) << "the bitmap's top left cell";
        EXPECT_EQ(obraz.pixelColor(190, 110), QColor(Qt::green)) << "the bitmap's top right cell";
        EXPECT_EQ(obraz.pixelColor(110, 190), QColor(Qt::blue)) << "the bitmap's bottom left cell";
        EXPECT_TRUE(MaTmavyBod(obraz, QRect(25, 90, 80, 35))) << "the text";
        EXPECT_FALSE(MaTmavyBod(obraz, QRect(120, 10, 70, 60))) << "nothing dark away from the text";
    }
}

TEST(MetafileDrawing, DamagedOrTooCostlyFilesDrawThePlaceholder)
{
    TObsahMetafilu o;
    const QByteArray wmf = PlaceableWmf(o);
    const QByteArray emf = EnhancedMetafile(o);
    auto sRecordem = [](QByteArray b, qsizetype kde, quint32 velikost) {
        qToLittleEndian<quint32>(velikost, b.data() + kde);
        return b;
    };
    // Thousands of empty records between the header and the end: each one harmless, together too many.
    QByteArray mnoho = emf.left(108);
    for (int i = 0; i <= MaxMetafileRecords; ++i)
        mnoho += QByteArray::fromHex("46000000100000000000000000000000");
    mnoho += emf.right(20);
    // The 2x2 bitmap inside each kind, given other sides.
    TObsahMetafilu sBitmapou;
    sBitmapou.bitmapa = true;
    auto sBitmapouStran = [&](QByteArray b, qint32 sirka, qint32 vyska) {
        const qsizetype hlavicka = b.indexOf(QByteArray::fromHex("280000000200000002000000"));
        qToLittleEndian<qint32>(sirka, b.data() + hlavicka + 4);
        qToLittleEndian<qint32>(vyska, b.data() + hlavicka + 8);
        return b;
    };
    auto sHlavickou = [&](QByteArray b, quint32 velikost) {
        qToLittleEndian<quint32>(velikost, b.data() + b.indexOf(QByteArray::fromHex("280000000200000002000000")));
        return b;
    };
    auto sBarvami = [&](QByteArray b, quint32 barev) {
        const qsizetype hlavicka = b.indexOf(QByteArray::fromHex("280000000200000002000000"));
        qToLittleEndian<quint32>(barev, b.data() + hlavicka + 32);
        return b;
    };
    const struct {
        const char* nazev;
        QByteArray bytes;
        TMetafileCheck proc;
    } pripady[] = {
        {"wmf bitmap of 5e9 pixels", sBitmapouStran(PlaceableWmf(sBitmapou), 100000, 50000), TMetafileCheck::TooLarge},
        {"emf bitmap of 5e9 pixels, rows from the top", sBitmapouStran(EnhancedMetafile(sBitmapou), 100000, -50000),
         TMetafileCheck::TooLarge},
        {"emf bitmap a pixel too wide", sBitmapouStran(EnhancedMetafile(sBitmapou), 4097, 4096), TMetafileCheck::TooLarge},
        {"wmf bitmap of a colour table beyond 256", sBarvami(PlaceableWmf(sBitmapou), 0x6E616C62), TMetafileCheck::Damaged},
        {"emf bitmap of a colour table beyond 256", sBarvami(EnhancedMetafile(sBitmapou), 257), TMetafileCheck::Damaged},
        {"wmf bitmap header of no size", sHlavickou(PlaceableWmf(sBitmapou), 0), TMetafileCheck::Damaged},
        {"emf bitmap header past its record", sHlavickou(EnhancedMetafile(sBitmapou), 4000), TMetafileCheck::Damaged},
        {"wmf cut short", wmf.left(wmf.size() - 10), TMetafileCheck::Damaged},
        {"emf cut short", emf.left(emf.size() - 10), TMetafileCheck::Damaged},
        {"emf record of size 0", sRecordem(emf, 108 + 4, 0), TMetafileCheck::Damaged},
        {"emf record past the end", sRecordem(emf, 108 + 4, 0x7FFFFFF0), TMetafileCheck::Damaged},
        {"wmf record past the end", sRecordem(wmf, 40, 0x7FFFFFF0), TMetafileCheck::Damaged},
        {"wmf record of no words", sRecordem(wmf, 40, 0), TMetafileCheck::Damaged},
        {"wmf header's largest record beyond the file", sRecordem(wmf, 22 + 12, 0xCA000000), TMetafileCheck::Damaged},
        {"no placeable header", wmf.mid(22), TMetafileCheck::UnknownKind},
        {"too many records", mnoho, TMetafileCheck::TooLarge},
    };
    const QImage zastupce = Nakresli(Metafile(QByteArray(22, '\x7F')), QSize(100, 100));
    EXPECT_EQ(zastupce.pixelColor(0, 0), QColor(Qt::gray)) << "the placeholder's frame";
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        EXPECT_EQ(MetafileCheck(sBitmapouStran(d.zapis(sBitmapou), 4096, -4096)), TMetafileCheck::Ok)
            << "the largest bitmap taken";
    }
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(MetafileCheck(p.bytes), p.proc);
        EXPECT_EQ(Nakresli(Metafile(p.bytes), QSize(100, 100)), zastupce);
        EXPECT_TRUE(Metafile(p.bytes).Image().isNull());
    }
}

TEST(MetafileDrawing, DrawnOncePerSizeAndKept)
{
    ForgetMetafileDrawings();
    TObsahMetafilu o;
    const QByteArray bytes = EnhancedMetafile(o);
    const QImage prvni = MetafileImage(bytes, QSize(50, 50));
    ASSERT_FALSE(prvni.isNull());
    // The same bytes read again from a file are another buffer, but the same picture.
    const QByteArray znovu(bytes.constData(), bytes.size());
    EXPECT_EQ(MetafileImage(znovu, QSize(50, 50)).cacheKey(), prvni.cacheKey());
    const QImage vetsi = MetafileImage(bytes, QSize(80, 80));
    EXPECT_EQ(vetsi.size(), QSize(80, 80));
    EXPECT_EQ(MetafileImage(bytes, QSize(50, 50)).cacheKey(), prvni.cacheKey());
    o.barva = Qt::blue;
    EXPECT_EQ(MetafileImage(EnhancedMetafile(o), QSize(50, 50)).pixelColor(25, 25), QColor(Qt::blue))
        << "other bytes are another picture";
}

// The metafile libraries run in the helper program: whatever becomes of the helper, the program
// goes on, the picture draws its placeholder, and the next request starts a fresh helper.
TEST(MetafileHelper, ConvertsInOneHelperKeptForEveryRequest)
{
    TMetafileHelper helper({QStringLiteral(QUILORA_BINARY_DIR "/bin/quilmeta")}, std::chrono::seconds(30));
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        TObsahMetafilu o;
        o.text = o.mnohouhelnik = o.bitmapa = true;
        const QByteArray svg = helper.ToSvg(d.zapis == EnhancedMetafile, d.zapis(o));
        EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).constData();
    }
    EXPECT_EQ(helper.Starts(), 1);
    EXPECT_TRUE(helper.ToSvg(true, QByteArray(100, '\0')).isEmpty()) << "not a metafile: the library gives up";
    TObsahMetafilu o;
    EXPECT_FALSE(helper.ToSvg(false, PlaceableWmf(o)).isEmpty()) << "and the helper goes on";
    EXPECT_EQ(helper.Starts(), 1);
}

TEST(MetafileHelper, HelperThatFailsDrawsThePlaceholderAndIsStartedAfresh)
{
    const QString sh = QStringLiteral("/bin/sh");
    const struct {
        const char* nazev;
        QStringList prikaz;
        int spusteni; // after two requests
    } pripady[] = {
        {"missing", {QStringLiteral("/nonexistent/quilmeta")}, 0},
        {"ends at once", {sh, QStringLiteral("-c"), QStringLiteral("exit 0")}, 2},
        {"crashes on a request", {sh, QStringLiteral("-c"), QStringLiteral("head -c 4 >/dev/null; kill -SEGV $$")}, 2},
        {"never answers", {sh, QStringLiteral("-c"), QStringLiteral("exec sleep 600")}, 2},
        {"announces a document beyond the bound",
         {sh, QStringLiteral("-c"), QStringLiteral("head -c 4 >/dev/null; printf '\\377\\377\\377\\177'; exec sleep 600")}, 2},
        {"answers with what is not SVG", {QStringLiteral("/bin/cat")}, 1},
    };
    TObsahMetafilu o;
    const TPicture obrazek = Metafile(PlaceableWmf(o));
    const QImage zastupce = Nakresli(Metafile(QByteArray(22, '\x7F')), QSize(100, 100));
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Short, so that the helper that never answers is given up soon.
        auto helper = std::make_shared<TMetafileHelper>(p.prikaz, std::chrono::milliseconds(500));
        SetMetafileConverter([helper](bool enhanced, const QByteArray& bytes) { return helper->ToSvg(enhanced, bytes); });
        EXPECT_EQ(Nakresli(obrazek, QSize(100, 100)), zastupce);
        ForgetMetafileDrawings();
        EXPECT_EQ(Nakresli(obrazek, QSize(100, 100)), zastupce);
        EXPECT_EQ(helper->Starts(), p.spusteni);
    }
    SetMetafileConverter({});
    EXPECT_EQ(Nakresli(obrazek, QSize(100, 100)).pixelColor(50, 50), QColor(Qt::red)) << "the helper beside the program";
}
