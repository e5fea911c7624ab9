#include "Graphics.h"

#include <algorithm>
#include <cstdint>

#include <QFontMetrics>
#include <QPainter>

namespace {

// The classic Windows scheme, which the tests' colours were designed against.
constexpr TColor kSystemColors[] = {
    0xC8D0D4, // scroll bar
    0xA56E3A, // desktop
    0x6A240A, // active caption
    0x808080, // inactive caption
    0xC8D0D4, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC8D0D4, // active border
    0xC8D0D4, // inactive border
    0x808080, // application workspace
    0x6A240A, // highlight
    0xFFFFFF, // highlight text
    0xC8D0D4, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC8D0D4, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3D dark shadow
    0xC8D0D4, // 3D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background
};

} // namespace

TColor ColorToRGB(TColor color)
{
    if (color < 0) {
        const int index = color & 0xFF;
        if (index < static_cast<int>(std::size(kSystemColors)))
            return kSystemColors[index];
        return 0;
    }
    return color & 0xFFFFFF;
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

int TFont::PixelHeight() const
{
    // A positive size is in points; a negative one is a character height in pixels.
    const std::int64_t size = Size;
    const std::int64_t pixels = size >= 0 ? (size * 96 + 36) / 72 : -size;
    return static_cast<int>(std::min<std::int64_t>(pixels, MaxFontPixels));
}

QFont TFont::ToQFont() const
{
    QString family = Name;
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0)
        family = QStringLiteral("Liberation Sans");
    QFont f(family);
    f.setPixelSize(qMax(1, PixelHeight()));
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    return f;
}

namespace {

int QtTextFlags(unsigned format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString LinesOf(const QString& text, unsigned format)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (format & DT_SINGLELINE)
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// The text's size as laid out for the rectangle.
QSize TextSize(const QFontMetrics& fm, const QString& lines, const QRect& rect, unsigned format)
{
    if (lines.isEmpty())
        return QSize(0, fm.height());
    const int flags = QtTextFlags(format) & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom);
    const int w = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE) ? qMax(1, rect.width()) : 1 << 20;
    return fm.boundingRect(QRect(0, 0, w, 1 << 20), flags, lines).size();
}

} // namespace

QRect CalcTextRect(const QFont& font, const QString& text, const QRect& rect, unsigned format)
{
    const QSize size = TextSize(QFontMetrics(font), LinesOf(text, format), rect, format);
    return QRect(rect.topLeft(), size);
}

int DrawText(QPainter& canvas, const QString& text, QRect& rect, unsigned format)
{
    const QString lines = LinesOf(text, format);
    const QSize size = TextSize(canvas.fontMetrics(), lines, rect, format);
    if (format & DT_CALCRECT) {
        rect = QRect(rect.topLeft(), size);
        return size.height();
    }
    const Qt::BGMode mode = canvas.backgroundMode();
    canvas.setBackgroundMode(Qt::TransparentMode);
    const bool clip = !(format & DT_NOCLIP);
    if (clip) {
        canvas.save();
        canvas.setClipRect(rect, canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    // Without clipping the text may leave the rectangle; lay it out in a rectangle large enough.
    QRect box = rect;
    if (!clip) {
        box.setWidth(qMax(box.width(), size.width()));
        box.setHeight(qMax(box.height(), size.height()));
    }
    QRect drawn;
    canvas.drawText(box, QtTextFlags(format), lines, &drawn);
    if (clip)
        canvas.restore();
    canvas.setBackgroundMode(mode);
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
        return drawn.bottom() + 1 - rect.top();
    return size.height();
}
