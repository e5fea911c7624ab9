// Window layouts ("prostředí") in "quilora.ini": the sections an environment reads and writes,
// saved names, deletion, the two dialogs, the main window restoring a layout saved under a name,
// the recent tests in both menus, and settings, layouts and recent tests surviving two runs of
// the program.
#include "DockableFormUnit.h"
#include "IniFile.h"
#include "MessageCatcher.h"
#include "Prostredi.h"
#include "dlgProstrediUnit.h"
#include "frmMainUnit.h"
#include "qxDock.h"
#include "qxMainMenu.h"
#include "qxPopupMenu.h"

#include "QtPrinters.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

QString cestaIni(const QTemporaryDir& d)
{
    // The same quilora.ini name that the main window reads from its folder.
    return QDir(d.path()).filePath(QStringLiteral("quilora.ini"));
}

void zapis(const QString& soubor, const QByteArray& obsah)
{
    // A failed open ends only this helper, since gtest's ASSERT returns from the function it is
    // in; the caller carries on.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Sample layout for one window behaviour. Every behaviour sets the common fields; 1 (docking) adds
// undocked sizes and two dock hosts, and 2 (magnetic) adds the sticking flags. SezPromennych
// starts at x -20 to check negative places.
TProstredi ukazka(int chovani)
{
    TProstredi e;
    e.ChovaniOken = chovani;
    e.HlavOknoOrientaceOkna = 1;
    e.HlavOknoNaVrchu = true;
    e.HlavOkno = QRect(10, 20, 430, 90);
    e.Listy[1] = {false, 120, 0};
    e.Listy[3] = {true, 5, 2};
    e.SezStranek = {true, QRect(700, 0, 260, 200), 0, 0, false};
    e.SezStranekFormatZobrazeni = 1;
    e.InfoPanelOrientace = 1;
    e.InfoPanelPlovouci = false;
    e.KontrolaTestu = {false, QRect(400, 300, 543, 260), 0, 0, false};
    e.SezPromennych = {true, QRect(-20, 500, 282, 200), 0, 0, false};
    e.EditacePrechoduX = 33;
    e.EditacePrechoduS = 700;
    e.AktualizacePrechoduY = 44;
    if (chovani == 1) {
        e.SezStranek.UndockS = 250;
        e.SezStranek.UndockV = 190;
        e.InfoPanel.UndockS = 450;
        e.ConjoinHosty = {{true, QRect(1, 2, 300, 400), {"frmSeznamStranek", "frmSeznamPromennych"}}};
        e.TabHosty = {{false, QRect(5, 6, 200, 100), {"frmKontrolaTestu", "frmInfoPanel"}}};
    }
    if (chovani == 2) {
        e.HlavOknoPrilepit = true;
        e.SezPromennych.Prilepit = true;
    }
    return e;
}

} // namespace

// ---- sections of the file ----

TEST(Prostredi, EveryBehaviourReadsBackWhatItWrote)
{
    for (int chovani : {0, 1, 2}) {
        QTemporaryDir d;
        TIniFile ini(cestaIni(d));
        // One file holds both the unnamed layout and one named "Moje", so each read must take its
        // own sections.
        for (const QString& jmeno : {QString(), QStringLiteral("Moje")}) {
            const TProstredi e = ukazka(chovani);
            e.Zapis(ini, jmeno);
            // The result is read back through a second TIniFile on the same path.
            const TIniFile znovu(cestaIni(d));
            EXPECT_EQ(TProstredi::Cti(znovu, jmeno), e) << chovani << " " << jmeno.toStdString();
        }
    }
}

