#include "Gradient.h"

void TGradient::SetBackgroundColor(TColor v) { if (m_backgroundColor != v) { m_backgroundColor = v; Changed(); } }
void TGradient::SetSpreadColor(TColor v) { if (m_spreadColor != v) { m_spreadColor = v; Changed(); } }
void TGradient::SetGradientStyle(TGradientStyle v) { if (m_gradientStyle != v) { m_gradientStyle = v; Changed(); } }
void TGradient::SetGradientSteps(std::uint16_t v) { if (m_gradientSteps != v) { m_gradientSteps = v; Changed(); } }

void TGradient::Assign(const TGradient& s)
{
    SetBackgroundColor(s.m_backgroundColor);
    SetSpreadColor(s.m_spreadColor);
    SetGradientStyle(s.m_gradientStyle);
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
