/*
 * Keeps a gradient's settings and reports changes through OnChange. The colour and style setters
 * report only real changes. DrawGradient sends a style to its fill routine. The copy constructor
 * runs Assign before any callback is set, so it reports nothing.
 */
#include "Gradient.h"

#include "Dialogs.h"
#include "DrawGradientUnit.h"

void TGradient::SetBackgroundColor(TColor v) { if (m_backgroundColor != v) { m_backgroundColor = v; Changed(); } }
void TGradient::SetSpreadColor(TColor v) { if (m_spreadColor != v) { m_spreadColor = v; Changed(); } }
void TGradient::SetGradientStyle(TGradientStyle v) { if (m_gradientStyle != v) { m_gradientStyle = v; Changed(); } }
void TGradient::SetGradientSteps(int v)
{
    if (v < 1 || v > 4096) {
        ShowMessage(QStringLiteral("Value must be between 1 and 4096!"));
        return;
    }
    // After the check above, the value fits the 16-bit field unchanged.
    m_gradientSteps = static_cast<std::uint16_t>(v);
    Changed();
}

void TGradient::Assign(const TGradient& s)
{
    SetBackgroundColor(s.m_backgroundColor);
    SetSpreadColor(s.m_spreadColor);
    SetGradientStyle(s.m_gradientStyle);
    // The source's steps came through this setter and are in range, so no message appears. The
    // callback still fires at least once.
    SetGradientSteps(s.m_gradientSteps);
}

void TGradient::Changed()
{
    if (OnChange)
        OnChange(this);
}

bool TGradient::SameValues(const TGradient& o) const
{
    return m_backgroundColor == o.m_backgroundColor && m_spreadColor == o.m_spreadColor &&
           m_gradientStyle == o.m_gradientStyle && m_gradientSteps == o.m_gradientSteps;
}

void DrawGradient(QPainter& canvas, int width, int height, TColor color1, TColor color2, std::uint16_t steps,
                  TGradientStyle style)
{
    switch (style) {
    case grdVerticalSpread:
        DrawVerticalSpread(canvas, width, height, color1, color2, steps);
        break;
    case grdMiddleSpread:
        DrawMiddleSpread(canvas, width, height, color1, color2, steps);
        break;
    case grdHorizontalSpread:
        DrawHorizontalSpread(canvas, width, height, color1, color2, steps);
        break;
    case grdCenterSpread:
        DrawCenterSpread(canvas, width, height, color1, color2, steps);
        break;
    case grdDiagonalSpread:
        DrawDiagonalSpread(canvas, width, height, color1, color2, steps);
        break;
    case grdReDiagonalSpread:
        DrawReDiagonalSpread(canvas, width, height, color1, color2, steps);
        break;
    case grdOutSpread:
        DrawOutSpread(canvas, width, height, color1, color2, steps);
        break;
    }
}