TEST(Prostredi, KeysAndSectionsAreTheFilesOwn)
{
    QTemporaryDir d;
    {
        // The scope closes this TIniFile before the file is opened again below.
        TIniFile ini(cestaIni(d));
        ukazka(1).Zapis(ini, QStringLiteral("Moje"));
    }
    const TIniFile ini(cestaIni(d));
    const QStringList klice = ini.ReadSection(QStringLiteral("Moje-Prostredi"));
    ASSERT_GE(klice.size(), 4);
    // The section's first keys come in this order: behaviour, then the main window's orientation,
    // on-top flag and x.
    EXPECT_EQ(klice.mid(0, 4), (QStringList{"ChovaniOken", "HlavOknoOrientaceOkna", "HlavOknoNaVrchu", "HlavOknoX"}));
    EXPECT_EQ(ini.ReadInteger("Moje-Prostredi", "InfoPanelVHlOkne", -1), 0);
    // 250 comes from SezStranek.UndockS, which ukazka sets only for behaviour 1.
    EXPECT_EQ(ini.ReadInteger("Moje-Prostredi", "SezStranekUndockS", -1), 250);
    // The magnetic sticking key is absent at behaviour 1.
    EXPECT_FALSE(ini.ValueExists("Moje-Prostredi", "HlavOknoPrilepit"));
    // The side-by-side hosts are listed under "CoinDockHosts", as the file has always had it.
    EXPECT_EQ(ini.ReadSection("Moje-CoinDockHosts"), QStringList{"ConjoinDockHost-1"});
    // Key "1" in the Contains section is the second window of the host's list.
    EXPECT_EQ(ini.ReadString("Moje-ConjoinDockHost-1-Contains", "1", ""), QStringLiteral("frmSeznamPromennych"));
    EXPECT_EQ(ini.ReadInteger("Moje-ConjoinDockHost-1", "ConjoinDockHostW", 0), 300);
    EXPECT_EQ(ini.ReadSection("Moje-TabDockHosts"), QStringList{"TabDockHost-1"});
    // TabHosty[0] was saved as not visible, so the key holds 0.
    EXPECT_EQ(ini.ReadInteger("Moje-TabDockHost-1", "TabDockHostVisible", -1), 0);
    // A named save writes no unnamed "Prostredi" section.
    EXPECT_FALSE(ini.SectionExists("Prostredi"));
}

TEST(Prostredi, ALaterSaveWithFewerWindowsLeavesOnlyThoseListed)
{
    QTemporaryDir d;
    TIniFile ini(cestaIni(d));
    TProstredi e = ukazka(1);
    e.Zapis(ini, QString());
    e.ConjoinHosty[0].Okna = {QStringLiteral("frmSeznamStranek")};
    e.TabHosty.clear();
    // The second save lists one conjoined window and no tab hosts.
    e.Zapis(ini, QString());
    const TIniFile znovu(cestaIni(d));
    // The stale key "1" and the tab host's Contains section are both gone, so reading the file
    // gives the smaller layout back.
    EXPECT_EQ(znovu.ReadSection("ConjoinDockHost-1-Contains"), QStringList{"0"});
    EXPECT_FALSE(znovu.SectionExists("TabDockHost-1-Contains"));
    EXPECT_EQ(TProstredi::Cti(znovu, QString()), e);
}

TEST(Prostredi, MissingOrBrokenValuesGiveDefaultsAndTheToolbarsFollowTheirWidths)
{
    QTemporaryDir d;
    zapis(cestaIni(d), "[Prostredi]\r\nChovaniOken=9\r\nHlavOknoX=abc\r\nListaTestZ=0\r\nSezStranekS=-40\r\n"
                       "EditacePrechoduS=0\r\n[CoinDockHosts]\r\nConjoinDockHost-1=x\r\n"
                       "[ConjoinDockHost-1-Contains]\r\n0=frmSeznamStranek\r\n");
    const TIniFile ini(cestaIni(d));
    // The extra arguments 100 and 60 feed the toolbar defaults: with no stored place, Listy[1].X
    // is 100 and Listy[2].X is 160 (100 + 60).
    const TProstredi e = TProstredi::Cti(ini, QString(), 100, 60);
    // ChovaniOken=9 is out of range and falls back to 0. HlavOknoX=abc reads as 0, and
    // ListaTestZ=0 hides toolbar 0.
    EXPECT_EQ(e.ChovaniOken, 0);
    EXPECT_EQ(e.HlavOkno.x(), 0);
    EXPECT_FALSE(e.Listy[0].Zobrazena);
    EXPECT_EQ(e.Listy[1].X, 100);
    EXPECT_EQ(e.Listy[2].X, 160);
    EXPECT_EQ(e.Listy[3].Y, 1);
    // A negative width (-40) gives 0, and EditacePrechoduS=0 is replaced by 640.
    EXPECT_EQ(e.SezStranek.Misto.width(), 0);
    EXPECT_EQ(e.EditacePrechoduS, 640);
    EXPECT_TRUE(e.SezStranek.Zobrazeno);
    EXPECT_TRUE(e.InfoPanelPlovouci);
    // Behaviour 0 reads no hosts, even though the file lists one.
    EXPECT_TRUE(e.ConjoinHosty.empty()) << "hosts belong to the docking behaviour only";
    // A name with no sections at all gives the defaults: format 3 and an x of -1.
    const TProstredi prazdne = TProstredi::Cti(ini, QStringLiteral("nic"));
    EXPECT_EQ(prazdne.SezStranekFormatZobrazeni, 3);
    EXPECT_EQ(prazdne.EditacePrechoduX, -1);
}

