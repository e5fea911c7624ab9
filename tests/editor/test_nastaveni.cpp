// "Nastavení prostředí": what each control level shows, every setting loaded and stored back,
// the window-behaviour choices, the colours, the grid step kept within 1..128, and the main
// window writing "Parametry" only after OK.
#include "IniFile.h"
#include "MessageCatcher.h"
#include "Zalozky.h"
#include "dlgParametryProstrediUnit.h"
#include "frmMainUnit.h"
#include "qxBackgroundImage.h"

#include "QtPrinters.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Settings that differ from the defaults in every field the dialog shows.
TParametry jine()
{
    // The round-trip test compares the whole struct, so a field the dialog shows but that is left
    // at its default here is only checked at its default value.
    TParametry p;
    p.MrizkaZobrazena = false;
    p.ZarovnavatKeMrizce = false;
    p.OznacovatKomponentyPredlohy = false;
    p.OznacovatSchovaneKomponenty = true;
    p.PredPustenimUlozitTest = false;
    p.VelikostMrizky = 17;
    p.BarvaMrizky = 0x123456;
    p.BarvaRamecku = 0x654321;
    p.StrankyNaJednomMiste = false;
    // The stored form with a backslash; the template-folder test shows that the dialog displays it
    // with a slash and that Uloz gives this form back when the field is left untouched, so the
    // round trip stays equal.
    p.AdresarSablon = QStringLiteral("\\moje sablony");
    p.AdresarTestu = QStringLiteral("/home/testy");
    p.UkladatProstredi = true;
    // 2 is the magnetic choice: after OK with the magnetic radio clicked, the main-window test
    // reads ChovaniOken=2 from the ini, and the docking click stores 1.
    p.ChovaniOken = 2;
    p.MagnetickeOkrajeObrazovky = true;
    p.KvalitniNahledy = true;
    // Like ChovaniOken and VzhledPrazdnehoPolickaDefPrechodu, this is a radio-group value;
    // ValuesNoControlCanShowStayAsTheyWere covers values that no button matches.
    p.ZnazorneniRidicichStruktur = 1;
    p.VzhledPrazdnehoPolickaDefPrechodu = 0;
    p.PrechodyNoveUmisteneStrankyRozvijetINahoru = true;
    p.PrechodyKreslitHraniciDvouSloupcu = true;
    p.PrechodyKdyKreslitSipkyMeziPropojkami = 2;
    return p;
}

// A click on a radio button's mark, where the author clicks (its centre may lie beyond its text).
void KlikniNaVolbu(QRadioButton* volba)
{
    // The point is x 6, half the height; QTest's default point would be the widget's centre.
    QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(6, volba->height() / 2));
}

} // namespace

TEST(NastaveniProstredi, EachLevelShowsItsTabsAndControls)
{
    struct Pripad {
        int uroven;
        std::array<bool, 5> zalozky;
        bool chovani;
        bool predloha;
    };
    // Each row gives the level, the visibility of tabs 0..4, the window-behaviour group and the
    // template checkbox. Level 0 shows tabs 0 and 1 only. Level 1 shows every tab but index 2, and
    // level 2 shows all five.
    const Pripad pripady[] = {
        {0, {true, true, false, false, false}, false, false},
        {1, {true, true, false, true, true}, true, true},
        {2, {true, true, true, true, true}, true, true},
    };
    for (const Pripad& p : pripady) {
        // The constructor takes the control level, so a separate dialog is built for each row.
        TdlgParametryProstredi dlg(static_cast<std::uint8_t>(p.uroven));
        dlg.show();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dlg.PageControl1()->JeViditelna(i), p.zalozky[static_cast<size_t>(i)]) << p.uroven << " " << i;
        EXPECT_EQ(dlg.PageControl1()->AktivniZalozka(), 0);
        EXPECT_EQ(dlg.Prvek<QGroupBox>("GroupBoxChovaniOken")->isVisibleTo(&dlg), p.chovani) << p.uroven;
        // The template checkbox sits on tab 1, so that tab is made active before its visibility is
        // read.
        dlg.PageControl1()->NastavAktivniZalozku(1);
        EXPECT_EQ(dlg.Prvek<QCheckBox>("CheckBoxOznacitKompZPredlohy")->isVisibleTo(&dlg), p.predloha) << p.uroven;
    }
}

