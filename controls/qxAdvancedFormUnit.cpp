#include "qxAdvancedFormUnit.h"

#include "DockableFormUnit.h"
#include "DrawGradientUnit.h"
#include "RamecekOkna.h"
#include "UmisteniOken.h"

#include <QPointer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

// The frame of a titled page with the border on this display: the last one the window manager
// drew around such a window, or before any the one it names when asked. A border the user may not
// resize has no resize handle, so the two borders differ.
std::optional<QMargins>& KnownTitledFrame(TFormBorderStyle border)
{
    static std::optional<QMargins> sizeable, single;
    return border == bsSingle ? single : sizeable;
}

} // namespace

TqxAdvancedForm::TqxAdvancedForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    m_updateCount = 1;
    setAttribute(Qt::WA_OpaquePaintEvent);
    RecreateWnd();
    ApplyFormSize();
    ApplyFormPosition();
    m_lastPos = pos();
    m_updateCount = 0;
}

TqxAdvancedForm::~TqxAdvancedForm()
{
    // Nothing the window system reports while the form goes away counts as the user's move.
    IncUpdateCount();
}

void TqxAdvancedForm::SetFormShape(TFormShape v)
{
    if (m_formShape == v)
        return;
    TFormUpdateGuard guard(*this);
    m_formShape = v;
    RecreateWnd();
    update();
}

void TqxAdvancedForm::SetShowTitle(bool v)
{
    if (m_showTitle == v)
        return;
    TFormUpdateGuard guard(*this);
    m_showTitle = v;
    RecreateWnd();
    update();
}

void TqxAdvancedForm::SetSlope(std::uint16_t v)
{
    if (m_slope == v)
        return;
    TFormUpdateGuard guard(*this);
    m_slope = v;
    RecreateWnd();
    update();
}

void TqxAdvancedForm::SetFormBackground(TFormBackground v)
{
    if (m_formBackground == v)
        return;
    m_formBackground = v;
    update();
}

void TqxAdvancedForm::SetBackgroundBitmap(const TPicture& v)
{
    m_backgroundBitmap = v;
    update();
}

void TqxAdvancedForm::SetBackgroundGradient(const TGradient& v)
{
    m_backgroundGradient.Assign(v);
    update();
}

void TqxAdvancedForm::SetColor(TColor v)
{
    if (m_color == v)
        return;
    m_color = v;
    update();
}

namespace {

// The title bar and its buttons. Qt gives a window that asks for a button of its title bar a frame
// again, frameless or not, so a window without a border asks for none of them.
constexpr Qt::WindowFlags kTitleBarHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                           Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint |
                                           Qt::WindowShadeButtonHint;

} // namespace

void TqxAdvancedForm::RecreateWnd()
{
    // Only a top-level window has a frame of the window system.
    if (isWindow()) {
        const bool wasVisible = isVisible();
        Qt::WindowFlags flags = windowFlags();
        // The buttons the title bar had come back with it.
        if (!(flags & Qt::FramelessWindowHint))
            m_titleBarFlags = flags & kTitleBarHints;
        const Qt::WindowFlags wanted = BorderStyle() != bsNone
                                           ? (flags & ~Qt::FramelessWindowHint) | m_titleBarFlags
                                           : (flags & ~kTitleBarHints) | Qt::FramelessWindowHint;
        // Without a border the user has nothing to resize the form by, yet a window manager would
        // resize it by keys and buttons of its own; with one, the form's kind decides.
        if (BorderStyle() == bsNone)
            NastavMenitelnostOkna(this, false);
        else if (m_titledBorderStyle == bsSizeable)
            NastavMenitelnostOkna(this, true);
        if (wanted != flags) {
            // The window keeps its place, its outer corner where it was: Qt shows the window anew
            // where it believes it stands, and the window manager put it elsewhere meanwhile (the
            // client area where the frame let it be).
            const QPoint place = pos();
            setWindowFlags(wanted);
            if (wasVisible) {
                show();
                if (QWindow* window = windowHandle()) {
                    window->setFramePosition(place);
                    PozadovanRam(place);
                }
            }
        }
    }
    UpdateRegion();
}

QMargins TqxAdvancedForm::WindowFrame() const
{
    const TFormBorderStyle border = BorderStyle();
    if (border == bsNone || !isWindow())
        return {};
    if (const QWindow* handle = windowHandle(); handle && !(windowFlags() & Qt::FramelessWindowHint)) {
        const QMargins own = handle->frameMargins();
        if (!own.isNull()) {
            KnownTitledFrame(border) = own;
            return own;
        }
    }
    std::optional<QMargins>& known = KnownTitledFrame(border);
    if (!known) {
        static bool askedSizeable = false, askedSingle = false;
        bool& asked = border == bsSingle ? askedSingle : askedSizeable;
        if (!asked) {
            asked = true;
            known = RamTitulovanehoOkna(border == bsSingle);
        }
    }
    return known.value_or(QMargins());
}

