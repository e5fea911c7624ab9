// Owner-drawn menu items: the measures of the layout, the pictures of disabled and checked
// items, the menus' picture lists; the tool button that hides its caption; the string grids.
#include "Graphics.h"
#include "qxMainMenu.h"
#include "qxPopupMenu.h"
#include "qxStringGrid.h"
#include "qxToolButtonEx.h"

#include <QAction>
#include <QComboBox>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of MeasuresOfItems: an input and every rectangle and edge kind Compute must give; a null
// QRect means that part is not drawn.
struct LayoutCase {
    const char* name;
    TMenuItemVstup in;
    QRect background, highlight, checkFill, glyphEdge, topEdge, text, shortcut;
    TEdge glyphEdgeKind, topEdgeKind;
};

// A 200 x 24 popup item with a 20 x 20 glyph and image list, a 50 x 13 caption and a 30-pixel
// shortcut.
TMenuItemVstup Popup(bool selected, bool checked, bool glyph)
{
    TMenuItemVstup in;
    in.R = QRect(0, 0, 200, 24);
    in.Selected = selected;
    in.Checked = checked;
    in.HasGlyph = glyph;
    in.GlyphSize = QSize(20, 20);
    in.ImageListSize = QSize(20, 20);
    in.TextSize = QSize(50, 13);
    in.ShortcutWidth = 30;
    return in;
}

// A 40 x 19 menu-bar item starting at x 10, with a 28 x 13 caption.
TMenuItemVstup Bar(bool selected, bool hot)
{
    TMenuItemVstup in;
    in.R = QRect(10, 0, 40, 19);
    in.TopLevel = true;
    in.Selected = selected;
    in.HotLight = hot;
    in.TextSize = QSize(28, 13);
    return in;
}

// Takes the input by value and returns it with Mirrored set, so the same Popup rows serve both
// directions.
TMenuItemVstup Mirrored(TMenuItemVstup in)
{
    in.Mirrored = true;
    return in;
}

// In the bar rows a hot item gets a raised top edge over its whole 40 x 19 rectangle and its
// caption at 16,2. An open one gets a sunken edge, and its caption moves one pixel right and down
// to 17,3.
TEST(TMenuItemLayout, MeasuresOfItems)
{
    const QRect none;
    // Left to right, the glyph edge is 23 square at 0,0 and stays when there is no picture. The
    // caption starts at 26 and 5 down (5 of the 11 spare rows, 24 - 13, above it). The shortcut
    // starts where the caption ends, 26 + 50 = 76, and reaches 189. Selected, the highlight covers
    // x 24 to 200; checked, the check fill is 1,1,21,21 inside a sunken 1,1,22,22 edge.
    const LayoutCase cases[] = {
        // Right to left: the glyph at the right end, the caption keeps the whole width left of
        // it, the shortcut 10 pixels from the left.
        {"mirrored item with a picture", Mirrored(Popup(false, false, true)), QRect(0, 0, 200, 24), none, none,
         QRect(178, 0, 23, 23), none, QRect(2, 5, 174, 13), QRect(10, 5, 30, 13), edNone, edNone},
        {"mirrored selected item", Mirrored(Popup(true, false, true)), none, QRect(0, 0, 177, 24), none,
         QRect(178, 0, 23, 23), none, QRect(2, 5, 174, 13), QRect(10, 5, 30, 13), edRaisedInner, edNone},
        {"mirrored checked item", Mirrored(Popup(false, true, true)), QRect(0, 0, 200, 24), none,
         QRect(178, 1, 21, 21), QRect(177, 1, 22, 22), none, QRect(2, 5, 173, 13), QRect(10, 5, 30, 13),
         edSunkenOuter, edNone},
        {"item with a picture", Popup(false, false, true), QRect(0, 0, 200, 24), none, none, QRect(0, 0, 23, 23),
         none, QRect(26, 5, 50, 13), QRect(76, 5, 113, 13), edNone, edNone},
        {"selected item with a picture", Popup(true, false, true), none, QRect(24, 0, 176, 24), none,
         QRect(0, 0, 23, 23), none, QRect(26, 5, 50, 13), QRect(76, 5, 113, 13), edRaisedInner, edNone},
        {"checked item, the check mark in the glyph place", Popup(false, true, true), QRect(0, 0, 200, 24), none,
         QRect(1, 1, 21, 21), QRect(1, 1, 22, 22), none, QRect(26, 5, 50, 13), QRect(76, 5, 113, 13),
         edSunkenOuter, edNone},
        {"item without a picture keeps the glyph place", Popup(false, false, false), QRect(0, 0, 200, 24), none,
         none, QRect(0, 0, 23, 23), none, QRect(26, 5, 50, 13), QRect(76, 5, 113, 13), edNone, edNone},
        {"bar item under the mouse", Bar(false, true), QRect(10, 0, 40, 19), none, none, QRect(10, 0, 3, 3),
         QRect(10, 0, 40, 19), QRect(16, 2, 28, 13), none, edNone, edRaisedInner},
        {"open bar item", Bar(true, true), QRect(10, 0, 40, 19), none, none, QRect(10, 0, 3, 3),
         QRect(10, 0, 40, 19), QRect(17, 3, 28, 13), none, edNone, edSunkenOuter},
    };
    // Each measure is checked on its own and tagged with the row's name, so a failure shows both
    // the field and the case.
    for (const LayoutCase& c : cases) {
        const TMenuItemLayout L = TMenuItemLayout::Compute(c.in);
        EXPECT_EQ(L.BackgroundFill, c.background) << c.name;
        EXPECT_EQ(L.HighlightFill, c.highlight) << c.name;
        EXPECT_EQ(L.CheckFill, c.checkFill) << c.name;
        EXPECT_EQ(L.GlyphEdge, c.glyphEdge) << c.name;
        EXPECT_EQ(L.GlyphEdgeKind, c.glyphEdgeKind) << c.name;
        EXPECT_EQ(L.TopLevelEdge, c.topEdge) << c.name;
        EXPECT_EQ(L.TopLevelEdgeKind, c.topEdgeKind) << c.name;
        EXPECT_EQ(L.Text, c.text) << c.name;
        EXPECT_EQ(L.Shortcut, c.shortcut) << c.name;
    }
}

