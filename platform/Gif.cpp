/*
 * Decodes only the first image of a GIF, writing its pixels straight into an ARGB32 bitmap of the
 * requested size. GifDecodeScaled checks the header and reads the global palette. kPrvnimuObrazu
 * then skips extensions up to the image while noting a transparent index, and ctiSnimek reads the
 * image descriptor. mapa builds maps from screen columns and rows to target pixels, and dekodujLzw
 * pulls codes from ProudKodu through the SlovnikLzw dictionary into Kreslic, which writes only the
 * pixels the maps keep. Every reader advances one shared Cteni cursor, so the calls must follow
 * the file's block order.
 */
#include "Gif.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Cteni {
    const QByteArray& b;
    qsizetype at = 0;
    // Callers check ok before calling u8 and u16, which read without bounds checks.
    bool ok(qsizetype n) const { return at + n <= b.size(); }
    quint8 u8() { return static_cast<quint8>(b[at++]); }
    quint16 u16()
    {
        const quint16 v = qFromLittleEndian<quint16>(b.constData() + at);
        at += 2;
        return v;
    }
};

// Thirteen bytes cover the six-byte signature and the seven-byte logical screen descriptor, so the
// reads at offsets 6 to 12 stay in bounds.
bool hlavicka(const QByteArray& b) { return b.size() >= 13 && (b.startsWith("GIF87a") || b.startsWith("GIF89a")); }

// For each source coordinate, the target coordinate it stands for, or -1: nearest sampling of
// `delka` pixels from `od` down to `cil` pixels.
std::vector<int> mapa(int rozmer, int od, int delka, int cil)
{
    std::vector<int> m(static_cast<size_t>(rozmer), -1);
    for (int t = 0; t < cil; ++t) {
        // Each target pixel takes the source pixel at the centre of its span: od 0, delka 10 and
        // cil 4 give 1, 3, 6 and 8. Because cil is at most delka here, distinct targets pick
        // distinct sources. Picks outside the map are dropped.
        const qint64 s = od + (qint64(2 * t + 1) * delka) / (2 * qint64(cil));
        if (s >= 0 && s < rozmer)
            m[static_cast<size_t>(s)] = t;
    }
    return m;
}

bool chyba(QString* error, const char* text)
{
    if (error)
        *error = QString::fromLatin1(text);
    return false;
}

} // namespace

bool GifSize(const QByteArray& bytes, QSize* size)
{
    if (!hlavicka(bytes))
        return false;
    *size = QSize(qFromLittleEndian<quint16>(bytes.constData() + 6), qFromLittleEndian<quint16>(bytes.constData() + 8));
    return true;
}

