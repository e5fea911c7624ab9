// The editor's main window offscreen: its start with a new test of one empty page, its closing,
// the settings from "quilora.ini", the window-less rules of its size, page names and actions,
// the tool windows under the three window behaviours, the control level and the help.
#include "d_stranka.h"
#include "IniFile.h"
#include "MessageCatcher.h"
#include "Napoveda.h"
#include "ProhlizecNapovedy.h"
#include "NastrojovaOkna.h"
#include "b_promenne.h"
#include "b_stranka.h"
#include "d_stranka.h"
#include "frmMainAkce.h"
#include "KontejnerTestu.h"
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "frmSeznamStranekUnit.h"
#include "frmMainUnit.h"
#include "qxDock.h"
#include "TestLauncherUnit.h"
#include "qxMainMenu.h"
#include "qxToolButtonEx.h"
#include "TestFixtures.h"
#include "dlgProstrediUnit.h"
#include "qxPopupMenu.h"


#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    void TearDown() override
    {
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The main window shown, its deferred first step done.
    TfrmMain& Spust()
    {
        okno = std::make_unique<TfrmMain>(slozka.path());
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return *okno;
    }
    void ZapisIni(const QByteArray& obsah)
    {
        QFile f(QDir(slozka.path()).filePath(QStringLiteral("quilora.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    QTemporaryDir slozka;
    std::unique_ptr<TfrmMain> okno;
};

TEST_F(MainWindowTest, StartsWithANewTestOfOneEmptyPageInPageEditing)
{
    TfrmMain& m = Spust();
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Quilora - editace stránek"));
    EXPECT_TRUE(m.Dokument().TestOtevren());
    EXPECT_FALSE(m.Dokument().JeZmenen());
    EXPECT_TRUE(m.Dokument().JmenoSouboru().isEmpty());
    ASSERT_EQ(m.Kontejner().PocetStranek(), 1);
    EXPECT_EQ(m.Kontejner().Stranka(0).Jmeno(), QStringLiteral("Stranka1"));
    EXPECT_TRUE(m.Kontejner().Stranka(0).Stranka->isVisible());
    EXPECT_EQ(m.Dokument().PocetSloupcuPrechodu(), 8);
    EXPECT_EQ(m.Dokument().PocetRadkuPrechodu(), 10);
    EXPECT_GE(IndexPromenneVSeznamu(m.Dokument().Promenne(), QStringLiteral("BODY")), 0);
    EXPECT_NE(m.TestLauncher, nullptr);
    EXPECT_FALSE(m.PrvniZobrazeni);

    // The main window sits at the top left; the page list at the right screen edge.
    EXPECT_EQ(m.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_UkazSeznamStranek"))->isChecked());
    // The info panel lives in the main window's bottom panel, showing "ne" for the master page.
    QWidget* info = m.InfoPanel();
    EXPECT_EQ(info->parentWidget(), m.pnlBottom());
    EXPECT_TRUE(m.pnlBottom()->isVisible());
    ASSERT_NE(qobject_cast<TfrmInfoPanel*>(info), nullptr);
    EXPECT_EQ(qobject_cast<TfrmInfoPanel*>(info)->Informace(5), QStringLiteral("ne"));
    // The variables window and the test check are hidden: not made until they are opened.
    EXPECT_FALSE(m.JeZobrazenSeznamPromennych());
    EXPECT_FALSE(m.JeZobrazenaKontrolaTestu());
    // The horizontal menu with the arrow of the palette pressed.
    EXPECT_EQ(m.AktivniMenu(), m.MainMenu_vodorovne());
    EXPECT_TRUE(m.PaletaTlacitko(1)->isChecked());
    EXPECT_TRUE(m.PaletaTlacitko(5)->isEnabled());
}

// The main window knows its tool windows by pointer, not by what the windows report: the
// transition window is made on first use, a window freed by anyone is gone for the main window,
// and the next use makes a new one.
TEST_F(MainWindowTest, KnowsItsToolWindowsAndMakesTheTransitionsOnFirstUse)
{
    TfrmMain& m = Spust();
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noEditacePrechodu));
    m.ZobrazKontroluTestu(true);
    ASSERT_TRUE(m.NastrojoveOknoExistuje(noKontrolaTestu));
    EXPECT_TRUE(m.JeZobrazenaKontrolaTestu());
    QPointer<QWidget> prvni = m.KontrolaTestu();
    delete prvni.data();
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noKontrolaTestu));
    EXPECT_FALSE(m.JeZobrazenaKontrolaTestu());
    m.ZobrazKontroluTestu(true);
    EXPECT_TRUE(m.JeZobrazenaKontrolaTestu());
    EXPECT_NE(m.KontrolaTestu(), nullptr);
}

// The variables window and the test check are not shown at start, so they are not made then: each
// is made when the author first opens it, and opens where the layout put it, in its mode.
TEST_F(MainWindowTest, TheHiddenToolWindowsAreMadeWhenFirstOpenedWhereTheDefaultLayoutPutThem)
{
    TfrmMain& m = Spust();
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noSeznamPromennych));
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noKontrolaTestu));
    EXPECT_FALSE(m.Akce(QStringLiteral("Action_UkazSeznamPromennych"))->isChecked());
    EXPECT_FALSE(m.Akce(QStringLiteral("Action_UkazKontrolaTestu"))->isChecked());

    // The offscreen screen is narrower than 1024 pixels: the variables window does not fit beside
    // the page list and goes below it at the right screen edge, the test check below that one.
    const int obrazovka = QGuiApplication::primaryScreen()->geometry().width();
    ASSERT_LT(obrazovka, 1024);
    const QRect seznam = static_cast<TDockableForm*>(m.SeznamStranek())->ScreenBounds();
    const QRect promenneMisto(obrazovka - 282, seznam.bottom() + 2, 282, 180);
    const QRect kontrolaMisto(obrazovka - 420, promenneMisto.bottom() + 2, 420, 260);

    QTest::mouseClick(m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnPromenne")), Qt::LeftButton);
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m.SeznamPromennych());
    ASSERT_NE(promenne, nullptr);
    EXPECT_TRUE(promenne->isVisible());
    EXPECT_EQ(promenne->ScreenBounds(), promenneMisto);
    EXPECT_EQ(promenne->Rezim(), rpEditace);
    EXPECT_EQ(promenne->windowTitle(), QStringLiteral("Proměnné testu - editace"));
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_UkazSeznamPromennych"))->isChecked());
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noKontrolaTestu));

    m.Akce(QStringLiteral("Action_UkazKontrolaTestu"))->trigger();
    auto* kontrola = qobject_cast<TfrmKontrolaTestu*>(m.KontrolaTestu());
    ASSERT_NE(kontrola, nullptr);
    EXPECT_TRUE(kontrola->isVisible());
    // On this narrow screen the check's toolbar is wider than its default width, which the
    // window widens to as any check window given that place does.
    TfrmKontrolaTestu stejna(m);
    stejna.SetScreenBounds(kontrolaMisto);
    stejna.show();
    EXPECT_EQ(kontrola->ScreenBounds(), stejna.ScreenBounds());
    EXPECT_EQ(kontrola->ScreenBounds().topLeft(), kontrolaMisto.topLeft());
    EXPECT_TRUE(m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnKontrolaTestu"))->isChecked());
}

