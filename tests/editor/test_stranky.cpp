// The test's pages as design pages: the container over TDesignoveStranky, and the main window's
// page services driven as the author drives them (actions, palette clicks, clicks on a page):
// pages added, named, placed, removed, shown and hidden, the master page, the palette, the jump
// to a page and component, the transition names of a page and the quick preview.
#include "DesignoveStranky.h"
#include "DockableFormUnit.h"
#include "KontejnerFixture.h"
#include "MessageCatcher.h"
#include "NezobrazitelneStranky.h"
#include "OknoEditoru.h"
#include "Texty.h"
#include "b_napis.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "d_schranka.h"
#include "d_selector.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "d_stranka.h"
#include "frmMainUnit.h"
#include "frmInfoPanelUnit.h"
#include "frmNahledStrankyUnit.h"
#include "frmSeznamStranekUnit.h"
#include "qxAdvancedFormUnit.h"
#include "qxPopupMenu.h"
#include "qxToolButtonEx.h"
#include "v_stranka.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Answers the message boxes in order (the last answer again when they run out) and records each
// text.
struct Odpovedi : FalesneDialogy {
    // The answers are moved in, so the deque given here is consumed. Tests read the recorded texts
    // back through Zpravy and compare their count and order with the questions a command is
    // expected to ask.
    explicit Odpovedi(std::deque<int> odpovedi) { ZachytavejZpravy(std::move(odpovedi)); }
};

// Collects the document's page names by index, from 0 up to PocetStranek() - 1. A test with no
// pages gives an empty list. The tests compare the result with whole expected lists, so page order
// is checked along with the names.
QStringList jmenaVSeznamu(const EditorContext& e)
{
    QStringList j;
    for (int i = 0; i < e.Dokument().PocetStranek(); ++i)
        j << e.Dokument().JmenoStranky(i);
    return j;
}

// Looks only at the page's direct children and skips non-widgets and widgets whose kind is Zadny.
// Each entry is the kind's tag, a colon and the object name, for example "lbl:Napis1". The entries
// follow child order, so the expected lists check that order too.
QStringList druhyNaStrance(const QWidget* stranka)
{
    QStringList d;
    for (QObject* o : stranka->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && DruhKomponenty(w) != TDruhKomponenty::Zadny)
            d << TagDruhu(DruhKomponenty(w)) + u':' + w->objectName();
    return d;
}

// ---------------------------------------------------------------- the container over design pages

struct DesignovyKontejner {
    // Members are built in declaration order: the editor, the design pages over it, the scripted
    // dialogs, and last the container, which takes references to all three. Moving the container
    // higher would hand it members that are not yet constructed.
    FakeEditorContext editor;
    TDesignoveStranky stranky{editor};
    SkriptovaneDialogy dialogy;
    TKontejnerTestu kontejner{editor, stranky, dialogy};

    DesignovyKontejner()
    {
        // Standard is the level every container case runs at. The main-window tests set their own
        // level.
        editor.UrovenOvladani = uoStandard;
        // From here on, the editor's Dokument() answers through this container. The tests query
        // the container through k.editor.Dokument().
        editor.NastavDokument(&kontejner);
    }
    ~DesignovyKontejner()
    {
        // The destructor body runs before any member is destroyed. The test's pages are therefore
        // closed while the editor and the design pages are still alive.
        kontejner.ZavriTestBezDotazu();
    }
    // Precondition: i is below kontejner.PocetStranek(). The container's page pointer is turned
    // into a design page and dereferenced as it is.
    TdesignStranka& stranka(int i) { return *DesignovaStranka(kontejner.Stranka(i).Stranka.get()); }
};

TEST(DesignoveStranky, EveryKindReadAndWrittenByTheDesignPagesGivesTheSameBytes)
{
    // Runs once with a page file per page (.tst) and once with one packed file (.tpt). The trace
    // names the form of the failing round.
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        DesignovyKontejner k;
        QTemporaryDir d;
        // This test carries a password. The same password is given to the scripted dialogs before
        // loading, so the load can answer its prompt.
        const fixtures::Test t = TestSKazdymDruhem(QStringLiteral("heslo"));
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(t, d.path(), QStringLiteral("test"))
                                           : fixtures::WriteTst(t, d.path(), QStringLiteral("test"));
        // Snapshot of the folder's files before loading. It is compared with the folder after the
        // save, so equal contents mean that reading and writing lose nothing for any kind.
        const auto puvodni = obsahSlozky(d.path());
        k.dialogy.Hesla = {QStringLiteral("heslo")};
        // When the load fails, the messages the scripted dialogs collected are printed joined with
        // '|'.
        ASSERT_TRUE(k.kontejner.NahrajTest(soubor)) << k.dialogy.Zpravy.join('|').toStdString();
        ASSERT_EQ(k.kontejner.PocetStranek(), 3);
        // Three pages are expected, with their components in child order. Together the three lists
        // cover every component kind in the fixture.
        EXPECT_EQ(druhyNaStrance(&k.stranka(0)),
                  (QStringList{"lbl:Napis1", "img:Obrazek1", "rtt:Text1", "btn:Dalsi"}));
        EXPECT_EQ(druhyNaStrance(&k.stranka(1)),
                  (QStringList{"nhc:NahodneCislo1", "moz:Moznosti1", "edt:EditacniRadek1", "klk:Kalkulacka1"}));
        EXPECT_EQ(druhyNaStrance(&k.stranka(2)), (QStringList{"bud:Budik1", "slv:SlovniUloha1"}));
        // The master page is the editor's at once and lends itself to the pages read after it.
        ASSERT_NE(k.kontejner.Predloha(), nullptr);
        // Checks pointer identity: the editor's master page is the very page held by the
        // container, not a copy.
        EXPECT_EQ(k.editor.Dokument().DesignovaPredloha(), k.kontejner.Predloha()->Stranka.get());
        EXPECT_TRUE(k.editor.Dokument().DesignovaPredloha()->JePredloha());
        EXPECT_EQ(druhyNaStrance(k.editor.Dokument().DesignovaPredloha()), QStringList{"lbl:_Titulek"});
        // Loading alone leaves the test unchanged.
        EXPECT_FALSE(k.kontejner.TestJeZmenen());

        // Marking every page and the master page changed gives the save all of them to write. The
        // folder comparison then covers each page's writer.
        for (int i = 0; i < k.kontejner.PocetStranek(); ++i)
            k.kontejner.OznacStrankuZmenenou(k.stranka(i));
        k.kontejner.OznacStrankuZmenenou(*k.kontejner.Predloha()->Stranka);
        ASSERT_TRUE(k.kontejner.UlozTest(false));
        EXPECT_EQ(obsahSlozky(d.path()), puvodni);
        // A successful save clears the test's changed flag as well.
        EXPECT_FALSE(k.kontejner.TestJeZmenen());

        // The master page going takes the editor's pointer with it.
        k.kontejner.ZrusPredlohu();
        // After ZrusPredlohu the editor holds no master page.
        EXPECT_EQ(k.editor.Dokument().DesignovaPredloha(), nullptr);
    }
}

// A test holding a page that the editor could not show (too many components to paint, no or a
// negative width or height), on a page or as its master page, in either file form, is refused
// with the reader's reason: nothing of it stays open, and the editor goes on.
TEST(DesignoveStranky, ATestWithAPageNoProgramCanShowIsRefusedWithTheReadersReason)
{
    // Each case supplies a description (co), the page that cannot be shown (stranka) and the
    // reader's reason (duvod). Each case runs four times: as a page or as the master page, in
    // either file form.
    for (const auto& c : fixtures::NezobrazitelneStranky()) {
        for (const bool predloha : {false, true})
            for (const bool jedenSoubor : {false, true}) {
                SCOPED_TRACE(c.co.toStdString() + (predloha ? " master page" : " page") + (jedenSoubor ? " .tpt" : " .tst"));
                DesignovyKontejner k;
                QTemporaryDir d;
                fixtures::Test t;
                // As the master page, the bad page needs one ordinary page beside it, so that only
                // the master page is at fault.
                if (predloha) {
                    t.Master = c.stranka;
                    t.Pages = {fixtures::Page()};
                } else {
                    t.Pages = {c.stranka};
                }
                const QString soubor = jedenSoubor ? fixtures::WriteTpt(t, d.path(), QStringLiteral("test"))
                                                   : fixtures::WriteTst(t, d.path(), QStringLiteral("test"));
                // The load reports failure.
                EXPECT_FALSE(k.kontejner.NahrajTest(soubor));
                // Exactly one message is expected: the load-error text formatted with the case's
                // reason.
                EXPECT_EQ(k.dialogy.Zpravy, QStringList{Format(Texty::sChybaPriNahravaniTestu, {c.duvod})});
                // Nothing of the refused test stays in the container: no pages, no master page, no
                // open test.
                EXPECT_EQ(k.kontejner.PocetStranek(), 0);
                EXPECT_EQ(k.kontejner.Predloha(), nullptr);
                EXPECT_FALSE(k.kontejner.TestOtevren());
            }
    }
}

