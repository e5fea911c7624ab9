/*
 * Lays out a captioned group of check items in columns and keeps them in step with the group's
 * settings. The group holds the item texts in m_items and one TqxCheckItemButton child per text;
 * ItemsChanged creates or deletes buttons to match, copies captions and settings, re-checks the
 * selected index and calls ArrangeButtons. Buttons report clicks, keys and mouse moves back to the
 * group, which records the index, emits Clicked and, in radio mode, unchecks the others. Between
 * BeginReading and EndReading the setters mostly just store values, and EndReading rebuilds
 * everything once.
 */
#include "qxCheckItemGroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

TCheckButtonLayout buttonLayoutFor(TLayout layout)
{
    // Left and right layouts centre the parts vertically; top and bottom layouts centre them
    // horizontally.
    return layout == layLeft || layout == layRight ? blMiddle : blCenter;
}

QRect measure(const QString& text, const QRect& rect, unsigned flags, const TFont& font, const TTextEffects& effects)
{
    // Measures on a 1×1 scratch image with the caption font, as the items do, and returns the
    // rectangle DrawTextEffects reports.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    p.setFont(font.ToQFont());
    QRect result;
    DrawTextEffects(p, text, rect, flags, font, effects, true, result);
    return result;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TqxCheckItemButton::TqxCheckItemButton(TCustomCheckItemGroup* group) : TqxCheckItem(group), m_group(group)
{
    // The button stays hidden until ArrangeButtons gives it a geometry and shows it.
    setVisible(false);
    // The button starts with the group's enabled state; later changes arrive through the group's
    // changeEvent.
    setEnabled(group->isEnabled());
    // With the group as the context object, Qt drops the connection when the group is destroyed.
    connect(this, &TqxCheckItem::Clicked, group, [this] { m_group->ItemClicked(this); });
    connect(this, &TqxCheckItem::MouseMoved, group, [this](QMouseEvent* e) {
        // Adding the button's position turns button-local coordinates into group coordinates.
        m_group->GroupMouseMove(e->position().toPoint() + pos(), e->globalPosition().toPoint());
    });
    // Mouse tracking lets moves with no button held reach MouseMoved too.
    setMouseTracking(true);
}

TqxCheckItemButton::~TqxCheckItemButton()
{
    // Taking itself off the group's list keeps m_buttons free of deleted buttons. The group's
    // destructor and ItemsChanged delete through back() and depend on this to shrink the list.
    if (m_group)
        m_group->RemoveButton(this);
}

bool TqxCheckItemButton::CanModify() const { return m_group->CanModify(); }

void TqxCheckItemButton::keyPressEvent(QKeyEvent* e)
{
    // Space and Backspace are the keys the group treats as changing the state. When the group
    // forbids changes they are dropped before the item or the group sees them, so no KeyPressed is
    // emitted either.
    const bool clears = e->key() == Qt::Key_Space || e->key() == Qt::Key_Backspace;
    if (clears && !m_group->CanModify())
        return; // the key is dropped
    TqxCheckItem::keyPressEvent(e);
    // The group sees the key only after the item has handled it.
    m_group->ItemKey(this, e);
}

// ---------------------------------------------------------------------------------------------

TCustomCheckItemGroup::TCustomCheckItemGroup(QWidget* parent) : QWidget(parent)
{
    resize(185, 105);
    setFocusPolicy(Qt::TabFocus);
    // The group paints opaque until SetTransparent turns this off.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setMouseTracking(true);
    // The item effects are forwarded to every button and the layout is redone; all of this is
    // skipped while reading.
    m_textEffects.OnChange = [this](TTextEffects*) {
        if (m_reading)
            return;
        for (TqxCheckItemButton* b : m_buttons)
            b->SetTextEffects(m_textEffects);
        ArrangeButtons();
        update();
    };
    // Caption effects change the caption's height and so the top row's position, hence the
    // rearrangement.
    m_captionTextEffects.OnChange = [this](TTextEffects*) {
        if (m_reading)
            return;
        ArrangeButtons();
        update();
    };
}

// Each delete runs the button's destructor, which erases it from m_buttons, so the loop ends once
// the list is empty.
TCustomCheckItemGroup::~TCustomCheckItemGroup()
{
    // The items go first, while the group can still take them off its list.
    while (!m_buttons.empty())
        delete m_buttons.back();
}

void TCustomCheckItemGroup::RemoveButton(TqxCheckItemButton* item)
{
    // Erase-remove drops every copy of the pointer; a pointer that is not in the list leaves it
    // unchanged.
    m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), item), m_buttons.end());
}

void TCustomCheckItemGroup::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TCustomCheckItemGroup::SetItems(const QStringList& items)
{
    m_items = items;
    ItemsChanged();
}