// Made while a test runs, the variables window shows the run's values; back in page editing,
// the initial values again.
TEST_F(MainWindowTest, TheVariablesWindowMadeDuringARunShowsTheCurrentValues)
{
    TfrmMain& m = Spust();
    m.NastavRezim(reBehTestu);
    ASSERT_FALSE(m.NastrojoveOknoExistuje(noSeznamPromennych));
    m.Akce(QStringLiteral("Action_UkazSeznamPromennych"))->trigger();
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m.SeznamPromennych());
    ASSERT_NE(promenne, nullptr);
    EXPECT_EQ(promenne->Rezim(), rpAktualniHodnoty);
    EXPECT_EQ(promenne->windowTitle(), QStringLiteral("Proměnné testu - aktuální hodnoty"));
    m.NastavRezim(reEditaceStranek);
    EXPECT_EQ(promenne->Rezim(), rpEditace);
}

// A layout restored at start gives the hidden windows their places, sizes and sticky states;
// made later, they stand there. Saved again before they were ever opened, the layout keeps them.
TEST_F(MainWindowTest, HiddenToolWindowsKeepTheirSavedPlacesUntilAndAfterTheyAreMade)
{
    ZapisIni("[Parametry]\r\nUkladatProstredi=1\r\n[Prostredi]\r\nChovaniOken=2\r\n"
             "SezPromennychZobrazen=0\r\nSezPromennychX=100\r\nSezPromennychY=150\r\nSezPromennychS=300\r\n"
             "SezPromennychV=220\r\nSezPromennychPrilepit=1\r\n"
             "KontrolaTestuZobrazen=0\r\nKontrolaTestuX=40\r\nKontrolaTestuY=380\r\nKontrolaTestuS=500\r\n"
             "KontrolaTestuV=200\r\n");
    struct Okno {
        TNastrojoveOkno okno;
        const char* klic;
        QRect misto;
        bool prilepit;
    };
    const Okno okna[] = {{noSeznamPromennych, "SezPromennych", QRect(100, 150, 300, 220), true},
                         {noKontrolaTestu, "KontrolaTestu", QRect(40, 380, 500, 200), false}};
    TfrmMain& m = Spust();
    for (const Okno& o : okna)
        EXPECT_FALSE(m.NastrojoveOknoExistuje(o.okno)) << o.klic;

    // Saved without ever being opened: the places read are the places written.
    m.UlozProstredi(QString());
    {
        const TIniFile ini(m.JmenoIniSouboru());
        for (const Okno& o : okna) {
            const QString k = QString::fromLatin1(o.klic);
            const QRect ulozene(ini.ReadInteger("Prostredi", k + "X", -1), ini.ReadInteger("Prostredi", k + "Y", -1),
                                ini.ReadInteger("Prostredi", k + "S", -1), ini.ReadInteger("Prostredi", k + "V", -1));
            EXPECT_EQ(ulozene, o.misto) << o.klic;
            EXPECT_EQ(ini.ReadInteger("Prostredi", k + "Zobrazen", -1), 0) << o.klic;
            EXPECT_EQ(ini.ReadInteger("Prostredi", k + "Prilepit", -1), o.prilepit ? 1 : 0) << o.klic;
        }
    }
    for (const Okno& o : okna)
        EXPECT_FALSE(m.NastrojoveOknoExistuje(o.okno)) << o.klic;

    // Opened now, each stands where the layout put it.
    QTest::mouseClick(m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnPromenne")), Qt::LeftButton);
    QTest::mouseClick(m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnKontrolaTestu")), Qt::LeftButton);
    for (const Okno& o : okna) {
        auto* f = qobject_cast<TMagneticDockableForm*>(m.NastrojoveOkno(o.okno));
        ASSERT_NE(f, nullptr) << o.klic;
        EXPECT_TRUE(f->isVisible()) << o.klic;
        EXPECT_EQ(f->ScreenBounds(), o.misto) << o.klic;
        EXPECT_EQ(f->Sticky(), o.prilepit) << o.klic;
        EXPECT_EQ(f->FormBehaviour(), fbhMagnetic) << o.klic;
    }
}

// A layout saved under a name before the windows were ever opened holds the places the default
// layout gave them.
TEST_F(MainWindowTest, ALayoutSavedBeforeTheHiddenWindowsWereOpenedHoldsTheirDefaultPlaces)
{
    TfrmMain& m = Spust();
    const int obrazovka = QGuiApplication::primaryScreen()->geometry().width();
    const QRect seznam = static_cast<TDockableForm*>(m.SeznamStranek())->ScreenBounds();
    const QRect promenneMisto(obrazovka - 282, seznam.bottom() + 2, 282, 180);
    m.UlozProstredi(QStringLiteral("Vychozi"));
    const TIniFile ini(m.JmenoIniSouboru());
    EXPECT_EQ(QRect(ini.ReadInteger("Vychozi-Prostredi", "SezPromennychX", -1),
                    ini.ReadInteger("Vychozi-Prostredi", "SezPromennychY", -1),
                    ini.ReadInteger("Vychozi-Prostredi", "SezPromennychS", -1),
                    ini.ReadInteger("Vychozi-Prostredi", "SezPromennychV", -1)),
              promenneMisto);
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noSeznamPromennych));
}

