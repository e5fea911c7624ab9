/*
 * Gives owner-drawn pop-up menus and menu bars one shared proxy style for item sizes, and paints
 * their items itself. The style's sizeFromContents builds a TMenuItemVstup from each item's
 * caption, shortcut and the image list of the widget being measured, and MenuItemSize turns it
 * into the item's size. Each paintEvent then draws every visible item, at the geometry Qt laid out
 * from those sizes, through AdvancedDrawMenuItem with the same Pictures(). Both widgets set this
 * style and an 11-pixel font in their constructors, and a change of either image list repaints
 * them through the change links.
 */
#include "qxPopupMenu.h"

#include "Graphics.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "qxMainMenu.h"

namespace {

class TqxMenuStyle : public QProxyStyle {
public:
    // Only menu and menu-bar items are measured here; for other contents, or an option that is not
    // a menu item, the base style answers.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!item || (type != CT_MenuItem && type != CT_MenuBarItem))
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        TMenuItemVstup in;
        in.TopLevel = type == CT_MenuBarItem;
        in.Separator = item->menuItemType == QStyleOptionMenuItem::Separator;
        TMenuItemPictures pictures;
        // The image list comes from the widget being measured, a pop-up menu or a main menu; any
        // other widget gets none, so its items are measured without one.
        if (auto* popup = qobject_cast<const TqxPopupMenu*>(widget))
            pictures = popup->Pictures();
        else if (auto* bar = qobject_cast<const TqxMainMenu*>(widget))
            pictures = bar->Pictures();
        if (pictures.Images)
            in.ImageListSize = QSize(pictures.Images->Width(), pictures.Images->Height());
        // The text before the first tab is the caption and the rest is the shortcut:
        // "Open\tCtrl+O" measures "Open" and gives "Ctrl+O" its own width.
        const QString text = item->text.section(QLatin1Char('\t'), 0, 0);
        const QString shortcut = item->text.section(QLatin1Char('\t'), 1);
        const QFontMetrics fm(item->font);
        // An empty caption is measured as a single space, so the item still gets a line's height.
        in.TextSize = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text.isEmpty() ? QStringLiteral(" ") : text);
        if (!shortcut.isEmpty())
            in.ShortcutWidth = fm.horizontalAdvance(shortcut);
        // A 16 by 16 glyph is reserved only for an item with an icon when there is no image list;
        // with an image list, the list's size is passed instead.
        if (!item->icon.isNull() && !pictures.Images) {
            in.HasGlyph = true;
            in.GlyphSize = QSize(16, 16);
        }
        QSize velikost = MenuItemSize(in);
        // Room for the arrow of an item that opens a submenu.
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu && type == CT_MenuItem)
            velikost.rwidth() += 12;
        return velikost;
    }
    // Zero margins and spacing let the item sizes alone place the items, and the 3-pixel panel
    // width of a pop-up leaves room for the frame its paintEvent draws.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth:
            return 3;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuBarItemSpacing:
            return 0;
        case PM_MenuBarPanelWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// The arrow the system itself puts at the outer end of an item that opens a submenu: owner
// drawing leaves it to the system, so every owner-drawn menu still shows it. A solid triangle
// 4 pixels deep and 7 high, its base 12 pixels in from the end.
void SipkaPodmenu(QPainter& p, const QRect& r, bool selected, bool enabled, bool rtl)
{
    const QColor barva = ToQColor(!enabled ? clGrayText : selected ? clHighlightText : clMenuText);
    const int zaklad = rtl ? r.left() + 12 : r.right() - 12;
    const int stred = r.center().y();
    // Each step moves one pixel outward and shrinks the column by two: heights 7, 5, 3 and 1,
    // starting 3, 2, 1 and 0 pixels above the centre line, so the tip points away from the text.
    // In right-to-left layout the columns go left.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(rtl ? zaklad - i : zaklad + i, stred - 3 + i, 1, 7 - 2 * i), barva);
}

} // namespace

QStyle* QxMenuStyle()
{
    // One style is shared by every menu. Parented to the application, it is destroyed with it, and
    // the QPointer then reads null, so a later call makes a new one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TqxMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

TqxPopupMenu::TqxPopupMenu(QWidget* parent) : QMenu(parent)
{
    init();
}

TqxPopupMenu::TqxPopupMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    init();
}