TEST(Prostredi, SavedNamesOverwriteRegardlessOfCaseAndDeletionTakesEverySection)
{
    // Names match regardless of case and surrounding spaces, and the stored spelling wins, so "
    // VELKE" adds nothing.
    EXPECT_EQ(PridejJmenoProstredi({"Velke"}, "velke"), QStringList{"Velke"});
    EXPECT_EQ(PridejJmenoProstredi({"Velke"}, "  VELKE"), QStringList{"Velke"});
    EXPECT_EQ(PridejJmenoProstredi({"Velke"}, "Male"), (QStringList{"Velke", "Male"}));
    // The existing entry is returned in its stored case.
    EXPECT_EQ(ExistujiciJmenoProstredi({"A", "Velke"}, " velKE"), QStringLiteral("Velke"));

    QTemporaryDir d;
    TIniFile ini(cestaIni(d));
    ini.WriteString("Jine", "klic", "hodnota");
    ukazka(1).Zapis(ini, "Moje");
    ukazka(0).Zapis(ini, "Druhe");
    ZapisUlozenaProstredi(ini, {"Moje", "Druhe"});
    // The lower-case "moje" still removes every section of "Moje".
    SmazProstrediVIni(ini, "moje");
    const TIniFile znovu(cestaIni(d));
    EXPECT_EQ(CtiUlozenaProstredi(znovu), QStringList{"Druhe"});
    // Druhe was saved at index 1; after the deletion it is renumbered 0.
    EXPECT_EQ(znovu.ReadInteger(SekceUlozenaProstredi, "Druhe", -1), 0);
    for (const char* sekce : {"Moje-Prostredi", "Moje-CoinDockHosts", "Moje-ConjoinDockHost-1",
                              "Moje-ConjoinDockHost-1-Contains", "Moje-TabDockHosts", "Moje-TabDockHost-1-Contains"})
        EXPECT_FALSE(znovu.SectionExists(sekce)) << sekce;
    EXPECT_TRUE(znovu.SectionExists("Druhe-Prostredi"));
    // A section that belongs to no layout is left alone.
    EXPECT_EQ(znovu.ReadString("Jine", "klic", ""), QStringLiteral("hodnota"));
}

// ---- the dialogs ----

TEST(ProstrediDialogy, SavingRefusesABlankNameAndAsksBeforeOverwriting)
{
    TdlgUlozeniProstredi dlg({"Velke", "Male"});
    EXPECT_EQ(dlg.ComboBoxJmeno()->count(), 2);
    {
        MessageCatcher zpravy;
        dlg.ComboBoxJmeno()->setEditText("   ");
        EXPECT_FALSE(dlg.Zkontroluj());
        // Spaces alone count as a blank name.
        EXPECT_EQ(zpravy.Messages, QStringList{"Musíte zadat nějaké jméno!"});
    }
    {
        MessageCatcher ne(mrNo);
        dlg.ComboBoxJmeno()->setEditText("velke");
        EXPECT_FALSE(dlg.Zkontroluj());
        // "velke" matches "Velke" regardless of case, so the dialog asks, and a No answer refuses.
        EXPECT_EQ(ne.Messages, QStringList{"Prostředí s názvem 'velke' už existuje, chcete ho přepsat?"});
    }
    {
        MessageCatcher ano(mrYes);
        EXPECT_TRUE(dlg.Zkontroluj());
        dlg.ComboBoxJmeno()->setEditText("Nove");
        EXPECT_TRUE(dlg.Zkontroluj());
        // The new name "Nove" raises no question, so only the overwrite question was shown in this
        // block.
        EXPECT_TRUE(ano.Messages.size() == 1);
    }
}

