/*
 * Reads and writes the tagged binary record format: each value is a tag byte followed by its data,
 * integers are little-endian at the narrowest width that holds them, and texts, identifiers and
 * component names are stored in code page 1250 with each byte XORed with QxScramble. Both sides
 * buffer the stream. When the reader gets a readable QBuffer, it reads straight from that buffer's
 * bytes and treats the stream as consumed; when either side goes, the stream is left just behind
 * the last value it read or wrote. Stored texts are unscrambled and decoded through one 256-entry
 * table, in 16-byte blocks where SSE2 is available.
 */
#include "qxFiler.h"

#include "CodePage.h"
#include "Texty.h"

#include <QBuffer>
#include <QtEndian>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <limits>

// XOR is its own inverse, so the same call both scrambles and unscrambles.
void QxScrambleBytes(QByteArray& bytes)
{
    char* d = bytes.data();
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        d[i] = static_cast<char>(d[i] ^ QxScramble);
}

// ---------------------------------------------------------------------------------------------
TqxFiler::TqxFiler(QIODevice* stream, int bufferSize)
    : m_stream(stream), m_buffer(static_cast<size_t>(bufferSize)), m_bufSize(bufferSize)
{
}

// Stream position plus what is buffered: the writer's view, where buffered bytes have not reached
// the stream yet.
std::int64_t TqxFiler::GetPosition() const { return m_stream->pos() + m_bufPos; }

// ---------------------------------------------------------------------------------------------
namespace {

// Code page 1250 with the scramble folded in: one lookup per byte of a stored text.
struct TOdsifrovani {
    // Indexed by the stored, still scrambled byte, and gives its character.
    std::array<char16_t, 256> znak{};
    // Every byte that unscrambles to ASCII stands for itself, so a block of those is widened
    // without lookups.
    bool asciiSamo = true;
};

const TOdsifrovani& odsifrovani()
{
    // Built once, on the first decoded text, by unscrambling all 256 byte values and decoding them
    // as code page 1250.
    static const TOdsifrovani tabulka = [] {
        QByteArray vse(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            vse[i] = static_cast<char>(i ^ QxScramble);
        const QString text = Cp1250ToString(vse);
        TOdsifrovani t;
        for (int i = 0; i < 256; ++i) {
            t.znak[static_cast<size_t>(i)] = text[i].unicode();
            // One byte that unscrambles to ASCII but decodes to another character turns the block
            // path off for every text.
            if ((i ^ QxScramble) < 0x80 && text[i].unicode() != (i ^ QxScramble))
                t.asciiSamo = false;
        }
        return t;
    }();
    return tabulka;
}

#if defined(__SSE2__)
// Sixteen bytes from `bytes` into d[0..15]: all widened at once, then the few that are not
// ASCII (those of `ktere`) looked up.
inline void odsifrujBlok(const std::uint8_t* bytes, char16_t* d, unsigned ktere, const char16_t* t)
{
    // After the XOR, bytes with the high bit set are the non-ASCII ones; movemask gives one bit
    // per such byte, and only those bits are looked up in the table by their stored byte.
    const __m128i x = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)),
                                    _mm_set1_epi8(static_cast<char>(QxScramble)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(x, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(x, _mm_setzero_si128()));
    for (unsigned mimo = static_cast<unsigned>(_mm_movemask_epi8(x)) & ktere; mimo; mimo &= mimo - 1) {
        const int j = __builtin_ctz(mimo);
        d[j] = t[bytes[j]];
    }
}
#endif

// `citelnych` counts the bytes readable from `bytes`. A block always loads 16 of them, even when
// fewer are decoded.
void odsifruj(const std::uint8_t* bytes, qsizetype n, qsizetype citelnych, QChar* out)
{
    const TOdsifrovani& tab = odsifrovani();
    const char16_t* t = tab.znak.data();
    auto* d = reinterpret_cast<char16_t*>(out);
#if defined(__SSE2__)
    if (tab.asciiSamo) {
        if (n >= 16) {
            qsizetype i = 0;
            for (; i + 16 <= n; i += 16)
                odsifrujBlok(bytes + i, d + i, 0xFFFF, t);
            // For n = 20, the loop covers bytes 0 to 15, and this block covers 4 to 19.
            if (i < n) // the last block overlaps the one before; it writes the same characters
                odsifrujBlok(bytes + n - 16, d + n - 16, 0xFFFF, t);
            return;
        }
        // A text shorter than 16 bytes takes the block path only when 16 bytes may be read. For n
        // = 5 the mask 0x1F limits lookups to the 5 real bytes, and only 5 characters are copied
        // out.
        if (n > 0 && citelnych >= 16) {
            char16_t blok[16];
            odsifrujBlok(bytes, blok, (1u << n) - 1, t);
            std::memcpy(d, blok, static_cast<size_t>(n) * sizeof(char16_t));
            return;
        }
    }
#else
    (void)citelnych;
#endif
    for (qsizetype i = 0; i < n; ++i)
        d[i] = t[bytes[i]];
}

} // namespace

