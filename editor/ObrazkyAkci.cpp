/*
 * Makes the editor's command pictures, the palette's component-kind pictures and the control-level
 * bars. A command picture comes from the icon theme under the name in its table row, else from the
 * row's drawing function, else from a coloured tile bearing the row's mark. The picture, its
 * greyed form and the combined icon are each kept in a process-wide store filled on first use.
 * Drawings go through nakresli on a transparent square, and the page commands put a small mark on
 * a drawn sheet. Palette pictures are cached per tag; level pictures are drawn anew at every call.
 */
#include "ObrazkyAkci.h"

#include "MotivIkon.h"
#include "qxImageList.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>
#include <iterator>

namespace {

// Side of every command picture in pixels; the sheet and marks below are laid out on this grid.
constexpr int Velikost = 20;

QPixmap prazdny(int velikost)
{
    QPixmap p(velikost, velikost);
    p.fill(Qt::transparent);
    return p;
}

// A square transparent picture with the drawing on it, smoothed unless asked otherwise.
QPixmap nakresli(int velikost, const std::function<void(QPainter&)>& kresba, bool vyhlazene = true)
{
    QPixmap p = prazdny(velikost);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, vyhlazene);
    g.setRenderHint(QPainter::TextAntialiasing);
    kresba(g);
    return p;
}

void pismo(QPainter& g, const char* rodina, int pixely, bool tucne = false, bool kurziva = false)
{
    QFont f(QString::fromLatin1(rodina));
    // Pixel size rather than point size keeps the text's size on the picture independent of the
    // screen's resolution.
    f.setPixelSize(pixely);
    f.setBold(tucne);
    f.setItalic(kurziva);
    g.setFont(f);
}

// The last resort when the theme is missing: a tile with a mark, so a command is never blank.
QPixmap dlazdice(const QColor& barva, const QString& znak, int velikost)
{
    return nakresli(velikost, [&](QPainter& g) {
        g.setPen(QPen(barva.darker(160), 1));
        g.setBrush(barva);
        // The 1.5 inset puts the 1-pixel pen on pixel centres so the edge stays sharp. The mark's
        // size follows the tile: 20 pixels give 20 * 2 / 3 - 1 = 12.
        g.drawRoundedRect(QRectF(1.5, 1.5, velikost - 3, velikost - 3), 3, 3);
        pismo(g, "Liberation Sans", velikost * 2 / 3 - 1, true);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, velikost, velikost), Qt::AlignCenter, znak);
    });
}

// A sheet of paper with a folded corner and a few lines of text.
void kresliList(QPainter& g, const QRectF& r)
{
    QPainterPath list;
    // The folded corner is 30% of the width, so stranka's 12-wide sheet gets 3.6. Its text lines
    // start below the fold at 7.1 and repeat every 2.5 while below 15.5, giving four lines.
    const qreal roh = r.width() * 0.3;
    list.moveTo(r.left(), r.top());
    list.lineTo(r.right() - roh, r.top());
    list.lineTo(r.right(), r.top() + roh);
    list.lineTo(r.right(), r.bottom());
    list.lineTo(r.left(), r.bottom());
    list.closeSubpath();
    g.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1));
    g.setBrush(Qt::white);
    g.drawPath(list);
    g.setPen(QPen(QColor(0xba, 0xbd, 0xb6), 1));
    for (qreal y = r.top() + roh + 2; y < r.bottom() - 1; y += 2.5)
        g.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A page of the test with a small picture of what happens to it in the lower right corner.
QPixmap stranka(const QPixmap& znacka)
{
    return nakresli(Velikost, [&](QPainter& g) {
        kresliList(g, QRectF(2.5, 1.5, 12, 15));
        // The mark is drawn flush with the bottom right corner whatever its size, e.g. a 12-pixel
        // mark at (8, 8). Without a mark only the sheet is drawn, so a page picture is never null
        // and never falls back to the tile.
        if (!znacka.isNull())
            g.drawPixmap(Velikost - znacka.width(), Velikost - znacka.height(), znacka);
    });
}

