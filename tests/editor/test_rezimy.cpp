// The editor's modes, control levels and the run of a test inside the editor, driven through the
// main window's actions and keys as the author uses them.
#include "KontejnerTestu.h"
#include "KrokyBehu.h"
#include "MessageCatcher.h"
#include "NastrojovaOkna.h"
#include "TestFixtures.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "b_promenne.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "dlgPromenneUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmMainUnit.h"
#include "frmInfoPanelUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "frmSeznamStranekUnit.h"
#include "qxDock.h"
#include "qxMainMenu.h"
#include "qxTestSaveDialog.h"
#include "qxToolButtonEx.h"
#include "r_edit.h"
#include "r_stranka.h"
#include "r_tlacitko.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Two pages: "Uvod" counts a click of its button and ends towards "Druha", whose button ends
// the test; its other button adds 10 to the count. "Uvod" also holds an edit line for the pupil.
fixtures::Test DveStranky()
{
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("Uvod");
    testwriter::Button dalsi;
    dalsi.Name = QStringLiteral("Dalsi");
    dalsi.Actions.Add(QStringLiteral("prir"), QStringLiteral("pocet:=pocet+1"), 0);
    dalsi.Actions.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    uvod.Components.push_back(testwriter::ButtonRecord(dalsi));
    testwriter::Edit odpoved;
    odpoved.Name = QStringLiteral("Odpoved");
    odpoved.Top = 60;
    uvod.Components.push_back(testwriter::EditRecord(odpoved));
    fixtures::Page druha;
    druha.Name = QStringLiteral("Druha");
    testwriter::Button pridej;
    pridej.Name = QStringLiteral("Pridej");
    pridej.Actions.Add(QStringLiteral("prir"), QStringLiteral("pocet:=pocet+10"), 0);
    druha.Components.push_back(testwriter::ButtonRecord(pridej));
    testwriter::Button konec;
    konec.Name = QStringLiteral("Konec");
    konec.Top = 60;
    konec.Actions.Add(QStringLiteral("kon"), QStringLiteral("konec"), 0);
    druha.Components.push_back(testwriter::ButtonRecord(konec));
    t.Pages = {uvod, druha};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("BODY"), 0),
                   fixtures::Variable::Cislo(QStringLiteral("pocet"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,S,Druha,-1,-1"), QStringLiteral("3,0,K,konec,2,0"),
                     QStringLiteral("4,0,E,,-1,-1")};
    return t;
}

class Rezimy : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (okno) {
            okno->AktivniStranka = nullptr;
            okno->ZavriTestBezDotazu();
            okno.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmMain& Spust(const QStringList& argumenty = {})
    {
        okno = std::make_unique<TfrmMain>(slozka.path(), argumenty);
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return *okno;
    }
    // The editor with the two-page test open from a packed file.
    TfrmMain& SpustSTestem()
    {
        soubor = fixtures::WriteTpt(DveStranky(), slozka.path(), QStringLiteral("dve"));
        return Spust({soubor});
    }
    QAction* A(const char* jmeno) const { return okno->Akce(QString::fromLatin1(jmeno)); }
    // F9 in the editor's window, as the author starts a run; returns when the run (if any) has
    // ended. (A message box closed before leaves no window active, so the editor is activated.)
    void F9()
    {
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        QTest::keyClick(okno.get(), Qt::Key_F9);
    }
    TrtButton* Tlacitko(const QString& jmeno) const
    {
        TrtStranka* s = okno->TestLauncher->AktualniStranka();
        return s ? s->findChild<TrtButton*>(jmeno) : nullptr;
    }

    // Answers the save dialogs the test expects; the editor goes before it.
    FalesneDialogy Dialogy;
    QTemporaryDir slozka;
    QString soubor;
    std::unique_ptr<TfrmMain> okno;
};

// ---------------------------------------------------------------- modes

