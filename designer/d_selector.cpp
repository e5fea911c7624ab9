/*
 * Turns mouse presses, moves and releases on the overlay into selecting, moving, resizing and
 * placing components on its page. A press picks a mode (place, resize by a handle, move, or hand
 * the press to the page) and records the grab offsets m_dx and m_dy and the clip rectangle. Moves
 * clamp and snap the point and redraw only the rubber band. The release applies the result to the
 * component and returns to smNic. m_selection mirrors the selected component's bounds and is
 * refreshed by followSelection after each change. The old area, grown by the handles, is repainted
 * through the page.
 */
#include "d_selector.h"

#include "d_IO.h"
#include "d_komponenty.h"
#include "EditorContext.h"
#include "d_stranka.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The drag modes that move each edge of the selection.
bool movesRight(std::uint8_t m) { return m == smVpravoDole || m == smVpravoUprostred || m == smVpravoNahore; }
// The corner modes appear in two of these tests, so a corner drag moves one horizontal and one
// vertical edge, while a middle handle moves one edge only.
bool movesLeft(std::uint8_t m) { return m == smVlevoDole || m == smVlevoNahore || m == smVlevoUprostred; }
bool movesBottom(std::uint8_t m) { return m == smVpravoDole || m == smVlevoDole || m == smDoleUprostred; }
bool movesTop(std::uint8_t m) { return m == smVpravoNahore || m == smNahoreUprostred || m == smVlevoNahore; }

// The order in which a press tests the handles, and the order the cursor follows them.
constexpr std::uint8_t pressOrder[] = {smVpravoDole,      smVlevoUprostred, smVlevoNahore,   smNahoreUprostred,
                                       smVpravoNahore,    smVpravoUprostred, smDoleUprostred, smVlevoDole};
// Corners are tested before the middle handles. On a small selection where squares overlap, the
// first match here decides the shape.
constexpr std::uint8_t cursorOrder[] = {smVlevoNahore,    smVlevoDole,     smVpravoNahore,    smVpravoDole,
                                        smVlevoUprostred, smVpravoUprostred, smNahoreUprostred, smDoleUprostred};

// The marker of a component hidden in the test: a small crossed-out eye on white. Drawn once
// for every page: a picture painted per page brings its own paint engine, which made opening
// and closing a long test pay for thousands of them.
const QPixmap& hiddenMarker()
{
    // Built once on first use and shared by every selector, since a function-local static is
    // initialised a single time.
    static const QPixmap marker = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(0, 0, 15, 15);
        p.drawEllipse(QRect(3, 5, 10, 6));
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(7, 7, 2, 2));
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(3, 13, 13, 3);
        return pm;
    }();
    return marker;
}

// The selection as a QRect whose right() and bottom() are the component's left + width and
// top + height.
QRect boundsOf(const QWidget* w)
{
    QRect r;
    // Unlike QRect's usual inclusive right(), right here is one past the last pixel: x 10 with
    // width 20 gives left 10 and right 30, so width is right - left.
    r.setCoords(w->x(), w->y(), w->x() + w->width(), w->y() + w->height());
    return r;
}

} // namespace

TSelector::TSelector(TdesignStranka* page) : QWidget(page), m_page(page)
{
    setObjectName(QStringLiteral("_Selector_"));
    setMouseTracking(true);
    // Clicks give it the focus (for the page's keys); Tab never stops here.
    setFocusPolicy(Qt::ClickFocus);
    // An all-zero selection is what paintEvent treats as having no frame to draw.
    m_selection.setCoords(0, 0, 0, 0);
}

TSelector::~TSelector() = default;

// std::nearbyint uses the current rounding mode, round-to-nearest-even by default: 2.5 gives 2 and
// 3.5 gives 4.
int TSelector::Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

bool TSelector::snapApplies(TShiftState shift) const
{
    const TNastaveniNavrhu& n = m_page->Jadro().NastaveniNavrhu();
    // A grid of no size has nothing to snap to.
    return n.ZarovnavatKeMrizce && !(shift & ssCtrl) && n.VelikostMrizky > 0;
}

