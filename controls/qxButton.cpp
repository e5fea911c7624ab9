/*
 * Draws and drives the shaped push button of the pages. Outline functions turn a rectangle and a
 * slope into polygons for the round-rectangle, octagon, arrow and parallelogram shapes. The same
 * outlines feed the window mask and hit test (ButtonShapeRegion) and the bevels and focus mark
 * that DrawButton paints. TqxButtonGlyph slices a glyph strip into up, disabled, down and
 * exclusive images, clears their transparent colour and caches each state's part, and
 * CalcButtonLayout places the glyph and the caption. The button keeps its slope clamped to its
 * size and its mask rebuilt on size, shape and slope changes, and one application-wide focus
 * listener keeps its active look up to date through the set of live buttons.
 */
#include "qxButton.h"

#include "OpakovaniKlaves.h"
#include "Picture.h"
#include "Utils_komp.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

// Nearest integer, halves to even (the default rounding mode).
int Rnd(long double v) { return static_cast<int>(std::lrint(v)); }

QColor Rgb(TColor c) { return ToQColor(c); }
const QColor kWhite(255, 255, 255);
const QColor kGray(128, 128, 128);

QPen LinePen(const QColor& color, int width)
{
    // Lines wider than one pixel get round caps and all lines round joins; 1-pixel lines end flat.
    return QPen(color, width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

void Polyline(QPainter& p, const QPolygon& pts, std::initializer_list<int> order)
{
    QPolygon line;
    for (int i : order)
        line << pts[i];
    p.drawPolyline(line);
}

// A run of consecutive outline indices, wrapping past the closing point.
std::vector<int> Run(int from, int to, int count)
{
    // For example, Run(18, 2, 21) gives 18, 19, 20, 0, 1, 2. The value to must lie in 0..count-1
    // and from must be non-negative.
    std::vector<int> v;
    for (int i = from;; i = (i + 1) % count) {
        v.push_back(i);
        if (i == to)
            break;
    }
    return v;
}

void Polyline(QPainter& p, const QPolygon& pts, const std::vector<int>& order)
{
    QPolygon line;
    for (int i : order)
        line << pts[i];
    p.drawPolyline(line);
}

// Fills (L, T)-(R, B) with the right and bottom edges outside, as the face's fills expect.
void FillArea(QPainter& p, const TqxRect& r, const QColor& color)
{
    // A zero or negative width or height draws nothing, so a rectangle shrunk past itself leaves
    // no fill.
    if (r.Width() > 0 && r.Height() > 0)
        p.fillRect(r.ToQRect(), color);
}

// A rectangle outline over the pixels (L, T)-(R - 1, B - 1).
void Outline(QPainter& p, const TqxRect& r)
{
    // The size is one less on each side because a 1-pixel pen's drawRect covers one more pixel
    // right and below than the rectangle's size.
    if (r.Width() > 0 && r.Height() > 0)
        p.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

// Uses the same one-pixel trim as Outline, so arcs stay on the rectangle's pixels.
QRect EllipseBox(const TqxRect& r) { return QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1); }
// The lower-right half: from the direction of the bottom-left corner counter-clockwise to the
// top-right one; the upper-left half is the rest.
void LowerRightArc(QPainter& p, const TqxRect& r) { p.drawArc(EllipseBox(r), 225 * 16, 180 * 16); }
// Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 45°
// plus 180° is the upper-left half.
void UpperLeftArc(QPainter& p, const TqxRect& r) { p.drawArc(EllipseBox(r), 45 * 16, 180 * 16); }

// The raised frame of a rectangular push button (two bevel edges); leaves r as the inner face.
void PushButtonFrame(QPainter& p, TqxRect& r, bool enabled)
{
    // Below 2 x 2 there is no room for the two edges, and r stays as it is.
    if (r.Width() < 2 || r.Height() < 2)
        return;
    // Each edge draws its left and top lines in the first colour and its right and bottom lines in
    // the second, with rt and b the last pixel inside. The left and top lines stop one pixel
    // short, so the bottom-left and top-right corner pixels take the second colour.
    auto edge = [&](const TqxRect& e, const QColor& topLeft, const QColor& bottomRight) {
        const int l = e.Left, t = e.Top, rt = e.Right - 1, b = e.Bottom - 1;
        p.setPen(topLeft);
        p.drawLine(l, b - 1, l, t);
        p.drawLine(l, t, rt - 1, t);
        p.setPen(bottomRight);
        p.drawLine(rt, t, rt, b);
        p.drawLine(l, b, rt, b);
    };
    // The outer edge is highlight over dark shadow and the inner edge light over shadow. r then
    // shrinks by 2 to the face, which is filled with the system button face colour.
    edge(r, Rgb(clBtnHighlight), Rgb(cl3DDkShadow));
    edge(r.Shrunk(1), Rgb(cl3DLight), Rgb(clBtnShadow));
    r = r.Shrunk(2);
    FillArea(p, r, Rgb(clBtnFace));
    Q_UNUSED(enabled);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Outlines

QPolygon RoundRectOutline(const TqxRect& r, int a)
{
    // Builds 21 points clockwise, starting at the top edge's left end. Each corner gets the two
    // straight-edge ends plus the points at 22.5°, 45° and 67.5° of a circle of radius a centred a
    // pixels in from the corner, and point 20 repeats point 0. With a = 10 and k = 2, s = c = 7
    // (10 × 0.7071 rounded), so point 3 is (R - 3, T + 3). Indices 3 to 14 run over the
    // lower-right half.
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    QPolygon p(21);
    p[0] = {L + a, T};
    p[1] = {R - a, T};
    p[5] = {R, T + a};
    p[6] = {R, B - a};
    p[10] = {R - a, B};
    p[11] = {L + a, B};
    p[15] = {L, B - a};
    p[16] = {L, T + a};
    for (int k = 1; k <= 3; ++k) {
        const long double theta = k * 22.5L * 3.14159265358979323846L / 180.0L;
        const int s = Rnd(a * std::sin(theta));
        const int c = Rnd(a * std::cos(theta));
        p[1 + k] = {R - a + s, T + a - c};
        p[6 + k] = {R - a + c, B - a + s};
        p[11 + k] = {L + a - s, B - a + c};
        p[16 + k] = {L + a - c, T + a - s};
    }
    p[20] = p[0];
    return p;
}

QPolygon OctagonOutline(const TqxRect& r, int a)
{
    // Eight corners run clockwise from the top edge's left end, each cut a pixels along both
    // edges, and point 8 closes the outline.
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    QPolygon p(9);
    p[0] = {L + a, T};
    p[1] = {R - a, T};
    p[2] = {R, T + a};
    p[3] = {R, B - a};
    p[4] = {R - a, B};
    p[5] = {L + a, B};
    p[6] = {L, B - a};
    p[7] = {L, T + a};
    // A slope beyond half the size collapses the opposite edges onto their middle.
    if (R - a < L + a) {
        // For example, L = 0, R = 20 and a = 12 give R - a = 8 < L + a = 12, so the four top and
        // bottom points all move to x = 10.
        const int x = (R - a) + ((L + a) - (R - a)) / 2;
        for (int i : {0, 1, 4, 5})
            p[i].setX(x);
    }
    if (B - a < T + a) {
        const int y = (B - a) + ((T + a) - (B - a)) / 2;
        for (int i : {2, 3, 6, 7})
            p[i].setY(y);
    }
    p[8] = p[0];
    return p;
}

QPolygon ArrowLeftOutline(const TqxRect& r, int a)
{
    // The left arrow's tip is the left middle point and its notch lies a pixels in at the right
    // middle; the right arrow mirrors it. The last point repeats the first.
    const int mid = r.Top + (r.Bottom - r.Top) / 2;
    return QPolygon({QPoint(r.Left + a, r.Top), QPoint(r.Right, r.Top), QPoint(r.Right - a, mid),
                     QPoint(r.Right, r.Bottom), QPoint(r.Left + a, r.Bottom), QPoint(r.Left, mid),
                     QPoint(r.Left + a, r.Top)});
}

QPolygon ArrowRightOutline(const TqxRect& r, int a)
{
    const int mid = r.Top + (r.Bottom - r.Top) / 2;
    return QPolygon({QPoint(r.Left, r.Top), QPoint(r.Right - a, r.Top), QPoint(r.Right, mid),
                     QPoint(r.Right - a, r.Bottom), QPoint(r.Left, r.Bottom), QPoint(r.Left + a, mid),
                     QPoint(r.Left, r.Top)});
}

QPolygon ParallelogramLeftOutline(const TqxRect& r, int a)
{
    // The top edge is cut a pixels short at the right and the bottom edge starts a pixels in at
    // the left, so the sides slant down to the right; the right variant slants the other way.
    return QPolygon({QPoint(r.Left, r.Top), QPoint(r.Right - a, r.Top), QPoint(r.Right, r.Bottom),
                     QPoint(r.Left + a, r.Bottom), QPoint(r.Left, r.Top)});
}

QPolygon ParallelogramRightOutline(const TqxRect& r, int a)
{
    return QPolygon({QPoint(r.Left + a, r.Top), QPoint(r.Right, r.Top), QPoint(r.Right - a, r.Bottom),
                     QPoint(r.Left, r.Bottom), QPoint(r.Left + a, r.Top)});
}

QPolygon ShapeOutline(TButtonShape shape, const TqxRect& r, int a)
{
    // The rectangle and the ellipse have no polygon, and callers take the empty result as such.
    switch (shape) {
    case btsRoundRect: return RoundRectOutline(r, a);
    case btsOctagon: return OctagonOutline(r, a);
    case btsArrowLeft: return ArrowLeftOutline(r, a);
    case btsArrowRight: return ArrowRightOutline(r, a);
    case btsParallelogramLeft: return ParallelogramLeftOutline(r, a);
    case btsParallelogramRight: return ParallelogramRightOutline(r, a);
    case btsRectangle:
    case btsEllipse: break;
    }
    return {};
}

QRegion ButtonShapeRegion(TButtonShape shape, int width, int height, int slope)
{
    // A zero or negative size gives an empty region, which ApplyRegion takes as no mask.
    if (width <= 0 || height <= 0)
        return {};
    if (shape == btsEllipse)
        return QRegion(0, 0, width, height, QRegion::Ellipse);
    QPolygon outline = ShapeOutline(shape, TqxRect{0, 0, width, height}, slope);
    // The rectangle's empty outline also ends here: no region, so the whole widget counts.
    if (outline.isEmpty())
        return {};
    outline.removeLast(); // the closing point
    return QRegion(outline, Qt::WindingFill);
}

// ---------------------------------------------------------------------------------------------
// Glyph strip

void TqxButtonGlyph::Changed()
{
    // All cached state images are dropped, since each depends on the strip, its cut into images
    // and its transparent colour. The owner is told afterwards.
    m_cache.fill(std::nullopt);
    if (OnChange)
        OnChange();
}

void TqxButtonGlyph::SetGlyph(const QImage& glyph)
{
    // Kept as it comes (shared with the picture it was read from, not copied); only an image with
    // an alpha channel is flattened, since a glyph has none.
    m_glyph = glyph.hasAlphaChannel() ? glyph.convertToFormat(QImage::Format_RGB32) : glyph;
    // The transparent colour comes from the strip's bottom-left pixel, or clOlive while there is
    // no strip. The image count is set only when the width is a whole multiple of the height: 64 x
    // 16 gives 4, 80 x 16 gives 5 and falls back to 1, and 50 x 16 keeps the earlier count. The
    // IsEmpty test keeps the height from being a zero divisor.
    m_transparentColor = IsEmpty() ? clOlive : FromQColor(QColor(m_glyph.pixel(0, m_glyph.height() - 1)));
    if (!IsEmpty() && m_glyph.width() % m_glyph.height() == 0) {
        const int n = m_glyph.width() / m_glyph.height();
        m_numGlyphs = n > 4 ? 1 : n;
    }
    Changed();
}

void TqxButtonGlyph::SetNumGlyphs(int value)
{
    // A strip has one to four images; nothing else cuts into whole images.
    value = std::clamp(value, 1, 4);
    // Only a real change drops the cache.
    if (value != m_numGlyphs) {
        m_numGlyphs = value;
        Changed();
    }
}

QSize TqxButtonGlyph::ImageSize() const
{
    if (IsEmpty())
        return {0, 0};
    // Each image is the strip's width divided by the count, rounded down, so leftover columns at
    // the right are never shown.
    return {m_glyph.width() / m_numGlyphs, m_glyph.height()};
}

QImage TqxButtonGlyph::CutImage(int index, const QRect& cast) const
{
    // cast is in one image's coordinates. It is clipped to that image and moved right by index
    // image widths to reach the index-th image, then converted to an opaque 32-bit image with
    // alpha.
    const QRect kus = cast & QRect(QPoint(0, 0), ImageSize());
    return m_glyph.copy(kus.translated(index * ImageSize().width(), 0))
        .convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage TqxButtonGlyph::Embossed(const QRect& cast) const
{
    // The light under a pixel of ink falls one pixel lower right: the part is read with one more
    // row above and one more column to its left.
    const QRect zdroj = cast.adjusted(-1, -1, 0, 0) & QRect(QPoint(0, 0), ImageSize());
    // up holds the up image's pixels for zdroj. posun is -1 on an axis where the part could be
    // widened, and 0 where cast already starts at the image's edge.
    const QImage up = CutImage(0, zdroj);
    const QRgb key = ToQColor(m_transparentColor).rgb() & 0xFFFFFF;
    QImage out(cast.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // The monochrome copy: everything but the background and white is ink.
    auto ink = [&](int x, int y) {
        const QRgb c = up.pixel(x, y) & 0xFFFFFF;
        return c != key && c != 0xFFFFFF;
    };
    const QPoint posun = zdroj.topLeft() - cast.topLeft();
    const QRgb light = ToQColor(clBtnHighlight).rgb(), dark = ToQColor(clBtnShadow).rgb();
    // Two passes are used. Every ink pixel first lights the pixel one down and right of it, then
    // the dark pass paints the ink pixels themselves. Where both land the dark wins, so only the
    // lower-right rim stays light, and pixels outside out stay transparent.
    for (int y = 0; y < up.height(); ++y)
        for (int x = 0; x < up.width(); ++x)
            if (ink(x, y) && out.rect().contains(x + posun.x() + 1, y + posun.y() + 1))
                out.setPixel(x + posun.x() + 1, y + posun.y() + 1, light);
    for (int y = 0; y < up.height(); ++y)
        for (int x = 0; x < up.width(); ++x)
            if (ink(x, y) && out.rect().contains(x + posun.x(), y + posun.y()))
                out.setPixel(x + posun.x(), y + posun.y(), dark);
    return out;
}

QPixmap TqxButtonGlyph::StateImage(TButtonState state, bool transparent, const QRect& cast) const
{
    if (IsEmpty())
        return {};
    // An empty cast means the whole image; otherwise it is clipped to the image, and a part
    // outside it gives a null pixmap.
    const QRect kus = cast.isEmpty() ? QRect(QPoint(0, 0), ImageSize()) : cast & QRect(QPoint(0, 0), ImageSize());
    if (kus.isEmpty())
        return {};
    // Exclusive always draws transparent. Each state has an opaque and a transparent slot, and a
    // slot is reused only for the same part.
    transparent = transparent || state == bsExclusive;
    std::optional<TKus>& slot = m_cache[state * 2 + (transparent ? 1 : 0)];
    if (slot && slot->cast == kus)
        return slot->obraz;
    slot.reset(); // the part made before goes before the new one is made
    QImage img;
    switch (state) {
    case bsUp: img = CutImage(0, kus); break;
    // When the strip has too few images, the disabled state is embossed from the up image, and
    // down and exclusive use the up image when there are fewer than three or four images.
    case bsDisabled: img = m_numGlyphs >= 2 ? CutImage(1, kus) : Embossed(kus); break;
    case bsDown: img = CutImage(m_numGlyphs >= 3 ? 2 : 0, kus); break;
    case bsExclusive: img = CutImage(m_numGlyphs >= 4 ? 3 : 0, kus); break;
    }
    const QRgb key = ToQColor(m_transparentColor).rgb() & 0xFFFFFF;
    const QRgb face = ToQColor(clBtnFace).rgb();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // A background pixel is fully transparent or has the transparent colour, alpha aside.
            // It becomes clear, or the system button face colour (not the button's Color) when
            // drawing opaque.
            const bool background = qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFF) == key;
            if (background)
                line[x] = transparent ? 0u : face;
        }
    }
    slot = TKus{kus, QPixmap::fromImage(img)};
    return slot->obraz;
}

TqxButtonLayoutResult CalcButtonLayout(const QRect& client, const QPoint& offset, QSize glyphSize, QSize textSize,
                                       TButtonLayout layout, int margin, int spacing, bool rightToLeft)
{
    // Right-to-left swaps the glyph's left and right places; top and bottom stay.
    if (rightToLeft) {
        if (layout == blGlyphLeft)
            layout = blGlyphRight;
        else if (layout == blGlyphRight)
            layout = blGlyphLeft;
    }
    const QSize clientSize = client.size();
    QPoint glyphPos, textPos;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    if (horizontal) {
        // The cross axis is centred, with an odd leftover pixel going before the item. For
        // example, a client 25 high and a glyph 16 high give y = (25 - 16 + 1) / 2 = 5, leaving 4
        // below.
        glyphPos.setY((clientSize.height() - glyphSize.height() + 1) / 2);
        textPos.setY((clientSize.height() - textSize.height() + 1) / 2);
    } else {
        glyphPos.setX((clientSize.width() - glyphSize.width() + 1) / 2);
        textPos.setX((clientSize.width() - textSize.width() + 1) / 2);
    }
    // Without a glyph or without text there is nothing to separate, so spacing becomes 0, even
    // when it was -1.
    if (textSize.width() == 0 || glyphSize.width() == 0)
        spacing = 0;
    const int clientExtent = horizontal ? clientSize.width() : clientSize.height();
    const int glyphExtent = horizontal ? glyphSize.width() : glyphSize.height();
    const int textExtent = horizontal ? textSize.width() : textSize.height();
    // -1 means automatic. When both are automatic, margin, spacing and the far gap share the free
    // room in three: width 75, glyph 16 and text 30 give (75 - 46) / 3 = 9 each. With only the
    // margin automatic, glyph, spacing and text are centred as one block. With only the spacing
    // automatic, the text is centred in the room after the glyph.
    if (margin == -1) {
        if (spacing == -1) {
            margin = (clientExtent - (glyphExtent + textExtent)) / 3;
            spacing = margin;
        } else {
            margin = (clientExtent - (glyphExtent + spacing + textExtent) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (clientExtent - (margin + glyphExtent) - textExtent) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        glyphPos.setX(margin);
        textPos.setX(glyphPos.x() + glyphSize.width() + spacing);
        break;
    case blGlyphRight:
        // For a glyph on the right or at the bottom, the margin counts from the far edge and the
        // text goes before the glyph.
        glyphPos.setX(clientSize.width() - margin - glyphSize.width());
        textPos.setX(glyphPos.x() - spacing - textSize.width());
        break;
    case blGlyphTop:
        glyphPos.setY(margin);
        textPos.setY(glyphPos.y() + glyphSize.height() + spacing);
        break;
    case blGlyphBottom:
        glyphPos.setY(clientSize.height() - margin - glyphSize.height());
        textPos.setY(glyphPos.y() - spacing - textSize.height());
        break;
    }
    // Until here the positions are relative to client; client's corner plus offset moves them into
    // the caller's coordinates.
    const QPoint shift = client.topLeft() + offset;
    return {glyphPos + shift, QRect(textPos + shift, textSize)};
}

// ---------------------------------------------------------------------------------------------
// The button

TqxButton::TqxButton(QWidget* parent) : QPushButton(parent)
{
    // Glyph changes repaint, and text-effect changes repaint except while Loading.
    m_glyph.OnChange = [this] { update(); };
    m_textEffects.OnChange = [this](TTextEffects*) {
        if (!Loading)
            update();
    };
    // Without auto-default, taking the focus does not make this the dialog's default button; only
    // SetDefault does.
    setAutoDefault(false);
    setFont(m_font.ToQFont());
    // Clamps the initial slope to the initial size and sets the mask.
    SetSlope(m_slope);
    ListenToFocus();
    SledujOpakovaniKlaves();
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A button with a modal result closes the dialog it sits in with that result.
        if (m_modalResult != 0)
            if (auto* dialog = qobject_cast<QDialog*>(window()))
                dialog->done(m_modalResult);
    });
}

namespace {

// The buttons alive now, for the one focus listener they share. Never freed: a button may
// outlive the end of main.
std::unordered_set<TqxButton*>& liveButtons()
{
    static auto* buttons = new std::unordered_set<TqxButton*>;
    return *buttons;
}

} // namespace

TqxButton::~TqxButton()
{
    // The focus moves while the widget goes away; by then this is no button any more.
    liveButtons().erase(this);
}

void TqxButton::ListenToFocus()
{
    // Inserting into a set, so a second call for the same button adds nothing.
    liveButtons().insert(this);
    // One listener for all buttons of the application, however many pages they sit on.
    static QPointer<QCoreApplication> listening;
    // listening becomes null when its application is destroyed, so a later application is
    // connected anew. Without an application the button is only registered.
    if (!qApp || listening == qApp)
        return;
    listening = qApp;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &TqxButton::FocusChanged);
}

void TqxButton::FocusChanged(QWidget* old, QWidget* now)
{
    // Only the buttons of the windows the focus left and entered can change. The windows'
    // children are not searched: a window that is being destroyed holds emptied slots.
    const QWidget* oldWindow = old ? old->window() : nullptr;
    const QWidget* nowWindow = now ? now->window() : nullptr;
    // A focus move between two windows re-evaluates the buttons of both; buttons in other windows
    // keep their look.
    for (TqxButton* b : liveButtons()) {
        const QWidget* w = b->window();
        if (w == oldWindow || w == nowWindow)
            b->UpdateActive();
    }
}

// The hint is 75 x 25 whatever the caption or glyph.
QSize TqxButton::sizeHint() const { return {75, 25}; }

void TqxButton::SetCaption(const QString& caption)
{
    // "&x" in the caption also makes Alt+x click the button, as the caption's underline promises.
    setText(caption);
    update();
}

void TqxButton::SetFont(const TFont& font)
{
    m_font = font;
    setFont(font.ToQFont());
    update();
}

void TqxButton::SetDefault(bool value)
{
    // The active look is updated at once, since a default button looks active while no other
    // button of its window holds the focus.
    setDefault(value);
    UpdateActive();
}

void TqxButton::SetCancel(bool value)
{
    m_cancel = value;
    // The Escape shortcut exists only while Cancel is on. It works anywhere in the button's window
    // and clicks only an enabled, visible button, and deleting it when Cancel goes off removes the
    // key.
    if (value && !m_cancelShortcut) {
        m_cancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        m_cancelShortcut->setContext(Qt::WindowShortcut);
        connect(m_cancelShortcut, &QShortcut::activated, this, [this] {
            if (isEnabled() && isVisible())
                Click();
        });
    } else if (!value && m_cancelShortcut) {
        delete m_cancelShortcut;
        m_cancelShortcut = nullptr;
    }
}

void TqxButton::SetStyle(TButtonStyle value)
{
    if (value != m_style) {
        m_style = value;
        update();
    }
}

void TqxButton::SetLayout(TButtonLayout value)
{
    if (value != m_layout) {
        m_layout = value;
        update();
    }
}

void TqxButton::SetSpacing(int value)
{
    if (value != m_spacing) {
        m_spacing = value;
        update();
    }
}

void TqxButton::SetMargin(int value)
{
    // Values below -1 are ignored; -1 is CalcButtonLayout's automatic margin.
    if (value != m_margin && value >= -1) {
        m_margin = value;
        update();
    }
}

void TqxButton::SetAntialiasing(bool value)
{
    if (value != m_antialiasing) {
        m_antialiasing = value;
        update();
    }
}

void TqxButton::SetTextEffects(const TTextEffects& value)
{
    m_textEffects.Assign(value);
    update();
}

void TqxButton::SetColor(TColor value)
{
    if (value != m_color) {
        m_color = value;
        update();
    }
}

void TqxButton::SetTransparentGlyph(bool value)
{
    if (value != m_transparentGlyph) {
        m_transparentGlyph = value;
        update();
    }
}

void TqxButton::SetButtonShape(TButtonShape value)
{
    if (value != m_buttonShape) {
        m_buttonShape = value;
        // A new shape re-clamps the stored slope by the new shape's limit and rebuilds the mask.
        SetSlope(m_slope);
    }
}

void TqxButton::SetSlope(int value)
{
    m_slope = value;
    // The limit depends on the current size. For a 75 x 25 round rectangle with slope 20, 20 >
    // 75/3 = 25 fails but 20 > 25/2 = 12 holds, so the slope becomes 8. A 75 x 25 octagon takes at
    // most 12, arrows at most a quarter of the width and parallelograms at most a third.
    const int w = width(), h = height();
    switch (m_buttonShape) {
    case btsRoundRect:
        if (m_slope > w / 3)
            m_slope = w / 3 - 4;
        if (m_slope > h / 2)
            m_slope = h / 2 - 4;
        break;
    case btsOctagon:
        if (m_slope > std::min(w, h) / 2)
            m_slope = std::min(w, h) / 2;
        break;
    case btsArrowLeft:
    case btsArrowRight:
        if (m_slope > w / 4)
            m_slope = w / 4;
        break;
    case btsParallelogramLeft:
    case btsParallelogramRight:
        if (m_slope > w / 3)
            m_slope = w / 3;
        break;
    case btsRectangle:
    case btsEllipse: break;
    }
    // A negative slope turns the outline inside out past the window's edges.
    if (m_buttonShape != btsRectangle && m_buttonShape != btsEllipse && m_slope < 0)
        m_slope = 0;
    ApplyRegion();
    update();
}

void TqxButton::SetGlyph(const QImage& glyph)
{
    m_glyph.SetGlyph(glyph);
    m_modifiedGlyph = true;
}

void TqxButton::SetNumGlyphs(int value) { m_glyph.SetNumGlyphs(value); }

void TqxButton::SetButtonStyle(bool isDefault)
{
    // Repaints only when the active look actually flips.
    if (isDefault != m_active) {
        m_active = isDefault;
        update();
    }
}

void TqxButton::UpdateActive()
{
    // Active: focused, or the default button while no other button of the window has the focus.
    bool active = hasFocus();
    // A default button stays active unless a different button of its own window has the focus;
    // focus on a non-button or in another window keeps it active.
    if (!active && isDefault()) {
        QWidget* focus = QApplication::focusWidget();
        active = !(focus && focus != this && focus->window() == window() && qobject_cast<QAbstractButton*>(focus));
    }
    SetButtonStyle(active);
}

QRegion TqxButton::ShapeRegion() const
{
    // A hidden widget gets its resize event only when shown; the region follows the size at once.
    if (m_regionKey != std::tuple(size(), m_buttonShape, m_slope)) {
        // m_region and m_regionKey are a cache that this const method refreshes only when the
        // size, shape or slope differ from the last build.
        m_region = ButtonShapeRegion(m_buttonShape, width(), height(), m_slope);
        m_regionKey = std::tuple(size(), m_buttonShape, m_slope);
    }
    return m_region;
}

void TqxButton::ApplyRegion()
{
    // ShapeRegion refreshes m_region. An empty region (rectangle or zero size) removes the mask,
    // so the whole widget shows.
    ShapeRegion();
    if (m_region.isEmpty())
        clearMask();
    else
        setMask(m_region);
}

void TqxButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    ApplyRegion();
}