namespace {

using Paleta = std::array<QRgb, 256>;

bool ctiPaletu(Cteni& r, Paleta& paleta, int velikost)
{
    // The whole palette is checked at once, three bytes per entry.
    if (!r.ok(3 * qsizetype(velikost)))
        return false;
    for (int i = 0; i < velikost; ++i) {
        const quint8 red = r.u8(), green = r.u8(), blue = r.u8();
        // Read entries get full alpha. Entries past the table stay zero, which as a QRgb is fully
        // transparent.
        paleta[static_cast<size_t>(i)] = qRgb(red, green, blue);
    }
    return true;
}

enum class DoObrazu { Obraz, Konec, NeznamyBlok };

// Extensions up to the first image; only the graphic control's transparent index matters.
// Konec where the file holds no image (nothing shown, as with a file still arriving).
DoObrazu kPrvnimuObrazu(Cteni& r, int& pruhledna)
{
    for (;;) {
        if (!r.ok(1))
            return DoObrazu::Konec;
        const quint8 znak = r.u8();
        // In GIF, 0x3B is the trailer, 0x2C the image separator and 0x21 the extension introducer.
        if (znak == 0x3B)
            return DoObrazu::Konec;
        if (znak == 0x2C)
            return DoObrazu::Obraz;
        if (znak != 0x21)
            return DoObrazu::NeznamyBlok;
        if (!r.ok(1))
            return DoObrazu::Konec;
        const quint8 druh = r.u8();
        bool prvni = true;
        // Sub-blocks are length-prefixed, and a zero length ends the extension. A length that runs
        // past the data also stops the loop.
        while (r.ok(1)) {
            const quint8 n = r.u8();
            if (n == 0 || !r.ok(n))
                break;
            // In a graphic control extension (0xF9), bit 0 of the first data byte flags
            // transparency and the fourth byte is the index. A later graphic control overwrites an
            // earlier one.
            if (druh == 0xF9 && prvni && n >= 4 && (static_cast<quint8>(r.b[r.at]) & 1))
                pruhledna = static_cast<quint8>(r.b[r.at + 3]);
            prvni = false;
            r.at += n;
        }
    }
}

struct Snimek {
    int levo = 0, vrch = 0, sirka = 0, vyska = 0;
    bool prokladany = false;
    bool maMistniPaletu = false;
    Paleta mistni{};
    int minKod = 0;
    bool bezDat = false; // the file ends before the code size
};

// The image descriptor, its own palette and the LZW code size; the error text, or nullptr.
const char* ctiSnimek(Cteni& r, Snimek& s)
{
    if (!r.ok(9))
        return "image descriptor cut short";
    // The nine bytes checked above are the left, top, width and height fields followed by the
    // packed flags byte.
    s.levo = r.u16(), s.vrch = r.u16(), s.sirka = r.u16(), s.vyska = r.u16();
    const quint8 p = r.u8();
    if (p & 0x80) {
        // The size is 2 << n, from 2 entries for n = 0 up to 256 for n = 7, the size of Paleta.
        if (!ctiPaletu(r, s.mistni, 2 << (p & 7)))
            return "palette cut short";
        s.maMistniPaletu = true;
    }
    s.prokladany = p & 0x40;
    if (!r.ok(1)) {
        s.bezDat = true;
        return nullptr;
    }
    s.minKod = r.u8();
    // With at most 11 bits, the clear code, end code and first free code all stay inside the
    // 4096-entry tables; 11 gives 2048, 2049 and 2050.
    if (s.minKod < 1 || s.minKod > 11)
        return "bad code size";
    return nullptr;
}

// Puts the decoded pixels of the frame, in the order the data holds its rows, into the scaled
// image: only those the sampling maps keep.
struct Kreslic {
    QImage& obraz;
    const std::vector<int>& sloupce;
    const std::vector<int>& radky;
    const Paleta& paleta;
    int pruhledna;
    int levo, vrch, sirka, vyska;
    bool prokladany;
    // pixelu is width times height. Once hotovo reaches it, Pixel ignores further data, so rows
    // never run past the frame.
    qint64 pixelu;
    int radek = 0, pruchod = 0, x = 0;
    qint64 hotovo = 0;

    bool Hotovo() const { return hotovo >= pixelu; }

    void DalsiRadek()
    {
        // Interlaced rows come in four passes that start at 0, 4, 2 and 1 and step 8, 8, 4 and 2.
        // A height of 5 is filled in the row order 0, 4, 2, 1, 3.
        static constexpr int zacatek[] = {0, 4, 2, 1}, krok[] = {8, 8, 4, 2};
        x = 0;
        if (!prokladany) {
            ++radek;
            return;
        }
        radek += krok[pruchod];
        // The loop skips passes that have no rows in a short image.
        while (radek >= vyska && pruchod < 3) {
            ++pruchod;
            radek = zacatek[pruchod];
        }
    }