TEST(DesignoveStranky, AFailedWriteLeavesThePageChanged)
{
    // This case uses no password, because TestSKazdymDruhem is called without one.
    DesignovyKontejner k;
    QTemporaryDir d;
    const QString tpt = fixtures::WriteTpt(TestSKazdymDruhem(), d.path(), QStringLiteral("test"));
    ASSERT_TRUE(k.kontejner.NahrajTest(tpt));
    // Page 0 is marked changed before the failing save, so the checks after it show whether the
    // flag survived.
    k.kontejner.OznacStrankuZmenenou(k.stranka(0));
    // A folder in the way of the file: nothing can be written there.
    k.editor.Dokument().NastavJmenoSouboru(d.filePath(QStringLiteral("slozka.tpt")));
    ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("slozka.tpt")));
    // The packed save is expected to throw. Both checks after it expect the page and the test to
    // stay changed.
    EXPECT_ANY_THROW(k.kontejner.UlozZabalenyTest(k.editor.Dokument().JmenoSouboru()));
    EXPECT_TRUE(k.stranka(0).Zmenena());
    EXPECT_TRUE(k.kontejner.TestJeZmenen());
}

// A page's changed flag is the author's alone: what the program, the window system or the file
// does to a page leaves it unchanged, each edit of the author marks it (and with it the test),
// and a save clears it. Each case starts from a test just opened.
TEST(DesignoveStranky, OnlyTheAuthorsEditsMarkAPageChanged)
{
    // The file is written once and shared. Each case opens it in a fresh container, so no case
    // sees another case's changes.
    QTemporaryDir d;
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), d.path(), QStringLiteral("t"));
    // Each case has a description, an action on page 0, and the changed state that page 0, the
    // container and the test should have afterwards.
    const struct {
        const char* popis;
        std::function<void(DesignovyKontejner&, TdesignStranka&)> akce;
        bool zmenena;
    } pripady[] = {
        {"opened", [](DesignovyKontejner&, TdesignStranka&) {}, false},
        {"shown and hidden",
         [](DesignovyKontejner&, TdesignStranka& s) {
             // Events are processed after show and after hide, so any handling of them runs before
             // the flags are checked.
             s.show();
             QApplication::processEvents();
             s.hide();
             QApplication::processEvents();
         },
         false},
        {"placed by the program as the window manager places it",
         [](DesignovyKontejner&, TdesignStranka& s) {
             s.show();
             {
                 // The guard's scope ends before the plain move that follows. Both moves come from
                 // the program, and the case expects neither to mark the page.
                 TFormUpdateGuard guard(s);
                 SetFramePosition(&s, s.pos() + QPoint(40, 30));
             }
             s.move(s.pos() + QPoint(5, 5));
             QApplication::processEvents();
         },
         false},
        {"moved by the author",
         [](DesignovyKontejner&, TdesignStranka& s) {
             // A move alone does not mark the page, as the case above shows. The author's drag is
             // completed by PresunutiStranky, and that is what the case expects to mark the page.
             s.move(s.pos() + QPoint(40, 30));
             s.PresunutiStranky();
         },
         true},
        {"a component deleted by the author",
         [](DesignovyKontejner&, TdesignStranka& s) {
             // The label is selected through the page's Selector, then deleted with the page's own
             // delete command.
             s.Selector->SelectControl(s.findChild<QWidget*>(QStringLiteral("Napis1")));
             s.SmazKomponentu();
         },
         true},
        {"edited, then saved",
         [](DesignovyKontejner& k, TdesignStranka& s) {
             s.move(s.pos() + QPoint(40, 30));
             s.PresunutiStranky();
             // A failed ASSERT inside the lambda returns only from the lambda, so the outer
             // EXPECTs still run and report.
             ASSERT_TRUE(s.Zmenena());
             // The save is expected to clear the page's flag again, which is why this case expects
             // false.
             ASSERT_TRUE(k.kontejner.UlozTest(false));
         },
         false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DesignovyKontejner k;
        // The shared file must open cleanly in every case. On failure the dialogs' messages are
        // printed.
        ASSERT_TRUE(k.kontejner.NahrajTest(tst)) << k.dialogy.Zpravy.join('|').toStdString();
        TdesignStranka& s = k.stranka(0);
        // Each case must start from an unchanged page and an unchanged container. Otherwise a true
        // result would prove nothing.
        ASSERT_FALSE(s.Zmenena());
        ASSERT_FALSE(k.kontejner.JeZmenen());
        // Any question raised by the action is answered yes.
        MessageCatcher otazky(mrYes);
        p.akce(k, s);
        EXPECT_EQ(s.Zmenena(), p.zmenena);
        // The flag is read three ways: from the page, from the container per page, and from the
        // container as a whole.
        EXPECT_EQ(k.kontejner.StrankaZmenena(s), p.zmenena);
        EXPECT_EQ(k.kontejner.JeZmenen(), p.zmenena);
        // Every action touches page 0 only, so pages from index 1 on must stay unchanged.
        for (int i = 1; i < k.kontejner.PocetStranek(); ++i)
            EXPECT_FALSE(k.stranka(i).Zmenena()) << "another page: " << i;
    }
}

TEST(DesignoveStranky, TheActivePageFreedElsewhereIsNoLongerActive)
{
    DesignovyKontejner k;
    // The new test brings one design page, which is made the editor's active page next.
    k.kontejner.NovyTest(true);
    k.editor.AktivniStranka = &k.stranka(0);
    // Closing frees that page. The check expects the editor's active page to be reset rather than
    // left pointing at the freed page.
    k.kontejner.ZavriTestBezDotazu();
    EXPECT_EQ(k.editor.AktivniStranka, nullptr);
    // A master page created after the close starts without components.
    EXPECT_EQ(k.stranky.DruhyKomponent(*k.kontejner.VytvorPredlohu().Stranka), QStringList());
}

// ---------------------------------------------------------------- the main window

class Stranky : public OknoEditoru {
protected:
    // Hides the fixture's Spust. It sets the cascade step for new pages to 20, which the cascade
    // test relies on: from an origin of (30,40), pages land at (30,40), (50,60) and (70,80).
    TfrmMain& Spust(const QStringList& argumenty = {})
    {
        OknoEditoru::Spust(argumenty);
        okno->PosunNoveStranky = 20;
        return *okno;
    }
    // The click goes to the page's Selector, at a point in the Selector's coordinates. In insert
    // mode the new component lands at that point, for example (40,50).
    static void KlikniNaStranku(TdesignStranka* s, QPoint bod)
    {
        QTest::mouseClick(s->Selector, Qt::LeftButton, Qt::NoModifier, bod);
    }
};

