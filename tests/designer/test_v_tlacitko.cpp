/*
 * Tests the button property dialog against the button it edits. SetUp puts two buttons on a design
 * page that is the editor's active page: "Dalsi" is there to clash with, and "Tlacitko7" has every
 * stored value changed from a new button's. Each test loads the dialog with NactiVlastnosti, works
 * its fields, then closes it with OK or Storno. It compares the button's serialised record before
 * and after, so any stray change to any stored value shows as a byte difference.
 */
#include "VlastnostiFixtures.h"

#include "JadroBezOkna.h"

#include "Texty.h"
#include "b_stranka.h"
#include "d_stranka.h"
#include "b_tlacitko.h"
#include "qxEdit.h"
#include "qxBackgroundImage.h"
#include "v_tlacitko.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>

namespace {

// Serialises the button through its own UlozKomponentu into bytes. Equal bytes before and after a
// dialog mean nothing stored was altered, including values the dialog never shows.
QByteArray zaznam(const TbaseButton& b)
{
    return fixtures::Write([&](TqxWriter& w) { b.UlozKomponentu(w); });
}

// A solid 16×8 image, so the filled button carries a non-empty glyph that a round trip must keep.
TPicture glyf()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    TPicture p;
    p.AssignImage(image);
    return p;
}

// A button whose every stored value differs from a new button's.
void vyplnTlacitko(TbaseButton& b)
{
    b.setObjectName(QStringLiteral("Tlacitko7"));
    // A negative left edge must come back unchanged through the X field.
    b.setGeometry(-5, 300, 120, 40);
    b.SetColor(RGB(200, 100, 50));
    b.SetCaptionNoSubst(QStringLiteral("Máte [BODY] bodů – &další"));
    b.SetViditelne(false);
    b.ParentFont = false;
    TFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Size = 14;
    font.Charset = 238;
    font.Style = fsBold | fsUnderline;
    b.SetFont(font);
    b.TextEffects().SetShadowDepth(3);
    b.TextEffects().SetShadowDirection(diDownRight);
    b.SetAntialiasing(true);
    b.SetButtonShape(btsRoundRect);
    b.SetSlope(9);
    b.SetLayout(blGlyphTop);
    b.SetGlyphPicture(glyf());
    b.SetNumGlyphs(2);
    // The third argument puts "body" one level deeper, so the tree shows three rows: "prir", a
    // condition holding "body", and the condition's end.
    b.Akce.Add(QStringLiteral("prir"), QStringLiteral("x=1"), 0);
    b.Akce.Add(QStringLiteral("podmp"), QStringLiteral("x>0"), 0);
    b.Akce.Add(QStringLiteral("body"), QStringLiteral("2"), 1);
    b.Akce.Add(QStringLiteral("kpodm"), QString(), 0);
}

class VlastnostiTlacitka : public ::testing::Test, public VlastnostiFixture {
protected:
    // The active page is set before any dialog opens, since name checks look at that page. The
    // page font (Arial 12) is what a button using the page font gets.
    void SetUp() override
    {
        editor.AktivniStranka = &stranka;
        stranka.SetName(QStringLiteral("Uvod"));
        TFont font;
        font.Name = QStringLiteral("Arial");
        font.Size = 12;
        stranka.SetFont(font);
        dalsi = new TbaseButton(&stranka);
        dalsi->setObjectName(QStringLiteral("Dalsi"));
        tlacitko = new TbaseButton(&stranka);
        vyplnTlacitko(*tlacitko);
    }

    // The callback runs while the dialog is open, before OK is pressed. Tests assert the result
    // true wherever the OK is expected to be taken.
    bool otevriAOK(TbaseButton& b, const std::function<void(Tv_tlacitko_dlg&)>& uprav = {})
    {
        return OtevriAOK<Tv_tlacitko_dlg>(b, uprav);
    }

    // The active page checks the names the dialog is given.
    TJadroBezOkna editor;
    // Declared after editor because it is built from it, and members initialise in declaration
    // order.
    TdesignStranka stranka{editor};
    // Both buttons are created with the page as their parent; SetUp fills them.
    TbaseButton* dalsi = nullptr;
    TbaseButton* tlacitko = nullptr;
};