// The separator fills the whole 200 x 9 rectangle, and its 2-pixel line is inset one pixel at each
// end: x 1, width 198.
TEST(TMenuItemLayout, SeparatorIsAnEtchedLineFourPixelsDown)
{
    TMenuItemVstup in;
    in.R = QRect(0, 0, 200, 9);
    in.Separator = true;
    const TMenuItemLayout L = TMenuItemLayout::Compute(in);
    EXPECT_EQ(L.BackgroundFill, in.R);
    EXPECT_EQ(L.SeparatorLine, QRect(1, 4, 198, 2));
    EXPECT_TRUE(L.Text.isEmpty());
}

TEST(TMenuItemLayout, ItemSizesLeaveRoomForGlyphCaptionAndShortcut)
{
    TMenuItemVstup in = Popup(false, false, true);
    // The width is 132: glyph 20, gap 6, caption 50, then 16 before the 30-pixel shortcut, and 10
    // more. Without a shortcut both the 30 and its 16 drop out, giving 86.
    EXPECT_EQ(MenuItemSize(in), QSize(20 + 6 + 50 + 16 + 30 + 10, 24));
    in.ShortcutWidth = 0;
    EXPECT_EQ(MenuItemSize(in).width(), 20 + 6 + 50 + 10);
    // A bar item is its caption plus 12, 28 + 12 = 40, and keeps the 19 of its rectangle as its
    // height.
    EXPECT_EQ(MenuItemSize(Bar(false, false)), QSize(28 + 12, 19));
}

// ---- drawing ----

QPixmap Plna(QColor colour)
{
    QPixmap p(20, 20);
    p.fill(colour);
    return p;
}

