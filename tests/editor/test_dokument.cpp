// The test document behind the main window: "changed" is one value with one writer. Every kind
// of edit marks an unchanged test changed, and its listeners hear of it exactly once; opening,
// saving, saving as, closing without saving and a failed save leave the state the save
// question reads as the author expects it.
#include "Formatting.h"
#include "KontejnerFixture.h"
#include "MessageCatcher.h"
#include "OknoEditoru.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "d_promenne.h"
#include "d_selector.h"
#include "d_utils.h"
#include "frmSeznamStranekUnit.h"
#include "qxTestSaveDialog.h"
#include "test_sablony_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

class Dokument : public OknoEditoru {
protected:
    void TearDown() override
    {
        OknoEditoru::TearDown();
    }
    // The editor with a saved test of three pages, a master page, variables and transitions open.
    TfrmMain& SpustSTestem()
    {
        tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
        TfrmMain& m = Spust();
        // At the expert level the open offers no other level.
        m.NastavUrovenOvladani(uoExpert);
        m.NahrajTest(tst);
        EXPECT_EQ(m.Dokument().PocetStranek(), 3);
        EXPECT_FALSE(m.Dokument().JeZmenen());
        return m;
    }
    QString tst;
    FalesneDialogy Dialogy;
};

TEST_F(Dokument, EveryKindOfEditMarksTheTestChangedOnce)
{
    struct Pripad {
        const char* druh;
        std::function<void(TfrmMain&)> uprava;
    };
    const QString sablony = slozka.filePath(QStringLiteral("vzory"));
    vzory::zapisSablonu(sablony, QStringLiteral("Vzor"), QStringLiteral("vzor"));
    const Pripad pripady[] = {
        {"component property",
         [](TfrmMain& m) {
             TdesignStranka* s = m.Dokument().DesignovaStranka(0);
             QWidget* komponenta = nullptr;
             for (QObject* o : s->children())
                 if (auto* w = qobject_cast<QWidget*>(o); w && JeKomponenta(w))
                     komponenta = w;
             ASSERT_NE(komponenta, nullptr);
             s->Selector->SelectControl(komponenta);
             s->Action_PrenestDozadu()->trigger();
         }},
        {"page property",
         [](TfrmMain& m) {
             TdesignStranka* s = m.Dokument().DesignovaStranka(1);
             MessageCatcher ano(mrYes);
             s->move(s->pos() + QPoint(7, 5));
             s->PresunutiStranky();
         }},
        {"page added", [](TfrmMain& m) { m.Akce(QStringLiteral("Action_NovaStranka"))->trigger(); }},
        {"page removed",
         [](TfrmMain& m) {
             MessageCatcher ano(mrYes);
             m.OdstranStrankuZTestu(m.Dokument().JmenoStranky(2));
         }},
        {"page renamed",
         [](TfrmMain& m) {
             // As the page property dialog renames the page.
             m.Dokument().PrejmenujStranku(*m.Dokument().DesignovaStranka(0), QStringLiteral("Prejmenovana"));
         }},
        {"pages reordered",
         [](TfrmMain& m) {
             auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
             ASSERT_NE(seznam, nullptr);
             emit seznam->Model()->PresunutiPozadovano(2, 0);
             QCoreApplication::processEvents();
         }},
        {"master page removed",
         [](TfrmMain& m) {
             MessageCatcher ano(mrYes);
             m.OdstranPredlohu();
         }},
        {"variable", [](TfrmMain& m) { PridejPromennou(m.Dokument(), QStringLiteral("Nova"), TypCislo); }},
        {"transitions",
         [](TfrmMain& m) {
             // As the transition editor's OK hands its grid over.
             TDokumentTestu& d = m.Dokument();
             d.NastavPrechody(QStringList(d.Prechody()) << QStringLiteral("7,0,E,,-1,-1"), d.PocetSloupcuPrechodu(),
                              d.PocetRadkuPrechodu());
         }},
        {"test settings", [](TfrmMain& m) { m.Kontejner().NastavHesloTestu(true, QStringLiteral("heslo")); }},
        {"template applied",
         [&sablony](TfrmMain& m) {
             ASSERT_NE(m.VytvorStrankuPodleSablony(QDir(sablony).filePath(QStringLiteral("Vzor.sbl"))), nullptr);
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.druh);
        TfrmMain& m = SpustSTestem();
        QSignalSpy stav(&m.Dokument(), &TDokumentTestu::StavZmenen);
        p.uprava(m);
        EXPECT_TRUE(m.Dokument().JeZmenen());
        EXPECT_EQ(stav.count(), 1);
        // The save question asks about it.
        MessageCatcher ne(mrNo);
        EXPECT_TRUE(m.ZavriTest());
        EXPECT_EQ(ne.Messages, QStringList{Format(Texty::sTestBylZmenen, {QStringLiteral("t.tst")})});
        TearDown();
    }
}

TEST_F(Dokument, OpeningSavingAndClosingLeaveTheStateTheSaveQuestionReads)
{
    TfrmMain& m = SpustSTestem();
    TDokumentTestu& d = m.Dokument();
    QSignalSpy stav(&d, &TDokumentTestu::StavZmenen);

    // Saved: unchanged, the page flags too; the file is the same.
    PridejPromennou(m.Dokument(), QStringLiteral("Nova"), TypText);
    m.Dokument().DesignovaStranka(0)->Jadro().Dokument().OznacStrankuZmenenou(*m.Dokument().DesignovaStranka(0));
    ASSERT_TRUE(d.JeZmenen());
    ASSERT_TRUE(m.UlozTest(false));
    EXPECT_FALSE(d.JeZmenen());
    EXPECT_FALSE(m.Dokument().DesignovaStranka(0)->Zmenena());
    EXPECT_EQ(d.JmenoSouboru(), tst);
    EXPECT_EQ(stav.count(), 2);

    // Saved as another file: unchanged under the new name.
    PridejPromennou(m.Dokument(), QStringLiteral("Dalsi"), TypText);
    const QString jako = slozka.filePath(QStringLiteral("jako/u.tst"));
    QDir().mkpath(slozka.filePath(QStringLiteral("jako")));
    Dialogy.Na<QFileDialog>([jako](QFileDialog& dlg) {
        QTimer::singleShot(0, &dlg, [&dlg, jako] {
            dlg.selectFile(jako);
            static_cast<QDialog&>(dlg).accept();
        });
    }, QStringLiteral("qxTestSaveDialog"));
    ASSERT_TRUE(m.UlozTest(true));
    EXPECT_FALSE(d.JeZmenen());
    EXPECT_EQ(QDir::cleanPath(d.JmenoSouboru()), QDir::cleanPath(jako));
    EXPECT_TRUE(QFile::exists(jako));

    // A save that fails (the folder is gone) keeps the test changed: nothing is lost.
    PridejPromennou(m.Dokument(), QStringLiteral("Treti"), TypText);
    ASSERT_TRUE(QDir(slozka.filePath(QStringLiteral("jako"))).removeRecursively());
    {
        MessageCatcher chyba;
        EXPECT_FALSE(m.UlozTest(false));
        EXPECT_FALSE(chyba.Messages.isEmpty());
    }
    EXPECT_TRUE(d.JeZmenen());
    EXPECT_TRUE(d.TestOtevren());

    // "Storno" at the question keeps it; closing without saving leaves no test and nothing to
    // ask about again.
    {
        MessageCatcher storno(mrCancel);
        EXPECT_FALSE(m.ZavriTest());
        EXPECT_TRUE(d.JeZmenen());
    }
    {
        MessageCatcher ne(mrNo);
        EXPECT_TRUE(m.ZavriTest());
        EXPECT_EQ(ne.Messages.size(), 1);
    }
    EXPECT_FALSE(d.TestOtevren());
    EXPECT_FALSE(d.JeZmenen());
    {
        MessageCatcher nic;
        EXPECT_TRUE(m.ZavriTest());
        EXPECT_TRUE(nic.Messages.isEmpty());
    }

    // Opened again: unchanged; a new test: unchanged, without a file.
    m.NahrajTest(tst);
    EXPECT_TRUE(d.TestOtevren());
    EXPECT_FALSE(d.JeZmenen());
    EXPECT_EQ(d.JmenoSouboru(), tst);
    EXPECT_TRUE(m.NovyTest(true));
    EXPECT_FALSE(d.JeZmenen());
    EXPECT_TRUE(d.JmenoSouboru().isEmpty());
    EXPECT_EQ(d.PocetStranek(), 1);
}

// The windows that show a part of the test follow the document: no caller refreshes them.
TEST_F(Dokument, ThePageListAndTheMasterPageFieldFollowTheDocument)
{
    TfrmMain& m = SpustSTestem();
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->Model()->rowCount(), 3);
    auto stranka = std::make_unique<TdesignStranka>(m);
    stranka->SetName(QStringLiteral("Pridana"));
    m.Kontejner().PridejStranku(std::move(stranka));
    EXPECT_EQ(seznam->Model()->rowCount(), 4);
    EXPECT_EQ(seznam->Model()->Jmeno(3), QStringLiteral("Pridana"));
    m.Dokument().PresunStranku(3, 0);
    EXPECT_EQ(seznam->Model()->Jmeno(0), QStringLiteral("Pridana"));
    m.Dokument().PrejmenujStranku(*m.Dokument().DesignovaStranka(0), QStringLiteral("Jina"));
    EXPECT_EQ(seznam->Model()->Jmeno(0), QStringLiteral("Jina"));
}

} // namespace

