#include "VlastnostiFixtures.h"

#include "Texty.h"
#include "b_stranka.h"
#include "d_stranka.h"
#include "b_tlacitko.h"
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

QByteArray zaznam(const TbaseButton& b)
{
    return fixtures::Write([&](TqxWriter& w) { b.UlozKomponentu(w); });
}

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
    b.Akce.Add(QStringLiteral("prir"), QStringLiteral("x=1"), 0);
    b.Akce.Add(QStringLiteral("podmp"), QStringLiteral("x>0"), 0);
    b.Akce.Add(QStringLiteral("body"), QStringLiteral("2"), 1);
    b.Akce.Add(QStringLiteral("kpodm"), QString(), 0);
}

class VlastnostiTlacitka : public ::testing::Test, public VlastnostiFixture {
protected:
    void SetUp() override
    {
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

    // Opens the dialog on the button, lets `uprav` act on it as a user, presses OK.
    bool otevriAOK(TbaseButton& b, const std::function<void(Tv_tlacitko_dlg&)>& uprav = {})
    {
        Tv_tlacitko_dlg dlg;
        dlg.NactiVlastnosti(&b);
        dlg.show();
        if (uprav)
            uprav(dlg);
        QTest::mouseClick(dlg.Zaklad.OKBtn, Qt::LeftButton);
        const bool prijato = dlg.result() == QDialog::Accepted;
        return prijato;
    }

    TdesignStranka stranka;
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
    for (TbaseButton* b : {novy, tlacitko, mimo}) {
        const QByteArray pred = zaznam(*b);
        ASSERT_TRUE(otevriAOK(*b)) << b->objectName().toStdString();
        EXPECT_EQ(zaznam(*b), pred) << b->objectName().toStdString();
    }
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
}

TEST_F(VlastnostiTlacitka, EditsBecomeRecordValues)
{
    Barva = RGB(1, 2, 3);
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) {
        Napis(d.Zaklad.edtX, QStringLiteral("15"));
        Napis(d.Zaklad.edtY, QStringLiteral("-20"));
        Napis(d.Zaklad.edtSirka, QStringLiteral("99"));
        Napis(d.Zaklad.edtVyska, QStringLiteral("33"));
        Napis(d.Zaklad.edtJmeno, QStringLiteral("Konec"));
        NaZalozku(d, "tabZakladni");
        QTest::mouseClick(d.ckbViditelne, Qt::LeftButton, {}, QPoint(5, 5));
        NaZalozku(d, "tabVzhled");
        Napis(d.edtText, QStringLiteral("Hotovo [x]"));
        QTest::mouseClick(Dite<QToolButton>(d, "btnShapeParallelogramRight"), Qt::LeftButton);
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
    EXPECT_EQ(tlacitko->Font(), stranka.Font());
    EXPECT_TRUE(tlacitko->ParentFont);

    // Storno of the font dialog changes nothing.
    Pismo.reset();
    const QByteArray pred = zaznam(*tlacitko);
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) { QTest::mouseClick(d.FontBtn, Qt::LeftButton); }));
    EXPECT_EQ(zaznam(*tlacitko), pred);
}

TEST_F(VlastnostiTlacitka, RefusedNamesKeepTheDialogOpenAndTheButtonUntouched)
{
    struct Pripad {
        QString jmeno;
        QString zprava;
    };
    const Pripad pripady[] = {
        {QStringLiteral("dalsi"), QStringLiteral("Komponenta jménem 'dalsi' už na stránce existuje!")},
        {QStringLiteral("DALSI"), QStringLiteral("Komponenta jménem 'DALSI' už na stránce existuje!")},
        {QStringLiteral("1abc"), QStringLiteral("'1abc' není platné jméno komponenty!")},
        {QString(), QStringLiteral("'' není platné jméno komponenty!")},
        {QStringLiteral("Čára"), QStringLiteral("'Čára' není platné jméno komponenty!")},
        {QStringLiteral("_Spolecny"),
         QStringLiteral("'_Spolecny' není platné jméno komponenty!\rJména začínající '_' jsou vyhrazena pro "
                        "komponenty předlohy stránek.")},
    };
    const QByteArray pred = zaznam(*tlacitko);
    for (const Pripad& p : pripady) {
        Zpravy.Messages.clear();
        Tv_tlacitko_dlg dlg;
        dlg.NactiVlastnosti(tlacitko);
        dlg.show();
        Napis(dlg.edtText, QStringLiteral("jiný text"));
        Napis(dlg.Zaklad.edtJmeno, p.jmeno);
        QTest::mouseClick(dlg.Zaklad.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()) << p.jmeno.toStdString();
        EXPECT_EQ(Zpravy.Messages, QStringList{p.zprava});
        EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabZakladni"));
        EXPECT_EQ(dlg.focusWidget(), dlg.Zaklad.edtJmeno);
        EXPECT_EQ(zaznam(*tlacitko), pred) << p.jmeno.toStdString();
    }
    // Its own name in other letters is no clash and is not checked.
    Zpravy.Messages.clear();
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) { Napis(d.Zaklad.edtJmeno, QStringLiteral("TLACITKO7")); }));
    EXPECT_TRUE(Zpravy.Messages.isEmpty());
    EXPECT_EQ(tlacitko->objectName(), QStringLiteral("TLACITKO7"));
}