QPixmap znackaMotivu(const char* jmeno) { return ObrazekMotivu(QString::fromLatin1(jmeno), 12); }

void kresliKrizek(QPainter& g)
{
    g.setPen(QPen(QColor(0xa4, 0x00, 0x00), 1));
    g.setBrush(QColor(0xef, 0x29, 0x29));
    // Drawn in an 11-pixel square: the 10-wide disc at 0.5 fits with its pen.
    g.drawEllipse(QRectF(0.5, 0.5, 10, 10));
    g.setPen(QPen(Qt::white, 1.6));
    g.drawLine(QPointF(3.3, 3.3), QPointF(7.7, 7.7));
    g.drawLine(QPointF(7.7, 3.3), QPointF(3.3, 7.7));
}

void kresliFajfku(QPainter& g)
{
    g.setPen(QPen(QColor(0x4e, 0x9a, 0x06), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({QPointF(1.5, 6.5), QPointF(4.5, 9.5), QPointF(10.5, 2)}));
}

// The variables: a value cell named x.
void kresliPromenne(QPainter& g)
{
    g.setPen(QPen(QColor(0x20, 0x4a, 0x87), 1));
    g.setBrush(QColor(0xd9, 0xe6, 0xf5));
    g.drawRoundedRect(QRectF(1.5, 3.5, 17, 13), 2, 2);
    pismo(g, "Liberation Serif", 13, true, true);
    g.setPen(QColor(0x20, 0x4a, 0x87));
    g.drawText(QRectF(1.5, 2.5, 17, 13), Qt::AlignCenter, QStringLiteral("x"));
}

// The page list: three pages in a column.
void kresliSeznamStranek(QPainter& g)
{
    g.setPen(QPen(QColor(0x55, 0x57, 0x53), 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(0.5, 0.5, 19, 19));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 2.5 + i * 6;
        g.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1));
        g.setBrush(QColor(0xee, 0xee, 0xec));
        g.drawRect(QRectF(2.5, y, 4, 4));
        g.setPen(QPen(i == 0 ? QColor(0x34, 0x65, 0xa4) : QColor(0x55, 0x57, 0x53), 1.4));
        g.drawLine(QPointF(8.5, y + 2), QPointF(17, y + 2));
    }
}

