/*
 * Tests the picture selection dialog: its plain helpers (captions, filter strings, enabled
 * commands, preview placement) are called directly, and the dialog runs through Execute while
 * FalesneDialogy catches the form and any file dialog so scripted steps act on them. Pictures of
 * each kind are built in memory, from images encoded by Qt and JpegEncode or from bare metafile
 * headers, and most checks compare bytes to prove that copying, pasting, cutting, loading and
 * saving keep a picture's own encoding. The system clipboard is shared state: a paste reads what a
 * copy, a cut, setMimeData or setImage put there before it.
 */
#include "FalesneDialogy.h"
#include "Jpeg.h"
#include "qxButton.h"
#include "qxPictureDialogs.h"
#include "qxSelectPictureDialog.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// White, with the top-left quarter red and the bottom-right one blue; w - w / 2 lets the blue part
// take the odd pixel, e.g. 20 and 21 for w 41.
QImage Quadrants(int w = 40, int h = 30)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::blue);
    return img;
}

// Writes the image into memory with Qt's writer for the named format and returns the bytes.
QByteArray Encode(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// A fixed GIF, kept as base64 so its bytes are exact.
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAP///ywAAAAAAQABAAACAkQBADs=");

// A small metafile of each form, as their headers give their size.
QByteArray Emf()
{
    // Forty zero bytes, with only the fields marked below set.
    QByteArray b(40, '\0');
    qToLittleEndian<quint32>(1, b.data()); // EMR_HEADER
    qToLittleEndian<qint32>(31, b.data() + 16); // bounds 0,0 .. 31,23
    qToLittleEndian<qint32>(23, b.data() + 20);
    return b;
}
QByteArray Wmf()
{
    QByteArray b(40, '\0');
    qToLittleEndian<quint32>(0x9AC6CDD7u, b.data()); // placeable metafile
    qToLittleEndian<qint16>(1440, b.data() + 10); // one inch by half an inch
    qToLittleEndian<qint16>(720, b.data() + 12);
    qToLittleEndian<quint16>(1440, b.data() + 14);
    return b;
}

// Builds a picture of the kind from in-memory bytes: a 16 x 16 icon, a 40 x 30 bitmap, a JPEG
// through JpegEncode with 80, the GIF above or the EMF form. Any other kind leaves an empty
// TPicture.
TPicture Obrazek(TGraphicKind kind)
{
    TPicture p;
    switch (kind) {
    case TGraphicKind::Bitmap:
        p.LoadFromBytes(kind, Encode(Quadrants(), "BMP"));
        break;
    case TGraphicKind::Icon:
        p.LoadFromBytes(kind, Encode(Quadrants(16, 16), "ICO"));
        break;
    case TGraphicKind::Jpeg:
        p.LoadFromBytes(kind, JpegEncode(Quadrants(), 80));
        break;
    case TGraphicKind::Gif:
        p.LoadFromBytes(kind, kGif);
        break;
    case TGraphicKind::Metafile:
        p.LoadFromBytes(kind, Emf());
        break;
    default:
        break;
    }
    return p;
}

TEST(SelectPictureDialog, CaptionsAndFiltersOfTheFourKinds)
{
    // Glyph and page-preview dialogs offer bitmaps only; a picture dialog accepts seven patterns,
    // and a background one accepts the same without *.ico.
    EXPECT_EQ(PictureDialogCaption(tpGlyph), QStringLiteral("Výběr obrázku na tlačítko"));
    EXPECT_EQ(PictureDialogCaption(tpPicture), QStringLiteral("Výběr obrázku"));
    EXPECT_EQ(PictureDialogCaption(tpBackground), QStringLiteral("Výběr obrázku pro pozadí"));
    EXPECT_EQ(PictureDialogCaption(tpPagePreview), QStringLiteral("Výběr náhledu šablony"));
    EXPECT_EQ(PictureDialogOpenFilter(tpGlyph), QStringLiteral("Bitmapy (*.bmp)|*.bmp"));
    EXPECT_EQ(PictureDialogOpenFilter(tpPagePreview), QStringLiteral("Bitmapy (*.bmp)|*.bmp"));
    EXPECT_EQ(PictureDialogOpenFilter(tpPicture),
              QStringLiteral("Všechny obrázky (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*."
                             "ico;*.emf;*.wmf|Obrázky formátu CompuServe GIF (*.gif)|*.gif|Obrázky formátu JPEG "
                             "(*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmapy (*.bmp)|*.bmp|Ikony (*.ico)|*.ico|Obrázky formátu "
                             "Enhanced Metafile (*.emf)|*.emf|Obrázky formátu Metafile (*.wmf)|*.wmf|"));
    EXPECT_EQ(PictureDialogOpenFilter(tpBackground),
              QStringLiteral("Obrázky pro pozadí (*.gif;*.jpg;*.jpeg;*.bmp;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*.emf;"
                             "*.wmf|Obrázky formátu CompuServe GIF (*.gif)|*.gif|Obrázky formátu JPEG (*.jpg;*.jpeg)|*."
                             "jpg;*.jpeg|Bitmapy (*.bmp)|*.bmp|Obrázky formátu Enhanced Metafile (*.emf)|*.emf|Obrázky "
                             "formátu Metafile (*.wmf)|*.wmf|"));
    EXPECT_EQ(PictureSaveFilter(TGraphicKind::Icon), QStringLiteral("Ikony (*.ico)|*.ico"));
    EXPECT_EQ(PictureSaveFilter(TGraphicKind::Jpeg), QStringLiteral("Obrázky formátu JPEG (*.jpg;*jpeg)|*.jpg;*.jpeg"));
    // A metafile saves as emf; the last test shows a .wmf saved back under that extension.
    EXPECT_EQ(PictureSaveExt(TGraphicKind::Gif), QStringLiteral("gif"));
    EXPECT_EQ(PictureSaveExt(TGraphicKind::Metafile), QStringLiteral("emf"));
}

TEST(SelectPictureDialog, FiltersKeepTheirShownNamesAndFilterByTheirPatterns)
{
    // Each name|patterns pair becomes the name followed by its patterns in parentheses, with ';'
    // turned into spaces, so "*.jpg;*.jpeg" gives "(*.jpg *.jpeg)"; the trailing '|' adds no
    // entry.
    EXPECT_EQ(NameFiltersFromFilter(QStringLiteral("Obrázky formátu JPEG (*.jpg;*jpeg)|*.jpg;*.jpeg|Bitmapy (*.bmp)|*.bmp|")),
              (QStringList{QStringLiteral("Obrázky formátu JPEG (*.jpg;*jpeg) (*.jpg *.jpeg)"),
                           QStringLiteral("Bitmapy (*.bmp) (*.bmp)")}));
    EXPECT_TRUE(NameFiltersFromFilter(QString()).isEmpty());
}

TEST(SelectPictureDialog, CommandsFollowThePictureAndTheClipboard)
{
    const TPicture none;
    struct Case {
        TPictureDialogKind kind;
        TGraphicKind picture;
        bool clipPicture, clipBitmap;
        TPictureCommands expected;
    } cases[] = {
        // Ulozit, Vyjmout, Kopirovat, Vlozit, Vymazat, "(není)"
        {tpPicture, TGraphicKind::None, false, false, {false, false, false, false, false, true}},
        {tpPicture, TGraphicKind::Bitmap, false, false, {true, true, true, false, true, false}},
        {tpPicture, TGraphicKind::Icon, true, true, {true, false, false, true, true, false}},
        // Only a JPEG on the clipboard: a glyph or a preview cannot take it, a picture can.
        {tpGlyph, TGraphicKind::None, true, false, {false, false, false, false, false, true}},
        {tpPagePreview, TGraphicKind::None, true, false, {false, false, false, false, false, true}},
        {tpPicture, TGraphicKind::None, true, false, {false, false, false, true, false, true}},
        {tpBackground, TGraphicKind::Jpeg, true, false, {true, true, true, true, true, false}},
        {tpGlyph, TGraphicKind::Gif, true, true, {true, true, true, true, true, false}},
    };
    // The icon row enables save and delete but not copy or cut. A glyph or page preview refuses a
    // clipboard holding a picture without a bitmap, while picture and background dialogs take it.
    for (const Case& c : cases) {
        const TPicture p = c.picture == TGraphicKind::None ? none : Obrazek(c.picture);
        EXPECT_EQ(PictureCommandsFor(c.kind, p, c.clipPicture, c.clipBitmap), c.expected)
            << int(c.kind) << " " << int(c.picture);
    }
}

TEST(SelectPictureDialog, PreviewBoxPlacement)
{
    const QSize box(150, 150);
    // A picture that fits is centred: (150 - 60) / 2 = 45 and (150 - 20) / 2 = 65. Larger ones are
    // scaled into the box from its top-left, keeping their proportions, so 100 x 400 gives 150 x
    // 100 / 400 = 37.5 wide, cut to 37.
    EXPECT_EQ(PreviewRect(QSize(60, 20), box), QRect(45, 65, 60, 20)) << "a small picture is centred";
    EXPECT_EQ(PreviewRect(QSize(600, 200), box), QRect(0, 0, 150, 50)) << "wide: full width, a third high";
    EXPECT_EQ(PreviewRect(QSize(100, 400), box), QRect(0, 0, 37, 150)) << "tall: full height";
    EXPECT_EQ(PreviewRect(QSize(150, 150), box), QRect(0, 0, 150, 150));
    EXPECT_TRUE(PreviewRect(QSize(0, 0), box).isEmpty());
}

// Runs Execute with the steps done to the form once it shows; the steps accept or reject it.
bool Spust(TqxSelectPictureDialog& d, std::function<void(TdlgSelectPicture&)> steps)
{
    // The steps are queued on the form, so they run inside Execute's event loop; a queued call
    // tied to the form is dropped if the form is destroyed first.
    FalesneDialogy dialogy;
    dialogy.Na<TdlgSelectPicture>(
        [steps](TdlgSelectPicture& form) { QTimer::singleShot(0, &form, [&form, steps] { steps(form); }); });
    return d.Execute();
}

// On a missing button, ASSERT_NE ends only this helper; the calling test goes on.
void Klikni(TdlgSelectPicture& form, const char* name)
{
    auto* b = form.findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

bool Povoleno(TdlgSelectPicture& form, const char* name)
{
    return form.findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled();
}

TEST(SelectPictureDialog, CancelReturnsFalseAndEmptiesThePicture)
{
    TqxSelectPictureDialog d;
    d.Picture = Obrazek(TGraphicKind::Bitmap);
    EXPECT_FALSE(Spust(d, [](TdlgSelectPicture& form) {
        // The clear made in the form reaches d.Picture even though cancelling makes Execute return
        // false.
        Klikni(form, "btnVymazat");
        form.reject();
    }));
    EXPECT_TRUE(d.Picture.IsEmpty());
}

TEST(SelectPictureDialog, CopyAndPasteKeepEachKindsBytes)
{
    // Icons are left out, since their copy command is disabled.
    for (TGraphicKind kind : {TGraphicKind::Bitmap, TGraphicKind::Jpeg, TGraphicKind::Gif, TGraphicKind::Metafile}) {
        const TPicture original = Obrazek(kind);
        TqxSelectPictureDialog copy;
        copy.Picture = original;
        ASSERT_TRUE(Spust(copy, [](TdlgSelectPicture& form) {
            Klikni(form, "btnKopirovat");
            form.accept();
        }));
        // Copying leaves the dialog's own picture unchanged.
        EXPECT_EQ(copy.Picture, original);

        TqxSelectPictureDialog paste;
        // Set to tpPicture, which takes each kind here from the clipboard, not only bitmaps.
        paste.PictureDialogKind = tpPicture;
        bool pasteEnabled = false;
        ASSERT_TRUE(Spust(paste, [&](TdlgSelectPicture& form) {
            pasteEnabled = Povoleno(form, "btnVlozit");
            Klikni(form, "btnVlozit");
            form.accept();
        }));
        EXPECT_TRUE(pasteEnabled);
        // A bitmap comes back equal by pixels only, after both are converted to one format; the
        // other kinds must match as whole pictures.
        if (kind == TGraphicKind::Bitmap) {
            EXPECT_EQ(paste.Picture.Kind(), TGraphicKind::Bitmap);
            EXPECT_EQ(paste.Picture.Image().convertToFormat(QImage::Format_RGB32),
                      original.Image().convertToFormat(QImage::Format_RGB32));
        } else {
            EXPECT_EQ(paste.Picture, original) << "the pasted " << int(kind) << " keeps its own bytes";
        }

        // Cut and pasted back: the picture is not lost on the way.
        TqxSelectPictureDialog cut;
        cut.Picture = original;
        bool emptied = false;
        ASSERT_TRUE(Spust(cut, [&](TdlgSelectPicture& form) {
            Klikni(form, "btnVyjmout");
            emptied = form.Picture.IsEmpty();
            Klikni(form, "btnVlozit");
            form.accept();
        }));
        EXPECT_TRUE(emptied);
        EXPECT_EQ(cut.Picture.Kind(), original.Kind());
        // After cut and paste, a bitmap is checked only for its kind.
        if (kind != TGraphicKind::Bitmap) {
            EXPECT_EQ(cut.Picture, original);
        }
    }
}

TEST(SelectPictureDialog, GlyphTakesOnlyABitmapAndShowsItOnTheSample)
{
    // The clipboard takes ownership of data; only an image/jpeg entry is offered.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/jpeg"), Obrazek(TGraphicKind::Jpeg).Bytes());
    QApplication::clipboard()->setMimeData(data);
    bool glyphPaste = true, picturePaste = false;
    TqxSelectPictureDialog glyph;
    glyph.PictureDialogKind = tpGlyph;
    // A glyph dialog refuses the JPEG; the other dialog, left at its default kind, enables paste
    // and takes it as a JPEG.
    Spust(glyph, [&](TdlgSelectPicture& form) {
        glyphPaste = Povoleno(form, "btnVlozit");
        form.reject();
    });
    TqxSelectPictureDialog picture;
    Spust(picture, [&](TdlgSelectPicture& form) {
        picturePaste = Povoleno(form, "btnVlozit");
        Klikni(form, "btnVlozit");
        form.accept();
    });
    EXPECT_FALSE(glyphPaste);
    EXPECT_TRUE(picturePaste);
    EXPECT_EQ(picture.Picture.Kind(), TGraphicKind::Jpeg);

    // A plain image on the clipboard is pasted into the reused glyph dialog as a bitmap and shown
    // on btnUkazka at its 40 x 30 size.
    QApplication::clipboard()->setImage(Quadrants());
    QImage sample;
    QSize formSize;
    ASSERT_TRUE(Spust(glyph, [&](TdlgSelectPicture& form) {
        Klikni(form, "btnVlozit");
        sample = form.findChild<TqxButton*>(QStringLiteral("btnUkazka"))->Glyph();
        formSize = form.size();
        form.accept();
    }));
    EXPECT_EQ(glyph.Picture.Kind(), TGraphicKind::Bitmap);
    EXPECT_EQ(sample.size(), QSize(40, 30));
    EXPECT_EQ(formSize, QSize(281, 281));
}

TEST(SelectPictureDialog, AnIconCannotBeCopiedButSavesAsAnIcon)
{
    QTemporaryDir dir;
    TqxSelectPictureDialog d;
    d.Picture = Obrazek(TGraphicKind::Icon);
    bool copy = true, cut = true, save = false;
    QStringList filters;
    FalesneDialogy soubory;
    // Records the save dialog's filters, then picks a name without an extension, so the saved file
    // shows the added .ico.
    soubory.Na<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        QTimer::singleShot(0, &dialog, [&dialog, &dir] {
            dialog.selectFile(dir.filePath(QStringLiteral("ikona")));
            static_cast<QDialog&>(dialog).accept();
        });
    });
    ASSERT_TRUE(Spust(d, [&](TdlgSelectPicture& form) {
        copy = Povoleno(form, "btnKopirovat");
        cut = Povoleno(form, "btnVyjmout");
        save = Povoleno(form, "btnUlozit");
        Klikni(form, "btnUlozit");
        form.accept();
    }));
    EXPECT_FALSE(copy);
    EXPECT_FALSE(cut);
    EXPECT_TRUE(save);
    // One entry: the icon save filter after NameFiltersFromFilter.
    EXPECT_EQ(filters, QStringList{QStringLiteral("Ikony (*.ico) (*.ico)")});
    QFile saved(dir.filePath(QStringLiteral("ikona.ico")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), d.Picture.Bytes());
}