TEST_F(Stranky, ATestOpenedFromAFileIsShownAsDesignPagesInTheList)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
    TfrmMain& m = Spust();
    // Expert level is set before the test is opened.
    m.NastavUrovenOvladani(uoExpert);
    MessageCatcher zpravy;
    // The recent-files menu's request opens the test.
    emit m.OtevritTest(tst);
    EXPECT_EQ(m.Dokument().JmenoSouboru(), tst);
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    EXPECT_EQ(jmenaVSeznamu(m), (QStringList{"Uvod", "Otazka", "Konec"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.Dokument().DesignovaStranka(i), m.Kontejner().Stranka(i).Stranka.get());
    // Page lookup ignores case: "OTAZKA" finds Otazka, and "_predloha" finds the master page.
    EXPECT_EQ(m.NajdiStranku(QStringLiteral("OTAZKA")), m.Dokument().DesignovaStranka(1));
    ASSERT_NE(m.Dokument().DesignovaPredloha(), nullptr);
    EXPECT_EQ(m.NajdiStranku(QStringLiteral("_predloha")), m.Dokument().DesignovaPredloha());
    EXPECT_TRUE(m.Dokument().PredlohaExistuje());
    // The master page is loaded hidden and unchanged.
    EXPECT_FALSE(m.Dokument().DesignovaPredloha()->isVisible());
    EXPECT_FALSE(m.Dokument().DesignovaPredloha()->Zmenena());
    // The first page is the one shown and focused when page editing starts.
    EXPECT_TRUE(m.Dokument().DesignovaStranka(0)->isVisible());
    EXPECT_FALSE(m.Dokument().DesignovaStranka(1)->isVisible());
    EXPECT_FALSE(m.Dokument().JeZmenen());
    // This fixture's master page holds only the label _Titulek, so it has neither a button nor a
    // countdown.
    EXPECT_TRUE(m.PredlohaMaTlacitkoNeboBudik() == false);

    // Closing empties the list and forgets the master page.
    m.ZavriTestBezDotazu();
    EXPECT_EQ(m.Dokument().PocetStranek(), 0);
    EXPECT_EQ(m.Dokument().DesignovaPredloha(), nullptr);
    EXPECT_FALSE(m.Dokument().PredlohaExistuje());
}

// The page list's "Soubor" column shows each page's file as the test stores it, for a test opened
// from disk in either form.
TEST_F(Stranky, ThePageListShowsThePageFilesOfATestOpenedFromDisk)
{
    // Column 1 of the page list is expected per case. Page by page, each row names its own .str
    // file after the page. In one file, every row names the .tpt.
    struct Pripad {
        const char* popis;
        bool jedenSoubor;
        QStringList soubory;
    } pripady[] = {
        {"page by page", false, {"Uvod.str", "Otazka.str", "Konec.str"}},
        {"one file", true, {"t.tpt", "t.tpt", "t.tpt"}},
    };
    TfrmMain& m = Spust();
    m.NastavUrovenOvladani(uoExpert);
    MessageCatcher zpravy;
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(seznam, nullptr);
    // The list is shown before the tests are opened.
    seznam->show();
    // Reads column 1 of every row in row order.
    auto sloupecSoubor = [&] {
        QStringList s;
        for (int r = 0; r < seznam->Model()->rowCount(); ++r)
            s << seznam->Model()->index(r, 1).data().toString();
        return s;
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Both cases write under the same folder and base name "t". Each test is closed before the
        // next case opens its own.
        const QString soubor = p.jedenSoubor ? fixtures::WriteTpt(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"))
                                             : fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
        emit m.OtevritTest(soubor);
        // Checks that the open succeeded. On failure it prints the caught messages.
        ASSERT_EQ(m.Dokument().JmenoSouboru(), soubor) << zpravy.Messages.join('|').toStdString();
        EXPECT_EQ(sloupecSoubor(), p.soubory);
        m.ZavriTestBezDotazu();
    }
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
}

TEST_F(Stranky, APageAddedNamedAndGivenALabelFromThePaletteIsSavedAndReopenedEqual)
{
    TfrmMain& m = Spust();
    MessageCatcher zpravy;
    // A fresh window starts with a single page, Stranka1.
    ASSERT_EQ(jmenaVSeznamu(m), QStringList{"Stranka1"});
    m.Akce(QStringLiteral("Action_NovaStranka"))->trigger();
    // The new page takes the next free name and is appended at the end of the list.
    ASSERT_EQ(jmenaVSeznamu(m), (QStringList{"Stranka1", "Stranka2"}));
    TdesignStranka* nova = m.Dokument().DesignovaStranka(1);
    EXPECT_EQ(nova->Caption(), QStringLiteral("Stranka2"));
    EXPECT_TRUE(nova->isVisible());
    // The new page's return mode is expected to be Aktivni.
    EXPECT_EQ(nova->PriNavratu, TdesignStranka::TNavrat::Aktivni);
    EXPECT_TRUE(m.Dokument().JeZmenen());

    // Renamed as the page dialog renames it: the list entry and the page lines follow.
    m.Dokument().NastavPrechody({QStringLiteral("0,0,S,Stranka2,-1,-1"), QStringLiteral("1,0,K,Stranka2,0,0")}, m.Dokument().PocetSloupcuPrechodu(),
        m.Dokument().PocetRadkuPrechodu());
    m.Dokument().PrejmenujStranku(*nova, QStringLiteral("Otazka"));
    EXPECT_EQ(jmenaVSeznamu(m), (QStringList{"Stranka1", "Otazka"}));
    EXPECT_EQ(m.Dokument().Prechody(), (QStringList{"0,0,S,Otazka,-1,-1", "1,0,K,Stranka2,0,0"}));
    // The container's own lookup also ignores case.
    EXPECT_EQ(m.Kontejner().NajdiStranku(QStringLiteral("otazka"))->Stranka.get(), nova);

    // The label button of the palette, then a click on the page places a label there.
    Aktivuj(nova);
    // Tag 3 is the label button, as the palette table in the next test lists.
    QTest::mouseClick(m.PaletaTlacitko(3), Qt::LeftButton);
    EXPECT_EQ(nova->VkladanaKomponenta, QStringLiteral("Napis"));
    EXPECT_EQ(nova->Selector->Mode(), smVkladani);
    KlikniNaStranku(nova, QPoint(40, 50));
    auto* napis = nova->findChild<TdesignLabel*>(QStringLiteral("Napis1"));
    ASSERT_NE(napis, nullptr);
    // The label lands exactly at the click point.
    EXPECT_EQ(napis->pos(), QPoint(40, 50));
    EXPECT_EQ(nova->Selector->SelectedControl, napis);
    // After placing, the palette is back on the arrow (tag 1), the pending kind is cleared, the
    // label is selected and the page is changed.
    EXPECT_TRUE(m.PaletaTlacitko(1)->isChecked());
    EXPECT_TRUE(nova->VkladanaKomponenta.isEmpty());
    EXPECT_TRUE(nova->Zmenena());

    // Saved in one file and opened again: the same pages with the same records.
    m.Dokument().NastavJmenoSouboru(slozka.filePath(QStringLiteral("novy.tpt")));
    ASSERT_TRUE(m.UlozTest(false));
    EXPECT_FALSE(m.Kontejner().TestJeZmenen());
    // The size is taken before closing, so it can be compared with the reopened page.
    const QSize velikost = nova->size();
    m.ZavriTestBezDotazu();
    m.NahrajTest(slozka.filePath(QStringLiteral("novy.tpt")));
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    ASSERT_EQ(jmenaVSeznamu(m), (QStringList{"Stranka1", "Otazka"}));
    TdesignStranka* znovu = m.Dokument().DesignovaStranka(1);
    // After reopening, the page's size, its single label and the label's position match what was
    // saved.
    EXPECT_EQ(znovu->size(), velikost);
    EXPECT_EQ(druhyNaStrance(znovu), QStringList{"lbl:Napis1"});
    EXPECT_EQ(znovu->findChild<TdesignLabel*>(QStringLiteral("Napis1"))->pos(), QPoint(40, 50));
    EXPECT_EQ(m.Dokument().Prechody(), (QStringList{"0,0,S,Otazka,-1,-1", "1,0,K,Stranka2,0,0"}));
    // A freshly opened test is unchanged.
    EXPECT_FALSE(m.Dokument().JeZmenen());
}

TEST_F(Stranky, EachPaletteButtonHandsItsKindToTheActivePage)
{
    TfrmMain& m = Spust();
    TdesignStranka* s = m.Dokument().DesignovaStranka(0);
    Aktivuj(s);
    // Each entry gives the button's object name, its palette tag, the component class and the base
    // name new components are given.
    const struct {
        const char* tlacitko;
        int tag;
        const char* trida;
        const char* zaklad;
    } paleta[] = {
        {"tbtnObrazek", 2, "TdesignImage", "Obrazek"},
        {"tbtnNapis", 3, "TdesignLabel", "Napis"},
        {"tbtnText", 11, "TdesignRTFText", "Text"},
        {"tbtnKalkulacka", 4, "TdesignKalkulacka", "Kalkulacka"},
        {"tbtnEditacniRadek", 9, "TdesignEdit", "EditacniRadek"},
        {"tbtnMoznosti", 12, "TdesignMoznosti", "Moznosti"},
        {"tbtnTlacitko", 5, "TdesignButton", "Tlacitko"},
        {"tbtnOmezovacCasu", 10, "TdesignBudik", "Budik"},
        {"tbtnSlovniUloha", 6, "TdesignSlovniUloha", "SlovniUloha"},
        {"tbtnNahCislo", 7, "TdesignNahCislo", "NahodneCislo"},
    };
    // x starts at 10 and moves by 2 for each kind, so the ten kinds are placed from (10,10) to
    // (28,10).
    int x = 10;
    for (const auto& p : paleta) {
        SCOPED_TRACE(p.tlacitko);
        // The tag to class mapping is checked directly, apart from any click.
        EXPECT_EQ(TridaKomponentyPalety(p.tag), QString::fromLatin1(p.trida));
        auto* b = m.findChild<TqxToolButtonEx*>(QString::fromLatin1(p.tlacitko));
        ASSERT_NE(b, nullptr);
        // Every palette button is 35 by 30.
        EXPECT_EQ(b->size(), QSize(35, 30));
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(b->isChecked());
        // Pressing a kind releases the arrow (tag 1).
        EXPECT_FALSE(m.PaletaTlacitko(1)->isChecked());
        EXPECT_EQ(s->VkladanaKomponenta, QString::fromLatin1(p.zaklad));
        // Placed where clicked, named by the kind.
        KlikniNaStranku(s, QPoint(x, 10));
        // The first component of a kind is named after its base name with "1", for example
        // "Obrazek1".
        QWidget* nova = s->findChild<QWidget*>(QString::fromLatin1(p.zaklad) + QStringLiteral("1"));
        ASSERT_NE(nova, nullptr);
        // The placed widget's kind must match the kind that its base name maps to.
        EXPECT_EQ(TagDruhu(DruhKomponenty(nova)), TagDruhu(DruhPodleZakladnihoJmena(QString::fromLatin1(p.zaklad))));
        EXPECT_TRUE(m.PaletaTlacitko(1)->isChecked());
        x += 2;
    }
    // The arrow and a Tag of no kind: select mode; only the arrow is pressed by it.
    QTest::mouseClick(m.PaletaTlacitko(3), Qt::LeftButton);
    // Tag 8 has no class. It clears the pending kind and the selector mode but leaves the label
    // button (tag 3) pressed as the click left it. Only VyberZPalety(1) presses the arrow.
    m.VyberZPalety(8);
    EXPECT_TRUE(s->VkladanaKomponenta.isEmpty());
    EXPECT_EQ(s->Selector->Mode(), smNic);
    EXPECT_TRUE(m.PaletaTlacitko(3)->isChecked());
    EXPECT_TRUE(TridaKomponentyPalety(1).isEmpty());
    EXPECT_TRUE(TridaKomponentyPalety(8).isEmpty());
    m.VyberZPalety(1);
    EXPECT_TRUE(m.PaletaTlacitko(1)->isChecked());
}

TEST_F(Stranky, TheMasterPagePaletteTakesButtonsAndCountdownsOnlyForExperts)
{
    TfrmMain& m = Spust();
    // Lists which of the ten kind tags are enabled, in palette order.
    auto povolene = [&m] {
        QList<int> tagy;
        for (int tag : {2, 3, 11, 4, 9, 12, 5, 10, 6, 7})
            if (m.PaletaTlacitko(tag)->isEnabled())
                tagy << tag;
        return tagy;
    };
    // With every kind disabled the arrow stays enabled.
    m.ZakazVsechnyKomponenty();
    EXPECT_EQ(povolene(), QList<int>());
    EXPECT_TRUE(m.PaletaTlacitko(1)->isEnabled());
    m.NastavUrovenOvladani(uoStandard);
    m.PovolKomponentyPredlohy();
    // At standard level the master page takes only image (2), label (3) and text (11).
    EXPECT_EQ(povolene(), (QList<int>{2, 3, 11}));
    m.NastavUrovenOvladani(uoExpert);
    m.PovolKomponentyPredlohy();
    // At expert level button (5) and countdown (10) are added, after the first three in palette
    // order.
    EXPECT_EQ(povolene(), (QList<int>{2, 3, 11, 5, 10}));
    m.PovolVsechnyKomponenty();
    EXPECT_EQ(povolene(), (QList<int>{2, 3, 11, 4, 9, 12, 5, 10, 6, 7}));
}

TEST_F(Stranky, NewPagesCascadeFromTheOriginAndStartAgainAtTheScreensBottom)
{
    TfrmMain& m = Spust();
    // Primary screen height, used to put the next page just short of the bottom.
    const int vyska = QGuiApplication::primaryScreen()->geometry().height();
    // Origin and next position are both (30,40), so the first new page lands on the origin.
    m.PocatekNovychStranekX = 30;
    m.PocatekNovychStranekY = 40;
    m.DalsiStrankaX = 30;
    m.DalsiStrankaY = 40;
    // (The settings' own default is "all at one place".)
    m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.StrankyNaJednomMiste = false; });
    QList<QPoint> mista;
    for (int i = 0; i < 3; ++i)
        mista << m.NovaPrazdnaStranka()->pos();
    EXPECT_EQ(mista, (QList<QPoint>{{30, 40}, {50, 60}, {70, 80}}));
    // The next page would reach below the screen: it starts again at the origin.
    m.DalsiStrankaY = vyska - 299;
    m.DalsiStrankaX = 500;
    EXPECT_EQ(m.NovaPrazdnaStranka()->pos(), QPoint(30, 40));
    EXPECT_EQ(QPoint(m.DalsiStrankaX, m.DalsiStrankaY), QPoint(50, 60));
    // All at one place.
    m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.StrankyNaJednomMiste = true; });
    EXPECT_EQ(m.NovaPrazdnaStranka()->pos(), QPoint(30, 40));
    // With all pages at one place, every new page lands on the origin, and the cascade position is
    // not used.
    EXPECT_EQ(m.NovaPrazdnaStranka()->pos(), QPoint(30, 40));
    // Seven pages in all: the starting page, three cascaded, the one restarted at the origin and
    // two at one place.
    EXPECT_EQ(jmenaVSeznamu(m), (QStringList{"Stranka1", "Stranka2", "Stranka3", "Stranka4", "Stranka5", "Stranka6",
                                             "Stranka7"}));

    // Cascading takes the shown pages only, in list order.
    m.SchovejVsechnyStranky();
    for (int i = 0; i < m.Dokument().PocetStranek(); ++i)
        EXPECT_FALSE(m.Dokument().DesignovaStranka(i)->isVisible());
    m.ZobrazStranku(QStringLiteral("Stranka2"));
    // Showing a page by name ignores case.
    m.ZobrazStranku(QStringLiteral("stranka5"));
    // Only the two shown pages are arranged, in list order: Stranka2 at the origin (30,40),
    // Stranka5 one step on at (50,60). Hidden pages stay hidden.
    m.UsporadejViditelneStranky();
    EXPECT_EQ(m.Dokument().DesignovaStranka(1)->pos(), QPoint(30, 40));
    EXPECT_EQ(m.Dokument().DesignovaStranka(4)->pos(), QPoint(50, 60));
    EXPECT_FALSE(m.Dokument().DesignovaStranka(2)->isVisible());
    m.SchovejStranku(QStringLiteral("Stranka2"));
    EXPECT_FALSE(m.Dokument().DesignovaStranka(1)->isVisible());
    m.ZobrazVsechnyStranky();
    for (int i = 0; i < m.Dokument().PocetStranek(); ++i)
        EXPECT_TRUE(m.Dokument().DesignovaStranka(i)->isVisible());
}

