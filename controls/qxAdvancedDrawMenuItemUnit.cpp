/*
 * Paints one owner-drawn menu item from a QAction. factsOf reads the action's caption, separator,
 * check, shortcut and image index, and inputOf turns them, with the rectangle, state and font,
 * into a TMenuItemVstup. TMenuItemLayout::Compute places every rectangle from that input alone,
 * and AdvancedDrawMenuItem then paints them in a fixed order: background, check fill, glyph, glyph
 * edge, highlight, bar edge, and last the separator line or the texts. AdvancedMenuItemSize sends
 * the same facts, with an empty rectangle, through MenuItemSize. The image index lives on the
 * action as a dynamic property.
 */
#include "qxAdvancedDrawMenuItemUnit.h"

#include "Graphics.h"
#include "qxImageList.h"

#include <QAction>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QVariant>

namespace {

// A rectangle as edges, the right and bottom ones just outside.
struct E {
    // Holds edges, not sizes, so the placing steps can move single edges; for example QRect(10,
    // 20, 30, 40) becomes {10, 20, 40, 60}, and q() turns it back.
    int l = 0, t = 0, r = 0, b = 0;
    QRect q() const { return QRect(l, t, r - l, b - t); }
    static E of(const QRect& x) { return {x.x(), x.y(), x.x() + x.width(), x.y() + x.height()}; }
};

// The dynamic property name that ImageIndex and SetImageIndex share on each QAction.
const char* const ImageIndexProperty = "qxImageIndex";

} // namespace

