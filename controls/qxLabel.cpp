/*
 * Draws a text caption in a widget, either as laid-out lines or as one line turned by a
 * whole-degree angle, with optional shadow and highlight passes from TTextEffects, and resizes the
 * widget to fit when auto-size is on. Each setter stores its property, calls AdjustBounds when the
 * size depends on it, and requests a repaint. AdjustBounds and Paint measure the caption the same
 * way (CaptionLines and LinesHeight for unrotated text, RotatedText and the turned box for rotated
 * text), so the drawn text fits the sized widget. Paint builds a text rectangle, grows it for
 * rotation, aligns it in the client area, shifts it so effects stay inside, then draws the passes
 * back to front.
 */
#include "qxLabel.h"


#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {

constexpr long double kPi = 3.14159265358979323846L;
// Converts degrees to radians in long double precision, e.g. 90 gives kPi / 2.
long double Rad(long double degrees) { return degrees * kPi / 180.0L; }
// Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
int Trunc(long double v) { return static_cast<int>(v); }
// Rounds to the nearest integer under the current rounding mode, e.g. 62.4 gives 62.
int Rnd(long double v) { return static_cast<int>(std::lrint(v)); }

// The diagonals count for both of their sides, so diUpLeft passes both PointsLeft and PointsUp.
bool PointsLeft(TDirection d) { return d == diLeft || d == diUpLeft || d == diDownLeft; }
bool PointsRight(TDirection d) { return d == diRight || d == diUpRight || d == diDownRight; }
bool PointsUp(TDirection d) { return d == diUp || d == diUpLeft || d == diUpRight; }
bool PointsDown(TDirection d) { return d == diDown || d == diDownLeft || d == diDownRight; }

// Effects add size and extra passes only when this is true, whatever their depths.
bool HasDirection(const TTextEffects& fx) { return fx.ShadowDirection() != diNone || fx.HighlightDirection() != diNone; }

// How far the effects reach beyond the text on each side.
struct TEffectExtents {
    int left = 0, right = 0, up = 0, down = 0;
};
// For each side, takes the larger depth of the passes pointing that way; a pass pointing elsewhere
// adds 0. Example: shadow diDownRight depth 3 and highlight diUpLeft depth 1 give left 1, right 3,
// up 1, down 3.
TEffectExtents Extents(const TTextEffects& fx)
{
    auto reach = [&](bool (*test)(TDirection)) {
        return std::max(test(fx.ShadowDirection()) ? int(fx.ShadowDepth()) : 0,
                        test(fx.HighlightDirection()) ? fx.HighlightDepth() : 0);
    };
    return {reach(PointsLeft), reach(PointsRight), reach(PointsUp), reach(PointsDown)};
}

// Offsets of the two passes along one axis: highlight X and shadow S.
struct TPassOffsets {
    int X, S;
};
// Each offset is the pass's depth times its direction's x step from DirectionOffset, so it is
// signed.
TPassOffsets Horizontal(const TTextEffects& fx)
{
    return {fx.HighlightDepth() * DirectionOffset(fx.HighlightDirection()).dx,
            int(fx.ShadowDepth()) * DirectionOffset(fx.ShadowDirection()).dx};
}
TPassOffsets Vertical(const TTextEffects& fx)
{
    return {fx.HighlightDepth() * DirectionOffset(fx.HighlightDirection()).dy,
            int(fx.ShadowDepth()) * DirectionOffset(fx.ShadowDirection()).dy};
}
// Room one axis needs for both passes: offsets on opposite sides need the distance between them (X
// = -1, S = 3 gives 4); otherwise the larger magnitude suffices (X = 2, S = 3 gives 3; X = 0, S =
// -2 gives 2).
int Span(TPassOffsets o)
{
    if (o.X != 0 && o.S != 0 && (o.X < 0) != (o.S < 0))
        return std::abs(o.X - o.S);
    return std::max(std::abs(o.X), std::abs(o.S));
}

