/*
 * Paints the action icons in code rather than loading them. Each icon number has a painter
 * function in kresleniIkon, vytvorIkony runs every one into its own transparent, antialiased
 * square image, and IkonaAkce keeps the result in a function-local static, so all painting happens
 * once on its first call. IndexObrazkuAkce turns an action code into an icon number through
 * PopisyAkci. The painters use absolute pixel coordinates with no scaling; half-pixel values put
 * one-pixel lines on pixel centres so they stay sharp.
 */
#include "IkonyAkci.h"

#include "b_utils.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

// Conditions are drawn in green and loops in blue (see ikonaStruktury); obrys is the outline of
// most other icons.
const QColor zelena(0, 128, 0);
const QColor modra(0, 0, 255);
const QColor obrys(64, 64, 64);

// A sheet of paper with a folded corner, the ground of the record icons.
void list(QPainter& p)
{
    // Traced clockwise from the top left; the corner cut between (12.5, 1.5) and (16.5, 5.5) is
    // the fold, whose inner edges the two lines after drawPath add.
    QPainterPath path;
    path.moveTo(4, 1.5);
    path.lineTo(12.5, 1.5);
    path.lineTo(16.5, 5.5);
    path.lineTo(16.5, 18.5);
    path.lineTo(4, 18.5);
    path.closeSubpath();
    p.setPen(QPen(obrys, 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 5.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(16.5, 5.5));
}

// Shared by both points icons, which pass coins of different size and place.
void mince(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 205, 40));
    p.drawEllipse(r);
}

// The diamond's corners are the edge midpoints of the box (3, 2)–(17, 16), and the "?" is centred
// in that same box; the pen set just before it gives the text its colour.
void kosoctverec(QPainter& p, const QColor& barva)
{
    QPolygonF k{{10, 2}, {17, 9}, {10, 16}, {3, 9}};
    p.setPen(QPen(barva.darker(130), 1));
    p.setBrush(barva.lighter(170));
    p.drawPolygon(k);
    p.setPen(QPen(barva.darker(150), 1.6));
    // The font change stays on this painter only; each icon gets a fresh painter and nakresli
    // resets the font first.
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(3, 2, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

void kruhovaSipka(QPainter& p, const QColor& barva)
{
    p.setPen(QPen(barva, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 100° and sweeps 290°, ending
    // at 30°, which leaves a 70° gap near the top.
    p.drawArc(QRectF(3.5, 2.5, 13, 13), 100 * 16, 290 * 16);
    QPolygonF hrot{{8.5, 0.5}, {12.5, 3.2}, {8.5, 6.2}};
    // No pen, so the arrowhead is filled without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    p.drawPolygon(hrot);
}

// The foot of a structure's end: a bracket closing the body above it.
void paticka(QPainter& p, const QColor& barva)
{
    // Square caps extend each stroke by half its width, so the two lines meet at (6, 11) without a
    // notch.
    p.setPen(QPen(barva, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(6, 3), QPointF(6, 11));
    p.drawLine(QPointF(6, 11), QPointF(16, 11));
}

// The icon style's marks: a begin opens downwards, an end closes upwards.
void zacatekStyl(QPainter& p, const QColor& barva)
{
    // Drawn over the diamond or arrow along the bottom edge (y 16.5–19.5); konecStyl is the same
    // mark mirrored along the top edge.
    p.setPen(QPen(barva, 1.5));
    p.drawLine(QPointF(10, 16.5), QPointF(10, 19.5));
    p.drawLine(QPointF(5, 18.5), QPointF(15, 18.5));
}

void konecStyl(QPainter& p, const QColor& barva)
{
    p.setPen(QPen(barva, 1.5));
    p.drawLine(QPointF(10, 0.5), QPointF(10, 3.5));
    p.drawLine(QPointF(5, 1.5), QPointF(15, 1.5));
}

void ikonaPrirazeni(QPainter& p)
{
    p.setPen(QPen(obrys, 1));
    p.setBrush(QColor(255, 255, 220));
    p.drawRoundedRect(QRectF(1.5, 3.5, 17, 13), 2, 2);
    // The pen colour is the text colour; the bold 11-pixel font comes from nakresli.
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(1, 3, 18, 13), Qt::AlignCenter, QStringLiteral(":="));
}

void ikonaBody(QPainter& p)
{
    mince(p, QRectF(2.5, 2.5, 15, 15));
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.drawLine(QPointF(10, 6), QPointF(10, 14));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
}

void ikonaBodyDleCasu(QPainter& p)
{
    // A smaller coin at the top left with its plus centred at (7.5, 7.5), and a white clock face
    // whose hands start from its centre (14, 14).
    mince(p, QRectF(1.5, 1.5, 12, 12));
    p.setPen(QPen(QColor(120, 80, 0), 1.6));
    p.drawLine(QPointF(7.5, 4.5), QPointF(7.5, 10.5));
    p.drawLine(QPointF(4.5, 7.5), QPointF(10.5, 7.5));
    p.setPen(QPen(obrys, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9.5, 9.5, 9, 9));
    p.drawLine(QPointF(14, 14), QPointF(14, 11.5));
    p.drawLine(QPointF(14, 14), QPointF(16, 14));
}

// Reveal answers: an eye.
void ikonaOko(QPainter& p)
{
    QPainterPath oko;
    // Two quadratic curves between (1.5, 10) and (18.5, 10), bulging up and down, make the eye's
    // outline; the iris and pupil are both centred at (10, 10).
    oko.moveTo(1.5, 10);
    oko.quadTo(10, 1, 18.5, 10);
    oko.quadTo(10, 19, 1.5, 10);
    p.setPen(QPen(obrys, 1));
    p.setBrush(Qt::white);
    p.drawPath(oko);
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QRectF(6.5, 6.5, 7, 7));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(8.5, 8.5, 3, 3));
}

// Allow answering: a tick.
void ikonaPovolit(QPainter& p)
{
    p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{3.5, 10.5}, {8, 15}, {16.5, 4.5}});
}

