#pragma once
// The settings of a gradient fill.
#include "Graphics.h"

#include <cstdint>
#include <functional>

class QPainter;

enum TGradientStyle : std::uint8_t {
    grdVerticalSpread,
    grdMiddleSpread,
    grdHorizontalSpread,
    grdCenterSpread,
    grdDiagonalSpread,
    grdReDiagonalSpread,
    grdOutSpread,
};

class TGradient {
public:
    TGradient() = default;
    TGradient(const TGradient& other) { Assign(other); }
    TGradient& operator=(const TGradient& other) { Assign(other); return *this; }

    TColor BackgroundColor() const { return m_backgroundColor; }
    TColor SpreadColor() const { return m_spreadColor; }
    TGradientStyle GradientStyle() const { return m_gradientStyle; }
    std::uint16_t GradientSteps() const { return m_gradientSteps; }

    void SetBackgroundColor(TColor v);
    void SetSpreadColor(TColor v);
    void SetGradientStyle(TGradientStyle v);
    // Accepts 1 to 4096; anything else shows a message and keeps the old value. An accepted
    // value always counts as a change, also when it equals the old one.
    void SetGradientSteps(int v);

    // Copies the values through the setters; the callback stays the owner's.
    void Assign(const TGradient& source);
    void Changed();
    bool SameValues(const TGradient& o) const;

    std::function<void(TGradient*)> OnChange;

private:
    TColor m_backgroundColor = clBlue;
    TColor m_spreadColor = clAqua;
    TGradientStyle m_gradientStyle = grdHorizontalSpread;
    std::uint16_t m_gradientSteps = 50;
};

// The fill of the given style over width x height pixels from the painter's origin; a value
// outside the seven styles draws nothing.
void DrawGradient(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps,
                  TGradientStyle style);
