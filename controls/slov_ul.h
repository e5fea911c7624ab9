#pragma once
// The word problem the pupil solves: the given values in a grid on the left, the calculation line
// on the right, "Celé znova" at the bottom left and the procedure built so far beside it. The
// widget holds the procedure twice: as shown, and in the reference form in which every value
// stands as "[n]" for the grid row n it came from, which the word-problem kind scores.
#include "Graphics.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>

class TKalkulackaBezTlacitek;
class TDropLabel;

// The grid of the given values: the name in the fixed first column, the value in the second.
// A mouse-down can start the program's own drag at once (no threshold): moves and the release
// are followed by the grid, and the release over a drop target that accepts the grid drops it.
class TZadaniGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TZadaniGrid(QWidget* parent = nullptr);

    int RowCount() const { return rowCount(); }
    void SetRowCount(int n);
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // The current row (the cell the value is taken from), counted from 0.
    int Row() const { return currentRow() < 0 ? 0 : currentRow(); }
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int h);
    static constexpr int GridLineWidth = 1;

    // Fired after a mouse-down has made its cell current; empty while answering is stopped.
    std::function<void(TZadaniGrid* sender)> OnMouseDown;
    // Starts the drag now.
    void BeginDrag();
    bool Dragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDropLabel* targetAt(const QPoint& globalPos) const;
    void endDrag();

    int m_defaultRowHeight = 20;
    bool m_dragging = false;
};

class TSlovniUloha : public QWidget {
    Q_OBJECT
public:
    explicit TSlovniUloha(QWidget* parent = nullptr);
    ~TSlovniUloha() override;

    TZadaniGrid* Zadani() const { return m_zadani; }
    TKalkulackaBezTlacitek* Kalkulacka() const { return m_kalkulacka; }
    QPushButton* TlacitkoZnova() const { return m_znova; }
    QLabel* PostupLabel() const { return m_postupLabel; }

    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value) { m_parentFont = value; }
    TColor Color() const { return m_color; }
    void SetColor(TColor value);

    // The procedure as shown and in the reference form.
    const QString& Postup() const { return m_postup; }
    const QString& ReferencniPostup() const { return m_referencni; }
    // Appends a step to both texts and shows the procedure.
    void PridejKrok(const QString& zobrazeny, const QString& referencni);
    // Starts the procedure again ("Celé znova").
    void CeleZnova();
    // The pupil can no longer (or again) drag values, press operators or start again.
    void ZakazOdpovidani();
    void PovolOdpovidani();
    bool OdpovidaniZakazano() const { return !m_zadani->OnMouseDown; }

    // Layout: the kind calls both after filling the grid, UpravVyskuZadani first.
    void UpravVyskuZadani();
    void RozmistiPrvky();

    void Paint(QPainter& canvas);

protected:
    // Mouse moves over the widget or any of its parts, in the widget's coordinates.
    virtual void MouseMove(const QPoint& pos);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZacniTahnout(TZadaniGrid* grid);
    void sledujMys(QWidget* w);

    TZadaniGrid* m_zadani;
    TKalkulackaBezTlacitek* m_kalkulacka;
    QPushButton* m_znova;
    QLabel* m_postupLabel;
    QString m_postup;
    QString m_referencni;
    TFont m_font;
    bool m_parentFont = true;
    TColor m_color = clBtnFace;
};

// The frames both word-problem controls paint: the client shrunk by 2 filled, two one-pixel
// bevels, and the focus rectangle when focused.
void PaintWordProblemFrame(QPainter& canvas, const QRect& client, TColor color, bool focused);