bool TqxButton::hitButton(const QPoint& pos) const
{
    // Outside the widget never hits. Inside, a rectangle (empty region) hits everywhere and other
    // shapes only within their outline, so a press in a cut-off corner misses.
    if (!rect().contains(pos))
        return false;
    const QRegion region = ShapeRegion();
    return region.isEmpty() || region.contains(pos);
}

void TqxButton::Click()
{
    click();
}

void TqxButton::keyPressEvent(QKeyEvent* e)
{
    // The keypad modifier is ignored, so the keypad Enter key counts as Enter.
    const bool bezModifikatoru = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A held key fires the button once: its repeats never click again, or a held key would walk
    // a page call and its return round and round.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && bezModifikatoru) {
        // Enter on the focused button clicks it, as Space does.
        if (isEnabled() && !JeOpakovaniKlavesy(e))
            Click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space && bezModifikatoru && JeOpakovaniKlavesy(e)) {
        // Space clicks on its release; a repeat's press does not put the button down again, so
        // the releases X sends between the repeats find it up and click nothing more.
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void TqxButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    UpdateActive();
    update();
}

void TqxButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    UpdateActive();
    update();
}

void TqxButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        update();
}

void TqxButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is one more press.
    mousePressEvent(e);
}

void TqxButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawButton(p, rect(), isDown(), hasFocus(), isEnabled());
}