// The height of an auto-sized unrotated caption of the given (non-empty) lines. The drawing lays
// the lines out at the font's own line pitch, which holds the leading and fractions of a pixel;
// lines x height would cut the descenders of the last line by what the lines above it add. A
// caption of one line keeps the height of the font.
int LinesHeight(const QFont& font, const QStringList& lines)
{
    const int h = QFontMetrics(font).height();
    // With no lines the height is 0; with one line it is the font's height.
    if (lines.size() < 2)
        return int(lines.size()) * h;
    // Lays the joined lines out in a 2^20 square, so nothing wraps, and keeps the larger of that
    // height and lines x height.
    const QRect laidOut = CalcTextRect(font, lines.join(QLatin1Char('\n')), QRect(0, 0, 1 << 20, 1 << 20),
                                       DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    return std::max(int(lines.size()) * h, laidOut.height());
}

} // namespace

TqxLabel::TqxLabel(QWidget* parent) : QWidget(parent)
{
    // Edits made directly on the effects only repaint; the size is re-fitted only through
    // SetTextEffects.
    m_textEffects.OnChange = [this](TTextEffects*) {
        if (!Loading)
            update();
    };
    // SetAutoSize also forces the top layout, but calls AdjustBounds only when the flag changes;
    // as m_autoSize starts true, the next line does the first sizing.
    SetAutoSize(true);
    AdjustBounds();
}

TqxLabel::~TqxLabel() = default;

int TqxLabel::ReducedAngle(int angle)
{
    // The C++ remainder keeps the dividend's sign: -90 % 360 is -90, plus 360 gives 270; 720 gives
    // 0.
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

QStringList TqxLabel::CaptionLines(const QString& caption)
{
    QStringList lines;
    QString piece;
    // Every CR or LF ends a piece, so CR LF pairs and blank lines leave no empty entries:
    // "a\r\n\r\nb" gives "a" and "b".
    for (const QChar c : caption) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (!piece.isEmpty())
                lines << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        lines << piece;
    return lines;
}

QString TqxLabel::RotatedText(const QString& caption)
{
    // Text-out has no line breaks: a rotated caption ends at its first one.
    qsizetype end = 0;
    // Stops at the first CR or LF; a caption starting with a line break gives an empty text.
    while (end < caption.size() && caption[end] != QLatin1Char('\r') && caption[end] != QLatin1Char('\n'))
        ++end;
    return caption.left(end);
}

void TqxLabel::SetCaption(const QString& caption)
{
    // An equal caption neither re-measures nor repaints.
    if (caption != m_caption) {
        m_caption = caption;
        AdjustBounds();
        update();
    }
}

void TqxLabel::SetFont(const TFont& font)
{
    // Always re-measures, and clears m_parentFont so the label keeps this font.
    m_font = font;
    m_parentFont = false;
    AdjustBounds();
    update();
}

void TqxLabel::SetColor(TColor value)
{
    // The background colour does not affect the size, so only a repaint follows; clearing
    // m_parentColor makes Paint use this colour.
    m_color = value;
    m_parentColor = false;
    update();
}

void TqxLabel::SetParentColor(bool value)
{
    if (value != m_parentColor) {
        m_parentColor = value;
        update();
    }
}

void TqxLabel::SetTransparent(bool value)
{
    if (value != m_transparent) {
        m_transparent = value;
        update();
    }
}

void TqxLabel::SetWordWrap(bool value)
{
    if (value != m_wordWrap) {
        m_wordWrap = value;
        AdjustBounds();
        update();
    }
}

void TqxLabel::SetShowAccelChar(bool value)
{
    if (value != m_showAccelChar) {
        m_showAccelChar = value;
        AdjustBounds();
        update();
    }
}

// Layout and alignment only move the text inside the current rectangle, so the size is not
// re-fitted.
void TqxLabel::SetLayout(TTextLayout value)
{
    if (value != m_layout) {
        m_layout = value;
        update();
    }
}

void TqxLabel::SetAlignment(TAlignment value)
{
    if (value != m_alignment) {
        m_alignment = value;
        update();
    }
}

void TqxLabel::SetAutoSize(bool value)
{
    // Turning auto-size on resets the layout to top even when the flag was already set, and the
    // repaint runs either way.
    if (value)
        m_layout = tlTop;
    if (value != m_autoSize) {
        m_autoSize = value;
        AdjustBounds();
    }
    update();
}

void TqxLabel::SetAngle(int value)
{
    // The angle is stored unreduced; AdjustBounds and Paint reduce it themselves.
    if (value != m_angle) {
        m_angle = value;
        m_cos = std::cos(Rad(value));
        m_sin = std::sin(Rad(value));
        AdjustBounds();
        update();
    }
}

void TqxLabel::SetAntialiasing(bool value)
{
    if (value != m_antialiasing) {
        m_antialiasing = value;
        AdjustBounds();
        update();
    }
}

void TqxLabel::SetTextEffects(const TTextEffects& value)
{
    // Effects widen the auto-size, so the size is re-fitted after copying them.
    m_textEffects.Assign(value);
    AdjustBounds();
    update();
}

void TqxLabel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The enabled state switches the engraved passes, and a new parent can change the ParentColor
    // background.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ParentChange)
        update();
}

