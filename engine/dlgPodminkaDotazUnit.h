#pragma once
// The modal question of a question condition: the author's question with "Ano"/"Ne" or one to
// four buttons of the author's own captions; the condition holds when the pressed button's flag
// is "1". Closing the dialog by its close box counts as false.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <vector>

class TdlgPodminkaDotaz : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPodminkaDotaz(QWidget* owner = nullptr);

    void Setup(const QString& parameter);
    const QString& Parametr() const { return m_parametr; }

    // Shows the dialog modally; true when the pressed button makes the condition hold.
    bool Ask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The buttons of the page now shown, in order.
    std::vector<QPushButton*> ActiveButtons() const;
    QPushButton* makeButton(QWidget* page, const QString& caption, int x, int width);

    QString m_parametr;
    QLabel* m_question;
    QStackedWidget* m_pages;
    // [0] = Ano, Ne; [n] = the n buttons of "UzivTlacitka" n
    std::vector<std::vector<QPushButton*>> m_buttons;
};

// The balloon that shows a revealed answer next to the mouse pointer.
class TfrmProzrazenaOdpoved : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProzrazenaOdpoved(QWidget* parent = nullptr);

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    // The outline through the tip at (0, 0) for a window of the given size.
    QPolygon Outline(int width, int height) const;

    static constexpr int r = 15;
    static constexpr int L = 20;
    static constexpr int T = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_text;
};