void TqxButton::DrawOnCanvas(QPainter& canvas, const QRect& rect)
{
    // A button drawn onto another canvas is never pressed and gets no focus mark.
    DrawButton(canvas, rect, false, false, isEnabled());
}

namespace {

// What every shape's bevel draws with: the outline follows r, which each step shrinks or grows.
struct ShapeBevel {
    // r is a reference, so each bevel's shrinking and growing also changes the caller's rectangle,
    // which DrawButton then uses for the caption.
    QPainter& p;
    TqxRect& r;
    TButtonShape shape;
    int slope;
    QColor frame, shadow, face;
    // wide and mid are the highlight pen widths, each one larger with antialiasing.
    int wide, mid;

    void Pen(const QColor& c, int width) const { p.setPen(LinePen(c, width)); }
    QPolygon Pts() const { return ShapeOutline(shape, r, slope); }
};

// Up: a dark frame on the lower-right half (indices 3 to 14), a wide white highlight on the
// upper-left half, then a grey shadow one pixel in on the lower-right, leaving r shrunk by one.
// Down: the shadow goes on the upper-left, white one pixel in on the lower-right, then a thin
// shadow back on the outer lower-right line, and Shrunk(-1) returns r to its shifted start.
void DrawRoundRectBevel(const ShapeBevel& s, bool pressed)
{
    s.r.Left += 1, s.r.Top += 1;
    if (!pressed) {
        s.Pen(s.frame, 2);
        Polyline(s.p, s.Pts(), Run(3, 14, 21));
        s.Pen(kWhite, s.wide);
        Polyline(s.p, s.Pts(), {14, 15, 16, 17, 18, 19, 20, 1, 2, 3});
        s.Pen(s.shadow, 2);
        s.r = s.r.Shrunk(1);
        Polyline(s.p, s.Pts(), Run(3, 14, 21));
    } else {
        s.Pen(s.shadow, 2);
        Polyline(s.p, s.Pts(), {14, 15, 16, 17, 18, 19, 20, 1, 2, 3});
        s.r = s.r.Shrunk(1);
        s.Pen(kWhite, 2);
        Polyline(s.p, s.Pts(), Run(3, 14, 21));
        s.Pen(s.shadow, 1);
        s.r = s.r.Shrunk(-1);
        Polyline(s.p, s.Pts(), Run(3, 14, 21));
    }
}

void DrawEllipseBevel(const ShapeBevel& s, bool pressed)
{
    // Up: a frame and a shadow on lower-right arcs with white on the upper-left, each ring one
    // pixel further in. Down: the face is filled again as an ellipse with a shadow rim, then white
    // goes on the lower-right and shadow on the upper-left one pixel in. Either way r ends two
    // pixels in.
    if (!pressed) {
        s.r = s.r.Shrunk(1);
        s.Pen(s.frame, 2);
        LowerRightArc(s.p, s.r);
        s.Pen(kWhite, s.wide);
        UpperLeftArc(s.p, s.r);
        s.Pen(s.shadow, 2);
        s.r = s.r.Shrunk(1);
        LowerRightArc(s.p, s.r);
    } else {
        s.Pen(s.shadow, 2);
        s.p.setBrush(s.face);
        s.p.drawEllipse(EllipseBox(s.r));
        s.p.setBrush(Qt::NoBrush);
        s.r = s.r.Shrunk(1);
        s.Pen(kWhite, 2);
        LowerRightArc(s.p, s.r);
        s.Pen(s.shadow, 2);
        UpperLeftArc(s.p, s.r);
        s.r = s.r.Shrunk(1);
    }
}

void DrawOctagonBevel(const ShapeBevel& s, bool pressed)
{
    // Up: a frame on the right and bottom edges (1 to 5) and white on the left and top (5 to 0 to
    // 1), then a thin shadow one pixel in. Growing r by two redraws the two left diagonals (7 to
    // 0, 5 to 6) in white one pixel outside, so r ends one pixel larger. The octagon's corners
    // rely on DrawButton's earlier fill.
    if (!pressed) {
        s.r.Left += 1, s.r.Top += 1;
        s.Pen(s.frame, 2);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4, 5});
        s.Pen(kWhite, 2);
        Polyline(s.p, s.Pts(), {5, 6, 7, 0, 1});
        s.Pen(s.shadow, 1);
        s.r = s.r.Shrunk(1);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4, 5});
        s.r = s.r.Shrunk(-2);
        s.Pen(kWhite, 2);
        Polyline(s.p, s.Pts(), {7, 0});
        Polyline(s.p, s.Pts(), {5, 6});
    } else {
        s.Pen(s.shadow, 2);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4, 5});
        s.r = s.r.Shrunk(1);
        s.Pen(s.shadow, 3);
        Polyline(s.p, s.Pts(), {5, 6, 7, 0, 1});
        s.Pen(kWhite, 2);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4, 5});
        s.r = s.r.Shrunk(-1);
        s.Pen(s.shadow, 2);
        Polyline(s.p, s.Pts(), {5, 6});
    }
}

