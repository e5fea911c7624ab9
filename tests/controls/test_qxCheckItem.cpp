// Check items and their group: state changes by mouse and keys, radio behaviour, the layout in
// columns, the item list following Items, and what a disabled item paints.
#include "qxCheckItemGroup.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Builds n captions numbered from 1, one per item given to SetItems.
QStringList polozky(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(QStringLiteral("Položka %1").arg(i));
    return l;
}

// Clicks 5 px from the left at half the widget's height, so the click lands inside the widget for
// any height.
void klikni(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() / 2)); }

// Collects each button's state in item order, so a whole group can be compared in one expectation.
std::vector<TCheckBoxState> stavy(const TCustomCheckItemGroup& g)
{
    std::vector<TCheckBoxState> s;
    for (const TqxCheckItemButton* b : g.ItemButtons())
        s.push_back(b->State());
    return s;
}

// A group whose items may not change (as a revealed answer).
class ZamcenaSkupina : public TqxCheckItemGroup {
public:
    // zamceno sets CanModify's answer. dotazu counts the calls, which shows that the group is
    // consulted before an item changes.
    bool zamceno = true;
    int dotazu = 0;
    bool CanModify() override
    {
        ++dotazu;
        return !zamceno;
    }
};

} // namespace

TEST(TqxCheckItemGroup, ArrangesItemsInColumnsBelowTheCaption)
{
    TqxCheckItemGroup g;
    g.resize(200, 100);
    g.SetItems(polozky(3));
    ASSERT_EQ(g.ItemButtons().size(), 3u);
    int predchoziTop = -1;
    for (TqxCheckItemButton* b : g.ItemButtons()) {
        EXPECT_EQ(b->x(), 8);
        EXPECT_EQ(b->width(), 190);
        EXPECT_GT(b->y(), predchoziTop);
        EXPECT_TRUE(b->isVisibleTo(&g));
        predchoziTop = b->y();
    }
    // Three rows of equal height, one under the other.
    const auto& b = g.ItemButtons();
    // Each row starts exactly one button height below the one before it.
    EXPECT_EQ(b[1]->y() - b[0]->y(), b[0]->height());
    EXPECT_EQ(b[2]->y() - b[1]->y(), b[0]->height());

    const struct {
        int columns, clamped;
    } sloupce[] = {{0, 1}, {20, 16}, {3, 3}};
    for (const auto& c : sloupce) {
        g.SetColumns(c.columns);
        EXPECT_EQ(g.Columns(), c.clamped);
    }
    g.resize(310, 120);
    g.SetItems(polozky(7));
    // Each column is (310 - 10) / 3 = 100 wide. Seven items in three columns fill top-down in rows
    // of three, so items 0 to 2 sit at x 8, items 3 to 5 at 108 and item 6 at 208, on the same row
    // as item 0.
    const int sirka = (310 - 10) / 3;
    const int levy[] = {8, 8, 8, 8 + sirka, 8 + sirka, 8 + sirka, 8 + 2 * sirka};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.ItemButtons()[static_cast<size_t>(i)]->x(), levy[i]);
        EXPECT_EQ(g.ItemButtons()[static_cast<size_t>(i)]->width(), sirka);
    }
    EXPECT_EQ(g.ItemButtons()[6]->y(), g.ItemButtons()[0]->y());
}

// Cutting five items to two deletes the buttons no longer needed, which the QPointer sees as null.
// The checked index 4 is cut to the last remaining index, 1, and that item stays checked.
TEST(TqxCheckItemGroup, ShortenedItemsFreeTheirButtonsAndCutTheIndex)
{
    TqxCheckItemGroup g;
    g.SetItems(polozky(5));
    g.SetItemIndex(4);
    EXPECT_TRUE(g.ItemButtons()[4]->Checked());
    QPointer<TqxCheckItemButton> posledni = g.ItemButtons()[4];
    g.SetItems(polozky(2));
    EXPECT_EQ(g.ItemButtons().size(), 2u);
    EXPECT_TRUE(posledni.isNull());
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_EQ(g.ItemButtons()[1]->Caption(), QStringLiteral("Položka 2"));
    EXPECT_TRUE(g.ItemButtons()[1]->Checked());
}