TEST(NastaveniProstredi, EverySettingGoesThroughTheDialogUnchanged)
{
    for (const TParametry& p : {TParametry(), jine()}) {
        TdlgParametryProstredi dlg(2);
        dlg.Nacti(p);
        TParametry zpet;
        // Uloz is not expected to write the level, so it is copied in before the whole-struct
        // comparison. The beginner case below needs no copy, because jine() keeps the default
        // level.
        zpet.UrovenOvladani = p.UrovenOvladani;
        dlg.Uloz(zpet);
        EXPECT_EQ(zpet, p);
    }
    // Also at the beginner level, where most of them are out of sight.
    TdlgParametryProstredi dlg(0);
    // At level 0 the hidden tabs still take the values in and give them back.
    dlg.Nacti(jine());
    TParametry zpet;
    dlg.Uloz(zpet);
    EXPECT_EQ(zpet, jine());
}

TEST(NastaveniProstredi, DockingGreysTheScreenEdgesButKeepsTheirTick)
{
    TdlgParametryProstredi dlg(2);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    TParametry p = jine(); // magnetic, screen edges on
    dlg.Nacti(p);
    auto* obrazovka = dlg.Prvek<QCheckBox>("CheckBoxMagneticScreen");
    // The screen-edges box is enabled while the magnetic choice loaded from jine() is on.
    EXPECT_TRUE(obrazovka->isEnabled());
    KlikniNaVolbu(dlg.Prvek<QRadioButton>("RadioButtonDokovaniOken"));
    // Docking greys the box without clearing it, and Uloz still stores its tick: ChovaniOken
    // becomes 1 and MagnetickeOkrajeObrazovky stays true.
    EXPECT_FALSE(obrazovka->isEnabled());
    EXPECT_TRUE(obrazovka->isChecked());
    EXPECT_FALSE(dlg.Prvek<QRadioButton>("RadioButtonMagnetickaOkna")->isChecked());
    dlg.Uloz(p);
    EXPECT_EQ(p.ChovaniOken, 1);
    EXPECT_TRUE(p.MagnetickeOkrajeObrazovky);
}

TEST(NastaveniProstredi, ValuesNoControlCanShowStayAsTheyWere)
{
    TdlgParametryProstredi dlg(2);
    TParametry p;
    // 7, 5 and 9 match no radio button, so Nacti leaves every button of the group unchecked.
    p.ChovaniOken = 7;
    p.ZnazorneniRidicichStruktur = 5;
    p.VzhledPrazdnehoPolickaDefPrechodu = 9;
    dlg.Nacti(p);
    for (const char* r : {"RadioButtonNormalniOkna", "RadioButtonDokovaniOken", "RadioButtonMagnetickaOkna"})
        EXPECT_FALSE(dlg.Prvek<QRadioButton>(r)->isChecked()) << r;
    // zpet starts as a copy of p, so the checks pass whether Uloz skips these fields or writes
    // back what Nacti kept.
    TParametry zpet = p;
    dlg.Uloz(zpet);
    EXPECT_EQ(zpet.ChovaniOken, 7);
    EXPECT_EQ(zpet.ZnazorneniRidicichStruktur, 5);
    EXPECT_EQ(zpet.VzhledPrazdnehoPolickaDefPrechodu, 9);
}