TEST_F(VlastnostiTlacitka, UnchangedOkKeepsTheRecordByteIdentical)
{
    // A new button, a button with everything set, a shape whose slope lies outside the spin
    // edit's range and a glyph count it would clamp.
    auto novy = new TbaseButton(&stranka);
    novy->setObjectName(QStringLiteral("Novy"));
    auto mimo = new TbaseButton(&stranka);
    mimo->setObjectName(QStringLiteral("Mimo"));
    mimo->SetButtonShape(btsArrowLeft);
    mimo->SetSlope(0);
    mimo->SetNumGlyphs(4);
    // Each button goes through OK with no edits. Clamping by the slope or glyph spin edits would
    // show here as a changed record.
    for (TbaseButton* b : {novy, tlacitko, mimo}) {
        const QByteArray pred = zaznam(*b);
        ASSERT_TRUE(otevriAOK(*b)) << b->objectName().toStdString();
        EXPECT_EQ(zaznam(*b), pred) << b->objectName().toStdString();
    }
    // None of the three buttons may raise a message box on a plain OK.
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
}

TEST_F(VlastnostiTlacitka, EditsBecomeRecordValues)
{
    Barva = RGB(1, 2, 3);
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) {
        Napis(d.edtX, QStringLiteral("15"));
        Napis(d.edtY, QStringLiteral("-20"));
        Napis(d.edtSirka, QStringLiteral("99"));
        Napis(d.edtVyska, QStringLiteral("33"));
        Napis(d.edtJmeno, QStringLiteral("Konec"));
        NaZalozku(d, "tabZakladni");
        QTest::mouseClick(d.ckbViditelne, Qt::LeftButton, {}, QPoint(5, 5));
        NaZalozku(d, "tabVzhled");
        Napis(d.edtText, QStringLiteral("Hotovo [x]"));
        QTest::mouseClick(Dite<QToolButton>(d, "btnShapeParallelogramRight"), Qt::LeftButton);
        // 17 is a value the spin edit accepts as it stands.
        d.edtNastaveni->setValue(17);
        QTest::mouseClick(d.CheckBoxAntialiasing, Qt::LeftButton, {}, QPoint(5, 5));
        d.edtNumGlyphs->setValue(3);
        QTest::mouseClick(Dite<QToolButton>(d, "btnLayoutBottom"), Qt::LeftButton);
        QTest::mouseClick(d.btnBarvaTlacitka, Qt::LeftButton);
    }));
    TbaseButton& b = *tlacitko;
    EXPECT_EQ(b.geometry(), QRect(15, -20, 99, 33));
    EXPECT_EQ(b.objectName(), QStringLiteral("Konec"));
    EXPECT_TRUE(b.GetViditelne());
    EXPECT_EQ(b.CaptionNoSubst(), QStringLiteral("Hotovo [x]"));
    EXPECT_EQ(b.ButtonShape(), btsParallelogramRight);
    EXPECT_EQ(b.Slope(), 17);
    EXPECT_FALSE(b.Antialiasing());
    EXPECT_EQ(b.NumGlyphs(), 3);
    EXPECT_EQ(b.Layout(), blGlyphBottom);
    EXPECT_EQ(b.Color(), RGB(1, 2, 3));
    // The actions went through the tree unchanged.
    ASSERT_EQ(b.Akce.Count(), 4);
    // Index 2 is the "body" action; its parameter "2" survived the tree.
    EXPECT_EQ(b.Akce.Objects(2).Parametr, QStringLiteral("2"));
}

TEST_F(VlastnostiTlacitka, FontChoiceAndPageFont)
{
    TFont courier;
    courier.Name = QStringLiteral("Courier New");
    courier.Size = 9;
    Pismo = courier;

    // A chosen font unticks "Použít písmo stránky" and is the button's.
    tlacitko->ParentFont = true;
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) {
        EXPECT_TRUE(d.CheckBoxPismoStranky->isChecked());
        QTest::mouseClick(d.FontBtn, Qt::LeftButton);
        EXPECT_FALSE(d.CheckBoxPismoStranky->isChecked());
    }));
    EXPECT_EQ(tlacitko->Font(), courier);
    EXPECT_FALSE(tlacitko->ParentFont);

    // Ticking the box again before OK makes the page's font win.
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) {
        QTest::mouseClick(d.FontBtn, Qt::LeftButton);
        QTest::mouseClick(d.CheckBoxPismoStranky, Qt::LeftButton, {}, QPoint(5, 5));
    }));
    // Ticking the box after choosing a font discards that font in favour of the page's Arial 12.
    EXPECT_EQ(tlacitko->Font(), stranka.Font());
    EXPECT_TRUE(tlacitko->ParentFont);

    // Storno of the font dialog changes nothing.
    Pismo.reset();
    const QByteArray pred = zaznam(*tlacitko);
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) { QTest::mouseClick(d.FontBtn, Qt::LeftButton); }));
    EXPECT_EQ(zaznam(*tlacitko), pred);
}