// A restored docking layout makes the windows its hosts hold, and docks them; a window no host
// holds and the layout hides stays unmade.
TEST_F(MainWindowTest, ARestoredDockingLayoutMakesTheWindowsItsHostHoldsAndNoOther)
{
    ZapisIni("[Parametry]\r\nUkladatProstredi=1\r\nChovaniOken=1\r\n[Prostredi]\r\nChovaniOken=1\r\n"
             "SezStranekZobrazen=1\r\nSezPromennychZobrazen=1\r\nKontrolaTestuZobrazen=0\r\n"
             "[CoinDockHosts]\r\nConjoinDockHost-1=ConjoinDockHost1\r\n"
             "[ConjoinDockHost-1]\r\nConjoinDockHostX=10\r\nConjoinDockHostY=200\r\nConjoinDockHostW=300\r\n"
             "ConjoinDockHostH=400\r\n"
             "[ConjoinDockHost-1-Contains]\r\n0=frmSeznamStranek\r\n1=frmSeznamPromennych\r\n");
    TfrmMain& m = Spust();
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noKontrolaTestu));
    ASSERT_TRUE(m.NastrojoveOknoExistuje(noSeznamPromennych));
    auto* promenne = static_cast<TDockableForm*>(m.SeznamPromennych());
    auto* seznam = static_cast<TDockableForm*>(m.SeznamStranek());
    ASSERT_NE(promenne->HostDockSite(), nullptr);
    EXPECT_EQ(promenne->HostDockSite(), seznam->HostDockSite());
    EXPECT_TRUE(m.JeZobrazenSeznamPromennych());
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_UkazSeznamPromennych"))->isChecked());
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsAndEndsTheProgram)
{
    TfrmMain& m = Spust();
    m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VelikostMrizky = 16; });
    QSignalSpy zavreno(&m, &TfrmMain::Zavreno);
    EXPECT_TRUE(m.close());
    EXPECT_EQ(zavreno.count(), 1);
    EXPECT_FALSE(m.Dokument().TestOtevren());
    const TIniFile ini(m.JmenoIniSouboru());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Parametry"), QStringLiteral("VelikostMrizky"), 0), 16);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Parametry")).first(), QStringLiteral("UrovenOvladani"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Prostredi")));
}

TEST_F(MainWindowTest, ClosingInMasterPageEditingReturnsToThePagesAndStornoKeepsEverything)
{
    TfrmMain& m = Spust();
    m.NastavRezim(reEditacePredlohy);
    ASSERT_NE(m.Dokument().DesignovaPredloha(), nullptr);
    m.Dokument().OznacZmenu();
    QSignalSpy zavreno(&m, &TfrmMain::Zavreno);
    {
        MessageCatcher storno(mrCancel);
        EXPECT_FALSE(m.close());
        ASSERT_EQ(storno.Messages.size(), 1);
        EXPECT_TRUE(storno.Messages[0].contains(QStringLiteral("uložit"))) << storno.Messages[0].toStdString();
    }
    EXPECT_EQ(zavreno.count(), 0);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_TRUE(m.Dokument().TestOtevren());
    EXPECT_TRUE(m.Dokument().JeZmenen());
    EXPECT_FALSE(QFile::exists(m.JmenoIniSouboru())) << "Storno writes nothing";
    // "Ne" closes without saving; then the settings are written.
    {
        MessageCatcher ne(mrNo);
        EXPECT_TRUE(m.close());
    }
    EXPECT_EQ(zavreno.count(), 1);
    EXPECT_TRUE(QFile::exists(m.JmenoIniSouboru()));
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileATestRunsOrTheWizardIsOpen)
{
    TfrmMain& m = Spust();
    MessageCatcher zpravy;
    QSignalSpy zavreno(&m, &TfrmMain::Zavreno);
    m.RezimEditoru = reBehTestu;
    EXPECT_FALSE(m.close());
    m.RezimEditoru = rePruvodce;
    EXPECT_FALSE(m.close());
    EXPECT_EQ(zpravy.Messages, (QStringList{QStringLiteral("Nejprve ukončete běh testu!"),
                                            QStringLiteral("Nejprve ukončete průvodce tvorbou testu!")}));
    EXPECT_EQ(zavreno.count(), 0);
    EXPECT_TRUE(m.Dokument().TestOtevren());
    // From master-page editing the editor returns to page editing first, then closes.
    m.RezimEditoru = reEditacePredlohy;
    EXPECT_TRUE(m.close());
    EXPECT_EQ(zavreno.count(), 1);
}

TEST_F(MainWindowTest, SettingsComeFromQuiloraIniWithDefaultsForWhatIsMissingOrBroken)
{
    ZapisIni("[Parametry]\r\nUrovenOvladani=2\r\nVelikostMrizky=500\r\nBarvaMrizky=16711680\r\n"
             "ZnazorneniRidicichStruktur=1\r\nChovaniOken=2\r\nMagnetickeOkrajeObrazovky=1\r\n"
             "PrechodyKdyKreslitSipkyMeziPropojkami=7\r\nAdresarTestu=C:\\testy\r\nMrizkaZobrazena=xyz\r\n"
             "[PosledneOtevreneSoubory]\r\nC:\\A.TST=0\r\nC:\\B.TPT=1\r\n");
    TfrmMain& m = Spust();
    EXPECT_EQ(m.UrovenOvladani, uoExpert);
    EXPECT_EQ(m.NastaveniNavrhu().VelikostMrizky, 128);
    EXPECT_EQ(m.NastaveniNavrhu().BarvaMrizky, 16711680);
    EXPECT_EQ(m.NastaveniNavrhu().ZnazorneniRidicichStruktur, 1);
    EXPECT_EQ(m.ChovaniOken, fbhMagnetic);
    EXPECT_TRUE(m.MagnetickeOkrajeObrazovky);
    EXPECT_EQ(m.NastaveniNavrhu().PrechodyKdyKreslitSipkyMeziPropojkami, 1); // out of range: the default
    EXPECT_EQ(m.AdresarTestu, QStringLiteral("C:\\testy"));
    EXPECT_TRUE(m.NastaveniNavrhu().MrizkaZobrazena); // not a number: the default
    EXPECT_EQ(m.PosledneOtevrene, (QStringList{QStringLiteral("C:\\A.TST"), QStringLiteral("C:\\B.TPT")}));
    // Applied through their setters: the tool windows are magnetic and snap to the screen.
    auto* seznam = static_cast<TMagneticDockableForm*>(m.SeznamStranek());
    EXPECT_EQ(seznam->FormBehaviour(), fbhMagnetic);
    EXPECT_TRUE(seznam->ScreenAttract.Active);
    EXPECT_EQ(m.FormBehaviour(), fbhMagnetic);
}