// The wizard: a magic wand with sparks.
void kresliPruvodce(QPainter& g)
{
    g.setPen(QPen(QColor(0x2e, 0x34, 0x36), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(3, 17), QPointF(12, 8));
    g.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10.5, 9.5), QPointF(12, 8));
    g.setPen(QPen(QColor(0xed, 0xd4, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF stred(15, 5);
    // Rays 0 and 1 point right and down, and 2 and 3 mirror them. Each starts 0.3 of its length
    // behind the centre, so opposite rays overlap into a plus of two unbroken strokes through (15,
    // 5).
    for (int i = 0; i < 4; ++i) {
        const QPointF d = i % 2 ? QPointF(0, 3.5) : QPointF(3.5, 0);
        g.drawLine(stred - (i < 2 ? d : -d) * 0.3, stred + (i < 2 ? d : -d));
    }
    g.setPen(QPen(QColor(0xf5, 0x79, 0x00), 1.4, Qt::SolidLine, Qt::RoundCap));
    g.drawPoint(QPointF(8, 3));
    g.drawPoint(QPointF(17.5, 11));
}

// One row per command. The theme name is tried first; kresba is used only where there is no theme
// name; znak and barva make the fallback tile.
struct TPopisObrazku {
    const char* motiv;   // freedesktop name, or nullptr
    const char* nahradni; // a second name for themes without the first
    std::function<QPixmap()> kresba;
    const char* znak; // the last resort's mark
    QRgb barva;
};

const TPopisObrazku& popis(TObrazekAkce o)
{
    // Indexed directly by TObrazekAkce and sized PocetObrazkuAkci, so the rows must stay in the
    // enum's order; as a function-local static, the table is built on first use.
    static const TPopisObrazku popisy[PocetObrazkuAkci] = {
        {"document-new", nullptr, nullptr, "N", 0x3c7fd0},
        {"document-open", nullptr, nullptr, "O", 0xd0a030},
        {"document-save", nullptr, nullptr, "U", 0x2f8f4f},
        {nullptr, nullptr, [] { return stranka(nakresli(11, kresliKrizek)); }, "Z", 0x8a8a8a},
        {"go-jump", nullptr, nullptr, "P", 0x7b4fc0},
        {nullptr, nullptr, [] { return nakresli(Velikost, kresliPromenne); }, "x", 0xc05a2c},
        {nullptr, nullptr, [] { return stranka(nakresli(12, kresliFajfku)); }, "K", 0x2f9f9f},
        {nullptr, nullptr, [] { return nakresli(Velikost, kresliSeznamStranek); }, "S", 0x4f6fa0},
        {nullptr, nullptr, [] { return stranka(znackaMotivu("document-open")); }, "n", 0xd0a030},
        {nullptr, nullptr, [] { return stranka(znackaMotivu("document-save")); }, "u", 0x2f8f4f},
        {nullptr, nullptr, [] { return stranka(znackaMotivu("list-add")); }, "+", 0x3c7fd0},
        {"media-playback-start", nullptr, nullptr, "▶", 0x2f9f3f},
        {"media-playback-stop", nullptr, nullptr, "■", 0xc03030},
        {"edit-cut", nullptr, nullptr, "✂", 0x707070},
        {"edit-copy", nullptr, nullptr, "C", 0x707070},
        {"edit-paste", nullptr, nullptr, "V", 0x707070},
        {"edit-delete", nullptr, nullptr, "✕", 0xb03030},
        // The program's theme names its help picture "help-browser"; a name a theme lacks is
        // looked for in every installed theme, which cost tens of milliseconds at each start.
        {"help-browser", "help-contents", nullptr, "?", 0x3c7fd0},
        {"dialog-information", nullptr, nullptr, "i", 0x4f6fa0},
        {"preferences-system", nullptr, nullptr, "⚙", 0x707070},
        {nullptr, nullptr, [] { return nakresli(Velikost, kresliPruvodce); }, "✓", 0x7b4fc0},
        {"x-office-document-template", nullptr, nullptr, "Š", 0x9f6f2f},
    };
    return popisy[o];
}

} // namespace

QString JmenoObrazkuAkce(TObrazekAkce obrazek)
{
    // Out-of-range values and drawn pictures both give an empty name, which IkonaAkce uses to skip
    // the 16-pixel variant.
    if (obrazek < 0 || obrazek >= PocetObrazkuAkci)
        return {};
    const TPopisObrazku& p = popis(obrazek);
    if (!p.motiv)
        return {};
    const QString jmeno = QString::fromLatin1(p.motiv);
    // The second name is returned only when the theme has no picture under the first, e.g.
    // help-contents for a theme without help-browser.
    if (p.nahradni && !QIcon::hasThemeIcon(jmeno))
        return QString::fromLatin1(p.nahradni);
    return jmeno;
}

namespace {

// Each picture is looked up or drawn once in the process: the image lists, the actions' icons
// and every main window made share it. Each caller has a store of its own (its own `udelej`).
template <typename T, typename Udelej>
T zPameti(TObrazekAkce obrazek, Udelej udelej)
{
    static std::array<T, PocetObrazkuAkci> hotove;
    if (obrazek < 0 || obrazek >= PocetObrazkuAkci)
        return {};
    T& hotovy = hotove[obrazek];
    // A null entry counts as not yet made, so a builder that returns null is called again on the
    // next request.
    if (hotovy.isNull())
        hotovy = udelej();
    return hotovy;
}

} // namespace

QPixmap ObrazekAkce(TObrazekAkce obrazek)
{
    return zPameti<QPixmap>(obrazek, [obrazek] {
        const TPopisObrazku& p = popis(obrazek);
        QPixmap vysledek;
        // A theme row never uses its drawing, and a row with neither gives null. Any null result
        // is replaced by the tile, so this store only ever holds non-null pictures.
        if (p.motiv)
            vysledek = ObrazekMotivu(JmenoObrazkuAkce(obrazek), Velikost);
        else if (p.kresba)
            vysledek = p.kresba();
        return vysledek.isNull() ? dlazdice(QColor(p.barva), QString::fromUtf8(p.znak), Velikost) : vysledek;
    });
}

QPixmap SedyObrazekAkce(TObrazekAkce obrazek)
{
    // Greyed from the cached colour picture, so asking for the grey form first also fills
    // ObrazekAkce's store.
    return zPameti<QPixmap>(obrazek, [obrazek] { return GreyedPicture(ObrazekAkce(obrazek)); });
}

QIcon IkonaAkce(TObrazekAkce obrazek)
{
    return zPameti<QIcon>(obrazek, [obrazek] {
        QIcon ikona;
        ikona.addPixmap(ObrazekAkce(obrazek));
        ikona.addPixmap(SedyObrazekAkce(obrazek), QIcon::Disabled);
        // Menus without an image list of their own (a design page's) draw 16 x 16 glyphs: the
        // theme's picture of that size rather than the 20-pixel one shrunk.
        const QString motiv = JmenoObrazkuAkce(obrazek);
        // Drawn pictures have no theme name and so get only the 20-pixel pair; a theme picture
        // that comes back null at 16 pixels is skipped as well.
        if (const QPixmap mensi = motiv.isEmpty() ? QPixmap() : ObrazekMotivu(motiv, 16); !mensi.isNull()) {
            ikona.addPixmap(mensi);
            ikona.addPixmap(GreyedPicture(mensi), QIcon::Disabled);
        }
        return ikona;
    });
}

namespace {

constexpr int VelikostPalety = 24;

// Outline and face colours shared by several palette drawings.
const QColor Obrys(0x55, 0x57, 0x53);
const QColor Plocha(0xee, 0xee, 0xec);

void kresliSipku(QPainter& g)
{
    // The mouse-pointer arrow, tip at (7, 3), traced around its outline.
    const QPolygonF sipka({{7, 3}, {7, 19}, {10.5, 15.5}, {13.5, 21.5}, {16, 20.3}, {13, 14.5}, {18, 14.5}});
    g.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.setBrush(Qt::white);
    g.drawPolygon(sipka);
}

void kresliObrazek(QPainter& g)
{
    g.setPen(QPen(Obrys, 1));
    g.setBrush(QColor(0xb8, 0xd4, 0xf0));
    g.drawRect(QRectF(2.5, 4.5, 19, 15));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xed, 0xd4, 0x00));
    g.drawEllipse(QRectF(15, 6.5, 4, 4));
    g.setBrush(QColor(0x4e, 0x9a, 0x06));
    g.drawPolygon(QPolygonF({{3, 19}, {9, 10}, {13, 15}, {15.5, 12.5}, {21, 19}}));
}