QString TqxName::ToString() const
{
    QString s(m_size, Qt::Uninitialized);
    // The readable count is the name's own size, so names under 16 bytes decode byte by byte.
    odsifruj(m_bytes, m_size, m_size, s.data());
    return s;
}

TqxReader::TqxReader(QIODevice* stream, int bufferSize) : TqxFiler(stream, bufferSize)
{
    // Bytes already in memory are read where they are: the stream is taken as consumed up to its
    // end, and put back behind the last value read when the reader goes.
    if (auto* buffer = qobject_cast<QBuffer*>(stream); buffer && buffer->isReadable()) {
        m_direct = &buffer->data();
        const auto* data = reinterpret_cast<const std::uint8_t*>(m_direct->constData());
        m_cur = data + std::min<qint64>(buffer->pos(), m_direct->size());
        m_end = data + m_direct->size();
        // Seeking the buffer to its end marks every byte as consumed; the destructor moves it back
        // to the real read point.
        buffer->seek(m_direct->size());
        return;
    }
    m_cur = m_end = m_buffer.data();
}

TqxReader::~TqxReader()
{
    if (m_direct) {
        m_stream->seek(m_cur - reinterpret_cast<const std::uint8_t*>(m_direct->constData()));
        return;
    }
    const qint64 unread = m_end - m_cur;
    // Buffered but unread bytes are given back by seeking, so the stream stands right after the
    // last value. A sequential stream cannot seek back and keeps them consumed.
    if (unread > 0 && !m_stream->isSequential())
        m_stream->seek(m_stream->pos() - unread);
}

std::int64_t TqxReader::GetPosition() const
{
    if (m_direct)
        return m_cur - reinterpret_cast<const std::uint8_t*>(m_direct->constData());
    // The stream has been read up to the buffer's end, so unread buffered bytes are subtracted.
    return m_stream->pos() - (m_end - m_cur);
}

void TqxReader::SetPosition(std::int64_t position)
{
    // A damaged offset must not leave the reader where it was, reading something else.
    if (position < 0 || (!m_stream->isSequential() && position > m_stream->size()))
        throw EqxReadError(Texty::sQxReadError);
    if (m_direct) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(m_direct->constData());
        m_cur = data + position;
        m_end = data + m_direct->size();
        return;
    }
    if (!m_stream->seek(position))
        throw EqxReadError(Texty::sQxReadError);
    // Empties the buffer, so the next read refills it from the new position.
    m_cur = m_end = m_buffer.data();
}

void TqxReader::refill()
{
    // In direct mode all data is already in view, so needing more means the data ended.
    if (m_direct)
        throw EqxReadError(Texty::sQxReadError);
    const qint64 got = m_stream->read(reinterpret_cast<char*>(m_buffer.data()), m_bufSize);
    if (got <= 0)
        throw EqxReadError(Texty::sQxReadError);
    m_cur = m_buffer.data();
    m_end = m_cur + got;
}

void TqxReader::Read(void* destination, std::int64_t count)
{
    auto* dest = static_cast<std::uint8_t*>(destination);
    while (count > 0) {
        if (m_cur == m_end)
            refill();
        // Copies whatever the buffer holds, up to what is still wanted, and refills until the
        // count is met. A stream that ends early throws from refill.
        const qint64 n = std::min<std::int64_t>(m_end - m_cur, count);
        std::memcpy(dest, m_cur, static_cast<size_t>(n));
        m_cur += n;
        dest += n;
        count -= n;
    }
}

std::int64_t TqxReader::remaining() const
{
    if (m_direct)
        return m_end - m_cur;
    // -1 means the length is unknown. readBytes then skips its size check.
    if (m_stream->isSequential())
        return -1;
    return (m_stream->size() - m_stream->pos()) + (m_end - m_cur);
}

