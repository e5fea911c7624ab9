// The push button in its eight shapes and its states, and the label at a few angles.
#include "Gallery.h"
#include "qxButton.h"
#include "qxLabel.h"

#include <QPainter>

namespace {

// Resizes the page and sets its palette's Window colour. Auto-fill makes the widget paint that
// colour itself, so the grabbed image has it behind the child widgets.
void Backdrop(QWidget& page, QSize size, const QColor& colour)
{
    page.resize(size);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, colour);
    page.setPalette(pal);
    page.setAutoFillBackground(true);
}

// Selects the state that Button renders. Up is the default and changes nothing. Glyph and Disabled
// both add the arrow glyph, so the disabled rendering of a glyph can be seen.
enum class Look { Up, Down, Disabled, Focused, Soft, Glyph };

// The button on a page-coloured backdrop, so that the cut-off corners show.
QImage Button(TButtonShape shape, Look look = Look::Up)
{
    QWidget page;
    Backdrop(page, {160, 80}, QColor(58, 110, 165));
    // The button takes the stack-held page as its parent, so Qt deletes it when the page goes out
    // of scope at the end of the function.
    auto* b = new TqxButton(&page);
    // The 130×50 button at (15, 15) leaves a 15-pixel margin on every side of the 160×80 page: 15
    // + 130 + 15 = 160 and 15 + 50 + 15 = 80.
    b->setGeometry(15, 15, 130, 50);
    b->SetButtonShape(shape);
    b->SetSlope(16);
    // Only the focused look shows the focus mark; the page would otherwise focus its one button.
    b->setFocusPolicy(Qt::NoFocus);
    b->SetCaption(QStringLiteral("Další"));
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 11;
    font.Style = fsBold;
    b->SetFont(font);
    b->SetColor(RGB(250, 230, 160));
    TTextEffects fx;
    fx.SetShadowDirection(diDownRight);
    fx.SetShadowDepth(1);
    b->SetTextEffects(fx);
    if (look == Look::Glyph || look == Look::Disabled) {
        // A 16×16 glyph filled with clOlive, with a green polygon on it: a tip at (2, 8), a head
        // back to x = 9, and a shaft out to x = 14, so the arrow points left.
        QImage glyph(16, 16, QImage::Format_RGB32);
        glyph.fill(ToQColor(clOlive));
        QPainter p(&glyph);
        p.setBrush(QColor(0, 140, 0));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({{2, 8}, {9, 2}, {9, 6}, {14, 6}, {14, 10}, {9, 10}, {9, 14}}));
        // Ends the painter so the drawing on the image is finished before the image is handed to
        // the button.
        p.end();
        b->SetGlyph(glyph);
    }
    // Puts the button in its pressed state without any mouse input.
    if (look == Look::Down)
        b->setDown(true);
    if (look == Look::Disabled)
        b->setEnabled(false);
    if (look == Look::Soft)
        b->SetAntialiasing(true);
    if (look == Look::Focused) {
        // Painted as the focused active button of its form.
        b->SetButtonStyle(true);
        // Grabs the page first, then paints the button over that grab through DrawButton. The clip
        // is the button's shape region, moved from button coordinates to page coordinates by its
        // position. When the shape region is empty, the clip falls back to the button's whole
        // rectangle.
        QImage img = GrabWidget(page);
        QPainter p(&img);
        p.setClipRegion(b->ShapeRegion().isEmpty() ? QRegion(b->geometry())
                                                   : b->ShapeRegion().translated(b->pos()));
        // After this translation, b->rect() (origin 0,0) lands exactly where the button sits on
        // the page.
        p.translate(b->pos());
        b->DrawButton(p, b->rect(), false, true, true);
        return img;
    }
    // Every look except Focused is shown by a plain grab of the page.
    return GrabWidget(page);
}

// Draws a transparent, antialiased label with a shadow on a 200×200 page, rotated by `angle`
// degrees.
QImage Label(int angle, bool twoLines = false)
{
    QWidget page;
    Backdrop(page, {200, 200}, QColor(255, 255, 240));
    auto* l = new TqxLabel(&page);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 16;
    font.Color = RGB(40, 40, 140);
    l->SetFont(font);
    l->SetTransparent(true);
    l->SetAntialiasing(true);
    TTextEffects fx;
    fx.SetShadowDirection(diDownRight);
    fx.SetShadowDepth(2);
    fx.SetShadowColor(RGB(190, 190, 210));
    l->SetTextEffects(fx);
    // The two-line caption breaks its lines with \r\n.
    l->SetCaption(twoLines ? QStringLiteral("Otočený\r\ndruhý řádek") : QStringLiteral("Otočený nápis"));
    l->SetAngle(angle);
    // Runs after the caption and angle are set, so it uses the label's final size. For a 120×40
    // label, it moves the label to ((200−120)/2, (200−40)/2) = (40, 80).
    l->move((200 - l->width()) / 2, (200 - l->height()) / 2);
    return GrabWidget(page);
}

// First the eight shapes in the up look, then the pressed, disabled, glyph, focused and
// antialiased looks on a few of the shapes.
GALLERY_RENDER("button_rectangle", [] { return Button(btsRectangle); });
GALLERY_RENDER("button_roundrect", [] { return Button(btsRoundRect); });
GALLERY_RENDER("button_ellipse", [] { return Button(btsEllipse); });
GALLERY_RENDER("button_octagon", [] { return Button(btsOctagon); });
GALLERY_RENDER("button_arrow_left", [] { return Button(btsArrowLeft); });
GALLERY_RENDER("button_arrow_right", [] { return Button(btsArrowRight); });
GALLERY_RENDER("button_parallelogram_left", [] { return Button(btsParallelogramLeft); });
GALLERY_RENDER("button_parallelogram_right", [] { return Button(btsParallelogramRight); });
GALLERY_RENDER("button_roundrect_down", [] { return Button(btsRoundRect, Look::Down); });
GALLERY_RENDER("button_ellipse_down", [] { return Button(btsEllipse, Look::Down); });
GALLERY_RENDER("button_rectangle_down", [] { return Button(btsRectangle, Look::Down); });
GALLERY_RENDER("button_octagon_disabled", [] { return Button(btsOctagon, Look::Disabled); });
GALLERY_RENDER("button_rectangle_glyph", [] { return Button(btsRectangle, Look::Glyph); });
GALLERY_RENDER("button_arrow_right_focused", [] { return Button(btsArrowRight, Look::Focused); });
GALLERY_RENDER("button_ellipse_antialiased", [] { return Button(btsEllipse, Look::Soft); });
GALLERY_RENDER("button_roundrect_antialiased", [] { return Button(btsRoundRect, Look::Soft); });
// The label at five angles, plus one two-line caption at 90 degrees.
GALLERY_RENDER("label_0", [] { return Label(0); });
GALLERY_RENDER("label_45", [] { return Label(45); });
GALLERY_RENDER("label_90", [] { return Label(90); });
GALLERY_RENDER("label_180", [] { return Label(180); });
GALLERY_RENDER("label_270", [] { return Label(270); });
GALLERY_RENDER("label_90_two_lines", [] { return Label(90, true); });

} // namespace
