// The shaped form in its shapes and backgrounds, and the message box in its kinds and sets.
#include "Gallery.h"
#include "dlgMsgUnit.h"
#include "qxAdvancedFormUnit.h"

#include <QPainter>

namespace {

// The form as the screen shows it: outside the shape's region the desktop shows through.
QImage Form(TFormShape shape, bool title, TFormBackground background, TGradientStyle style = grdVerticalSpread)
{
    // The form always gets both a gradient and a tiled bitmap. SetFormBackground picks which of
    // them, or the single colour, is painted.
    TqxAdvancedForm form;
    form.resize(240, 160);
    form.SetFormShape(shape);
    form.SetShowTitle(title);
    TGradient g;
    g.SetBackgroundColor(RGB(255, 250, 220));
    g.SetSpreadColor(RGB(120, 170, 230));
    g.SetGradientStyle(style);
    form.SetBackgroundGradient(g);
    // A 20×20 tile with darker top-left and bottom-right 10×10 quarters, forming a two-tone
    // checker.
    QImage tile(20, 20, QImage::Format_RGB32);
    tile.fill(QColor(250, 240, 210));
    {
        QPainter p(&tile);
        p.fillRect(0, 0, 10, 10, QColor(220, 200, 160));
        p.fillRect(10, 10, 10, 10, QColor(220, 200, 160));
    }
    TPicture picture;
    picture.AssignImage(tile);
    form.SetBackgroundBitmap(picture);
    form.SetFormBackground(background);
    const QImage painted = GrabWidget(form);
    // The form is drawn onto a canvas filled with the desktop blue, clipped to the form's region.
    // An empty region sets no clip, so the whole rectangle shows.
    QImage screen(painted.size(), QImage::Format_RGB32);
    screen.fill(QColor(58, 110, 165));
    QPainter p(&screen);
    const QRegion region = form.FormRegion();
    if (!region.isEmpty())
        p.setClipRegion(region);
    p.drawImage(0, 0, painted);
    return screen;
}

// The rectangle shape is shown with and without a title. The other shapes are paired with each
// kind of background.
GALLERY_RENDER("form_rectangle_titled", [] { return Form(fshpRectangle, true, fbSingleColor); });
GALLERY_RENDER("form_rectangle_untitled", [] { return Form(fshpRectangle, false, fbGradient); });
GALLERY_RENDER("form_roundrect", [] { return Form(fshpRoundRect, false, fbGradient); });
GALLERY_RENDER("form_ellipse", [] { return Form(fshpEllipse, false, fbGradient, grdOutSpread); });
GALLERY_RENDER("form_octagon", [] { return Form(fshpOctagon, false, fbTiledBitmap); });
GALLERY_RENDER("form_octagon_center_bitmap", [] { return Form(fshpOctagon, true, fbCenterBitmap); });
GALLERY_RENDER("form_roundrect_stretch_bitmap", [] { return Form(fshpRoundRect, true, fbStretchBitmap); });

QImage Box(const QString& text, TDlgMsgKind kind, TDlgMsgButtons buttons)
{
    // Sets the kind, text and buttons, then grabs the box.
    TdlgMsg box;
    box.SetKind(kind);
    box.SetText(text);
    box.SetButtons(buttons);
    return GrabWidget(box);
}

GALLERY_RENDER("dlgmsg_warning_ok", [] {
    return Box(QStringLiteral("Stránka nebyla uložena."), dmkWarning, dmbOK);
});
GALLERY_RENDER("dlgmsg_error_okstorno", [] {
    // A \r in the text starts the second line of the message.
    return Box(QStringLiteral("Soubor \"test.tst\" nelze otevřít.\rZkontrolujte, zda existuje a zda k němu máte přístup."),
               dmkError, dmbOKStorno);
});
GALLERY_RENDER("dlgmsg_information_ok_long", [] {
    return Box(QStringLiteral("Test byl úspěšně uložen. Všechny stránky, proměnné i přechody mezi stránkami jsou "
                              "zapsány v souboru a test je možné spustit v přehrávači i v editoru."),
               dmkInformation, dmbOK);
});
GALLERY_RENDER("dlgmsg_confirmation_anone", [] {
    return Box(QStringLiteral("Opravdu chcete smazat stránku?"), dmkConfirmation, dmbAnoNe);
});
GALLERY_RENDER("dlgmsg_confirmation_anonestorno", [] {
    return Box(QStringLiteral("Uložit změny?"), dmkConfirmation, dmbAnoNeStorno);
});

QImage Pictures()
{
    // A grid of 44-pixel cells, two rows high, 180×92 pixels in all. The x position comes from the
    // kind's enum value, so column placement follows the values from dmkWarning through
    // dmkConfirmation. side selects the row and the second argument. For example, a kind value of
    // 1 with side 1 lands at (52, 52).
    QImage image(4 * 44 + 4, 2 * 44 + 4, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter p(&image);
    for (int kind = dmkWarning; kind <= dmkConfirmation; ++kind)
        for (int side = 0; side < 2; ++side)
            p.drawPixmap(8 + kind * 44, 8 + side * 44, DlgMsgPicture(TDlgMsgKind(kind), side == 1));
    return image;
}

// Pictures is passed directly, in place of a lambda.
GALLERY_RENDER("dlgmsg_pictures", Pictures);

} // namespace