TEST(ProstrediDialogy, LoadingWantsASelectionAndDeletesAfterAsking)
{
    TdlgNacteniProstredi dlg({"Velke", "Male"});
    {
        MessageCatcher zpravy;
        EXPECT_FALSE(dlg.Zkontroluj());
        EXPECT_EQ(zpravy.Messages, QStringList{"Musíte v seznamu vybrat prostředí, které chcete nahrát!"});
    }
    QStringList smazana;
    // The callback stands in for the deletion, and its returned list refills the list box.
    dlg.Smazani = [&](const QString& jmeno) {
        smazana << jmeno;
        return QStringList{"Male"};
    };
    dlg.ListBoxProstredi()->setCurrentRow(0);
    {
        MessageCatcher ne(mrNo);
        dlg.SmazVybrane();
        EXPECT_EQ(ne.Messages, QStringList{"Opravdu chcete smazat uložené prostředí 'Velke'?"});
        // A No answer leaves the callback uncalled.
        EXPECT_TRUE(smazana.isEmpty());
    }
    {
        MessageCatcher ano(mrYes);
        dlg.SmazVybrane();
        EXPECT_EQ(smazana, QStringList{"Velke"});
        // After the deletion the list holds only what the callback returned.
        EXPECT_EQ(dlg.ListBoxProstredi()->count(), 1);
    }
    dlg.ListBoxProstredi()->setCurrentRow(0);
    EXPECT_TRUE(dlg.Zkontroluj());
    EXPECT_EQ(dlg.Jmeno(), QStringLiteral("Male"));
}

// ---- the main window ----

class EnvironmentTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Same teardown as SettingsDialogTest: the window first, then its deferred deletes.
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmMain& Spust()
    {
        okno = std::make_unique<TfrmMain>(slozka.path());
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return *okno;
    }
    QTemporaryDir slozka;
    std::unique_ptr<TfrmMain> okno;
};