void ikonaZakazat(QPainter& p)
{
    p.setPen(QPen(QColor(200, 0, 0), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 14, 14));
    // Circle of radius 7 around (10, 10); the slash's ends lie just inside it on the 45° diagonal
    // (about 4.95 from the centre), so the stroke stays within the ring.
    p.drawLine(QPointF(5.3, 14.7), QPointF(14.7, 5.3));
}

// End of page: out of a door.
void ikonaKonecStranky(QPainter& p)
{
    p.setPen(QPen(obrys, 1));
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(QRectF(2.5, 2.5, 8, 15));
    p.setPen(QPen(QColor(0, 110, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8, 10), QPointF(17.5, 10));
    p.drawPolyline(QPolygonF{{14, 6.5}, {17.5, 10}, {14, 13.5}});
}

// Page call: an arrow into a second page.
void ikonaVolaniStranky(QPainter& p)
{
    p.setPen(QPen(obrys, 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(1.5, 1.5, 10, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 6.5, 10, 12));
    p.setPen(QPen(QColor(0, 0, 180), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(4.5, 5), QPointF(12.5, 12.5));
    p.drawPolyline(QPolygonF{{12.5, 8.5}, {12.5, 12.5}, {8.5, 12.5}});
}

void ikonaStop(QPainter& p)
{
    QPolygonF osm;
    for (int k = 0; k < 8; ++k) {
        // Eight corners 45° apart on a radius of 8.5 around (10, 10); starting at 22.5° makes the
        // edges horizontal and vertical, e.g. k = 0 gives about (17.85, 13.25).
        const double a = (22.5 + 45.0 * k) * 3.14159265358979 / 180.0;
        osm << QPointF(10 + 8.5 * std::cos(a), 10 + 8.5 * std::sin(a));
    }
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(210, 20, 20));
    p.drawPolygon(osm);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
}

// Wait: an hourglass.
void ikonaCekat(QPainter& p)
{
    p.setPen(QPen(obrys, 1.2));
    p.setBrush(QColor(250, 240, 200));
    // A single self-crossing polygon through (10, 10) gives the glass's two triangles.
    p.drawPolygon(QPolygonF{{4.5, 2.5}, {15.5, 2.5}, {10, 10}, {15.5, 17.5}, {4.5, 17.5}, {10, 10}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 160, 40));
    p.drawPolygon(QPolygonF{{7, 16.5}, {13, 16.5}, {10, 12.5}});
}

void ikonaVymazatZaznam(QPainter& p)
{
    list(p);
    p.setPen(QPen(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 8.5), QPointF(14, 16));
    p.drawLine(QPointF(14, 8.5), QPointF(6.5, 16));
}

void ikonaZapsatDoZaznamu(QPainter& p)
{
    list(p);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // Three text lines at y 8.5, 11.5 and 14.5.
    for (int y = 8; y <= 14; y += 3)
        p.drawLine(QPointF(6, y + 0.5), QPointF(14, y + 0.5));
    p.setPen(QPen(QColor(0, 0, 170), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 16), QPointF(18, 7));
}

void ikonaZapsatVysledky(QPainter& p)
{
    list(p);
    p.setPen(QPen(QColor(0, 140, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{6.5, 9.5}, {8.5, 11.5}, {12, 7.5}});
    p.drawPolyline(QPolygonF{{6.5, 14.5}, {8.5, 16.5}, {12, 12.5}});
}

// The conditions (green, a diamond) and loops (blue, a circling arrow): the structure itself, its
// begin, its foot and its end.
enum TCastStruktury { csStruktura, csZacatek, csPaticka, csKonec };

// Both choices are made at compile time; the foot returns before any diamond or arrow is drawn,
// the structure itself is the bare shape, and begin and end add their marks over it.
template <bool Podminka, TCastStruktury Cast>
void ikonaStruktury(QPainter& p)
{
    const QColor& barva = Podminka ? zelena : modra;
    if constexpr (Cast == csPaticka) {
        paticka(p, barva);
        return;
    }
    if constexpr (Podminka)
        kosoctverec(p, barva);
    else
        kruhovaSipka(p, barva);
    if constexpr (Cast == csZacatek)
        zacatekStyl(p, barva);
    else if constexpr (Cast == csKonec)
        konecStyl(p, barva);
}

// Save the record: a diskette.
void ikonaUlozitZaznam(QPainter& p)
{
    p.setPen(QPen(QColor(20, 20, 80), 1));
    p.setBrush(QColor(60, 80, 170));
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(6.5, 11.5, 7, 6));
}

// Send the record: an envelope.
void ikonaOdeslatZaznam(QPainter& p)
{
    p.setPen(QPen(obrys, 1));
    p.setBrush(QColor(255, 250, 230));
    p.drawRect(QRectF(1.5, 4.5, 17, 11));
    p.drawPolyline(QPolygonF{{1.5, 4.5}, {10, 11}, {18.5, 4.5}});
}

// The painters in icon number order.
using TKresleniIkony = void (*)(QPainter&);
// The position in this array is the icon number that IkonaAkce takes and that PopisyAkci stores in
// CisloObrazku; the eight structure entries are conditions first, then loops.
constexpr std::array<TKresleniIkony, PocetIkonAkci> kresleniIkon = {
    ikonaPrirazeni,
    ikonaBody,
    ikonaBodyDleCasu,
    ikonaOko,
    ikonaPovolit,
    ikonaZakazat,
    ikonaKonecStranky,
    ikonaVolaniStranky,
    ikonaStop,
    ikonaCekat,
    ikonaVymazatZaznam,
    ikonaZapsatDoZaznamu,
    ikonaZapsatVysledky,
    ikonaStruktury<true, csStruktura>,
    ikonaStruktury<true, csZacatek>,
    ikonaStruktury<true, csPaticka>,
    ikonaStruktury<true, csKonec>,
    ikonaStruktury<false, csStruktura>,
    ikonaStruktury<false, csZacatek>,
    ikonaStruktury<false, csPaticka>,
    ikonaStruktury<false, csKonec>,
    ikonaUlozitZaznam,
    ikonaOdeslatZaznam,
};

// Gives every icon the same base font before its painter runs; a number outside the table leaves
// the image transparent.
void nakresli(QPainter& p, int i)
{
    QFont f = p.font();
    f.setFamily(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    if (i >= 0 && i < PocetIkonAkci)
        kresleniIkon[static_cast<size_t>(i)](p);
}

std::array<QPixmap, PocetIkonAkci> vytvorIkony()
{
    std::array<QPixmap, PocetIkonAkci> ikony;
    for (int i = 0; i < PocetIkonAkci; ++i) {
        QImage img(VelikostIkonyAkce, VelikostIkonyAkce, QImage::Format_ARGB32_Premultiplied);
        // The image must be cleared first, because a new QImage's contents are undefined;
        // untouched pixels then stay see-through.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        nakresli(p, i);
        // Painting is finished before the image is converted to a pixmap.
        p.end();
        ikony[static_cast<size_t>(i)] = QPixmap::fromImage(img);
    }
    return ikony;
}

} // namespace

int IndexObrazkuAkce(const QString& kod, int styl)
{
    for (const TPopisAkce& a : PopisyAkci)
        if (a.Kod == kod)
            return a.CisloObrazku + (styl == 1 && a.RidiciStruktura ? 1 : 0);
    return -1;
}

const QPixmap& IkonaAkce(int index)
{
    // Built on the first call only; the empty pixmap is static too, so the returned reference
    // stays valid for any index.
    static const std::array<QPixmap, PocetIkonAkci> ikony = vytvorIkony();
    static const QPixmap zadna;
    return index >= 0 && index < PocetIkonAkci ? ikony[static_cast<size_t>(index)] : zadna;
}
