#pragma once
// The shared painter of the editor's owner-drawn menu items: one item drawn in the look of the
// classic system menus, a disabled item's picture taken from its menu's DisabledImages.
//
// The measures (where the glyph, the highlight, the caption and the shortcut go) are worked out
// by TMenuItemLayout without any painting, so they can be checked by themselves.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QAction;
class QPainter;
class TImageList;

// The owner-draw state bits the painter reads.
enum TOwnerDrawStateBit : std::uint8_t {
    odSelected = 1,
    odDefault = 2,
    odHotLight = 4,
    odNoAccel = 8,
};
using TOwnerDrawState = std::uint8_t;

// What the layout needs to know of one item.
struct TMenuItemVstup {
    QRect R;                  // the item's rectangle
    bool Separator = false;   // caption "-"
    bool TopLevel = false;    // an item of a main menu's bar
    bool FlatTopLevel = true; // bar items are drawn flat with edges
    bool Mirrored = false;    // right-to-left menu (or no parent menu)
    bool Selected = false;
    bool HotLight = false;
    bool Checked = false;
    bool HasGlyph = false;    // a picture or a bitmap is drawn
    QSize GlyphSize;          // the image list's size (16 x 16 for a bitmap)
    QSize ImageListSize;      // the size of the item's image list; empty without one
    QSize TextSize;           // the measured caption
    int ShortcutWidth = 0;    // 0 without a shortcut
};

enum TEdge : std::uint8_t { edNone, edSunkenOuter, edRaisedInner };

struct TMenuItemLayout {
    QRect BackgroundFill;     // filled with the menu colour (an unselected item); empty otherwise
    QRect CheckFill;          // the glyph background of a checked item; empty otherwise
    QPoint GlyphAt;           // where the picture's top-left corner goes
    QRect GlyphEdge;          // the edge around the glyph place
    TEdge GlyphEdgeKind = edNone;
    QRect HighlightFill;      // filled with the highlight (a selected item); empty otherwise
    QRect TopLevelEdge;       // the edge around a flat bar item
    TEdge TopLevelEdgeKind = edNone;
    QRect Text;               // the caption's rectangle (its measured extent)
    QRect Shortcut;           // the shortcut's rectangle, right-aligned text; empty without one
    QRect SeparatorLine;      // the etched line of a separator; empty otherwise

    static TMenuItemLayout Compute(const TMenuItemVstup& in);
};

// The size an item asks for: caption, glyph place, shortcut and margins.
QSize MenuItemSize(const TMenuItemVstup& in);

// Where a menu item's picture comes from.
struct TMenuItemPictures {
    TImageList* Images = nullptr;
    TImageList* DisabledImages = nullptr;
};

// Draws one item of a menu. `pictures` are the item's parent menu's lists; `topLevel` marks an
// item of a main menu's bar.
void AdvancedDrawMenuItem(QAction* item, QPainter& canvas, const QRect& rect, TOwnerDrawState state,
                          const TMenuItemPictures& pictures, bool topLevel, bool mirrored = false);
// The size AdvancedDrawMenuItem needs for an item.
QSize AdvancedMenuItemSize(QAction* item, const QFont& font, const TMenuItemPictures& pictures, bool topLevel);

// The picture index of an action in its menu's image list; -1 without one.
int ImageIndex(const QAction* item);
void SetImageIndex(QAction* item, int index);