void kresliNapis(QPainter& g)
{
    pismo(g, "Liberation Serif", 17, true);
    g.setPen(Qt::black);
    g.drawText(QRectF(0, 0, 24, 22), Qt::AlignCenter, QStringLiteral("Aa"));
}

void kresliText(QPainter& g)
{
    g.setPen(QPen(Obrys, 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(2.5, 2.5, 19, 19));
    const struct {
        qreal delka;
        QColor barva;
        qreal sila;
    } radky[] = {{14, QColor(0xcc, 0x00, 0x00), 2.2}, {16, Qt::black, 1.2}, {12, Qt::black, 1.2},
                 {15, QColor(0x34, 0x65, 0xa4), 1.2}, {10, Qt::black, 1.2}};
    qreal y = 6;
    for (const auto& r : radky) {
        g.setPen(QPen(r.barva, r.sila));
        g.drawLine(QPointF(5, y), QPointF(5 + r.delka, y));
        y += 3;
    }
}

void kresliKalkulacku(QPainter& g)
{
    g.setPen(QPen(Obrys, 1));
    g.setBrush(QColor(0xba, 0xbd, 0xb6));
    g.drawRoundedRect(QRectF(4.5, 1.5, 15, 21), 2, 2);
    g.setBrush(QColor(0xd7, 0xf0, 0xc8));
    g.drawRect(QRectF(6.5, 3.5, 11, 4));
    g.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s) {
            // Three rows of three 3-pixel keys on a 4-pixel pitch below the display; only the
            // bottom-right key is orange.
            g.setBrush(r == 2 && s == 2 ? QColor(0xf5, 0x79, 0x00) : Qt::white);
            g.drawRect(QRectF(6.5 + s * 4, 10 + r * 4, 3, 3));
        }
}