TEST_F(Rezimy, EachModeHasItsCaptionActionsPaletteAndToolWindows)
{
    TfrmMain& m = SpustSTestem();
    ASSERT_TRUE(m.Dokument().TestOtevren());
    struct Rezim {
        std::uint8_t rezim;
        const char* titulek;
    };
    const Rezim rezimy[] = {
        {reZadny, "Quilora"},
        {reEditaceStranek, "Quilora - editace stránek"},
        {reEditacePredlohy, "Quilora - editace předlohy stránek"},
        {reEditaceSablony, "Quilora - editace šablony stránek"},
        {reBehTestu, "Quilora - běžící test"},
        {rePruvodce, "Quilora - průvodce testem"},
    };
    // Which modes enable each action (bit n = mode n).
    struct Povoleni {
        const char* jmeno;
        unsigned rezimy;
    };
    const Povoleni akce[] = {
        {"Action_DefinicePrechodu", 0b010110}, {"Action_UkazKontrolaTestu", 0b000111},
        {"Action_UkazSeznamStranek", 0b000111}, {"Action_UkazSeznamPromennych", 0b010111},
        {"Action_RunTest", 0b000110},          {"Action_StopTest", 0b010000},
    };
    // The window buttons follow their windows' actions; the variables button needs no test.
    const Povoleni tlacitka[] = {
        {"tbtnDefinicePrechodu", 0b010110}, {"tbtnPromenne", 0b010111},
        {"tbtnKontrolaTestu", 0b000111},     {"tbtnSeznamStranek", 0b000111},
    };
    // Palette: every kind while pages, templates or the wizard are edited; on the master page
    // (standard level) only images, labels and texts.
    const Povoleni paleta[] = {
        {"tbtnNapis", 0b101110}, {"tbtnObrazek", 0b101110}, {"tbtnText", 0b101110},
        {"tbtnTlacitko", 0b101010}, {"tbtnOmezovacCasu", 0b101010}, {"tbtnKalkulacka", 0b101010},
        {"tbtnMoznosti", 0b101010},
    };
    for (const Rezim& r : rezimy) {
        SCOPED_TRACE(r.titulek);
        m.NastavRezim(reEditaceStranek);
        m.NastavRezim(r.rezim);
        EXPECT_EQ(m.RezimEditoru, r.rezim);
        EXPECT_EQ(m.windowTitle(), QString::fromUtf8(r.titulek));
        for (const Povoleni& p : akce)
            EXPECT_EQ(A(p.jmeno)->isEnabled(), ((p.rezimy >> r.rezim) & 1u) != 0) << p.jmeno;
        for (const Povoleni& p : tlacitka) {
            auto* b = m.findChild<TqxToolButtonEx*>(QString::fromLatin1(p.jmeno));
            ASSERT_NE(b, nullptr) << p.jmeno;
            EXPECT_EQ(b->isEnabled(), ((p.rezimy >> r.rezim) & 1u) != 0) << p.jmeno;
        }
        for (const Povoleni& p : paleta) {
            auto* b = m.findChild<TqxToolButtonEx*>(QString::fromLatin1(p.jmeno));
            ASSERT_NE(b, nullptr) << p.jmeno;
            EXPECT_EQ(b->isEnabled(), ((p.rezimy >> r.rezim) & 1u) != 0) << p.jmeno;
        }
        for (auto* sub : m.MainMenu_vodorovne()->findChildren<TqxPopupMenu*>()) {
            if (sub->objectName().startsWith(QLatin1String("PosledneOtevreneSouborySubMenu"))) {
                EXPECT_EQ(sub->menuAction()->isEnabled(), r.rezim <= reEditacePredlohy);
            }
        }
        // The page list stays only where pages are edited; the variables window goes for the wizard.
        EXPECT_EQ(m.JeZobrazenoNastrojoveOkno(noSeznamStranek), r.rezim <= reEditacePredlohy);
        if (r.rezim >= reEditaceSablony) {
            EXPECT_FALSE(m.JeZobrazenaKontrolaTestu());
        }
        if (r.rezim == rePruvodce) {
            EXPECT_FALSE(m.JeZobrazenSeznamPromennych());
        }
        // A run and template editing leave every field of the info panel empty, the master
        // page's too; page editing tells again that the test has none.
        auto* info = qobject_cast<TfrmInfoPanel*>(m.InfoPanel());
        ASSERT_NE(info, nullptr);
        for (int pole = 0; pole < 6; ++pole) {
            if (r.rezim == reBehTestu || r.rezim == reEditaceSablony) {
                EXPECT_EQ(info->Informace(pole), QString()) << pole;
            }
        }
        if (r.rezim == reEditaceStranek) {
            EXPECT_EQ(info->Informace(5), m.Dokument().PredlohaExistuje() ? QStringLiteral("ano") : QStringLiteral("ne"));
        }
    }
    // Leaving a mode for good puts the page list back as the author had it.
    m.NastavRezim(reEditaceStranek);
    EXPECT_TRUE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
    EXPECT_TRUE(m.PaletaTlacitko(4)->isEnabled());
}