void TqxPopupMenu::init()
{
    setStyle(QxMenuStyle());
    QFont f = font();
    f.setFamily(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
}

TqxPopupMenu::~TqxPopupMenu() = default;

void TqxPopupMenu::SetImages(TImageList* list)
{
    // The link is handed a callback that repaints this menu.
    m_images.Set(list, this, [this] { update(); });
}

void TqxPopupMenu::SetDisabledImages(TImageList* list)
{
    m_disabledImages.Set(list, this, [this] { update(); });
}

TqxPopupMenu* TqxPopupMenu::AddSubMenu(const QString& title)
{
    // The submenu takes this menu's lists as they are now; a later SetImages on this menu does not
    // reach it.
    auto* sub = new TqxPopupMenu(title, this);
    sub->SetImages(Images());
    sub->SetDisabledImages(DisabledImages());
    addMenu(sub);
    return sub;
}

void TqxPopupMenu::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Painting is clipped to the exposed region, and items outside its bounding rectangle are
    // skipped below.
    p.setClipRegion(event->region());
    p.fillRect(rect(), ToQColor(clMenu));
    // The raised frame of a classic menu.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(ToQColor(clBtnFace));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(ToQColor(cl3DDkShadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // Two rings make the frame two pixels wide: each is light on the top and left and dark on the
    // bottom and right, with the outer ring darker than the inner.
    const QRect inner = r.adjusted(1, 1, -1, -1);
    p.setPen(ToQColor(clBtnHighlight));
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
    for (QAction* a : actions()) {
        if (!a->isVisible())
            continue;
        const QRect geometry = actionGeometry(a);
        if (geometry.isEmpty() || !event->rect().intersects(geometry))
            continue;
        TOwnerDrawState state = 0;
        // A separator is never drawn as selected, even when it is the active action.
        if (a == activeAction() && !a->isSeparator())
            state |= odSelected;
        AdvancedDrawMenuItem(a, p, geometry, state, Pictures(), false, layoutDirection() == Qt::RightToLeft);
        // The arrow is painted after the item, so the item's background does not cover it.
        if (a->menu())
            SipkaPodmenu(p, geometry, state & odSelected, a->isEnabled(), layoutDirection() == Qt::RightToLeft);
    }
}

// ---------------------------------------------------------------- TqxMainMenu

TqxMainMenu::TqxMainMenu(QWidget* parent) : QMenuBar(parent)
{
    setStyle(QxMenuStyle());
    // Keeps the bar inside the window instead of a platform's native menu bar, where this painting
    // would not apply.
    setNativeMenuBar(false);
    QFont f = font();
    f.setFamily(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
}

TqxMainMenu::~TqxMainMenu() = default;

void TqxMainMenu::SetImages(TImageList* list)
{
    m_images.Set(list, this, [this] { update(); });
}

void TqxMainMenu::SetDisabledImages(TImageList* list)
{
    m_disabledImages.Set(list, this, [this] { update(); });
}

TqxPopupMenu* TqxMainMenu::AddSubMenu(const QString& title)
{
    auto* sub = new TqxPopupMenu(title, this);
    sub->SetImages(Images());
    sub->SetDisabledImages(DisabledImages());
    addMenu(sub);
    return sub;
}

void TqxMainMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(clMenu));
    for (QAction* a : actions()) {
        if (!a->isVisible())
            continue;
        const QRect geometry = actionGeometry(a);
        if (geometry.isEmpty())
            continue;
        TOwnerDrawState state = 0;
        // The active item looks pressed while its menu is open; otherwise it is only hot-lit.
        if (a == activeAction()) {
            if (a->menu() && a->menu()->isVisible())
                state |= odSelected;
            else
                state |= odHotLight;
        }
        AdvancedDrawMenuItem(a, p, geometry, state, Pictures(), true, layoutDirection() == Qt::RightToLeft);
    }
    // The owner's callback runs after every item is drawn and paints with the same painter.
    if (OnDrawLastItem)
        OnDrawLastItem(p);
}