void kresliEditacniRadek(QPainter& g)
{
    g.setPen(QPen(Obrys, 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(1.5, 6.5, 21, 11));
    pismo(g, "Liberation Sans", 9);
    g.setPen(Qt::black);
    g.drawText(QRectF(3, 7, 14, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ab"));
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(QPointF(15.5, 8.5), QPointF(15.5, 15.5));
}

void kresliMoznosti(QPainter& g)
{
    for (int i = 0; i < 3; ++i) {
        const qreal y = 2.5 + i * 7;
        g.setPen(QPen(Obrys, 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(2.5, y, 6, 6));
        // The middle box stays empty and its label shorter, so the picture shows both checked and
        // unchecked options.
        if (i != 1) {
            g.setPen(QPen(QColor(0x20, 0x4a, 0x87), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPolyline(QPolygonF({QPointF(3.7, y + 3), QPointF(5.2, y + 4.6), QPointF(7.6, y + 1.2)}));
        }
        g.setPen(QPen(Qt::black, 1.2));
        g.drawLine(QPointF(11, y + 3), QPointF(i == 1 ? 18 : 21, y + 3));
    }
}

void kresliTlacitko(QPainter& g)
{
    g.setPen(QPen(QColor(0x2e, 0x34, 0x36), 1));
    g.setBrush(Plocha);
    g.drawRoundedRect(QRectF(1.5, 5.5, 21, 13), 2, 2);
    g.setPen(QPen(Qt::white, 1));
    g.drawLine(QPointF(3, 7), QPointF(21, 7));
    pismo(g, "Liberation Sans", 9, true);
    g.setPen(Qt::black);
    g.drawText(QRectF(1.5, 5.5, 21, 13), Qt::AlignCenter, QStringLiteral("OK"));
}

void kresliBudik(QPainter& g)
{
    g.setPen(QPen(QColor(0x2e, 0x34, 0x36), 1.4));
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(2.5, 3.5, 19, 19));
    g.setBrush(QColor(0xcc, 0x00, 0x00));
    g.setPen(Qt::NoPen);
    g.drawRect(QRectF(10, 0.5, 4, 2.5));
    g.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1));
    // i = 0, 3, 6 and 9 give angles 0, π/2, π and 3π/2, so the ticks sit at 12, 3, 6 and 9
    // o'clock, running from radius 7.5 to 9 around the dial centre (12, 13).
    for (int i = 0; i < 12; i += 3) {
        const QPointF stred(12, 13);
        const qreal uhel = i * 3.14159265 / 6;
        const QPointF smer(std::sin(uhel), -std::cos(uhel));
        g.drawLine(stred + smer * 7.5, stred + smer * 9);
    }
    g.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(12, 13), QPointF(12, 6.5));
    g.setPen(QPen(QColor(0xcc, 0x00, 0x00), 1.3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(12, 13), QPointF(16.5, 15.5));
}

void kresliSlovniUlohu(QPainter& g)
{
    g.setPen(QPen(Obrys, 1));
    g.setBrush(QColor(0xff, 0xfb, 0xd8));
    g.drawRect(QRectF(1.5, 1.5, 21, 21));
    g.setPen(QPen(Qt::black, 1.1));
    for (qreal y : {5.0, 8.0, 11.0})
        g.drawLine(QPointF(4, y), QPointF(y == 11.0 ? 14 : 20, y));
    pismo(g, "Liberation Sans", 8, true);
    g.setPen(QColor(0x20, 0x4a, 0x87));
    g.drawText(QRectF(3, 13, 8, 8), Qt::AlignCenter, QStringLiteral("="));
    g.setPen(QPen(Obrys, 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(11.5, 14.5, 8, 6));
}

void kresliNahodneCislo(QPainter& g)
{
    g.setPen(QPen(QColor(0x2e, 0x34, 0x36), 1));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 3, 3);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xcc, 0x00, 0x00));
    // Five pips, in the corners and the centre, like the five face of a die.
    for (QPointF bod : {QPointF(8, 8), QPointF(12, 12), QPointF(16, 16), QPointF(16, 8), QPointF(8, 16)})
        g.drawEllipse(bod, 1.6, 1.6);
}

} // namespace