// A refused name or a field without a whole number keeps the dialog open on "Základní" with the
// field focused and its message shown; the button keeps every value.
TEST_F(VlastnostiTlacitka, RefusedFieldsKeepTheDialogOpenAndTheButtonUntouched)
{
    struct Pripad {
        const char* pole;
        QString text;
        QString zprava;
    };
    // "dalsi" and "DALSI" both clash with "Dalsi", so the clash check ignores case. 99999999999
    // exceeds a 32-bit int, so it is refused like text.
    const Pripad pripady[] = {
        {"edtJmeno", QStringLiteral("dalsi"), QStringLiteral("Komponenta jménem 'dalsi' už na stránce existuje!")},
        {"edtJmeno", QStringLiteral("DALSI"), QStringLiteral("Komponenta jménem 'DALSI' už na stránce existuje!")},
        {"edtJmeno", QStringLiteral("1abc"), QStringLiteral("'1abc' není platné jméno komponenty!")},
        {"edtJmeno", QString(), QStringLiteral("'' není platné jméno komponenty!")},
        {"edtJmeno", QStringLiteral("Čára"), QStringLiteral("'Čára' není platné jméno komponenty!")},
        {"edtJmeno", QStringLiteral("_Spolecny"),
         QStringLiteral("'_Spolecny' není platné jméno komponenty!\rJména začínající '_' jsou vyhrazena pro "
                        "komponenty předlohy stránek.")},
        {"edtX", QString(), QStringLiteral("'' není celé číslo!")},
        {"edtY", QStringLiteral("1,5"), QStringLiteral("'1,5' není celé číslo!")},
        {"edtVyska", QStringLiteral("99999999999"), QStringLiteral("'99999999999' není celé číslo!")},
    };
    // Taken once. Every case must leave the button exactly as it was, even after earlier refused
    // cases.
    const QByteArray pred = zaznam(*tlacitko);
    for (const Pripad& p : pripady) {
        // Cleared per case, so each case expects exactly its own single message.
        Zpravy.Messages.clear();
        Tv_tlacitko_dlg dlg;
        dlg.NactiVlastnosti(tlacitko);
        dlg.show();
        // A change on another tab. A refusal that still applied the other fields would show as a
        // record difference.
        Napis(dlg.edtText, QStringLiteral("jiný text"));
        auto* pole = Dite<QLineEdit>(dlg, p.pole);
        ASSERT_NE(pole, nullptr);
        // The number fields take digits only from the keyboard; other text comes in otherwise.
        if (pole == dlg.edtJmeno)
            Napis(pole, p.text);
        else
            pole->setText(p.text);
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        // Still visible means the OK was refused and the dialog stayed open.
        EXPECT_TRUE(dlg.isVisible()) << p.pole << " " << p.text.toStdString();
        EXPECT_EQ(Zpravy.Messages, QStringList{p.zprava});
        EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabZakladni"));
        EXPECT_EQ(dlg.focusWidget(), pole);
        EXPECT_EQ(zaznam(*tlacitko), pred) << p.text.toStdString();
    }
    // Its own name in other letters is no clash and is not checked.
    Zpravy.Messages.clear();
    // Differs from "Tlacitko7" only in letter case, so it must neither clash with itself nor raise
    // a message.
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) { Napis(d.edtJmeno, QStringLiteral("TLACITKO7")); }));
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
    EXPECT_EQ(tlacitko->objectName(), QStringLiteral("TLACITKO7"));
}

