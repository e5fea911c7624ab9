#pragma once
// The quick preview of a page: a borderless window with one page's picture, shown for 3000 ms
// or until it is clicked. There is at most one; the main window fills and places it.
#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

class TfrmNahledStranky : public QWidget {
    Q_OBJECT
public:
    explicit TfrmNahledStranky(QWidget* parent = nullptr);
    ~TfrmNahledStranky() override;

    // The picture, shown centred and scaled down (never up) to the window, keeping its sides'
    // proportion.
    void NastavObrazek(const QPixmap& obrazek);
    const QPixmap& Obrazek() const { return m_obrazek; }
    // Its place and size on the screen; the size is the only one it has: without a border there
    // is nothing to change it by, and the window manager is told so.
    void Umisti(const QRect& misto);
    QTimer* Timer() const { return m_timer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zobrazObrazek();

    QFrame* m_panel = nullptr;
    QLabel* m_picture = nullptr;
    QTimer* m_timer = nullptr;
    QPixmap m_obrazek;
};

// The preview window to fill: the shown one stopped and hidden, or a new one.
TfrmNahledStranky* PripravNahled();
// Shows the preview and starts its 3000 ms.
void UkazNahled();
// Closes and releases the preview, if there is one: after the current event, or at once (the
// program ending, when no event loop may follow).
void ZavriNahled(bool hned = false);
// The preview window while one exists.
TfrmNahledStranky* Nahled();