void TCustomCheckItemGroup::AddItem(const QString& text)
{
    m_items.append(text);
    ItemsChanged();
}

void TCustomCheckItemGroup::SetItemText(int index, const QString& text)
{
    // An index out of range is ignored. The button is updated only if it exists, since while
    // reading there may be fewer buttons than texts.
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index] = text;
    if (index < static_cast<int>(m_buttons.size()))
        m_buttons[static_cast<size_t>(index)]->SetCaption(text);
}

void TCustomCheckItemGroup::SetItemIndex(int value)
{
    // While reading, the index is stored as given; EndReading's ItemsChanged caps it and checks
    // that button.
    if (m_reading) {
        m_itemIndex = value;
        return;
    }
    // The index is kept from −1 to the last item: with 3 items, 7 becomes 2 and −4 becomes −1;
    // with no items every value becomes −1.
    value = std::clamp(value, -1, static_cast<int>(m_items.size()) - 1);
    m_itemIndex = value;
    if (value >= 0 && value < static_cast<int>(m_buttons.size())) {
        // m_updating is raised around this programmatic check, and ItemClicked returns early while
        // it is set.
        m_updating = true;
        m_buttons[static_cast<size_t>(value)]->SetChecked(true);
        m_updating = false;
    }
}

void TCustomCheckItemGroup::SetColumns(int value)
{
    // Columns are kept from 1 to 16, so 0 becomes 1 and ArrangeButtons never divides by zero.
    value = std::clamp(value, 1, 16);
    if (value == m_columns)
        return;
    m_columns = value;
    ArrangeButtons();
    update();
}

void TCustomCheckItemGroup::SetStyle(TCheckStyle value)
{
    if (value == m_style)
        return;
    m_style = value;
    for (TqxCheckItemButton* b : m_buttons)
        b->SetStyle(value);
    update();
}

void TCustomCheckItemGroup::SetWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    for (TqxCheckItemButton* b : m_buttons)
        b->SetWordWrap(value);
    update();
}

void TCustomCheckItemGroup::SetLayout(TLayout value)
{
    if (value == m_layout)
        return;
    m_layout = value;
    for (TqxCheckItemButton* b : m_buttons) {
        // Each button's layout along the item follows from the group's layout.
        b->SetButtonLayout(buttonLayoutFor(value));
        b->SetLayout(value);
    }
    update();
}

void TCustomCheckItemGroup::SetDrawBorder(bool value)
{
    if (value != m_drawBorder) {
        m_drawBorder = value;
        update();
    }
}

void TCustomCheckItemGroup::SetDrawCaption(bool value)
{
    if (value == m_drawCaption)
        return;
    m_drawCaption = value;
    ArrangeButtons();
    update();
}

void TCustomCheckItemGroup::SetTransparent(bool value)
{
    if (value == m_transparent)
        return;
    m_transparent = value;
    // Like the items, the group marks itself opaque only when it fills its own background.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    for (TqxCheckItemButton* b : m_buttons)
        b->SetTransparent(value);
    update();
}

void TCustomCheckItemGroup::SetCaptionAlignment(TAlignment value)
{
    if (value != m_captionAlignment) {
        m_captionAlignment = value;
        update();
    }
}

// Only a repaint is needed here; ItemClicked and ItemKey read the flag when they act.
void TCustomCheckItemGroup::SetRadioButtons(bool value)
{
    if (value != m_radioButtons) {
        m_radioButtons = value;
        update();
    }
}

void TCustomCheckItemGroup::SetBackgroundColor(TColor value)
{
    if (value == m_backgroundColor)
        return;
    m_backgroundColor = value;
    for (TqxCheckItemButton* b : m_buttons)
        b->SetBackgroundColor(value);
    update();
}

void TCustomCheckItemGroup::SetCheckSize(int value)
{
    if (value == m_checkSize)
        return;
    m_checkSize = value;
    for (TqxCheckItemButton* b : m_buttons)
        b->SetCheckSize(value);
    update();
}

void TCustomCheckItemGroup::SetTextEffects(const TTextEffects& effects)
{
    // The buttons are given the same effects directly.
    m_textEffects.Assign(effects);
    for (TqxCheckItemButton* b : m_buttons)
        b->SetTextEffects(effects);
}

void TCustomCheckItemGroup::SetCaptionTextEffects(const TTextEffects& effects)
{
    m_captionTextEffects.Assign(effects);
    update();
}

void TCustomCheckItemGroup::SetCaptionFont(const TFont& font)
{
    // The caption font sets the caption height, so the buttons are rearranged unless a record is
    // being read.
    m_captionFont = font;
    if (!m_reading) {
        ArrangeButtons();
        update();
    }
}