// In a radio group the press checks the item and unchecks the others. A press on an item that is
// already checked changes nothing until the release, which unchecks it. Clicked fires once per
// press-and-release, which gives three in this test.
TEST(TqxCheckItemGroup, RadioClicksCheckOnPressAndUncheckOnRelease)
{
    TqxCheckItemGroup g;
    g.resize(200, 120);
    g.SetRadioButtons(true);
    g.SetItems(polozky(3));
    g.show();
    int kliknuti = 0;
    QObject::connect(&g, &TCustomCheckItemGroup::Clicked, [&] { ++kliknuti; });
    auto* b0 = g.ItemButtons()[0];
    auto* b2 = g.ItemButtons()[2];

    klikni(b0);
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbChecked, cbUnchecked, cbUnchecked}));
    EXPECT_EQ(g.ItemIndex(), 0);
    // The press checks; the release after it does not take the check back.
    QTest::mousePress(b2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbUnchecked, cbUnchecked, cbChecked}));
    QTest::mouseRelease(b2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b2->State(), cbChecked);
    EXPECT_EQ(g.ItemIndex(), 2);
    // Clicking the checked item unchecks it, so no item is checked.
    QTest::mousePress(b2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b2->State(), cbChecked);
    QTest::mouseRelease(b2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbUnchecked, cbUnchecked, cbUnchecked}));
    EXPECT_EQ(kliknuti, 3);

    // Space checks the focused item and, in a radio group, unchecks the others.
    klikni(b0);
    b2->setFocus();
    QTest::keyClick(b2, Qt::Key_Space);
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbUnchecked, cbUnchecked, cbChecked}));
}

// Without radio buttons, each click toggles only its own item.
TEST(TqxCheckItemGroup, MultipleChoiceKeepsEveryMark)
{
    TqxCheckItemGroup g;
    g.resize(200, 120);
    g.SetItems(polozky(3));
    g.show();
    klikni(g.ItemButtons()[0]);
    klikni(g.ItemButtons()[2]);
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbChecked, cbUnchecked, cbChecked}));
    klikni(g.ItemButtons()[0]);
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbUnchecked, cbUnchecked, cbChecked}));
}

TEST(TqxCheckItemGroup, ItemsDoNotChangeWhenTheGroupSaysNo)
{
    ZamcenaSkupina g;
    g.resize(200, 120);
    g.SetItems(polozky(2));
    // Set by the program while the group is locked; the check is still taken.
    g.ItemButtons()[1]->SetChecked(true);
    g.show();
    klikni(g.ItemButtons()[0]);
    klikni(g.ItemButtons()[1]);
    g.ItemButtons()[1]->setFocus();
    QTest::keyClick(g.ItemButtons()[1], Qt::Key_Space);
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbUnchecked, cbChecked}));
    EXPECT_GT(g.dotazu, 0);
    // With the lock lifted, a click checks item 0 and item 1 keeps its earlier check.
    g.zamceno = false;
    klikni(g.ItemButtons()[0]);
    EXPECT_EQ(stavy(g), (std::vector<TCheckBoxState>{cbChecked, cbChecked}));
}

TEST(TqxCheckItemGroup, WithParentFontTheCaptionFontFollowsTheFont)
{
    TqxCheckItemGroup g;
    g.SetItems(polozky(2));
    TFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Size = 14;
    font.Style = fsItalic;
    g.SetFont(font);
    // With a parent font, SetFont passes the font to the caption and to every item button.
    EXPECT_EQ(g.CaptionFont(), font);
    EXPECT_EQ(g.ItemButtons()[0]->Font(), font);
    // A copy: changing it later leaves the caption font alone.
    TFont jiny = font;
    jiny.Size = 20;
    // After SetParentFont(false), SetFont no longer changes the caption font.
    g.SetParentFont(false);
    g.SetFont(jiny);
    EXPECT_EQ(g.CaptionFont(), font);
}

// A plain item cycles between unchecked and checked. With AllowGrayed it goes from unchecked to
// checked to grayed. Each click fires both Changed and Clicked once.
TEST(TqxCheckItem, PressAndReleaseCycle)
{
    const struct {
        const char* popis;
        bool allowGrayed;
        TCheckBoxState poPrvnim, poDruhem;
    } pripady[] = {
        {"plain", false, cbChecked, cbUnchecked},
        {"allow grayed", true, cbChecked, cbGrayed},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        QWidget okno;
        auto* item = new TqxCheckItem(&okno);
        item->SetCaption(QStringLiteral("&Ano"));
        item->SetAllowGrayed(p.allowGrayed);
        okno.show();
        int zmeny = 0, kliky = 0;
        QObject::connect(item, &TqxCheckItem::Changed, [&] { ++zmeny; });
        QObject::connect(item, &TqxCheckItem::Clicked, [&] { ++kliky; });
        klikni(item);
        EXPECT_EQ(item->State(), p.poPrvnim);
        EXPECT_TRUE(item->Checked());
        klikni(item);
        EXPECT_EQ(item->State(), p.poDruhem);
        EXPECT_EQ(kliky, 2);
        EXPECT_EQ(zmeny, 2);
        // The accelerator moves the state on a step: a grayed item becomes unchecked.
        item->Accelerator();
        EXPECT_EQ(item->State(), p.allowGrayed ? cbUnchecked : cbChecked);
        EXPECT_EQ(kliky, 3);
    }
}