void DrawArrowBevel(const ShapeBevel& s, bool pressed)
{
    s.r.Left += 1, s.r.Top += 1;
    // Indices 1 to 4 are the right end and the bottom edge, and 4, 5, 0, 1 are the tip's edges and
    // the top. When up, the tip's two edges are drawn again in the widest white pen.
    if (!pressed) {
        s.Pen(s.frame, 2);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4});
        s.Pen(kWhite, s.mid);
        Polyline(s.p, s.Pts(), {4, 5, 0, 1});
        s.Pen(kWhite, s.wide);
        Polyline(s.p, s.Pts(), {4, 5});
        Polyline(s.p, s.Pts(), {5, 0});
        s.Pen(s.shadow, 2);
        s.r = s.r.Shrunk(1);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4});
    } else {
        s.Pen(s.shadow, 2);
        Polyline(s.p, s.Pts(), {4, 5, 0, 1});
        s.r = s.r.Shrunk(1);
        s.Pen(kWhite, 2);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4});
        s.Pen(s.shadow, 1);
        s.r = s.r.Shrunk(-1);
        Polyline(s.p, s.Pts(), {1, 2, 3, 4});
    }
}

void DrawParallelogramBevel(const ShapeBevel& s, bool pressed)
{
    s.r.Left += 1, s.r.Top += 1;
    // Indices 3, 2, 1 are the bottom edge and the right side, and 3, 0, 1 are the left side and
    // the top. The bevel colours swap between up and down as for the arrows.
    if (!pressed) {
        s.Pen(s.frame, 2);
        Polyline(s.p, s.Pts(), {3, 2, 1});
        s.Pen(kWhite, s.mid);
        Polyline(s.p, s.Pts(), {3, 0, 1});
        s.Pen(kWhite, s.wide);
        Polyline(s.p, s.Pts(), {3, 0});
        s.Pen(s.shadow, 2);
        s.r = s.r.Shrunk(1);
        Polyline(s.p, s.Pts(), {3, 2, 1});
    } else {
        s.Pen(s.shadow, 2);
        Polyline(s.p, s.Pts(), {3, 0, 1});
        s.r = s.r.Shrunk(1);
        s.Pen(kWhite, 2);
        Polyline(s.p, s.Pts(), {1, 2, 3});
        s.Pen(s.shadow, 1);
        s.r = s.r.Shrunk(-1);
        Polyline(s.p, s.Pts(), {1, 2, 3});
    }
}

} // namespace

