/*
 * Draws a text with an optional shadow copy and highlight copy, each offset from it by a direction
 * and a depth. TTextEffects holds the six values and reports each real change through OnChange.
 * DirectionOffset turns a direction into a unit step. DrawTextEffects moves a working rectangle to
 * leave room for copies reaching up or left, then draws the shadow, the highlight and the text in
 * that order, and unites their rectangles.
 */
#include "TextEffects.h"

#include <QPainter>
#include <algorithm>

TDirectionOffset DirectionOffset(TDirection direction)
{
    // Indexed in the enum's order, diNone first: diUpRight (6) gives {1, -1}, one pixel right and
    // one up.
    static constexpr TDirectionOffset table[] = {{0, 0}, {0, -1}, {0, 1},  {-1, 0}, {1, 0},
                                                 {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // Any value past diDownRight, such as a cast integer, yields no offset instead of reading past
    // the table.
    return direction <= diDownRight ? table[direction] : TDirectionOffset{0, 0};
}

// Each setter calls OnChange only when the value really differs, so assigning equal values
// notifies nothing.
void TTextEffects::SetShadowColor(TColor v) { if (m_shadowColor != v) { m_shadowColor = v; Changed(); } }
void TTextEffects::SetShadowDepth(std::uint8_t v) { if (m_shadowDepth != v) { m_shadowDepth = v; Changed(); } }
void TTextEffects::SetShadowDirection(TDirection v) { if (m_shadowDirection != v) { m_shadowDirection = v; Changed(); } }
void TTextEffects::SetHighlightColor(TColor v) { if (m_highlightColor != v) { m_highlightColor = v; Changed(); } }
void TTextEffects::SetHighlightDepth(std::int32_t v) { if (m_highlightDepth != v) { m_highlightDepth = v; Changed(); } }
void TTextEffects::SetHighlightDirection(TDirection v) { if (m_highlightDirection != v) { m_highlightDirection = v; Changed(); } }

// A listener gets one OnChange call for each field that differs, so one copy may bring up to six
// calls.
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

namespace {

// Only these directions put a pass above or left of the text, so only their depths need room
// reserved.
bool PointsUp(TDirection d) { return d == diUp || d == diUpLeft || d == diUpRight; }
bool PointsLeft(TDirection d) { return d == diLeft || d == diUpLeft || d == diDownLeft; }

// Restores the painter's brush and background whatever happens to the drawing.
class TBrushKeeper {
public:
    explicit TBrushKeeper(QPainter& canvas) : m_canvas(canvas), m_brush(canvas.brush()), m_mode(canvas.backgroundMode()) {}
    // The pen and font are not restored: the caller's pen ends as the text colour.
    ~TBrushKeeper()
    {
        m_canvas.setBrush(m_brush);
        m_canvas.setBackgroundMode(m_mode);
    }

private:
    QPainter& m_canvas;
    QBrush m_brush;
    Qt::BGMode m_mode;
};

} // namespace

void DrawTextEffects(QPainter& canvas, const QString& text, const QRect& rect, unsigned format, const TFont& font,
                     const TTextEffects& effects, bool calcOnly, QRect& resultRect)
{
    const TBrushKeeper keeper(canvas);
    const QColor textColor = ToQColor(font.Color);
    if (calcOnly)
        format |= DT_CALCRECT;

    const bool withEffects = effects.ShadowDirection() != diNone || effects.HighlightDirection() != diNone;
    int dx = 0, dy = 0;
    if (withEffects) {
        // The room is the deepest pass reaching above or left. With a shadow diUpLeft of depth 2
        // and a highlight diDown of depth 1, dy = dx = 2. Left-aligned, the text drops two pixels
        // and the shadow lands on the rectangle's own corner.
        dy = std::max<int>(PointsUp(effects.ShadowDirection()) ? effects.ShadowDepth() : 0,
                           PointsUp(effects.HighlightDirection()) ? effects.HighlightDepth() : 0);
        dx = std::max<int>(PointsLeft(effects.ShadowDirection()) ? effects.ShadowDepth() : 0,
                           PointsLeft(effects.HighlightDirection()) ? effects.HighlightDepth() : 0);
    }
    QRect work = rect;
    // Right-aligned text moves left by dx and centred text moves only down; every other format
    // moves right.
    if (format & DT_RIGHT)
        work.translate(-dx, dy);
    else if (format & DT_CENTER)
        work.translate(0, dy);
    else
        work.translate(dx, dy);

    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);

    QRect result;
    if (withEffects) {
        canvas.setFont(font.ToQFont());
        canvas.setPen(textColor);
        auto pass = [&](TDirection direction, int depth, TColor color) {
            QRect r = work;
            const TDirectionOffset o = DirectionOffset(direction);
            r.translate(depth * o.dx, depth * o.dy);
            // A pass of depth 0 keeps the pen it has and draws on the working rectangle itself.
            if (depth > 0)
                canvas.setPen(ToQColor(color));
            DrawText(canvas, text, r, format);
            return r;
        };
        // The shadow goes first and the highlight over it; the text is drawn last so it stays on
        // top, and the united rectangle covers every pass.
        result = pass(effects.ShadowDirection(), effects.ShadowDepth(), effects.ShadowColor());
        result = result.united(pass(effects.HighlightDirection(), effects.HighlightDepth(), effects.HighlightColor()));
    }
    canvas.setPen(textColor);
    QRect r = work;
    DrawText(canvas, text, r, format);
    resultRect = withEffects ? result.united(r) : r;
}