TEST_F(Rezimy, TheEditingActionsSwitchBetweenPagesAndTheMasterPageWhichIsMadeWhenMissing)
{
    TfrmMain& m = Spust();
    ASSERT_FALSE(m.Dokument().PredlohaExistuje());
    ASSERT_FALSE(m.Dokument().JeZmenen());
    EXPECT_TRUE(A("Action_EditovatStrankyTestu")->isChecked());
    A("Action_EditovatPredlohuStranek")->trigger();
    EXPECT_EQ(m.RezimEditoru, reEditacePredlohy);
    EXPECT_TRUE(A("Action_EditovatPredlohuStranek")->isChecked());
    EXPECT_FALSE(A("Action_EditovatStrankyTestu")->isChecked());
    EXPECT_TRUE(m.Dokument().PredlohaExistuje());
    EXPECT_TRUE(m.Dokument().JeZmenen());
    ASSERT_NE(m.Kontejner().Predloha(), nullptr);
    QWidget* predloha = m.Kontejner().Predloha()->Stranka.get();
    EXPECT_TRUE(predloha->isVisible());
    // Buttons and countdowns go on the master page only at the expert level.
    EXPECT_FALSE(m.PaletaTlacitko(5)->isEnabled());
    A("Action_EditovatStrankyTestu")->trigger();
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_FALSE(predloha->isVisible());
    EXPECT_FALSE(A("Action_EditovatPredlohuStranek")->isChecked());
    EXPECT_TRUE(A("Action_EditovatStrankyTestu")->isChecked());
    m.NastavUrovenOvladani(uoExpert);
    A("Action_EditovatPredlohuStranek")->trigger();
    EXPECT_TRUE(m.PaletaTlacitko(5)->isEnabled());
    EXPECT_TRUE(m.PaletaTlacitko(10)->isEnabled());
    EXPECT_FALSE(m.PaletaTlacitko(9)->isEnabled()) << "no edit line on the master page";
    EXPECT_EQ(m.Kontejner().Predloha()->Stranka.get(), predloha) << "the master page is made once";
}

