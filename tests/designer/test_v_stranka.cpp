/*
 * Tests the page property dialog, Tv_stranka_dlg, on a TbaseStranka that SetUp fills through
 * vyplnStranku with values that all differ from a new page's. A value the dialog drops or resets
 * therefore shows in the byte comparison of the page's record. Most tests pass an editing callback
 * to otevriAOK, which goes through OtevriAOK and yields a bool asserted true; the others build the
 * dialog themselves to check what it shows. A FakeEditorContext serves as the editor: tests set
 * the error its page-name check gives and the user level, and read the calls it recorded.
 */
#include "VlastnostiFixtures.h"

#include "FakeEditorContext.h"
#include "Texty.h"
#include "b_stranka.h"
#include "qxBackgroundImage.h"
#include "qxEdit.h"
#include "v_stranka.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The page's record through ZapisZaznam with the same arguments every time, so equal bytes mean
// equal stored state.
QByteArray zaznam(const TbaseStranka& s)
{
    return fixtures::Write([&](TqxWriter& w) { s.ZapisZaznam(w, false, QString(), {}); });
}

// A new 6×4 one-colour picture on each call; comparing two results compares picture content, not
// objects.
TPicture obrazek()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    TPicture p;
    p.AssignImage(image);
    return p;
}

// A page whose every stored value differs from a new page's.
void vyplnStranku(TbaseStranka& s)
{
    TStrankaData d;
    d.Left = 40;
    d.Top = 30;
    d.Width = 500;
    d.Height = 320;
    d.Caption = QStringLiteral("Úvodní stránka");
    d.Font.Name = QStringLiteral("Times New Roman");
    d.Font.Size = 13;
    d.PouzitZPredlohy = 16;
    d.FormPosition = fpBottomRight;
    d.Moveable = false;
    d.FormSize = fsFullScreen;
    d.FormBackground = fbTiledBitmap;
    d.Color = RGB(1, 2, 3);
    d.BackgroundBitmap = obrazek();
    d.FormShape = fshpOctagon;
    d.Slope = 9;
    d.ShowTitle = false;
    d.BackgroundGradient.SetBackgroundColor(clRed);
    d.BackgroundGradient.SetGradientSteps(7);
    d.Vlastni.DrziTvar = true;
    d.Vlastni.FormShape = fshpRoundRect;
    // The comments include an empty line and one with a carriage return inside, and both must
    // survive an unchanged OK.
    d.Komentare = QStringList{QStringLiteral("první"), QString(), QStringLiteral("třetí\rse zalomením")};
    // Four actions, one with an empty argument; edits on other tabs must leave the count at four.
    d.Akce.Add(QStringLiteral("prir"), QStringLiteral("x=1"), 0);
    d.Akce.Add(QStringLiteral("cyklf"), QStringLiteral("3"), 0);
    d.Akce.Add(QStringLiteral("body"), QStringLiteral("1"), 1);
    d.Akce.Add(QStringLiteral("kcykl"), QString(), 0);
    s.NastavDataStranky(d);
    s.SetName(QStringLiteral("Uvod"));
}

class VlastnostiStranky : public ::testing::Test, public VlastnostiFixture {
protected:
    void SetUp() override { vyplnStranku(stranka); }

    // Passes s, the editing callback and the fake editor to OtevriAOK; the tests assert that its
    // result is true.
    bool otevriAOK(TbaseStranka& s, const std::function<void(Tv_stranka_dlg&)>& uprav = {})
    {
        return OtevriAOK<Tv_stranka_dlg>(s, uprav, editor);
    }

    FakeEditorContext editor;
    TbaseStranka stranka;
};

TEST_F(VlastnostiStranky, UnchangedOkKeepsTheRecordByteIdentical)
{
    TbaseStranka nova;
    nova.SetName(QStringLiteral("Nova"));
    // Corner sizes the spin edit cannot show, a placement the master page holds.
    TbaseStranka mimo;
    mimo.SetName(QStringLiteral("Mimo"));
    TStrankaData d = mimo.DataStranky();
    d.FormShape = fshpRoundRect;
    d.Slope = 300;
    d.PouzitZPredlohy = 1 | 2 | 4 | 8;
    d.Vlastni.DrziGeometrii = true;
    d.Vlastni.Left = 7;
    mimo.NastavDataStranky(d);
    TbaseStranka predloha;
    predloha.NastavPredlohu(true);
    // A new page, the filled page, a page whose corner size and master flags the spin edit cannot
    // show, and a master page; each must be written back byte for byte.
    for (TbaseStranka* s : {&nova, &stranka, &mimo, &predloha}) {
        const QByteArray pred = zaznam(*s);
        ASSERT_TRUE(otevriAOK(*s)) << s->Name().toStdString();
        EXPECT_EQ(zaznam(*s), pred) << s->Name().toStdString();
    }
    // An unchanged OK shows no message and asks nothing of the editor context.
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
    EXPECT_TRUE(editor.Volani.isEmpty());
}