// Snaps the grabbed edge, not the cursor: the grab offset is added, rounded to the grid and taken
// off again. With grid 10, m_dx -7 and cursor x 54, (54 - 7) / 10 = 4.7 rounds to 5, giving 57, so
// the left edge lands on 50.
QPoint TSelector::Snap(const QPoint& point, TShiftState shift) const
{
    if (!snapApplies(shift))
        return point;
    const double g = m_page->Jadro().NastaveniNavrhu().VelikostMrizky;
    return QPoint(Nearest((point.x() + m_dx) / g) * static_cast<int>(g) - m_dx,
                  Nearest((point.y() + m_dy) / g) * static_cast<int>(g) - m_dy);
}

QRect TSelector::HandleRect(std::uint8_t mode) const
{
    // Right and bottom are exclusive, so the right handles centre one pixel past the component. A
    // selection from 10 to 30 puts the middle handles at 20.
    const int L = m_selection.left(), T = m_selection.top(), R = m_selection.right(), B = m_selection.bottom();
    const int mx = L + (R - L) / 2;
    const int my = T + (B - T) / 2;
    QPoint p;
    switch (mode) {
    case smVpravoDole: p = {R, B}; break;
    case smVlevoDole: p = {L, B}; break;
    case smDoleUprostred: p = {mx, B}; break;
    case smVpravoUprostred: p = {R, my}; break;
    case smVpravoNahore: p = {R, T}; break;
    case smNahoreUprostred: p = {mx, T}; break;
    case smVlevoNahore: p = {L, T}; break;
    case smVlevoUprostred: p = {L, my}; break;
    default: return QRect();
    }
    const int r = HandleRadius;
    // A square of side 2 * HandleRadius starting HandleRadius before the point covers, for point
    // 30, pixels 27 to 32.
    return QRect(p.x() - r, p.y() - r, 2 * r, 2 * r);
}

std::uint8_t TSelector::HandleAt(const QPoint& point) const
{
    // With no selection it returns smNic (0), so the caller's if on the result fails.
    if (!SelectedControl)
        return smNic;
    for (std::uint8_t m : pressOrder)
        if (HandleRect(m).contains(point))
            return m;
    return smNic;
}

Qt::CursorShape TSelector::cursorFor(std::uint8_t mode) const
{
    switch (mode) {
    case smVpravoDole:
    case smVlevoNahore: return Qt::SizeFDiagCursor;
    case smVlevoDole:
    case smVpravoNahore: return Qt::SizeBDiagCursor;
    case smDoleUprostred:
    case smNahoreUprostred: return Qt::SizeVerCursor;
    // The default covers both side-middle modes (5 and 9).
    default: return Qt::SizeHorCursor;
    }
}

void TSelector::followSelection()
{
    if (SelectedControl)
        m_selection = boundsOf(SelectedControl);
    else
        m_selection.setCoords(0, 0, 0, 0);
}

// Grown by HandleRadius + 1 so that the handle squares, which stick out past the frame, are
// repainted too. It reads the component's current bounds, so callers take it before moving or
// resizing.
QRect TSelector::grownOldArea() const
{
    const int g = HandleRadius + 1;
    return SelectedControl ? boundsOf(SelectedControl).adjusted(-g, -g, g, g) : QRect();
}

void TSelector::repaint(const QRect& area)
{
    // A null area means there was no selection, so nothing is repainted.
    if (!area.isNull())
        InvalidateArea(area.left(), area.top(), area.right(), area.bottom());
}

void TSelector::SelectControl(QWidget* control)
{
    m_page->Jadro().NastavInformaci(1, control ? control->objectName() : QString());
    if (SelectedControl) {
        // The old area is taken before the pointer changes, so the previous frame and handles are
        // erased.
        const QRect old = grownOldArea();
        SelectedControl = control;
        // Deselecting keeps the old frame; nothing tests it while nothing is selected.
        if (control)
            followSelection();
        repaint(old);
    } else {
        // With no previous selection there is no old area to limit the repaint to, so the whole
        // overlay is updated.
        SelectedControl = control;
        followSelection();
        update();
    }
    m_page->UpdateAkce();
}