QByteArray TqxReader::readBytes(std::int64_t count)
{
    // A damaged count must neither crash nor ask for more memory than the data could hold.
    const std::int64_t left = remaining();
    // A count is rejected if it is negative, is larger than the bytes left, or does not fit an
    // int.
    if (count < 0 || (left >= 0 && count > left) || count > std::numeric_limits<int>::max())
        throw EqxReadError(Texty::sQxReadError);
    QByteArray out;
    if (left >= 0) {
        out.resize(static_cast<qsizetype>(count));
        Read(out.data(), count);
        return out;
    }
    while (count > 0) { // a stream of unknown length grows the result as data really arrives
        // Growing 64 KiB at a time means a damaged count fails at the end of the real data before
        // its whole size is allocated.
        const std::int64_t chunk = std::min<std::int64_t>(count, 65536);
        const qsizetype at = out.size();
        out.resize(at + static_cast<qsizetype>(chunk));
        Read(out.data() + at, chunk);
        count -= chunk;
    }
    return out;
}

std::int64_t TqxReader::readIntegerSlow()
{
    switch (ReadValue()) {
    case vaInt8: {
        std::int8_t v;
        // The signed type keeps the sign: a stored 0xFF reads as -1.
        Read(&v, 1);
        return v;
    }
    case vaInt16: {
        std::uint8_t b[2];
        Read(b, 2);
        return qFromLittleEndian<qint16>(b);
    }
    case vaInt32: {
        std::uint8_t b[4];
        Read(b, 4);
        return qFromLittleEndian<qint32>(b);
    }
    case vaInt64: {
        std::uint8_t b[8];
        Read(b, 8);
        return qFromLittleEndian<qint64>(b);
    }
    default:
        throw EqxReadError(Texty::sQxReadIntegerError);
    }
}

Extended TqxReader::readFloatSlow()
{
    ReadOptionalValue(vaExtended);
    // A value fully in the buffer is decoded in place; otherwise Read collects its 10 bytes across
    // refills.
    if (m_end - m_cur >= 10) {
        const Extended v = ExtendedFromBytes(m_cur);
        m_cur += 10;
        return v;
    }
    std::uint8_t b[10];
    Read(b, 10);
    return ExtendedFromBytes(b);
}

std::int64_t TqxReader::stringLength()
{
    switch (ReadValue()) {
    case vaString:
        // A short string has a one-byte length, 0 to 255, and a long one a four-byte unsigned
        // length.
        return readByte();
    case vaLString: {
        std::uint8_t b[4];
        Read(b, 4);
        return qFromLittleEndian<quint32>(b);
    }
    default:
        throw EqxReadError(Texty::sQxReadStringError);
    }
}

// `readable` may exceed n when more bytes follow in memory, which lets a short text use a 16-byte
// block.
void QxDecodeText(const std::uint8_t* bytes, qsizetype n, qsizetype readable, QString& into)
{
    // resize() is not called for the same size: the storage is kept unless shared.
    if (into.size() != n)
        into.resize(n);
    odsifruj(bytes, n, readable, into.data());
}

void TqxReader::readStringSlow(QString& into)
{
    const std::int64_t len = stringLength();
    // A text wholly in the buffer is decoded in place, with the rest of the buffer as its readable
    // bytes; a longer one goes through readBytes and its size checks.
    if (len <= m_end - m_cur) {
        QxDecodeText(m_cur, static_cast<qsizetype>(len), m_end - m_cur, into);
        m_cur += len;
        return;
    }
    const QByteArray bytes = readBytes(len);
    QxDecodeText(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size(), bytes.size(), into);
}

QString TqxReader::ReadString()
{
    // A new string is made at its size at once, not grown from empty.
    if (m_end - m_cur >= 2 && m_cur[0] == vaString && m_cur[1] <= m_end - m_cur - 2) {
        const int len = m_cur[1];
        QString s(len, Qt::Uninitialized);
        odsifruj(m_cur + 2, len, m_end - m_cur - 2, s.data());
        m_cur += 2 + len;
        return s;
    }
    QString s;
    readStringSlow(s);
    return s;
}

TqxName TqxReader::readNameSlow(std::uint8_t tag)
{
    if (ReadValue() != tag)
        throw EqxReadError(tag == vaIdent ? Texty::sQxReadIdentError : Texty::sQxReadKompError);
    // A name is at most 255 bytes. When it is not wholly in the buffer, it is collected into
    // m_name first.
    const int len = readByte();
    if (len <= m_end - m_cur) {
        const TqxName name(m_cur, len);
        m_cur += len;
        return name;
    }
    Read(m_name, len);
    return TqxName(m_name, len);
}

QString TqxReader::ReadIdent() { return ReadIdentName().ToString(); }
QString TqxReader::ReadKomp() { return ReadKompName().ToString(); }

