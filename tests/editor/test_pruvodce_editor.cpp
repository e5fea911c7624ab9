// The wizard in the editor: started by its action beside the editor, driven through its four
// steps on the starter templates with the real template browser, the test it builds checked,
// saved and then played by the engine to its results file; its start, end and place.
#include "../engine/BehTestu.h"
#include "IniFile.h"
#include "KontrolaTestu.h"
#include "MessageCatcher.h"
#include "QtPrinters.h"
#include "StartovniSablony.h"
#include "Texty.h"
#include "b_promenne.h"
#include "d_stranka.h"
#include "dlgSablonyStranekUnit.h"
#include "frmMainUnit.h"
#include "frmPruvodceTestemUnit.h"
#include "qxTestSaveDialog.h"
#include "r_edit.h"
#include "r_moznosti.h"

#include "CodePage.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PruvodceEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        sablony::ZapisStartovniSadu(slozka.path());
        okno = std::make_unique<TfrmMain>(slozka.path());
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        ASSERT_TRUE(nacteno.wait(5000));
        // The browser, when it shows, takes the template of the title in Volba.
        Dialogy.Na<TdlgSablonyStranek>([this](TdlgSablonyStranek& d) {
            ++Prohlizeni;
            QTimer::singleShot(0, &d, [this, &d] {
                QAbstractItemModel* m = d.TreeViewSablony()->model();
                for (int i = 0; i < m->rowCount(); ++i)
                    if (m->index(i, 0).data().toString() == Volba)
                        d.TreeViewSablony()->setCurrentIndex(m->index(i, 0));
                d.Potvrd();
                if (d.isVisible())
                    d.reject();
            });
        });
    }
    void TearDown() override
    {
        ZavriEditor();
    }
    void ZavriEditor()
    {
        if (!okno)
            return;
        if (okno->PruvodceBezi)
            okno->ZavriPruvodce();
        okno->AktivniStranka = nullptr;
        okno->ZavriTestBezDotazu();
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* W(const char* jmeno) const
    {
        T* w = okno->Pruvodce ? okno->Pruvodce->findChild<T*>(QString::fromLatin1(jmeno)) : nullptr;
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    void Klikni(const char* tlacitko) { QTest::mouseClick(W<QAbstractButton>(tlacitko), Qt::LeftButton); }
    void Spust() { okno->Akce(QStringLiteral("Action_NovyTestSPruvodcem"))->trigger(); }

    // Answers the browser and the save dialog the test expects; the editor goes before it.
    FalesneDialogy Dialogy;
    QTemporaryDir slozka;
    std::unique_ptr<TfrmMain> okno;
    QString Volba;
    int Prohlizeni = 0;
};

} // namespace