TEST_F(Stranky, NewPageNamesSkipNamesTakenInAnyCase)
{
    TfrmMain& m = Spust();
    // The second page is Stranka2. It is renamed to lower case, so its name differs from Stranka2
    // only in case.
    TdesignStranka* druha = m.NovaPrazdnaStranka();
    m.Dokument().PrejmenujStranku(*druha, QStringLiteral("stranka2"));
    // "Stranka" counts only as written: stranka2 is not counted, yet Stranka2 would clash.
    EXPECT_EQ(m.DalsiVolneJmenoStranky(), QStringLiteral("Stranka3"));
    // The next new page takes the same proposed name.
    EXPECT_EQ(m.NovaPrazdnaStranka()->Name(), QStringLiteral("Stranka3"));
}

TEST_F(Stranky, RemovingAPageAsksAndOffersToSaveItWhereItHasAPageFile)
{
    // Each case gives the test file name, the control level, whether the page is changed, the
    // answers in order, and whether the page is expected to go, with how many questions are
    // expected.
    const struct {
        const char* popis;
        const char* soubor;  // the test's file ("" none)
        std::uint8_t uroven;
        bool zmenena;
        std::deque<int> odpovedi;
        bool odstranena;
        int otazek;
    } pripady[] = {
        {"refused", "t.tst", uoStandard, true, {mrNo}, false, 1},
        {"page by page, changed, not saved", "t.tst", uoStandard, true, {mrYes, mrNo}, true, 2},
        {"page by page, unchanged", "t.tst", uoStandard, false, {mrYes}, true, 1},
        {"one file, changed", "t.tpt", uoStandard, true, {mrYes}, true, 1},
        {"no file, level 1", "", uoStandard, true, {mrYes, mrNo}, true, 2},
        {"no file, level 0", "", uoZacatecnik, true, {mrYes}, true, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Each case starts its own window. It is closed and reset at the end of the loop body, so
        // the next Spust makes a new one.
        TfrmMain& m = Spust();
        m.NastavUrovenOvladani(p.uroven);
        TdesignStranka* druha = m.NovaPrazdnaStranka();
        // An empty entry leaves the document without a file name.
        m.Dokument().NastavJmenoSouboru(*p.soubor ? slozka.filePath(QString::fromLatin1(p.soubor)) : QString());
        // One transition line names the page to be removed. The case checks that it is still there
        // afterwards.
        m.Dokument().NastavPrechody({QStringLiteral("0,0,S,Stranka2,-1,-1")}, m.Dokument().PocetSloupcuPrechodu(),
        m.Dokument().PocetRadkuPrechodu());
        if (p.zmenena)
            m.Dokument().OznacStrankuZmenenou(*druha);
        else
            m.Dokument().StrankaUlozena(*druha);
        // The page is activated, so the remove-the-active-page command targets it.
        Aktivuj(druha);
        // The test is marked saved after the page flags are set. Its changed state afterwards
        // therefore comes only from the removal or from the page left changed.
        m.Dokument().OznacUlozeny();
        m.UpdateAkciPodleRezimu(); // as the idle-time updater does
        // The answers live until the end of the loop body, covering the command's questions.
        Odpovedi odpovedi(p.odpovedi);
        m.Akce(QStringLiteral("Action_OdstranitAktivniStranku"))->trigger();
        // One question confirms the removal, and a second offers to save. The offer comes only for
        // a changed page with a .tst file, or with no file at standard level. A .tpt file or
        // beginner level gets the confirmation only.
        ASSERT_EQ(odpovedi.Zpravy.size(), p.otazek);
        EXPECT_EQ(odpovedi.Zpravy[0], QStringLiteral("Opravdu chcete odtranit stránku 'Stranka2'?"));
        if (p.otazek > 1) {
            EXPECT_EQ(odpovedi.Zpravy[1], QStringLiteral("Stránka 'Stranka2' nebyla uložena, chcete ji uložit?"));
        }
        EXPECT_EQ(jmenaVSeznamu(m), p.odstranena ? QStringList{"Stranka1"} : (QStringList{"Stranka1", "Stranka2"}));
        EXPECT_EQ(m.Kontejner().PocetStranek(), p.odstranena ? 1 : 2);
        // A removal is a change to save; a page left changed is one anyway.
        EXPECT_EQ(m.Dokument().JeZmenen(), p.odstranena || p.zmenena);
        // The active page is cleared only when the page is actually removed.
        EXPECT_EQ(m.AktivniStranka == nullptr, p.odstranena);
        // The lines that name the page stay for the transition editor's update to find.
        EXPECT_EQ(m.Dokument().Prechody(), QStringList{"0,0,S,Stranka2,-1,-1"});
        m.ZavriTestBezDotazu();
        okno.reset();
    }
}

TEST_F(Stranky, RemovingAPageSavesItIntoItsPageFileWhenAsked)
{
    // The test is written page by page, so Konec has its own Konec.str file.
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
    TfrmMain& m = Spust();
    m.NastavUrovenOvladani(uoExpert);
    m.NahrajTest(tst);
    TdesignStranka* konec = m.NajdiStranku(QStringLiteral("Konec"));
    ASSERT_NE(konec, nullptr);
    // The page file's bytes before the change.
    const QByteArray predtim = obsah(slozka.filePath(QStringLiteral("Konec.str")));
    // The comment line is added, and the page is marked changed through its own core's document.
    konec->Komentare << QStringLiteral("doplněno");
    konec->Jadro().Dokument().OznacStrankuZmenenou(*konec);
    // A single yes answers both the confirmation and the save offer, because the last answer is
    // repeated.
    Odpovedi odpovedi({mrYes});
    // The page name is given in lower case and still finds Konec.
    m.OdstranStrankuZTestu(QStringLiteral("konec"));
    EXPECT_EQ(odpovedi.Zpravy.size(), 2);
    EXPECT_EQ(jmenaVSeznamu(m), (QStringList{"Uvod", "Otazka"}));
    const QByteArray potom = obsah(slozka.filePath(QStringLiteral("Konec.str")));
    // The page file holds the added comment line now.
    EXPECT_GT(potom.size(), predtim.size());
}

TEST_F(Stranky, TheMasterPageIsMadeLendsItsButtonToPagesAndGoesAfterTheQuestion)
{
    TfrmMain& m = Spust();
    m.NastavUrovenOvladani(uoExpert);
    TdesignStranka* stranka = m.Dokument().DesignovaStranka(0);
    // The test is marked saved, so the changed state after creation comes from the master page
    // alone.
    m.Dokument().OznacUlozeny();
    // The origin is moved, so the master page's position shows that it is placed at the origin:
    // (15,25).
    m.PocatekNovychStranekX = 15;
    m.PocatekNovychStranekY = 25;
    TdesignStranka* p = m.VytvorPredlohu();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m.Dokument().DesignovaPredloha(), p);
    // Asking again returns the same master page rather than a second one.
    EXPECT_EQ(m.VytvorPredlohu(), p);
    EXPECT_TRUE(m.Dokument().PredlohaExistuje());
    EXPECT_TRUE(m.Dokument().JeZmenen());
    EXPECT_EQ(p->Name(), QStringLiteral("_Predloha"));
    EXPECT_EQ(p->Caption(), QStringLiteral("Předloha stránek"));
    ASSERT_EQ(p->Komentare.size(), 1);
    // Only the prefix of the comment is checked. The rest of the line is not compared.
    EXPECT_TRUE(p->Komentare[0].startsWith(QStringLiteral("Předloha stránek vytvořena ")));
    EXPECT_EQ(p->pos(), QPoint(15, 25));
    EXPECT_FALSE(m.PredlohaMaTlacitkoNeboBudik());

    // A button placed on it from the palette, as in master-page editing.
    m.PovolKomponentyPredlohy();
    Aktivuj(p);
    QTest::mouseClick(m.PaletaTlacitko(5), Qt::LeftButton);
    KlikniNaStranku(p, QPoint(100, 80));
    // A component on the master page takes an underscore before its name, hence _Tlacitko1.
    auto* tlacitko = p->findChild<TdesignButton*>(QStringLiteral("_Tlacitko1"));
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_TRUE(m.PredlohaMaTlacitkoNeboBudik());

    // A page that shows the master page's components paints the button where it stands.
    const QRect misto = tlacitko->geometry();
    stranka->show();
    const QImage bez = stranka->grab().toImage();
    // The page is told to use the master page's components, and PouzijPredlohu then applies that
    // choice.
    stranka->PouzitZPredlohy = mpKomponenty;
    stranka->PouzijPredlohu();
    const QImage s = stranka->grab().toImage();
    int rozdilne = 0;
    for (int y = misto.top(); y <= misto.bottom(); ++y)
        for (int x = misto.left(); x <= misto.right(); ++x)
            rozdilne += s.pixel(x, y) != bez.pixel(x, y);
    // More than a tenth of the pixels inside the button's rectangle must change once the master
    // page is applied. For a w by h rectangle that is more than w*h/10 pixels.
    EXPECT_GT(rozdilne, misto.width() * misto.height() / 10);
    // A point 30 pixels right of and below the rectangle must stay the same, so the change is
    // limited to where the button stands.
    EXPECT_EQ(s.pixel(misto.right() + 30, misto.bottom() + 30), bez.pixel(misto.right() + 30, misto.bottom() + 30));

    // Saved and opened again, the master page holds its button.
    m.Dokument().NastavJmenoSouboru(slozka.filePath(QStringLiteral("p.tpt")));
    ASSERT_TRUE(m.UlozTest(false));
    m.ZavriTestBezDotazu();
    m.NahrajTest(slozka.filePath(QStringLiteral("p.tpt")));
    ASSERT_NE(m.Dokument().DesignovaPredloha(), nullptr);
    // The master page's button survives the packed save and reload with its name.
    EXPECT_EQ(druhyNaStrance(m.Dokument().DesignovaPredloha()), QStringList{"btn:_Tlacitko1"});
    EXPECT_TRUE(m.PredlohaMaTlacitkoNeboBudik());

    // Removal asks; "Ne" keeps it, "Ano" drops it and the pages let go of it.
    {
        Odpovedi ne({mrNo});
        m.OdstranPredlohu();
        EXPECT_EQ(ne.Zpravy, QStringList{"Opravdu chcete odstranit předlohu stránek?"});
        EXPECT_NE(m.Dokument().DesignovaPredloha(), nullptr);
    }
    Odpovedi ano({mrYes});
    // Marked saved again, so the changed state afterwards comes from the removal.
    m.Dokument().OznacUlozeny();
    m.Akce(QStringLiteral("Action_OdstranitPredlohuStranek"))->trigger();
    EXPECT_EQ(m.Dokument().DesignovaPredloha(), nullptr);
    EXPECT_FALSE(m.Dokument().PredlohaExistuje());
    EXPECT_EQ(m.Kontejner().Predloha(), nullptr);
    EXPECT_TRUE(m.Dokument().JeZmenen());
    // With the master page gone, the editor is in page editing.
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_FALSE(m.PredlohaMaTlacitkoNeboBudik());
}

