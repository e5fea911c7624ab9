#pragma once
// The form behind every page of a test, the wizard and the player's window: a shaped window
// (rectangle, rounded rectangle, ellipse, octagon) with a colour, gradient or picture
// background, a painted 3D frame that follows the shape, a screen anchor, a full-screen size,
// an optional title bar and moving by dragging anywhere in the client area.
#include "Controls.h"
#include "Gradient.h"
#include "Graphics.h"
#include "Picture.h"

#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include <cstdint>

enum TFormPosition : std::uint8_t {
    fpCustom,
    fpTopLeft,
    fpTop,
    fpTopRight,
    fpRight,
    fpBottomRight,
    fpBottom,
    fpBottomLeft,
    fpLeft,
    fpCenter,
};
enum TFormSize : std::uint8_t { fsCustom, fsFullScreen };
enum TFormShape : std::uint8_t { fshpRectangle, fshpRoundRect, fshpEllipse, fshpOctagon };
enum TFormBackground : std::uint8_t { fbSingleColor, fbGradient, fbCenterBitmap, fbStretchBitmap, fbTiledBitmap };
enum TUserMoveFormStyle : std::uint8_t { umfTitle, umfAnywhere };
enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable };

class TqxAdvancedForm : public QWidget {
    Q_OBJECT
public:
    explicit TqxAdvancedForm(QWidget* parent = nullptr);
    ~TqxAdvancedForm() override;

    TFormPosition FormPosition() const { return m_formPosition; }
    void SetFormPosition(TFormPosition v) { m_formPosition = v; }
    TFormSize FormSize() const { return m_formSize; }
    void SetFormSize(TFormSize v) { m_formSize = v; }
    TFormShape FormShape() const { return m_formShape; }
    void SetFormShape(TFormShape v);
    TFormBackground FormBackground() const { return m_formBackground; }
    void SetFormBackground(TFormBackground v);
    const TPicture& BackgroundBitmap() const { return m_backgroundBitmap; }
    void SetBackgroundBitmap(const TPicture& v);
    const TGradient& BackgroundGradient() const { return m_backgroundGradient; }
    void SetBackgroundGradient(const TGradient& v);
    TUserMoveFormStyle UserMoveFormStyle() const { return m_userMoveFormStyle; }
    void SetUserMoveFormStyle(TUserMoveFormStyle v) { m_userMoveFormStyle = v; }
    std::uint16_t Slope() const { return m_slope; }
    void SetSlope(std::uint16_t v);
    bool Moveable() const { return m_moveable; }
    void SetMoveable(bool v) { m_moveable = v; }
    bool ShowTitle() const { return m_showTitle; }
    void SetShowTitle(bool v);
    // Fired when the user starts to move the window by its title bar.
    TNotifyEvent OnTryToMoveForm;
    // Fired when the window moved, unless the program itself moved it (UpdateCount above 0).
    TNotifyEvent OnFormMoved;

    // The form's own colour, under the background.
    TColor Color() const { return m_color; }
    void SetColor(TColor v);
    // The frame the window system draws: the form's titled border for a titled rectangle (sizeable
    // unless the form's kind fixes it single), none otherwise.
    TFormBorderStyle BorderStyle() const
    {
        return m_showTitle && m_formShape == fshpRectangle ? m_titledBorderStyle : bsNone;
    }
    // Painting handler of the form's owner; runs after the colour fill, before the background.
    std::function<void(QPainter&)> OnPaint;

    // Nesting counter of changes the program itself makes; no move notification while above 0.
    int UpdateCount() const { return m_updateCount; }
    void IncUpdateCount() { ++m_updateCount; }
    // Never goes below 0.
    void DecUpdateCount() { if (m_updateCount > 0) --m_updateCount; }

    // Places the form's frame on the screen by FormPosition (fpCustom leaves it where it is), the
    // frame's size counted.
    void ApplyFormPosition();
    // Puts the form's frame (its outer corner) at the position, also before the window manager has
    // framed it.
    void MoveFrame(const QPoint& position);
    // The frame the window manager draws, or will draw, around the form; none for a form without
    // a border.
    QMargins WindowFrame() const;
    // With fsFullScreen the form covers the whole screen.
    void ApplyFormSize();
    // The size the program gives the form; a form the user may not resize keeps it as its only one.
    void SetFormClientSize(const QSize& size);
    // The place and size the program gives the form, its size as SetFormClientSize gives it.
    void SetFormGeometry(const QRect& geometry);

    // The window region of the shape for a form of the given size; empty for the rectangle.
    QRegion FormRegion() const;
    // The outline of a rounded rectangle or an octagon with its corners s pixels large, placed
    // at the rectangle's left and top.
    static QPolygon RoundRectPolygon(const QRect& r, int s);
    static QPolygon OctagonPolygon(const QRect& r, int s);

    // The mouse operations the page designer's overlay passes its presses and moves on to.
    virtual void UserMouseMove(TShiftState shift, int x, int y);
    virtual void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
    // The program asks the window system for the form's frame (its outer corner) at the place.
    virtual void PozadovanRam(const QPoint&) {}
    // Colour, background and frame.
    virtual void Paint(QPainter& painter);
    // Builds the shape's region and sets it on the window.
    void UpdateRegion();
    // Applies the border style and rebuilds the region, as a new window handle would.
    void RecreateWnd();
    // The border of the form's kind while it is a titled rectangle: a single-line border is one
    // the user may not resize.
    void SetTitledBorderStyle(TFormBorderStyle v) { m_titledBorderStyle = v; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PaintFrame(QPainter& painter);

    TFormPosition m_formPosition = fpCustom;
    TFormSize m_formSize = fsCustom;
    TFormShape m_formShape = fshpRectangle;
    TFormBackground m_formBackground = fbSingleColor;
    TPicture m_backgroundBitmap;
    TGradient m_backgroundGradient;
    TUserMoveFormStyle m_userMoveFormStyle = umfTitle;
    std::uint16_t m_slope = 25;
    bool m_moveable = true;
    bool m_showTitle = true;
    TColor m_color = clBtnFace;
    TFormBorderStyle m_titledBorderStyle = bsSizeable;

    int m_updateCount = 0;
    QPoint m_dragPoint{-1, -1};
    bool m_moved = false;
    QPoint m_lastPos;
    // The frame counted when the form was last put at its automatic position.
    QMargins m_placedWithFrame;
    // The title bar's hints of the window while it had its border.
    Qt::WindowFlags m_titleBarFlags;
};

// Raises a form's UpdateCount for the lifetime of the guard.
class TFormUpdateGuard {
public:
    explicit TFormUpdateGuard(TqxAdvancedForm& form) : m_form(form) { m_form.IncUpdateCount(); }
    ~TFormUpdateGuard() { m_form.DecUpdateCount(); }
    TFormUpdateGuard(const TFormUpdateGuard&) = delete;
    TFormUpdateGuard& operator=(const TFormUpdateGuard&) = delete;

private:
    TqxAdvancedForm& m_form;
};