namespace {

// A rename is one call on the document: the page, the page list, the transition lines and the
// changed state follow it; a page's file stays with the page.
TEST_F(Dokument, ARenameIsOneCallThatEveryPlaceShowingTheNameFollows)
{
    const struct {
        const char* nazev;
        bool predloha;
        const char* nove;
        const char* ocekavane; // the page's name afterwards
        bool prejmenovana;
    } pripady[] = {
        {"a new name", false, "Dotaz", "Dotaz", true},
        {"the same name in another case", false, "otazka", "otazka", true},
        {"the same name", false, "Otazka", "Otazka", false},
        {"the master page", true, "Jina", "_Predloha", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TfrmMain& m = SpustSTestem();
        TDokumentTestu& d = m.Dokument();
        auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
        ASSERT_NE(seznam, nullptr);
        const int i = d.IndexStranky(QStringLiteral("Otazka"));
        ASSERT_GE(i, 0);
        TbaseStranka* stranka = p.predloha ? d.Predloha()->Stranka.get() : d.Stranka(i).Stranka.get();
        const QString soubor = d.Stranka(i).SouborStranky();
        const QString radekSouboru = seznam->Model()->index(i, 1).data().toString();
        ASSERT_FALSE(soubor.isEmpty());
        d.NastavPrechody({QStringLiteral("0,0,S,Otazka,-1,-1"), QStringLiteral("1,0,K,Otazka,0,0")},
                         d.PocetSloupcuPrechodu(), d.PocetRadkuPrechodu());
        d.OznacUlozeny();
        QSignalSpy prejmenovani(&d, &TDokumentTestu::StrankaPrejmenovana);

        d.PrejmenujStranku(*stranka, QString::fromUtf8(p.nove));

        const QString jmeno = QString::fromUtf8(p.ocekavane);
        const QString jmenoStranky = p.prejmenovana ? jmeno : QStringLiteral("Otazka");
        EXPECT_EQ(stranka->Name(), jmeno);
        EXPECT_EQ(prejmenovani.size(), p.prejmenovana ? 1 : 0);
        EXPECT_EQ(d.JeZmenen(), p.prejmenovana);
        EXPECT_EQ(d.JmenoStranky(i), jmenoStranky);
        EXPECT_EQ(seznam->Model()->Jmeno(i), jmenoStranky);
        EXPECT_EQ(d.NajdiDesignovouStranku(jmenoStranky), d.DesignovaStranka(i));
        // The page's file is the page's whatever its name.
        EXPECT_EQ(d.Stranka(i).SouborStranky(), soubor);
        EXPECT_EQ(seznam->Model()->index(i, 1).data().toString(), radekSouboru);
        // Page lines follow; an end line names a transition, not the page.
        EXPECT_EQ(d.Prechody(), (QStringList{QStringLiteral("0,0,S,") + jmenoStranky + QStringLiteral(",-1,-1"),
                                             QStringLiteral("1,0,K,Otazka,0,0")}));
        OknoEditoru::TearDown();
    }
}

} // namespace
