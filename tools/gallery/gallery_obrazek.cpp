// The background image in its ten styles, the calculator (as shown, with a key held, showing
// "Chyba"), a run-time rich text whose bracketed expressions show their values and a player's
// page with a large photo in an image away from the page's corner.
#include "Gallery.h"
#include "b_obrazek.h"
#include "b_promenne.h"
#include "b_rtftext.h"
#include "qxBackgroundImage.h"
#include "qxKalkulacka.h"
#include "r_IO.h"
#include "r_rtftext.h"
#include "r_stranka.h"

#include <QBuffer>
#include <QPainter>

namespace {

// A 24 x 24 pale tile with a red circle and a blue square in its top-left corner. The corner
// square marks where each copy starts when the picture repeats.
TPicture Tile()
{
    QImage tile(24, 24, QImage::Format_RGB32);
    tile.fill(QColor(250, 240, 200));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 60, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 4, 16, 16));
    p.setBrush(QColor(60, 120, 200));
    p.drawRect(0, 0, 6, 6);
    p.end();
    TPicture picture;
    picture.AssignImage(tile);
    return picture;
}

// All ten styles share this setup. The picture, centring, spread colour, background colour and
// step count are set every time, so whichever of them a style uses is present.
QImage Image(TBackgroundStyle style)
{
    QWidget page;
    page.resize(150, 110);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, QColor(230, 230, 230));
    page.setPalette(pal);
    page.setAutoFillBackground(true);
    auto* img = new TqxBackgroundImage(&page);
    img->setGeometry(10, 10, 130, 90);
    img->SetPicture(Tile());
    img->SetCenter(true);
    img->SetBackgroundStyle(style);
    img->SetSpreadColor(RGB(250, 220, 60));
    img->SetBackgroundColor(RGB(20, 60, 150));
    // 40 steps for the spread styles.
    img->SetGradientSteps(40);
    return GrabWidget(page);
}

GALLERY_RENDER("image_picture", [] { return Image(BackgroundImage); });
GALLERY_RENDER("image_tiled", [] { return Image(TiledImage); });
GALLERY_RENDER("image_single_colour", [] { return Image(SingleColor); });
GALLERY_RENDER("image_vertical", [] { return Image(VerticalSpread); });
GALLERY_RENDER("image_middle", [] { return Image(MiddleSpread); });
GALLERY_RENDER("image_horizontal", [] { return Image(HorizontalSpread); });
GALLERY_RENDER("image_center", [] { return Image(CenterSpread); });
GALLERY_RENDER("image_diagonal", [] { return Image(DiagonalSpread); });
GALLERY_RENDER("image_rediagonal", [] { return Image(ReDiagonalSpread); });
GALLERY_RENDER("image_out", [] { return Image(OutSpread); });

enum class Look { Normal, Pressed, Error };

QImage Calculator(Look look, bool flat = false)
{
    TqxKalkulacka k;
    k.resize(150, 200);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    font.Style = fsBold;
    k.SetFont(font);
    k.SetColor(RGB(210, 220, 235));
    k.SetButtonColor(RGB(235, 240, 250));
    k.SetDisplayColor(RGB(225, 245, 225));
    k.SetFlatButtons(flat);
    // Presses and releases each character in turn, so after typing every button is back up.
    auto type = [&k](std::u16string_view keys) {
        for (char16_t c : keys) {
            QChar key(c);
            k.KeyPress(key);
            k.KeyUp();
        }
    };
    switch (look) {
    case Look::Normal: type(u"2+3*4="); break;
    case Look::Pressed: {
        // "12,5*" with a comma as the decimal separator, followed by the multiplication.
        type(u"12,5*");
        // Shown first: showing moves the focus, which lets every button up.
        GrabWidget(k);
        // '8' is pressed with no `KeyUp`, after the throw-away grab above, so the second grab
        // catches its button down.
        QChar key(u'8');
        k.KeyPress(key); // held: its button stays down
        break;
    }
    // Division by zero; only this render passes `flat` = true.
    case Look::Error: type(u"8/0="); break;
    }
    return GrabWidget(k);
}

GALLERY_RENDER("calculator", [] { return Calculator(Look::Normal); });
GALLERY_RENDER("calculator_pressed", [] { return Calculator(Look::Pressed); });
GALLERY_RENDER("calculator_error", [] { return Calculator(Look::Error, true); });

// The component of the model's record as the player reads it onto the page.
template <class Model>
TrtKomponenta* ZeZaznamu(const Model& model, TrtStranka& page)
{
    // The record is written inside its own scope, so the writer and the write buffer are finished
    // before the bytes are read back.
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        TqxWriter writer(&out);
        model.UlozKomponentu(writer);
    }
    // The bytes are read back in a new buffer. `ReadKomp` yields the kind tag, and
    // `CreateComponentByTag` builds that kind as a child of `page`. A null result reaches the
    // callers, which check for it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TqxReader reader(&buffer);
    const QString kind = reader.ReadKomp();
    return CreateComponentByTag(reader, kind, &page);
}

