/*
 * Drives the picture property dialog Tv_image_dlg on TbaseImage components placed on a design
 * page, clicking its widgets and actions much as an author would. Each test builds an image, then
 * opens the dialog either through OtevriAOK or by hand with NactiVlastnosti and show. It then
 * checks the component's properties, its saved record or the messages collected in Zpravy. Equal
 * record bytes from zaznam are the measure of "nothing changed". The editor's active page is set
 * to the images' own page before any dialog opens, because name checks go through that page.
 */
#include "VlastnostiFixtures.h"

#include "JadroBezOkna.h"

#include "b_obrazek.h"
#include "b_stranka.h"
#include "d_stranka.h"
#include "qxBackgroundImage.h"
#include "qxEdit.h"
#include "qxPictureDialogs.h"
#include "v_image.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTimer>

namespace {

QByteArray zaznam(const TbaseImage& im)
{
    // Saves the component with UlozKomponentu into a byte array. Two equal arrays mean the
    // component saves identically, which is how the tests prove that a dialog left it untouched.
    return fixtures::Write([&](TqxWriter& w) { im.UlozKomponentu(w); });
}

TPicture obrazek(TGraphicKind druh = TGraphicKind::Bitmap)
{
    // A 20 x 10 red picture with one blue pixel at 5,5. The size label then reads "20 x 10", and
    // the eyedropper test can aim at that pixel.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(qRgb(200, 0, 0));
    image.setPixel(5, 5, qRgb(0, 0, 255));
    TPicture p;
    // An icon is encoded as ICO and loaded from those bytes, so it carries real icon bytes. Every
    // other kind is assigned straight from the QImage with the requested kind.
    if (druh == TGraphicKind::Icon) {
        QByteArray bajty;
        QBuffer buffer(&bajty);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "ICO");
        p.LoadFromBytes(druh, bajty);
    } else {
        p.AssignImage(image, druh);
    }
    return p;
}

// Adds a fresh editor and design page to VlastnostiFixture for each test.
class VlastnostiObrazku : public ::testing::Test, public VlastnostiFixture {
protected:
    // The page must be the editor's active one before a dialog checks names. A name already used
    // on it is refused, as RefusedNameAndStorno shows.
    void SetUp() override { editor.AktivniStranka = &stranka; }

    TbaseImage* novy(const QString& jmeno)
    {
        // Parented to the page, so the page owns the image. Images from earlier loop iterations
        // therefore stay on it.
        auto* im = new TbaseImage(&stranka);
        im->setObjectName(jmeno);
        // Fixed geometry gives every record the same position and size.
        im->setGeometry(10, 20, 100, 50);
        return im;
    }

    bool otevriAOK(TbaseImage& im, const std::function<void(Tv_image_dlg&)>& uprav = {})
    {
        // Forwards to OtevriAOK for Tv_image_dlg and passes uprav along; an empty uprav is the
        // default.
        return OtevriAOK<Tv_image_dlg>(im, uprav);
    }

    // The active page checks the names the dialog is given.
    TJadroBezOkna editor;
    // Declared after editor because members are built in declaration order, and the page needs a
    // finished editor.
    TdesignStranka stranka{editor};
};

TEST_F(VlastnostiObrazku, UnchangedOkKeepsTheRecordByteIdentical)
{
    // Five images: empty, stretched and transparent, a transparent JPEG, tiled and centred, and an
    // automatic-size gradient. Each is recorded, confirmed untouched and recorded again.
    std::vector<TbaseImage*> obrazky;
    obrazky.push_back(novy(QStringLiteral("Prazdny")));
    TbaseImage* roztazeny = novy(QStringLiteral("Roztazeny"));
    roztazeny->SetPicture(obrazek());
    roztazeny->SetStretch(true);
    roztazeny->SetTransparent(true);
    obrazky.push_back(roztazeny);
    // The dialog shows a JPEG as opaque, a tiled picture without placement, a fill without
    // automatic size: none of that reaches a record the author did not touch.
    TbaseImage* jpeg = novy(QStringLiteral("Jpeg"));
    jpeg->SetPicture(obrazek(TGraphicKind::Jpeg));
    jpeg->SetTransparent(true);
    obrazky.push_back(jpeg);
    TbaseImage* dlazdice = novy(QStringLiteral("Dlazdice"));
    dlazdice->SetPicture(obrazek());
    dlazdice->SetBackgroundStyle(TiledImage);
    dlazdice->SetCenter(true);
    obrazky.push_back(dlazdice);
    TbaseImage* prechod = novy(QStringLiteral("Prechod"));
    prechod->SetPicture(obrazek());
    prechod->SetAutoSize(true);
    prechod->SetBackgroundStyle(DiagonalSpread);
    prechod->SetGradientSteps(5000);
    obrazky.push_back(prechod);
    for (TbaseImage* im : obrazky) {
        const QByteArray pred = zaznam(*im);
        ASSERT_TRUE(otevriAOK(*im)) << im->objectName().toStdString();
        EXPECT_EQ(zaznam(*im), pred) << im->objectName().toStdString();
    }
    // None of the five untouched dialogs may warn.
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
}

