// The container's dialogs, and the container behind the main window: the command line, the
// open and save commands and the password prompt as the author meets them.
#include "AtomicBatch.h"
#include "DialogyKontejneru.h"
#include "HesloEditace.h"
#include "KontejnerFixture.h"
#include "MessageCatcher.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgNastaveniTestuUnit.h"
#include "d_stranka.h"
#include "dlgTestVyzadujeVyssiUrovenOvladaniUnit.h"
#include "frmMainUnit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

TEST(dlgHesloProEditaci, TestAndPagePromptsReturnTheTypedPassword)
{
    TdlgHesloProEditaci dlg;
    FalesneDialogy dialogy;
    dialogy.Odpovez<TdlgHesloProEditaci>([](TdlgHesloProEditaci& d) {
        EXPECT_EQ(d.Notebook()->currentWidget()->objectName(), QStringLiteral("stranka"));
        EXPECT_EQ(d.lblJmenoStranky()->text(), QStringLiteral("'Uvod'"));
        EXPECT_EQ(d.edtHeslo()->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(d.edtHeslo()->text().isEmpty());
        QTest::keyClicks(d.edtHeslo(), QStringLiteral("tajne1"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.ZadejHesloStranky(QStringLiteral("Uvod")), 1);
    EXPECT_EQ(dlg.Heslo(), QStringLiteral("tajne1"));
    dialogy.Odpovez<TdlgHesloProEditaci>([](TdlgHesloProEditaci& d) {
        EXPECT_EQ(d.Notebook()->currentWidget()->objectName(), QStringLiteral("test"));
        EXPECT_TRUE(d.edtHeslo()->text().isEmpty()); // emptied for each prompt
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.ZadejHesloTestu(), 2);
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
}

TEST(dlgNastaveniTestu, EntryFollowsTheBoxAndAnEmptyNewPasswordIsRefused)
{
    MessageCatcher zpravy;
    TdlgNastaveniTestu dlg(false);
    dlg.show();
    EXPECT_FALSE(dlg.chkChranit()->isChecked());
    EXPECT_FALSE(dlg.edtHeslo()->isEnabled());
    QTest::mouseClick(dlg.chkChranit(), Qt::LeftButton);
    EXPECT_TRUE(dlg.edtHeslo()->isEnabled());
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sMusiBytZadanoHeslo});
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClicks(dlg.edtHeslo(), QStringLiteral("abc"));
    QTest::mouseClick(dlg.chkChranit(), Qt::LeftButton); // unticked: the entry empties
    EXPECT_TRUE(dlg.edtHeslo()->text().isEmpty());
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.Chranit());

    // A protected test may keep its password with the entry left empty.
    TdlgNastaveniTestu chraneny(true);
    chraneny.show();
    QTest::mouseClick(chraneny.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    EXPECT_EQ(chraneny.result(), QDialog::Accepted);
    EXPECT_TRUE(chraneny.Chranit());
    EXPECT_EQ(zpravy.Messages.size(), 1);
}

TEST(dlgTestVyzadujeVyssiUrovenOvladani, ListsTheReasonsAndNamesTheTargetLevel)
{
    TdlgTestVyzadujeVyssiUrovenOvladani standard({Texty::sDuvodPredloha, Texty::sDuvodPropojky}, 1);
    EXPECT_EQ(standard.edtProblemoveVlastnosti()->toPlainText(), Texty::sDuvodPredloha + u'\n' + Texty::sDuvodPropojky);
    EXPECT_TRUE(standard.edtProblemoveVlastnosti()->isReadOnly());
    EXPECT_EQ(standard.btnPrepnout()->text(), Texty::sPrepnoutNaStandardni);
    TdlgTestVyzadujeVyssiUrovenOvladani expert({Texty::sDuvodTlacitkoBudik}, 2);
    EXPECT_EQ(expert.btnPrepnout()->text(), Texty::sPrepnoutNaExpert);
}

TEST(QtFiltr, ClassLibraryFiltersBecomeQtNameFilters)
{
    EXPECT_EQ(QtFiltr(QStringLiteral("Quilora test (*.tst;*.tpt)|*.tst;*.tpt")), QStringLiteral("Quilora test (*.tst *.tpt)"));
    EXPECT_EQ(QtFiltr(Texty::sFiltrStrankyTestu), QStringLiteral("stránka testu (*.str)"));
}

// ---------------------------------------------------------------- behind the main window

class EditorSTestem : public ::testing::Test {
protected:
    TfrmMain& Spust(const QStringList& argumenty)
    {
        okno = std::make_unique<TfrmMain>(slozka.path(), argumenty);
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return *okno;
    }
    void TearDown() override
    {
        if (okno) {
            okno->ZavriTestBezDotazu();
            okno.reset();
        }
    }
    // Answers the file dialogs the test expects; the editor goes before it.
    FalesneDialogy Dialogy;
    QTemporaryDir slozka;
    std::unique_ptr<TfrmMain> okno;
};

TEST_F(EditorSTestem, CommandLineOpensTheTestItNames)
{
    // The extension counts without regard to case.
    const QString tpt = fixtures::WriteTpt(TestSKazdymDruhem(), slozka.path(), QStringLiteral("Zlomky"));
    const QString velkymi = slozka.filePath(QStringLiteral("Zlomky.TPT"));
    ASSERT_TRUE(QFile::rename(tpt, velkymi));
    MessageCatcher zpravy;
    TfrmMain& m = Spust({velkymi});
    EXPECT_EQ(m.Dokument().JmenoSouboru(), velkymi);
    EXPECT_TRUE(m.Dokument().TestOtevren());
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    ASSERT_EQ(m.Kontejner().PocetStranek(), 3);
    EXPECT_TRUE(m.Kontejner().Stranka(0).Stranka->isVisible());
    EXPECT_TRUE(m.Dokument().PredlohaExistuje());
    EXPECT_TRUE(zpravy.Messages.isEmpty());
}

TEST_F(EditorSTestem, CommandLineWithoutATestStartsANewOne)
{
    for (const QString& argument : {QStringLiteral("chybi.tpt"), QStringLiteral("/etc/hostname")}) {
        TfrmMain& m = Spust({argument});
        EXPECT_TRUE(m.Dokument().JmenoSouboru().isEmpty());
        EXPECT_EQ(m.Kontejner().PocetStranek(), 1);
        okno.reset();
    }
}

// The editor started on the test a killed save as was making (its folder holds the save's journal
// and no test yet): the save is rolled back in both folders and the author told, and only then
// does a new test start; or, killed once its journal was sealed, the save is finished and the
// test opens. Before, a new test started with no word, and the journals of both folders and
// the partial page stayed.
TEST_F(EditorSTestem, CommandLineFinishesAKilledSaveAsOfTheTestItNamesBeforeAnythingElse)
{
    struct Pad {};
    for (const bool zapecetene : {false, true}) {
        SCOPED_TRACE(zapecetene ? "killed while renaming" : "killed writing the first page");
        QTemporaryDir d;
        const QString a = d.filePath(QStringLiteral("A")), b = d.filePath(QStringLiteral("B"));
        ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
        const QString tstA = fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("velky"));
        const QString tstB = b + QStringLiteral("/velky.tst");
        const auto puvodniA = obsahSlozky(a);
        {
            // Another editor changes every page (they stay in A) and saves the test as B/velky.tst.
            KontejnerFixture jiny;
            ASSERT_TRUE(jiny.kontejner.NahrajTest(tstA));
            jiny.zmenKazdouStranku();
            jiny.dialogy.Soubory = {tstB};
            jiny.dialogy.Typy = {tutPoStrankach};
            AtomicWrite::Batch::Fault = [zapecetene](AtomicWrite::Batch::Phase faze, int index) {
                if (faze == (zapecetene ? AtomicWrite::Batch::Phase::Renaming : AtomicWrite::Batch::Phase::Written)
                    && index == (zapecetene ? 1 : 0))
                    throw Pad();
            };
            EXPECT_THROW(jiny.kontejner.UlozTest(true), Pad);
            AtomicWrite::Batch::Fault = nullptr;
        }
        ASSERT_TRUE(QFileInfo::exists(tstB + QStringLiteral(".zurnal-ukladani")));
        ASSERT_TRUE(QFileInfo::exists(tstA + QStringLiteral(".zurnal-propojeni")));
        MessageCatcher zpravy;
        TfrmMain& m = Spust({tstB});
        EXPECT_EQ(zpravy.Messages, QStringList{Format(zapecetene ? Texty::sUkladaniDokonceno : Texty::sUkladaniOdvolano,
                                                      {QDir::toNativeSeparators(tstB)})});
        if (zapecetene) {
            EXPECT_EQ(m.Dokument().JmenoSouboru(), tstB);
            EXPECT_EQ(m.Kontejner().PocetStranek(), 3);
            EXPECT_EQ(jmenaSouboru(obsahSlozky(b)), QStringList{QStringLiteral("velky.tst")});
            EXPECT_EQ(jmenaSouboru(obsahSlozky(a)), jmenaSouboru(puvodniA));
        } else {
            EXPECT_TRUE(m.Dokument().JmenoSouboru().isEmpty());
            EXPECT_EQ(m.Kontejner().PocetStranek(), 1);
            EXPECT_TRUE(obsahSlozky(b).empty());
            EXPECT_TRUE(obsahSlozky(a) == puvodniA);
        }
        okno.reset();
    }
}

TEST_F(EditorSTestem, SaveCommandWritesTheOpenTestAndTheLevelDialogOffersTheSwitch)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
    TfrmMain& m = Spust({});
    m.NastavUrovenOvladani(uoZacatecnik);
    MessageCatcher zpravy;
    QString duvody;
    Dialogy.Odpovez<TdlgTestVyzadujeVyssiUrovenOvladani>([&duvody](TdlgTestVyzadujeVyssiUrovenOvladani& d) {
        duvody = d.edtProblemoveVlastnosti()->toPlainText();
        QTest::mouseClick(d.btnPrepnout(), Qt::LeftButton);
    });
    m.NahrajTest(tst);
    EXPECT_EQ(Dialogy.Zodpovezeno, 1);
    EXPECT_EQ(duvody, QStringList({Texty::sDuvodPredloha, Texty::sDuvodPoStrankach, Texty::sDuvodPropojky}).join('\n'));
    EXPECT_EQ(m.UrovenOvladani, uoStandard);
    EXPECT_EQ(m.Kontejner().PocetStranek(), 3);

    // Ctrl+S by its action: the unchanged test writes its header again, byte for byte.
    const QByteArray puvodni = obsah(tst);
    QFile::remove(tst);
    m.Akce(QStringLiteral("Action_UlozitTest"))->trigger();
    EXPECT_EQ(obsah(tst), puvodni);
    EXPECT_TRUE(zpravy.Messages.isEmpty());
}

// A test closed, then opened again from Soubor › Posledně otevřené (its path upper-cased there),
// merged and saved after a change by the editor's own commands: nothing is said, the pages stand
// in the test's folder as the page list shows them, and the test reopens with the change. Before,
// the merge failed on a journal in the upper-cased folder and so did every save after it.
TEST_F(EditorSTestem, ATestOpenedFromTheRecentListIsMergedAndSaved)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"), QStringLiteral("pod"));
    TfrmMain& m = Spust({tst});
    ASSERT_EQ(m.Kontejner().PocetStranek(), 3);
    m.Akce(QStringLiteral("Action_ZavritTest"))->trigger();
    ASSERT_FALSE(m.Dokument().TestOtevren());
    auto* menu = m.findChild<QMenu*>(QStringLiteral("PosledneOtevreneSouborySubMenu_vodorovne"));
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* posledni = menu->actions().front();
    EXPECT_EQ(posledni->text().remove(u'&'), tst.toUpper());
    MessageCatcher zpravy;
    posledni->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m.Dokument().TestOtevren(), 5000);
    m.Akce(QStringLiteral("Action_SehratDohromady"))->trigger();
    EXPECT_EQ(m.Kontejner().Stranka(0).SouborStranky(), QStringLiteral("Uvod.str"));
    auto* otazka = qobject_cast<TdesignStranka*>(m.Kontejner().Stranka(1).Stranka.get());
    ASSERT_TRUE(otazka);
    otazka->SetCaption(QStringLiteral("Nový titulek"));
    m.Kontejner().OznacStrankuZmenenou(*otazka);
    m.Akce(QStringLiteral("Action_UlozitTest"))->trigger();
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
    EXPECT_FALSE(m.Dokument().JeZmenen());
    EXPECT_EQ(m.Dokument().JmenoSouboru(), tst);
    QStringList stranky = QDir(slozka.path()).entryList({QStringLiteral("*.str")}, QDir::Files);
    stranky.sort();
    EXPECT_EQ(stranky, QStringList({"Konec.str", "Otazka.str", "Uvod.str"}));
    m.ZavriTestBezDotazu();
    m.NahrajTest(tst);
    ASSERT_EQ(m.Kontejner().PocetStranek(), 3);
    EXPECT_EQ(m.Kontejner().Stranka(1).SouborStranky(), QStringLiteral("Otazka.str"));
    EXPECT_EQ(m.Kontejner().Stranka(1).Stranka->Caption(), QStringLiteral("Nový titulek"));
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
}