TEST_F(MainWindowTest, ADamagedIniGivesDefaultsForWhatItCannotReadAndClosingKeepsTheRest)
{
    // Bytes of no text encoding, a cut-off line and a value of control bytes among good lines.
    static const char obsah[] = "\xff\xfe\x00\x01garbage\r\n[Parametry]\r\nUrovenOvladani=2\r\nVelikostMrizky=\x01\x02\r\n"
                                "BarvaMrizky=16711680\r\n[Uzivatel]\r\nPoznamka=zůstane\r\n[Nedokonceny\r\nbez rovnitka\r\n";
    ZapisIni(QByteArray(obsah, sizeof(obsah) - 1));
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("quilora.ini"));
    TfrmMain& m = Spust();
    EXPECT_EQ(m.UrovenOvladani, uoExpert);
    EXPECT_EQ(m.NastaveniNavrhu().VelikostMrizky, 10);
    EXPECT_EQ(m.NastaveniNavrhu().BarvaMrizky, 16711680);
    m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VelikostMrizky = 12; });
    ASSERT_TRUE(m.close());
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zapsano = f.readAll();
    EXPECT_TRUE(zapsano.contains("VelikostMrizky=12")) << zapsano.toStdString();
    EXPECT_TRUE(zapsano.contains("bez rovnitka")) << zapsano.toStdString();
    // What it does not understand stays byte for byte, the line of no section before the first
    // one too (and with it the file's bytes of no text encoding, which keep it read as 1250).
    EXPECT_TRUE(zapsano.startsWith(QByteArray("\xff\xfe\x00\x01garbage\r\n[Parametry]\r\n", 26))) << zapsano.toStdString();
    EXPECT_TRUE(zapsano.contains("[Uzivatel]\r\nPoznamka=zůstane\r\n")) << zapsano.toStdString();
    const TIniFile ini(cesta);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Parametry"), QStringLiteral("VelikostMrizky"), QString()), QStringLiteral("12"));
    // The rewrite left no temporary file beside the program.
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), (QStringList{"quilora.ini"}));
}

TEST_F(MainWindowTest, APageOrderMadeInThePageListIsTheOrderTheTestIsSavedIn)
{
    TfrmMain& m = Spust();
    m.NovaPrazdnaStranka();
    m.NovaPrazdnaStranka();
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(seznam, nullptr);
    // The author drags the third page onto the first row.
    emit seznam->Model()->PresunutiPozadovano(2, 0);
    QCoreApplication::processEvents();
    auto poradi = [&m] {
        QStringList jmena;
        for (int i = 0; i < m.Dokument().PocetStranek(); ++i)
            jmena << m.Dokument().JmenoStranky(i);
        return jmena;
    };
    ASSERT_EQ(poradi(), (QStringList{"Stranka3", "Stranka1", "Stranka2"}));
    EXPECT_TRUE(m.Dokument().JeZmenen());
    // The test holds its pages in that order, and that is the order saved and read back.
    QStringList vTestu;
    for (int i = 0; i < m.Kontejner().PocetStranek(); ++i)
        vTestu << m.Kontejner().Stranka(i).Jmeno();
    EXPECT_EQ(vTestu, poradi());
    const QString soubor = QDir(slozka.path()).filePath(QStringLiteral("poradi.tpt"));
    ASSERT_TRUE(m.Kontejner().UlozZabalenyTest(soubor));
    m.ZavriTestBezDotazu();
    MessageCatcher zpravy;
    m.NahrajTest(soubor);
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
    EXPECT_EQ(poradi(), (QStringList{"Stranka3", "Stranka1", "Stranka2"}));
}

TEST_F(MainWindowTest, TheInfoPanelTakesTheWindowsLayoutAndTheEnvironmentKeepsItAndThePageListsFormat)
{
    TfrmMain& m = Spust();
    auto* info = qobject_cast<TfrmInfoPanel*>(m.InfoPanel());
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(info, nullptr);
    ASSERT_NE(seznam, nullptr);
    // The vertical window lays the panel out vertically and makes room for all of it below
    // the palette; the horizontal one back.
    for (std::uint8_t orientace : {1, 0}) {
        SCOPED_TRACE(orientace);
        m.NastavOrientaciOkna(orientace);
        EXPECT_EQ(info->Orientace(), orientace);
        EXPECT_EQ(info->height(), orientace == 1 ? 165 : 50);
        EXPECT_EQ(info->parentWidget(), m.pnlBottom());
        EXPECT_GE(m.pnlBottom()->height(), info->height());
    }
    // The panel's own layout and the page list's format go with the environment.
    info->NastavOrientaci(1);
    seznam->NastavFormatZobrazeni(1);
    const TProstredi ulozene = m.StavProstredi();
    EXPECT_EQ(ulozene.InfoPanelOrientace, 1);
    EXPECT_EQ(ulozene.SezStranekFormatZobrazeni, 1);
    info->NastavOrientaci(0);
    seznam->NastavFormatZobrazeni(3);
    m.PouzijProstredi(ulozene);
    EXPECT_EQ(info->Orientace(), 1);
    EXPECT_EQ(seznam->FormatZobrazeni(), 1);
}

TEST(TParametry, ReadingKeepsEveryValueInItsRange)
{
    QTemporaryDir slozka;
    const QString soubor = QDir(slozka.path()).filePath(QStringLiteral("quilora.ini"));
    struct Case {
        const char* radek;
        TParametry ocekavane;
    };
    auto s = [](auto zmena) {
        TParametry p;
        zmena(p);
        return p;
    };
    const Case cases[] = {
        {"", TParametry{}},
        {"VelikostMrizky=0", s([](TParametry& p) { p.VelikostMrizky = 1; })},
        {"VelikostMrizky=-5", s([](TParametry& p) { p.VelikostMrizky = 1; })},
        {"VelikostMrizky=129", s([](TParametry& p) { p.VelikostMrizky = 128; })},
        {"VelikostMrizky=24", s([](TParametry& p) { p.VelikostMrizky = 24; })},
        {"VelikostMrizky=abc", TParametry{}},
        {"UrovenOvladani=0", s([](TParametry& p) { p.UrovenOvladani = 0; })},
        {"UrovenOvladani=3", TParametry{}},
        {"ChovaniOken=1", s([](TParametry& p) { p.ChovaniOken = 1; })},
        {"ChovaniOken=9", TParametry{}},
        {"VzhledPrazdnehoPolickaDefPrechodu=0", s([](TParametry& p) { p.VzhledPrazdnehoPolickaDefPrechodu = 0; })},
        {"ZnazorneniRidicichStruktur=2", TParametry{}},
        {"StrankyNaJednomMiste=0", s([](TParametry& p) { p.StrankyNaJednomMiste = false; })},
        {"PredPustenimUlozitTest=0", s([](TParametry& p) { p.PredPustenimUlozitTest = false; })},
    };
    for (const Case& c : cases) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Parametry]\r\n") + c.radek + "\r\n");
        f.close();
        EXPECT_EQ(TParametry::Cti(TIniFile(soubor)), c.ocekavane) << c.radek;
    }
    // A file that cannot be read gives every default.
    EXPECT_EQ(TParametry::Cti(TIniFile(QDir(slozka.path()).filePath(QStringLiteral("chybi.ini")))), TParametry{});

    // Written and read back, every value survives.
    TParametry p;
    p.UrovenOvladani = 0;
    p.VelikostMrizky = 7;
    p.BarvaRamecku = 0x123456;
    p.AdresarSablon = QStringLiteral("\\moje sablony");
    p.ChovaniOken = 1;
    p.KvalitniNahledy = true;
    {
        TIniFile ini(soubor);
        ini.EraseSection(QStringLiteral("Parametry"));
        p.Zapis(ini);
    }
    EXPECT_EQ(TParametry::Cti(TIniFile(soubor)), p);
}