// The page list learns the mode: while the master page is edited it shows its text instead of the
// rows, so a double-click where a row stood opens no page of the test under the master page's
// rules; back on the pages the rows are there again and the double-click opens the page.
TEST_F(Rezimy, OnTheMasterPageThePageListShowsItsTextAndADoubleClickOpensNoPage)
{
    TfrmMain& m = SpustSTestem();
    ASSERT_TRUE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(seznam, nullptr);
    auto* radky = seznam->findChild<QTreeView*>(QStringLiteral("ListView1"));
    auto* text = seznam->findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_NE(radky, nullptr);
    ASSERT_NE(text, nullptr);
    TdesignStranka* druha = m.NajdiStranku(QStringLiteral("Druha"));
    ASSERT_NE(druha, nullptr);
    m.SchovejStranku(QStringLiteral("Druha"));
    ASSERT_FALSE(druha->isVisible());
    // The middle of the page's row, in the window's coordinates.
    auto mistoRadku = [&] {
        const QModelIndex i = seznam->Model()->index(seznam->Model()->Radek(QStringLiteral("Druha")), 0);
        return radky->viewport()->mapTo(seznam, radky->visualRect(i).center());
    };
    auto dvojklik = [seznam](QPoint kde) {
        QWidget* pod = seznam->childAt(kde);
        ASSERT_NE(pod, nullptr);
        // Its first click, then the second one that makes it double.
        QTest::mouseClick(pod, Qt::LeftButton, {}, pod->mapFrom(seznam, kde));
        QTest::mouseDClick(pod, Qt::LeftButton, {}, pod->mapFrom(seznam, kde));
    };
    const QPoint kde = mistoRadku();

    A("Action_EditovatPredlohuStranek")->trigger();
    ASSERT_EQ(m.RezimEditoru, reEditacePredlohy);
    EXPECT_EQ(seznam->Rezim(), reEditacePredlohy);
    EXPECT_FALSE(radky->isVisible());
    EXPECT_TRUE(text->isVisible());
    dvojklik(kde);
    EXPECT_FALSE(druha->isVisible());
    EXPECT_NE(m.AktivniStranka, druha);
    EXPECT_EQ(m.RezimEditoru, reEditacePredlohy);

    A("Action_EditovatStrankyTestu")->trigger();
    ASSERT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_TRUE(radky->isVisible());
    EXPECT_FALSE(text->isVisible());
    dvojklik(mistoRadku());
    EXPECT_TRUE(druha->isVisible());
}

TEST_F(Rezimy, PagesShownBeforeALeaveAreShownAgainAndTheActiveOneGetsTheFocus)
{
    TfrmMain& m = Spust();
    std::vector<TdesignStranka*> stranky;
    for (const char* jmeno : {"A", "B", "C"}) {
        auto stranka = std::make_unique<TdesignStranka>(m);
        stranka->setObjectName(QString::fromLatin1(jmeno));
        stranky.push_back(stranka.get());
        m.Kontejner().PridejStranku(std::move(stranka));
    }
    TdesignStranka* a = stranky[0];
    TdesignStranka* b = stranky[1];
    TdesignStranka* c = stranky[2];
    a->show();
    b->show();
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.AktivniStranka == b; }, 2000));

    // Leaving page editing hides every page and remembers which were shown and which was active.
    m.NastavRezim(reEditaceSablony);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(a->PriNavratu, TdesignStranka::TNavrat::Zobrazena);
    EXPECT_EQ(b->PriNavratu, TdesignStranka::TNavrat::Aktivni);
    EXPECT_EQ(c->PriNavratu, TdesignStranka::TNavrat::Schovana);

    // Meanwhile another page takes the focus; back in page editing the remembered one has it.
    a->show();
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.AktivniStranka == a; }, 2000));
    a->hide();
    m.NastavRezim(reEditaceStranek);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
    for (TdesignStranka* s : {a, b, c})
        EXPECT_EQ(s->PriNavratu, TdesignStranka::TNavrat::Schovana) << s->objectName().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.AktivniStranka == b; }, 2000));

    // Entering the mode in force runs its leave routine first: the pages come back as they were.
    m.NastavRezim(reEditaceStranek);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
    m.AktivniStranka = nullptr;
}

// ---------------------------------------------------------------- control levels

