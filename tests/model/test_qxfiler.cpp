/*
 * Checks the qx binary writer and reader against each other and against exact bytes. The written
 * helper produces bytes through TqxWriter into memory, and TqxReader reads them back, often with
 * small buffers so that values straddle buffer refills. Failures surface as EqxReadError, whose
 * message readError returns. The tests fix the smallest integer forms, the string tags chosen by
 * length, optional tags, the error messages for cut or damaged data, where a destroyed reader
 * leaves the stream, repositioning a writer, and picture round trips.
 */
#include "qxFiler.h"
#include "Texty.h"

#include <QBuffer>
#include <QTemporaryFile>
#include "CodePage.h"
#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <functional>

namespace {

// The writer lives in an inner block so that its destructor has run before the byte array is
// returned.
QByteArray written(const std::function<void(TqxWriter&)>& fill, int bufferSize = QxFileBufferSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        TqxWriter w(&buffer, bufferSize);
        fill(w);
    }
    return bytes;
}

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Runs `read` on the bytes and returns the message of the read error it raised ("" for none).
QString readError(const QByteArray& bytes, const std::function<void(TqxReader&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader is constructed inside the try, so an error raised while it is set up is reported
    // as well.
    try {
        TqxReader r(&buffer);
        read(r);
    } catch (const EqxReadError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(TqxWriter, IntegersTakeTheSmallestForm)
{
    // Each value takes the smallest signed width that holds it, with a leading byte that changes
    // with the width and a little-endian payload. 127 fits one byte (00 7f). 128 does not, so it
    // takes two bytes, 01 80 00, which is 0x0080. 2147483648 needs eight. Every case is also read
    // back.
    struct Case {
        std::int64_t value;
        const char* bytes;
    } cases[] = {
        {0, "0000"},
        {127, "007f"},
        {-128, "0080"},
        {128, "018000"},
        {-32768, "010080"},
        {32767, "01ff7f"},
        {-32769, "02ff7fffff"},
        {2147483647, "02ffffff7f"},
        {2147483648LL, "140000008000000000"},
        {-2147483649LL, "14ffffff7fffffffff"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = written([&](TqxWriter& w) { w.WriteInteger(c.value); });
        EXPECT_EQ(bytes.toHex(), QByteArray(c.bytes)) << c.value;
        QBuffer b;
        b.setData(bytes);
        b.open(QIODevice::ReadOnly);
        TqxReader r(&b);
        EXPECT_EQ(r.ReadInteger(), c.value);
    }
}

TEST(TqxWriter, ValuesAreByteExact)
{
    // The expected bytes fix the stored form exactly, so any change to a tag, a length or the text
    // encoding fails here. The Czech string shows one letter stored as one byte, because its
    // length byte is 01.
    struct Case {
        const char* name;
        std::function<void(TqxWriter&)> write;
        QByteArray bytes;
    } cases[] = {
        {"549.0", [](TqxWriter& w) { w.WriteFloat(549.0L); }, hex("03000000000000408908" "40")},
        {"41.0", [](TqxWriter& w) { w.WriteFloat(41.0L); }, hex("0300000000000000a40440")},
        {"true", [](TqxWriter& w) { w.WriteBoolean(true); }, hex("07")},
        {"false", [](TqxWriter& w) { w.WriteBoolean(false); }, hex("06")},
        {"empty string", [](TqxWriter& w) { w.WriteString(QString()); }, hex("0400")},
        {"string", [](TqxWriter& w) { w.WriteString(QStringLiteral("ab")); }, hex("0402d2d1")},
        {"ident", [](TqxWriter& w) { w.WriteIdent(QStringLiteral("jmn")); }, hex("0503d9dedd")},
        {"komp", [](TqxWriter& w) { w.WriteKomp(QStringLiteral("str")); }, hex("0a03c0c7c1")},
        {"list end", [](TqxWriter& w) { w.WriteListEnd(); }, hex("0c")},
        {"strings", [](TqxWriter& w) { w.WriteStrings({QStringLiteral("a"), QStringLiteral("b")}); },
         hex("1300066" "10d0a620d0a")},
        {"czech string", [](TqxWriter& w) { w.WriteString(QStringLiteral("š")); }, hex("0401" "29")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.write).toHex(), c.bytes.toHex()) << c.name;
}

TEST(TqxWriter, StringLengthsChooseTheTag)
{
    // Lengths up to 255 take vaString with a one-byte length. From 256 on, vaLString takes a
    // four-byte little-endian length, built here byte by byte: 70000 gives 70 11 01 00. Each
    // string is also read back and must raise no error.
    for (int len : {0, 1, 255, 256, 70000}) {
        const QString s(len, u'x');
        const QByteArray bytes = written([&](TqxWriter& w) { w.WriteString(s); });
        if (len <= 255) {
            EXPECT_EQ(bytes[0], char(vaString));
            EXPECT_EQ(static_cast<unsigned char>(bytes[1]), len);
            EXPECT_EQ(bytes.size(), 2 + len);
        } else {
            EXPECT_EQ(bytes[0], char(vaLString));
            QByteArray le(4, 0);
            for (int i = 0; i < 4; ++i)
                le[i] = char((len >> (8 * i)) & 0xFF);
            EXPECT_EQ(bytes.mid(1, 4), le);
            EXPECT_EQ(bytes.size(), 5 + len);
        }
        QString back;
        EXPECT_EQ(readError(bytes, [&](TqxReader& r) { back = r.ReadString(); }), QString());
        EXPECT_EQ(back, s);
    }
}

TEST(TqxReader, MixedValuesReadBackWithAnyBufferSize)
{
    const QStringList lines = {QStringLiteral("první"), QString(), QStringLiteral("třetí")};
    auto fill = [&](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("str"));
        w.WriteIdent(QStringLiteral("jmn"));
        w.WriteString(QStringLiteral("Úvodní stránka"));
        w.WriteInteger(-32769);
        w.WriteFloat(-2.5L);
        w.WriteBoolean(true);
        w.WriteStrings(lines);
        w.WriteString(QString(300, u'ž'));
        w.WriteListEnd();
    };
    // A write buffer of 7 and a read buffer of 3 are smaller than several of these values,
    // including the 300-letter string, so values cross buffer boundaries on both sides. Every pair
    // of sizes must give the same values.
    for (int writeBuf : {QxClipboardBufferSize, QxFileBufferSize, 7})
        for (int readBuf : {QxClipboardBufferSize, QxFileBufferSize, 3}) {
            QBuffer b;
            b.setData(written(fill, writeBuf));
            b.open(QIODevice::ReadOnly);
            TqxReader r(&b, readBuf);
            EXPECT_EQ(r.ReadKomp(), QStringLiteral("str"));
            EXPECT_EQ(r.ReadIdent(), QStringLiteral("jmn"));
            EXPECT_EQ(r.ReadString(), QStringLiteral("Úvodní stránka"));
            EXPECT_EQ(r.ReadInteger(), -32769);
            EXPECT_EQ(r.ReadFloat(), -2.5L);
            EXPECT_TRUE(r.ReadBoolean());
            QStringList back;
            r.ReadStrings(back);
            EXPECT_EQ(back, lines);
            EXPECT_EQ(r.ReadString(), QString(300, u'ž'));
            EXPECT_TRUE(r.EndOfList());
            r.ReadListEnd();
            // A reader on an empty device with nothing read raises no error, so constructing a
            // reader does not read past the end.
            EXPECT_EQ(readError(QByteArray(), [](TqxReader&) {}), QString());
        }
}

// Texts are decoded by blocks where enough bytes lie at hand and one by one elsewhere; every
// length, every place of a non-ASCII letter and every code page character must come out the
// same either way, and a reused string must not change a copy that shares it.
TEST(TqxReader, TextsDecodeAlikeWhereverTheyLie)
{
    QStringList texts;
    // Lengths 0 to 40 with accented letters placed where (i*7+len)%5 is 0, so the non-ASCII
    // letters fall at varying offsets from any block boundary.
    for (int len = 0; len <= 40; ++len) {
        QString t;
        for (int i = 0; i < len; ++i)
            t += (i * 7 + len) % 5 == 0 ? QChar(u"ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮ"[i % 25]) : QChar(u'a' + i % 26);
        texts << t;
    }
    QByteArray kodovane;
    // Every byte from 1 to 255 except the five skipped ones is turned into text through the code
    // page, so every character the code page maps passes through both the writer and the reader.
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98) // not in the code page
            kodovane += char(b);
    texts << Cp1250ToString(kodovane) << QString(300, u'ř') + QStringLiteral("konec");
    auto fill = [&](TqxWriter& w) {
        for (const QString& t : texts) {
            w.WriteString(t);
            // The ident after each string must read back as x, which fails if reading the string
            // took one byte too many or too few.
            w.WriteIdent(QStringLiteral("x"));
        }
    };
    const QByteArray bytes = written(fill);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(bytes);
    for (int readBuf : {0, 3, 17, QxFileBufferSize}) { // 0: read in place from a QBuffer
        SCOPED_TRACE(readBuf);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        file.seek(0);
        QIODevice* device = readBuf == 0 ? static_cast<QIODevice*>(&buffer) : &file;
        // The file is read with buffers of 3 and 17 bytes, which split strings across refills. The
        // QBuffer reads the same bytes in place.
        TqxReader r(device, readBuf == 0 ? QxFileBufferSize : readBuf);
        QString reused = QStringLiteral("předchozí");
        for (const QString& t : texts) {
            // copy shares the data of reused, while before is a deep copy. If reading into reused
            // wrote into the shared data, copy would change and differ from before. Odd lengths
            // use the overload that fills an existing string, and even lengths use the one that
            // returns a new string.
            const QString copy = reused;
            const QString before(reused.constData(), reused.size());
            if (t.size() % 2)
                r.ReadString(reused);
            else
                reused = r.ReadString();
            EXPECT_EQ(reused, t);
            EXPECT_EQ(copy, before);
            EXPECT_EQ(r.ReadIdentName().ToString(), QStringLiteral("x"));
        }
    }
}

TEST(TqxReader, OptionalTagsAndBooleans)
{
    // A real without its tag reads, unless its first payload byte happens to be 3.
    QByteArray untagged = written([](TqxWriter& w) { w.WriteFloat(41.0L); }).mid(1);
    // The first of the ten payload bytes of 41.0 is 0, not 3, so ReadFloat takes the data as an
    // untagged value.
    Extended v = 0;
    EXPECT_EQ(readError(untagged, [&](TqxReader& r) { v = r.ReadFloat(); }), QString());
    EXPECT_EQ(v, 41.0L);
    QByteArray firstByteThree = written([](TqxWriter& w) { w.WriteFloat(41.0L); }).mid(1);
    // With 3 first, the reader takes that byte as the tag and needs ten more bytes, so a zero byte
    // is appended to keep the read within the data. The value read then differs from 41.0.
    firstByteThree[0] = 3;
    firstByteThree += '\0';
    EXPECT_EQ(readError(firstByteThree, [&](TqxReader& r) { v = r.ReadFloat(); }), QString());
    EXPECT_NE(v, 41.0L);

    // ReadBoolean consumes one byte and is true only for 7.
    for (int b : {6, 0, 5, 12, 255}) {
        bool value = true;
        std::int64_t next = 0;
        // The 00 05 that follows is the integer 5, which proves that exactly one byte was consumed
        // for every input.
        EXPECT_EQ(readError(QByteArray(1, char(b)) + hex("0005"), [&](TqxReader& r) {
                      value = r.ReadBoolean();
                      next = r.ReadInteger();
                  }),
                  QString());
        EXPECT_FALSE(value) << b;
        EXPECT_EQ(next, 5);
    }

    // ReadOptionalValue steps back over an unexpected byte; ReadListEnd is optional.
    std::uint8_t got = 0;
    std::int64_t after = 0;
    // ReadOptionalValue and ReadListEnd both leave the 00 unread, so ReadInteger still finds 00 09
    // and returns 9.
    EXPECT_EQ(readError(hex("0009"), [&](TqxReader& r) {
                  got = r.ReadOptionalValue(vaNull);
                  r.ReadListEnd();
                  after = r.ReadInteger();
              }),
              QString());
    EXPECT_EQ(got, 0);
    EXPECT_EQ(after, 9);
}

TEST(TqxReader, ErrorsCarryTheirMessages)
{
    // Cut data of every kind gives the general read error, and a wrong tag gives the message of
    // the value that was expected. In the integer cut case, the tag asks for four bytes and only
    // two follow. In the string cut case, the length is 5 and only one byte follows.
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(TqxReader&)> read;
        QString message;
    } cases[] = {
        {"past the end", QByteArray(), [](TqxReader& r) { r.ReadValue(); }, Texty::sQxReadError},
        {"integer cut", hex("02ffff"), [](TqxReader& r) { r.ReadInteger(); }, Texty::sQxReadError},
        {"string cut", hex("0405d2"), [](TqxReader& r) { r.ReadString(); }, Texty::sQxReadError},
        {"float cut", hex("0300"), [](TqxReader& r) { r.ReadFloat(); }, Texty::sQxReadError},
        {"integer tag", hex("04"), [](TqxReader& r) { r.ReadInteger(); }, Texty::sQxReadIntegerError},
        {"ident tag", hex("0a00"), [](TqxReader& r) { r.ReadIdent(); }, Texty::sQxReadIdentError},
        {"komp tag", hex("0500"), [](TqxReader& r) { r.ReadKomp(); }, Texty::sQxReadKompError},
        {"string tag", hex("0500"), [](TqxReader& r) { r.ReadString(); }, Texty::sQxReadStringError},
        // Damaged counts are refused before anything is allocated.
        {"huge long string", hex("10ffffff7f41"), [](TqxReader& r) { r.ReadString(); }, Texty::sQxReadError},
        {"negative blob", hex("1300ff"), [](TqxReader& r) { QStringList l; r.ReadStrings(l); }, Texty::sQxReadError},
        {"huge blob", hex("0d147fffffffffffffff"), [](TqxReader& r) { TPicture p; r.ReadBitmap(p); }, Texty::sQxReadError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(c.bytes, c.read), c.message) << c.name;
}

TEST(TqxReader, DestroyedReaderLeavesStreamBehindLastValue)
{
    const QByteArray bytes = written([](TqxWriter& w) {
        w.WriteInteger(1);
        w.WriteString(QStringLiteral("abc"));
        for (int i = 0; i < 2000; ++i)
            w.WriteInteger(i);
    });
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    {
        TqxReader r(&b);
        r.ReadInteger();
        r.ReadString();
    }
    // The integer 1 takes two bytes, and abc takes five (tag, length and three letters). So the
    // stream stands at 7 once the reader is destroyed, even if the reader had read ahead into the
    // 2000 integers. A new reader then starts at the integer 0.
    EXPECT_EQ(b.pos(), 2 + 5);
    TqxReader again(&b, QxClipboardBufferSize);
    EXPECT_EQ(again.ReadInteger(), 0);
}

TEST(TqxWriter, SetPositionInsideAndOutsideTheBuffer)
{
    // Inside the buffer: writing continues at the target and what was buffered behind it goes.
    QByteArray inside = written([](TqxWriter& w) {
        w.WriteInteger(2147483648LL);
        w.WriteInteger(5);
        w.SetPosition(0);
        w.WriteInteger(300);
    });
    // 2147483648 takes nine bytes and 5 takes two. After SetPosition(0), the three bytes of 300
    // (01 2c 01) are all that is written, because the eleven buffered bytes behind the target are
    // dropped.
    EXPECT_EQ(inside.toHex(), QByteArray("012c01"));

    // Outside: the buffer is flushed first and the stream moves; later bytes stay.
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::ReadWrite);
    {
        // With a 16-byte buffer, part of the 29 bytes (nine for the large integer and two for each
        // of ten small ones) has already reached the device, so position 0 lies outside the
        // buffer.
        TqxWriter w(&b, 16);
        w.WriteInteger(2147483648LL);
        for (int i = 0; i < 10; ++i)
            w.WriteInteger(i);
        EXPECT_EQ(w.GetPosition(), 9 + 20);
        w.SetPosition(0);
        w.WriteInteger(300);
    }
    // Overwriting position 0 with three bytes leaves the size at 29 and the integer 0 at offset 9
    // unchanged. Bytes 3 to 8 still hold the rest of the old value, so only the first integer is
    // read back.
    EXPECT_EQ(bytes.size(), 29);
    EXPECT_EQ(bytes.left(3).toHex(), QByteArray("012c01"));
    EXPECT_EQ(bytes.mid(9, 2).toHex(), QByteArray("0000"));
    QBuffer rb(&bytes);
    rb.open(QIODevice::ReadOnly);
    TqxReader r(&rb);
    EXPECT_EQ(r.ReadInteger(), 300);
}

TEST(TqxReader, PicturesSurviveUnchanged)
{
    TPicture bmp;
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    bmp.AssignImage(img);
    TPicture jpg;
    jpg.AssignImage(img, TGraphicKind::Jpeg);
    TPicture empty;
    const QByteArray bytes = written([&](TqxWriter& w) {
        w.WritePicture(bmp);
        w.WritePicture(empty);
        w.WritePicture(jpg);
        w.WriteIdent(QStringLiteral("xyz"));
        w.WriteListEnd();
    });
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    TqxReader r(&b);
    TPicture p1, p2, p3;
    r.ReadPicture(p1);
    r.ReadPicture(p2);
    r.ReadPicture(p3); // unknown ident reads nothing more
    // The empty picture written between the two is expected to leave nothing that ReadPicture
    // takes, so the second read yields the JPEG. The list end must still follow the ident.
    EXPECT_EQ(p1, bmp);
    EXPECT_EQ(p2, jpg);
    EXPECT_TRUE(p3.IsEmpty());
    EXPECT_TRUE(r.EndOfList());
}
