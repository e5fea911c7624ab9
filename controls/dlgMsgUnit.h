#pragma once
// The program's own message box: a text, one of four kinds and one of four button sets; it
// returns the result of the button that closed it (Esc and the close box give 2).
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

enum TDlgMsgKind : std::uint8_t { dmkWarning, dmkError, dmkInformation, dmkConfirmation };
enum TDlgMsgButtons : std::uint8_t { dmbOK, dmbOKStorno, dmbAnoNe, dmbAnoNeStorno };

// The results of the buttons.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// The 34 x 34 picture of a kind for the left or the right column of the box.
QPixmap DlgMsgPicture(TDlgMsgKind kind, bool rightColumn);

class TdlgMsg : public QDialog {
    Q_OBJECT
public:
    explicit TdlgMsg(QWidget* parent = nullptr);

    // Shows the kind's two pictures and sets the caption; any other value changes nothing.
    void SetKind(int kind);
    // Sets the text and sizes the box to it.
    void SetText(const QString& text);
    // Makes the set's buttons visible; any other value shows none.
    void SetButtons(int buttons);

    QString Text() const { return m_text; }
    // The buttons now shown, left to right.
    std::vector<QPushButton*> VisibleButtons() const;
    const QPixmap& LeftPicture() const { return m_leftPicture; }
    const QPixmap& RightPicture() const { return m_rightPicture; }
    // The text's lines as shown: its own line breaks and the breaks wrapping added.
    const QStringList& Lines() const { return m_lines; }
    // Width and height the measuring gave the text (the wrapped height).
    QSize MeasuredText() const { return m_measured; }

    // Esc and the window's close box give "Storno".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Layout();

    class TTextLabel;
    QLabel* m_leftImage;
    QLabel* m_rightImage;
    QWidget* m_panelText;
    TTextLabel* m_lblText;
    QWidget* m_spacerLeft;
    QWidget* m_buttonStrip;
    QWidget* m_spacerRight;
    std::array<std::vector<QPushButton*>, 4> m_sets;
    int m_buttonSet = -1;
    QString m_text;
    QStringList m_lines;
    QSize m_measured{342, 35};
    int m_extraHeight = 0;
    int m_textWidth = 342;
    QPixmap m_leftPicture, m_rightPicture;
};

// Shows the box modally and returns 1 ("OK"), 2 ("Storno", Esc, close box), 6 ("&Ano") or 7 ("&Ne").
int ShowDlgMsg(const QString& text, TDlgMsgKind kind, TDlgMsgButtons buttons);