// ---- window-less rules ----

TEST(SpocitejVelikostOkna, TheHorizontalWidthIsAtLeast430AndOtherwiseTwoMoreThanTheToolbars)
{
    TVelikostOknaVstup v;
    v.Dok = QSize(300, 60);
    v.Listy[0] = {true, 0, QSize(150, 28)};
    v.Listy[1] = {true, 150, QSize(80, 28)};
    v.Listy[2] = {true, 230, QSize(60, 28)};
    v.Listy[3] = {true, 0, QSize(300, 32)};
    EXPECT_EQ(SpocitejVelikostOkna(v).Klient, QSize(430, 60));
    v.Listy[3].Velikost = QSize(500, 32);
    EXPECT_EQ(SpocitejVelikostOkna(v).Klient, QSize(502, 60));
    v.Listy[3].Velikost = QSize(428, 32);
    EXPECT_EQ(SpocitejVelikostOkna(v).Klient.width(), 430);
    v.Listy[3].Viditelna = false; // a hidden toolbar does not count
    v.Listy[2] = {true, 400, QSize(60, 28)};
    EXPECT_EQ(SpocitejVelikostOkna(v).Klient.width(), 462);
    // The info panel in the window adds the bottom panel.
    v.InfoPanelVOkne = true;
    v.InfoPanelVyska = 53;
    v.MalyTitulek = 15;
    v.RamDialogu = 3;
    const TVelikostOkna s = SpocitejVelikostOkna(v);
    EXPECT_EQ(s.VyskaDolnihoPanelu, 35);
    EXPECT_EQ(s.Klient.height(), 95);
}

TEST(SpocitejVelikostOkna, TheVerticalWindowHoldsTheTestToolbarBesideThePalette)
{
    TVelikostOknaVstup v;
    v.Orientace = 1;
    v.Dok = QSize(60, 400);
    v.Listy[0] = {true, 0, QSize(30, 200)};
    v.Listy[1] = {true, 200, QSize(30, 90)};
    v.Listy[2] = {true, 290, QSize(30, 60)};
    v.Listy[3] = {true, 0, QSize(37, 385)};
    // 60 < 30 + 37 - 2: the width becomes the sum + 2; the height the longest toolbar end + 2.
    EXPECT_EQ(SpocitejVelikostOkna(v).Klient, QSize(69, 387));
    v.InfoPanelVOkne = true;
    v.VyskaDolnihoPanelu = 165;
    EXPECT_EQ(SpocitejVelikostOkna(v).Klient.height(), 385 + 165 + 2);
}

