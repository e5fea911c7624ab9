/*
 * Checks the platform layer through gtest cases. It covers ten-byte Extended floats encoded
 * natively and portably, CP1250 and ISO 8859-2 text, number and date texts with a comma decimal
 * point, and Windows-style paths with case-insensitive lookup. It also covers TPicture loading,
 * decoding at drawing time and the bound on what all pictures hold together. Inputs are built in
 * memory or in a temporary folder and compared against fixed expectations, and small helpers
 * paint, encode and compare test images. The picture-bound test reads TPametObrazku's running
 * total, and MezObrazku puts the bound back when it goes out of scope.
 */
#include "CodePage.h"
#include "Extended.h"
#include "Formatting.h"
#include "Jpeg.h"
#include "Picture.h"
#include "VelkeObrazky.h"
#include "SysUtils.h"
#include "WinPath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

// ---- Extended ---------------------------------------------------------------------------------

TEST(Extended, KnownEncodings)
{
    // Each case pairs a value with the ten bytes it must encode to, and the same pair is checked
    // in both directions.
    struct Case {
        Extended value;
        ExtendedBytes bytes;
    } cases[] = {
        {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
        {549.0L, {0, 0, 0, 0, 0, 0, 0x40, 0x89, 0x08, 0x40}},
        {41.0L, {0, 0, 0, 0, 0, 0, 0, 0xA4, 0x04, 0x40}},
        {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Both encoders must give the same bytes and both decoders must give the value back
        // exactly, so a mismatch shows which path differs; the value is cast to double only to
        // label a failure.
        EXPECT_EQ(ExtendedToBytes(c.value), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(ExtendedToBytesPortable(c.value), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(ExtendedFromBytes(c.bytes), c.value);
        EXPECT_EQ(ExtendedFromBytesPortable(c.bytes.data()), c.value);
    }
}

TEST(Extended, PortablePathAgreesWithNativeOnAwkwardValues)
{
    // Values chosen to reach the edge paths of the portable code: inexact fractions, a denormal,
    // the smallest normal and the largest finite value, both infinities, negative zero and an
    // integer above 2^63.
    const Extended values[] = {0.1L,
                               -3.14159265358979L,
                               1e-4940L, // an 80-bit denormal
                               std::numeric_limits<Extended>::min(),
                               std::numeric_limits<Extended>::max(),
                               std::numeric_limits<Extended>::infinity(),
                               -std::numeric_limits<Extended>::infinity(),
                               -0.0L,
                               12345678901234567890.0L};
    for (Extended v : values) {
        const ExtendedBytes native = ExtendedToBytes(v);
        EXPECT_EQ(ExtendedToBytesPortable(v), native) << static_cast<double>(v);
        const Extended back = ExtendedFromBytesPortable(native.data());
        // Bytes are compared rather than values, so negative zero must keep its sign bit even
        // though it equals +0; only the first ten bytes are compared because long double may be
        // padded beyond them.
        EXPECT_EQ(std::memcmp(&back, &v, 10), 0) << static_cast<double>(v);
    }
    // NaN never equals itself, so it is only checked to stay a NaN after the portable decode of
    // its native bytes.
    EXPECT_TRUE(std::isnan(ExtendedFromBytesPortable(ExtendedToBytes(std::nanl("")).data())));
}

// ---- Code pages -------------------------------------------------------------------------------

TEST(CodePage, EveryByteRoundTrips)
{
    // All 256 byte values, so each code page must map every byte, control bytes included, to a
    // character and back without loss.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(StringToCp1250(Cp1250ToString(all)), all);
    EXPECT_EQ(StringToIso88592(Iso88592ToString(all)), all);
}

TEST(CodePage, CzechLettersMapToTheirBytes)
{
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŠČŘŽÝÁÍÉŮĚŤĎŇ");
    const QByteArray cp = StringToCp1250(czech);
    // One byte per character: every letter of this sentence lies in CP1250, so none is dropped or
    // widened.
    EXPECT_EQ(cp.size(), czech.size());
    EXPECT_EQ(Cp1250ToString(cp), czech);
    // The same letter takes different bytes in the two code pages, so each function must use its
    // own table; the euro sign exists only in CP1250, and a character outside the code page
    // becomes a question mark.
    EXPECT_EQ(static_cast<unsigned char>(StringToCp1250(QStringLiteral("š"))[0]), 0x9A);
    EXPECT_EQ(static_cast<unsigned char>(StringToIso88592(QStringLiteral("š"))[0]), 0xB9);
    EXPECT_EQ(static_cast<unsigned char>(StringToCp1250(QStringLiteral("€"))[0]), 0x80);
    EXPECT_EQ(StringToCp1250(QStringLiteral("日")), QByteArray("?"));
    EXPECT_EQ(StringToIso88592(QStringLiteral("€")), QByteArray("?"));
}

// ---- Number and date texts --------------------------------------------------------------------

TEST(Formatting, FloatToStrGeneralFormat)
{
    struct Case {
        Extended value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {2.5L, "2,5"},
        {-0.001L, "-0,001"},
        {100, "100"},
        {1e20L, "1E20"},
        {1.5e20L, "1,5E20"},
        {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {0.00001L, "0,00001"},
        {0.000001L, "1E-6"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {3.14159265358979L, "3,14159265358979"},
        {0.1L + 0.2L, "0,3"},
    };
    // Expected texts use a comma and at most 15 significant digits: 1/3 gives fifteen threes, 2/3
    // rounds its last digit to 7, and 0.1 + 0.2 loses its binary error to show 0,3. Exponent form
    // starts at sixteen integer digits (1e15) and below 0.00001, so 0.000001 prints as 1E-6.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text));
    // The fixed form pads to the given decimals and drops the minus of a value that rounds to
    // zero: -0.001 at two places gives 0,00.
    EXPECT_EQ(FloatToStrFixed(2.5L, 2), QStringLiteral("2,50"));
    EXPECT_EQ(FloatToStrFixed(-0.001L, 2), QStringLiteral("0,00"));
    EXPECT_EQ(FloatToStrFixed(7, 0), QStringLiteral("7"));
}

TEST(Formatting, StrToFloatAcceptsTheSystemForm)
{
    // Only the comma is a decimal point here. Outer blanks and a missing side of the comma pass,
    // but inner blanks, a second comma, a dot, a lone comma or an exponent without digits fail.
    struct Case {
        const char* text;
        bool ok;
        Extended value;
    } cases[] = {
        {"2,5", true, 2.5L}, {" -1,25 ", true, -1.25L}, {"1E3", true, 1000},   {"1,5e-2", true, 0.015L},
        {",5", true, 0.5L},  {"7,", true, 7},          {"+4", true, 4},       {"2.5", false, 0},
        {"", false, 0},      {",", false, 0},          {"1E", false, 0},      {"abc", false, 0},
        {"1 2", false, 0},   {"1,2,3", false, 0},
    };
    for (const auto& c : cases) {
        const auto v = TryStrToFloat(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        // The value is compared only when both sides agree a number was read, so a parse mismatch
        // reports once and never dereferences an empty optional.
        if (v && c.ok) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
    EXPECT_THROW(StrToFloat(QStringLiteral("x")), EConvertError);
    // The variant that takes a separator reads a dot as the decimal point instead.
    EXPECT_EQ(*TryStrToFloatSep(QStringLiteral("2.5"), u'.'), 2.5L);
}

TEST(Formatting, StrToIntAsThePlatformAcceptedIt)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},           {"  -7", true, -7},        {"+3", true, 3},
        {"$FF", true, 255},         {"0x10", true, 16},        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},   {"12 ", false, 0},         {"1,5", false, 0},
        {"", false, 0},             {"-", false, 0},           {"$", false, 0},
    };
    for (const auto& c : cases) {
        const auto v = TryStrToInt(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (v && c.ok) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
    EXPECT_THROW(StrToInt(QStringLiteral("x")), EConvertError);
}

TEST(Formatting, DatesAndTimes)
{
    // Day, month and hour below ten show the padding rules: d gives 7 and dd gives 07, nn is
    // minutes, and mm right after h is read as minutes, giving 05 rather than the month's 03.
    const QDateTime dt(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), dt), QStringLiteral("07.03.2026 09:05:04"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("d.m.yy h:mm"), dt), QStringLiteral("7.3.26 9:05"));
    // The default form leaves day, month and hour unpadded but pads minutes and seconds.
    EXPECT_EQ(DateTimeToStr(dt), QStringLiteral("7.3.2026 9:05:04"));
}

// The time a new page is stamped with is the wall clock the system shows, offset included,
// however often it is asked (the zone itself is read once a minute).
TEST(Formatting, LocalNowIsTheSystemsLocalTime)
{
    // Asked a thousand times in a row, so a cached zone that goes wrong on some calls is caught;
    // the clock may tick between the two reads, hence a second of slack.
    for (int i = 0; i < 1000; ++i) {
        const QDateTime system = QDateTime::currentDateTime();
        const QDateTime nyni = LocalNow();
        ASSERT_EQ(nyni.offsetFromUtc(), system.offsetFromUtc()) << i;
        // Both sides are rebuilt from date and time alone so the wall-clock fields are compared,
        // not the instants, which would hide a wrong offset.
        ASSERT_LE(std::abs(QDateTime(system.date(), system.time()).secsTo(QDateTime(nyni.date(), nyni.time()))), 1) << i;
    }
}

// ---- Paths ------------------------------------------------------------------------------------

TEST(WinPath, Parts)
{
    // Both backslash and slash separate folders; a drive-relative name like C:p1.str splits at the
    // colon, and a dot in a folder name is no extension.
    EXPECT_EQ(WinPath::ExtractFilePath(QStringLiteral("C:\\Testy\\a.tst")), QStringLiteral("C:\\Testy\\"));
    EXPECT_EQ(WinPath::ExtractFilePath(QStringLiteral("/home/u/a.tst")), QStringLiteral("/home/u/"));
    EXPECT_EQ(WinPath::ExtractFileName(QStringLiteral("str\\p1.str")), QStringLiteral("p1.str"));
    EXPECT_EQ(WinPath::ExtractFileName(QStringLiteral("C:p1.str")), QStringLiteral("p1.str"));
    EXPECT_EQ(WinPath::ExtractFileExt(QStringLiteral("a.b\\c")), QString());
    EXPECT_EQ(WinPath::ChangeFileExt(QStringLiteral("/x/quilrun"), QStringLiteral(".ini")), QStringLiteral("/x/quilrun.ini"));
    // ToLocal drops the drive letter and turns backslashes into slashes, and a relative path stays
    // relative.
    EXPECT_EQ(WinPath::ToLocal(QStringLiteral("C:\\Testy\\str\\p1.str")), QStringLiteral("/Testy/str/p1.str"));
    EXPECT_EQ(WinPath::ToLocal(QStringLiteral("str\\p1.str")), QStringLiteral("str/p1.str"));
}

TEST(WinPath, CaseInsensitiveFallback)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file on disk is named in mixed case so the lookups below must match names regardless of
    // case.
    QDir(dir.path()).mkpath(QStringLiteral("Stranky"));
    QFile f(dir.filePath(QStringLiteral("Stranky/Uvod.STR")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString exact = dir.filePath(QStringLiteral("Stranky/Uvod.STR"));
    // A save lists each folder once and looks names up in that listing: the same answers.
    for (const bool vypis : {false, true}) {
        SCOPED_TRACE(vypis ? "listing kept" : "listed each time");
        std::optional<WinPath::ListingCache> cache;
        if (vypis)
            cache.emplace();
        EXPECT_EQ(WinPath::FindFile(exact), exact);
        // Resolve takes backslashes and differently cased folder and file names, and returns the
        // path as it is stored on disk.
        EXPECT_EQ(WinPath::Resolve(dir.path() + QStringLiteral("\\STRANKY\\uvod.str")), exact);
        const QString missing = dir.filePath(QStringLiteral("stranky/jina.str"));
        // A file that does not exist comes back unchanged rather than empty.
        EXPECT_EQ(WinPath::FindFile(missing), missing);
        EXPECT_EQ(WinPath::FindFile(dir.filePath(QStringLiteral("sTRANKY/uvod.str"))), exact);
    }
}

// ---- Pictures ---------------------------------------------------------------------------------

namespace {
QImage quadrants()
{
    // Four 20 x 15 quadrants of distinct colours, so a decode that flips, shifts or mirrors is
    // caught by one pixel sampled well inside each quadrant.
    QImage img(40, 30, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 20, 15, Qt::red);
    p.fillRect(20, 0, 20, 15, Qt::green);
    p.fillRect(0, 15, 20, 15, Qt::blue);
    p.fillRect(20, 15, 20, 15, Qt::white);
    return img;
}

QByteArray encodeWithQt(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// Each channel may differ by up to the tolerance, since JPEG output is lossy.
bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
} // namespace

TEST(Picture, JpegDecodesToTheRightSizeAndColours)
{
    const QByteArray jpeg = JpegEncode(quadrants(), 95);
    ASSERT_FALSE(jpeg.isEmpty());
    // The output must begin with the JPEG start-of-image marker.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    const QImage img = JpegDecode(jpeg);
    ASSERT_EQ(img.size(), QSize(40, 30));
    EXPECT_TRUE(near(img.pixel(5, 5), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(img.pixel(35, 5), qRgb(0, 255, 0)));
    EXPECT_TRUE(near(img.pixel(5, 25), qRgb(0, 0, 255)));
    EXPECT_TRUE(near(img.pixel(35, 25), qRgb(255, 255, 255)));
}

TEST(Picture, DamagedBytesAreRefusedWithoutCrash)
{
    QString error;
    // A valid start marker followed by junk must fail without a crash and fill in the error text.
    EXPECT_TRUE(JpegDecode(QByteArray("\xFF\xD8garbage", 9), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    QByteArray truncated = JpegEncode(quadrants());
    truncated.truncate(truncated.size() - 40);
    TPicture p;
    // Cutting 40 bytes off the end loses pixel data but keeps the header; cutting that to a
    // quarter then fails.
    p.LoadFromBytes(TGraphicKind::Jpeg, truncated); // a stream cut in its pixel data still shows
    EXPECT_EQ(p.Width(), 40);
    truncated.truncate(truncated.size() / 4);
    EXPECT_THROW(p.LoadFromBytes(TGraphicKind::Jpeg, truncated), EInvalidGraphic);
    EXPECT_EQ(p.Width(), 40) << "a failed load keeps the picture it had";
    // Each of these kinds must reject bytes that are no picture and leave a new picture empty.
    for (TGraphicKind kind : {TGraphicKind::Bitmap, TGraphicKind::Icon, TGraphicKind::Gif, TGraphicKind::Jpeg}) {
        TPicture q;
        EXPECT_THROW(q.LoadFromBytes(kind, QByteArray("not a picture")), EInvalidGraphic);
        EXPECT_TRUE(q.IsEmpty());
    }
}

TEST(Picture, EveryKindKeepsItsOriginalBytes)
{
    const QImage img = quadrants();
    // The metafile is forty bytes with only the record type set, yet it must load with a positive
    // width.
    QByteArray emf(40, '\0');
    emf[0] = 1; // EMR_HEADER
    struct Case {
        TGraphicKind kind;
        QByteArray bytes;
    } cases[] = {
        {TGraphicKind::Bitmap, encodeWithQt(img, "BMP")},
        {TGraphicKind::Icon, encodeWithQt(img.scaled(16, 16), "ICO")},
        {TGraphicKind::Gif, QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAP///ywAAAAAAQABAAACAkQBADs=")},
        {TGraphicKind::Jpeg, JpegEncode(img, 80)},
        {TGraphicKind::Metafile, emf},
    };
    // Bytes() must equal the input exactly, not a re-encoding, and KindIdent and KindFromIdent
    // must be inverse for each kind.
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.isEmpty());
        TPicture p;
        p.LoadFromBytes(c.kind, c.bytes);
        EXPECT_EQ(p.Kind(), c.kind);
        EXPECT_EQ(p.Bytes(), c.bytes);
        EXPECT_GT(p.Width(), 0);
        EXPECT_EQ(TPicture::KindFromIdent(TPicture::KindIdent(c.kind)), c.kind);
    }
}

// Pictures that declare far more pixels than their files hold, and the bound on what all
// pictures hold together.

namespace {

// Strong red with near-full alpha; the thresholds leave room for scaling blur while still telling
// red from the white fill.
bool cervena(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }

// Paints the picture into a white canvas of the given size at the target rectangle, which may be
// far larger than the canvas or start off it.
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
    // The bound in force before the test, read as the member initializes, which happens before the
    // constructor body sets the new one.
    std::int64_t puvodni = TPametObrazku::Mez();
    explicit MezObrazku(std::int64_t bajtu) { TPametObrazku::NastavMez(bajtu); }
    // Restoring on destruction keeps a failed assertion from leaving the test's bound in force for
    // later tests.
    ~MezObrazku() { TPametObrazku::NastavMez(puvodni); }
};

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
        // Files under a thousand bytes declare 10000 x 10000 pixels, which decoded whole at four
        // bytes a pixel would be 400,000,000 bytes.
        ASSERT_LT(c.bytes.size(), 1000);
        const std::int64_t predtim = TPametObrazku::Obsazeno();
        TPicture p;
        p.LoadFromBytes(c.kind, c.bytes);
        // Its own size stays the declared one (auto-size and stretch go by it), its bytes the file's.
        EXPECT_EQ(QSize(p.Width(), p.Height()), QSize(10000, 10000));
        EXPECT_EQ(p.Bytes(), c.bytes);
        EXPECT_TRUE(p.DekodujePriKresleni());
        // Loading alone must add nothing to the shared total.
        EXPECT_EQ(TPametObrazku::Obsazeno(), predtim) << "no bitmap is held for a picture not yet drawn";
        // Image() gives a whole-picture bitmap capped at 2048 on each side, not one at the
        // declared size.
        const QImage celek = p.Image();
        EXPECT_LE(celek.width(), 2048);
        EXPECT_LE(celek.height(), 2048);
        EXPECT_FALSE(celek.isNull());

        // At its own size in a 90 x 75 component: the red corner, at full detail.
        const QImage roh = nakresli(p, QSize(90, 75), QRect(0, 0, 10000, 10000));
        // Drawn at its 10000 x 10000 size, only the top-left corner reaches the 90 x 75 canvas;
        // the picture is expected to be red only in that corner, a few pixels at full scale, so
        // (3, 3) is red and (40, 40) is not.
        EXPECT_TRUE(cervena(roh.pixel(3, 3)));
        EXPECT_FALSE(cervena(roh.pixel(40, 40)));
        // The bound allows the 90 x 75 drawing's bitmap, 27,000 bytes, plus one 2048-square bitmap
        // of 16,777,216 bytes for Image() above, both at four bytes a pixel.
        EXPECT_LE(TPametObrazku::Obsazeno() - predtim, std::int64_t(90) * 75 * 4 + 2048 * 2048 * 4)
            << "what is kept is what was drawn";

        // Stretched small, then larger: the larger drawing is decoded again, finer, from the bytes.
        nakresli(p, QSize(90, 90), QRect(0, 0, 90, 90));
        // At 1000 x 1000 the red corner shrinks to about a pixel; enlarging the bitmap made for
        // the 90 x 90 drawing by about 11 would smear its first pixel across to (10, 10).
        const QImage velky = nakresli(p, QSize(1000, 1000), QRect(0, 0, 1000, 1000));
        EXPECT_TRUE(cervena(velky.pixel(0, 0))) << "a bitmap made for a smaller drawing is not blown up";
        EXPECT_FALSE(cervena(velky.pixel(10, 10)));

        // Drawn with only its middle in reach: the middle is decoded, not the corner.
        const QImage stred = nakresli(p, QSize(50, 50), QRect(-4990, -4990, 10000, 10000));
        // Shifted by -4990, the canvas shows picture pixels 4990 to 5039, far from the corner, so
        // no red may appear even at (1, 1).
        EXPECT_FALSE(cervena(stred.pixel(1, 1)));
    }
}

namespace {

// A bitmap of 10 x 10 in 24 bits a pixel: 62 bytes of headers and eight bytes after them, whose
// header says the pixels start at the offset.
QByteArray bitmapaSPixelyOd(quint32 odkud)
{
    // Fills a 14-byte file header and a 40-byte info header, little-endian: signature, file size
    // 62, the given pixel offset, header size 40, 10 x 10, one plane, 24 bits, and zero for
    // compression and the rest. The pixels would need 320 bytes, ten rows of 30 padded to 32, but
    // the file ends at 62, so even an offset of 62 points at nothing.
    QByteArray b(62, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(62, b.data() + 2);
    qToLittleEndian<quint32>(odkud, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(10, b.data() + 18);
    qToLittleEndian<qint32>(10, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b;
}

} // namespace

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
        // libjpeg holds all of a progressive picture's coefficients, at any scale: 300 MB here.
        {"progressive jpeg beyond its bound", TGraphicKind::Jpeg, velkeobrazky::JpegProgresivni(10000, 10000),
         TChybaGrafiky::PrilisVelka},
        // The toolkit's reader seeks past the end without a word and shows what its buffer held.
        {"bitmap whose pixels start far past its end", TGraphicKind::Bitmap, bitmapaSPixelyOd(0x7FFFFFFF),
         TChybaGrafiky::Poskozena},
        {"bitmap whose pixels start at its end", TGraphicKind::Bitmap, bitmapaSPixelyOd(62), TChybaGrafiky::Poskozena},
        {"bitmap whose pixels start beyond 4 GB", TGraphicKind::Bitmap, bitmapaSPixelyOd(0xFFFFFFF0u),
         TChybaGrafiky::Poskozena},
    };
    // A valid 20 x 20 GIF is loaded first so the width check afterwards shows whether the refused
    // load touched it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture p;
        p.LoadFromBytes(TGraphicKind::Gif, velkeobrazky::Gif(20, 20));
        try {
            p.LoadFromBytes(c.kind, c.bytes);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            // The error code decides; the message is printed only to explain a mismatch.
            EXPECT_EQ(e.Kod(), c.kod) << e.Message().toStdString();
        }
        EXPECT_EQ(p.Width(), 20) << "a refused picture leaves the one it had";
    }
}

TEST(PametObrazku, PicturesBeyondTheBoundOfAllAreRefusedAndAGonePictureGivesItsShareBack)
{
    // One 100 x 100 bitmap at four bytes a pixel is 40,000 bytes; the bound is what is already
    // held plus 100,000, room for two such pictures but not a third.
    const std::int64_t jeden = 100 * 100 * 4;
    MezObrazku mez(TPametObrazku::Obsazeno() + 2 * jeden + jeden / 2);
    QImage modra(100, 100, QImage::Format_RGB32);
    modra.fill(Qt::blue);
    const QByteArray b = encodeWithQt(modra, "BMP");
    auto prvni = std::make_unique<TPicture>();
    prvni->LoadFromBytes(TGraphicKind::Bitmap, b);
    TPicture kopie = *prvni; // a copy shares the bitmap and its share
    TPicture druhy;
    // Two distinct bitmaps are now held, 80,000 of the 100,000, and the copy adds nothing.
    druhy.LoadFromBytes(TGraphicKind::Bitmap, b);
    TPicture treti;
    try {
        // A third would bring the total to 120,000, past the bound, so it must be refused with the
        // memory code.
        treti.LoadFromBytes(TGraphicKind::Bitmap, b);
        ADD_FAILURE() << "loaded beyond the bound";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Kod(), TChybaGrafiky::PametObrazku);
    }
    EXPECT_TRUE(treti.IsEmpty());
    // Destroying the first leaves its bitmap held by the copy, so the total stays at 80,000.
    prvni.reset();
    EXPECT_THROW(treti.LoadFromBytes(TGraphicKind::Bitmap, b), EInvalidGraphic) << "the copy still holds it";
    // Clearing the copy drops the last holder and its 40,000, so the third load now fits.
    kopie.Clear();
    treti.LoadFromBytes(TGraphicKind::Bitmap, b);
    EXPECT_EQ(treti.Width(), 100);
}

TEST(Formatting, RoundingIsHalfAwayFromZero)
{
    // Halves round away from zero for both signs, values inexact in binary such as 2.675 and 0.005
    // round as their decimal text reads, and a carry can add a digit: 9.96 at one place gives
    // 10,0.
    const struct {
        Extended value;
        int decimals;
        const char* text;
    } fixed[] = {
        {2.25L, 1, "2,3"},   {-2.25L, 1, "-2,3"}, {2.675L, 2, "2,68"}, {0.05L, 1, "0,1"},  {0.04L, 1, "0,0"},
        {9.96L, 1, "10,0"},  {99.5L, 0, "100"},   {0.5L, 0, "1"},      {0.4L, 0, "0"},     {1234.5L, 3, "1234,500"},
        {0.001L, 2, "0,00"}, {0.005L, 2, "0,01"}, {1e-30L, 2, "0,00"}, {-0.004L, 2, "0,00"}, {123456789.0L, 0, "123456789"},
    };
    for (const auto& f : fixed)
        EXPECT_EQ(FloatToStrFixed(f.value, f.decimals), QString::fromUtf8(f.text))
            << static_cast<double>(f.value) << " " << f.decimals;
    // FloatToStrPrec counts significant digits: 0.5 to one digit stays 0,5, while 2.5 rounds away
    // from zero to 3.
    EXPECT_EQ(FloatToStrPrec(0.5L, 1), QStringLiteral("0,5"));
    EXPECT_EQ(FloatToStrPrec(2.5L, 1), QStringLiteral("3"));
    // At 15 digits, 999999999999999.5 rounds up to sixteen integer digits and so switches to
    // exponent form.
    EXPECT_EQ(FloatToStr(999999999999999.5L), QStringLiteral("1E15"));
}
