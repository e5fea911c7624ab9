// The common dialogs of the editor as the author sees them.
#include "Gallery.h"
#include "dlgSelectGradientUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxPictureDialogs.h"
#include "qxSelectPictureDialog.h"
#include "qxTestSaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

GALLERY_RENDER("dialog_test_save", [] {
    QImage image;
    TqxTestSaveDialog d;
    // The folder of the sample test, in both of its forms.
    d.InitialDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sample"));
    d.FileName = QStringLiteral("ukazka.tst");
    // At the size the dialog takes on a desktop, where the author sees its list.
    TGalleryDialog<QFileDialog> snimek([&image](QFileDialog& dialog) {
        // The zero-delay timer fires only once the dialog's event loop is running. That means the
        // grab sees a shown dialog. reject then ends the dialog, so d.Execute() returns with
        // `image` filled.
        QTimer::singleShot(0, &dialog, [&image, &dialog] {
            // Lets pending layout and painting finish before the grab.
            QApplication::processEvents();
            image = dialog.grab().toImage();
            dialog.reject();
        });
    });
    d.Execute();
    // If the callback never runs, `image` stays a null QImage.
    return image;
});

} // namespace

namespace {

// A 90×70 sample picture: an orange antialiased ellipse with two small white ellipses inside it,
// on a pale background.
QImage Kocka()
{
    QImage img(90, 70, QImage::Format_RGB32);
    img.fill(QColor(250, 245, 225));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(240, 160, 60));
    p.drawEllipse(20, 15, 50, 45);
    p.setBrush(Qt::white);
    p.drawEllipse(32, 28, 9, 9);
    p.drawEllipse(50, 28, 9, 9);
    return img;
}

// Opens the picture dialog of the given kind, with or without the sample picture. The form is
// grabbed and rejected from a zero-delay timer, as with the save dialog.
QImage PictureForm(TPictureDialogKind kind, bool withPicture)
{
    QImage image;
    TqxSelectPictureDialog d;
    d.PictureDialogKind = kind;
    if (withPicture)
        d.Picture.AssignImage(Kocka());
    TGalleryDialog<TdlgSelectPicture> snimek([&image](TdlgSelectPicture& form) {
        QTimer::singleShot(0, &form, [&image, &form] {
            image = form.grab().toImage();
            form.reject();
        });
    });
    d.Execute();
    return image;
}

GALLERY_RENDER("dialog_picture_glyph", [] { return PictureForm(tpGlyph, true); });
GALLERY_RENDER("dialog_picture_picture", [] { return PictureForm(tpPicture, true); });
// The background kind is the only one shown without a picture.
GALLERY_RENDER("dialog_picture_background_empty", [] { return PictureForm(tpBackground, false); });
GALLERY_RENDER("dialog_picture_page_preview", [] { return PictureForm(tpPagePreview, true); });

GALLERY_RENDER("dialog_open_picture_preview", [] {
    QImage image;
    // A folder of its own: what the machine's temporary folder holds is no part of the picture.
    QTemporaryDir slozka;
    const QString file = slozka.filePath(QStringLiteral("kocka.bmp"));
    // Writes the sample to a real BMP file, so the open dialog has a file it can point at.
    Kocka().save(file, "BMP");
    TqxOpenPictureDialog d;
    d.FileName = file;
    TGalleryDialog<QFileDialog> snimek([&image, file](QFileDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&image, &dialog, file] {
            // Emits the selection signal by hand, so anything connected to currentChanged acts as
            // if the user had picked the file.
            emit dialog.currentChanged(file);
            QApplication::processEvents();
            image = dialog.grab().toImage();
            dialog.reject();
        });
    });
    d.Execute();
    return image;
});

} // namespace

namespace {

template <class Form>
QImage GrabForm(Form& form)
{
    form.show();
    QApplication::processEvents();
    const QImage image = form.grab().toImage();
    form.hide();
    return image;
}

GALLERY_RENDER("dialog_text_effects", [] {
    TTextEffects e;
    // A shadow down-right at depth 2 and a highlight up-left at depth 1. Nastav loads both into
    // the form before the grab.
    e.SetShadowDirection(diDownRight);
    e.SetShadowDepth(2);
    e.SetHighlightDirection(diUpLeft);
    e.SetHighlightDepth(1);
    e.SetHighlightColor(RGB(255, 255, 200));
    TdlgSelectTextEffects form;
    form.Nastav(e);
    return GrabForm(form);
});

GALLERY_RENDER("dialog_gradient", [] {
    TGradient g;
    g.SetBackgroundColor(RGB(250, 230, 120));
    g.SetSpreadColor(RGB(40, 90, 200));
    // Forty steps from the background colour to the spread colour, in the centre-spread style.
    // Nastav loads the gradient into the form.
    g.SetGradientSteps(40);
    g.SetGradientStyle(grdCenterSpread);
    TdlgSelectGradient form;
    form.Nastav(g);
    return GrabForm(form);
});

} // namespace
