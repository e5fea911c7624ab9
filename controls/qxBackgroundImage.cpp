/*
 * Paints the image control and the background swatch. TqxImageEx holds a picture and draws it at
 * the top-left, centred or stretched, with or without its transparent colour, and adds a dashed
 * frame on design pages. TqxBackgroundImage overrides Paint and picks by its style between that
 * picture drawing, a tiled picture, a solid fill or one of the gradient drawers, each given the
 * control's size, both colours and the step count. The setters store their value and ask for a
 * repaint, and picture and AutoSize changes also fit the control to the picture. The style names
 * map to and from the enum through one name table, and the eyedropper cursor is built once, on
 * first use.
 */
#include "qxBackgroundImage.h"

#include "DrawGradientUnit.h"

#include <QBitmap>
#include <QPainter>
#include <QPaintEvent>

// Starts at 105 x 105 until AutoSize and a picture give it another size.
TqxImageEx::TqxImageEx(QWidget* parent) : QWidget(parent) { resize(105, 105); }

TqxImageEx::~TqxImageEx() = default;

void TqxImageEx::SetPicture(const TPicture& picture)
{
    m_picture = picture;
    // adjustSize runs before update, so the repaint already sees the new size; without AutoSize it
    // leaves the size alone.
    adjustSize();
    update();
}

void TqxImageEx::SetCenter(bool value)
{
    m_center = value;
    update();
}

void TqxImageEx::SetStretch(bool value)
{
    m_stretch = value;
    update();
}

void TqxImageEx::SetTransparent(bool value)
{
    m_transparent = value;
    update();
}

void TqxImageEx::SetAutoSize(bool value)
{
    m_autoSize = value;
    // Turning AutoSize off keeps the current size, and turning it on takes the picture's size at
    // once.
    adjustSize();
}

void TqxImageEx::SetDesigning(bool value)
{
    m_designing = value;
    update();
}

void TqxImageEx::adjustSize()
{
    // An empty picture or one with a zero side leaves the size as it is, so the control never
    // shrinks to nothing.
    if (m_autoSize && !m_picture.IsEmpty() && m_picture.Width() > 0 && m_picture.Height() > 0)
        resize(m_picture.Width(), m_picture.Height());
}

void TqxImageEx::PaintPicture(QPainter& canvas) const
{
    if (m_picture.IsEmpty())
        return;
    // Stretch wins over Center. For example, a 40 x 20 picture in a 100 x 50 control is centred at
    // (30, 15); a picture larger than the control gets negative offsets and is cut on both sides.
    QRect target(0, 0, m_picture.Width(), m_picture.Height());
    if (m_stretch)
        target = rect();
    else if (m_center)
        target.moveTo((width() - target.width()) / 2, (height() - target.height()) / 2);
    if (m_transparent)
        m_picture.DrawTransparent(canvas, target);
    else
        m_picture.Draw(canvas, target);
}

void TqxImageEx::Paint(QPainter& canvas)
{
    if (m_designing) {
        // save and restore give the picture and the caller the painter's pen and brush as they
        // were before the frame.
        canvas.save();
        canvas.setPen(QPen(Qt::black, 1, Qt::DashLine));
        canvas.setBrush(Qt::NoBrush);
        // Shrinking by one on the right and bottom keeps the 1-pixel outline inside the widget.
        canvas.drawRect(rect().adjusted(0, 0, -1, -1));
        canvas.restore();
    }
    PaintPicture(canvas);
}

void TqxImageEx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

// ---------------------------------------------------------------------------------------------

TqxBackgroundImage::TqxBackgroundImage(QWidget* parent) : TqxImageEx(parent) {}

TqxBackgroundImage::~TqxBackgroundImage() = default;

void TqxBackgroundImage::SetBackgroundColor(TColor value)
{
    m_backgroundColor = value;
    update();
}

void TqxBackgroundImage::SetSpreadColor(TColor value)
{
    m_spreadColor = value;
    update();
}

void TqxBackgroundImage::SetBackgroundStyle(TBackgroundStyle value)
{
    m_backgroundStyle = value;
    update();
}

void TqxBackgroundImage::SetGradientSteps(std::uint16_t value)
{
    if (value < 2) {
        m_gradientSteps = 2;
        return;
    }
    m_gradientSteps = value;
    update();
}