void TCustomCheckItemGroup::SetFont(const TFont& font)
{
    m_font = font;
    for (TqxCheckItemButton* b : m_buttons)
        b->SetFont(font);
    // While m_parentFont is set, the caption font follows the item font.
    if (m_parentFont)
        SetCaptionFont(font);
    if (!m_reading)
        ArrangeButtons();
    update();
}

void TCustomCheckItemGroup::SetCtl3D(bool value)
{
    if (value != m_ctl3D) {
        m_ctl3D = value;
        update();
    }
}

void TCustomCheckItemGroup::BeginReading() { m_reading = true; }

void TCustomCheckItemGroup::EndReading()
{
    m_reading = false;
    // Leaving reading mode rebuilds buttons, captions, the checked item and the layout once.
    ItemsChanged();
}

// The base group allows every change; buttons ask it through their own CanModify.
bool TCustomCheckItemGroup::CanModify() { return true; }

void TCustomCheckItemGroup::ItemsChanged()
{
    if (m_reading)
        return;
    // The index is capped at the last item: 5 with 3 items becomes 2, and with no items it becomes
    // −1.
    m_itemIndex = std::min(m_itemIndex, static_cast<int>(m_items.size()) - 1);
    // Only new buttons get transparency, background, check size and effects here; the loop below
    // re-applies the other settings to every button.
    while (m_buttons.size() < static_cast<size_t>(m_items.size())) {
        auto* b = new TqxCheckItemButton(this);
        b->SetTransparent(m_transparent);
        b->SetBackgroundColor(m_backgroundColor);
        b->SetCheckSize(m_checkSize);
        b->SetTextEffects(m_textEffects);
        m_buttons.push_back(b);
    }
    // Each delete shrinks m_buttons through the button's destructor, which is what ends the loop.
    while (m_buttons.size() > static_cast<size_t>(m_items.size()))
        delete m_buttons.back();
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetCaption(m_items[static_cast<qsizetype>(i)]);
    // After the cap the index is below the button count, because the buttons now match the items
    // one to one.
    if (m_itemIndex >= 0) {
        m_updating = true;
        m_buttons[static_cast<size_t>(m_itemIndex)]->SetChecked(true);
        m_updating = false;
    }
    for (TqxCheckItemButton* b : m_buttons) {
        b->SetButtonLayout(buttonLayoutFor(m_layout));
        b->SetLayout(m_layout);
        b->SetTransparent(m_transparent);
        b->SetStyle(m_style);
        b->SetWordWrap(m_wordWrap);
        b->SetFont(m_font);
    }
    ArrangeButtons();
}

void TCustomCheckItemGroup::ItemClicked(TqxCheckItemButton* item)
{
    if (m_updating)
        return;
    const auto it = std::find(m_buttons.begin(), m_buttons.end(), item);
    if (it == m_buttons.end())
        return;
    // The button's position in m_buttons is its item index, since buttons and texts are matched by
    // position.
    m_itemIndex = static_cast<int>(it - m_buttons.begin());
    emit Clicked();
    // In radio mode the other items are unchecked only after Clicked has been emitted, so handlers
    // of Clicked still see them checked.
    if (m_radioButtons)
        for (TqxCheckItemButton* b : m_buttons)
            if (b != item)
                b->SetChecked(false);
}

void TCustomCheckItemGroup::ItemKey(TqxCheckItemButton* item, QKeyEvent* e)
{
    // In radio mode Space or Backspace unchecks every other item, whatever the pressed item did
    // with the key.
    if (m_radioButtons && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Backspace))
        for (TqxCheckItemButton* b : m_buttons)
            if (b != item)
                b->SetChecked(false);
}

int TCustomCheckItemGroup::CaptionHeight() const
{
    // Without a caption, a fixed 4 pixels stands for the caption height.
    if (!m_drawCaption)
        return 4;
    return measure(m_caption, rect(), 0, m_captionFont, m_captionTextEffects).height();
}

void TCustomCheckItemGroup::ArrangeButtons()
{
    if (m_buttons.empty() || m_reading)
        return;
    const int count = static_cast<int>(m_buttons.size());
    const int tmHeight = QFontMetrics(m_font.ToQFont()).height();
    // Rows round up, and buttons fill column by column: 5 items in 2 columns make 3 rows.
    const int rows = (count + m_columns - 1) / m_columns;
    // A 10-pixel margin is taken off first: 185 wide in 2 columns gives columns 87 wide.
    const int columnWidth = (width() - 10) / m_columns;
    const int capH = CaptionHeight();
    int rest = height() - capH + 10;
    if (m_drawCaption)
        rest -= tmHeight;
    // For a group 105 high with capH 13, tmHeight 13 and 3 rows: rest is 105 − 13 + 10 − 13 = 89,
    // 89 % 3 = 2 gives 1, so top is 1 + 13 − 4 + 13 = 23.
    int top = (rest % rows) / 2 + capH - 4;
    if (m_drawCaption)
        top += tmHeight;
    // Continuing that example, rows are (105 − 23 − 5) / 3 = 25 high.
    const int rowHeight = (height() - top - 5) / rows;
    for (int i = 0; i < count; ++i) {
        TqxCheckItemButton* b = m_buttons[static_cast<size_t>(i)];
        // Button i goes in column i / rows and row i % rows: with 3 rows, i 4 lands at x 8 + 87 =
        // 95 and y 23 + 25 = 48.
        b->setGeometry((i / rows) * columnWidth + 8, top + (i % rows) * rowHeight, columnWidth, rowHeight);
        b->setVisible(true);
    }
}