void TqxButton::DrawShape(QPainter& p, TqxRect& r, bool pressed)
{
    const ShapeBevel bevel{p,
                           r,
                           m_buttonShape,
                           m_slope,
                           Rgb(clWindowFrame),
                           Rgb(clBtnShadow),
                           Rgb(m_color),
                           m_antialiasing ? 4 : 3,
                           m_antialiasing ? 3 : 2};
    p.setBrush(Qt::NoBrush);

    // Right and Bottom drop by one so outlines fall on pixels inside the widget. The octagon skips
    // this fill, as DrawButton has already filled the area with the same colour.
    r.Right -= 1;
    r.Bottom -= 1;
    if (m_buttonShape != btsOctagon)
        FillArea(p, r, bevel.face);

    switch (m_buttonShape) {
    case btsRoundRect: DrawRoundRectBevel(bevel, pressed); break;
    case btsEllipse: DrawEllipseBevel(bevel, pressed); break;
    case btsOctagon: DrawOctagonBevel(bevel, pressed); break;
    case btsArrowLeft:
    case btsArrowRight: DrawArrowBevel(bevel, pressed); break;
    case btsParallelogramLeft:
    case btsParallelogramRight: DrawParallelogramBevel(bevel, pressed); break;
    case btsRectangle: break;
    }
}