TEST_F(Rezimy, EachLevelHidesItsActionsAndTheBeginnerForcesTheSimpleSettings)
{
    TfrmMain& m = Spust();
    struct Viditelnost {
        const char* jmeno;
        bool uroven[3];
    };
    const Viditelnost tabulka[] = {
        {"Action_UkazInfoPanel", {false, true, true}},
        {"Action_SablonyStranek", {false, false, true}},
        {"Action_UlozitStrankuJakoSablonu", {false, false, true}},
        {"Action_Prostredi_Nacti", {false, true, true}},
        {"Action_Prostredi_Uloz", {false, true, true}},
        {"Action_HlOkno_VzdyNavrchu", {false, true, true}},
        {"Action_OddelovacVSubMenuHlOkno", {false, true, true}},
        {"Action_OddelovacVSubMenuProstredi", {false, true, true}},
        {"Action_SubMenuInformacniPanel", {false, true, true}},
        {"Action_SehratDohromady", {false, true, true}},
        {"Action_NastrojoveListySubMenu", {false, true, true}},
        {"Action_EditovatPredlohuStranek", {false, true, true}},
        {"Action_EditovatStrankyTestu", {false, true, true}},
        {"Action_OdstranitPredlohuStranek", {false, true, true}},
        {"Action_NahratStranku", {false, true, true}},
        {"Action_UlozitStranku", {false, true, true}},
        {"Action_UlozitStrankuJako", {false, true, true}},
        {"Action_RunTest", {true, true, true}},
        {"Action_UkazSeznamPromennych", {true, true, true}},
    };
    const char* urovne[3] = {"Action_UrovenOvladaniZacatecnik", "Action_UrovenOvladaniStandard",
                             "Action_UrovenOvladaniExpert"};
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m.SeznamPromennych());
    ASSERT_NE(promenne, nullptr);
    // Settings the beginner level will force back.
    auto nastavNeobvykle = [&m] {
        m.NastavChovaniOken(fbhMagnetic);
        m.NastavUmisteniInfoPanelu(true);
        m.ZobrazNastrojoveOkno(noInfoPanel, false);
        m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.OznacovatKomponentyPredlohy = false; });
        m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.ZnazorneniRidicichStruktur = 1; });
        m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VzhledPrazdnehoPolickaDefPrechodu = 0; });
        m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.PrechodyNoveUmisteneStrankyRozvijetINahoru = true; });
        m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.PrechodyKreslitHraniciDvouSloupcu = true; });
    };
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(seznam, nullptr);
    auto* formatZobrazeni = seznam->findChild<QAction*>(QStringLiteral("Action_FormatZobrazeni"));
    auto* strucne = seznam->findChild<QAction*>(QStringLiteral("Action_Strucne"));
    ASSERT_NE(formatZobrazeni, nullptr);
    ASSERT_NE(strucne, nullptr);
    auto* info = qobject_cast<TfrmInfoPanel*>(m.InfoPanel());
    ASSERT_NE(info, nullptr);
    for (int uroven : {2, 0, 1, 2}) {
        SCOPED_TRACE(uroven);
        nastavNeobvykle();
        // The author chooses the brief page list where the level in force offers the choice.
        const bool zvolenoStrucne = formatZobrazeni->isVisible();
        if (zvolenoStrucne)
            strucne->trigger();
        m.NastavRezim(reEditacePredlohy);
        A(urovne[uroven])->trigger();
        EXPECT_EQ(m.UrovenOvladani, uroven);
        EXPECT_TRUE(A(urovne[uroven])->isChecked());
        EXPECT_EQ(promenne->UrovenOvladani(), uroven);
        EXPECT_EQ(info->UrovenOvladani(), uroven);
        EXPECT_EQ(seznam->UrovenOvladani(), uroven);
        // The beginner's page list is detailed, without the choice; the others keep what was chosen.
        const bool strucny = zvolenoStrucne && uroven != uoZacatecnik;
        EXPECT_EQ(formatZobrazeni->isVisible(), uroven != uoZacatecnik);
        EXPECT_EQ(seznam->FormatZobrazeni(), strucny ? 1 : 3);
        EXPECT_EQ(seznam->findChild<QTreeView*>(QStringLiteral("ListView1"))->isColumnHidden(1), strucny);
        EXPECT_EQ(m.RezimEditoru, reEditaceStranek) << "a new level returns to page editing";
        for (const Viditelnost& v : tabulka) {
            EXPECT_EQ(A(v.jmeno)->isVisible(), v.uroven[uroven]) << v.jmeno;
            EXPECT_EQ(A(v.jmeno)->property("Tag").toInt(), v.uroven[uroven] ? 0 : 2) << v.jmeno;
        }
        const bool zacatecnik = uroven == uoZacatecnik;
        EXPECT_EQ(m.ChovaniOken, zacatecnik ? fbhStandard : fbhMagnetic);
        EXPECT_EQ(m.InfoPanelPlovouci, !zacatecnik);
        EXPECT_EQ(m.JeZobrazenoNastrojoveOkno(noInfoPanel), zacatecnik);
        if (zacatecnik) {
            EXPECT_EQ(m.InfoPanel()->parentWidget(), m.pnlBottom());
        }
        EXPECT_EQ(m.NastaveniNavrhu().OznacovatKomponentyPredlohy, zacatecnik);
        EXPECT_EQ(m.NastaveniNavrhu().ZnazorneniRidicichStruktur, zacatecnik ? 0 : 1);
        EXPECT_EQ(m.NastaveniNavrhu().VzhledPrazdnehoPolickaDefPrechodu, zacatecnik ? 2 : 0);
        EXPECT_EQ(m.NastaveniNavrhu().PrechodyNoveUmisteneStrankyRozvijetINahoru, !zacatecnik);
        EXPECT_EQ(m.NastaveniNavrhu().PrechodyKreslitHraniciDvouSloupcu, !zacatecnik);
    }

    // An element hidden for good stays hidden whatever level shows its fellows.
    m.NastavUrovenOvladani(uoStandard);
    SkryjPrvekNavzdy(A("Action_SablonyStranek"));
    m.NastavUrovenOvladani(uoExpert);
    EXPECT_FALSE(A("Action_SablonyStranek")->isVisible());
    EXPECT_TRUE(A("Action_UlozitStrankuJakoSablonu")->isVisible());

    // The level in force again changes nothing, not even the mode.
    m.NastavRezim(reEditacePredlohy);
    A("Action_UrovenOvladaniExpert")->trigger();
    EXPECT_EQ(m.RezimEditoru, reEditacePredlohy);
}

