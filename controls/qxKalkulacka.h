#pragma once
// The pocket calculator a test page can carry: a display line and eighteen buttons, driven by
// clicks or by the keyboard while it has the focus. Products and quotients are evaluated before
// sums and differences; the display holds at most MaxFigures characters, and its text is the
// value (CalcResult).
#include "Extended.h"
#include "Graphics.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <cstdint>

class TqxLabel;

// A panel: a coloured area with a one-pixel raised or lowered edge, or none.
class TqxKalkPanel : public QWidget {
    Q_OBJECT
public:
    enum TBevel : std::uint8_t { bvNone, bvLowered, bvRaised };
    explicit TqxKalkPanel(QWidget* parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    TBevel BevelOuter() const { return m_bevel; }
    void SetBevelOuter(TBevel value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_color = clBtnFace;
    TBevel m_bevel = bvRaised;
};

// A flat, transparent button that never takes the focus; it can be shown down from outside
// (a key held on the keyboard).
class TqxSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TqxSpeedButton(QWidget* parent = nullptr);

    int Tag = 0;
    void SetFont(const TFont& font);
    // The mouse is down on this button.
    bool MousePressed() const { return m_mousePressed; }

signals:
    void MouseDown();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TFont m_font;
    bool m_mousePressed = false;
};

class TqxKalkulacka : public QWidget {
    Q_OBJECT
public:
    enum TEntryState : std::uint8_t { esNewNumber, esEntering, esError };
    static constexpr int ButtonCount = 18;
    // Button indexes in creation order: "1" ... "9", "0", "±", ",", "+", "-", "*", "/", "CA", "=".
    enum : int { bPlusMinus = 10, bComma, bPlus, bMinus, bTimes, bDivide, bClear, bEquals };

    explicit TqxKalkulacka(QWidget* parent = nullptr);
    ~TqxKalkulacka() override;

    // The display text as a number; raises EConvertError when the display shows no number.
    Extended CalcResult() const;
    // Shows the value in the DecimalPlaces format (-1: general, 19 significant digits).
    void SetCalcResult(Extended value);
    int MaxFigures() const { return m_maxFigures; }
    // 4 to 19; a value outside shows "Hodnota musí být mezi 4 a 19!" and the nearest bound is
    // stored. The display is not redrawn.
    void SetMaxFigures(int value);
    int DecimalPlaces() const { return m_decimalPlaces; }
    void SetDecimalPlaces(int value) { m_decimalPlaces = value; }

    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value) { m_parentFont = value; }
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    const TFont& DisplayFont() const;
    void SetDisplayFont(const TFont& font);
    TColor DisplayColor() const;
    void SetDisplayColor(TColor value);
    TColor ButtonColor() const;
    void SetButtonColor(TColor value);
    bool FlatButtons() const;
    void SetFlatButtons(bool value);

    // Lays out the display and the buttons for the current size.
    virtual void ArrangeButtons();
    // One key: a typed character, or a button's character when it comes from a click.
    virtual void KeyPress(QChar& key);
    // A key was released: the button shown down for it comes up.
    virtual void KeyUp();

    QString DisplayText() const;
    TEntryState EntryState() const { return m_state; }
    Extended Accumulator() const { return m_accumulator; }
    QChar PendingOperator() const { return m_operator; }
    TqxSpeedButton* Button(int index) const { return m_buttons[static_cast<size_t>(index)]; }
    TqxKalkPanel* ButtonPanel(int index) const { return m_panels[static_cast<size_t>(index)]; }
    TqxKalkPanel* DisplayPanel() const { return m_displayPanel; }
    TqxLabel* DisplayLabel() const { return m_display; }
    // The button shown down for the key being held, if any.
    TqxSpeedButton* KeyButton() const { return m_keyButton; }

    // The texts the calculator shows.
    static const QString ErrorText;       // "Chyba"
    static const QString RangeMessage;    // "Hodnota musí být mezi 4 a 19!"
    // The value as CalcResult shows it with the given decimals (-1: general format).
    static QString FormatValue(Extended value, int decimalPlaces);

signals:
    // The error beep: a key that does not fit, a second comma, a result too long.
    void Beep();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void SetDisplayText(const QString& text);
    void ClearAll();
    void OperatorStep(QChar k);
    void ButtonClick(TqxSpeedButton* button);
    void ButtonMouseDown();
    void AllButtonsUp();
    void ErrorBeep();

    TqxKalkPanel* m_displayPanel = nullptr;
    TqxLabel* m_display = nullptr;
    std::array<TqxKalkPanel*, ButtonCount> m_panels{};
    std::array<TqxSpeedButton*, ButtonCount> m_buttons{};
    int m_maxFigures = 12;
    TEntryState m_state = esNewNumber;
    int m_decimalPlaces = 2;
    Extended m_accumulator = 0;
    QChar m_operator = QChar(0);
    QChar m_savedOperator = QChar(0);
    Extended m_savedAddend = 0;
    bool m_additivePending = false;
    TqxSpeedButton* m_keyButton = nullptr;
    bool m_fromClick = false;
    TFont m_font;
    bool m_parentFont = true;
    TColor m_color = clBtnFace;
};
