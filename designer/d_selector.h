#pragma once
// The transparent overlay over the whole client area of a design page. It turns mouse input
// into editing: selecting the component under the cursor, the selection frame with its eight
// handles, moving and resizing with a rubber band and snapping to the grid, placing the kind
// chosen in the palette, property dialogs on double click, resize cursors over the handles and
// the marks of components hidden in the test. Every other press goes to the page window, which
// then moves itself.
//
// The rubber band is state that painting shows; the cursor is kept inside the allowed area in
// software while a drag lasts.
#include "Controls.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>

class TdesignStranka;

// Modes of the selector.
enum TRezimSelektoru : std::uint8_t {
    smNic = 0,            // idle
    smPresun = 1,         // moving the selection
    smVpravoDole = 2,     // resizing by a handle: bottom right ...
    smVlevoDole = 3,
    smDoleUprostred = 4,
    smVpravoUprostred = 5,
    smVpravoNahore = 6,
    smNahoreUprostred = 7,
    smVlevoNahore = 8,
    smVlevoUprostred = 9, // ... left middle
    smVkladani = 10,      // place a new component on the next click
};

class TSelector : public QWidget {
    Q_OBJECT
public:
    explicit TSelector(TdesignStranka* page);
    ~TSelector() override;

    // Cleared by itself when the component is freed elsewhere.
    QPointer<QWidget> SelectedControl;
    // Bounds of the selection in page client coordinates (right and bottom as the component's
    // left + width and top + height).
    QRect SelectionRect() const { return m_selection; }
    static constexpr int HandleRadius = 3;
    std::uint8_t Mode() const { return m_mode; }
    // The rubber band of the drag under way; empty when none is drawn.
    QRect Band() const { return m_bandDrawn ? m_band : QRect(); }
    // The area the cursor is held in during a drag (page client coordinates, right and bottom
    // exclusive); empty outside a drag.
    QRect CursorClip() const { return m_clip; }

    void SetMode(std::uint8_t mode) { m_mode = mode; }
    void SelectControl(QWidget* control);
    bool EditSelectedProperties();
    void BringSelectedToFront();
    void SendSelectedToBack();
    void AlignSelectedToGrid();
    // Repaints an area of the page with the components in it and the overlay.
    void InvalidateArea(int left, int top, int right, int bottom);

    // The handle square of a mode (2-9) around the selection; the drawn squares are these.
    QRect HandleRect(std::uint8_t mode) const;
    // The handle mode under the point (tested in the order of a press), 0 when none.
    std::uint8_t HandleAt(const QPoint& point) const;

    // The mouse operations, also for callers that have no mouse event (tests, benchmarks).
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    // The rounding of snapping: to the nearest integer, ties to the even neighbour.
    static int Nearest(double value);
    // The point snapped with the grab offsets when snapping applies (grid on, Ctrl not held).
    QPoint Snap(const QPoint& point, TShiftState shift) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool snapApplies(TShiftState shift) const;
    void followSelection();
    QRect grownOldArea() const;
    void repaint(const QRect& area);
    QPoint clamp(const QPoint& p) const;
    QRect bandFor(const QPoint& p, TShiftState shift) const;
    // The bounds a resize gives for the (snapped) point, from the bounds it started with.
    QRect resizedBounds(QRect bounds, const QPoint& p, TShiftState shift) const;
    void startResize(std::uint8_t mode, int x, int y);
    void finishMove(TShiftState shift, QPoint p);
    void finishResize(TShiftState shift, QPoint p);
    void place(int x, int y);
    Qt::CursorShape cursorFor(std::uint8_t mode) const;

    TdesignStranka* m_page;
    QRect m_selection;
    QPoint m_lastPoint{-1, -1};
    QPoint m_pressPoint{-1, -1};
    int m_dx = 0, m_dy = 0;
    std::uint8_t m_mode = smNic;
    bool m_bandDrawn = false;
    QRect m_band;
    QRect m_clip;
};