QByteArray TqxReader::readBlob(std::uint8_t tag)
{
    ReadOptionalValue(tag);
    // A blob is its tag, a stored integer count and that many raw bytes, so a damaged count is
    // bounded by readBytes.
    return readBytes(ReadInteger());
}

void TqxReader::ReadBitmap(TPicture& picture) { picture.LoadFromBytes(TGraphicKind::Bitmap, readBlob(vaBitmap)); }
void TqxReader::ReadMetafile(TPicture& picture) { picture.LoadFromBytes(TGraphicKind::Metafile, readBlob(vaMetafile)); }
void TqxReader::ReadIcon(TPicture& picture) { picture.LoadFromBytes(TGraphicKind::Icon, readBlob(vaIcon)); }
void TqxReader::ReadJPEG(TPicture& picture) { picture.LoadFromBytes(TGraphicKind::Jpeg, readBlob(vaJPEG)); }
void TqxReader::ReadGIF(TPicture& picture) { picture.LoadFromBytes(TGraphicKind::Gif, readBlob(vaGIF)); }

void TqxReader::ReadPicture(TPicture& picture) { ReadPictureOfKind(TPicture::KindFromIdent(ReadIdent()), picture); }

void TqxReader::ReadPictureOfKind(TGraphicKind kind, TPicture& picture)
{
    switch (kind) {
    case TGraphicKind::Bitmap: ReadBitmap(picture); break;
    case TGraphicKind::Metafile: ReadMetafile(picture); break;
    case TGraphicKind::Icon: ReadIcon(picture); break;
    case TGraphicKind::Jpeg: ReadJPEG(picture); break;
    case TGraphicKind::Gif: ReadGIF(picture); break;
    // A picture of no kind has its ident read and nothing after it.
    case TGraphicKind::None: break;
    }
}

void TqxReader::ReadStrings(QStringList& list)
{
    // The list is plain code page 1250 text, not scrambled, as WriteStrings stores it.
    const QString text = Cp1250ToString(readBlob(vaStrings));
    list.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            list.append(text.mid(start, i - start));
            // CR LF counts as one line break, and a lone CR or LF as one each. "a\r\nb\n" gives
            // "a" and "b", and "a\n\nb" gives "a", "" and "b".
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // A last line without a break is kept, while a break at the very end adds no empty line.
    if (start < n)
        list.append(text.mid(start));
}

// ---------------------------------------------------------------------------------------------
TqxWriter::TqxWriter(QIODevice* stream, int bufferSize) : TqxFiler(stream, bufferSize) {}

TqxWriter::~TqxWriter()
{
    // A failing flush is dropped here, so callers that must know of it flush before the writer
    // goes.
    try {
        FlushBuffer();
    } catch (const std::exception&) {
        // nothing can be reported from a destructor; callers flush first where it matters
    }
}

std::int64_t TqxWriter::GetPosition() const { return m_stream->pos() + m_bufPos; }

void TqxWriter::SetPosition(std::int64_t position)
{
    const std::int64_t streamPos = m_stream->pos();
    // A target within the buffered bytes only moves the write point inside the buffer. Any other
    // target flushes the buffer first, then seeks the stream.
    if (position >= streamPos && position <= streamPos + m_bufPos) {
        m_bufPos = static_cast<int>(position - streamPos);
    } else {
        FlushBuffer();
        m_stream->seek(position);
    }
}

void TqxWriter::FlushBuffer()
{
    if (m_bufPos == 0)
        return;
    const qint64 written = m_stream->write(reinterpret_cast<const char*>(m_buffer.data()), m_bufPos);
    if (written != m_bufPos) {
        // The buffer is emptied before throwing, so a later flush, such as the destructor's, does
        // not send the same bytes again.
        m_bufPos = 0;
        throw EWriteError(QStringLiteral("Chyba při zápisu souboru."));
    }
    m_bufPos = 0;
}

void TqxWriter::Write(const void* source, std::int64_t count)
{
    const auto* src = static_cast<const std::uint8_t*>(source);
    while (count > 0) {
        // Flushes only when the buffer is full, so a large block is written one buffer's worth at
        // a time.
        if (m_bufPos == m_bufSize)
            FlushBuffer();
        const int n = static_cast<int>(std::min<std::int64_t>(m_bufSize - m_bufPos, count));
        std::memcpy(m_buffer.data() + m_bufPos, src, static_cast<size_t>(n));
        m_bufPos += n;
        src += n;
        count -= n;
    }
}

void TqxWriter::WriteValue(std::uint8_t tag) { writeByte(tag); }