// A run-time rich text read from its record, substituted with the run's variables.
QImage RichText()
{
    // The run's variables: BODY set to 7, and a text variable named "jmeno" with type 1 whose
    // current and initial texts are the same.
    TSeznamPromennych promenne;
    VytvorPromennouBody(promenne);
    promenne.Najdi(u"BODY")->Cislo = 7;
    auto jmeno = std::make_unique<TPromenna>();
    jmeno->Typ = 1;
    jmeno->Text = jmeno->PocatecniText = QStringLiteral("Eva {Nováková}");
    promenne.Pridej(u"jmeno", std::move(jmeno));

    TbaseRTFText model;
    model.setObjectName(QStringLiteral("Vysledek"));
    model.setGeometry(10, 10, 280, 110);
    model.SetBackgroundColor(RGB(255, 252, 235));
    // The caption uses the bracketed expressions [jmeno], [BODY], [BODY*10] and [BODY/3:2]. With
    // BODY at 7, [BODY*10] stands for 70.
    model.SetLines({
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}{\\f1\\fnil\\fcharset238 Times New Roman;}}"),
        QStringLiteral("{\\colortbl ;\\red0\\green0\\blue128;\\red200\\green0\\blue0;}"),
        QStringLiteral("\\uc1\\pard\\qc\\f1\\fs32\\b\\cf1 V\\'fdsledek testu\\par"),
        QStringLiteral("\\pard\\f0\\fs20\\b0\\cf0 \\'8e\\'e1k: {\\i [jmeno]}\\par"),
        QStringLiteral("\\pard Z\\'edskal jste {\\b\\cf2 [BODY]} bod\\'f9 z 10, tj. {\\ul [BODY*10]} %.\\par"),
        QStringLiteral("\\pard\\li300 \\bullet  pr\\'f9m\\'ecr: [BODY/3:2]\\par"),
        QStringLiteral("}"),
    });
    // The page is built on `promenne`, the list whose values the text's expressions draw on.
    TrtStranka page(promenne);
    page.resize(300, 130);
    // The cast gives null when the record did not produce a `TrtRTFText`, and an empty image is
    // returned then.
    auto* text = dynamic_cast<TrtRTFText*>(ZeZaznamu(model, page));
    if (!text)
        return QImage();
    // `ObnovText` is called before the grab so the capture shows the text after `ObnovText` has
    // run.
    text->ObnovText();
    return GrabWidget(page);
}

GALLERY_RENDER("richtext_substituted", [] { return RichText(); });

// A page of the player with a phone photo (4000 x 3000, decoded only for the part drawn) in a
// 200 x 150 image at (40, 160), stretched, read from its record as the player reads it.
QImage LargePhoto()
{
    // A 4000 x 3000 picture of sky, sun, hills and a house, with the sky gradient running from the
    // top to y = 1800.
    QImage foto(4000, 3000, QImage::Format_RGB32);
    {
        QPainter p(&foto);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient nebe(0, 0, 0, 1800);
        nebe.setColorAt(0, QColor(40, 90, 190));
        nebe.setColorAt(1, QColor(190, 220, 250));
        p.fillRect(foto.rect(), nebe);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 60));
        p.drawEllipse(QPointF(3000, 700), 330, 330);
        p.setBrush(QColor(70, 140, 60));
        p.drawPolygon(QPolygonF({QPointF(0, 3000), QPointF(0, 1700), QPointF(1100, 1250), QPointF(2300, 1900),
                                 QPointF(3300, 1450), QPointF(4000, 1800), QPointF(4000, 3000)}));
        p.setBrush(QColor(40, 95, 45));
        p.drawPolygon(QPolygonF({QPointF(0, 3000), QPointF(0, 2400), QPointF(1600, 2050), QPointF(4000, 2550), QPointF(4000, 3000)}));
        p.setBrush(QColor(170, 40, 40));
        p.drawRect(QRectF(600, 1900, 500, 400)); // a red house at the lower left
    }
    TbaseImage model;
    model.setObjectName(QStringLiteral("Foto"));
    model.setGeometry(40, 160, 200, 150);
    model.SetStretch(true);
    TPicture picture;
    // Stored as JPEG at quality 85.
    picture.AssignImage(foto, TGraphicKind::Jpeg, 85);
    model.SetPicture(picture);
    TSeznamPromennych promenne;
    TrtStranka page(promenne);
    page.resize(320, 340);
    // A null component means nothing was read, and an empty image is returned.
    if (!ZeZaznamu(model, page))
        return QImage();
    return GrabWidget(page);
}

GALLERY_RENDER("image_large_photo", [] { return LargePhoto(); });

} // namespace