namespace {

// The glyph's own place; a checked item's glyph sits one pixel in, on the grown check fill.
void placeGlyph(const TMenuItemVstup& in, E& G, TMenuItemLayout& out)
{
    // Trace, unmirrored and unchecked, with R at (0, 0) and a 16 x 16 glyph: G becomes {1, 1, 17,
    // 17} and GlyphAt is (1, 1); glyphPlace then grows it to the 19 x 19 edge {0, 0, 19, 19}.
    const bool m = in.Mirrored;
    if (m)
        G.l = G.r - in.GlyphSize.width();
    else
        G.r = G.l + in.GlyphSize.width();
    G.b = G.t + in.GlyphSize.height();
    if (in.Checked) {
        if (m)
            --G.l;
        else
            ++G.r;
        ++G.b;
        // The check fill takes the glyph place plus one pixel to the right (left when mirrored)
        // and one below, before the glyph moves one pixel in.
        out.CheckFill = G.q();
        if (m) {
            --G.r;
            ++G.t;
        } else {
            ++G.l;
            ++G.t;
        }
    }
    out.GlyphAt = QPoint(G.l, G.t);
    if (in.Checked) {
        --G.r;
        --G.b;
    }
}

// The glyph place at the item's leading edge (the right one when mirrored), with its edge
// grown around it.
E glyphPlace(const TMenuItemVstup& in, const E& R, TMenuItemLayout& out)
{
    E G;
    const bool m = in.Mirrored;
    if (m)
        G.r = R.r - 1;
    else
        G.l = R.l + 1;
    G.t = R.t + 1;
    G.b = G.t;
    // A separator's whole rectangle is filled with the menu colour, selected or not, and its glyph
    // place gets fixed edges rather than a size.
    if (in.Separator) {
        out.BackgroundFill = R.q();
        if (m) {
            G.l = G.r + 2;
            G.r = 0;
        } else {
            G.l = 0;
            G.r = -4;
        }
    } else if (in.HasGlyph) {
        placeGlyph(in, G, out);
    } else if (!in.ImageListSize.isEmpty() && !in.TopLevel) {
        // With no picture of its own, an item in a submenu that has an image list still keeps a
        // place that wide, which lines its caption up with items that do have pictures.
        if (m)
            G.l = G.r - in.ImageListSize.width();
        else
            G.r = G.l + in.ImageListSize.width();
        G.b = G.t + in.ImageListSize.height();
    } else {
        // No image list, or a bar item: the glyph place has zero width.
        if (m)
            G.l = G.r;
        else
            G.r = G.l;
    }
    // The edge sits one pixel before the place and two after it; MenuItemSize counts the same
    // pixels.
    G.l -= 1;
    G.t -= 1;
    G.r += 2;
    G.b += 2;
    out.GlyphEdge = G.q();
    // Checked items get a sunken edge, and a selected item with a picture a raised one; the rest
    // get none.
    if (!in.Separator && (in.Checked || (in.Selected && in.HasGlyph)))
        out.GlyphEdgeKind = in.Checked ? edSunkenOuter : edRaisedInner;
    return G;
}

// The selection's fill and the flat menu bar's edge; leaves R as the place beside the glyph.
void placeHighlight(const TMenuItemVstup& in, const E& G, E& R, TMenuItemLayout& out)
{
    auto besideGlyph = [&] {
        if (in.Mirrored)
            R.r = G.l - 1;
        else
            R.l = G.r + 1;
    };
    // Items on a flat main menu bar are not highlighted: a selected one is filled with the menu
    // colour and given a sunken edge, a hot one a raised edge.
    const bool flatBar = in.TopLevel && in.FlatTopLevel;
    // With a glyph, the highlight starts beside it; without one it also covers the empty glyph
    // place.
    if (in.Selected) {
        if (in.HasGlyph)
            besideGlyph();
        if (flatBar)
            out.BackgroundFill = R.q();
        else
            out.HighlightFill = R.q();
    }
    if (flatBar) {
        if (in.Selected) {
            out.TopLevelEdge = R.q();
            out.TopLevelEdgeKind = edSunkenOuter;
        } else if (in.HotLight) {
            out.TopLevelEdge = R.q();
            out.TopLevelEdgeKind = edRaisedInner;
        }
        // An unselected bar item's text place moves up a pixel, and placeText moves a selected one
        // right a pixel, so it looks pressed.
        if (!in.Selected) {
            R.t -= 1;
            R.b -= 1;
        }
    }
    // Either way, R ends as the place beside the glyph.
    if (!(in.Selected && in.HasGlyph))
        besideGlyph();
}

// The caption centred down the text place S, and the shortcut after it.
void placeText(const TMenuItemVstup& in, const E& S, TMenuItemLayout& out)
{
    E T{S.l, S.t, S.l + in.TextSize.width(), S.t + in.TextSize.height()};
    // Centres the caption down the place: with S 20 high and the text 14, down is 3.
    const int down = ((S.b - S.t) - (T.b - T.t)) / 2;
    T.t += down;
    T.b += down;
    if (in.Selected && in.TopLevel && in.FlatTopLevel) {
        T.l += 1;
        T.r += 1;
    }
    // When mirrored, the caption spans the whole place and drawTexts right-aligns it.
    if (in.Mirrored) {
        T.l = S.l;
        T.r = S.r;
    }
    out.Text = T.q();
    // Bar items never show a shortcut; otherwise it runs from the caption's end to 10 pixels
    // before the place's right edge.
    if (in.ShortcutWidth > 0 && !in.TopLevel) {
        if (in.Mirrored)
            out.Shortcut = E{10, T.t, 10 + in.ShortcutWidth, T.b}.q();
        else
            out.Shortcut = E{T.r, T.t, S.r - 10, T.b}.q();
    }
}

} // namespace

TMenuItemLayout TMenuItemLayout::Compute(const TMenuItemVstup& in)
{
    TMenuItemLayout out;
    E R = E::of(in.R);
    if (!in.Selected)
        out.BackgroundFill = R.q();
    const E G = glyphPlace(in, R, out);
    placeHighlight(in, G, R, out);
    // Margins of 2 before the text and 1 after it, kept for separators too.
    R.l += 2;
    R.r -= 1;

    if (in.Separator) {
        // A 2-pixel etched line, 4 below the top; in the 9-pixel separator MenuItemSize asks for,
        // it takes rows 4 and 5.
        out.SeparatorLine = QRect(R.l, R.t + 4, R.r - R.l, 2);
        return out;
    }
    placeText(in, R, out);
    return out;
}