TEST_F(VlastnostiTlacitka, ShapeRuleShowsTheSettingOfEachShape)
{
    struct Pripad {
        const char* tlacitko;
        bool videt;
        QString popis;
        QString hint;
    };
    const Pripad pripady[] = {
        {"btnShapeRectangle", false, QStringLiteral("Nastavení:"), {}},
        {"btnShapeRoundRect", true, QStringLiteral("Zaoblení rohů:"), QStringLiteral("Velikost zaoblení rohů")},
        {"btnShapeEllipse", false, QStringLiteral("Nastavení:"), {}},
        {"btnShapeOctagon", true, QStringLiteral("Zkosení rohů:"), QStringLiteral("Velikost zkosení rohů")},
        {"btnShapeArrowLeft", true, QStringLiteral("Ostrost šipky:"), QStringLiteral("Ostrost šipky:")},
        {"btnShapeArrowRight", true, QStringLiteral("Ostrost šipky:"), QStringLiteral("Ostrost šipky:")},
        {"btnShapeParallelogramLeft", true, QStringLiteral("Naklonění:"), QStringLiteral("Velikost naklonění obdélníka")},
        {"btnShapeParallelogramRight", true, QStringLiteral("Naklonění:"), QStringLiteral("Velikost naklonění obdélníka")},
    };
    // One dialog serves every shape. Each click must reset the label, visibility and tooltip left
    // by the shape before.
    Tv_tlacitko_dlg dlg;
    dlg.NactiVlastnosti(tlacitko);
    dlg.show();
    // Rectangle and Ellipse hide the setting, and the label falls back to "Nastavení:". Their
    // tooltips are not checked.
    for (const Pripad& p : pripady) {
        QTest::mouseClick(Dite<QToolButton>(dlg, p.tlacitko), Qt::LeftButton);
        EXPECT_EQ(dlg.lblNastaveni->isVisible(), p.videt) << p.tlacitko;
        EXPECT_EQ(dlg.edtNastaveni->isVisible(), p.videt) << p.tlacitko;
        EXPECT_EQ(dlg.lblNastaveni->text(), p.popis) << p.tlacitko;
        if (p.videt) {
            EXPECT_EQ(dlg.edtNastaveni->toolTip(), p.hint) << p.tlacitko;
        }
    }
}

TEST_F(VlastnostiTlacitka, OpensOnItsLookWithTheActionTree)
{
    Tv_tlacitko_dlg dlg;
    dlg.NactiVlastnosti(tlacitko);
    dlg.show();
    // The dialog opens on the "Vzhled" tab, not on the first tab where field errors are shown.
    EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabVzhled"));
    EXPECT_EQ(dlg.edtText->text(), QStringLiteral("Máte [BODY] bodů – &další"));
    EXPECT_FALSE(dlg.ckbViditelne->isChecked());
    EXPECT_TRUE(Dite<QToolButton>(dlg, "btnShapeRoundRect")->isChecked());
    // blGlyphTop from vyplnTlacitko shows as the top-layout button checked.
    EXPECT_TRUE(Dite<QToolButton>(dlg, "btnLayoutTop")->isChecked());
    EXPECT_EQ(dlg.edtNumGlyphs->value(), 2);
    // The colour sample shows the button's colour set in vyplnTlacitko.
    EXPECT_EQ(Dite<TqxBackgroundImage>(dlg, "BarvaTlacitkaSample")->BackgroundColor(), RGB(200, 100, 50));
    auto* strom = dlg.findChild<QTreeView*>();
    ASSERT_NE(strom, nullptr);
    // "prir", the condition holding "body", and the condition's end.
    EXPECT_EQ(strom->model()->rowCount(), 3);
}

TEST_F(VlastnostiTlacitka, MasterPageButtonLosesSmoothingAtOnce)
{
    TbaseStranka predloha;
    // The page is a master page, which the '_' prefix in the name below belongs to, as the message
    // for "_Spolecny" shows.
    predloha.NastavPredlohu(true);
    auto* b = new TbaseButton(&predloha);
    b->setObjectName(QStringLiteral("_Dalsi"));
    b->SetAntialiasing(true);
    {
        Tv_tlacitko_dlg dlg;
        // Loading alone switches anti-aliasing off on the button, not just in the box. So the
        // button stays off after the reject below.
        dlg.NactiVlastnosti(b);
        EXPECT_FALSE(dlg.CheckBoxAntialiasing->isChecked());
        EXPECT_FALSE(dlg.CheckBoxAntialiasing->isEnabled());
        dlg.reject();
    }
    // Even Storno leaves it off.
    EXPECT_FALSE(b->Antialiasing());
}

TEST_F(VlastnostiTlacitka, StornoChangesNothing)
{
    const QByteArray pred = zaznam(*tlacitko);
    // A colour that the button would take if Storno kept the colour click.
    Barva = RGB(9, 9, 9);
    Tv_tlacitko_dlg dlg;
    dlg.NactiVlastnosti(tlacitko);
    dlg.show();
    Napis(dlg.edtX, QStringLiteral("1"));
    Napis(dlg.edtText, QStringLiteral("x"));
    QTest::mouseClick(dlg.btnBarvaTlacitka, Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("StornoBtn")), Qt::LeftButton);
    // Storno ends the dialog with result 2, which the designer test also expects from
    // EditujVlastnosti after a reject.
    EXPECT_EQ(dlg.result(), 2);
    // Moving X, the text and the colour leaves no trace once Storno is pressed.
    EXPECT_EQ(zaznam(*tlacitko), pred);
}

} // namespace