void TqxLabel::AdjustBounds()
{
    // Without auto-size the size stays as the caller set it.
    if (!m_autoSize)
        return;
    const QFontMetrics fm(m_font.ToQFont());
    const int h = fm.height();
    int width = 0, height = 0;
    // The bounding box of the w x h text box turned by the angle, plus one pixel. Example: w 100,
    // h 20, 30 degrees: cos 0.866, sin 0.5, width Trunc(86.6 + 1 + 10) = 97, height Trunc(50 + 1 +
    // 17.3) = 68.
    if (m_angle != 0) {
        const int w = fm.horizontalAdvance(RotatedText(m_caption));
        const long double a = Rad(ReducedAngle(m_angle));
        const long double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        width = Trunc(c * w + 1 + s * h);
        height = Trunc(s * w + 1 + c * h);
        // Rotated text adds each side's full reach from Extents; unrotated text below adds Span
        // per axis.
        if (HasDirection(m_textEffects)) {
            const TEffectExtents e = Extents(m_textEffects);
            width += e.left + e.right;
            height += e.up + e.down;
        }
    } else {
        // The width is that of the widest line.
        const QStringList lines = CaptionLines(m_caption);
        for (const QString& line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
        height = LinesHeight(m_font.ToQFont(), lines);
        if (HasDirection(m_textEffects)) {
            width += Span(Horizontal(m_textEffects));
            height += Span(Vertical(m_textEffects));
        }
    }
    // resize keeps the widget's position.
    resize(width, height);
}

void TqxLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

namespace {

unsigned LabelFlags(TAlignment alignment, bool wordWrap, bool showAccelChar)
{
    // Maps alignment to the DT_ flags, always expands tabs, wraps words on request, and adds
    // DT_NOPREFIX when accelerator characters are not shown.
    unsigned flags = alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
    flags |= DT_EXPANDTABS;
    if (wordWrap)
        flags |= DT_WORDBREAK;
    if (!showAccelChar)
        flags |= DT_NOPREFIX;
    return flags;
}

// Where the rotated text starts inside its grown rectangle (a is the reduced angle, w and h the
// text's width and the font's height); nothing for an unrotated one.
QPoint RotatedStart(int a, int w, int h)
{
    // Offset of the turned line's drawing origin within its grown box, chosen by quadrant. Example
    // 90 degrees, w 100: dy = 101, dx 0. Example 180 degrees: dx = w + 1 and dy = h + 1.
    int dx = 0, dy = 0;
    if (a == 0)
        return {};
    const long double r = Rad(a);
    if (a <= 90) {
        dy = Trunc(std::sin(r) * w) + 1;
    } else if (a <= 180) {
        dx = Trunc(-std::cos(r) * w) + 1;
        dy = Trunc(std::cos(Rad(180 - a)) * h + std::sin(r) * w) + 1;
    } else if (a <= 270) {
        dx = Trunc(std::sin(Rad(a - 180)) * h - std::cos(r) * w) + 1;
        dy = Trunc(std::sin(Rad(270 - a)) * h) + 1;
    } else {
        dx = Trunc(std::sin(Rad(360 - a)) * h) + 1;
    }
    return {dx, dy};
}

// Moves the text rectangle T to its place in the client rectangle C.
void AlignText(QRect& T, const QRect& C, TAlignment alignment, TTextLayout layout)
{
    // Right alignment puts T flush with C's right edge; centring rounds half the difference.
    // Example: C width 200, text 76: 100 - 38 = 62.
    const int tw = T.width(), th = T.height();
    int left = C.left(), top = C.top();
    if (alignment == taRightJustify)
        left = C.left() + C.width() - tw;
    else if (alignment == taCenter)
        left = C.left() + Rnd(C.width() / 2.0L - tw / 2.0L);
    if (layout == tlBottom)
        top = C.top() + C.height() - th;
    else if (layout == tlCenter)
        top = C.top() + Rnd(C.height() / 2.0L - th / 2.0L);
    T.moveTo(left, top);
}

// Effects that point out of the aligned side would be cut off: moves the text inwards.
void KeepEffectsInside(QRect& T, const TTextEffects& fx, TAlignment alignment, TTextLayout layout)
{
    // Left-aligned text with a pass pointing left moves right by minus the smaller offset (X = -2,
    // S = 3 gives 2); right-aligned text moves left by the larger offset (3). The vertical case
    // works the same way.
    const TPassOffsets hz = Horizontal(fx), vt = Vertical(fx);
    const TDirection sd = fx.ShadowDirection(), hd = fx.HighlightDirection();
    if (alignment == taLeftJustify && (PointsLeft(sd) || PointsLeft(hd)))
        T.translate(-std::min(hz.X, hz.S), 0);
    else if (alignment == taRightJustify && (PointsRight(sd) || PointsRight(hd)))
        T.translate(-std::max(hz.X, hz.S), 0);
    if (layout == tlTop && (PointsUp(sd) || PointsUp(hd)))
        T.translate(0, -std::min(vt.X, vt.S));
    else if (layout == tlBottom && (PointsDown(sd) || PointsDown(hd)))
        T.translate(0, -std::max(vt.X, vt.S));
}

// One pass of the caption: rotated labels write one line from the start point, the others lay
// the caption out in the rectangle.
struct TCaptionPass {
    QPainter& canvas;
    const QString& text;
    unsigned flags;
    bool rotated;
    int angle; // reduced
    int ascent;

    // A rotated pass moves the origin to r's top-left, turns it counter-clockwise by the angle,
    // and draws with the baseline at the ascent so the text's top sits on the origin; save and
    // restore drop the transform before the next pass.
    void operator()(QRect r, const QColor& color) const
    {
        canvas.setPen(color);
        if (rotated) {
            canvas.save();
            canvas.translate(r.topLeft());
            canvas.rotate(-angle);
            canvas.drawText(0, ascent, text);
            canvas.restore();
        } else {
            DrawText(canvas, text, r, flags);
        }
    }
};

// A disabled label's engraved passes, the effects' shadow and highlight, then the caption itself.
void DrawPasses(const TCaptionPass& pass, const QRect& T, bool enabled, const TTextEffects& fx,
                const QColor& fontColor)
{
    // A disabled label draws a highlight copy one pixel down and right, then a shadow copy in
    // place, giving an engraved look under the final pass.
    if (!enabled) {
        pass(T.translated(1, 1), ToQColor(clBtnHighlight));
        pass(T, ToQColor(clBtnShadow));
    }
    if (HasDirection(fx)) {
        // The shadow is drawn before the highlight, so the highlight lies over it; a pass of zero
        // depth uses the font colour.
        const TDirectionOffset so = DirectionOffset(fx.ShadowDirection());
        pass(T.translated(so.dx * fx.ShadowDepth(), so.dy * fx.ShadowDepth()),
             fx.ShadowDepth() != 0 ? ToQColor(fx.ShadowColor()) : fontColor);
        const TDirectionOffset ho = DirectionOffset(fx.HighlightDirection());
        pass(T.translated(ho.dx * fx.HighlightDepth(), ho.dy * fx.HighlightDepth()),
             fx.HighlightDepth() > 0 ? ToQColor(fx.HighlightColor()) : fontColor);
    }
    // The caption itself goes last so it lies over every other pass.
    pass(T, fontColor);
}

// The unrotated caption's extent: an auto-sized label measures its lines, another one lays the
// caption out in the client rectangle C.
QRect UnrotatedTextRect(QPainter& canvas, const QFont& font, const QString& caption, bool autoSize,
                        const QRect& C, unsigned flags)
{
    // An auto-sized label measures exactly as AdjustBounds did, so the text matches the widget's
    // size.
    if (autoSize) {
        const QFontMetrics fm(font);
        const QStringList lines = TqxLabel::CaptionLines(caption);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        return QRect(0, 0, widest, LinesHeight(font, lines));
    }
    // Otherwise DT_CALCRECT computes the extent with the label's own flags inside C, so wrapping
    // follows C's width.
    QRect T = C;
    DrawText(canvas, caption, T, flags | DT_CALCRECT);
    return T;
}

} // namespace

void TqxLabel::Paint(QPainter& canvas)
{
    QFont font = m_font.ToQFont();
    const QColor fontColor = ToQColor(m_font.Color);
    canvas.setFont(font);
    const unsigned flags = LabelFlags(m_alignment, m_wordWrap, m_showAccelChar);

    const QFontMetrics fm(font);
    const int h = fm.height();
    const bool rotated = m_angle != 0;
    const QString text = rotated ? RotatedText(m_caption) : m_caption;
    // Only rotated text needs its width here; unrotated text measures an empty string, 0, since
    // its rectangle comes from UnrotatedTextRect.
    const int w = fm.horizontalAdvance(rotated ? text : QString());
    const QRect C = rect();
    QRect T = rotated ? QRect(0, 0, w, h) : UnrotatedTextRect(canvas, font, m_caption, m_autoSize, C, flags);

    // A transparent label leaves the background unpainted; with ParentColor and a parent it takes
    // the parent's window colour, otherwise its own Color.
    if (!m_transparent) {
        const QColor background = m_parentColor && parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                                   : ToQColor(m_color);
        canvas.fillRect(C, background);
    }
    canvas.setBrush(Qt::NoBrush);

    const int a = ReducedAngle(m_angle);
    const QPoint start = RotatedStart(a, w, h);
    // T grows by the start offset so that alignment places the whole turned box.
    if (a != 0) {
        T.setRight(T.right() + start.x());
        T.setBottom(T.bottom() + start.y());
    }
    AlignText(T, C, m_alignment, m_layout);
    if (HasDirection(m_textEffects))
        KeepEffectsInside(T, m_textEffects, m_alignment, m_layout);

    // The antialiasing choice is set only after measuring, so it affects drawing but not the
    // measured sizes.
    font.setStyleStrategy(m_antialiasing ? QFont::PreferAntialias : QFont::NoAntialias);
    canvas.setFont(font);
    // After alignment, T moves by the start offset so its top-left is the turned line's drawing
    // origin.
    if (a != 0)
        T.translate(start);
    // Rotated passes use only T's top-left; unrotated passes lay the caption out in T.
    DrawPasses(TCaptionPass{canvas, text, flags, rotated, a, fm.ascent()}, T, isEnabled(), m_textEffects, fontColor);
}