    void Pixel(quint8 index)
    {
        if (hotovo >= pixelu)
            return;
        // The maps are indexed by screen coordinate, so the frame's offset is added.
        const int ty = radky[static_cast<size_t>(vrch + radek)];
        if (ty >= 0) {
            const int tx = sloupce[static_cast<size_t>(levo + x)];
            // The transparent index leaves the transparent fill in place; a pruhledna of -1
            // matches no index.
            if (tx >= 0 && index != pruhledna)
                reinterpret_cast<QRgb*>(obraz.scanLine(ty))[tx] = paleta[index];
        }
        ++hotovo;
        if (++x == sirka)
            DalsiRadek();
    }
};

// The codes of the LZW data, read across its sub-blocks.
struct ProudKodu {
    Cteni& r;
    quint32 bity = 0;
    int pocetBitu = 0, vBloku = 0;

    // The next code of `delka` bits, or -1 where the data ends.
    int Kod(int delka)
    {
        // Each byte goes above the bits already held, and codes are taken from the low end. vBloku
        // counts the bytes left in the current sub-block, and a zero-length block ends the data.
        while (pocetBitu < delka) {
            if (vBloku == 0) {
                if (!r.ok(1))
                    return -1;
                vBloku = r.u8();
                if (vBloku == 0)
                    return -1;
            }
            if (!r.ok(1))
                return -1;
            bity |= quint32(r.u8()) << pocetBitu;
            pocetBitu += 8;
            --vBloku;
        }
        const int kod = static_cast<int>(bity & ((1u << delka) - 1));
        bity >>= delka;
        pocetBitu -= delka;
        return kod;
    }
};

struct SlovnikLzw {
    // Example: a minimum of 2 makes the clear code 4, the end code 5, the first new code 6 and the
    // starting width 3 bits.
    const int minKod, kodVymaz, kodKonec;
    std::vector<quint16> predchozi = std::vector<quint16>(4096);
    std::vector<quint8> znak = std::vector<quint8>(4096), prvniZnak = std::vector<quint8>(4096);
    std::vector<quint8> zasobnik = std::vector<quint8>(4097);
    int delka, dalsi, stary = -1;

    explicit SlovnikLzw(int minimum)
        : minKod(minimum), kodVymaz(1 << minimum), kodKonec(kodVymaz + 1), delka(minimum + 1), dalsi(kodKonec + 1)
    {
        for (int i = 0; i < kodVymaz; ++i) {
            znak[static_cast<size_t>(i)] = static_cast<quint8>(i);
            prvniZnak[static_cast<size_t>(i)] = static_cast<quint8>(i);
        }
    }

    void Vymaz()
    {
        delka = minKod + 1;
        dalsi = kodKonec + 1;
        stary = -1;
    }

    // Writes out the string of a code that follows another and adds the next entry; false for a
    // code beyond the next one (damaged data).
    bool Rozvin(int kod, Kreslic& kreslic)
    {
        int k = kod;
        size_t n = 0;
        // A code equal to dalsi is the entry being defined right now. Its string is stary's string
        // plus stary's first character, so that character is pushed first and the walk starts at
        // stary.
        if (kod >= dalsi) {
            if (kod > dalsi)
                return false;
            zasobnik[n++] = prvniZnak[static_cast<size_t>(stary)];
            k = stary;
        }
        // Walking back pushes the last characters first, and the root code below the clear code is
        // the first character, so popping the stack yields the string in order.
        while (k >= kodVymaz) {
            zasobnik[n++] = znak[static_cast<size_t>(k)];
            k = predchozi[static_cast<size_t>(k)];
        }
        zasobnik[n++] = static_cast<quint8>(k);
        const quint8 prvni = static_cast<quint8>(k);
        while (n > 0)
            kreslic.Pixel(zasobnik[--n]);
        // The new entry is stary's string plus this code's first character. The width grows when
        // the next free code reaches 2^delka: with a minimum of 2, adding code 7 makes dalsi 8, so
        // the width becomes 4. At 4096 the table stops growing until a clear code.
        if (dalsi < 4096) {
            predchozi[static_cast<size_t>(dalsi)] = static_cast<quint16>(stary);
            znak[static_cast<size_t>(dalsi)] = prvni;
            prvniZnak[static_cast<size_t>(dalsi)] = prvniZnak[static_cast<size_t>(stary)];
            ++dalsi;
            if (dalsi == (1 << delka) && delka < 12)
                ++delka;
        }
        stary = kod;
        return true;
    }
};

// LZW over the data sub-blocks; damaged or cut data ends it, and what was decoded stays.
void dekodujLzw(Cteni& r, int minKod, Kreslic& kreslic)
{
    SlovnikLzw s(minKod);
    ProudKodu proud{r};
    while (!kreslic.Hotovo()) {
        const int kod = proud.Kod(s.delka);
        if (kod < 0 || kod == s.kodKonec)
            return;
        if (kod == s.kodVymaz) {
            s.Vymaz();
            continue;
        }
        // After a clear code, and at the start, the first code must be a root. It is written
        // directly, and no entry is added.
        if (s.stary < 0) {
            if (kod >= s.kodVymaz)
                return;
            kreslic.Pixel(static_cast<quint8>(kod));
            s.stary = kod;
            continue;
        }
        if (!s.Rozvin(kod, kreslic))
            return;
    }
}

} // namespace