// ---------------------------------------------------------------- the run

TEST_F(Rezimy, TheSaveQuestionGatesTheRunWhichTakesTheEditKeysUntilItEnds)
{
    TfrmMain& m = SpustSTestem();
    ASSERT_EQ(m.RezimEditoru, reEditaceStranek);
    QSignalSpy konec(m.TestLauncher, &TTestLauncher::OnFinished);
    m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.PredPustenimUlozitTest = false; });
    m.Dokument().OznacZmenu();
    {
        // "Ne": nothing is saved and nothing runs.
        MessageCatcher zpravy(mrNo);
        F9();
        EXPECT_EQ(zpravy.Messages, (QStringList{Texty::sPredSpustenimUlozit, Texty::sTestNelzeSpustit}));
        EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
        EXPECT_EQ(konec.count(), 0);
        EXPECT_TRUE(m.Dokument().JeZmenen());
    }
    QFile::remove(soubor);
    MessageCatcher zpravy(mrYes);
    QString textOdpovedi;
    KrokyBehu kroky(m.TestLauncher, {
        [&] {
            EXPECT_EQ(m.RezimEditoru, reBehTestu);
            EXPECT_EQ(m.windowTitle(), QStringLiteral("Quilora - běžící test"));
            for (const char* a : {"Action_Delete", "Action_Paste", "Action_Cut", "Action_Copy"})
                EXPECT_TRUE(A(a)->shortcut().isEmpty()) << a;
            EXPECT_FALSE(m.PaletaTlacitko(3)->isEnabled());
            EXPECT_TRUE(A("Action_StopTest")->isEnabled());
            EXPECT_FALSE(A("Action_RunTest")->isEnabled());
            // The Delete key in the pupil's edit line is the pupil's.
            auto* edit = m.TestLauncher->AktualniStranka()->findChild<TrtEdit*>(QStringLiteral("Odpoved"));
            ASSERT_NE(edit, nullptr);
            QTest::keyClicks(edit, QStringLiteral("abc"));
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClick(edit, Qt::Key_Delete);
            textOdpovedi = edit->text();
            // Closing the editor is refused while the test runs.
            EXPECT_FALSE(m.close());
            EXPECT_TRUE(m.isVisible());
        },
        [&] {
            ASSERT_NE(Tlacitko(QStringLiteral("Dalsi")), nullptr);
            Tlacitko(QStringLiteral("Dalsi"))->click();
        },
        [&] {
            EXPECT_EQ(m.TestLauncher->AktualniStranka()->objectName(), QStringLiteral("Druha"));
            ASSERT_NE(Tlacitko(QStringLiteral("Konec")), nullptr);
            Tlacitko(QStringLiteral("Konec"))->click();
        },
    });
    F9();
    EXPECT_EQ(kroky.Hotovo, 3u);
    EXPECT_EQ(textOdpovedi, QStringLiteral("bc"));
    EXPECT_EQ(zpravy.Messages, (QStringList{Texty::sPredSpustenimUlozit, Texty::sNejprveUkonceteBehTestu}));
    // The save went to the test's own file before the run read it.
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_FALSE(m.Dokument().JeZmenen());
    // The end of the run: page editing again, the edit keys back, the launcher emptied.
    EXPECT_EQ(konec.count(), 1);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Quilora - editace stránek"));
    EXPECT_EQ(A("Action_Delete")->shortcut(), QKeySequence(QStringLiteral("Del")));
    EXPECT_EQ(A("Action_Paste")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(A("Action_Cut")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_EQ(A("Action_Copy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_TRUE(m.PaletaTlacitko(3)->isEnabled());
    EXPECT_FALSE(m.TestLauncher->TestNahran());
    EXPECT_TRUE(m.close());
}

TEST_F(Rezimy, ANeverSavedTestAsksForItsFileEvenWhenSavingWithoutAsking)
{
    TfrmMain& m = Spust();
    ASSERT_TRUE(m.NastaveniNavrhu().PredPustenimUlozitTest);
    ASSERT_TRUE(m.Dokument().JmenoSouboru().isEmpty());
    QSignalSpy konec(m.TestLauncher, &TTestLauncher::OnFinished);
    int dotazu = 0;
    Dialogy.Na<QFileDialog>([&dotazu](QFileDialog& d) {
        ++dotazu;
        QTimer::singleShot(0, &d, &QFileDialog::reject);
    }, QStringLiteral("qxTestSaveDialog"));
    MessageCatcher zpravy;
    F9();
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sTestNelzeSpustit});
    EXPECT_EQ(konec.count(), 0);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);

    // Named now: it is saved and runs, and a new test without a first page ends at once with
    // the launcher's report, back in page editing.
    const QString novy = slozka.filePath(QStringLiteral("novy.tst"));
    Dialogy.Na<QFileDialog>([&dotazu, novy](QFileDialog& d) {
        ++dotazu;
        QTimer::singleShot(0, &d, [&d, novy] {
            d.selectFile(novy);
            static_cast<QDialog&>(d).accept();
        });
    }, QStringLiteral("qxTestSaveDialog"));
    zpravy.Messages.clear();
    F9();
    EXPECT_EQ(dotazu, 2);
    // The form chosen in the dialog gives the extension.
    EXPECT_TRUE(m.Dokument().JmenoSouboru().startsWith(slozka.filePath(QStringLiteral("novy.")))) << m.Dokument().JmenoSouboru().toStdString();
    EXPECT_TRUE(QFile::exists(m.Dokument().JmenoSouboru()));
    EXPECT_EQ(konec.count(), 1);
    ASSERT_EQ(zpravy.Messages.size(), 1);
    EXPECT_TRUE(zpravy.Messages[0].endsWith(Texty::sNeniPrvniStranka)) << zpravy.Messages[0].toStdString();
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_EQ(A("Action_Delete")->shortcut(), QKeySequence(QStringLiteral("Del")));
}