QSize MenuItemSize(const TMenuItemVstup& in)
{
    // A separator's width is the image list's width plus 12, and 0 + 12 without a list.
    if (in.Separator)
        return {in.ImageListSize.width() + 12, 9};
    int glyph = 0;
    int glyphHeight = 0;
    if (in.HasGlyph) {
        glyph = in.GlyphSize.width();
        glyphHeight = in.GlyphSize.height();
    } else if (!in.ImageListSize.isEmpty() && !in.TopLevel) {
        glyph = in.ImageListSize.width();
        glyphHeight = in.ImageListSize.height();
    }
    // Glyph place: 1 before the glyph, 3 after it once the edge grew, then 1 + 2 before the text.
    int width = glyph + 6 + in.TextSize.width();
    // Example: a 16 glyph, 60 of text and a 40-wide shortcut give 16 + 6 + 60 + 16 + 40 + 10 =
    // 148.
    width += in.TopLevel ? 6 : (in.ShortcutWidth > 0 ? 16 + in.ShortcutWidth + 10 : 10);
    // The height keeps 2 pixels above and below the taller of caption and glyph; for example text
    // 14 and glyph 16 give 20.
    const int height = in.TopLevel ? in.TextSize.height() + 6 : qMax(in.TextSize.height() + 4, glyphHeight + 4);
    return {width, height};
}

int ImageIndex(const QAction* item)
{
    const QVariant v = item ? item->property(ImageIndexProperty) : QVariant();
    // A null item, or an action that never got an index, gives -1.
    return v.isValid() ? v.toInt() : -1;
}

void SetImageIndex(QAction* item, int index)
{
    item->setProperty(ImageIndexProperty, index);
}

namespace {

struct TItemFacts {
    QString caption;
    QString shortcut;
    bool separator = false;
    bool checked = false;
    bool enabled = true;
    int index = -1;
    bool indexInRange = false;
    bool drawImage = false;
    bool bitmap = false;
};

TItemFacts factsOf(QAction* item, const TMenuItemPictures& pictures)
{
    TItemFacts f;
    f.caption = item->text();
    // A caption of just "-" counts as a separator, as a separator action does.
    f.separator = item->isSeparator() || f.caption == QLatin1String("-");
    f.checked = item->isCheckable() && item->isChecked();
    f.enabled = item->isEnabled();
    f.shortcut = item->shortcut().toString(QKeySequence::NativeText);
    f.index = ImageIndex(item);
    TImageList* images = pictures.Images;
    f.indexInRange = images && f.index >= 0 && f.index < images->Count();
    const bool hasBitmap = !item->icon().isNull();
    // The image list draws either the indexed picture or, for a checked item without an icon, the
    // check mark.
    f.drawImage = images && (f.indexInRange || (f.checked && !hasBitmap));
    // The action's icon is used only when the image list draws nothing.
    f.bitmap = !f.drawImage && hasBitmap;
    return f;
}

TMenuItemVstup inputOf(const TItemFacts& f, const QRect& rect, TOwnerDrawState state,
                       const TMenuItemPictures& pictures, bool topLevel, bool mirrored, const QFont& font)
{
    TMenuItemVstup in;
    in.R = rect;
    in.Separator = f.separator;
    in.TopLevel = topLevel;
    in.Mirrored = mirrored;
    in.Selected = state & odSelected;
    in.HotLight = state & odHotLight;
    in.Checked = f.checked;
    in.HasGlyph = !f.separator && (f.drawImage || f.bitmap);
    if (pictures.Images)
        in.ImageListSize = QSize(pictures.Images->Width(), pictures.Images->Height());
    // An icon is always placed in a 16 x 16 glyph.
    in.GlyphSize = f.drawImage ? in.ImageListSize : QSize(16, 16);
    QFont measured = font;
    if (state & odDefault)
        measured.setBold(true);
    const QFontMetrics fm(measured);
    QString text = f.caption;
    // An empty caption, or just "&", is measured with a space added.
    if (text.isEmpty() || text == QLatin1String("&"))
        text += QLatin1Char(' ');
    in.TextSize = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs, text);
    if (!f.shortcut.isEmpty())
        in.ShortcutWidth = fm.horizontalAdvance(f.shortcut);
    return in;
}