TEST(NastaveniProstredi, TheGridStepReachingTheEditorIsNeverZero)
{
    TdlgParametryProstredi dlg(2);
    dlg.Nacti(TParametry());
    auto* roztec = dlg.Prvek<QSpinBox>("EditRoztec");
    // The spin box accepts 0, but Uloz stores at least 1: 0 becomes 1, while 128, the top of the
    // range, passes unchanged.
    EXPECT_EQ(roztec->minimum(), 0);
    EXPECT_EQ(roztec->maximum(), 128);
    roztec->setValue(0);
    TParametry p;
    dlg.Uloz(p);
    EXPECT_EQ(p.VelikostMrizky, 1);
    roztec->setValue(128);
    dlg.Uloz(p);
    EXPECT_EQ(p.VelikostMrizky, 128);
}

TEST(NastaveniProstredi, ColoursChangeTheSampleOnlyWhenConfirmed)
{
    bool potvrdit = false;
    FalesneDialogy dialogy;
    // The fake colour dialog always overwrites the colour, so the dialog must use the new colour
    // only when the call returns true.
    dialogy.NaBarvu = [&](TColor& barva, QWidget*) {
        barva = RGB(1, 2, 3);
        return potvrdit;
    };
    TdlgParametryProstredi dlg(2);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.Nacti(TParametry());
    // The colour controls are on tab 1.
    dlg.PageControl1()->NastavAktivniZalozku(1);
    QTest::mouseClick(dlg.Prvek<QPushButton>("btnBarvaMrizky"), Qt::LeftButton);
    // The first click is not confirmed, so the grid sample keeps the default 255 that
    // Nacti(TParametry()) put there.
    EXPECT_EQ(dlg.BarvaMrizkySample()->BackgroundColor(), 255);
    potvrdit = true;
    // Clicking the sample itself opens the colour dialog too; this time the call is confirmed, so
    // both the sample and the stored frame colour become RGB(1, 2, 3).
    QTest::mouseClick(dlg.BarvaRameckuSample(), Qt::LeftButton);
    EXPECT_EQ(dlg.BarvaRameckuSample()->BackgroundColor(), RGB(1, 2, 3));
    TParametry p;
    dlg.Uloz(p);
    EXPECT_EQ(p.BarvaRamecku, RGB(1, 2, 3));
    EXPECT_EQ(p.BarvaMrizky, 255);
}

TEST(NastaveniProstredi, TheTabsWrapOntoSeveralRowsInTheNarrowDialog)
{
    TdlgParametryProstredi dlg(2);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // At the dialog's width, the five tabs take at least two rows.
    EXPECT_GE(dlg.PageControl1()->PocetRad(), 2);
    // Clicking a tab shows its page.
    QTest::mouseClick(dlg.PageControl1()->Tlacitko(4), Qt::LeftButton);
    EXPECT_EQ(dlg.PageControl1()->AktivniZalozka(), 4);
}

// ---- through the main window ----

class SettingsDialogTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The window is destroyed before the posted deferred deletes are run, so objects it
        // scheduled with deleteLater are freed before the next test.
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmMain& Spust()
    {
        // The main window works in the temporary folder, and JmenoIniSouboru points into it.
        okno = std::make_unique<TfrmMain>(slozka.path());
        // The spy is connected before show so that an early emission of ProstrediNacteno is not
        // missed; the wait gives up after 5 s.
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return *okno;
    }
    QTemporaryDir slozka;
    std::unique_ptr<TfrmMain> okno;
};

