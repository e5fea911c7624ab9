#pragma once
// A group box of check items: one item per line of its Items, laid out in columns under the
// group's caption, optionally letting only one item be checked. The options component of the
// pages is such a group.
#include "Graphics.h"
#include "TextEffects.h"
#include "qxCheckItem.h"
#include "qxLabel.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class TCustomCheckItemGroup;

// An item of a group: made by the group, reports its clicks, keys and mouse moves to it, and
// may change its state only when the group allows it.
class TqxCheckItemButton : public TqxCheckItem {
    Q_OBJECT
public:
    explicit TqxCheckItemButton(TCustomCheckItemGroup* group);
    ~TqxCheckItemButton() override;

protected:
    bool CanModify() const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TCustomCheckItemGroup* m_group;
};

class TCustomCheckItemGroup : public QWidget {
    Q_OBJECT
public:
    explicit TCustomCheckItemGroup(QWidget* parent = nullptr);
    ~TCustomCheckItemGroup() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    // One more line of Items (its item is made at once).
    void AddItem(const QString& text);
    void SetItemText(int index, const QString& text);
    const std::vector<TqxCheckItemButton*>& ItemButtons() const { return m_buttons; }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);
    int Columns() const { return m_columns; }
    void SetColumns(int value);
    TCheckStyle Style() const { return m_style; }
    void SetStyle(TCheckStyle value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    TLayout Layout() const { return m_layout; }
    void SetLayout(TLayout value);
    bool DrawBorder() const { return m_drawBorder; }
    void SetDrawBorder(bool value);
    bool DrawCaption() const { return m_drawCaption; }
    void SetDrawCaption(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    TAlignment CaptionAlignment() const { return m_captionAlignment; }
    void SetCaptionAlignment(TAlignment value);
    bool RadioButtons() const { return m_radioButtons; }
    void SetRadioButtons(bool value);
    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor value);
    int CheckSize() const { return m_checkSize; }
    void SetCheckSize(int value);
    const TTextEffects& TextEffects() const { return m_textEffects; }
    void SetTextEffects(const TTextEffects& effects);
    const TTextEffects& CaptionTextEffects() const { return m_captionTextEffects; }
    void SetCaptionTextEffects(const TTextEffects& effects);
    const TFont& CaptionFont() const { return m_captionFont; }
    void SetCaptionFont(const TFont& font);
    // The items' font.
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    // With ParentFont the caption font follows the font.
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value) { m_parentFont = value; }
    // Ctl3D: the border is drawn as a groove rather than one line.
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool value);

    // While a record is read, the items wait: they are made once reading ends.
    void BeginReading();
    void EndReading();
    bool Reading() const { return m_reading; }

    // Whether the items may change their state now; an item asks before it reacts to a click
    // or a key.
    virtual bool CanModify();

    // Lays the items out in columns under the caption.
    void ArrangeButtons();
    // Paints the group (not its items) on a canvas.
    void Paint(QPainter& canvas);

signals:
    // The pupil changed an item (ItemIndex says which).
    void Clicked();

protected:
    // Mouse moves over the group and over its items, in the group's coordinates.
    virtual void GroupMouseMove(const QPoint& pos, const QPoint& globalPos);
    // The items follow Items: made or freed at the end, captions set, settings passed on.
    virtual void ItemsChanged();

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    friend class TqxCheckItemButton;
    void ItemClicked(TqxCheckItemButton* item);
    void ItemKey(TqxCheckItemButton* item, QKeyEvent* e);
    void RemoveButton(TqxCheckItemButton* item);
    int CaptionHeight() const;

    QString m_caption;
    std::vector<TqxCheckItemButton*> m_buttons;
    QStringList m_items;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_reading = false;
    bool m_updating = false;
    TCheckStyle m_style = csCheckBox;
    bool m_wordWrap = true;
    TLayout m_layout = layLeft;
    bool m_drawBorder = true;
    bool m_drawCaption = true;
    bool m_transparent = false;
    TAlignment m_captionAlignment = taLeftJustify;
    bool m_radioButtons = false;
    TColor m_backgroundColor = clBtnFace;
    int m_checkSize = 13;
    TTextEffects m_textEffects;
    TTextEffects m_captionTextEffects;
    TFont m_captionFont;
    TFont m_font;
    bool m_parentFont = true;
    bool m_ctl3D = true;
};

class TqxCheckItemGroup : public TCustomCheckItemGroup {
    Q_OBJECT
public:
    using TCustomCheckItemGroup::TCustomCheckItemGroup;
};