TEST_F(EditorSTestem, OpenCommandAsksForTheFileAndAWrongPasswordClosesEverything)
{
    const QString tpt = fixtures::WriteTpt(TestSKazdymDruhem(VytvorOtiskHesla(QStringLiteral("x"))), slozka.path(),
                                           QStringLiteral("t"));
    TfrmMain& m = Spust({});
    Dialogy.Na<QFileDialog>([&tpt](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), Texty::sNahraniTestu);
        QTimer::singleShot(0, &d, [&d, tpt] {
            d.selectFile(tpt);
            static_cast<QDialog&>(d).accept();
        });
    });
    Dialogy.Odpovez<TdlgHesloProEditaci>([](TdlgHesloProEditaci& d) {
        QTest::keyClicks(d.edtHeslo(), QStringLiteral("X"));
        QTest::keyClick(d.edtHeslo(), Qt::Key_Return);
    });
    MessageCatcher zpravy;
    m.Akce(QStringLiteral("Action_NahratTest"))->trigger();
    EXPECT_EQ(Dialogy.Zodpovezeno, 2) << "the file and the password";
    EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("Při nahrávání testu došlo k chybě!\r(Chybné heslo!)")});
    EXPECT_FALSE(m.Dokument().TestOtevren());
    EXPECT_EQ(m.Kontejner().PocetStranek(), 0);
    EXPECT_EQ(m.RezimEditoru, reZadny);
}