TEST_F(VlastnostiTlacitka, InstalledNameCheckDecides)
{
    QStringList zkousene;
    Tv_tlacitko_dlg dlg;
    dlg.KontrolaJmena = [&](const QString& jmeno, bool zpravy) {
        zkousene << jmeno;
        EXPECT_TRUE(zpravy);
        return false;
    };
    dlg.NactiVlastnosti(tlacitko);
    Napis(dlg.Zaklad.edtJmeno, QStringLiteral("Volne"));
    EXPECT_FALSE(dlg.OKBtnClick());
    EXPECT_EQ(zkousene, QStringList{QStringLiteral("Volne")});
    EXPECT_EQ(tlacitko->objectName(), QStringLiteral("Tlacitko7"));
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
    Tv_tlacitko_dlg dlg;
    dlg.NactiVlastnosti(tlacitko);
    dlg.show();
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
    EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabVzhled"));
    EXPECT_EQ(dlg.edtText->text(), QStringLiteral("Máte [BODY] bodů – &další"));
    EXPECT_FALSE(dlg.ckbViditelne->isChecked());
    EXPECT_TRUE(Dite<QToolButton>(dlg, "btnShapeRoundRect")->isChecked());
    EXPECT_TRUE(Dite<QToolButton>(dlg, "btnLayoutTop")->isChecked());
    EXPECT_EQ(dlg.edtNumGlyphs->value(), 2);
    EXPECT_EQ(Dite<TqxBackgroundImage>(dlg, "BarvaTlacitkaSample")->BackgroundColor(), RGB(200, 100, 50));
    auto* strom = dlg.findChild<QTreeView*>();
    ASSERT_NE(strom, nullptr);
    // "prir", the condition holding "body", and the condition's end.
    EXPECT_EQ(strom->model()->rowCount(), 3);
}

TEST_F(VlastnostiTlacitka, MasterPageButtonLosesSmoothingAtOnce)
{
    TbaseStranka predloha;
    predloha.NastavPredlohu(true);
    auto* b = new TbaseButton(&predloha);
    b->setObjectName(QStringLiteral("_Dalsi"));
    b->SetAntialiasing(true);
    {
        Tv_tlacitko_dlg dlg;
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
    Barva = RGB(9, 9, 9);
    Tv_tlacitko_dlg dlg;
    dlg.NactiVlastnosti(tlacitko);
    dlg.show();
    Napis(dlg.Zaklad.edtX, QStringLiteral("1"));
    Napis(dlg.edtText, QStringLiteral("x"));
    QTest::mouseClick(dlg.btnBarvaTlacitka, Qt::LeftButton);
    QTest::mouseClick(dlg.Zaklad.StornoBtn, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(zaznam(*tlacitko), pred);
}

TEST_F(VlastnostiTlacitka, EmptyOrBadNumbersKeepTheOldValues)
{
    ASSERT_TRUE(otevriAOK(*tlacitko, [](Tv_tlacitko_dlg& d) {
        Napis(d.Zaklad.edtX, QString());
        d.Zaklad.edtSirka->setText(QStringLiteral("-4"));
        d.Zaklad.edtVyska->setText(QStringLiteral("99999999999"));
    }));
    EXPECT_EQ(tlacitko->geometry(), QRect(-5, 300, 120, 40));
}

} // namespace