TEST(DalsiVolneJmenoStranky, TakesTheFirstGapAfterStranka1)
{
    const struct {
        QStringList jmena;
        const char* dalsi;
    } cases[] = {
        {{}, "Stranka1"},
        {{"Stranka1", "Stranka2", "Stranka4"}, "Stranka3"},
        {{"Stranka2"}, "Stranka1"},
        {{"Stranka01", "Stranka1"}, "Stranka2"},
        {{"stranka5", "Stranka1"}, "Stranka2"},
        {{"Stranka1", "Uvod", "Stranka1", "Stranka2"}, "Stranka3"},
        {{"StrankaX", "Stranka0"}, "Stranka1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DalsiVolneJmenoStranky(c.jmena), QString::fromLatin1(c.dalsi)) << c.jmena.join(',').toStdString();
}

TEST(AkceJePovolena, WithNoTestOpenOnlyTheUnruledAndTheModes0To2ActionsWithoutATest)
{
    QStringList povolene;
    for (const TPopisAkceEditoru& p : PopisyAkciEditoru())
        if (p.Pravidlo && AkceJePovolena(p, {reZadny, false, false, false}))
            povolene << QString::fromLatin1(p.Jmeno);
    // Paste asks the clipboard besides (the updater does).
    EXPECT_EQ(povolene, (QStringList{"Action_NovyTest", "Action_NovyTestSPruvodcem", "Action_NahratTest",
                                     "Action_Paste", "Action_UkazSeznamStranek", "Action_UkazKontrolaTestu",
                                     "Action_UkazSeznamPromennych", "Action_Nastaveni", "Action_ProstrediSubMenu",
                                     "Action_RozlozeniOken_VratPuvodniStav", "Action_SablonyStranek",
                                     "Action_UrovenOvladaniSubMenu", "Action_UrovenOvladaniZacatecnik",
                                     "Action_UrovenOvladaniStandard", "Action_UrovenOvladaniExpert"}));
    EXPECT_EQ(PopisyAkciEditoru().size(), 63u);
}

TEST_F(MainWindowTest, MasterPageEditingKeepsSaveRunAndCheckButNotThePageFileActions)
{
    TfrmMain& m = Spust();
    m.NastavRezim(reEditacePredlohy);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Quilora - editace předlohy stránek"));
    for (const char* a : {"Action_UlozitTest", "Action_RunTest", "Action_ProvedKontroluTestu"})
        EXPECT_TRUE(m.Akce(QString::fromLatin1(a))->isEnabled()) << a;
    for (const char* a : {"Action_NovaStranka", "Action_NahratStranku", "Action_UlozitStranku"})
        EXPECT_FALSE(m.Akce(QString::fromLatin1(a))->isEnabled()) << a;
    // A run takes the edit shortcuts away and gives them back after it.
    m.NastavRezim(reBehTestu);
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_Delete"))->shortcut().isEmpty());
    EXPECT_FALSE(m.PaletaTlacitko(5)->isEnabled());
    m.NastavRezim(reEditaceStranek);
    EXPECT_EQ(m.Akce(QStringLiteral("Action_Delete"))->shortcut(), QKeySequence(QStringLiteral("Del")));
    EXPECT_EQ(m.Akce(QStringLiteral("Action_Copy"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_TRUE(m.PaletaTlacitko(5)->isEnabled());
}

// ---- layout, toolbars, behaviour, level ----

TEST_F(MainWindowTest, HidingAToolbarUnticksItsActionAndTheWindowFollows)
{
    TfrmMain& m = Spust();
    QAction* paleta = m.Akce(QStringLiteral("Action_UkazToolBarPaletaKomponent"));
    ASSERT_TRUE(paleta->isChecked());
    const int vyska = m.height();
    paleta->trigger();
    EXPECT_TRUE(m.NastrojovaLista(3)->isHidden());
    EXPECT_FALSE(paleta->isChecked());
    EXPECT_LT(m.height(), vyska);
    paleta->trigger();
    EXPECT_FALSE(m.NastrojovaLista(3)->isHidden());
    EXPECT_EQ(m.height(), vyska);
    // Default places: Test, Stránka and Ladění in row 0 one after another, the palette in row 1.
    TqxDock* dock = m.qxMainDock();
    EXPECT_EQ(dock->Radek(m.NastrojovaLista(3)), 1);
    EXPECT_EQ(dock->Pozice(m.NastrojovaLista(1)), dock->Delka(m.NastrojovaLista(0)));
    EXPECT_EQ(dock->Pozice(m.NastrojovaLista(2)),
              dock->Delka(m.NastrojovaLista(0)) + dock->Delka(m.NastrojovaLista(1)));
}

TEST_F(MainWindowTest, TheVerticalLayoutUsesTheOneItemMenuAndTheDockAtTheLeft)
{
    TfrmMain& m = Spust();
    m.Akce(QStringLiteral("Action_HlOkno_svisle"))->trigger();
    EXPECT_EQ(m.HlavOknoOrientaceOkna, 1);
    EXPECT_EQ(m.AktivniMenu(), m.MainMenu_svisle());
    EXPECT_TRUE(m.MainMenu_svisle()->isVisible());
    EXPECT_FALSE(m.MainMenu_vodorovne()->isVisible());
    EXPECT_FALSE(m.qxMainDock()->Vodorovne());
    EXPECT_EQ(m.NastrojovaLista(0)->orientation(), Qt::Vertical);
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_HlOkno_svisle"))->isChecked());
    EXPECT_FALSE(m.Akce(QStringLiteral("Action_HlOkno_vodorovne"))->isChecked());
    EXPECT_GT(m.height(), m.width());
    m.Akce(QStringLiteral("Action_HlOkno_vodorovne"))->trigger();
    EXPECT_EQ(m.AktivniMenu(), m.MainMenu_vodorovne());
    EXPECT_GE(m.width(), 430);
}

TEST_F(MainWindowTest, SwitchingToDockingUndocksEveryToolWindowAndLeavesTheMainWindowStandard)
{
    TfrmMain& m = Spust();
    m.NastavChovaniOken(fbhDocking);
    EXPECT_EQ(m.FormBehaviour(), fbhStandard);
    EXPECT_FALSE(m.DockingEnabled());
    auto* seznam = static_cast<TMagneticDockableForm*>(m.SeznamStranek());
    auto* promenne = static_cast<TMagneticDockableForm*>(m.SeznamPromennych());
    EXPECT_TRUE(seznam->DockingEnabled());
    promenne->show();
    TDockHost* host = seznam->DockClient(promenne, QPoint(seznam->width() / 2, seznam->height() / 2));
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(seznam->Floating());
    EXPECT_TRUE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
    // Closing one docked window leaves the host with one visible: the host hides and the
    // page list counts as not shown.
    QPointer<TDockHost> watch(host);
    m.NastavChovaniOken(fbhMagnetic);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 20000)) << "the emptied host is freed";
    EXPECT_TRUE(seznam->Floating());
    EXPECT_TRUE(promenne->Floating());
    EXPECT_EQ(seznam->FormBehaviour(), fbhMagnetic);
    EXPECT_EQ(m.FormBehaviour(), fbhMagnetic);
}

TEST_F(MainWindowTest, ShowingADockedWindowShowsItsHiddenHostFirst)
{
    TfrmMain& m = Spust();
    m.NastavChovaniOken(fbhDocking);
    auto* seznam = static_cast<TMagneticDockableForm*>(m.SeznamStranek());
    auto* kontrola = static_cast<TMagneticDockableForm*>(m.KontrolaTestu());
    kontrola->show();
    TDockHost* host = seznam->DockClient(kontrola, QPoint(2, seznam->height() / 2));
    ASSERT_NE(host, nullptr);
    m.ZobrazKontroluTestu(false);
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(m.Akce(QStringLiteral("Action_UkazKontrolaTestu"))->isChecked());
    m.ZobrazKontroluTestu(true);
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(m.JeZobrazenaKontrolaTestu());
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_UkazKontrolaTestu"))->isChecked());
}

// Whichever tool window is dropped onto whichever other, in whichever zone, with the target at
// a right-hand corner of the screen (the page list's default place is the top right one): the
// host holds what both forms need and its frame stays inside the screen's work area.
TEST_F(MainWindowTest, TheHostOfEveryPairOfToolWindowsAndZoneStaysOnTheScreen)
{
    TfrmMain& m = Spust();
    m.NastavChovaniOken(fbhDocking);
    m.NastavUmisteniInfoPanelu(true);
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    const TNastrojoveOkno okna[] = {noSeznamStranek, noInfoPanel, noKontrolaTestu, noSeznamPromennych};
    struct Zona {
        const char* jmeno;
        double x, y; // of the target's client area
    } zony[] = {{"centre", 0.5, 0.5}, {"left", 0.02, 0.5}, {"top", 0.5, 0.02}, {"right", 0.98, 0.5}, {"bottom", 0.5, 0.98}};
    for (const bool dole : {false, true})
        for (TNastrojoveOkno t : okna)
            for (TNastrojoveOkno d : okna) {
                if (t == d)
                    continue;
                auto* cil = static_cast<TDockableForm*>(m.NastrojoveOkno(t));
                auto* hosteny = static_cast<TDockableForm*>(m.NastrojoveOkno(d));
                for (const Zona& z : zony) {
                    SCOPED_TRACE(cil->objectName().toStdString() + " <- " + hosteny->objectName().toStdString() + " " +
                                 z.jmeno + (dole ? " bottom right" : " top right"));
                    m.ZobrazNastrojoveOkno(t, true);
                    m.ZobrazNastrojoveOkno(d, true);
                    ASSERT_TRUE(cil->Floating() && hosteny->Floating());
                    const QSize velikost = cil->frameGeometry().size();
                    cil->SetScreenBounds(QRect(QPoint(plocha.right() + 1 - velikost.width(),
                                                      dole ? plocha.bottom() + 1 - velikost.height() : plocha.top()),
                                               velikost));
                    const QPoint bod(int(cil->width() * z.x), int(cil->height() * z.y));
                    TDockHost* host = cil->DockClient(hosteny, bod);
                    ASSERT_NE(host, nullptr);
                    const QRect ram = host->frameGeometry();
                    EXPECT_TRUE(plocha.contains(ram))
                        << ram.x() << "," << ram.y() << " " << ram.width() << "x" << ram.height();
                    // All that the forms need, unless the work area itself is smaller: then all of
                    // it that the host's frame leaves.
                    const QSize ramHostu = ram.size() - host->size();
                    EXPECT_GE(host->width(), qMin(host->minimumSizeHint().width(), plocha.width() - ramHostu.width()));
                    EXPECT_GE(host->height(),
                              qMin(host->minimumSizeHint().height(), plocha.height() - ramHostu.height()));
                    QPointer<TDockHost> watch(host);
                    host->close();
                    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 20000)) << "the closed host is freed";
                }
            }
}

TEST_F(MainWindowTest, TheBeginnerLevelHidesActionsAndForcesTheStandardBehaviour)
{
    TfrmMain& m = Spust();
    m.NastavChovaniOken(fbhMagnetic);
    m.NastavUmisteniInfoPanelu(true);
    m.NastavRezim(reEditacePredlohy);
    m.Akce(QStringLiteral("Action_UrovenOvladaniZacatecnik"))->trigger();
    EXPECT_EQ(m.UrovenOvladani, uoZacatecnik);
    EXPECT_EQ(m.ChovaniOken, fbhStandard);
    EXPECT_FALSE(m.InfoPanelPlovouci);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    for (const char* a : {"Action_UkazInfoPanel", "Action_NahratStranku", "Action_EditovatPredlohuStranek",
                          "Action_SablonyStranek"})
        EXPECT_FALSE(m.Akce(QString::fromLatin1(a))->isVisible()) << a;
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_UrovenOvladaniZacatecnik"))->isChecked());

    // The level already set changes nothing, not even the toolbar places.
    TqxDock* dock = m.qxMainDock();
    dock->Umisti(m.NastrojovaLista(2), 0, 400);
    const int pozice = dock->Pozice(m.NastrojovaLista(2));
    m.NastavUrovenOvladani(uoZacatecnik);
    EXPECT_EQ(dock->Pozice(m.NastrojovaLista(2)), pozice);
    m.NastavUrovenOvladani(uoExpert);
    EXPECT_TRUE(m.Akce(QStringLiteral("Action_SablonyStranek"))->isVisible());
}

TEST_F(MainWindowTest, TheLevelIconSitsSixPixelsLeftOfTheMenuBarsEnd)
{
    TfrmMain& m = Spust();
    m.NastavUrovenOvladani(uoExpert);
    TqxMainMenu* bar = m.MainMenu_vodorovne();
    const QImage shot = bar->grab().toImage();
    const QRect misto = m.MistoIkonyUrovne();
    EXPECT_EQ(misto.x() + misto.width(), bar->width() - 6);
    EXPECT_EQ(misto.size(), QSize(14, 14));
    // The third icon of the list (expert) is what the bar shows there.
    const QImage ikona = m.ImageList_ikonyTitPruh()->Image(2).toImage();
    int porovnano = 0;
    for (int y = 0; y < ikona.height(); ++y)
        for (int x = 0; x < ikona.width(); ++x)
            if (ikona.pixelColor(x, y).alpha() == 255) {
                EXPECT_EQ(shot.pixelColor(misto.topLeft() + QPoint(x, y)), ikona.pixelColor(x, y)) << x << "," << y;
                ++porovnano;
            }
    EXPECT_GT(porovnano, 40);
}

TEST_F(MainWindowTest, HelpOpensTheContextsPageOrSaysTheFileIsMissing)
{
    TfrmMain& m = Spust();
    {
        MessageCatcher zpravy;
        m.Akce(QStringLiteral("Action_Obsah"))->trigger();
        ASSERT_EQ(zpravy.Messages.size(), 1);
        EXPECT_TRUE(zpravy.Messages[0].startsWith(QStringLiteral("Soubor nápovědy '")));
        EXPECT_TRUE(zpravy.Messages[0].contains(QStringLiteral("Quilora.html")));
    }
    QFile f(QDir(slozka.path()).filePath(QStringLiteral("Quilora.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Obsah</h1><a name=\"kontext43\"></a><h2>Otevření testu</h2></body></html>");
    f.close();
    MessageCatcher zpravy;
    m.ZobrazNapovedu(43);
    EXPECT_TRUE(zpravy.Messages.isEmpty());
    ASSERT_NE(m.Napoveda().Okno(), nullptr);
    EXPECT_TRUE(m.Napoveda().Okno()->isVisible());
    EXPECT_EQ(m.Napoveda().Okno()->Kontext(), 43);
    EXPECT_TRUE(m.Napoveda().Okno()->toPlainText().contains(QStringLiteral("Otevření testu")));
}

TEST_F(MainWindowTest, PageNamesMayNotCollideWithPagesOrTheWindowsOwnParts)
{
    TfrmMain& m = Spust();
    QString zprava;
    EXPECT_TRUE(m.JePlatneJmenoStranky(QStringLiteral("Uvod"), zprava));
    const struct {
        QString jmeno;
        QString zprava;
    } chybne[] = {
        {QString(33, QLatin1Char('a')), QStringLiteral("'%1' není platné jméno stránky!").arg(QString(33, QLatin1Char('a')))},
        {QStringLiteral("1strana"), QStringLiteral("'1strana' není platné jméno stránky!")},
        {QStringLiteral("_Predloha"), QStringLiteral("'_Predloha' není platné jméno stránky!")},
        {QStringLiteral("stranka1"), QStringLiteral("Stránka jménem 'stranka1' už v testu exituje!")},
        {QStringLiteral("action_novytest"), QStringLiteral("Stránka jménem 'action_novytest' už v testu exituje!")},
    };
    for (const auto& c : chybne) {
        EXPECT_FALSE(m.JePlatneJmenoStranky(c.jmeno, zprava)) << c.jmeno.toStdString();
        EXPECT_EQ(zprava, c.zprava);
    }
}

TEST_F(MainWindowTest, RenamingAPageRewritesItsPageAndReturnLines)
{
    TfrmMain& m = Spust();
    TDokumentTestu& d = m.Dokument();
    TdesignStranka* a = d.DesignovaStranka(0);
    a->SetName(QStringLiteral("A"));
    d.NastavPrechody({QStringLiteral("3,0,S,A,-1,-1"), QStringLiteral("5,1,N,A,-1,-1"), QStringLiteral("4,0,K,A,-1,-1"),
                      QStringLiteral("6,0,S,a,-1,-1")},
                     d.PocetSloupcuPrechodu(), d.PocetRadkuPrechodu());
    d.PrejmenujStranku(*a, QStringLiteral("B"));
    EXPECT_EQ(d.JmenoStranky(0), QStringLiteral("B"));
    EXPECT_EQ(d.IndexStranky(QStringLiteral("b")), 0);
    // Lines of pages and returns that name the page exactly follow; others stay.
    EXPECT_EQ(d.Prechody(), (QStringList{QStringLiteral("3,0,S,B,-1,-1"), QStringLiteral("5,1,N,B,-1,-1"),
                                         QStringLiteral("4,0,K,A,-1,-1"), QStringLiteral("6,0,S,a,-1,-1")}));
}

// ---- the program ----

TEST(Quilora, StartsOffscreenWithANewTestAndEndsCleanly)
{
    const QString program = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");
    ASSERT_TRUE(QFile::exists(program));
    QTemporaryDir slozka;
    const QString kopie = QDir(slozka.path()).filePath(QStringLiteral("quilora"));
    ASSERT_TRUE(QFile::copy(program, kopie));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILORA_EXIT_AFTER_START"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(kopie, {});
    ASSERT_TRUE(p.waitForFinished(60000)) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Closing wrote the settings beside the program.
    const TIniFile ini(QDir(slozka.path()).filePath(QStringLiteral("quilora.ini")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Parametry"), QStringLiteral("UrovenOvladani"), -1), 1);
}

// Runs the copy of quilora in `slozka` the ordinary way: it starts, opens `test` when given, and
// closes as the author would.
void SpustQuiloru(const QString& program, const QString& test)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILORA_EXIT_AFTER_START"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(program, test.isEmpty() ? QStringList() : QStringList{test});
    ASSERT_TRUE(p.waitForFinished(60000)) << test.toStdString();
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(QuiloraRestarts, ALayoutSavedUnderANameTheSettingsAndTheRecentTestsOutliveTwoRunsOfTheProgram)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString program = QDir(slozka.path()).filePath(QStringLiteral("quilora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora"), program));
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("Uvod");
    t.Pages = {uvod};
    t.Transitions = {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
    const QString prvni = fixtures::WriteTpt(t, slozka.path(), QStringLiteral("prvni"));
    const QString druhy = fixtures::WriteTst(t, slozka.path(), QStringLiteral("druhy"));

    // The author lays the windows out, saves the layout under a name, sets the grid and ends.
    auto spust = [&slozka] {
        auto okno = std::make_unique<TfrmMain>(slozka.path());
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return okno;
    };
    {
        auto m = spust();
        m->ZobrazNastrojovouListu(1, false);
        m->ZobrazSeznamPromennych(true);
        m->NastavOrientaciOkna(1);
        FalesneDialogy dialogy;
        dialogy.Odpovez<TdlgUlozeniProstredi>([](TdlgUlozeniProstredi& d) {
            d.ComboBoxJmeno()->setEditText(QStringLiteral("Moje"));
            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        });
        m->Akce(QStringLiteral("Action_Prostredi_Uloz"))->trigger();
        EXPECT_EQ(dialogy.Zodpovezeno, 1);
        m->UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VelikostMrizky = 24; });
        EXPECT_TRUE(m->close());
    }
    // The program runs twice, each time with a test of its own.
    SpustQuiloru(program, prvni);
    SpustQuiloru(program, druhy);

    // Started again, the editor has the grid, lists the two tests newest first and brings the
    // named layout back.
    auto m = spust();
    EXPECT_EQ(m->NastaveniNavrhu().VelikostMrizky, 24);
    EXPECT_EQ(m->HlavOknoOrientaceOkna, 0) << "the current layout is not kept unless the setting says so";
    auto* sub = m->findChild<TqxPopupMenu*>(QStringLiteral("PosledneOtevreneSouborySubMenu_vodorovne"));
    ASSERT_NE(sub, nullptr);
    QStringList polozky;
    for (QAction* a : sub->actions())
        polozky << a->iconText();
    EXPECT_EQ(polozky, (QStringList{druhy.toUpper(), prvni.toUpper()}));
    FalesneDialogy dialogy;
    dialogy.Odpovez<TdlgNacteniProstredi>([](TdlgNacteniProstredi& d) {
        ASSERT_EQ(d.ListBoxProstredi()->count(), 1);
        d.ListBoxProstredi()->setCurrentRow(0);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    m->Akce(QStringLiteral("Action_Prostredi_Nacti"))->trigger();
    EXPECT_EQ(dialogy.Zodpovezeno, 1);
    EXPECT_EQ(m->HlavOknoOrientaceOkna, 1);
    EXPECT_TRUE(m->NastrojovaLista(1)->isHidden());
    EXPECT_TRUE(m->JeZobrazenSeznamPromennych());
    // The older test opens from the menu by its upper-cased path.
    {
        MessageCatcher zpravy;
        sub->actions()[1]->trigger();
        EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
    }
    EXPECT_TRUE(m->Dokument().TestOtevren());
    EXPECT_EQ(m->Kontejner().PocetStranek(), 1);
    m->ZavriTestBezDotazu();
}

} // namespace
