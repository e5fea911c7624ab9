#pragma once
// The shadow and highlight of a text.
#include "Graphics.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;

enum TDirection : std::uint8_t { diNone, diUp, diDown, diLeft, diRight, diUpLeft, diUpRight, diDownLeft, diDownRight };

struct TDirectionOffset {
    int dx, dy;
};
// Unit offset of each direction, y growing downwards.
TDirectionOffset DirectionOffset(TDirection direction);

class TTextEffects {
public:
    TTextEffects() = default;
    TTextEffects(const TTextEffects& other) { Assign(other); }
    TTextEffects& operator=(const TTextEffects& other) { Assign(other); return *this; }

    TColor ShadowColor() const { return m_shadowColor; }
    std::uint8_t ShadowDepth() const { return m_shadowDepth; }
    TDirection ShadowDirection() const { return m_shadowDirection; }
    TColor HighlightColor() const { return m_highlightColor; }
    std::int32_t HighlightDepth() const { return m_highlightDepth; }
    TDirection HighlightDirection() const { return m_highlightDirection; }

    void SetShadowColor(TColor v);
    void SetShadowDepth(std::uint8_t v);
    void SetShadowDirection(TDirection v);
    void SetHighlightColor(TColor v);
    void SetHighlightDepth(std::int32_t v);
    void SetHighlightDirection(TDirection v);

    // Copies the values through the setters; the callback stays the owner's.
    void Assign(const TTextEffects& source);
    void Changed();
    bool SameValues(const TTextEffects& o) const;

    std::function<void(TTextEffects*)> OnChange;

private:
    TColor m_shadowColor = clBtnShadow;
    std::uint8_t m_shadowDepth = 0;
    TDirection m_shadowDirection = diNone;
    TColor m_highlightColor = clBtnHighlight;
    std::int32_t m_highlightDepth = 0;
    TDirection m_highlightDirection = diNone;
};

// Draws the text in the rectangle with DrawText and the format bits, after the shadow and the
// highlight passes of the effects; with calcOnly nothing is drawn and only the rectangles are
// computed. resultRect receives the rectangle that all passes cover. With an effect the
// painter's font becomes the given font; without one only its colour is taken, so a caller
// sets the painter's font first.
void DrawTextEffects(QPainter& canvas, const QString& text, const QRect& rect, unsigned format, const TFont& font,
                     const TTextEffects& effects, bool calcOnly, QRect& resultRect);