void TqxAdvancedForm::ApplyFormPosition()
{
    if (m_formPosition == fpCustom)
        return;
    TFormUpdateGuard guard(*this);
    const QSize screen = ScreenSize();
    // The form's outer size: the window manager's frame counts, known before it is drawn.
    m_placedWithFrame = WindowFrame();
    const QSize outer = size().grownBy(m_placedWithFrame);
    const int W = outer.width();
    const int H = outer.height();
    const int SW = screen.width();
    const int SH = screen.height();
    QPoint p;
    switch (m_formPosition) {
    case fpCustom:
        return;
    case fpTopLeft: p = {0, 0}; break;
    case fpTop: p = {(SW - W) / 2, 0}; break;
    case fpTopRight: p = {SW - W, 0}; break;
    case fpRight: p = {SW - W, (SH - H) / 2}; break;
    case fpBottomRight: p = {SW - W, SH - H}; break;
    case fpBottom: p = {(SW - W) / 2, SH - H}; break;
    case fpBottomLeft: p = {0, SH - H}; break;
    case fpLeft: p = {0, (SH - H) / 2}; break;
    case fpCenter: p = {(SW - W) / 2, (SH - H) / 2}; break;
    }
    MoveFrame(p);
}

void TqxAdvancedForm::MoveFrame(const QPoint& position)
{
    // A form with no native window yet gets none for it (a test read may have thousands of pages):
    // its first showing takes the position as the frame's.
    if (testAttribute(Qt::WA_WState_Created)) {
        SetFramePosition(this, position);
        // The toolkit moves a shown window by its client's corner and names that corner as the
        // window's place from then on (static gravity): another program's move request (a
        // pager's, a tiling tool's) would then put the client at the point it asks for, a title
        // bar below where the same request puts a form never put back. The frame's corner is
        // named again, as at the form's first showing. Under a manager that tells no frame's
        // widths (twm, i3) windows are placed by their clients' corners, the frame counted from
        // the window tree, and are left so.
        if (QWindow* okno = windowHandle();
            okno && isVisible() && !SpravceBezRozsireni() && StavRamuOkna(this) == TStavRamu::Oramovano)
            okno->setFramePosition(position);
        PozadovanRam(position);
    } else {
        move(position);
    }
}

void TqxAdvancedForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || !isWindow())
        return;
    if (BorderStyle() == bsNone)
        DrzMistoOknaBezRamu(this);
    // Placed before the frame was drawn: once it is, a frame other than the one counted puts the
    // form at its automatic position again (a window manager that named no frame, or another one).
    QPointer<TqxAdvancedForm> self(this);
    PoOrameni(this, [self] {
        if (!self || !self->isVisible() || self->BorderStyle() == bsNone || self->m_formPosition == fpCustom)
            return;
        const QWindow* handle = self->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        if (frame.isNull())
            return;
        KnownTitledFrame(self->BorderStyle()) = frame;
        if (frame != self->m_placedWithFrame)
            self->ApplyFormPosition();
    });
}

void TqxAdvancedForm::ApplyFormSize()
{
    if (m_formSize != fsFullScreen)
        return;
    TFormUpdateGuard guard(*this);
    const QSize screen = ScreenSize();
    move(0, 0);
    SetFormClientSize(screen);
}

void TqxAdvancedForm::SetFormClientSize(const QSize& size)
{
    ZmenVelikostOkna(this, size);
}

void TqxAdvancedForm::SetFormGeometry(const QRect& geometry)
{
    SetFormClientSize(geometry.size());
    setGeometry(geometry);
}

QPolygon TqxAdvancedForm::OctagonPolygon(const QRect& r, int s)
{
    const int W = r.width();
    const int H = r.height();
    int xl = s, xr = W - s;
    if (W - s < s)
        xl = xr = (W - s) + (s - (W - s)) / 2;
    int yt = s, yb = H - s;
    if (H - s < s)
        yt = yb = (H - s) + (s - (H - s)) / 2;
    QPolygon p;
    p << QPoint(xl, 0) << QPoint(xr, 0) << QPoint(W, yt) << QPoint(W, yb) << QPoint(xr, H) << QPoint(xl, H)
      << QPoint(0, yb) << QPoint(0, yt);
    p.translate(r.left(), r.top());
    return p;
}

