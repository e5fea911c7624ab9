#include "Gif.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Cteni {
    const QByteArray& b;
    qsizetype at = 0;
    bool ok(qsizetype n) const { return at + n <= b.size(); }
    quint8 u8() { return static_cast<quint8>(b[at++]); }
    quint16 u16()
    {
        const quint16 v = qFromLittleEndian<quint16>(b.constData() + at);
        at += 2;
        return v;
    }
};

bool hlavicka(const QByteArray& b) { return b.size() >= 13 && (b.startsWith("GIF87a") || b.startsWith("GIF89a")); }

// For each source coordinate, the target coordinate it stands for, or -1: nearest sampling of
// `delka` pixels from `od` down to `cil` pixels.
std::vector<int> mapa(int rozmer, int od, int delka, int cil)
{
    std::vector<int> m(static_cast<size_t>(rozmer), -1);
    for (int t = 0; t < cil; ++t) {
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

QImage GifDecodeScaled(const QByteArray& bytes, const QRect& source, const QSize& target, QString* error)
{
    QSize obrazovka;
    if (!GifSize(bytes, &obrazovka)) {
        chyba(error, "not a GIF");
        return QImage();
    }
    const QRect zdroj = source & QRect(QPoint(0, 0), obrazovka);
    if (zdroj.isEmpty() || target.isEmpty()) {
        chyba(error, "empty part");
        return QImage();
    }
    const QSize cil = target.boundedTo(zdroj.size());
    Cteni r{bytes, 10};
    const quint8 priznaky = r.u8();
    r.at += 2; // background index, aspect
    std::array<QRgb, 256> globalni{};
    auto ctiPaletu = [&](std::array<QRgb, 256>& paleta, int velikost) {
        if (!r.ok(3 * qsizetype(velikost)))
            return false;
        for (int i = 0; i < velikost; ++i) {
            const quint8 red = r.u8(), green = r.u8(), blue = r.u8();
            paleta[static_cast<size_t>(i)] = qRgb(red, green, blue);
        }
        return true;
    };
    if ((priznaky & 0x80) && !ctiPaletu(globalni, 2 << (priznaky & 7))) {
        chyba(error, "palette cut short");
        return QImage();
    }
    QImage obraz(cil, QImage::Format_ARGB32);
    if (obraz.isNull()) {
        chyba(error, "out of memory");
        return QImage();
    }
    obraz.fill(Qt::transparent);
    int pruhledna = -1;
    // Extensions up to the first image; only the graphic control's transparent index matters.
    for (;;) {
        if (!r.ok(1))
            return obraz; // no image: nothing shown, as with a file still arriving
        const quint8 znak = r.u8();
        if (znak == 0x3B)
            return obraz;
        if (znak == 0x21) {
            if (!r.ok(1))
                return obraz;
            const quint8 druh = r.u8();
            bool prvni = true;
            while (r.ok(1)) {
                const quint8 n = r.u8();
                if (n == 0 || !r.ok(n))
                    break;
                if (druh == 0xF9 && prvni && n >= 4 && (static_cast<quint8>(bytes[r.at]) & 1))
                    pruhledna = static_cast<quint8>(bytes[r.at + 3]);
                prvni = false;
                r.at += n;
            }
            continue;
        }
        if (znak != 0x2C) {
            chyba(error, "unknown block");
            return QImage();
        }
        break;
    }
    if (!r.ok(9)) {
        chyba(error, "image descriptor cut short");
        return QImage();
    }
    const int levo = r.u16(), vrch = r.u16(), sirka = r.u16(), vyska = r.u16();
    const quint8 p = r.u8();
    std::array<QRgb, 256> mistni{};
    const std::array<QRgb, 256>* paleta = &globalni;
    if (p & 0x80) {
        if (!ctiPaletu(mistni, 2 << (p & 7))) {
            chyba(error, "palette cut short");
            return QImage();
        }
        paleta = &mistni;
    }
    const bool prokladany = p & 0x40;
    if (!r.ok(1))
        return obraz;
    const int minKod = r.u8();
    if (minKod < 1 || minKod > 11) {
        chyba(error, "bad code size");
        return QImage();
    }
    if (sirka == 0 || vyska == 0)
        return obraz;

    const std::vector<int> sloupce = mapa(levo + sirka, zdroj.x(), zdroj.width(), cil.width());
    const std::vector<int> radky = mapa(vrch + vyska, zdroj.y(), zdroj.height(), cil.height());

    // Rows of the frame in the order the data holds them.
    int radek = 0, pruchod = 0, x = 0;
    static constexpr int zacatek[] = {0, 4, 2, 1}, krok[] = {8, 8, 4, 2};
    auto dalsiRadek = [&]() {
        x = 0;
        if (!prokladany) {
            ++radek;
            return;
        }
        radek += krok[pruchod];
        while (radek >= vyska && pruchod < 3) {
            ++pruchod;
            radek = zacatek[pruchod];
        }
    };
    const qint64 pixelu = qint64(sirka) * vyska;
    qint64 hotovo = 0;
    auto pixel = [&](quint8 index) {
        if (hotovo >= pixelu)
            return;
        const int ty = radky[static_cast<size_t>(vrch + radek)];
        if (ty >= 0) {
            const int tx = sloupce[static_cast<size_t>(levo + x)];
            if (tx >= 0 && index != pruhledna)
                reinterpret_cast<QRgb*>(obraz.scanLine(ty))[tx] = (*paleta)[index];
        }
        ++hotovo;
        if (++x == sirka)
            dalsiRadek();
    };

    // LZW over the data sub-blocks.
    const int kodVymaz = 1 << minKod, kodKonec = kodVymaz + 1;
    std::vector<quint16> predchozi(4096);
    std::vector<quint8> znak(4096), prvniZnak(4096);
    std::vector<quint8> zasobnik(4097);
    for (int i = 0; i < kodVymaz; ++i) {
        znak[static_cast<size_t>(i)] = static_cast<quint8>(i);
        prvniZnak[static_cast<size_t>(i)] = static_cast<quint8>(i);
    }
    int delka = minKod + 1, dalsi = kodKonec + 1, stary = -1;
    quint32 bity = 0;
    int pocetBitu = 0, vBloku = 0;
    while (hotovo < pixelu) {
        while (pocetBitu < delka) {
            if (vBloku == 0) {
                if (!r.ok(1))
                    return obraz;
                vBloku = r.u8();
                if (vBloku == 0)
                    return obraz;
            }
            if (!r.ok(1))
                return obraz;
            bity |= quint32(r.u8()) << pocetBitu;
            pocetBitu += 8;
            --vBloku;
        }
        const int kod = static_cast<int>(bity & ((1u << delka) - 1));
        bity >>= delka;
        pocetBitu -= delka;
        if (kod == kodVymaz) {
            delka = minKod + 1;
            dalsi = kodKonec + 1;
            stary = -1;
            continue;
        }
        if (kod == kodKonec)
            return obraz;
        if (stary < 0) {
            if (kod >= kodVymaz)
                return obraz; // damaged data: what was decoded stays
            pixel(static_cast<quint8>(kod));
            stary = kod;
            continue;
        }
        int k = kod;
        size_t n = 0;
        quint8 prvni;
        if (kod >= dalsi) {
            if (kod > dalsi)
                return obraz;
            zasobnik[n++] = prvniZnak[static_cast<size_t>(stary)];
            k = stary;
        }
        while (k >= kodVymaz) {
            zasobnik[n++] = znak[static_cast<size_t>(k)];
            k = predchozi[static_cast<size_t>(k)];
        }
        zasobnik[n++] = static_cast<quint8>(k);
        prvni = static_cast<quint8>(k);
        while (n > 0)
            pixel(zasobnik[--n]);
        if (dalsi < 4096) {
            predchozi[static_cast<size_t>(dalsi)] = static_cast<quint16>(stary);
            znak[static_cast<size_t>(dalsi)] = prvni;
            prvniZnak[static_cast<size_t>(dalsi)] = prvniZnak[static_cast<size_t>(stary)];
            ++dalsi;
            if (dalsi == (1 << delka) && delka < 12)
                ++delka;
        }
        stary = kod;
    }
    return obraz;
}