class MenuPictures : public ::testing::Test {
protected:
    MenuPictures() : images(20, 20), disabled(20, 20)
    {
        for (int i = 0; i < 4; ++i) {
            images.Add(Plna(Qt::red));
            disabled.Add(Plna(Qt::blue));
        }
    }
    // The colour at the middle of the glyph of an item drawn into a 200 x 24 picture.
    QColor Glyph(QAction& item, const TMenuItemPictures& pictures)
    {
        QImage image(200, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        AdvancedDrawMenuItem(&item, p, image.rect(), 0, pictures, false);
        p.end();
        // Pixel 11,11 lies inside the left glyph place measured by the layout tests; the painter
        // is ended first so the image is complete.
        return image.pixelColor(11, 11);
    }
    TImageList images;
    TImageList disabled;
};

TEST_F(MenuPictures, ADisabledItemTakesItsPictureFromDisabledImages)
{
    QAction item(QStringLiteral("Uložit test"));
    SetImageIndex(&item, 3);
    // Index 3 comes from images while the item is enabled, and from disabled at the same index
    // once it is disabled.
    EXPECT_EQ(Glyph(item, {&images, &disabled}), QColor(Qt::red));
    item.setEnabled(false);
    EXPECT_EQ(Glyph(item, {&images, &disabled}), QColor(Qt::blue));
    // Without DisabledImages the picture is greyed: no red left.
    const QColor greyed = Glyph(item, {&images, nullptr});
    // Pure red has red 255 and blue 0, so equal red and blue shows the picture was greyed rather
    // than drawn as it is.
    EXPECT_NE(greyed, QColor(Qt::red));
    EXPECT_EQ(greyed.red(), greyed.blue());
}

TEST_F(MenuPictures, ADisabledItemBeyondDisabledImagesDrawsNoPicture)
{
    TImageList two(20, 20);
    two.Add(Plna(Qt::blue));
    two.Add(Plna(Qt::blue));
    QAction item(QStringLiteral("Uložit test"));
    SetImageIndex(&item, 3);
    item.setEnabled(false);
    // two holds only indexes 0 and 1; index 3 is neither taken from images nor greyed, so the
    // glyph place shows the menu colour.
    EXPECT_EQ(Glyph(item, {&images, &two}), ToQColor(clMenu));
}

TEST_F(MenuPictures, ACheckedItemWithoutPictureShowsTheCheckMarkOnADitheredGround)
{
    // The item is checkable and checked but has no image index, so the check mark fills the glyph
    // place.
    QAction item(QStringLiteral("Vodorovně"));
    item.setCheckable(true);
    item.setChecked(true);
    QImage image(200, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    AdvancedDrawMenuItem(&item, p, image.rect(), 0, {&images, &disabled}, false);
    p.end();
    // The ground alternates button face and button highlight pixels; the mark is button text.
    EXPECT_NE(image.pixelColor(3, 3), image.pixelColor(4, 3));
    bool mark = false;
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 22; ++x)
            mark = mark || image.pixelColor(x, y) == ToQColor(clBtnText);
    EXPECT_TRUE(mark);
}

TEST_F(MenuPictures, AMenuForgetsADisabledImagesListThatGoesAway)
{
    TqxPopupMenu popup;
    TqxMainMenu bar;
    auto list = std::make_unique<TImageList>(20, 20);
    popup.SetDisabledImages(list.get());
    bar.SetDisabledImages(list.get());
    EXPECT_EQ(popup.DisabledImages(), list.get());
    // Deleting the list must clear the pointer in both menus, not only in the popup.
    list.reset();
    EXPECT_EQ(popup.DisabledImages(), nullptr);
    EXPECT_EQ(bar.DisabledImages(), nullptr);
}

TEST_F(MenuPictures, AnOpenMenuHighlightsItsActiveItem)
{
    TqxPopupMenu menu;
    menu.SetImages(&images);
    QAction* first = menu.addAction(QStringLiteral("Otevřít test"));
    QAction* second = menu.addAction(QStringLiteral("Uložit test"));
    SetImageIndex(first, 0);
    menu.popup(QPoint(10, 10));
    menu.setActiveAction(second);
    const QImage shot = menu.grab().toImage();
    const QRect r = menu.actionGeometry(second);
    // Five pixels in from the right end at mid-height samples the item's fill, clear of caption
    // and glyph.
    EXPECT_EQ(shot.pixelColor(r.right() - 5, r.center().y()), ToQColor(clHighlight));
    const QRect r1 = menu.actionGeometry(first);
    EXPECT_EQ(shot.pixelColor(r1.right() - 5, r1.center().y()), ToQColor(clMenu));
    // The first item's glyph is read at the same 11,11 offset as in Glyph, showing images entry 0.
    EXPECT_EQ(shot.pixelColor(r1.x() + 11, r1.y() + 11), QColor(Qt::red));
    menu.close();
}

TEST_F(MenuPictures, AnItemThatOpensASubmenuShowsItsArrowInTheItemsTextColour)
{
    TqxPopupMenu menu;
    menu.SetImages(&images);
    QAction* plain = menu.addAction(QStringLiteral("Načíst"));
    TqxPopupMenu* sub = menu.AddSubMenu(QStringLiteral("Hlavní okno"));
    sub->addAction(QStringLiteral("Vodorovně"));
    TqxPopupMenu* off = menu.AddSubMenu(QStringLiteral("Informační panel"));
    off->addAction(QStringLiteral("Plovoucí"));
    off->menuAction()->setEnabled(false);
    menu.popup(QPoint(10, 10));
    // The tip column of the arrow, 15 pixels in from the end; the base column 12 in.
    auto sipka = [&menu](QAction* a, int odKonce) {
        const QImage shot = menu.grab().toImage();
        const QRect r = menu.actionGeometry(a);
        return shot.pixelColor(r.right() - odKonce, r.center().y());
    };
    // Columns 12 and 9 from the end hold arrow pixels and column 8 holds the ground; a plain item
    // has no arrow there.
    EXPECT_EQ(sipka(plain, 12), ToQColor(clMenu));
    EXPECT_EQ(sipka(sub->menuAction(), 12), ToQColor(clMenuText));
    EXPECT_EQ(sipka(sub->menuAction(), 9), ToQColor(clMenuText));
    EXPECT_EQ(sipka(sub->menuAction(), 8), ToQColor(clMenu));
    EXPECT_EQ(sipka(off->menuAction(), 12), ToQColor(clGrayText));
    menu.setActiveAction(sub->menuAction());
    EXPECT_EQ(sipka(sub->menuAction(), 12), ToQColor(clHighlightText));
    EXPECT_EQ(sipka(sub->menuAction(), 8), ToQColor(clHighlight));
    // The item is wider than its caption needs by the arrow's room.
    EXPECT_GE(menu.actionGeometry(sub->menuAction()).width() - menu.fontMetrics().horizontalAdvance(sub->title()), 30);
    menu.close();
}

// ---- tool button and grids ----

TEST(TqxToolButtonEx, AHiddenCaptionIsGoneForGoodAfterTheFirstPainting)
{
    // Without SetShowCaption, the first painting clears the text, and turning the caption on
    // afterwards does not bring it back; a caption shown before the first painting is kept.
    TqxToolButtonEx button;
    button.setText(QStringLiteral("Spustit"));
    button.grab();
    EXPECT_TRUE(button.text().isEmpty());
    button.SetShowCaption(true);
    button.grab();
    EXPECT_TRUE(button.text().isEmpty());

    TqxToolButtonEx shown;
    shown.SetShowCaption(true);
    shown.setText(QStringLiteral("Spustit"));
    shown.grab();
    EXPECT_EQ(shown.text(), QStringLiteral("Spustit"));
}

TEST(TqxStringGrid, PickListsStartEmptyAndTheEditorShowsUnlessForbidden)
{
    TqxStringGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            grid.setItem(r, c, new QTableWidgetItem);
    // With no handlers set: 8 drop-down rows, the editor may show, and each cell edits as
    // esSimple.
    EXPECT_EQ(grid.DropDownRows(), 8);
    EXPECT_TRUE(grid.CanEditShow());
    EXPECT_EQ(grid.GetEditStyle(1, 1), esSimple);

    grid.OnGetEditStyle = [](QObject*, int col, int, TEditStyle& style) {
        if (col == 1)
            style = esPickList;
    };
    // The handler is handed an empty list on each call, so the second call below gives two items,
    // not four.
    grid.OnGetPickList = [](QObject*, int, int row, QStringList& items) {
        EXPECT_TRUE(items.isEmpty());
        items << QStringLiteral("ano") << QStringLiteral("řádek %1").arg(row);
    };
    // PickList takes the column and then the row, as the row number in the second item shows.
    EXPECT_EQ(grid.PickList(1, 0), (QStringList{QStringLiteral("ano"), QStringLiteral("řádek 0")}));
    EXPECT_EQ(grid.PickList(1, 2), (QStringList{QStringLiteral("ano"), QStringLiteral("řádek 2")}));

    grid.show();
    grid.setCurrentCell(2, 1);
    // Editing the column-1 cell of row 2 builds a combo box named PickList, filled by the same
    // handler.
    grid.editItem(grid.item(2, 1));
    auto* combo = grid.findChild<QComboBox*>(QStringLiteral("PickList"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("řádek 2"));

    // CanEditShow asks the handler about the current cell, here row 0, which the handler forbids.
    grid.OnCanEditShow = [](QObject*, int, int row, bool& can) { can = row != 0; };
    grid.setCurrentCell(0, 0);
    EXPECT_FALSE(grid.CanEditShow());
}

TEST(TqxPaintStringGrid, DefaultCellRectCountsGridLinesAsOnePixel)
{
    TqxPaintStringGrid grid;
    grid.setRowCount(10);
    grid.setColumnCount(10);
    grid.SetDefaultColWidth(74);
    grid.SetDefaultRowHeight(28);
    // The first argument is the column, and each preceding line adds its size plus one pixel. So
    // column 2 starts at 2 x (74 + 1) = 150, row 1 starts at 28 + 1 = 29, and the cell spans 74 x
    // 28.
    const QRect r = grid.DefaultCellRect(2, 1);
    EXPECT_EQ(r.left(), 150);
    EXPECT_EQ(r.top(), 29);
    EXPECT_EQ(r.left() + r.width(), 224);
    EXPECT_EQ(r.top() + r.height(), 57);

    int painted = 0;
    // OnPaint receives the grid itself as sender; resizing and grabbing forces at least one
    // painting.
    grid.OnPaint = [&](QObject* sender, QPainter&) {
        EXPECT_EQ(sender, &grid);
        ++painted;
    };
    grid.resize(300, 200);
    grid.grab();
    EXPECT_GT(painted, 0);
}

} // namespace