TEST_F(VlastnostiStranky, EditsBecomeRecordValues)
{
    // Barva is what the background colour button is expected to give, checked at the end.
    Barva = RGB(9, 8, 7);
    TFont courier;
    courier.Name = QStringLiteral("Courier New");
    Pismo = courier;
    ASSERT_TRUE(otevriAOK(stranka, [](Tv_stranka_dlg& d) {
        NaZalozku(d, "tabZakladni");
        // Choosing a set size and a set placement turns FormSize and FormPosition to the custom
        // values checked below.
        QTest::mouseClick(d.rdbVelikostNastavena, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d.rdbUmisteniNastavene, Qt::LeftButton, {}, QPoint(5, 5));
        Napis(d.edtX, QStringLiteral("11"));
        Napis(d.edtY, QStringLiteral("12"));
        Napis(d.edtSirka, QStringLiteral("300"));
        Napis(d.edtVyska, QStringLiteral("200"));
        Napis(d.edtJmeno, QStringLiteral("Zacatek"));
        // The filled page is not movable, so one click on this box makes Moveable true.
        QTest::mouseClick(d.ckbPevneUmisteni, Qt::LeftButton, {}, QPoint(5, 5));
        // These two clicks take PouzitZPredlohy from the 16 set in vyplnStranku to 4.
        QTest::mouseClick(d.ckbPouzitPismo, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d.ckbPouzitKomponenty, Qt::LeftButton, {}, QPoint(5, 5));
        NaZalozku(d, "tabVzhled");
        // A click on the master-page boxes brought the page's own saved shape back, titled.
        EXPECT_TRUE(Dite<QToolButton>(d, "btnTvarZaobleny")->isChecked());
        EXPECT_TRUE(d.ckbTitulkovyPruh->isChecked());
        QTest::mouseClick(Dite<QToolButton>(d, "btnTvarObdelnik"), Qt::LeftButton);
        Napis(d.edtNadpis, QStringLiteral("Nadpis"));
        QTest::mouseClick(d.rdbPozadiJednobarevne, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d.btnVyberBarvyPozadi, Qt::LeftButton);
        NaZalozku(d, "tabKomentare");
        d.MemoKomentare->setFocus();
        // Ctrl+A followed by typing replaces all three comment lines with one.
        QTest::keyClick(d.MemoKomentare, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.MemoKomentare, QStringLiteral("jedna"));
    }));
    const TStrankaData d = stranka.DataStranky();
    EXPECT_EQ(QRect(d.Left, d.Top, d.Width, d.Height), QRect(11, 12, 300, 200));
    EXPECT_EQ(stranka.Name(), QStringLiteral("Zacatek"));
    EXPECT_EQ(d.FormPosition, fpCustom);
    EXPECT_EQ(d.FormSize, fsCustom);
    EXPECT_TRUE(d.Moveable);
    EXPECT_EQ(d.PouzitZPredlohy, 4);
    EXPECT_EQ(d.FormShape, fshpRectangle);
    EXPECT_TRUE(d.ShowTitle);
    EXPECT_EQ(d.Caption, QStringLiteral("Nadpis"));
    EXPECT_EQ(d.FormBackground, fbSingleColor);
    EXPECT_EQ(d.Color, RGB(9, 8, 7));
    // The picture stays with the page even when a colour is chosen.
    EXPECT_EQ(d.BackgroundBitmap, obrazek());
    EXPECT_EQ(d.Komentare, QStringList{QStringLiteral("jedna")});
    // The actions tab was not touched, so its four actions stay.
    EXPECT_EQ(d.Akce.Count(), 4);
}