QImage GifDecodeScaled(const QByteArray& bytes, const QRect& source, const QSize& target, QString* error)
{
    QSize obrazovka;
    if (!GifSize(bytes, &obrazovka)) {
        chyba(error, "not a GIF");
        return QImage();
    }
    // The requested part is clipped to the logical screen.
    const QRect zdroj = source & QRect(QPoint(0, 0), obrazovka);
    if (zdroj.isEmpty() || target.isEmpty()) {
        chyba(error, "empty part");
        return QImage();
    }
    // The target never exceeds the clipped part, so the image is only ever scaled down.
    const QSize cil = target.boundedTo(zdroj.size());
    // Offset 10 is the screen's packed flags byte, and the 13-byte header check covers the reads
    // up to offset 12.
    Cteni r{bytes, 10};
    const quint8 priznaky = r.u8();
    r.at += 2; // background index, aspect
    Paleta globalni{};
    if ((priznaky & 0x80) && !ctiPaletu(r, globalni, 2 << (priznaky & 7))) {
        chyba(error, "palette cut short");
        return QImage();
    }
    QImage obraz(cil, QImage::Format_ARGB32);
    if (obraz.isNull()) {
        chyba(error, "out of memory");
        return QImage();
    }
    // Whatever the data never reaches stays transparent.
    obraz.fill(Qt::transparent);
    int pruhledna = -1;
    const DoObrazu blok = kPrvnimuObrazu(r, pruhledna);
    // A file with no image yet gives an empty transparent bitmap, not an error.
    if (blok == DoObrazu::Konec)
        return obraz;
    if (blok == DoObrazu::NeznamyBlok) {
        chyba(error, "unknown block");
        return QImage();
    }
    Snimek s;
    if (const char* text = ctiSnimek(r, s)) {
        chyba(error, text);
        return QImage();
    }
    if (s.bezDat || s.sirka == 0 || s.vyska == 0)
        return obraz;

    // The maps run from the screen origin to the frame's right and bottom edges, so every pixel of
    // the frame indexes inside them.
    const std::vector<int> sloupce = mapa(s.levo + s.sirka, zdroj.x(), zdroj.width(), cil.width());
    const std::vector<int> radky = mapa(s.vrch + s.vyska, zdroj.y(), zdroj.height(), cil.height());
    // A local palette, where present, is used instead of the global one.
    Kreslic kreslic{obraz,   sloupce, radky,   s.maMistniPaletu ? s.mistni : globalni,
                    pruhledna, s.levo, s.vrch, s.sirka, s.vyska, s.prokladany, qint64(s.sirka) * s.vyska};
    dekodujLzw(r, s.minKod, kreslic);
    return obraz;
}