TEST_F(VlastnostiObrazku, GradientChoiceBecomesTheStyle)
{
    TbaseImage* im = novy(QStringLiteral("Obrazek1"));
    im->SetPicture(obrazek());
    im->SetAutoSize(true);
    // The colour expected in SpreadColor once SpreadColorBitBtn is clicked.
    Barva = RGB(1, 2, 3);
    ASSERT_TRUE(otevriAOK(*im, [](Tv_image_dlg& d) {
        NaZalozku(d, "tabZakladni");
        // Choosing the gradient type selects single colour, and it unticks and disables automatic
        // size, so OK stores AutoSize as false.
        QTest::mouseClick(d.rdbTypPrechod, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(Dite<QRadioButton>(d, "SingleColorRadioButton")->isChecked());
        EXPECT_FALSE(d.CheckBoxAutoSize->isChecked());
        EXPECT_FALSE(d.CheckBoxAutoSize->isEnabled());
        NaZalozku(d, "tabPrechod");
        // A click on a sample chooses its fill.
        QTest::mouseClick(Dite<TqxBackgroundImage>(d, "Vzorek5"), Qt::LeftButton);
        EXPECT_TRUE(Dite<QRadioButton>(d, "HorizontalSpreadRadioButton")->isChecked());
        EXPECT_FALSE(Dite<QRadioButton>(d, "SingleColorRadioButton")->isChecked());
        QTest::mouseClick(d.SpreadColorBitBtn, Qt::LeftButton);
        d.GradientStepsEdit->setValue(33);
    }));
    EXPECT_EQ(im->BackgroundStyle(), HorizontalSpread);
    EXPECT_EQ(im->SpreadColor(), RGB(1, 2, 3));
    EXPECT_EQ(im->GradientSteps(), 33);
    EXPECT_FALSE(im->AutoSize());
}

TEST_F(VlastnostiObrazku, PlacementBoxesExcludeEachOther)
{
    TbaseImage* im = novy(QStringLiteral("Obrazek1"));
    im->SetPicture(obrazek());
    Tv_image_dlg dlg;
    dlg.NactiVlastnosti(im);
    dlg.show();
    NaZalozku(dlg, "tabObrazek");
    // Ticking stretch after centre clears centre. Ticking automatic size then clears stretch and
    // makes the width read-only.
    QTest::mouseClick(dlg.CheckBoxCenter, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dlg.CheckBoxStretch, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dlg.CheckBoxCenter->isChecked());
    NaZalozku(dlg, "tabZakladni");
    QTest::mouseClick(dlg.CheckBoxAutoSize, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dlg.CheckBoxStretch->isChecked());
    EXPECT_TRUE(dlg.edtSirka->ReadOnly());
    NaZalozku(dlg, "tabObrazek");
    // Tiling unticks and disables all three placement boxes; OK stores TiledImage with AutoSize
    // false.
    QTest::mouseClick(dlg.CheckBoxTiledImage, Qt::LeftButton, {}, QPoint(5, 5));
    for (QCheckBox* b : {dlg.CheckBoxAutoSize, dlg.CheckBoxCenter, dlg.CheckBoxStretch}) {
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    EXPECT_EQ(im->BackgroundStyle(), TiledImage);
    EXPECT_FALSE(im->AutoSize());
}

TEST_F(VlastnostiObrazku, PictureCommandsFollowThePicture)
{
    TbaseImage* im = novy(QStringLiteral("Obrazek1"));
    im->SetPicture(obrazek());
    im->SetAutoSize(true);
    Tv_image_dlg dlg;
    dlg.NactiVlastnosti(im);
    dlg.show();
    // The size label follows the picture: 20 x 10 from obrazek, then 0 x 0 once cleared.
    EXPECT_EQ(dlg.SizeLabel->text(), QStringLiteral("20 x 10"));
    EXPECT_TRUE(dlg.Action_PruhlednaBarva->isEnabled());
    EXPECT_TRUE(dlg.Action_Copy->isEnabled());

    // Copy and paste go through the system clipboard.
    dlg.Action_Copy->trigger();
    // Clearing also disables copy and the eyedropper and unticks transparency.
    dlg.Action_VymazatObrazek->trigger();
    EXPECT_EQ(dlg.SizeLabel->text(), QStringLiteral("0 x 0"));
    EXPECT_FALSE(dlg.Action_Copy->isEnabled());
    EXPECT_FALSE(dlg.Action_PruhlednaBarva->isEnabled());
    EXPECT_FALSE(dlg.CheckBoxTransparent->isChecked());
    // Brings back the picture that Copy placed on the clipboard.
    dlg.Action_Paste->trigger();
    EXPECT_EQ(dlg.SizeLabel->text(), QStringLiteral("20 x 10"));

    // Paste without a picture, or with one whose bytes do not decode, warns and keeps the picture.
    QApplication::clipboard()->setText(QStringLiteral("text"));
    dlg.Action_Paste->trigger();
    auto* poskozeny = new QMimeData;
    // Data labelled image/gif whose bytes do not decode as a picture.
    poskozeny->setData(QStringLiteral("image/gif"), QByteArray("GIF89a nothing more"));
    QApplication::clipboard()->setMimeData(poskozeny);
    dlg.Action_Paste->trigger();
    // Plain text and the undecodable GIF each give the same warning, hence two equal entries.
    EXPECT_EQ(Zpravy.Messages, QStringList(2, QStringLiteral("Schránka neobsahuje obrázek známého formátu!")));
    EXPECT_EQ(dlg.SizeLabel->text(), QStringLiteral("20 x 10"));

    // OK with an empty picture keeps the image's automatic size.
    dlg.Action_Cut->trigger();
    NaZalozku(dlg, "tabZakladni");
    QTest::mouseClick(dlg.CheckBoxAutoSize, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(im->Picture().IsEmpty());
    EXPECT_TRUE(im->AutoSize());
}

TEST_F(VlastnostiObrazku, IconsAreTransparentAndStayOffTheClipboard)
{
    TbaseImage* im = novy(QStringLiteral("Ikona"));
    im->SetPicture(obrazek(TGraphicKind::Icon));
    ASSERT_EQ(im->Picture().Kind(), TGraphicKind::Icon);
    Tv_image_dlg dlg;
    dlg.NactiVlastnosti(im);
    dlg.show();
    // An icon opens with transparency ticked and locked, and with copy, cut, paste and the
    // eyedropper disabled.
    EXPECT_TRUE(dlg.CheckBoxTransparent->isChecked());
    EXPECT_FALSE(dlg.CheckBoxTransparent->isEnabled());
    for (QAction* a : {dlg.Action_Copy, dlg.Action_Cut, dlg.Action_Paste, dlg.Action_PruhlednaBarva})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
}

// Each kind of picture loaded from its file through the dialog: the transparency box and the
// commands follow the kind, saving writes the file's own bytes, and OK puts those same bytes
// into the record, from which the component reads them back unchanged.
TEST_F(VlastnostiObrazku, EachKindLoadedSavedAndStoredKeepsItsBytes)
{
    // Only bytes 0, 16 and 20 are set; every other byte of the 40 stays zero.
    QByteArray emf(40, '\0');
    emf[0] = 1; // EMR_HEADER, bounds 0,0 .. 31,23
    emf[16] = 31;
    emf[20] = 23;
    // Expectations for each kind: the file to load and its kind and bytes, the transparency box's
    // checked and enabled states, whether copy and cut work, whether the eyedropper works, and the
    // file the save must produce.
    const struct {
        const char* soubor;
        TGraphicKind druh;
        QByteArray bajty;
        bool pruhledne, pruhlednePovoleno, kopirovat, kapatko;
        const char* ulozeno;
    } pripady[] = {
        {"obrazek.bmp", TGraphicKind::Bitmap, obrazek().Bytes(), true, true, true, true, "kopie.bmp"},
        {"ikona.ico", TGraphicKind::Icon, obrazek(TGraphicKind::Icon).Bytes(), true, false, false, false, "kopie.ico"},
        {"foto.jpg", TGraphicKind::Jpeg, obrazek(TGraphicKind::Jpeg).Bytes(), false, false, true, false, "kopie.jpg"},
        {"kocka.gif", TGraphicKind::Gif, QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAP///ywAAAAAAQABAAACAkQBADs="),
         true, true, true, false, "kopie.gif"},
        {"kresba.emf", TGraphicKind::Metafile, emf, false, false, true, false, "kopie.emf"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        // A fresh temporary directory for each kind, removed at the end of the iteration.
        QTemporaryDir slozka;
        QFile f(slozka.filePath(QString::fromLatin1(p.soubor)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.bajty);
        f.close();
        FalesneDialogy dialogy;
        // Every file dialog gets an answer: an open dialog gets the written file, and a save
        // dialog gets the bare name kopie. The expected names kopie.bmp, kopie.ico and so on show
        // that the extension comes from the picture's kind.
        dialogy.Na<QFileDialog>([&](QFileDialog& dialog) {
            const QString soubor = dialog.acceptMode() == QFileDialog::AcceptOpen
                                       ? f.fileName()
                                       : slozka.filePath(QStringLiteral("kopie"));
            // A zero timer defers the selection and accept until the dialog is running its own
            // loop; run earlier, they would have no effect.
            QTimer::singleShot(0, &dialog, [d = &dialog, soubor] {
                d->selectFile(soubor);
                static_cast<QDialog&>(*d).accept();
            });
        });
        // Earlier images remain on the shared page, so the kind's number keeps every name
        // distinct.
        TbaseImage* im = novy(QStringLiteral("Obrazek_%1").arg(static_cast<int>(p.druh)));
        // Transparency is set first, so the table's pruhledne false shows that loading the kind
        // turned it off.
        im->SetTransparent(true); // what a JPEG or a metafile turns off
        ASSERT_TRUE(otevriAOK(*im, [&](Tv_image_dlg& d) {
            NaZalozku(d, "tabObrazek");
            d.Action_NahratZDisku->trigger();
            EXPECT_EQ(d.Obrazek().Kind(), p.druh);
            EXPECT_EQ(d.CheckBoxTransparent->isChecked(), p.pruhledne);
            EXPECT_EQ(d.CheckBoxTransparent->isEnabled(), p.pruhlednePovoleno);
            EXPECT_EQ(d.Action_Copy->isEnabled(), p.kopirovat);
            EXPECT_EQ(d.Action_Cut->isEnabled(), p.kopirovat);
            EXPECT_EQ(d.Action_PruhlednaBarva->isEnabled(), p.kapatko);
            EXPECT_TRUE(d.Action_UlozitNaDisk->isEnabled());
            d.Action_UlozitNaDisk->trigger();
            // Only kinds with copy enabled are cut and pasted; the icon skips this because its
            // copy is disabled.
            if (p.kopirovat && p.druh != TGraphicKind::Bitmap) {
                // Cut and pasted back, a picture keeps its kind and bytes (a bitmap comes back as
                // the clipboard's image).
                d.Action_Cut->trigger();
                EXPECT_TRUE(d.Obrazek().IsEmpty());
                d.Action_Paste->trigger();
                EXPECT_EQ(d.Obrazek().Kind(), p.druh);
                EXPECT_EQ(d.Obrazek().Bytes(), p.bajty);
            }
        }));
        QFile ulozeny(slozka.filePath(QString::fromLatin1(p.ulozeno)));
        ASSERT_TRUE(ulozeny.open(QIODevice::ReadOnly));
        EXPECT_EQ(ulozeny.readAll(), p.bajty) << "saved back unchanged";
        EXPECT_EQ(im->Picture().Kind(), p.druh);
        EXPECT_EQ(im->Picture().Bytes(), p.bajty);
        // Transparency after OK matches the table: it stays true for bitmap, icon and GIF, and is
        // false for JPEG and metafile.
        EXPECT_EQ(im->Transparent(), p.pruhledne);

        // The record is read back in two steps: ReadKomp on the reader first, then NactiKomponentu
        // into a fresh image on the same page.
        fixtures::BytesReader in(zaznam(*im));
        in.reader.ReadKomp();
        TbaseImage precteny(&stranka);
        precteny.NactiKomponentu(in.reader);
        EXPECT_EQ(precteny.Picture().Kind(), p.druh);
        EXPECT_EQ(precteny.Picture().Bytes(), p.bajty) << "the record keeps the file's bytes";
    }
    EXPECT_TRUE(Zpravy.Messages.isEmpty()) << Zpravy.Messages.join('|').toStdString();
}

TEST_F(VlastnostiObrazku, EyedropperPutsThePickedColourIntoTheCorner)
{
    TbaseImage* im = novy(QStringLiteral("Obrazek1"));
    im->SetPicture(obrazek());
    Tv_image_dlg dlg;
    dlg.NactiVlastnosti(im);
    dlg.show();
    NaZalozku(dlg, "tabObrazek");
    dlg.Action_PruhlednaBarva->trigger();
    // The eyedropper stays in picking mode until the press on the picture below.
    ASSERT_TRUE(dlg.VyberPruhledneBarvy());
    // The picture is drawn at its own size in the middle of the box: its blue pixel at 5,5.
    const QPoint modry = QPoint((141 - 20) / 2 + 5, (141 - 10) / 2 + 5);
    QTest::mousePress(dlg.ObrazekPaintBox, Qt::LeftButton, {}, modry);
    EXPECT_FALSE(dlg.VyberPruhledneBarvy());
    EXPECT_FALSE(dlg.Action_PruhlednaBarva->isChecked());
    EXPECT_TRUE(dlg.CheckBoxTransparent->isChecked());
    // The picked colour ends up at 0,9, the bottom-left pixel of the 20 x 10 picture, and
    // transparency is ticked.
    EXPECT_EQ(dlg.Obrazek().Image().pixel(0, 9), qRgb(0, 0, 255));
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(im->Transparent());
    EXPECT_EQ(im->Picture().Image().pixel(0, 9), qRgb(0, 0, 255));
}

TEST_F(VlastnostiObrazku, RefusedNameAndStorno)
{
    TbaseImage* im = novy(QStringLiteral("Obrazek1"));
    // A second image for the rename to collide with. The lowercase obrazek2 is still refused, so
    // the clash ignores letter case.
    novy(QStringLiteral("Obrazek2"));
    const QByteArray pred = zaznam(*im);
    Tv_image_dlg dlg;
    dlg.NactiVlastnosti(im);
    dlg.show();
    NaZalozku(dlg, "tabZakladni");
    Napis(dlg.edtJmeno, QStringLiteral("obrazek2"));
    NaZalozku(dlg, "tabObrazek");
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    // The refusal keeps the dialog open, returns it to the basic tab and focuses the name field.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Zpravy.Messages, QStringList{QStringLiteral("Komponenta jménem 'obrazek2' už na stránce existuje!")});
    EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabZakladni"));
    EXPECT_EQ(dlg.focusWidget(), dlg.edtJmeno);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("StornoBtn")), Qt::LeftButton);
    // Storno after the refusal leaves the record as it was before the dialog opened.
    EXPECT_EQ(zaznam(*im), pred);
}

} // namespace

// Ctrl+Tab and Ctrl+Shift+Tab walk the tabs the type shows: a picture's dialog never reaches the
// hidden fill tab (it did, and left a stray piece of its title above the tabs), nor a fill's the
// hidden picture tab.
TEST_F(VlastnostiObrazku, CtrlTabSkipsTheHiddenTab)
{
    TbaseImage* im = novy(QStringLiteral("Obrazek1"));
    im->SetPicture(obrazek());
    ASSERT_TRUE(otevriAOK(*im, [](Tv_image_dlg& d) {
        QTabWidget* tabs = d.PageControl1;
        // Four Ctrl+Tab presses, then four Ctrl+Shift+Tab presses. After each one, the hidden tab
        // must not be current and the current tab must be visible.
        auto projdi = [&](const QWidget* skryta) {
            for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                  Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)})
                for (int i = 0; i < 4; ++i) {
                    QTest::keyClick(tabs, Qt::Key_Tab, m);
                    EXPECT_NE(tabs->currentWidget(), skryta) << "step " << i;
                    EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex()));
                }
        };
        projdi(d.tabPrechod);
        NaZalozku(d, "tabZakladni");
        // Switching to the gradient type hides the picture tab instead, so the walk is repeated
        // with that tab as the hidden one.
        QTest::mouseClick(d.rdbTypPrechod, Qt::LeftButton, {}, QPoint(5, 5));
        projdi(d.tabObrazek);
    }));
}