TEST_F(VlastnostiStranky, AutomaticPositionsAndPictureLayouts)
{
    // Each case names a placement button, the position it must give, an index into the
    // picture-layout buttons and the background that index must give: 0 centres, 1 tiles and 2
    // stretches.
    struct Pripad {
        const char* tlacitko;
        TFormPosition pozice;
        int umisteniObrazku;
        TFormBackground pozadi;
    };
    const Pripad pripady[] = {
        {"btnUmisteniStrankyTopLeft", fpTopLeft, 0, fbCenterBitmap},
        {"btnUmisteniStrankyTop", fpTop, 1, fbTiledBitmap},
        {"btnUmisteniStrankyRight", fpRight, 2, fbStretchBitmap},
        {"btnUmisteniStrankyBottomLeft", fpBottomLeft, 0, fbCenterBitmap},
        {"btnUmisteniStrankyCenter", fpCenter, 2, fbStretchBitmap},
    };
    // The same page is reopened for every case, so each case starts from what the previous one
    // stored.
    for (const Pripad& p : pripady) {
        ASSERT_TRUE(otevriAOK(stranka, [&](Tv_stranka_dlg& d) {
            NaZalozku(d, "tabZakladni");
            QTest::mouseClick(d.rdbUmisteniAutomaticke, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(Dite<QToolButton>(d, p.tlacitko), Qt::LeftButton);
            NaZalozku(d, "tabVzhled");
            QTest::mouseClick(d.rdbPozadiObrazek, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.rdbUmisteniObrazku[static_cast<size_t>(p.umisteniObrazku)], Qt::LeftButton, {},
                              QPoint(5, 5));
        }));
        EXPECT_EQ(stranka.FormPosition(), p.pozice) << p.tlacitko;
        EXPECT_EQ(stranka.FormBackground(), p.pozadi) << p.tlacitko;
    }
}

TEST_F(VlastnostiStranky, RefusedNameKeepsTheDialogOpenAndThePageUntouched)
{
    // Makes the fake editor's page-name check fail with this text.
    editor.ChybaJmenaStranky = QStringLiteral("Stránka jménem 'Dalsi' už existuje!");
    const QByteArray pred = zaznam(stranka);
    Tv_stranka_dlg dlg(editor);
    dlg.NactiVlastnosti(&stranka);
    dlg.show();
    Napis(dlg.edtNadpis, QStringLiteral("jiný"));
    NaZalozku(dlg, "tabZakladni");
    Napis(dlg.edtJmeno, QStringLiteral("Dalsi"));
    NaZalozku(dlg, "tabVzhled");
    // OK is pressed from the look tab; the refusal must bring back the basic tab and focus the
    // name, and neither the new caption nor the name reaches the page.
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Zpravy.Messages, QStringList{editor.ChybaJmenaStranky});
    EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabZakladni"));
    EXPECT_EQ(dlg.focusWidget(), dlg.edtJmeno);
    EXPECT_EQ(zaznam(stranka), pred);

    // A size that is no whole number is refused on its own field; the page stays as it was.
    {
        Zpravy.Messages.clear();
        TbaseStranka nova;
        nova.SetName(QStringLiteral("Nova"));
        const QByteArray predNova = zaznam(nova);
        Tv_stranka_dlg d2(editor);
        d2.NactiVlastnosti(&nova);
        d2.show();
        NaZalozku(d2, "tabZakladni");
        // The width field must be editable, or typing would not empty it.
        ASSERT_FALSE(d2.edtSirka->ReadOnly());
        // An empty width is refused with the message for text that is no whole number.
        Napis(d2.edtSirka, QString());
        NaZalozku(d2, "tabKomentare");
        QTest::mouseClick(d2.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(d2.isVisible());
        EXPECT_EQ(Zpravy.Messages, QStringList{QStringLiteral("'' není celé číslo!")});
        EXPECT_EQ(AktualniZalozka(d2), QStringLiteral("tabZakladni"));
        EXPECT_EQ(d2.focusWidget(), d2.edtSirka);
        EXPECT_EQ(zaznam(nova), predNova);
    }

    // Its own name in other letters is not checked at all.
    Zpravy.Messages.clear();
    ASSERT_TRUE(otevriAOK(stranka, [](Tv_stranka_dlg& d) { Napis(d.edtJmeno, QStringLiteral("UVOD")); }));
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
    EXPECT_EQ(stranka.Name(), QStringLiteral("UVOD"));
}

TEST_F(VlastnostiStranky, ShapeDecidesTitleAndCornerSize)
{
    Tv_stranka_dlg dlg(editor);
    dlg.NactiVlastnosti(&stranka);
    dlg.show();
    NaZalozku(dlg, "tabVzhled");
    // The filled page is an octagon, whose corner setting is a bevel.
    EXPECT_EQ(dlg.lblNastaveni->text(), QStringLiteral("Zkosení rohů:"));
    // Switching to the rounded rectangle relabels the same field for the rounding size.
    QTest::mouseClick(Dite<QToolButton>(dlg, "btnTvarZaobleny"), Qt::LeftButton);
    EXPECT_EQ(dlg.lblNastaveni->text(), QStringLiteral("Zaoblení rohů:"));
    EXPECT_EQ(dlg.edtNastaveni->toolTip(), QStringLiteral("Velikost zaoblení rohů"));
    EXPECT_TRUE(dlg.edtNastaveni->isVisible());
    QTest::mouseClick(Dite<QToolButton>(dlg, "btnTvarObdelnik"), Qt::LeftButton);
    QTest::mouseClick(dlg.ckbTitulkovyPruh, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dlg.ckbTitulkovyPruh->isChecked());
    EXPECT_FALSE(dlg.edtNadpis->ReadOnly());
    // The ellipse has no title bar and no corners.
    QTest::mouseClick(Dite<QToolButton>(dlg, "btnTvarElipsa"), Qt::LeftButton);
    EXPECT_FALSE(dlg.ckbTitulkovyPruh->isChecked());
    EXPECT_FALSE(dlg.ckbTitulkovyPruh->isEnabled());
    EXPECT_TRUE(dlg.edtNadpis->ReadOnly());
    EXPECT_FALSE(dlg.edtNastaveni->isVisible());
    // Going back to the rectangle enables the title box again but does not tick it.
    QTest::mouseClick(Dite<QToolButton>(dlg, "btnTvarObdelnik"), Qt::LeftButton);
    EXPECT_TRUE(dlg.ckbTitulkovyPruh->isEnabled());
    EXPECT_FALSE(dlg.ckbTitulkovyPruh->isChecked());
}

TEST_F(VlastnostiStranky, MasterPageBoxesLockAndRestoreOwnValues)
{
    TStrankaData d = stranka.DataStranky();
    // With bits 1 and 8 set, the dialog greys the size and placement fields and the background
    // controls; unticking ckbPouzitVelikost below clears bit 1 and leaves 8.
    d.PouzitZPredlohy = 1 | 8;
    d.FormSize = fsCustom;
    d.FormPosition = fpCustom;
    // Vlastni holds the page's own saved geometry and position, which the dialog brings back when
    // the master box is unticked.
    d.Vlastni.DrziGeometrii = true;
    d.Vlastni.Left = 77;
    d.Vlastni.Top = 66;
    d.Vlastni.Width = 555;
    d.Vlastni.Height = 444;
    d.Vlastni.FormPosition = fpTop;
    stranka.NastavDataStranky(d);
    // The background kind and colour as bytes, to compare after an OK made while their controls
    // were greyed.
    const QByteArray pozadi = fixtures::Write([&](TqxWriter& w) {
        const TStrankaData p = stranka.DataStranky();
        w.WriteInteger(p.FormBackground);
        w.WriteInteger(p.Color);
    });

    Tv_stranka_dlg dlg(editor);
    dlg.NactiVlastnosti(&stranka);
    dlg.show();
    NaZalozku(dlg, "tabZakladni");
    for (TqxEdit* e : {dlg.edtX, dlg.edtY, dlg.edtSirka, dlg.edtVyska})
        EXPECT_TRUE(e->ReadOnly());
    EXPECT_FALSE(dlg.rdbUmisteniAutomaticke->isEnabled());
    EXPECT_FALSE(dlg.ckbPevneUmisteni->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(dlg.rdbPozadiJednobarevne), static_cast<QWidget*>(dlg.rdbPozadiObrazek),
                       static_cast<QWidget*>(dlg.btnVyberBarvyPozadi), static_cast<QWidget*>(dlg.btnVyberObrazkuPozadi),
                       static_cast<QWidget*>(dlg.RadioGroupUmisteniObrazku)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // Unticking "velikost a umístění" brings the page's own saved placement back.
    QTest::mouseClick(dlg.ckbPouzitVelikost, Qt::LeftButton, {}, QPoint(5, 5));
    // The saved Left and Height from Vlastni now show in their fields.
    EXPECT_EQ(dlg.edtX->text(), QStringLiteral("77"));
    EXPECT_EQ(dlg.edtVyska->text(), QStringLiteral("444"));
    EXPECT_TRUE(dlg.rdbUmisteniAutomaticke->isChecked());
    // The saved fpTop shows as automatic placement with the top button checked.
    EXPECT_TRUE(Dite<QToolButton>(dlg, "btnUmisteniStrankyTop")->isChecked());
    EXPECT_TRUE(dlg.edtX->ReadOnly()); // automatic placement
    EXPECT_FALSE(dlg.edtSirka->ReadOnly());
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // Bit 1 is cleared and 8 stays, and the saved placement and width reach the page.
    EXPECT_EQ(stranka.DataStranky().PouzitZPredlohy, 8);
    EXPECT_EQ(stranka.FormPosition(), fpTop);
    EXPECT_EQ(stranka.width(), 555);
    // The greyed background went back unchanged.
    EXPECT_EQ(fixtures::Write([&](TqxWriter& w) {
                  const TStrankaData p = stranka.DataStranky();
                  w.WriteInteger(p.FormBackground);
                  w.WriteInteger(p.Color);
              }),
              pozadi);
}

TEST_F(VlastnostiStranky, FullScreenLocksTheSizeButWritesIt)
{
    TStrankaData d = stranka.DataStranky();
    d.FormSize = fsCustom;
    stranka.NastavDataStranky(d);
    ASSERT_TRUE(otevriAOK(stranka, [](Tv_stranka_dlg& dlg) {
        NaZalozku(dlg, "tabZakladni");
        // The width is typed before the switch to full screen.
        Napis(dlg.edtSirka, QStringLiteral("321"));
        QTest::mouseClick(dlg.rdbVelikostCelaObrazovka, Qt::LeftButton, {}, QPoint(5, 5));
        // Full screen makes the size fields read-only, but the width typed before is still stored,
        // as checked below.
        EXPECT_TRUE(dlg.edtSirka->ReadOnly());
        EXPECT_TRUE(dlg.edtVyska->ReadOnly());
    }));
    EXPECT_EQ(stranka.DataStranky().Width, 321);
    EXPECT_EQ(stranka.FormSize(), fsFullScreen);
}

TEST_F(VlastnostiStranky, MasterPageDialogIsReduced)
{
    TbaseStranka predloha;
    predloha.NastavPredlohu(true);
    Tv_stranka_dlg dlg(editor);
    dlg.NactiVlastnosti(&predloha);
    dlg.show();
    // A master page gets its own title, hides the master-page group and the caption, keeps its
    // name read-only and has no actions tab.
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("PŘEDLOHA STRÁNEK"));
    EXPECT_TRUE(dlg.GroupBoxZPredlohyPouzit->isHidden());
    EXPECT_TRUE(dlg.edtNadpis->isHidden());
    EXPECT_TRUE(dlg.edtJmeno->isReadOnly());
    EXPECT_EQ(dlg.PageControl1->indexOf(dlg.tabAkce), -1);
}

TEST_F(VlastnostiStranky, BeginnersSeeNoMasterPageGroup)
{
    // The user level is read when the dialog is built; no page is loaded here.
    editor.UrovenOvladani = uoZacatecnik;
    Tv_stranka_dlg zacatecnik(editor);
    EXPECT_TRUE(zacatecnik.GroupBoxZPredlohyPouzit->isHidden());
    editor.UrovenOvladani = uoStandard;
    Tv_stranka_dlg standard(editor);
    EXPECT_FALSE(standard.GroupBoxZPredlohyPouzit->isHidden());
    // At standard level the title is the one for an ordinary page.
    EXPECT_EQ(standard.windowTitle(), QStringLiteral("STRÁNKA"));
}

TEST_F(VlastnostiStranky, StornoChangesNothing)
{
    const QByteArray pred = zaznam(stranka);
    Barva = RGB(5, 5, 5);
    Tv_stranka_dlg dlg(editor);
    dlg.NactiVlastnosti(&stranka);
    dlg.show();
    // A colour pick and a typed caption before Storno must both be dropped.
    QTest::mouseClick(dlg.btnVyberBarvyPozadi, Qt::LeftButton);
    Napis(dlg.edtNadpis, QStringLiteral("x"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("StornoBtn")), Qt::LeftButton);
    // Storno ends with result 2, not QDialog::Accepted, and the record stays as it was.
    EXPECT_EQ(dlg.result(), 2);
    EXPECT_EQ(zaznam(stranka), pred);
}

} // namespace
