#include "TextEffects.h"

TDirectionOffset DirectionOffset(TDirection direction)
{
    static constexpr TDirectionOffset table[] = {{0, 0}, {0, -1}, {0, 1},  {-1, 0}, {1, 0},
                                                 {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    return direction <= diDownRight ? table[direction] : TDirectionOffset{0, 0};
}

void TTextEffects::SetShadowColor(TColor v) { if (m_shadowColor != v) { m_shadowColor = v; Changed(); } }
void TTextEffects::SetShadowDepth(std::uint8_t v) { if (m_shadowDepth != v) { m_shadowDepth = v; Changed(); } }
void TTextEffects::SetShadowDirection(TDirection v) { if (m_shadowDirection != v) { m_shadowDirection = v; Changed(); } }
void TTextEffects::SetHighlightColor(TColor v) { if (m_highlightColor != v) { m_highlightColor = v; Changed(); } }
void TTextEffects::SetHighlightDepth(std::int32_t v) { if (m_highlightDepth != v) { m_highlightDepth = v; Changed(); } }
void TTextEffects::SetHighlightDirection(TDirection v) { if (m_highlightDirection != v) { m_highlightDirection = v; Changed(); } }

void TTextEffects::Assign(const TTextEffects& s)
{
    SetHighlightDirection(s.m_highlightDirection);
    SetHighlightDepth(s.m_highlightDepth);
    SetHighlightColor(s.m_highlightColor);
    SetShadowDirection(s.m_shadowDirection);
    SetShadowDepth(s.m_shadowDepth);
    SetShadowColor(s.m_shadowColor);
}

void TTextEffects::Changed()
{
    if (OnChange)
        OnChange(this);
}

bool TTextEffects::SameValues(const TTextEffects& o) const
{
    return m_shadowColor == o.m_shadowColor && m_shadowDepth == o.m_shadowDepth &&
           m_shadowDirection == o.m_shadowDirection && m_highlightColor == o.m_highlightColor &&
           m_highlightDepth == o.m_highlightDepth && m_highlightDirection == o.m_highlightDirection;
}