TEST(SelectPictureDialog, LoadingAFileTakesItsBytesAndNameAndABadFileKeepsThePicture)
{
    QTemporaryDir dir;
    const TPicture gif = Obrazek(TGraphicKind::Gif);
    QFile f(dir.filePath(QStringLiteral("kocka.gif")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gif.Bytes());
    f.close();
    QFile bad(dir.filePath(QStringLiteral("spatny.gif")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();

    QString previewLabel;
    bool previewEnabled = false;
    FalesneDialogy soubory;
    // Registers a file-dialog handler for the next load; name is copied because the handler runs
    // after choose has returned. The queued step emits currentChanged by hand to drive the
    // preview, reads its label and button, then picks the file.
    auto choose = [&](const QString& name) {
        soubory.Na<QFileDialog>([&, name](QFileDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&, name, d = &dialog] {
                emit d->currentChanged(dir.filePath(name));
                previewLabel = d->findChild<QLabel*>(QStringLiteral("PictureLabel"))->text();
                previewEnabled = d->findChild<QToolButton*>(QStringLiteral("PreviewButton"))->isEnabled();
                d->selectFile(dir.filePath(name));
                static_cast<QDialog&>(*d).accept();
            });
        });
    };
    TqxSelectPictureDialog d;
    choose(QStringLiteral("kocka.gif"));
    ASSERT_TRUE(Spust(d, [&](TdlgSelectPicture& form) {
        Klikni(form, "btnNahrat");
        form.accept();
    }));
    EXPECT_EQ(previewLabel, QStringLiteral("Obrázek (1x1)"));
    EXPECT_TRUE(previewEnabled);
    // Loading keeps the file's bytes, stores only the bare file name in FileName, and stores its
    // folder in InitialDir.
    EXPECT_EQ(d.Picture, gif);
    EXPECT_EQ(d.FileName, QStringLiteral("kocka.gif"));
    EXPECT_EQ(QDir(d.InitialDir), QDir(dir.path()));

    choose(QStringLiteral("spatny.gif"));
    bool raised = false;
    ASSERT_TRUE(Spust(d, [&](TdlgSelectPicture& form) {
        try {
            // Called directly, so the Exception a bad file raises reaches this catch.
            form.Nahrat();
        } catch (const Exception&) {
            raised = true;
        }
        form.accept();
    }));
    EXPECT_TRUE(raised);
    // For a file that does not load, the preview label drops the size and the preview button is
    // disabled.
    EXPECT_EQ(previewLabel, QStringLiteral("Obrázek"));
    EXPECT_FALSE(previewEnabled);
    EXPECT_EQ(d.Picture, gif) << "a file that does not load leaves the picture as it was";
}


// Each file is written, loaded through the dialog and saved back; the handler answers the open
// dialog with the written file and the save dialog with "kopie" and no extension.
TEST(SelectPictureDialog, EachKindLoadedAndSavedThroughTheDialogKeepsItsBytes)
{
    const struct {
        const char* file;
        TGraphicKind kind;
        QByteArray bytes;
        const char* savedAs; // the default extension the save dialog adds
    } cases[] = {
        {"obrazek.bmp", TGraphicKind::Bitmap, Obrazek(TGraphicKind::Bitmap).Bytes(), "kopie.bmp"},
        {"ikona.ico", TGraphicKind::Icon, Obrazek(TGraphicKind::Icon).Bytes(), "kopie.ico"},
        {"foto.jpeg", TGraphicKind::Jpeg, Obrazek(TGraphicKind::Jpeg).Bytes(), "kopie.jpg"},
        {"kocka.gif", TGraphicKind::Gif, kGif, "kopie.gif"},
        {"kresba.emf", TGraphicKind::Metafile, Emf(), "kopie.emf"},
        {"kresba.wmf", TGraphicKind::Metafile, Wmf(), "kopie.emf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        QFile f(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        FalesneDialogy soubory;
        soubory.Na<QFileDialog>([&](QFileDialog& dialog) {
            const QString file = dialog.acceptMode() == QFileDialog::AcceptOpen ? f.fileName()
                                                                                 : dir.filePath(QStringLiteral("kopie"));
            QTimer::singleShot(0, &dialog, [d = &dialog, file] {
                d->selectFile(file);
                static_cast<QDialog&>(*d).accept();
            });
        });
        TqxSelectPictureDialog d;
        d.PictureDialogKind = tpPicture;
        bool saveEnabled = false;
        ASSERT_TRUE(Spust(d, [&](TdlgSelectPicture& form) {
            Klikni(form, "btnNahrat");
            saveEnabled = Povoleno(form, "btnUlozit");
            Klikni(form, "btnUlozit");
            form.accept();
        }));
        EXPECT_TRUE(saveEnabled);
        EXPECT_EQ(d.Picture.Kind(), c.kind);
        EXPECT_EQ(d.Picture.Bytes(), c.bytes) << "the dialog hands back the file's own bytes";
        EXPECT_EQ(d.FileName, QString::fromLatin1(c.file));
        // savedAs gives the extension added on saving: a .jpeg loads but saves as .jpg, and a .wmf
        // saves as .emf with its bytes unchanged.
        QFile saved(dir.filePath(QString::fromLatin1(c.savedAs)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), c.bytes) << "saved back unchanged";
    }
}

} // namespace
