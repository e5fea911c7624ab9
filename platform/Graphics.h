#pragma once
// Colours and fonts as the stored files and the controls know them.
//
// TColor is a 32-bit value with red in the low byte, green in the second and blue in the third,
// or a system colour: the top bit set and the system colour's number in the low byte. Anything
// that mixes or steps colours resolves a system colour to RGB first (ColorToRGB).
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

using TColor = std::int32_t;

namespace SysColor {
inline constexpr TColor Base = static_cast<TColor>(0x80000000u);
}

inline constexpr TColor clScrollBar = SysColor::Base | 0;
inline constexpr TColor clBackground = SysColor::Base | 1;
inline constexpr TColor clActiveCaption = SysColor::Base | 2;
inline constexpr TColor clInactiveCaption = SysColor::Base | 3;
inline constexpr TColor clMenu = SysColor::Base | 4;
inline constexpr TColor clWindow = SysColor::Base | 5;
inline constexpr TColor clWindowFrame = SysColor::Base | 6;
inline constexpr TColor clMenuText = SysColor::Base | 7;
inline constexpr TColor clWindowText = SysColor::Base | 8;
inline constexpr TColor clCaptionText = SysColor::Base | 9;
inline constexpr TColor clActiveBorder = SysColor::Base | 10;
inline constexpr TColor clInactiveBorder = SysColor::Base | 11;
inline constexpr TColor clAppWorkSpace = SysColor::Base | 12;
inline constexpr TColor clHighlight = SysColor::Base | 13;
inline constexpr TColor clHighlightText = SysColor::Base | 14;
inline constexpr TColor clBtnFace = SysColor::Base | 15;
inline constexpr TColor clBtnShadow = SysColor::Base | 16;
inline constexpr TColor clGrayText = SysColor::Base | 17;
inline constexpr TColor clBtnText = SysColor::Base | 18;
inline constexpr TColor clInactiveCaptionText = SysColor::Base | 19;
inline constexpr TColor clBtnHighlight = SysColor::Base | 20;
inline constexpr TColor cl3DDkShadow = SysColor::Base | 21;
inline constexpr TColor cl3DLight = SysColor::Base | 22;
inline constexpr TColor clInfoText = SysColor::Base | 23;
inline constexpr TColor clInfoBk = SysColor::Base | 24;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The RGB value of a colour; system colours resolve to the fixed values of the classic scheme.
TColor ColorToRGB(TColor color);
inline int GetRValue(TColor rgb) { return rgb & 0xFF; }
inline int GetGValue(TColor rgb) { return (rgb >> 8) & 0xFF; }
inline int GetBValue(TColor rgb) { return (rgb >> 16) & 0xFF; }
inline TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Font styles as bits.
enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

// The font of a page or a component: name, size in points, colour, character set and style.
// What a screen can show. Positions and sizes that come from a file or a test are kept within
// these bounds before they reach a window, so that a damaged value cannot make painting ask for
// gigabytes; the same for the height of a font.
inline constexpr int MaxScreenExtent = 8192;
inline constexpr int MaxFontPixels = 1000;
inline int ClampScreenPosition(std::int64_t v)
{
    return static_cast<int>(v < -MaxScreenExtent ? -MaxScreenExtent : v > MaxScreenExtent ? MaxScreenExtent : v);
}
inline int ClampScreenSize(std::int64_t v)
{
    return static_cast<int>(v < 0 ? 0 : v > MaxScreenExtent ? MaxScreenExtent : v);
}

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;
    TColor Color = clWindowText;
    std::uint8_t Charset = 1; // the platform's default character set
    TFontStyles Style = 0;

    bool operator==(const TFont&) const = default;
    // The face at 96 logical pixels per inch; "MS Sans Serif" is drawn as Liberation Sans.
    QFont ToQFont() const;
    // Height in pixels of the character cell at 96 dpi, at most MaxFontPixels.
    int PixelHeight() const;
};

// Format bits of DrawText, with the platform's meaning and values.
enum TTextFormat : unsigned {
    DT_TOP = 0,
    DT_LEFT = 0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,     // with DT_SINGLELINE only
    DT_BOTTOM = 0x8,      // with DT_SINGLELINE only
    DT_WORDBREAK = 0x10,  // wrap at word ends to the rectangle's width
    DT_SINGLELINE = 0x20, // line breaks do not break the line
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,  // only measure: right and bottom of the rectangle bound the text
    DT_NOPREFIX = 0x800,  // "&" is an ordinary character, not the accelerator mark
};

// Draws a text in the rectangle with the painter's font and pen colour, without a background.
// Lines break at "\r\n", "\n" and a lone "\r". With DT_CALCRECT nothing is drawn: the rectangle
// keeps its left and top and gets the text's width and height (with DT_WORDBREAK the text is
// wrapped at the rectangle's width first). Returns the height of the text.
int DrawText(QPainter& canvas, const QString& text, QRect& rect, unsigned format);
// The measuring of DrawText with DT_CALCRECT for a font, without a painter.
QRect CalcTextRect(const QFont& font, const QString& text, const QRect& rect, unsigned format);