TEST_F(Stranky, TransitionNamesOfAPageComeFromItsActionsAndItsButtonsAndCountdowns)
{
    TfrmMain& m = Spust();
    TdesignStranka* s = m.Dokument().DesignovaStranka(0);
    // The page gets one kon and one vol action. Its button adds kon Zpet and kon DALE. The result
    // is konce {dale, Zpet} and volani {napoveda}: DALE is dropped as a case-insensitive duplicate
    // of dale, and the count is 3.
    s->Akce.Add(QStringLiteral("kon"), QStringLiteral("dale"), 0);
    s->Akce.Add(QStringLiteral("vol"), QStringLiteral("napoveda"), 0);
    auto* b = qobject_cast<TdesignButton*>(VytvorDesignKomponentu(TDruhKomponenty::Tlacitko, s));
    b->Akce.Add(QStringLiteral("kon"), QStringLiteral("Zpet"), 0);
    b->Akce.Add(QStringLiteral("kon"), QStringLiteral("DALE"), 0);
    QStringList konce, volani;
    m.SeznamKoncuAVolaniStranky(QStringLiteral("stranka1"), konce, volani);
    EXPECT_EQ(konce, (QStringList{"dale", "Zpet"}));
    EXPECT_EQ(volani, QStringList{"napoveda"});
    EXPECT_EQ(m.PocetKoncuAVolaniStranky(QStringLiteral("Stranka1")), 3);

    // The master page stands under "_Predloha"; with none, nothing more happens.
    m.SeznamKoncuAVolaniStranky(QStringLiteral("_PREDLOHA"), konce, volani);
    EXPECT_TRUE(konce.isEmpty() && volani.isEmpty());
    TdesignStranka* p = m.VytvorPredlohu();
    p->Akce.Add(QStringLiteral("vol"), QStringLiteral("spolecne"), 0);
    m.SeznamKoncuAVolaniStranky(QStringLiteral("_Predloha"), konce, volani);
    EXPECT_EQ(volani, QStringList{"spolecne"});
    EXPECT_EQ(m.PocetKoncuAVolaniStranky(QStringLiteral("_predloha")), 1);

    // A page that is not listed is an inconsistency for the error log.
    MessageCatcher zpravy;
    // A page name not in the list gives an empty result and a count of 0. Each of the two calls
    // logs one message naming its own method.
    m.SeznamKoncuAVolaniStranky(QStringLiteral("Chybi"), konce, volani);
    EXPECT_EQ(m.PocetKoncuAVolaniStranky(QStringLiteral("Chybi")), 0);
    ASSERT_EQ(zpravy.Messages.size(), 2);
    EXPECT_TRUE(zpravy.Messages[0].contains(QStringLiteral("TfrmMain.SeznamKoncuAVolaniStranky")));
    EXPECT_TRUE(zpravy.Messages[0].contains(QStringLiteral("Stranka Chybi neni v seznamu")));
    EXPECT_TRUE(zpravy.Messages[1].contains(QStringLiteral("TfrmMain.PocetKoncuAVolaniStranky")));

    m.Dokument().NastavPrechody({QStringLiteral("0,0,S,Stranka1,-1,-1")}, m.Dokument().PocetSloupcuPrechodu(),
        m.Dokument().PocetRadkuPrechodu());
    // A single S line is expected to hold no link. Adding a line whose third field is P makes the
    // check true.
    EXPECT_FALSE(m.Dokument().PrechodyObsahujiPropojky());
    m.Dokument().NastavPrechody(QStringList(m.Dokument().Prechody()) << QStringLiteral("3,0,P,spoj,-1,-1"),
        m.Dokument().PocetSloupcuPrechodu(), m.Dokument().PocetRadkuPrechodu());
    EXPECT_TRUE(m.Dokument().PrechodyObsahujiPropojky());
}