void TSelector::InvalidateArea(int left, int top, int right, int bottom)
{
    // The page repaints the area with every component and the overlay over it, in their
    // stacking order, so frames and bands drawn over components go with it.
    m_page->update(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

QPoint TSelector::clamp(const QPoint& p) const
{
    // An empty clip means no drag is under way, and the point passes unchanged.
    if (m_clip.isEmpty())
        return p;
    return QPoint(std::clamp(p.x(), m_clip.left(), m_clip.right()), std::clamp(p.y(), m_clip.top(), m_clip.bottom()));
}

// Marks the page changed on the press itself, even if the drag ends where it began. The grab
// offset is kept only along the axes the handle moves: for R 30, B 50 and a press at (31, 52) on
// the bottom-right handle, it gives dx -1 and dy -2.
void TSelector::startResize(std::uint8_t mode, int x, int y)
{
    m_page->Jadro().Dokument().OznacStrankuZmenenou(*m_page);
    m_mode = mode;
    const int L = m_selection.left(), T = m_selection.top(), R = m_selection.right(), B = m_selection.bottom();
    m_dx = movesRight(mode) ? R - x : movesLeft(mode) ? L - x : 0;
    m_dy = movesBottom(mode) ? B - y : movesTop(mode) ? T - y : 0;
    // The dragged edge may not pass the opposite one: the cursor stays on its side.
    const int W = m_page->width(), H = m_page->height();
    int cl = 0, ct = 0, cr = W, cb = H;
    switch (mode) {
    // Bottom-right starts one pixel inside, so the cursor cannot reach the left or top edge. With
    // L 10 on a page 400 wide, smVpravoUprostred allows x from 10 to 399.
    case smVpravoDole: cl = L + 1; ct = T + 1; break;
    case smVlevoDole: ct = T; cr = R; break;
    case smDoleUprostred: ct = T; break;
    case smVpravoUprostred: cl = L; break;
    case smVpravoNahore: cl = L; cb = B; break;
    case smNahoreUprostred: cb = B; break;
    case smVlevoNahore: cr = R; cb = B; break;
    case smVlevoUprostred: cr = R; break;
    default: break;
    }
    // The width and height are kept at least 1, so the clip is never empty; an empty clip would
    // switch clamping off in the middle of the drag.
    m_clip = QRect(cl, ct, std::max(cr - cl, 1), std::max(cb - ct, 1));
    m_lastPoint = QPoint(x, y);
}

void TSelector::place(int x, int y)
{
    m_page->Jadro().Dokument().OznacStrankuZmenenou(*m_page);
    const QString zaklad = m_page->DejVkladanouKomponentu();
    const TDruhKomponenty druh = DruhPodleZakladnihoJmena(zaklad);
    // The new component is created on the page at once. With no component created, the palette is
    // still reset and the selection cleared.
    QWidget* c = VytvorDesignKomponentu(druh, m_page);
    if (c) {
        TFormUpdateGuard guard(*m_page);
        c->move(x, y);
        c->setObjectName(m_page->UnikatniJmenoKomponenty(zaklad));
        // A new focusable component comes last in the tab order (the selector holds 0).
        if (DruhVPoradi(druh))
            NastavPoradiKomponenty(c, m_page->DalsiPoradiKomponenty());
        switch (druh) {
        // The casts rely on VytvorDesignKomponentu returning the class that belongs to druh.
        case TDruhKomponenty::Tlacitko: static_cast<TdesignButton*>(c)->SetCaptionNoSubst(c->objectName()); break;
        case TDruhKomponenty::SlovniUloha: static_cast<TdesignSlovniUloha*>(c)->NaplnTabulkuZadani(); break;
        case TDruhKomponenty::Napis:
        case TDruhKomponenty::Moznosti: m_page->update(); break;
        default: break;
        }
        c->show();
        m_page->UsporadejKomponenty();
    }
    // A child created later stacks above its earlier siblings, so the overlay is raised to stay on
    // top and keep receiving the mouse.
    raise();
    m_page->Jadro().VratPaletuNaSipku();
    SelectControl(c);
    m_mode = smNic;
}

void TSelector::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TFormUpdateGuard guard(*m_page);
    const QPoint p(x, y);
    // A double click inside the selection opens the component's properties and ends there.
    // Elsewhere it opens the page's properties and then goes on as an ordinary press.
    if (button == mbLeft && (shift & ssDouble)) {
        // contains() counts right and bottom as inside, but here they are exclusive, hence the
        // extra < tests.
        if (SelectedControl && m_selection.contains(p) && p.x() < m_selection.right() && p.y() < m_selection.bottom()) {
            m_page->VlastnostiKomponenty();
            return;
        }
        m_page->VlastnostiStranky();
    }
    if (button != mbLeft) {
        m_page->UserMouseDown(button, shift, x, y);
        return;
    }
    // Placement comes before the handle test, so a click on a handle while placing still places.
    if (m_mode == smVkladani) {
        place(x, y);
        return;
    }
    // Handles are tested before hit-testing components, so a square sticking past the component
    // into another one still resizes the selection.
    if (const std::uint8_t handle = HandleAt(p)) {
        startResize(handle, x, y);
        return;
    }
    QWidget* c = m_page->KomponentaVBode(p);
    // A press on empty page area keeps the current selection.
    if (c && c != SelectedControl)
        SelectControl(c);
    const auto inSelection = [&] {
        return p.x() >= m_selection.left() && p.x() < m_selection.right() && p.y() >= m_selection.top() &&
               p.y() < m_selection.bottom();
    };
    if (SelectedControl && inSelection()) {
        m_page->Jadro().Dokument().OznacStrankuZmenenou(*m_page);
        m_mode = smPresun;
        // The grab offset from the top-left corner keeps the component from jumping to the cursor.
        // The whole page is the clip.
        m_dx = m_selection.left() - x;
        m_dy = m_selection.top() - y;
        m_clip = QRect(0, 0, m_page->width(), m_page->height());
        m_pressPoint = p;
        m_lastPoint = p;
        return;
    }
    m_page->UserMouseDown(button, shift, x, y);
}

QRect TSelector::resizedBounds(QRect bounds, const QPoint& p, TShiftState shift) const
{
    // A dragged edge stops one pixel short of the opposite one, and with snapping on the first
    // grid line that far: the cursor is held on its side of that edge, but the grab offset and
    // snapping could still bring the edge onto it, and a component of no width or height
    // vanishes from the page.
    const bool snapped = snapApplies(shift);
    const double g = snapped ? m_page->Jadro().NastaveniNavrhu().VelikostMrizky : 1;
    const auto atLeast = [&](int edge, int least) {
        // Rounds the limit up to the next grid line. With grid 10, left 20 and a right edge
        // dragged to 18, least 21 becomes 30, so the width stays at least 10; without snapping g
        // is 1 and the width stays at least 1.
        return edge >= least ? edge : static_cast<int>(std::ceil(least / g) * g);
    };
    const auto atMost = [&](int edge, int most) {
        // Rounds down instead: for a left edge with right 50, most 49 becomes 40 on a grid of 10.
        return edge <= most ? edge : static_cast<int>(std::floor(most / g) * g);
    };
    const int X = p.x() + m_dx, Y = p.y() + m_dy;
    if (movesRight(m_mode))
        bounds.setRight(atLeast(X, bounds.left() + 1));
    if (movesLeft(m_mode))
        bounds.setLeft(atMost(X, bounds.right() - 1));
    if (movesBottom(m_mode))
        bounds.setBottom(atLeast(Y, bounds.top() + 1));
    if (movesTop(m_mode))
        bounds.setTop(atMost(Y, bounds.bottom() - 1));
    return bounds;
}

QRect TSelector::bandFor(const QPoint& p, TShiftState shift) const
{
    if (m_mode != smPresun)
        return resizedBounds(m_selection, p, shift);
    // A move keeps the band's size and places its top-left at the cursor plus the grab offset.
    QRect band = m_selection;
    band.moveTo(p.x() + m_dx, p.y() + m_dy);
    return band;
}

void TSelector::MouseMove(TShiftState shift, int x, int y)
{
    // Only the page the author works on follows the mouse (an inactive page under the pointer
    // neither drags nor reports).
    if (m_page->Jadro().AktivniStranka != m_page)
        return;
    m_page->Jadro().NastavInformaci(2, QString::number(x));
    m_page->Jadro().NastavInformaci(3, QString::number(y));
    // The range covers moving and the eight resize modes, but not idle or placing.
    if (m_mode >= smPresun && m_mode <= smVlevoUprostred) {
        const QPoint p = Snap(clamp(QPoint(x, y)), shift);
        const bool onlyY = m_mode == smDoleUprostred || m_mode == smNahoreUprostred;
        const bool onlyX = m_mode == smVpravoUprostred || m_mode == smVlevoUprostred;
        // For side-middle handles only one coordinate matters, so sliding along the edge does not
        // redraw. The first move always draws.
        if (m_bandDrawn && (onlyY ? p.y() == m_lastPoint.y() : onlyX ? p.x() == m_lastPoint.x() : p == m_lastPoint))
            return;
        const QRect old = m_bandDrawn ? m_band : QRect();
        m_lastPoint = p;
        m_band = bandFor(p, shift);
        m_bandDrawn = true;
        // The old and new bands are repainted with a margin around their one-pixel outline.
        update(old.normalized().adjusted(-1, -1, 2, 2));
        update(m_band.normalized().adjusted(-1, -1, 2, 2));
        return;
    }
    if (SelectedControl) {
        // Shows a resize cursor only while idle and over a handle; other moves go to the page.
        for (std::uint8_t m : cursorOrder)
            if (HandleRect(m).contains(QPoint(x, y))) {
                setCursor(cursorFor(m));
                return;
            }
    }
    unsetCursor();
    m_page->UserMouseMove(shift, x, y);
}

void TSelector::finishMove(TShiftState shift, QPoint p)
{
    // A release at the press point is not snapped, so a plain click on a component at (13, 27)
    // leaves it there.
    if (p != m_pressPoint)
        p = Snap(p, shift);
    // The old area is taken before the move, so the frame at the old place is erased.
    const QRect old = grownOldArea();
    {
        TFormUpdateGuard guard(*m_page);
        // Uses the grab offsets before they are reset below.
        SelectedControl->move(p.x() + m_dx, p.y() + m_dy);
    }
    m_dx = m_dy = 0;
    followSelection();
    if (m_page->Jadro().NastaveniNavrhu().OznacovatSchovaneKomponenty)
        SelectedControl->update();
    repaint(old);
}

void TSelector::finishResize(TShiftState shift, QPoint p)
{
    // Recomputed from the component's current bounds at the release, not taken from the band.
    p = Snap(p, shift);
    const QRect old = grownOldArea();
    QWidget* c = SelectedControl;
    const QRect bounds = resizedBounds(boundsOf(c), p, shift);
    const int L = bounds.left(), T = bounds.top(), W = bounds.right() - L, H = bounds.bottom() - T;
    {
        TFormUpdateGuard guard(*m_page);
        auto* label = qobject_cast<TdesignLabel*>(c);
        // A label given a size other than its own has autosize turned off.
        if (label && QSize(W, H) != label->size())
            label->SetAutoSize(false);
        auto* image = qobject_cast<TdesignImage*>(c);
        // An image with AutoSize keeps its geometry.
        if (!(image && image->AutoSize()))
            c->setGeometry(L, T, W, H);
        if (image && m_mode == smVpravoDole &&
            (image->BackgroundStyle() == BackgroundImage || image->BackgroundStyle() == TiledImage))
            image->SetPicture(TPicture(image->Picture()));
    }
    m_dx = m_dy = 0;
    followSelection();
    repaint(old);
}

void TSelector::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // The mode is copied because m_mode is reset on every path. A selection freed during the drag
    // clears the QPointer and takes the page path.
    const std::uint8_t mode = m_mode;
    if (mode < smPresun || mode > smVlevoUprostred || !SelectedControl) {
        m_mode = smNic;
        m_page->UserMouseUp(button, shift, x, y);
        return;
    }
    const QPoint p = clamp(QPoint(x, y));
    // Clearing the clip first switches clamping off for whatever follows.
    m_clip = QRect();
    const QRect band = m_bandDrawn ? m_band : QRect();
    m_bandDrawn = false;
    if (!band.isNull())
        update(band.normalized().adjusted(-1, -1, 2, 2));
    if (mode == smPresun)
        finishMove(shift, p);
    else
        finishResize(shift, p);
    m_mode = smNic;
}