void TqxButton::DrawGlyphAndCaption(QPainter& p, const QRect& r, TButtonState state, bool enabled)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString caption = text();
    const unsigned format = DT_CENTER | DT_VCENTER;
    QSize textSize(0, 0);
    // The text is measured with the button's width as its wrap limit; an empty caption keeps size
    // 0, so the layout leaves no room for it.
    if (!caption.isEmpty())
        textSize = CalcTextRect(m_font.ToQFont(), caption, QRect(0, 0, r.width(), 0), format).size();
    const TqxButtonLayoutResult at =
        CalcButtonLayout(r, QPoint(0, 0), m_glyph.ImageSize(), textSize, m_layout, m_margin, m_spacing, rtl);
    if (!m_glyph.IsEmpty()) {
        // Only what the painter can reach of the glyph is made.
        const QRect glyph(at.GlyphPos, m_glyph.ImageSize());
        // StateImage is asked only for the reachable part, in glyph coordinates, and that part is
        // drawn at its own corner.
        const QRect videt = DosahMalovani(p, glyph);
        if (!videt.isEmpty())
            p.drawPixmap(videt.topLeft(), m_glyph.StateImage(state, m_transparentGlyph, videt.translated(-at.GlyphPos)));
    }
    if (caption.isEmpty())
        return;
    QRect covered;
    // A disabled caption is engraved: the highlight colour goes one pixel down and right, then the
    // shadow colour at the true place on top.
    if (!enabled) {
        TFont engraved = m_font;
        engraved.Color = clBtnHighlight;
        DrawTextEffects(p, caption, at.TextBounds.translated(1, 1), format, engraved, m_textEffects, false, covered);
        engraved.Color = clBtnShadow;
        DrawTextEffects(p, caption, at.TextBounds, format, engraved, m_textEffects, false, covered);
    } else {
        DrawTextEffects(p, caption, at.TextBounds, format, m_font, m_textEffects, false, covered);
    }
}

