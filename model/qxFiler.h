#pragma once
// The tagged value stream: every file, page record, component record and clipboard payload is a
// sequence of values, each one tag byte and a payload. Strings, idents and komp names are stored
// scrambled with a one-byte XOR; texts are code page 1250 bytes on disk and QStrings in memory.
#include "Extended.h"
#include "Picture.h"
#include "SysUtils.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstdint>
#include <vector>

// Value tags.
enum : std::uint8_t {
    vaInt8 = 0,
    vaInt16 = 1,
    vaInt32 = 2,
    vaExtended = 3,
    vaString = 4,
    vaIdent = 5,
    vaFalse = 6,
    vaTrue = 7,
    vaKomp = 10,
    vaNull = 12, // end of list
    vaBitmap = 13,
    vaMetafile = 14,
    vaIcon = 15,
    vaLString = 16,
    vaJPEG = 17,
    vaGIF = 18,
    vaStrings = 19,
    vaInt64 = 20,
};

// The scramble constant of every file and of the clipboard.
inline constexpr std::uint8_t QxScramble = 0xB3;

// Buffer sizes: files use the large one, the clipboard the small one. Not part of the format.
inline constexpr int QxFileBufferSize = 1024;
inline constexpr int QxClipboardBufferSize = 256;

// Decodes n stored (scrambled, code page 1250) bytes into a string, reusing its storage where it
// can. `readable` is how many bytes may be read from `bytes` on, at least n: with more at hand
// the decoding goes by whole blocks.
void QxDecodeText(const std::uint8_t* bytes, qsizetype n, qsizetype readable, QString& into);

class EqxFilerError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EqxReadError : public EqxFilerError {
public:
    using EqxFilerError::EqxFilerError;
};

class TqxFiler {
public:
    TqxFiler(QIODevice* stream, int bufferSize);
    virtual ~TqxFiler() = default;
    TqxFiler(const TqxFiler&) = delete;
    TqxFiler& operator=(const TqxFiler&) = delete;

    // Stream position plus buffer position; the logical write position for the writer.
    virtual std::int64_t GetPosition() const;
    QIODevice* Stream() const { return m_stream; }

protected:
    QIODevice* m_stream;
    std::vector<std::uint8_t> m_buffer;
    int m_bufSize;
    int m_bufPos = 0;
};

// A name (ident or komp) as it lies in the stream, still scrambled: compared in place with a
// plain text, without making a string. Valid until the reader's next read.
class TqxName {
public:
    TqxName() = default;
    TqxName(const std::uint8_t* bytes, int size) : m_bytes(bytes), m_size(size) {}
    int size() const { return m_size; }
    // Compares with a plain ASCII name, as the writer would store it.
    bool operator==(const char* ascii) const
    {
        int i = 0;
        for (; i < m_size; ++i)
            if (ascii[i] == 0 || static_cast<std::uint8_t>(ascii[i] ^ QxScramble) != m_bytes[i])
                return false;
        return ascii[i] == 0;
    }
    QString ToString() const;

private:
    const std::uint8_t* m_bytes = nullptr;
    int m_size = 0;
};

class TqxReader : public TqxFiler {
public:
    // A QBuffer is read in place, without copying; any other stream through the buffer.
    TqxReader(QIODevice* stream, int bufferSize = QxFileBufferSize);
    // Leaves the stream right behind the last value consumed.
    ~TqxReader() override;

    std::int64_t GetPosition() const override;
    // Raises EqxReadError for a position the stream cannot take (before its start, beyond its end).
    void SetPosition(std::int64_t position);
    void Read(void* destination, std::int64_t count);

    std::uint8_t ReadValue() { return readByte(); }
    std::uint8_t ReadOptionalValue(std::uint8_t expected)
    {
        const std::uint8_t b = readByte();
        if (b != expected)
            --m_cur;
        return b;
    }
    std::uint8_t NextValue()
    {
        const std::uint8_t b = readByte();
        --m_cur;
        return b;
    }
    bool EndOfList() { return NextValue() == vaNull; }
    void ReadListEnd() { ReadOptionalValue(vaNull); }