QPixmap ObrazekPalety(int tag)
{
    // Indexed by the palette Tag. Tags 0 and 8 have no drawing; like tags outside the table, they
    // give a blank transparent 24-pixel picture that is not cached.
    static const std::function<void(QPainter&)> kresby[] = {
        nullptr, kresliSipku, kresliObrazek, kresliNapis, kresliKalkulacku, kresliTlacitko, kresliSlovniUlohu,
        kresliNahodneCislo, nullptr, kresliEditacniRadek, kresliBudik, kresliText, kresliMoznosti,
    };
    if (tag < 0 || tag >= int(std::size(kresby)) || !kresby[tag])
        return prazdny(VelikostPalety);
    // One cached picture per tag, drawn on the first request.
    static std::array<QPixmap, std::size(kresby)> obrazky;
    QPixmap& p = obrazky[static_cast<size_t>(tag)];
    if (p.isNull())
        p = nakresli(VelikostPalety, kresby[tag]);
    return p;
}

QPixmap ObrazekUrovne(int uroven)
{
    // One, two or three rising bars: the more of the program the level shows, the more bars.
    if (uroven < 0 || uroven > 2)
        return prazdny(14);
    return nakresli(14, [uroven](QPainter& g) {
        const QColor barvy[3] = {QColor(0x4e, 0x9a, 0x06), QColor(0x34, 0x65, 0xa4), QColor(0xcc, 0x00, 0x00)};
        for (int i = 0; i < 3; ++i) {
            // Bars are 5, 9 and 13 pixels tall and 3 wide, on a 4-pixel pitch, all standing on y =
            // 13. Bars up to the level take the level's colour; for example, level 1 gives two
            // blue bars and one grey.
            const int vyska = 5 + i * 4;
            const QRect sloupec(1 + i * 4, 13 - vyska, 3, vyska);
            g.fillRect(sloupec, i <= uroven ? barvy[uroven] : QColor(0xd3, 0xd7, 0xcf));
            g.setPen(i <= uroven ? barvy[uroven].darker(140) : QColor(0xa0, 0xa4, 0x9c));
            // Antialiasing is off for this picture, so the integer rectangles land on whole
            // pixels; shrinking by one keeps the outline on the fill's own border pixels instead
            // of one pixel past it.
            g.drawRect(sloupec.adjusted(0, 0, -1, -1));
        }
    }, false);
}