QPolygon TqxAdvancedForm::RoundRectPolygon(const QRect& r, int s)
{
    const int W = r.width();
    const int H = r.height();
    constexpr double pi = std::numbers::pi;
    const double angles[3] = {pi / 8, pi / 4, 3 * pi / 8};
    auto a = [&](double t) { return Round(std::sin(t) * s); };
    auto b = [&](double t) { return Round(std::cos(t) * s); };
    QPolygon p;
    p << QPoint(s, 0) << QPoint(W - s, 0);
    for (double t : angles)
        p << QPoint(W - s + a(t), s - b(t));
    p << QPoint(W, s) << QPoint(W, H - s);
    for (double t : angles)
        p << QPoint(W - s + b(t), H - s + a(t));
    p << QPoint(W - s, H) << QPoint(s, H);
    for (double t : angles)
        p << QPoint(s - a(t), H - s + b(t));
    p << QPoint(0, H - s) << QPoint(0, s);
    for (double t : angles)
        p << QPoint(s - b(t), s - a(t));
    p << QPoint(s, 0);
    p.translate(r.left(), r.top());
    return p;
}

QRegion TqxAdvancedForm::FormRegion() const
{
    const QRect r(0, 0, width(), height());
    switch (m_formShape) {
    case fshpEllipse:
        return QRegion(r, QRegion::Ellipse);
    case fshpOctagon:
        return QRegion(OctagonPolygon(r, m_slope), Qt::OddEvenFill);
    case fshpRoundRect:
        return QRegion(RoundRectPolygon(r, m_slope), Qt::WindingFill);
    case fshpRectangle:
        break;
    }
    return QRegion();
}

void TqxAdvancedForm::UpdateRegion()
{
    const QRegion region = FormRegion();
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void TqxAdvancedForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TqxAdvancedForm::Paint(QPainter& painter)
{
    const QRect client = rect();
    painter.fillRect(client, ToQColor(m_color));
    if (OnPaint)
        OnPaint(painter);

    const TPicture& pic = m_backgroundBitmap;
    const bool hasPicture = !pic.IsEmpty() && pic.Width() > 0 && pic.Height() > 0;
    switch (m_formBackground) {
    case fbGradient:
        DrawGradient(painter, client.width(), client.height(), m_backgroundGradient.BackgroundColor(),
                     m_backgroundGradient.SpreadColor(), m_backgroundGradient.GradientSteps(),
                     m_backgroundGradient.GradientStyle());
        break;
    case fbCenterBitmap:
        if (hasPicture)
            pic.Draw(painter, QRect((client.width() - pic.Width()) / 2, (client.height() - pic.Height()) / 2,
                                    pic.Width(), pic.Height()));
        break;
    case fbStretchBitmap:
        if (hasPicture)
            pic.Draw(painter, client);
        break;
    case fbTiledBitmap:
        if (hasPicture)
            DrawTiled(painter, client.width(), client.height(), pic);
        break;
    case fbSingleColor:
        break;
    }
    PaintFrame(painter);
}

namespace {

// The two runs of a shape's outline: from the top-right over the right and bottom edges to the
// bottom-left (the shadow), and back over the left and top edges (the light).
struct OutlineRuns {
    QPolygon shadow, light;
};

QPoint Middle(const QPoint& a, const QPoint& b) { return (a + b) / 2; }

OutlineRuns SplitOutline(TFormShape shape, const QRect& r, int s)
{
    OutlineRuns runs;
    if (shape == fshpRoundRect) {
        // 21 points; the middles of the top-right and bottom-left arcs (3 and 13) split it.
        const QPolygon p = TqxAdvancedForm::RoundRectPolygon(r, s);
        for (int i = 3; i <= 13; ++i)
            runs.shadow << p[i];
        for (int i = 13; i <= 20; ++i)
            runs.light << p[i];
        for (int i = 1; i <= 3; ++i)
            runs.light << p[i];
    } else {
        // The octagon splits in the middles of its top-right and bottom-left diagonal edges.
        const QPolygon p = TqxAdvancedForm::OctagonPolygon(r, s);
        const QPoint tr = Middle(p[1], p[2]);
        const QPoint bl = Middle(p[5], p[6]);
        runs.shadow << tr << p[2] << p[3] << p[4] << p[5] << bl;
        runs.light << bl << p[6] << p[7] << p[0] << p[1] << tr;
    }
    return runs;
}

QRect Shrunk(const QRect& r, int by) { return r.adjusted(by, by, -by, -by); }

} // namespace

void TqxAdvancedForm::PaintFrame(QPainter& painter)
{
    if (m_formShape == fshpRectangle && m_showTitle)
        return;
    // The outer rectangle as the window system counts it: right and bottom just outside.
    const QRect r(0, 0, width(), height());
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QColor dark = ToQColor(cl3DDkShadow);
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor white = ToQColor(clWhite);
    const QColor light = ToQColor(cl3DLight);
    auto pen = [&](const QColor& c, int w) {
        painter.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    };

    switch (m_formShape) {
    case fshpRectangle: {
        // Two rings: outside the light and the dark shadow, inside white and the shadow;
        // the lower-right passes own the corners they share with the upper-left ones.
        const int W = width();
        const int H = height();
        painter.fillRect(QRect(0, 0, W - 1, 2), white);
        painter.fillRect(QRect(0, 0, 2, H - 1), white);
        painter.fillRect(QRect(0, 0, W - 1, 1), light);
        painter.fillRect(QRect(0, 0, 1, H - 1), light);
        painter.fillRect(QRect(0, H - 2, W, 2), dark);
        painter.fillRect(QRect(W - 2, 0, 2, H), dark);
        painter.fillRect(QRect(1, H - 2, W - 2, 1), shadow);
        painter.fillRect(QRect(W - 2, 1, 1, H - 2), shadow);
        break;
    }
    case fshpEllipse: {
        auto arc = [&](const QRect& q, int start) {
            painter.drawArc(q.adjusted(0, 0, -1, -1), start * 16, 180 * 16);
        };
        pen(dark, 2);
        arc(Shrunk(r, 1), 225);
        pen(shadow, 1);
        arc(Shrunk(r, 2), 225);
        pen(white, 3);
        arc(Shrunk(r, 1), 45);
        pen(light, 2);
        arc(r, 45);
        break;
    }
    case fshpRoundRect:
    case fshpOctagon: {
        auto runs = [&](const QRect& q) { return SplitOutline(m_formShape, q, m_slope); };
        pen(dark, 2);
        painter.drawPolyline(runs(Shrunk(r, 1)).shadow);
        pen(shadow, 1);
        painter.drawPolyline(runs(Shrunk(r, 2)).shadow);
        pen(white, 2);
        painter.drawPolyline(runs(Shrunk(r, 1)).light);
        pen(light, 2);
        painter.drawPolyline(runs(r).light);
        break;
    }
    }
    painter.restore();
}

void TqxAdvancedForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateRegion();
    update();
}

void TqxAdvancedForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QPoint previous = m_lastPos;
    m_lastPos = pos();
    if (m_updateCount > 0)
        return;
    // A move the window system reports for a shown window is the user's drag of the title bar.
    if (event->spontaneous() && isVisible()) {
        if (OnTryToMoveForm)
            OnTryToMoveForm(this);
        if (!m_moveable) {
            TFormUpdateGuard guard(*this);
            move(previous);
            m_lastPos = previous;
            return;
        }
    }
    if (OnFormMoved)
        OnFormMoved(this);
}

void TqxAdvancedForm::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        UserMouseDown(mbLeft, ShiftStateOf(*event), p.x(), p.y());
    }
}

void TqxAdvancedForm::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        UserMouseUp(mbLeft, ShiftStateOf(*event), p.x(), p.y());
    }
}

void TqxAdvancedForm::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    UserMouseMove(ShiftStateOf(*event), p.x(), p.y());
}

void TqxAdvancedForm::UserMouseDown(TMouseButton button, TShiftState, int x, int y)
{
    if (button == mbLeft && m_userMoveFormStyle == umfAnywhere)
        m_dragPoint = QPoint(x, y);
}

void TqxAdvancedForm::UserMouseMove(TShiftState shift, int x, int y)
{
    if (m_userMoveFormStyle != umfAnywhere || !(shift & ssLeft) || !m_moveable)
        return;
    if (m_dragPoint.x() <= 0 || m_dragPoint.y() <= 0)
        return;
    TFormUpdateGuard guard(*this);
    move(pos() + QPoint(x - m_dragPoint.x(), y - m_dragPoint.y()));
    if (QPoint(x, y) != m_dragPoint)
        m_moved = true;
}

void TqxAdvancedForm::UserMouseUp(TMouseButton button, TShiftState, int, int)
{
    if (button != mbLeft || m_userMoveFormStyle != umfAnywhere)
        return;
    if (m_moved && OnFormMoved)
        OnFormMoved(this);
    m_moved = false;
}