TEST_F(Stranky, JumpingToAPageAndComponentSelectsItAndSwitchesTheMode)
{
    TfrmMain& m = Spust();
    m.NastavUrovenOvladani(uoExpert);
    TdesignStranka* druha = m.NovaPrazdnaStranka();
    QWidget* napis = VytvorDesignKomponentu(TDruhKomponenty::Napis, druha);
    // The name is set by hand, because components made by VytvorDesignKomponentu are named here
    // explicitly.
    napis->setObjectName(QStringLiteral("Napis1"));
    // The page is hidden, so the jump must show it.
    druha->hide();
    MessageCatcher zpravy;
    // Page and component are both found regardless of case.
    m.PrepniNaStrankuAKomponentu(QStringLiteral("stranka2"), QStringLiteral("NAPIS1"));
    EXPECT_TRUE(druha->isVisible());
    EXPECT_EQ(druha->Selector->SelectedControl, napis);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);

    TdesignStranka* p = m.VytvorPredlohu();
    QWidget* titulek = VytvorDesignKomponentu(TDruhKomponenty::Napis, p);
    titulek->setObjectName(QStringLiteral("_Titulek"));
    m.PrepniNaStrankuAKomponentu(QStringLiteral("_Predloha"), QStringLiteral("_Titulek"));
    // Jumping to the master page switches the editor to master page editing.
    EXPECT_EQ(m.RezimEditoru, reEditacePredlohy);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->Selector->SelectedControl, titulek);
    // A page finding without a component selects nothing.
    m.PrepniNaStrankuAKomponentu(QStringLiteral("Stranka2"), QString());
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_EQ(druha->Selector->SelectedControl, nullptr);
    EXPECT_TRUE(zpravy.Messages.isEmpty());

    // A page that no longer exists gives exactly one message instead of a jump.
    m.PrepniNaStrankuAKomponentu(QStringLiteral("Smazana"), QStringLiteral("Napis1"));
    EXPECT_EQ(zpravy.Messages, QStringList{"Při přepínání na stránku a komponentu, kde je chyba, došlo k chybě! Stránka "
                                           "nebo komponenta byla pravděpodobně smazána."});
}