TEST_F(SettingsDialogTest, StornoChangesNothingAndOkWritesTheSettings)
{
    TfrmMain& m = Spust();
    FalesneDialogy dialogy;
    // Odpovez installs a handler that runs when the next TdlgParametryProstredi opens; here it
    // changes the step and then cancels.
    dialogy.Odpovez<TdlgParametryProstredi>([](TdlgParametryProstredi& d) {
        d.Prvek<QSpinBox>("EditRoztec")->setValue(33);
        QTest::mouseClick(d.Prvek<QPushButton>("CancelBtn"), Qt::LeftButton);
    });
    m.Akce(QStringLiteral("Action_Nastaveni"))->trigger();
    // 10 is the default step, so Storno discarded the 33, and no ini file was created.
    EXPECT_EQ(m.NastaveniNavrhu().VelikostMrizky, 10);
    EXPECT_FALSE(QFile::exists(m.JmenoIniSouboru()));

    dialogy.Odpovez<TdlgParametryProstredi>([](TdlgParametryProstredi& d) {
        EXPECT_EQ(d.PageControl1()->AktivniZalozka(), 0);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.Prvek<QSpinBox>("EditRoztec")->setValue(33);
        KlikniNaVolbu(d.Prvek<QRadioButton>("RadioButtonMagnetickaOkna"));
        d.Prvek<QCheckBox>("ckbOznacovatSchovaneKomponenty")->setChecked(true);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    m.Akce(QStringLiteral("Action_Nastaveni"))->trigger();
    EXPECT_EQ(m.NastaveniNavrhu().VelikostMrizky, 33);
    EXPECT_EQ(m.ChovaniOken, fbhMagnetic);
    EXPECT_EQ(m.FormBehaviour(), fbhMagnetic);
    EXPECT_TRUE(m.NastaveniNavrhu().OznacovatSchovaneKomponenty);
    const TIniFile ini(m.JmenoIniSouboru());
    EXPECT_EQ(ini.ReadInteger("Parametry", "VelikostMrizky", 0), 33);
    EXPECT_EQ(ini.ReadInteger("Parametry", "ChovaniOken", 0), 2);
    // The level is written with the rest although nothing here changed it; the folder had no ini,
    // so this 1 is the default level.
    EXPECT_EQ(ini.ReadInteger("Parametry", "UrovenOvladani", -1), 1);

    // Reopened, it shows the new values on its first tab.
    dialogy.Odpovez<TdlgParametryProstredi>([](TdlgParametryProstredi& d) {
        EXPECT_EQ(d.Prvek<QSpinBox>("EditRoztec")->value(), 33);
        EXPECT_TRUE(d.Prvek<QRadioButton>("RadioButtonMagnetickaOkna")->isChecked());
        d.reject();
    });
    m.Akce(QStringLiteral("Action_Nastaveni"))->trigger();
    // Three handled dialogs show that each of the three triggers opened the dialog.
    EXPECT_EQ(dialogy.Zodpovezeno, 3);
}

// The template folder is shown as a path of this system; the settings keep the stored form, and a
// folder the author left as it was keeps the form it had, whichever it was.
TEST(NastaveniProstredi, TheTemplateFolderShowsAsAPathOfThisSystem)
{
    struct Pripad {
        const char* ulozena;
        const char* zobrazena;
        const char* napsana; // nullptr: left as it was
        const char* zpet;
    } pripady[] = {
        {"\\sablony", "/sablony", nullptr, "\\sablony"},
        {"\\moje\\sablony", "/moje/sablony", nullptr, "\\moje\\sablony"},
        {"/sablony", "/sablony", nullptr, "/sablony"},
        {"\\sablony", "/sablony", "/jine/sablony", "\\jine\\sablony"},
    };
    // For example, "\\moje\\sablony" is shown as "/moje/sablony" and comes back unchanged if not
    // edited. "/sablony" stays with its slash, while a typed "/jine/sablony" is stored as
    // "\\jine\\sablony".
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.ulozena);
        TdlgParametryProstredi dlg(2);
        TParametry p;
        p.AdresarSablon = QString::fromUtf8(c.ulozena);
        dlg.Nacti(p);
        auto* pole = dlg.Prvek<QLineEdit>("edtSlozkaSablon");
        EXPECT_EQ(pole->text(), QString::fromUtf8(c.zobrazena));
        if (c.napsana)
            pole->setText(QString::fromUtf8(c.napsana));
        dlg.Uloz(p);
        EXPECT_EQ(p.AdresarSablon, QString::fromUtf8(c.zpet));
    }
}