// Setting the state to grayed keeps Checked at whatever it was just before.
TEST(TqxCheckItem, GrayedKeepsCheckedAsItWas)
{
    TqxCheckItem item;
    item.SetChecked(true);
    item.SetState(cbGrayed);
    EXPECT_TRUE(item.Checked());
    item.SetState(cbUnchecked);
    item.SetState(cbGrayed);
    EXPECT_FALSE(item.Checked());
}

// The mark is 13 x 13 in a 100 x 40 item: a middle y of (40 - 13) / 2 = 13, a bottom y of 40 - 13
// = 27, a right x of 100 - 13 = 87 and a centred x of (100 - 13) / 2 = 43.
TEST(TqxCheckItem, MarkSitsByTheLayouts)
{
    const struct {
        TLayout layout;
        TCheckButtonLayout buttonLayout;
        QRect mark;
    } pripady[] = {
        {layLeft, blTop, QRect(0, 0, 13, 13)},      {layLeft, blMiddle, QRect(0, 13, 13, 13)},
        {layLeft, blBottom, QRect(0, 27, 13, 13)},  {layRight, blMiddle, QRect(87, 13, 13, 13)},
        {layTop, blCenter, QRect(43, 0, 13, 13)},   {layTop, blLeft, QRect(0, 0, 13, 13)},
        {layBottom, blRight, QRect(87, 27, 13, 13)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.layout) << "/" << int(p.buttonLayout));
        TqxCheckItem item;
        item.resize(100, 40);
        item.SetCaption(QStringLiteral("Text"));
        item.SetLayout(p.layout);
        item.SetButtonLayout(p.buttonLayout);
        const TCheckItemGeometry g = item.Geometry();
        EXPECT_EQ(g.Mark, p.mark);
        // The caption never covers the mark.
        EXPECT_FALSE(g.Caption.intersects(g.Mark)) << g.Caption.x() << "," << g.Caption.y();
    }
}

TEST(TqxCheckItem, ADisabledItemShowsItsCaptionEngraved)
{
    QWidget okno;
    okno.resize(120, 30);
    auto* item = new TqxCheckItem(&okno);
    item->resize(120, 30);
    item->SetButtonLayout(blMiddle);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 14;
    font.Style = fsBold;
    item->SetFont(font);
    item->SetCaption(QStringLiteral("IIII"));
    item->SetBackgroundColor(RGB(100, 100, 200));
    item->setFocusPolicy(Qt::NoFocus);
    okno.show();
    // Samples the caption rectangle plus two pixels past its right and bottom edges, so an offset
    // copy of the text is included. Masking with 0xFFFFFF drops alpha before the colours are
    // compared.
    auto barvy = [&] {
        const QImage img = item->grab().toImage();
        const QRect c = item->Geometry().Caption;
        QSet<QRgb> s;
        for (int y = c.top(); y < c.bottom() + 3 && y < img.height(); ++y)
            for (int x = c.left(); x < c.right() + 3 && x < img.width(); ++x)
                s.insert(img.pixel(x, y) & 0xFFFFFF);
        return s;
    };
    const QRgb highlight = ToQColor(clBtnHighlight).rgb() & 0xFFFFFF;
    const QRgb shadow = ToQColor(clBtnShadow).rgb() & 0xFFFFFF;
    const QRgb black = 0;
    // Enabled, the caption is drawn in black with no highlight colour. Disabled, it uses only the
    // highlight and shadow colours, and black disappears.
    QSet<QRgb> enabled = barvy();
    EXPECT_TRUE(enabled.contains(black));
    EXPECT_FALSE(enabled.contains(highlight));
    item->setEnabled(false);
    QSet<QRgb> disabled = barvy();
    EXPECT_TRUE(disabled.contains(highlight));
    EXPECT_TRUE(disabled.contains(shadow));
    EXPECT_FALSE(disabled.contains(black));
}