bool TSelector::EditSelectedProperties()
{
    if (!SelectedControl)
        return false;
    // A resize cursor left over a handle is reset before the dialog opens.
    unsetCursor();
    TFormUpdateGuard guard(*m_page);
    // Only a result of 1 counts as accepted.
    const bool ok = EditujVlastnostiKomponenty(SelectedControl) == 1;
    if (ok && qobject_cast<TdesignLabel*>(SelectedControl))
        SelectedControl->update();
    return ok;
}

void TSelector::BringSelectedToFront()
{
    if (!SelectedControl)
        return;
    // The old area is repainted because the stacking decides which component shows in it.
    const QRect old = grownOldArea();
    SelectedControl->raise();
    m_page->UsporadejKomponenty();
    repaint(old);
}

void TSelector::SendSelectedToBack()
{
    if (!SelectedControl)
        return;
    const QRect old = grownOldArea();
    SelectedControl->lower();
    m_page->UsporadejKomponenty();
    repaint(old);
}

void TSelector::AlignSelectedToGrid()
{
    const int g = m_page->Jadro().NastaveniNavrhu().VelikostMrizky;
    // A grid of zero has no lines, so nothing moves.
    if (!SelectedControl || g <= 0)
        return;
    const QRect old = grownOldArea();
    {
        TFormUpdateGuard guard(*m_page);
        // Moves the top-left to the nearest grid multiple, ties to even: with g 10, x 15 goes to
        // 20 and x 25 also goes to 20.
        SelectedControl->move(Nearest(SelectedControl->x() / static_cast<double>(g)) * g,
                              Nearest(SelectedControl->y() / static_cast<double>(g)) * g);
    }
    followSelection();
    repaint(old);
}

void TSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TNastaveniNavrhu& n = m_page->Jadro().NastaveniNavrhu();
    if (n.OznacovatSchovaneKomponenty) {
        for (QObject* o : m_page->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || DruhKomponenty(w) == TDruhKomponenty::Zadny || ViditelnaVTestu(w))
                continue;
            painter.save();
            // Clipped to the component, so a marker larger than a small component does not spill
            // over its neighbours.
            painter.setClipRect(w->geometry());
            painter.drawPixmap(w->x() + 1, w->y() + 1, hiddenMarker());
            painter.restore();
        }
    }
    // An all-zero selection (none set yet) draws no frame.
    if (SelectedControl && !(m_selection.left() == m_selection.right() && m_selection.top() == m_selection.bottom())) {
        const int L = m_selection.left(), T = m_selection.top(), R = m_selection.right(), B = m_selection.bottom();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ToQColor(n.BarvaRamecku), 1));
        // Subtracting one from the exclusive right and bottom makes the outline cover exactly the
        // component's pixels, 10 to 29 for L 10 and R 30.
        painter.drawRect(L, T, R - L - 1, B - T - 1);
        // The loop relies on the handle modes being numbered 2 to 9 without gaps.
        for (std::uint8_t m = smVpravoDole; m <= smVlevoUprostred; ++m)
            painter.fillRect(HandleRect(m), Qt::black);
    }
    if (m_bandDrawn) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ToQColor(255), 1));
        const QRect b = m_band.normalized();
        painter.drawRect(b.left(), b.top(), b.right() - b.left() - 1, b.bottom() - b.top() - 1);
    }
}

void TSelector::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseDown(MouseButtonOf(*event), ShiftStateOf(*event), p.x(), p.y());
}

void TSelector::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Qt delivers press, release, double-click, release, so the first press was already handled as
    // a single press before this one arrives.
    MouseDown(MouseButtonOf(*event), ShiftStateOf(*event) | ssDouble, p.x(), p.y());
}

void TSelector::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseMove(ShiftStateOf(*event), p.x(), p.y());
}

void TSelector::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseUp(MouseButtonOf(*event), ShiftStateOf(*event), p.x(), p.y());
}

void TSelector::contextMenuEvent(QContextMenuEvent* event) { m_page->ZobrazMenu(event->globalPos()); }

bool TSelector::event(QEvent* event)
{
    // Tab belongs to the page (it walks the components), never to the widgets' focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Keys the page takes never reach QWidget::event, where Tab would move the focus.
        if (m_page->KlavesaDialogu(k->key(), k->modifiers()))
            return true;
    }
    return QWidget::event(event);
}