TEST_F(EnvironmentTest, ALayoutSavedUnderANameComesBackWhenLoaded)
{
    TfrmMain& m = Spust();
    // Toolbar 1 is the page toolbar, so hiding it is saved as ListaStrankaZ=0.
    m.ZobrazNastrojovouListu(1, false);
    m.ZobrazSeznamPromennych(true);
    m.NastavOrientaciOkna(1);
    FalesneDialogy dialogy;
    dialogy.Odpovez<TdlgUlozeniProstredi>([](TdlgUlozeniProstredi& d) {
        d.ComboBoxJmeno()->setEditText(QStringLiteral("Moje"));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    m.Akce(QStringLiteral("Action_Prostredi_Uloz"))->trigger();
    {
        const TIniFile ini(m.JmenoIniSouboru());
        EXPECT_EQ(CtiUlozenaProstredi(ini), QStringList{"Moje"});
        EXPECT_EQ(ini.ReadInteger("Moje-Prostredi", "ListaStrankaZ", -1), 0);
    }

    // Another layout meanwhile.
    m.ZobrazNastrojovouListu(1, true);
    m.ZobrazSeznamPromennych(false);
    m.NastavOrientaciOkna(0);
    // The layout has really changed before the load, so the load has something to restore.
    ASSERT_FALSE(m.NastrojovaLista(1)->isHidden());

    dialogy.Odpovez<TdlgNacteniProstredi>([](TdlgNacteniProstredi& d) {
        d.ListBoxProstredi()->setCurrentRow(0);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    m.Akce(QStringLiteral("Action_Prostredi_Nacti"))->trigger();
    EXPECT_TRUE(m.NastrojovaLista(1)->isHidden());
    EXPECT_FALSE(m.Akce(QStringLiteral("Action_UkazToolBarStranka"))->isChecked());
    EXPECT_TRUE(m.JeZobrazenSeznamPromennych());
    EXPECT_EQ(m.HlavOknoOrientaceOkna, 1);
    // Orientation 1 makes the vertical main menu the active one.
    EXPECT_EQ(m.AktivniMenu(), m.MainMenu_svisle());
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
}

TEST_F(EnvironmentTest, RecentTestsShowNewestFirstWithTheirAmpersandsAndOpenByTheirPath)
{
    TfrmMain& m = Spust();
    QSignalSpy otevrit(&m, &TfrmMain::OtevritTest);
    for (int i = 1; i <= 6; ++i)
        m.PridejPosledneOtevreny(QStringLiteral("/testy/t%1.tst").arg(i));
    m.PridejPosledneOtevreny(QStringLiteral("/testy/Kočka & pes.tst"));
    m.PridejPosledneOtevreny(QString());
    EXPECT_EQ(m.PosledneOtevrene.size(), 5);
    // Paths are stored upper-cased and oldest first, while the menus list them newest first.
    EXPECT_EQ(m.PosledneOtevrene.first(), QStringLiteral("/TESTY/T3.TST"));
    for (const char* jmeno : {"PosledneOtevreneSouborySubMenu_vodorovne", "PosledneOtevreneSouborySubMenu_svisle"}) {
        auto* sub = m.findChild<TqxPopupMenu*>(QString::fromLatin1(jmeno));
        ASSERT_NE(sub, nullptr) << jmeno;
        const QList<QAction*> polozky = sub->actions();
        ASSERT_EQ(polozky.size(), 5) << jmeno;
        // The menu text doubles the "&", so it is shown as a character and makes no accelerator.
        EXPECT_EQ(polozky[0]->text(), QStringLiteral("/TESTY/KOČKA && PES.TST"));
        EXPECT_EQ(polozky[4]->text(), QStringLiteral("/TESTY/T3.TST"));
        EXPECT_EQ(polozky[0]->objectName(), QStringLiteral("soub_77"));
        EXPECT_TRUE(polozky[0]->isEnabled());
    }
    // As written: the menu shows one "&" and no accelerator.
    auto* sub = m.findChild<TqxPopupMenu*>(QStringLiteral("PosledneOtevreneSouborySubMenu_vodorovne"));
    EXPECT_EQ(sub->actions()[0]->iconText(), QStringLiteral("/TESTY/KOČKA & PES.TST"));
    {
        // The main window opens it; this one is not on the disk.
        MessageCatcher zpravy;
        // Triggering the entry emits OtevritTest with the path. The file is missing, so a load
        // error is reported, yet the document still takes that file name.
        sub->actions()[0]->trigger();
        ASSERT_EQ(zpravy.Messages.size(), 1);
        EXPECT_TRUE(zpravy.Messages[0].startsWith(QStringLiteral("Při nahrávání testu došlo k chybě!")));
    }
    ASSERT_EQ(otevrit.count(), 1);
    EXPECT_EQ(otevrit[0][0].toString(), QStringLiteral("/TESTY/KOČKA & PES.TST"));
    EXPECT_EQ(m.Dokument().JmenoSouboru(), QStringLiteral("/TESTY/KOČKA & PES.TST"));

    m.PosledneOtevrene.clear();
    m.ObnovMenuPosledneOtevrenych();
    ASSERT_EQ(sub->actions().size(), 1);
    // An empty list leaves one disabled "---" entry.
    EXPECT_EQ(sub->actions()[0]->text(), QStringLiteral("---"));
    EXPECT_FALSE(sub->actions()[0]->isEnabled());
}

TEST_F(EnvironmentTest, TheSavedLayoutIsRestoredAtStartWhenTheSettingSaysSo)
{
    // UkladatProstredi=1 makes the start restore [Prostredi]. ListaLadeniZ=0 hides toolbar 2, and
    // the variable list comes back 300×220.
    zapis(cestaIni(slozka), "[Parametry]\r\nUkladatProstredi=1\r\n[Prostredi]\r\nHlavOknoOrientaceOkna=1\r\n"
                            "ListaLadeniZ=0\r\nSezStranekZobrazen=0\r\nSezPromennychZobrazen=1\r\n"
                            "SezPromennychX=100\r\nSezPromennychY=150\r\nSezPromennychS=300\r\nSezPromennychV=220\r\n");
    TfrmMain& m = Spust();
    EXPECT_EQ(m.HlavOknoOrientaceOkna, 1);
    EXPECT_TRUE(m.NastrojovaLista(2)->isHidden());
    EXPECT_FALSE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
    EXPECT_TRUE(m.JeZobrazenSeznamPromennych());
    EXPECT_EQ(static_cast<TDockableForm*>(m.SeznamPromennych())->ScreenBounds().size(), QSize(300, 220));
}

// A layout written by hand with the main window's layout and place only: the place is the frame's
// in either layout, and one past an edge of the screen brings the whole window into the work area.
TEST_F(EnvironmentTest, AHandWrittenPlaceOfTheMainWindowIsItsFramesAndStaysOnTheScreen)
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* popis;
        int orientace;
        QPoint ulozene;
        std::optional<QPoint> cekane; // none: the work area's bottom right corner
    } radky[] = {
        {"vertical at the top left corner", 1, a.topLeft(), a.topLeft()},
        {"horizontal at the top left corner", 0, a.topLeft(), a.topLeft()},
        {"vertical inside", 1, a.topLeft() + QPoint(120, 90), a.topLeft() + QPoint(120, 90)},
        {"vertical past the top left corner", 1, a.topLeft() - QPoint(300, 200), a.topLeft()},
        {"horizontal past the left edge", 0, a.topLeft() + QPoint(-300, 50), a.topLeft() + QPoint(0, 50)},
        {"vertical past the bottom right corner", 1, a.bottomRight() + QPoint(4000, 2000), std::nullopt},
        {"horizontal past the bottom right corner", 0, a.bottomRight() + QPoint(4000, 2000), std::nullopt},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(r.popis);
        // Only the main window's orientation and place are written; nothing else in the layout is
        // set.
        zapis(cestaIni(slozka), QStringLiteral("[Parametry]\r\nUkladatProstredi=1\r\n[Prostredi]\r\n"
                                               "HlavOknoOrientaceOkna=%1\r\nHlavOknoX=%2\r\nHlavOknoY=%3\r\n")
                                    .arg(r.orientace)
                                    .arg(r.ulozene.x())
                                    .arg(r.ulozene.y())
                                    .toLatin1());
        TfrmMain& m = Spust();
        // Events are processed once so the placement after show has been applied before the frame
        // is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(m.HlavOknoOrientaceOkna, r.orientace);
        const QRect ram = m.frameGeometry();
        // With no expected point, the frame is pushed to the work area's bottom right. For a work
        // area spanning x 0..1919 and a frame 500 wide, x = 1919 - 499 = 1420, because
        // bottomRight() is the last pixel inside.
        EXPECT_EQ(ram.topLeft(), r.cekane.value_or(a.bottomRight() - QPoint(ram.width() - 1, ram.height() - 1)));
        EXPECT_TRUE(a.contains(ram));
        // Each row starts a fresh window on its own ini.
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Tool windows docked into one another come back, in the same hosts, when the editor restores
// the layout it saved on closing: as tabs of one host and side by side in another.
TEST_F(EnvironmentTest, DockedToolWindowsComeBackInTheirHostsAfterARestart)
{
    // Level 2 with behaviour 1 turns docking on both in the settings and in the layout.
    zapis(cestaIni(slozka), "[Parametry]\r\nUrovenOvladani=2\r\nUkladatProstredi=1\r\nChovaniOken=1\r\n"
                            "[Prostredi]\r\nChovaniOken=1\r\n");
    struct Pripad {
        const char* popis;
        QPoint kam; // where the test check is dropped onto the page list, relative to its centre
        const char* host;
    } pripady[] = {{"as tabs", {0, 0}, "TTabDockHost"}, {"side by side", {-10000, 0}, "TConjoinDockHost"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        {
            TfrmMain& m = Spust();
            ASSERT_EQ(m.ChovaniOken, fbhDocking);
            m.ZobrazNastrojoveOkno(noSeznamStranek, true);
            m.ZobrazNastrojoveOkno(noKontrolaTestu, true);
            auto* seznam = qobject_cast<TDockableForm*>(m.NastrojoveOkno(noSeznamStranek));
            auto* kontrola = qobject_cast<TDockableForm*>(m.NastrojoveOkno(noKontrolaTestu));
            ASSERT_TRUE(seznam && kontrola);
            QPoint bod = seznam->rect().center() + p.kam;
            // The point is clamped to 1..width-2, so the -10000 offset lands at x 1 near the left
            // edge and makes a side-by-side host, while the centre makes tabs.
            bod.setX(std::clamp(bod.x(), 1, seznam->width() - 2));
            TDockHost* host = seznam->DockClient(kontrola, bod);
            ASSERT_NE(host, nullptr);
            ASSERT_STREQ(host->metaObject()->className(), p.host);
            // Closing the window saves the layout, because UkladatProstredi=1.
            ASSERT_TRUE(m.close());
        }
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        TfrmMain& m = Spust();
        QCoreApplication::processEvents();
        auto* seznam = qobject_cast<TDockableForm*>(m.NastrojoveOkno(noSeznamStranek));
        auto* kontrola = qobject_cast<TDockableForm*>(m.NastrojoveOkno(noKontrolaTestu));
        ASSERT_TRUE(seznam && kontrola);
        EXPECT_TRUE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
        EXPECT_TRUE(m.JeZobrazenoNastrojoveOkno(noKontrolaTestu));
        EXPECT_TRUE(seznam->isVisible());
        // In a tab host only the active tab need be visible.
        EXPECT_TRUE(kontrola->isVisible() || (p.host == std::string("TTabDockHost")));
        ASSERT_NE(seznam->HostDockSite(), nullptr);
        EXPECT_EQ(seznam->HostDockSite(), kontrola->HostDockSite());
        EXPECT_STREQ(seznam->HostDockSite()->metaObject()->className(), p.host);
        EXPECT_TRUE(seznam->HostDockSite()->isVisible());
        // Undocked for the next case.
        m.close();
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The ini is rewritten without hosts so that the next case starts undocked.
        zapis(cestaIni(slozka), "[Parametry]\r\nUrovenOvladani=2\r\nUkladatProstredi=1\r\nChovaniOken=1\r\n"
                                "[Prostredi]\r\nChovaniOken=1\r\n");
    }
}

// A dock host rebuilt from a stored layout stands inside the screen's work area, as one made by a
// drop does: a layout saved on a larger screen, or with a host dragged past an edge, brings no
// host back off the screen. A host that fits stays exactly where it was stored. Both kinds of host.
TEST_F(EnvironmentTest, ARebuiltDockHostStandsInsideTheWorkArea)
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize s(640, 360);
    // vpravo and dole are the largest x and y at which a 640×360 host still fits inside the work
    // area.
    const int vpravo = a.x() + a.width() - s.width(), dole = a.y() + a.height() - s.height();
    struct Pripad {
        const char* popis;
        QRect ulozeno;
        QRect cekane;
    } pripady[] = {
        {"inside", QRect(a.topLeft() + QPoint(50, 40), s), QRect(a.topLeft() + QPoint(50, 40), s)},
        {"touching the bottom right corner", QRect(QPoint(vpravo, dole), s), QRect(QPoint(vpravo, dole), s)},
        {"past the right edge", QRect(QPoint(a.x() + a.width() - 100, a.y() + 40), s), QRect(QPoint(vpravo, a.y() + 40), s)},
        {"past the left edge", QRect(QPoint(a.x() - 250, a.y() + 40), s), QRect(QPoint(a.x(), a.y() + 40), s)},
        {"past the top edge", QRect(QPoint(a.x() + 50, a.y() - 120), s), QRect(QPoint(a.x() + 50, a.y()), s)},
        {"past the bottom edge", QRect(QPoint(a.x() + 50, a.y() + a.height() - 10), s), QRect(QPoint(a.x() + 50, dole), s)},
        {"wholly off the screen", QRect(QPoint(a.x() + 3 * a.width(), a.y() - 2 * a.height()), s), QRect(QPoint(vpravo, a.y()), s)},
        {"larger than the screen", QRect(a.topLeft() - QPoint(100, 80), a.size() + QSize(600, 400)), a},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QByteArray ini = "[Parametry]\r\nUrovenOvladani=2\r\nUkladatProstredi=1\r\nChovaniOken=1\r\n"
                         "[Prostredi]\r\nChovaniOken=1\r\nSezStranekZobrazen=1\r\nKontrolaTestuZobrazen=1\r\n"
                         "SezPromennychZobrazen=1\r\n";
        // Each host's section lists its place; the side-by-side hosts are listed under "CoinDockHosts".
        const QRect& r = p.ulozeno;
        const auto sekce = [&r](const char* seznam, const char* druh, const char* okna) {
            return QStringLiteral("[%1]\r\n%2-1=x\r\n[%2-1]\r\n%2Visible=1\r\n%2X=%3\r\n%2Y=%4\r\n%2W=%5\r\n"
                                  "%2H=%6\r\n[%2-1-Contains]\r\n%7")
                .arg(QLatin1String(seznam), QLatin1String(druh))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(QLatin1String(okna))
                .toLatin1();
        };
        ini += sekce("CoinDockHosts", "ConjoinDockHost", "0=frmSeznamStranek\r\n1=frmKontrolaTestu\r\n");
        ini += sekce("TabDockHosts", "TabDockHost", "0=frmSeznamPromennych\r\n");
        zapis(cestaIni(slozka), ini);
        {
            TfrmMain& m = Spust();
            QCoreApplication::processEvents();
            // One host of each kind is built from the two sections.
            ASSERT_EQ(TDockHost::Instances().size(), 2);
            for (TDockHost* host : TDockHost::Instances()) {
                SCOPED_TRACE(host->metaObject()->className());
                EXPECT_FALSE(host->Clients().isEmpty());
                EXPECT_TRUE(host->isVisible());
                // Every other row keeps its size and is moved just enough to fit; a host past the
                // right edge, for example, goes to x = vpravo and keeps its y.
                EXPECT_EQ(host->frameGeometry(), p.cekane);
            }
            m.ZavriTestBezDotazu();
        }
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hosts are deleted from a copy of Instances(), so the walk does not depend on how
        // deletion changes that list.
        qDeleteAll(QList<TDockHost*>(TDockHost::Instances()));
    }
}

// ---- the program, twice ----

TEST(QuiloraRestart, SettingsLayoutsAndRecentTestsSurviveTwoRuns)
{
    const QString program = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");
    ASSERT_TRUE(QFile::exists(program));
    QTemporaryDir slozka;
    // The program is copied into the temporary folder, next to the ini, and these runs must read
    // and write that ini.
    const QString kopie = QDir(slozka.path()).filePath(QStringLiteral("quilora"));
    ASSERT_TRUE(QFile::copy(program, kopie));
    const QString ini = cestaIni(slozka);
    zapis(ini, "[Parametry]\r\nUrovenOvladani=2\r\nVelikostMrizky=24\r\nBarvaRamecku=255\r\nUkladatProstredi=1\r\n"
               "ZnazorneniRidicichStruktur=1\r\nAdresarTestu=/home/ucitel/testy\r\n"
               "[Prostredi]\r\nHlavOknoOrientaceOkna=1\r\nListaStrankaZ=0\r\nSezPromennychZobrazen=1\r\n"
               "KontrolaTestuZobrazen=1\r\n"
               "[UlozenaProstredi]\r\nVelke=0\r\n[Velke-Prostredi]\r\nHlavOknoOrientaceOkna=1\r\nListaTestZ=0\r\n"
               "[PosledneOtevreneSoubory]\r\n/TESTY/A.TST=0\r\n/TESTY/KOČKA & PES.TPT=1\r\n"
               "[Uzivatel]\r\nPoznamka=zůstane\r\n");
    // The second run starts from what the first one wrote back.
    for (int beh = 1; beh <= 2; ++beh) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILORA_EXIT_AFTER_START"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(kopie, {});
        // Each run is expected to end by itself within 60 s with exit code 0.
        ASSERT_TRUE(p.waitForFinished(60000)) << beh;
        ASSERT_EQ(p.exitCode(), 0) << beh << p.readAllStandardError().toStdString();
    }
    const TIniFile f(ini);
    EXPECT_EQ(f.ReadInteger("Parametry", "UrovenOvladani", -1), 2);
    EXPECT_EQ(f.ReadInteger("Parametry", "VelikostMrizky", -1), 24);
    EXPECT_EQ(f.ReadInteger("Parametry", "BarvaRamecku", -1), 255);
    EXPECT_EQ(f.ReadInteger("Parametry", "ZnazorneniRidicichStruktur", -1), 1);
    EXPECT_EQ(f.ReadString("Parametry", "AdresarTestu", ""), QStringLiteral("/home/ucitel/testy"));
    // The layout the program restored is the one it wrote back.
    EXPECT_EQ(f.ReadInteger("Prostredi", "HlavOknoOrientaceOkna", -1), 1);
    EXPECT_EQ(f.ReadInteger("Prostredi", "ListaStrankaZ", -1), 0);
    // ListaTestZ was not in the starting [Prostredi], yet it is written back as 1 for the shown
    // test toolbar.
    EXPECT_EQ(f.ReadInteger("Prostredi", "ListaTestZ", -1), 1);
    EXPECT_EQ(f.ReadInteger("Prostredi", "SezPromennychZobrazen", -1), 1);
    EXPECT_EQ(f.ReadInteger("Prostredi", "KontrolaTestuZobrazen", -1), 1);
    EXPECT_EQ(CtiUlozenaProstredi(f), QStringList{"Velke"});
    EXPECT_EQ(f.ReadInteger("Velke-Prostredi", "ListaTestZ", -1), 0);
    EXPECT_EQ(f.ReadSection("PosledneOtevreneSoubory"),
              (QStringList{"/TESTY/A.TST", QStringLiteral("/TESTY/KOČKA & PES.TPT")}));
    // A section the program does not use survives both runs.
    EXPECT_EQ(f.ReadString("Uzivatel", "Poznamka", ""), QStringLiteral("zůstane"));
}