TEST_F(Stranky, MissingPagesAreReportedThroughTheErrorLog)
{
    TfrmMain& m = Spust();
    MessageCatcher zpravy;
    m.ZobrazStranku(QStringLiteral("Nic"));
    m.SchovejStranku(QStringLiteral("Nic"));
    // The preview takes a name and a point. Each of the three calls logs one message whose text
    // carries the procedure's signature.
    m.ZobrazNahledStranky(QStringLiteral("Nic"), 10, 10);
    ASSERT_EQ(zpravy.Messages.size(), 3);
    EXPECT_TRUE(zpravy.Messages[0].contains(QStringLiteral("procedure TfrmMain.ZobrazStranku(AJmenoStranky: string)")));
    EXPECT_TRUE(zpravy.Messages[0].contains(QStringLiteral("Stránka 'Nic' neexistuje!")));
    EXPECT_TRUE(zpravy.Messages[1].contains(QStringLiteral("procedure SchovejStranku(AJmenoStranky: string)")));
    EXPECT_TRUE(zpravy.Messages[2].contains(
        QStringLiteral("procedure TfrmMain.ZobrazNahledStranky(AJmenoStranky: string; AKde: TRect)")));
    EXPECT_TRUE(zpravy.Messages[2].contains(QStringLiteral("Stránka 'Nic' v seznamu stránek neexistuje!")));
    // No preview window is made for a missing page.
    EXPECT_EQ(Nahled(), nullptr);
}

TEST_F(Stranky, TheTransitionEditorNeedsAPage)
{
    TfrmMain& m = Spust();
    Odpovedi ano({mrYes});
    // The only page is removed with a yes answer, leaving the test without pages.
    m.OdstranStrankuZTestu(QStringLiteral("Stranka1"));
    ASSERT_EQ(m.Dokument().PocetStranek(), 0);
    m.Akce(QStringLiteral("Action_DefinicePrechodu"))->trigger();
    // The last recorded text is the transitions refusal, because the removal's question comes
    // first.
    EXPECT_EQ(ano.Zpravy.last(),
              QStringLiteral("Test neobsahuje ani jednu stránku, nelze nastavovat přechody mezi stránkami!"));
    EXPECT_FALSE(m.JeZobrazenaEditacePrechodu());
}

TEST_F(Stranky, ThePreviewIsAThirdOfThePageCentredOnThePoint)
{
    TfrmMain& m = Spust();
    TdesignStranka* s = m.Dokument().DesignovaStranka(0);
    // The preview is a third of the page, centred on the point. For 600 by 450 centred on
    // (400,300): 200 by 150 at (300,225).
    s->resize(600, 450);
    // The page is hidden, and its position is kept to check that the preview puts it back.
    s->hide();
    const QPoint kde = s->pos();
    for (const bool kvalitni : {false, true}) {
        SCOPED_TRACE(kvalitni);
        m.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.KvalitniNahledy = kvalitni; });
        m.ZobrazNahledStranky(QStringLiteral("Stranka1"), 400, 300);
        TfrmNahledStranky* n = Nahled();
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(n->geometry(), QRect(300, 225, 200, 150));
        // A quality preview stores the picture at preview size, 200 by 150. Otherwise it keeps the
        // full 600 by 450 page picture.
        EXPECT_EQ(n->Obrazek().size(), kvalitni ? QSize(200, 150) : QSize(600, 450));
        EXPECT_TRUE(n->Timer()->isActive());
        // The preview starts a three-second timer.
        EXPECT_EQ(n->Timer()->interval(), 3000);
        // The hidden page was pictured and put back.
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->pos(), kde);
    }
    // A second request reuses the window; a click closes it.
    TfrmNahledStranky* n = Nahled();
    // Centred on (101,101), the same 200 by 150 window goes to (1,26): 101 - 100 and 101 - 75.
    m.ZobrazNahledStranky(QStringLiteral("stranka1"), 101, 101);
    EXPECT_EQ(Nahled(), n);
    EXPECT_EQ(n->geometry(), QRect(1, 26, 200, 150));
    QTest::mouseClick(n, Qt::LeftButton);
    // Events are processed after the click, so the preview's closing completes before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(Nahled(), nullptr);
}

} // namespace

// The main window's edit commands act on the active page's selected component through the
// component clipboard, and are enabled only when they have something to act on.
TEST_F(Stranky, EditCommandsCutCopyPasteAndDeleteTheSelectedComponent)
{
    TfrmMain& m = Spust();
    MessageCatcher zpravy;
    // Plain text on the system clipboard does not enable Paste.
    QApplication::clipboard()->setText(QStringLiteral("jen text"));
    TdesignStranka* s = m.Dokument().DesignovaStranka(0);
    Aktivuj(s);
    // Runs the updater, then reports Cut, Copy, Paste and Delete as four digits, 1 for enabled.
    auto povolene = [&m] {
        m.UpdateAkciPodleRezimu();
        QString p;
        for (const char* a : {"Action_Cut", "Action_Copy", "Action_Paste", "Action_Delete"})
            p += m.Akce(QString::fromLatin1(a))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return p;
    };
    EXPECT_EQ(povolene(), QStringLiteral("0000")) << "nothing selected, text on the clipboard";
    auto tlacitka = [s] {
        QStringList t;
        for (auto* b : s->findChildren<TdesignButton*>(Qt::FindDirectChildrenOnly))
            t << b->objectName();
        return t;
    };

    // Tag 5 is the button, which is placed at (30,40).
    QTest::mouseClick(m.PaletaTlacitko(5), Qt::LeftButton);
    KlikniNaStranku(s, QPoint(30, 40));
    ASSERT_EQ(tlacitka(), QStringList{"Tlacitko1"});
    // With the button selected, everything but Paste is enabled ("1101"). Nothing has been copied
    // yet.
    EXPECT_EQ(povolene(), QStringLiteral("1101"));

    m.Akce(QStringLiteral("Action_Copy"))->trigger();
    // After the copy, Paste is enabled as well.
    EXPECT_EQ(povolene(), QStringLiteral("1111"));
    // Pasted onto its own page the copy's name clashes: the author takes the proposed free one.
    int prejmenovani = 0;
    FalesneDialogy dialogy;
    // Each time the new-name dialog opens, it is counted and closed with result 1.
    dialogy.Na<TdlgNoveJmenoKomponenty>([&prejmenovani](TdlgNoveJmenoKomponenty& d) {
        ++prejmenovani;
        FalesneDialogy::ZavriPriSpusteni(d, 1);
    });
    m.Akce(QStringLiteral("Action_Paste"))->trigger();
    // The dialog comes up once, and the copy takes the name Tlacitko2.
    EXPECT_EQ(prejmenovani, 1);
    EXPECT_EQ(tlacitka(), (QStringList{"Tlacitko1", "Tlacitko2"}));
    // The pasted copy becomes the selection.
    EXPECT_EQ(s->Selector->SelectedControl, s->findChild<QWidget*>(QStringLiteral("Tlacitko2")));

    // Delete removes the selected copy, Tlacitko2.
    m.Akce(QStringLiteral("Action_Delete"))->trigger();
    EXPECT_EQ(tlacitka(), QStringList{"Tlacitko1"});
    m.Akce(QStringLiteral("Action_Cut"))->trigger();
    EXPECT_EQ(tlacitka(), QStringList());
    // With the page empty, only Paste stays enabled, since the cut button is on the clipboard.
    EXPECT_EQ(povolene(), QStringLiteral("0010"));
    m.Akce(QStringLiteral("Action_Paste"))->trigger();
    // Pasted back onto the now empty page, the button keeps the name Tlacitko1.
    EXPECT_EQ(tlacitka(), QStringList{"Tlacitko1"});
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
}