void TCustomCheckItemGroup::Paint(QPainter& p)
{
    if (!m_transparent)
        p.fillRect(rect(), ToQColor(m_backgroundColor));
    p.setFont(m_captionFont.ToQFont());
    // h is the caption height. It stays 4 without a caption, which puts the border top at y 1.
    int h = 4;
    QRect k;
    if (m_drawCaption) {
        // The caption is measured first and then moved by the alignment, with small margins added
        // to its width.
        k = measure(m_caption, rect(), 0, m_captionFont, m_captionTextEffects);
        const int w = k.width();
        h = k.height();
        int left = k.left(), right = k.left() + w;
        switch (m_captionAlignment) {
        case taLeftJustify:
            // Left-justified, the caption starts 10 pixels in and its span extends 12 pixels past
            // the measured right: a caption measured at 0 and 40 wide spans 10 to 52.
            left += 10;
            right += 12;
            break;
        case taRightJustify:
            // Right-justified, w 40 in a group 185 wide spans 133 to 175.
            left = width() - w - 12;
            right = width() - 10;
            break;
        case taCenter:
            // Centred, w 40 in 185 starts at 72 and ends at 114.
            left = (width() - w) / 2;
            right = left + w + 2;
            break;
        }
        k = QRect(left, k.top(), right - left, h);
    }
    if (m_drawBorder) {
        // Border rectangle with right and bottom as the last line's coordinates.
        int bl = 1, bt = h / 2 - 1, br = width(), bb = height();
        // path draws the left, bottom and right sides and then the top; with a caption, the top is
        // broken from k.left() − 2 to two pixels past k's right edge.
        auto path = [&](const QColor& colour) {
            p.setPen(colour);
            QPolygon line({{bl, bt}, {bl, bb}, {br, bb}, {br, bt}});
            if (m_drawCaption) {
                line << QPoint(k.left() + k.width() + 2, bt);
                p.drawPolyline(line);
                p.drawLine(QPoint(k.left() - 2, bt), QPoint(bl, bt));
            } else {
                line << QPoint(bl, bt);
                p.drawPolyline(line);
            }
        };
        // The highlight rectangle runs from (2, bt+1) to (width−1, height−1) and the shadow from
        // (1, bt) to (width−2, height−2), one pixel up-left of it, which gives an etched edge.
        if (m_ctl3D) {
            ++bl, ++bt, --br, --bb;
            path(ToQColor(clBtnHighlight));
            --bl, --bt, --br, --bb;
            path(ToQColor(clBtnShadow));
        } else {
            // Flat, a single window-frame line runs from (1, bt) to (width−1, height−1).
            --br, --bb;
            path(ToQColor(clWindowFrame));
        }
    }
    if (m_drawCaption && !m_caption.isEmpty()) {
        QRect drawn;
        // The text is centred on one line in k, whose width already includes the margins.
        unsigned flags = DT_SINGLELINE | DT_CENTER;
        DrawTextEffects(p, m_caption, k, flags, m_captionFont, m_captionTextEffects, false, drawn);
    }
}

void TCustomCheckItemGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

void TCustomCheckItemGroup::resizeEvent(QResizeEvent* e)
{
    // The buttons are rearranged on every resize.
    ArrangeButtons();
    QWidget::resizeEvent(e);
}

void TCustomCheckItemGroup::changeEvent(QEvent* e)
{
    // The group's enabled state is pushed to every button.
    if (e->type() == QEvent::EnabledChange)
        for (TqxCheckItemButton* b : m_buttons)
            b->setEnabled(isEnabled());
    QWidget::changeEvent(e);
}

void TCustomCheckItemGroup::mouseMoveEvent(QMouseEvent* e)
{
    // Moves over the group itself reach GroupMouseMove in group coordinates, the same as moves
    // forwarded from buttons.
    GroupMouseMove(e->position().toPoint(), e->globalPosition().toPoint());
    QWidget::mouseMoveEvent(e);
}

// The base group ignores both points.
void TCustomCheckItemGroup::GroupMouseMove(const QPoint&, const QPoint&) {}