void TqxWriter::WriteInteger(std::int64_t value)
{
    // The narrowest width that holds the value is used: 100 takes 2 bytes, 200 takes 3 (vaInt16,
    // C8 00), and 70000 takes 5.
    if (value >= -128 && value <= 127) {
        writeByte(vaInt8);
        writeByte(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
    } else if (value >= -32768 && value <= 32767) {
        std::uint8_t b[3] = {vaInt16};
        qToLittleEndian<qint16>(static_cast<qint16>(value), b + 1);
        Write(b, 3);
    } else if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
        std::uint8_t b[5] = {vaInt32};
        qToLittleEndian<qint32>(static_cast<qint32>(value), b + 1);
        Write(b, 5);
    } else {
        std::uint8_t b[9] = {vaInt64};
        qToLittleEndian<qint64>(value, b + 1);
        Write(b, 9);
    }
}

void TqxWriter::WriteFloat(Extended value)
{
    std::uint8_t b[11] = {vaExtended};
    const ExtendedBytes e = ExtendedToBytes(value);
    std::memcpy(b + 1, e.data(), 10);
    Write(b, 11);
}

void TqxWriter::WriteBoolean(bool value) { writeByte(value ? vaTrue : vaFalse); }

void TqxWriter::WriteString(const QString& value)
{
    QByteArray bytes = StringToCp1250(value);
    QxScrambleBytes(bytes);
    // The length counts encoded bytes, not characters, and more than 255 needs the four-byte form.
    if (bytes.size() <= 255) {
        writeByte(vaString);
        writeByte(static_cast<std::uint8_t>(bytes.size()));
    } else {
        std::uint8_t b[5] = {vaLString};
        qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), b + 1);
        Write(b, 5);
    }
    Write(bytes.constData(), bytes.size());
}

void TqxWriter::WriteStr(const QByteArray& bytes)
{
    // A name longer than 255 bytes is cut to its first 255, since its length is one byte.
    const auto n = static_cast<std::uint8_t>(std::min<qsizetype>(bytes.size(), 255));
    writeByte(n);
    Write(bytes.constData(), n);
}

void TqxWriter::WriteIdent(const QString& name)
{
    // Identifiers are scrambled like texts, but always take the one-byte length form that
    // readNameSlow expects.
    QByteArray bytes = StringToCp1250(name);
    QxScrambleBytes(bytes);
    writeByte(vaIdent);
    WriteStr(bytes);
}

void TqxWriter::WriteKomp(const QString& name)
{
    QByteArray bytes = StringToCp1250(name);
    QxScrambleBytes(bytes);
    writeByte(vaKomp);
    WriteStr(bytes);
}

void TqxWriter::WriteListEnd() { writeByte(vaNull); }

void TqxWriter::writeBlob(std::uint8_t tag, const QByteArray& bytes)
{
    writeByte(tag);
    // Mirrors readBlob: the tag, the count as a stored integer, then the raw bytes.
    WriteInteger(bytes.size());
    Write(bytes.constData(), bytes.size());
}

void TqxWriter::WriteBitmap(const TPicture& picture) { writeBlob(vaBitmap, picture.Bytes()); }
void TqxWriter::WriteMetafile(const TPicture& picture) { writeBlob(vaMetafile, picture.Bytes()); }
void TqxWriter::WriteIcon(const TPicture& picture) { writeBlob(vaIcon, picture.Bytes()); }
void TqxWriter::WriteJPEG(const TPicture& picture) { writeBlob(vaJPEG, picture.Bytes()); }
void TqxWriter::WriteGIF(const TPicture& picture) { writeBlob(vaGIF, picture.Bytes()); }

void TqxWriter::WritePicture(const TPicture& picture)
{
    // An empty picture writes nothing at all, not even its kind ident.
    if (picture.IsEmpty())
        return;
    WriteIdent(TPicture::KindIdent(picture.Kind()));
    switch (picture.Kind()) {
    case TGraphicKind::Bitmap: WriteBitmap(picture); break;
    case TGraphicKind::Metafile: WriteMetafile(picture); break;
    case TGraphicKind::Icon: WriteIcon(picture); break;
    case TGraphicKind::Jpeg: WriteJPEG(picture); break;
    case TGraphicKind::Gif: WriteGIF(picture); break;
    case TGraphicKind::None: break;
    }
}

void TqxWriter::WriteStrings(const QStringList& list)
{
    QString text;
    for (const QString& line : list) {
        text += line;
        // Every line, the last one too, ends in CR LF. So ["a", "b"] is stored as "a\r\nb\r\n",
        // and ReadStrings reads it back as the same two lines.
        text += QStringLiteral("\r\n");
    }
    writeBlob(vaStrings, StringToCp1250(text));
}