// The page list, once made, follows pages added and removed in page editing and marks the
// active page; it is not made just to be refreshed.
TEST_F(Stranky, ThePageListFollowsPagesAddedRemovedAndActivated)
{
    TfrmMain& m = Spust();
    // Any question is answered yes.
    MessageCatcher zpravy(mrYes);
    // The list is shown without activating it, then freed. Adding a page afterwards must not make
    // it again.
    m.ZobrazNastrojoveOkno(noSeznamStranek, false);
    m.UvolniNastrojoveOkno(noSeznamStranek);
    m.Akce(QStringLiteral("Action_NovaStranka"))->trigger();
    EXPECT_FALSE(m.NastrojoveOknoExistuje(noSeznamStranek));

    // Asking for the tool window makes the list anew.
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.NastrojoveOkno(noSeznamStranek));
    ASSERT_NE(seznam, nullptr);
    m.ZobrazNastrojoveOkno(noSeznamStranek, true);
    auto radky = [seznam] {
        QStringList r;
        for (int i = 0; i < seznam->Model()->rowCount(); ++i)
            r << seznam->Model()->index(i, 0).data().toString();
        return r;
    };
    // The new list already holds both pages, including the one added while it did not exist.
    EXPECT_EQ(radky(), (QStringList{"Stranka1", "Stranka2"}));
    m.Akce(QStringLiteral("Action_NovaStranka"))->trigger();
    EXPECT_EQ(radky(), (QStringList{"Stranka1", "Stranka2", "Stranka3"}));
    Aktivuj(m.Dokument().DesignovaStranka(1));
    // Activating the second page marks row 1 in the list.
    EXPECT_EQ(seznam->AktivniRadek(), 1);

    // The list's own remove command asks and removes through the main window.
    m.Dokument().StrankaUlozena(*m.Dokument().DesignovaStranka(1));
    seznam->OdstranStrankuZTestu(QStringLiteral("Stranka2"));
    EXPECT_EQ(zpravy.Messages, QStringList{"Opravdu chcete odtranit stránku 'Stranka2'?"});
    EXPECT_EQ(radky(), (QStringList{"Stranka1", "Stranka3"}));
    EXPECT_EQ(m.Dokument().PocetStranek(), 2);
}

// A page renamed in its dialog is named anew where the editor names the active page: in the info
// panel and in the page list.
TEST_F(Stranky, APageRenamedInItsDialogIsNamedAnewInTheInfoPanelAndThePageList)
{
    // The dialog hooks are set up before the window starts.
    FalesneDialogy dialogy;
    TfrmMain& m = Spust();
    TdesignStranka* s = m.Dokument().DesignovaStranka(0);
    ASSERT_NE(s, nullptr);
    Aktivuj(s);
    auto* info = qobject_cast<TfrmInfoPanel*>(m.InfoPanel());
    ASSERT_NE(info, nullptr);
    // The info panel field Pole0 shows the active page's name.
    auto* aktivni = info->findChild<QLabel*>(QStringLiteral("Pole0"));
    ASSERT_NE(aktivni, nullptr);
    ASSERT_EQ(aktivni->text(), s->Name());
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek());
    ASSERT_NE(seznam, nullptr);

    // The author types the new name over the old one and presses OK.
    dialogy.Odpovez<Tv_stranka_dlg>([](Tv_stranka_dlg& d) {
        auto* jmeno = d.findChild<QLineEdit*>(QStringLiteral("edtJmeno"));
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        ASSERT_NE(jmeno, nullptr);
        ASSERT_NE(ok, nullptr);
        jmeno->setFocus();
        jmeno->selectAll();
        QTest::keyClicks(jmeno, QStringLiteral("Zacatek"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // A double-click on the page where it holds no component opens its dialog.
    const QPoint prazdne(s->Selector->width() - 10, s->Selector->height() - 10);
    QTest::mouseClick(s->Selector, Qt::LeftButton, Qt::NoModifier, prazdne);
    QTest::mouseDClick(s->Selector, Qt::LeftButton, Qt::NoModifier, prazdne);
    // Exactly one page dialog is answered.
    EXPECT_EQ(dialogy.Zodpovezeno, 1);
    EXPECT_EQ(s->Name(), QStringLiteral("Zacatek"));
    EXPECT_EQ(aktivni->text(), QStringLiteral("Zacatek"));
    // The list model's first row and the info panel both show the new name, and row 0 stays
    // active.
    EXPECT_EQ(seznam->Model()->Jmeno(0), QStringLiteral("Zacatek"));
    EXPECT_EQ(seznam->AktivniRadek(), 0);
}

// The page list's picture follows every way a page is shown or hidden: its own commands, a
// double-click on its row, the page's window closed.
TEST_F(Stranky, ThePageListsPictureFollowsAPageShownOrHiddenFromTheList)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
    TfrmMain& m = Spust();
    MessageCatcher zpravy;
    emit m.OtevritTest(tst);
    // Asking for the tool window makes the list if it does not exist yet.
    auto* seznam = qobject_cast<TfrmSeznamStranek*>(m.NastrojoveOkno(noSeznamStranek));
    ASSERT_NE(seznam, nullptr);
    m.ZobrazNastrojoveOkno(noSeznamStranek, true);
    QTreeView* view = seznam->ListView1();
    // Clicks the centre of the row's first-column cell in the list's viewport.
    auto vyber = [&](int radek) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(seznam->Model()->index(radek, 0)).center());
    };
    // Selects the row first, then double-clicks the same cell.
    auto dvojklik = [&](int radek) {
        vyber(radek);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(seznam->Model()->index(radek, 0)).center());
    };
    // The steps run in order, each starting from the state the previous step left. Row 1 starts
    // hidden.
    struct Krok {
        const char* popis;
        std::function<void()> udelej;
        bool zobrazena;
    } kroky[] = {
        {"double-click on a hidden page", [&] { dvojklik(1); }, true},
        {"Schovat stránku", [&] { vyber(1); seznam->Action_SchovatStranku()->trigger(); }, false},
        {"Zobrazit stránku", [&] { vyber(1); seznam->Action_ZobrazitStranku()->trigger(); }, true},
        {"the page's window closed", [&] { m.Dokument().DesignovaStranka(1)->close(); }, false},
        {"double-click again", [&] { dvojklik(1); }, true},
    };
    ASSERT_FALSE(m.Dokument().DesignovaStranka(1)->isVisible());
    ASSERT_FALSE(seznam->Model()->Viditelna(1));
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.popis);
        k.udelej();
        // Events are processed, so show, hide and close are handled before both views are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(m.Dokument().DesignovaStranka(1)->isVisible(), k.zobrazena);
        EXPECT_EQ(seznam->Model()->Viditelna(1), k.zobrazena);
    }
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    // None of the showing or hiding marks the test changed.
    EXPECT_FALSE(m.Dokument().JeZmenen());
}

TEST_F(Stranky, ThePagesPopupMenuOffersTheMainWindowsEditCommandsUnderUpravy)
{
    TfrmMain& m = Spust();
    TdesignStranka* s = m.Dokument().DesignovaStranka(0);
    Aktivuj(s);
    // A label is placed through the palette (tag 3) at (40,50), so the page has a component for
    // the edit commands.
    QTest::mouseClick(m.PaletaTlacitko(3), Qt::LeftButton);
    KlikniNaStranku(s, QPoint(40, 50));
    ASSERT_NE(s->findChild<TdesignLabel*>(QStringLiteral("Napis1")), nullptr);

    // The author's right click on the page opens its menu.
    QContextMenuEvent klik(QContextMenuEvent::Mouse, QPoint(200, 200), s->Selector->mapToGlobal(QPoint(200, 200)));
    // The event is sent to the Selector directly.
    QApplication::sendEvent(s->Selector, &klik);
    ASSERT_TRUE(s->PopupMenu_design()->isVisible());
    const QList<QAction*> polozky = s->Action_UpravySubMenu()->actions();
    QStringList jmena;
    for (QAction* a : polozky)
        jmena << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(jmena, (QStringList{"Action_Cut", "Action_Copy", "Action_Paste", "-", "Action_Delete"}));
    for (QAction* a : polozky) {
        if (a->isSeparator())
            continue;
        // Each entry must be the main window's own action object, compared by pointer.
        EXPECT_EQ(a, m.Akce(a->objectName())) << "the main window's own command, not a copy";
    }
    s->PopupMenu_design()->close();

    // Opened again, the submenu holds them once; its Delete removes the selected label once the
    // idle-time updater has enabled it.
    QApplication::sendEvent(s->Selector, &klik);
    // A second opening must not add the commands again: still five entries, separator included.
    EXPECT_EQ(s->Action_UpravySubMenu()->actions().size(), 5);
    QAction* smazat = s->Action_UpravySubMenu()->actions().last();
    // Waits for the idle-time updater, which enables Delete.
    PockejNaNecinnost();
    ASSERT_TRUE(smazat->isEnabled());
    smazat->trigger();
    s->PopupMenu_design()->close();
    // The placed label is gone after the submenu's Delete.
    EXPECT_EQ(s->findChild<TdesignLabel*>(QStringLiteral("Napis1")), nullptr);
}