// The page commands of the menus act on the active design page, although the main window holds
// the focus while its menu or toolbar runs; a page loaded from its file joins the test, and a
// damaged one is reported and adds nothing.
TEST_F(EditorSTestem, PageCommandsActOnTheActivePageAndALoadedPageJoinsTheTest)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
    TfrmMain& m = Spust({tst});
    ASSERT_EQ(m.Kontejner().PocetStranek(), 3);
    auto* otazka = qobject_cast<TdesignStranka*>(m.Kontejner().Stranka(1).Stranka.get());
    ASSERT_NE(otazka, nullptr);
    const QString souborOtazky = slozka.filePath(QStringLiteral("Otazka.str"));
    const QByteArray zaznamOtazky = obsah(souborOtazky);
    ASSERT_TRUE(QFile::remove(souborOtazky));
    // The author works on the page, then goes to the main window's menu.
    otazka->show();
    QApplication::setActiveWindow(otazka);
    ASSERT_EQ(m.AktivniStranka, otazka);
    QApplication::setActiveWindow(&m);
    {
        // The idle-time updater enables the page commands once the event queue is empty.
        QEventLoop necinnost;
        QTimer::singleShot(50, &necinnost, &QEventLoop::quit);
        necinnost.exec();
    }
    ASSERT_TRUE(m.Akce(QStringLiteral("Action_UlozitStranku"))->isEnabled());
    MessageCatcher zpravy;
    m.Akce(QStringLiteral("Action_UlozitStranku"))->trigger();
    EXPECT_EQ(obsah(souborOtazky), zaznamOtazky);

    // Save as: the page goes into the file chosen and the test must name it.
    Dialogy.Na<QFileDialog>([this](QFileDialog& d) {
        QTimer::singleShot(0, &d, [&d, this] {
            d.selectFile(slozka.filePath(QStringLiteral("jina.str")));
            static_cast<QDialog&>(d).accept();
        });
    });
    m.Akce(QStringLiteral("Action_UlozitStrankuJako"))->trigger();
    EXPECT_EQ(obsah(slozka.filePath(QStringLiteral("jina.str"))), zaznamOtazky);
    EXPECT_EQ(m.Kontejner().Stranka(1).SouborStranky(), QStringLiteral("jina.str"));
    EXPECT_TRUE(m.Dokument().JeZmenen());

    // Loading a page file.
    fixtures::Page navic;
    navic.Name = QStringLiteral("Navic");
    QFile f(slozka.filePath(QStringLiteral("navic.str")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixtures::PageRecord(navic));
    f.close();
    QFile poskozeny(slozka.filePath(QStringLiteral("poskozeny.str")));
    ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
    poskozeny.write(fixtures::PageRecord(navic).left(9));
    poskozeny.close();
    auto nahraj = [&](const QString& jmeno) {
        Dialogy.Na<QFileDialog>([this, jmeno](QFileDialog& d) {
            EXPECT_EQ(d.windowTitle(), Texty::sNahraniStrankyZDisku);
            QTimer::singleShot(0, &d, [&d, this, jmeno] {
                d.selectFile(slozka.filePath(jmeno));
                static_cast<QDialog&>(d).accept();
            });
        });
        m.Akce(QStringLiteral("Action_NahratStranku"))->trigger();
    };
    m.Dokument().OznacUlozeny();
    nahraj(QStringLiteral("navic.str"));
    ASSERT_EQ(m.Kontejner().PocetStranek(), 4);
    EXPECT_EQ(m.Kontejner().Stranka(3).Jmeno(), QStringLiteral("Navic"));
    EXPECT_EQ(m.Kontejner().Stranka(3).SouborStranky(), QStringLiteral("navic.str"));
    EXPECT_TRUE(m.Kontejner().Stranka(3).Stranka->isVisible());
    EXPECT_TRUE(m.Dokument().JeZmenen());
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();

    nahraj(QStringLiteral("poskozeny.str"));
    EXPECT_EQ(m.Kontejner().PocetStranek(), 4);
    ASSERT_EQ(zpravy.Messages.size(), 1);
    EXPECT_TRUE(zpravy.Messages[0].startsWith(Texty::sChybaPriNahravaniStranky + u'\r')) << zpravy.Messages[0].toStdString();
}

} // namespace