TEST_F(Rezimy, ASavedFileThatFailsToLoadLeavesTheEditorInPageEditingAndClosable)
{
    TfrmMain& m = SpustSTestem();
    ASSERT_FALSE(m.Dokument().JeZmenen());
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a test");
    }
    QSignalSpy konec(m.TestLauncher, &TTestLauncher::OnFinished);
    MessageCatcher zpravy;
    F9();
    ASSERT_EQ(zpravy.Messages.size(), 1);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_EQ(A("Action_Delete")->shortcut(), QKeySequence(QStringLiteral("Del")));
    EXPECT_FALSE(m.TestLauncher->TestNahran());
    EXPECT_EQ(konec.count(), 0);
    EXPECT_TRUE(m.close());
}

TEST_F(Rezimy, TheStopCommandEndsTheRunAndTheToolWindowsFollowIt)
{
    TfrmMain& m = SpustSTestem();
    // The expert may change a value while the test runs.
    m.NastavUrovenOvladani(uoExpert);
    A("Action_UkazSeznamPromennych")->trigger();
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m.SeznamPromennych());
    ASSERT_NE(promenne, nullptr);
    ASSERT_TRUE(m.JeZobrazenSeznamPromennych());
    auto hodnota = [promenne](const char* jmeno) {
        const int i = promenne->Model()->IndexJmena(QString::fromLatin1(jmeno));
        return i < 0 ? QStringLiteral("<none>") : promenne->Model()->Radek(i).Hodnota;
    };
    QSignalSpy konec(m.TestLauncher, &TTestLauncher::OnFinished);
    MessageCatcher zpravy;
    int sloupecVPrechodech = -1;
    KrokyBehu kroky(m.TestLauncher, {
        [&] {
            EXPECT_TRUE(m.JeZobrazenSeznamPromennych());
            EXPECT_EQ(promenne->Rezim(), rpAktualniHodnoty);
            EXPECT_FALSE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
            Tlacitko(QStringLiteral("Dalsi"))->click();
        },
        [&] {
            // The window follows the run's assignments.
            EXPECT_EQ(hodnota("POCET"), QStringLiteral("1"));
            // The transitions open as the viewer, marking where the run is.
            A("Action_DefinicePrechodu")->trigger();
            ASSERT_TRUE(m.JeZobrazenaEditacePrechodu());
            auto* prechody = qobject_cast<TfrmEditacePrechodu*>(m.EditacePrechodu());
            ASSERT_NE(prechody, nullptr);
            EXPECT_EQ(prechody->Rezim(), 0);
            sloupecVPrechodech = prechody->Definice().AktualniSloupec;
            // The author sets the count to 5 in the window; the test goes on with it.
            promenne->VyberRadek(promenne->Model()->IndexJmena(QStringLiteral("POCET")));
            zpravy.Odpovez<TdlgZmenaHodnotyPromenne>([](TdlgZmenaHodnotyPromenne& d) {
                d.edtHodnotaR()->setText(QStringLiteral("5"));
                QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
            });
            promenne->Action_ZmenHodnotuPromenne()->trigger();
            Tlacitko(QStringLiteral("Pridej"))->click();
        },
        [&] {
            EXPECT_EQ(hodnota("POCET"), QStringLiteral("15"));
            A("Action_StopTest")->trigger();
        },
    });
    F9();
    EXPECT_EQ(kroky.Hotovo, 3u);
    EXPECT_EQ(zpravy.Zodpovezeno, 1) << "the value was changed in its dialog";
    EXPECT_EQ(sloupecVPrechodech, 2) << "the viewer marks the page the run shows";
    EXPECT_EQ(konec.count(), 1);
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    // After the run: the variables window edits the initial values, which the run left as they
    // were; the viewer is gone; the page list is back.
    EXPECT_EQ(promenne->Rezim(), rpEditace);
    EXPECT_TRUE(m.JeZobrazenSeznamPromennych());
    EXPECT_EQ(hodnota("POCET"), QStringLiteral("0"));
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noEditacePrechodu));
    EXPECT_TRUE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
}

} // namespace