void TqxButton::DrawFocusMark(QPainter& p, const QRect& rect)
{
    // The mark is a grey 1-on, 1-off dash along the shape's outline, drawn 3 pixels in for the
    // rectangle, 5 for the round rectangle, octagon and arrows, and 6 for the ellipse and
    // parallelograms.
    QPen pen(kGray, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    TqxRect r = TqxRect::From(rect);
    auto closed = [&](const QPolygon& pts) { p.drawPolyline(pts); };
    switch (m_buttonShape) {
    case btsRectangle:
        r = r.Shrunk(3);
        r.Right -= 1, r.Bottom -= 1;
        Outline(p, r);
        break;
    case btsRoundRect:
        r = r.Shrunk(5);
        r.Right -= 1, r.Bottom -= 1;
        closed(RoundRectOutline(r, m_slope));
        break;
    case btsEllipse:
        r = r.Shrunk(6);
        r.Right -= 1, r.Bottom -= 1;
        p.drawEllipse(EllipseBox(r));
        break;
    case btsOctagon:
        r = r.Shrunk(5);
        r.Right -= 1, r.Bottom -= 1;
        closed(OctagonOutline(r, m_slope));
        break;
    case btsArrowLeft:
    case btsArrowRight: {
        // Too small a button has no room for the mark (and the proportions divide by its size).
        if (height() <= 0 || width() <= 1)
            return;
        r = r.Shrunk(5);
        // The mark is narrowed at the arrow's ends by t = 10 / height × slope, so height 25 and
        // slope 25 give t = 10. Its own slope is the button's scaled by the mark's width over the
        // button's width less one.
        const int t = static_cast<int>(10.0L / height() * m_slope);
        if (m_buttonShape == btsArrowLeft) {
            r.Right -= t + 2;
            r.Left += 2;
        } else {
            r.Left += t + 1;
            r.Right -= t + 1;
        }
        r.Bottom -= 1;
        const int a = Rnd(static_cast<long double>(m_slope) / (width() - 1) * (r.Right - r.Left));
        closed(m_buttonShape == btsArrowLeft ? ArrowLeftOutline(r, a) : ArrowRightOutline(r, a));
        break;
    }
    case btsParallelogramLeft:
    case btsParallelogramRight: {
        if (height() <= 2)
            return;
        r = r.Shrunk(6);
        r.Right -= 1, r.Bottom -= 1;
        // Wide parallelograms lose two more pixels on each side. The mark's slope is the button's
        // scaled by the mark's height over the button's height less 2.
        if (r.Width() > r.Height()) {
            r.Left += 2;
            r.Right -= 2;
        }
        const int a = Rnd(static_cast<long double>(r.Bottom - r.Top) * m_slope / (height() - 2));
        closed(m_buttonShape == btsParallelogramLeft ? ParallelogramLeftOutline(r, a)
                                                     : ParallelogramRightOutline(r, a));
        break;
    }
    }
}

void TqxButton::DrawButton(QPainter& canvas, const QRect& rect, bool pressed, bool focused, bool enabled)
{
    // Disabled wins over pressed.
    const TButtonState state = !enabled ? bsDisabled : pressed ? bsDown : bsUp;
    // The softened face is composed off screen at the origin and then put at the rectangle's
    // place, so a face painted onto a page lands where the button stands.
    const bool offscreen = m_antialiasing && m_buttonShape != btsRectangle && !rect.isEmpty();
    std::optional<QPainter> offPainter;
    QPainter* pp = &canvas;
    QRect area = rect;
    if (offscreen) {
        // A new image is made on each paint; the face fill below covers all of it.
        m_offscreen = QImage(rect.size(), QImage::Format_RGB888);
        offPainter.emplace(&m_offscreen);
        pp = &*offPainter;
        area = QRect(QPoint(0, 0), rect.size());
    }
    QPainter& p = *pp;
    // Only the caller's canvas needs save and restore, since the off-screen painter is thrown
    // away.
    if (!offscreen)
        p.save();
    const QColor face = Rgb(m_color);
    TqxRect r = TqxRect::From(area);
    FillArea(p, r, face);

    // For the rectangle: a window-frame outline when active or focused, then either a sunken
    // shadow outline (pressed) or the raised two-edge frame, and the button's colour again inside.
    if (m_buttonShape == btsRectangle) {
        if (m_active || focused) {
            p.setPen(Rgb(clWindowFrame));
            p.setBrush(Qt::NoBrush);
            Outline(p, r);
            r = r.Shrunk(1);
        }
        if (pressed) {
            p.setPen(Rgb(clBtnShadow));
            p.setBrush(Rgb(clBtnFace));
            Outline(p, r);
            FillArea(p, r.Shrunk(1), Rgb(clBtnFace));
            r = r.Shrunk(1);
        } else {
            PushButtonFrame(p, r, enabled);
        }
        FillArea(p, r, face);
    } else {
        DrawShape(p, r, pressed);
    }

    // An active button lays out its caption in the whole area less one pixel, and others inside
    // what the frame left. Pressing shifts it one pixel down and right.
    QRect captionArea = m_active ? TqxRect::From(area).Shrunk(1).ToQRect() : r.ToQRect();
    if (pressed)
        captionArea.translate(1, 1);
    if (offscreen) {
        // The painter ends before BlurBitmap works on the image, and a new one opens afterwards.
        // The glyph and caption therefore come after that step and are not part of what it
        // processes.
        offPainter->end();
        BlurBitmap(m_offscreen);
        offPainter.emplace(&m_offscreen);
        pp = &*offPainter;
    }
    QPainter& q = *pp;
    q.setFont(m_font.ToQFont());
    DrawGlyphAndCaption(q, captionArea, state, enabled);
    // The dotted mark appears only on a button that is both focused and active.
    if (m_active && focused)
        DrawFocusMark(q, area);
    if (offscreen) {
        offPainter->end();
        // The finished image goes onto the caller's canvas at rect's corner.
        canvas.drawImage(rect.topLeft(), m_offscreen);
    } else {
        p.restore();
    }
}