void drawEdge(QPainter& p, const QRect& r, TEdge kind)
{
    if (kind == edNone || r.isEmpty())
        return;
    // Sunken edges are dark at top and left, light at bottom and right; raised ones the other way.
    const QColor topLeft = ToQColor(kind == edSunkenOuter ? clBtnShadow : clBtnHighlight);
    const QColor bottomRight = ToQColor(kind == edSunkenOuter ? clBtnHighlight : clBtnShadow);
    p.setPen(topLeft);
    p.drawLine(r.left(), r.bottom(), r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.setPen(bottomRight);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

void drawCheckMark(QPainter& p, const QRect& g)
{
    // A 7 x 7 tick centred in the glyph place.
    const int size = 7;
    const int x = g.x() + (g.width() - size) / 2 + 1;
    const int y = g.y() + (g.height() - size) / 2 + 1;
    p.setPen(QPen(ToQColor(clBtnText), 1));
    // Three copies of the two strokes, each a pixel lower, give a tick three pixels thick.
    for (int i = 0; i < 3; ++i) {
        p.drawLine(x, y + 2 + i, x + 2, y + 4 + i);
        p.drawLine(x + 2, y + 4 + i, x + 6, y + i);
    }
}

} // namespace

namespace {

void fillCheckPlace(QPainter& canvas, const QRect& fill, bool selected)
{
    canvas.fillRect(fill, ToQColor(clBtnFace));
    // An unselected checked item's glyph background is dithered with the highlight colour over the
    // button face.
    if (!selected)
        canvas.fillRect(fill, QBrush(ToQColor(clBtnHighlight), Qt::Dense4Pattern));
}

// The image list's picture, the check mark in its place, or the action's own icon.
void drawGlyph(QPainter& canvas, QAction* item, const TItemFacts& f, const QRect& g,
               const TMenuItemPictures& pictures)
{
    if (f.drawImage && f.indexInRange) {
        if (f.enabled)
            pictures.Images->Draw(canvas, g.x(), g.y(), f.index, true);
        else if (pictures.DisabledImages) {
            // A disabled item with its own disabled list shows nothing when the index is beyond
            // that list.
            if (f.index < pictures.DisabledImages->Count())
                pictures.DisabledImages->Draw(canvas, g.x(), g.y(), f.index, true);
        } else
            pictures.Images->Draw(canvas, g.x(), g.y(), f.index, false);
    } else if (f.drawImage) {
        drawCheckMark(canvas, g);
    } else {
        // An icon smaller than the place is centred in it, a pixel right and down, as the check
        // mark is.
        const QPixmap bitmap = item->icon().pixmap(16, 16, f.enabled ? QIcon::Normal : QIcon::Disabled);
        QRect target = g;
        if (bitmap.width() < g.width())
            target.setLeft(g.x() + (g.width() - bitmap.width()) / 2 + 1), target.setWidth(bitmap.width());
        if (bitmap.height() < g.height())
            target.setTop(g.y() + (g.height() - bitmap.height()) / 2 + 1), target.setHeight(bitmap.height());
        canvas.drawPixmap(target, bitmap);
    }
}

void drawSeparatorLine(QPainter& canvas, const QRect& line)
{
    canvas.setPen(ToQColor(clBtnShadow));
    canvas.drawLine(line.left(), line.top(), line.right(), line.top());
    canvas.setPen(ToQColor(clBtnHighlight));
    canvas.drawLine(line.left(), line.top() + 1, line.right(), line.top() + 1);
}

// The caption and the shortcut; a disabled item's text is engraved (a light copy below right).
void drawTexts(QPainter& canvas, const TItemFacts& f, const TMenuItemVstup& in, const TMenuItemLayout& L,
               TOwnerDrawState state)
{
    int flags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::AlignVCenter;
    flags |= in.Mirrored ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (state & odNoAccel) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
    // The highlight text colour is used only where HighlightFill was painted, not on a flat bar's
    // selected item.
    const bool highlighted = in.Selected && !L.HighlightFill.isEmpty();
    auto drawText = [&](const QRect& r, const QString& text, int textFlags) {
        if (!f.enabled) {
            if (!in.Selected) {
                canvas.setPen(ToQColor(clBtnHighlight));
                canvas.drawText(r.translated(1, 1), textFlags, text);
            }
            // On a selected item whose highlight colour equals the shadow colour, shadow text
            // would vanish, so the light colour is used instead.
            const bool sameAsShadow = ColorToRGB(clHighlight) == ColorToRGB(clBtnShadow);
            canvas.setPen(ToQColor(in.Selected && sameAsShadow ? clBtnHighlight : clBtnShadow));
        } else
            canvas.setPen(ToQColor(highlighted ? clHighlightText : clMenuText));
        canvas.drawText(r, textFlags, text);
    };
    drawText(L.Text, f.caption, flags);
    if (!L.Shortcut.isEmpty())
        drawText(L.Shortcut, f.shortcut, (flags & ~Qt::AlignLeft) | Qt::AlignRight);
}

} // namespace

void AdvancedDrawMenuItem(QAction* item, QPainter& canvas, const QRect& rect, TOwnerDrawState state,
                          const TMenuItemPictures& pictures, bool topLevel, bool mirrored)
{
    if (!item)
        return;
    canvas.save();
    const TItemFacts f = factsOf(item, pictures);
    QFont font = canvas.font();
    // The default item is measured and drawn in the same bold font, so its caption fits the
    // rectangle measured for it.
    if (state & odDefault)
        font.setBold(true);
    canvas.setFont(font);
    const TMenuItemVstup in = inputOf(f, rect, state, pictures, topLevel, mirrored, font);
    const TMenuItemLayout L = TMenuItemLayout::Compute(in);

    if (!L.BackgroundFill.isEmpty())
        canvas.fillRect(L.BackgroundFill, ToQColor(clMenu));
    if (!L.CheckFill.isEmpty())
        fillCheckPlace(canvas, L.CheckFill, in.Selected);
    if (in.HasGlyph)
        drawGlyph(canvas, item, f, QRect(L.GlyphAt, in.GlyphSize), pictures);
    drawEdge(canvas, L.GlyphEdge.adjusted(0, 0, -1, -1), L.GlyphEdgeKind);
    // The highlight comes after the glyph; on an item with a glyph it starts beside the glyph and
    // leaves the picture uncovered.
    if (!L.HighlightFill.isEmpty())
        canvas.fillRect(L.HighlightFill, ToQColor(clHighlight));
    drawEdge(canvas, L.TopLevelEdge.adjusted(0, 0, -1, -1), L.TopLevelEdgeKind);

    if (f.separator)
        drawSeparatorLine(canvas, L.SeparatorLine);
    else
        drawTexts(canvas, f, in, L, state);
    canvas.restore();
}

QSize AdvancedMenuItemSize(QAction* item, const QFont& font, const TMenuItemPictures& pictures, bool topLevel)
{
    const TItemFacts f = factsOf(item, pictures);
    // State 0 and no mirroring: the size is measured in the plain font, even for a default item.
    const TMenuItemVstup in = inputOf(f, QRect(), 0, pictures, topLevel, false, font);
    return MenuItemSize(in);
}