TEST_F(PruvodceEditor, BuildsACleanTestThatIsSavedAndPlayedToItsResultsFile)
{
    Spust();
    ASSERT_TRUE(okno->PruvodceBezi);
    ASSERT_NE(okno->Pruvodce, nullptr);
    EXPECT_EQ(okno->RezimEditoru, rePruvodce);
    EXPECT_TRUE(okno->Pruvodce->isVisible());
    // The first time at the top right corner of the screen.
    EXPECT_EQ(okno->Pruvodce->pos(), QPoint(okno->screen()->geometry().width() - okno->Pruvodce->width(), 0));
    {
        // The editor refuses to close while the wizard is open.
        MessageCatcher zpravy;
        EXPECT_FALSE(okno->close());
        EXPECT_EQ(zpravy.Messages, QStringList{Texty::sNejprveUkoncetePruvodce});
    }

    // Step 1, everything ticked: the start group holds one template, taken without the browser.
    Klikni("btnDalsi");
    EXPECT_EQ(Prohlizeni, 0);
    ASSERT_EQ(okno->Pruvodce->Krok(), 2);
    ASSERT_EQ(okno->Dokument().PocetStranek(), 1);
    EXPECT_EQ(okno->Dokument().JmenoStranky(0), QStringLiteral("Uvod"));
    EXPECT_EQ(okno->Dokument().DesignovaStranka(0)->Caption(), QStringLiteral("Úvod"));
    EXPECT_NE(okno->Dokument().Promenne().Najdi(u"JMENO"), nullptr);
    // Step 2: two questions chosen in the browser.
    Volba = QStringLiteral("Otázka s výběrem odpovědi (s prozrazením)");
    Klikni("btnPridatStrankuSOtazkou");
    Volba = QStringLiteral("Otázka s napsanou odpovědí (s prozrazením)");
    Klikni("btnPridatStrankuSOtazkou");
    EXPECT_EQ(Prohlizeni, 2);
    Klikni("btnDalsi");
    ASSERT_EQ(okno->Pruvodce->Krok(), 3);
    // Step 3: praise from 2 points, the record saved as "denik".
    Klikni("ckbPochvalit");
    W<QLineEdit>("edtBodu")->setText(QStringLiteral("2"));
    Klikni("btnDalsi");
    ASSERT_EQ(okno->Pruvodce->Krok(), 4);
    QStringList jmena;
    for (int i = 0; i < okno->Dokument().PocetStranek(); ++i)
        jmena << okno->Dokument().JmenoStranky(i);
    EXPECT_EQ(jmena, (QStringList{"Uvod", "Otazka1", "Otazka2", "Zaver"}));
    EXPECT_EQ(okno->Dokument().Prechody().size(), 13);
    EXPECT_EQ(okno->Dokument().PocetSloupcuPrechodu(), 10);

    // The test check finds nothing to warn about.
    TKontrolaTestu kontrola(okno->Dokument().Promenne());
    kontrola.ZkontrolujTest(okno->Dokument().SeznamStranek(), okno->Dokument().DesignovaPredloha(), okno->Dokument().Prechody(),
                            okno->Dokument().PocetRadkuPrechodu(), okno->Dokument().PocetSloupcuPrechodu());
    EXPECT_EQ(kontrola.PocetChyb, 0);
    EXPECT_EQ(kontrola.PocetUpozorneni, 0);

    // Step 4 saves through the editor's save command, which asks for a file.
    const QString soubor = slozka.filePath(QStringLiteral("pruvodce.tst"));
    int dotazu = 0;
    Dialogy.Na<QFileDialog>([&dotazu, soubor](QFileDialog& d) {
        ++dotazu;
        QTimer::singleShot(0, &d, [&d, soubor] {
            d.selectFile(soubor);
            static_cast<QDialog&>(d).accept();
        });
    }, QStringLiteral("qxTestSaveDialog"));
    Klikni("btnUlozitTestNaDisk");
    EXPECT_EQ(dotazu, 1);
    const QString ulozeny = okno->Dokument().JmenoSouboru();
    ASSERT_TRUE(QFile::exists(ulozeny)) << ulozeny.toStdString();
    EXPECT_FALSE(okno->Dokument().JeZmenen());

    // "Konec" of the last step ends without asking: page editing, the place remembered.
    const QPoint misto = okno->Pruvodce->pos();
    {
        MessageCatcher zpravy;
        Klikni("btnHotovo");
        EXPECT_TRUE(zpravy.Messages.isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(okno->PruvodceBezi);
    EXPECT_EQ(okno->Pruvodce, nullptr);
    EXPECT_EQ(okno->RezimEditoru, reEditaceStranek);
    EXPECT_EQ(QPoint(okno->PruvodceX, okno->PruvodceY), misto);
    EXPECT_EQ(okno->Dokument().PocetStranek(), 4);
    ZavriEditor();

    // Played from the saved file as a pupil does it.
    BehTestu beh;
    auto jeNa = [&](const char* stranka) {
        ASSERT_NE(beh.Stranka(), nullptr);
        EXPECT_EQ(beh.Stranka()->Name(), QString::fromLatin1(stranka));
    };
    beh.Spust(ulozeny,
              {
                  [&] {
                      jeNa("Uvod");
                      QTest::keyClicks(beh.Komponenta<TrtEdit>(QStringLiteral("EditJmeno")), QStringLiteral("Jana"));
                  },
                  [&] { beh.Klikni(QStringLiteral("TlacitkoDalsi")); },
                  [&] {
                      jeNa("Otazka1");
                      auto* m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Odpovedi"));
                      ASSERT_NE(m, nullptr);
                      QWidget* ctyri = m->ItemButtons()[1];
                      QTest::mouseClick(ctyri, Qt::LeftButton, Qt::NoModifier, QPoint(4, ctyri->height() / 2));
                  },
                  [&] { beh.Klikni(QStringLiteral("TlacitkoDalsi")); },
                  [&] {
                      jeNa("Otazka2");
                      QTest::keyClicks(beh.Komponenta<TrtEdit>(QStringLiteral("Odpoved")), QStringLiteral("Praha"));
                  },
                  [&] { beh.Klikni(QStringLiteral("TlacitkoDalsi")); },
                  [&] {
                      jeNa("Zaver");
                      EXPECT_EQ(beh.Cislo("BODY"), 2);
                      EXPECT_TRUE(beh.Napis(QStringLiteral("NapisPochvala"))->isVisible());
                      EXPECT_FALSE(beh.Napis(QStringLiteral("NapisPokarani"))->isVisible());
                      EXPECT_EQ(beh.Text(QStringLiteral("NapisPochvala")), QStringLiteral("GRATULUJI!!!"));
                  },
                  [&] { beh.Klikni(QStringLiteral("TlacitkoKonec")); },
              },
              false);
    EXPECT_EQ(beh.Dokonceno, 1);
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    const QStringList zaznamy = QDir(slozka.path()).entryList({QStringLiteral("denik*.txt")}, QDir::Files);
    ASSERT_EQ(zaznamy.size(), 1);
    QFile f(QDir(slozka.path()).filePath(zaznamy[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList radky = Cp1250ToString(f.readAll()).split(QStringLiteral("\r\n"));
    // After the file's own head: the name lines, the answers, the total.
    const int jmeno = radky.indexOf(QStringLiteral("Jméno žáka: Jana"));
    ASSERT_GE(jmeno, 0) << radky.join(u'|').toStdString();
    EXPECT_EQ(radky.mid(jmeno, 3), (QStringList{"Jméno žáka: Jana", "-------------------------", ""}));
    const int konec = radky.indexOf(QStringLiteral("Celkový zisk bodů: 2"));
    ASSERT_GE(konec, jmeno + 6) << radky.join(u'|').toStdString();
    EXPECT_EQ(radky.mid(konec - 3, 3), (QStringList{"", "-------------------------", "-------------------------"}));
    // Between them the two questions' answers.
    const QString odpovedi = radky.mid(jmeno + 3, konec - 6 - jmeno).join(u'\n');
    EXPECT_TRUE(odpovedi.contains(QStringLiteral("Odpovedi"))) << odpovedi.toStdString();
    EXPECT_TRUE(odpovedi.contains(QStringLiteral("Praha"))) << odpovedi.toStdString();
}

TEST_F(PruvodceEditor, StornoAtTheSaveQuestionKeepsTheTestAndStartsNoWizard)
{
    okno->NovyTest(true);
    okno->Dokument().OznacZmenu();
    {
        MessageCatcher storno(mrCancel);
        Spust();
        EXPECT_FALSE(storno.Messages.isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(okno->PruvodceBezi);
    EXPECT_EQ(okno->Pruvodce, nullptr);
    EXPECT_EQ(okno->RezimEditoru, reEditaceStranek);
    EXPECT_EQ(okno->Dokument().PocetStranek(), 1);
    // "Ne" drops the test: the wizard starts on an empty one.
    {
        MessageCatcher ne(mrNo);
        Spust();
    }
    EXPECT_TRUE(okno->PruvodceBezi);
    EXPECT_EQ(okno->RezimEditoru, rePruvodce);
    EXPECT_EQ(okno->Dokument().PocetStranek(), 0);
    EXPECT_TRUE(okno->Dokument().TestOtevren());
    // While it runs its action is disabled, and a second start does nothing.
    okno->UpdateAkciPodleRezimu();
    EXPECT_FALSE(okno->Akce(QStringLiteral("Action_NovyTestSPruvodcem"))->isEnabled());
    TfrmPruvodceTestem* prvni = okno->Pruvodce;
    okno->SpustPruvodce();
    EXPECT_EQ(okno->Pruvodce, prvni);
}

TEST_F(PruvodceEditor, KonecAsksThenKeepsWhatWasBuiltAndTheNextWizardOpensWhereThisOneWas)
{
    Spust();
    Klikni("btnDalsi");
    ASSERT_EQ(okno->Pruvodce->Krok(), 2);
    okno->Pruvodce->move(40, 60);
    {
        MessageCatcher ne(mrNo);
        Klikni("btnKonec");
        EXPECT_EQ(ne.Messages, QStringList{Texty::sOpravduUkoncitPruvodce});
    }
    EXPECT_TRUE(okno->PruvodceBezi);
    {
        MessageCatcher ano(mrYes);
        Klikni("btnKonec");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(okno->PruvodceBezi);
    EXPECT_EQ(okno->RezimEditoru, reEditaceStranek);
    EXPECT_EQ(QPoint(okno->PruvodceX, okno->PruvodceY), QPoint(40, 60));
    // The start page and its lines stay in the test.
    EXPECT_EQ(okno->Dokument().PocetStranek(), 1);
    EXPECT_EQ(okno->Dokument().Prechody().size(), 3);
    // The next wizard drops the changed test on "Ne" and opens at the remembered place.
    MessageCatcher ne(mrNo);
    Spust();
    ASSERT_NE(okno->Pruvodce, nullptr);
    EXPECT_EQ(okno->Pruvodce->pos(), QPoint(40, 60));
    EXPECT_EQ(okno->Pruvodce->Krok(), 1);
}

TEST_F(PruvodceEditor, ADamagedTemplateIsReportedAndTheWizardStaysOnItsStep)
{
    {
        QFile sbl(slozka.filePath(QStringLiteral("sablony/UvodSeJmenem.sbl")));
        ASSERT_TRUE(sbl.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sbl.write("neni to stranka");
    }
    Spust();
    MessageCatcher zpravy;
    Klikni("btnDalsi");
    EXPECT_EQ(zpravy.Messages.size(), 1);
    EXPECT_EQ(okno->Pruvodce->Krok(), 1);
    EXPECT_EQ(okno->Dokument().PocetStranek(), 0);
    EXPECT_TRUE(okno->Dokument().Prechody().isEmpty());
}

TEST_F(PruvodceEditor, TheProposedSmtpServerIsASettingOfTheEditor)
{
    struct Case {
        const char* hodnota; // nullptr: no key
        const char* server;
    };
    const Case cases[] = {{nullptr, "smtp.seznam.cz"}, {"", "smtp.seznam.cz"}, {"smtp.skola.cz", "smtp.skola.cz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hodnota ? c.hodnota : "(none)");
        TIniFile ini(okno->JmenoIniSouboru());
        if (c.hodnota)
            ini.WriteString(QStringLiteral("Parametry"), QStringLiteral("SmtpServer"), QString::fromUtf8(c.hodnota));
        else
            ini.DeleteKey(QStringLiteral("Parametry"), QStringLiteral("SmtpServer"));
        EXPECT_EQ(okno->SmtpServerPruvodce(), QString::fromUtf8(c.server));
    }
    // Step 3 proposes it.
    Spust();
    Klikni("btnDalsi");
    Klikni("btnDalsi");
    ASSERT_EQ(okno->Pruvodce->Krok(), 3);
    EXPECT_EQ(okno->Pruvodce->Pravidla().Mail.SmtpServer, QStringLiteral("smtp.skola.cz"));
}