    std::int64_t ReadInteger()
    {
        if (m_end - m_cur >= 9) { // the whole value is at hand: read it inline
            const std::uint8_t* p = m_cur;
            switch (p[0]) {
            case vaInt8: m_cur += 2; return static_cast<std::int8_t>(p[1]);
            case vaInt16: m_cur += 3; return qFromLittleEndian<qint16>(p + 1);
            case vaInt32: m_cur += 5; return qFromLittleEndian<qint32>(p + 1);
            case vaInt64: m_cur += 9; return qFromLittleEndian<qint64>(p + 1);
            default: break;
            }
        }
        return readIntegerSlow();
    }
    Extended ReadFloat()
    {
        // The inline load reads a whole long double, which is wider than the ten stored bytes:
        // near the end of the data the value is read byte by byte.
        if (m_end - m_cur >= 1 + static_cast<std::ptrdiff_t>(sizeof(long double)) && m_cur[0] == vaExtended) {
            const Extended v = extendedAt(m_cur + 1);
            m_cur += 11;
            return v;
        }
        return readFloatSlow();
    }
    bool ReadBoolean() { return ReadValue() == vaTrue; }
    QString ReadString();
    // The same into a string the caller reuses: its storage is kept when it is large enough.
    void ReadString(QString& into)
    {
        // A short string wholly at hand is decoded where it lies.
        if (m_end - m_cur >= 2 && m_cur[0] == vaString && m_cur[1] <= m_end - m_cur - 2) {
            const int len = m_cur[1];
            m_cur += 2;
            QxDecodeText(m_cur, len, m_end - m_cur, into);
            m_cur += len;
            return;
        }
        readStringSlow(into);
    }
    QString ReadIdent();
    QString ReadKomp();
    TqxName ReadIdentName() { return readName(vaIdent); }
    TqxName ReadKompName() { return readName(vaKomp); }

    // The blob readers: optional tag, a byte count, the bytes; the picture decodes them.
    void ReadBitmap(TPicture& picture);
    void ReadMetafile(TPicture& picture);
    void ReadIcon(TPicture& picture);
    void ReadJPEG(TPicture& picture);
    void ReadGIF(TPicture& picture);
    // An ident naming the kind, then its blob; an unknown ident reads nothing more.
    void ReadPicture(TPicture& picture);
    // The blob of a picture whose ident was read already (a record's own tag); None reads nothing.
    void ReadPictureOfKind(TGraphicKind kind, TPicture& picture);
    void ReadStrings(QStringList& list);

private:
    void refill();
    std::uint8_t readByte()
    {
        if (m_cur == m_end)
            refill();
        return *m_cur++;
    }
    std::int64_t readIntegerSlow();
    Extended readFloatSlow();
    void readStringSlow(QString& into);
    // The stored real at p: the native long double where that is the x87 format.
    static Extended extendedAt(const std::uint8_t* p)
    {
#if defined(__x86_64__) || defined(__i386__)
        // Loaded straight from the data: going through a copy stalls on store forwarding.
        struct __attribute__((packed, may_alias)) Ulozene {
            long double v;
        };
        return reinterpret_cast<const Ulozene*>(p)->v;
#else
        return ExtendedFromBytes(p);
#endif
    }
    TqxName readName(std::uint8_t tag)
    {
        if (m_end - m_cur >= 2 && m_cur[0] == tag && m_cur[1] <= m_end - m_cur - 2) {
            const TqxName name(m_cur + 2, m_cur[1]);
            m_cur += 2 + m_cur[1];
            return name;
        }
        return readNameSlow(tag);
    }
    TqxName readNameSlow(std::uint8_t tag);
    // Bytes the stream still holds, counting the buffered ones; -1 when the stream cannot say.
    std::int64_t remaining() const;
    QByteArray readBytes(std::int64_t count);
    std::int64_t stringLength();
    QByteArray readBlob(std::uint8_t tag);

    // The unread part of the data at hand: in the buffer, or in a QBuffer's own bytes.
    const std::uint8_t* m_cur = nullptr;
    const std::uint8_t* m_end = nullptr;
    const QByteArray* m_direct = nullptr; // the QBuffer's bytes, when read in place
    std::uint8_t m_name[256]; // a name that lies across the end of the buffer
};

class TqxWriter : public TqxFiler {
public:
    TqxWriter(QIODevice* stream, int bufferSize = QxFileBufferSize);
    // Flushes what is buffered. A failed flush here cannot raise; call FlushBuffer first
    // wherever a write error must reach the user.
    ~TqxWriter() override;

    std::int64_t GetPosition() const override;
    void SetPosition(std::int64_t position);
    void Write(const void* source, std::int64_t count);
    void FlushBuffer();

    void WriteValue(std::uint8_t tag);
    void WriteInteger(std::int64_t value);
    void WriteFloat(Extended value);
    void WriteBoolean(bool value);
    void WriteString(const QString& value);
    void WriteIdent(const QString& name);
    void WriteKomp(const QString& name);
    // A 1-byte length and the bytes as they are: no tag, no scramble.
    void WriteStr(const QByteArray& bytes);
    void WriteListEnd();

    void WriteBitmap(const TPicture& picture);
    void WriteMetafile(const TPicture& picture);
    void WriteIcon(const TPicture& picture);
    void WriteJPEG(const TPicture& picture);
    void WriteGIF(const TPicture& picture);
    // By the picture's kind: its ident and its blob; an empty picture writes nothing.
    void WritePicture(const TPicture& picture);
    void WriteStrings(const QStringList& list);

private:
    void writeBlob(std::uint8_t tag, const QByteArray& bytes);
    void writeByte(std::uint8_t b)
    {
        if (m_bufPos >= m_bufSize)
            FlushBuffer();
        m_buffer[m_bufPos++] = b;
    }
};

// Scrambles or unscrambles in place (the operation is its own inverse).
void QxScrambleBytes(QByteArray& bytes);