void TqxBackgroundImage::Paint(QPainter& canvas)
{
    // Only BackgroundImage goes through the base paint, with its Center, Stretch, Transparent and
    // design frame. The other styles fill the whole control and ignore those flags. Vertical,
    // horizontal, diagonal and out spreads take the spread colour first, while middle and centre
    // spreads take the background colour first.
    const int w = width();
    const int h = height();
    const std::uint16_t steps = m_gradientSteps;
    switch (m_backgroundStyle) {
    case BackgroundImage: TqxImageEx::Paint(canvas); break;
    case TiledImage:
        // An empty picture leaves the tiled area unpainted.
        if (!Picture().IsEmpty())
            DrawTiled(canvas, w, h, Picture());
        break;
    case SingleColor: DrawSolid(canvas, w, h, m_backgroundColor); break;
    case VerticalSpread: DrawVerticalSpread(canvas, w, h, m_spreadColor, m_backgroundColor, steps); break;
    case MiddleSpread: DrawMiddleSpread(canvas, w, h, m_backgroundColor, m_spreadColor, steps); break;
    case HorizontalSpread: DrawHorizontalSpread(canvas, w, h, m_spreadColor, m_backgroundColor, steps); break;
    case CenterSpread: DrawCenterSpread(canvas, w, h, m_backgroundColor, m_spreadColor, steps); break;
    case DiagonalSpread: DrawDiagonalSpread(canvas, w, h, m_spreadColor, m_backgroundColor, steps); break;
    case ReDiagonalSpread: DrawReDiagonalSpread(canvas, w, h, m_spreadColor, m_backgroundColor, steps); break;
    case OutSpread: DrawOutSpread(canvas, w, h, m_spreadColor, m_backgroundColor, steps); break;
    }
}

namespace {
// The table is indexed by TBackgroundStyle, so the names must stay in the enum's order.
const char* const kStyleNames[] = {"BackgroundImage", "TiledImage",       "SingleColor",
                                   "VerticalSpread",  "MiddleSpread",     "HorizontalSpread",
                                   "CenterSpread",    "DiagonalSpread",   "ReDiagonalSpread",
                                   "OutSpread"};
}

QString TqxBackgroundImage::StyleName(TBackgroundStyle style)
{
    // A value past OutSpread gives an empty string instead of reading past the table.
    return style <= OutSpread ? QString::fromLatin1(kStyleNames[style]) : QString();
}

int TqxBackgroundImage::StyleFromName(const QString& name)
{
    // The name must match exactly, case included, and the index returned is the enum value.
    for (int i = 0; i <= OutSpread; ++i)
        if (name == QLatin1String(kStyleNames[i]))
            return i;
    return -1;
}

const QCursor& EyeDropperCursor()
{
    static const QCursor cursor = [] {
        // A pipette whose tip is the hot spot: the glass tube down to the top-left pixel, the
        // bulb at the other end.
        QBitmap shape(32, 32);
        QBitmap mask(32, 32);
        // In a bitmap-and-mask cursor a pixel shows black where both are color1, white where only
        // the mask is, and nothing where the mask is color0. The 5-pixel mask stroke and the
        // radius-7 disc therefore give the 1-pixel tube lines and the radius-5 bulb a white rim.
        shape.fill(Qt::color0);
        mask.fill(Qt::color0);
        {
            QPainter m(&mask);
            m.setPen(QPen(Qt::color1, 5, Qt::SolidLine, Qt::RoundCap));
            m.drawLine(1, 1, 15, 15);
            m.setBrush(Qt::color1);
            m.setPen(Qt::NoPen);
            m.drawEllipse(QPoint(19, 19), 7, 7);
            // Keeps the hot-spot pixel (0, 0) visible in the mask.
            m.drawPoint(0, 0);
            QPainter s(&shape);
            s.setPen(QPen(Qt::color1, 1));
            s.drawLine(0, 0, 14, 14);
            s.drawLine(2, 0, 16, 14);
            s.drawLine(0, 2, 14, 16);
            s.setBrush(Qt::color1);
            s.drawEllipse(QPoint(19, 19), 5, 5);
        }
        return QCursor(shape, mask, 0, 0);
    }();
    return cursor;
}
