#pragma once
// A self-drawn check box: one of five marks, an optional picture and a caption with text
// effects, in four arrangements of mark and caption. The options groups are made of these.
#include "Graphics.h"
#include "Picture.h"
#include "TextEffects.h"
#include "qxLabel.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QShortcut;

enum TCheckStyle : std::uint8_t { csCheckBox, csDiamond, csPushButton, csRadioButton, csTrafficLight };
// Where the mark sits against the caption.
enum TLayout : std::uint8_t { layLeft, layRight, layTop, layBottom };
// Where mark, picture and caption sit along the item: the first three for the left and right
// layouts (vertically), the other three for the top and bottom layouts (horizontally). Not the
// button's glyph layout.
enum TCheckButtonLayout : std::uint8_t { blTop, blMiddle, blBottom, blLeft, blRight, blCenter };
enum TCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };

// The places the painting computes, for a client rectangle; rectangles with right and bottom
// outside, as the drawing routines take them.
struct TCheckItemGeometry {
    QRect Mark;
    QPoint PicturePos;
    QRect Caption;
    QRect FocusFrame;
};

class TqxCheckItem : public QWidget {
    Q_OBJECT
public:
    explicit TqxCheckItem(QWidget* parent = nullptr);
    ~TqxCheckItem() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Kept with the item; the drawing does not use it.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value) { m_alignment = value; }
    TCheckButtonLayout ButtonLayout() const { return m_buttonLayout; }
    void SetButtonLayout(TCheckButtonLayout value);
    TLayout Layout() const { return m_layout; }
    void SetLayout(TLayout value);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value);
    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor value);
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    int CheckSize() const { return m_checkSize; }
    void SetCheckSize(int value);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);
    TCheckBoxState State() const { return m_state; }
    void SetState(TCheckBoxState value);
    TCheckStyle Style() const { return m_style; }
    void SetStyle(TCheckStyle value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    const TPicture& Picture() const { return m_picture; }
    void SetPicture(const TPicture& picture);
    const TTextEffects& TextEffects() const { return m_textEffects; }
    void SetTextEffects(const TTextEffects& effects);

    // While true (a record is being read) changes of the font and the effects do not repaint.
    bool Loading = false;

    // Where mark, picture, caption and focus frame go on the item as it is now.
    TCheckItemGeometry Geometry() const;
    // Paints the item on a canvas.
    void Paint(QPainter& canvas);

    // The accelerator: the state moves on one step, as the caption's underlined letter does.
    void Accelerator();

signals:
    // The state changed through SetState.
    void Changed();
    // The pupil changed the state by a click or the accelerator.
    void Clicked();
    void DoubleClicked();
    void MouseMoved(QMouseEvent* event);
    // Keys pressed on the item, after it handled them.
    void KeyPressed(QKeyEvent* event);

protected:
    // Whether a click or a key may change the state; an item of a group asks its group.
    virtual bool CanModify() const { return true; }

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void DrawMark(QPainter& canvas, const QRect& r);
    void UpdateShortcut();

    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
    TCheckButtonLayout m_buttonLayout = blTop;
    TLayout m_layout = layLeft;
    bool m_allowGrayed = false;
    TColor m_backgroundColor = clBtnFace;
    bool m_checked = false;
    int m_checkSize = 13;
    TFont m_font;
    bool m_pressed = false;
    bool m_justChecked = false;
    int m_spacing = 4;
    TCheckBoxState m_state = cbUnchecked;
    TCheckStyle m_style = csCheckBox;
    bool m_transparent = false;
    bool m_wordWrap = false;
    TPicture m_picture;
    TTextEffects m_textEffects;
    QShortcut* m_shortcut = nullptr;
};
