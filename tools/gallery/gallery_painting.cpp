// The painting routines: the seven gradient fills, tiles, text effects, blur and the dotted frame.
#include "DrawGradientUnit.h"
#include "Gallery.h"
#include "Gradient.h"
#include "Picture.h"
#include "TextEffects.h"
#include "Utils_komp.h"
#include "smartdraw.h"

#include <QPainter>

namespace {

// An RGB32 image filled with `fill`, white by default.
QImage Canvas(int w, int h, const QColor& fill = Qt::white)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Navy to yellow over the full 200 x 120 in `steps` bands. The 5- and 8-step renders make the
// bands countable beside the 50 and 100 of the others.
QImage Gradient(TGradientStyle style, int steps)
{
    QImage image = Canvas(200, 120);
    QPainter p(&image);
    DrawGradient(p, 200, 120, clNavy, clYellow, steps, style);
    return image;
}

GALLERY_RENDER("gradient_vertical", [] { return Gradient(grdVerticalSpread, 50); });
GALLERY_RENDER("gradient_vertical_5steps", [] { return Gradient(grdVerticalSpread, 5); });
GALLERY_RENDER("gradient_middle", [] { return Gradient(grdMiddleSpread, 50); });
GALLERY_RENDER("gradient_horizontal", [] { return Gradient(grdHorizontalSpread, 50); });
GALLERY_RENDER("gradient_center", [] { return Gradient(grdCenterSpread, 50); });
GALLERY_RENDER("gradient_diagonal", [] { return Gradient(grdDiagonalSpread, 100); });
GALLERY_RENDER("gradient_rediagonal", [] { return Gradient(grdReDiagonalSpread, 100); });
GALLERY_RENDER("gradient_out", [] { return Gradient(grdOutSpread, 50); });
GALLERY_RENDER("gradient_out_8steps", [] { return Gradient(grdOutSpread, 8); });

// A 24 x 16 tile with a one-pixel frame on its outer edge and one diagonal, so the seams between
// copies are visible.
QImage Tile()
{
    QImage tile(24, 16, QImage::Format_RGB32);
    tile.fill(QColor(230, 230, 200));
    QPainter p(&tile);
    p.setPen(QColor(160, 120, 60));
    p.drawRect(0, 0, 23, 15);
    p.drawLine(0, 0, 23, 15);
    return tile;
}

GALLERY_RENDER("tiled", [] {
    QImage image = Canvas(200, 120);
    QPainter p(&image);
    DrawTiled(p, 200, 120, Tile());
    return image;
});

// Works in two passes: first measure the text with its effects, then draw it in a frame sized to
// that measure.
QImage Effects(TDirection shadow, int shadowDepth, TDirection highlight, int highlightDepth, unsigned format)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 24;
    font.Style = fsBold;
    font.Color = clNavy;
    TTextEffects fx;
    fx.SetShadowDirection(shadow);
    fx.SetShadowDepth(shadowDepth);
    fx.SetShadowColor(clGray);
    fx.SetHighlightDirection(highlight);
    fx.SetHighlightDepth(highlightDepth);
    fx.SetHighlightColor(clWhite);
    const QString text = QStringLiteral("Příliš žluťoučký");
    // The sample's rectangle is the one the text with its effects measures, so the red frame
    // shows that measure and no letter runs into it.
    QImage mereni(1, 1, QImage::Format_RGB32);
    QPainter pm(&mereni);
    pm.setFont(font.ToQFont());
    QRect potreba;
    // The measuring pass runs on a throw-away 1 x 1 image with the flag set to true. Centre and
    // right alignment are removed for it, so `potreba` gives the width the text with its effects
    // takes.
    DrawTextEffects(pm, text, QRect(10, 10, 400, 50), format & ~unsigned(DT_CENTER | DT_RIGHT), font, fx, true, potreba);
    pm.end();
    // Two pixels are added for the frame, and the height never falls below 50. For example, a 230
    // x 30 measure gives `ram` (10, 10, 232, 50) and a canvas of 252 x 70.
    const QRect ram(10, 10, potreba.width() + 2, qMax(50, potreba.height() + 2));
    QImage image = Canvas(ram.right() + 11, ram.bottom() + 11, QColor(212, 208, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font.ToQFont());
    QRect result;
    DrawTextEffects(p, text, ram, format, font, fx, false, result);
    p.setPen(Qt::red);
    // Shrunk by one on the right and bottom so the outline falls on `result`'s last row and column
    // rather than outside it.
    p.drawRect(result.adjusted(0, 0, -1, -1));
    return image;
}

GALLERY_RENDER("texteffects_none", [] { return Effects(diNone, 0, diNone, 0, DT_LEFT); });
GALLERY_RENDER("texteffects_shadow_downright", [] { return Effects(diDownRight, 3, diNone, 0, DT_LEFT); });
GALLERY_RENDER("texteffects_shadow_upleft", [] { return Effects(diUpLeft, 3, diNone, 0, DT_LEFT); });
GALLERY_RENDER("texteffects_shadow_highlight", [] { return Effects(diDownRight, 2, diUpLeft, 1, DT_LEFT); });
GALLERY_RENDER("texteffects_centered_embossed", [] {
    return Effects(diDown, 1, diUp, 1, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
});

GALLERY_RENDER("blur", [] {
    QImage image = Canvas(120, 60);
    {
        QPainter p(&image);
        p.fillRect(20, 15, 80, 30, Qt::darkBlue);
    }
    // The right half is blurred three times and drawn back over itself, so the sharp left half and
    // the blurred right half sit side by side.
    QImage right = image.copy(60, 0, 60, 60);
    for (int i = 0; i < 3; ++i)
        BlurBitmap(right);
    QPainter p(&image);
    p.drawImage(60, 0, right);
    return image;
});

GALLERY_RENDER("dotted_frame", [] {
    QImage image = Canvas(120, 60, QColor(212, 208, 200));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setFont(TFont().ToQFont());
    p.drawText(QRect(10, 10, 100, 40), Qt::AlignCenter, QStringLiteral("Zaškrtávátko"));
    // The dotted frame is drawn over the same rectangle the caption is centred in.
    DrawDottedFrame(p, RGB(255, 255, 255), QRect(10, 10, 100, 40));
    return image;
});

GALLERY_RENDER("smartdraw", [] {
    QImage image = Canvas(220, 120);
    QPainter p(&image);
    // A 400 x 100 JPEG placed in a 100 x 100 box on the left; the right box holds the text.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    TPicture picture;
    picture.AssignImage(wide, TGraphicKind::Jpeg);
    p.setPen(Qt::gray);
    p.drawRect(5, 5, 100, 100);
    SmartDrawGraphic(p, QRect(5, 5, 100, 100), picture);
    p.drawRect(115, 5, 100, 100);
    p.setPen(Qt::black);
    p.setFont(TFont().ToQFont());
    SmartDrawText(p, QRect(115, 5, 100, 100), QStringLiteral("Náhled"));
    return image;
});

} // namespace
