// The main window's commands as the author meets them: every action with its caption, key, help
// context and category; which of them are enabled in each state of the editor (mode, open test,
// active page, master page), as the idle-time updater leaves them; the two main menus and the
// dock's pop-up menu item by item; the toolbars; and the keys reaching their actions.
#include "MessageCatcher.h"
#include "OknoEditoru.h"
#include "MagneticDockableFormUnit.h"
#include "NastrojovaOkna.h"
#include "b_promenne.h"
#include "frmSeznamPromennychUnit.h"
#include "Napoveda.h"
#include "ProhlizecNapovedy.h"
#include "d_schranka.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "frmMainUnit.h"
#include "qxMainMenu.h"
#include "qxPopupMenu.h"
#include "qxToolButtonEx.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTextBrowser>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// One row of the editor's command table, as the author's documentation gives it. `rezimy` lists
// the modes in which the action is enabled; "*" means it has no update rule at all.
struct Radek {
    // The action's object name; the first test requires the table to list these in the same order
    // as the window's action list.
    const char* jmeno;
    // The expected caption; a caption of "-" also means the action must be a separator, as the
    // first test checks for every row.
    const char* popis;
    // Key sequence text; an empty string gives an empty QKeySequence, so a row with "" asserts
    // that the action has no shortcut at all.
    const char* klavesa;
    // Compared with the action's "HelpContext" property; the help test relies on the values 4, 43
    // and 125 being anchors in the generated help page.
    int napoveda;
    const char* kategorie;
    // One digit per editor mode in which the action may be enabled. Povolena looks for the mode's
    // digit, so "12" means modes 1 and 2 only.
    const char* rezimy;
    bool otevreny = false; // needs an open test
    bool stranka = false;  // needs an active page (cut, copy, delete: with a selected component)
    bool predloha = false; // needs a master page
    bool schranka = false; // needs a component on the clipboard
};

// Built once as a function-local static, in the window's action order, 63 rows. The trailing flags
// take their defaults unless given: {"13", false, true} sets only `stranka`, and {"125", false,
// false, true} sets only `predloha`.
const std::vector<Radek>& Tabulka()
{
    static const std::vector<Radek> t{
        {"Action_Konec", "Konec", "", 125, "Soubor", "*"},
        {"Action_NovyTest", "Nový prázdný test", "Ctrl+N", 24, "Test", "012"},
        {"Action_NovyTestSPruvodcem", "Nový test s průvodcem", "", 5, "Test", "012"},
        {"Action_NahratTest", "Otevřít test", "Ctrl+O", 43, "Test", "012"},
        {"Action_UlozitTest", "Uložit test", "Ctrl+S", 43, "Test", "12", true},
        {"Action_UlozitTestJako", "Uložit test jako", "", 43, "Test", "12", true},
        {"Action_ZavritTest", "Zavřít test", "", 26, "Test", "12", true},
        {"Action_DefinicePrechodu", "Přechody mezi stránkami", "", 64, "Test", "124", true},
        {"Action_Promenne", "Proměnné", "", 29, "Test", "0124", true},
        {"Action_ProvedKontroluTestu", "Zkontrolovat test", "Ctrl+K", 74, "Test", "12", true},
        {"Action_NastaveniTestu", "Nastavení testu", "", 27, "Test", "012", true},
        {"Action_SehratDohromady", "Sehrát stránky dohromady", "", 120, "Test", "1", true},
        {"Action_RunTest", "Spustit test", "F9", 75, "Test", "12", true},
        {"Action_StopTest", "Zastavit běh testu", "", 75, "Test", "4", true},
        {"Action_EditovatStrankyTestu", "Editovat stránky testu", "", 127, "Test", "2", true},
        {"Action_EditovatPredlohuStranek", "Editovat předlohu stránek", "", 103, "Test", "1", true},
        {"Action_OdstranitPredlohuStranek", "Odstranit předlohu stránek", "", 103, "Test", "125", false, false, true},
        {"Action_NovaStranka", "Nová prázdná stránka", "", 21, "Stránka", "1", true},
        {"Action_NovaStrankaPodleSablony", "Nová stránka podle šablony", "", 22, "Stránka", "1", true},
        {"Action_NahratStranku", "Nahrát stránku", "", 120, "Stránka", "1", true},
        {"Action_UlozitStranku", "Uložit stránku", "", 120, "Stránka", "1", true, true},
        {"Action_UlozitStrankuJako", "Uložit stránku jako", "", 120, "Stránka", "1", true, true},
        {"Action_UlozitStrankuJakoSablonu", "Uložit stránku jako šablonu", "", 121, "Stránka", "13", false, true},
        {"Action_StrankaSubMenu", "Stránka", "", 125, "Stránka", "*"},
        {"Action_PoradiKomponent", "Pořadí komponent", "", 14, "Stránka", "13", true, true},
        {"Action_OdstranitAktivniStranku", "Odstranit aktivní stránku z testu", "", 23, "Stránka", "1", true, true},
        {"Action_ZobrazitVsechnyStranky", "Zobrazit všechny stránky", "", 19, "Stránka", "1", true},
        {"Action_SchovatVsechnyStranky", "Schovat všechny stránky", "", 19, "Stránka", "1", true},
        {"Action_UsporadatViditelneStranky", "Uspořádat viditelné stránky", "", 19, "Stránka", "1", true},
        {"Action_Cut", "Vyjmout", "Ctrl+X", 13, "Úpravy", "01235", false, true},
        {"Action_Copy", "Kopírovat", "Ctrl+C", 13, "Úpravy", "01235", false, true},
        {"Action_Paste", "Vložit", "Ctrl+V", 13, "Úpravy", "01235", false, false, false, true},
        {"Action_Delete", "Smazat", "Del", 7, "Úpravy", "01235", false, true},
        {"Action_UkazInfoPanel", "Informační panel", "", 124, "Okna", "*"},
        {"Action_UkazSeznamStranek", "Seznam stránek", "", 19, "Okna", "012"},
        {"Action_UkazKontrolaTestu", "Kontrola testu", "", 116, "Okna", "012"},
        {"Action_UkazSeznamPromennych", "Proměnné testu", "", 29, "Okna", "0124"},
        {"Action_UkazToolBarTest", "Test", "", 125, "Okna", "*"},
        {"Action_UkazToolBarStranka", "Stránka", "", 125, "Okna", "*"},
        {"Action_UkazToolBarLadeni", "Ladění", "", 125, "Okna", "*"},
        {"Action_UkazToolBarPaletaKomponent", "Paleta komponent", "", 125, "Okna", "*"},
        {"Action_UkazToolbars", "Nástrojové lišty", "", 125, "Okna", "*"},
        {"Action_Nastaveni", "Nastavení prostředí", "", 123, "Ostatní", "01235"},
        {"Action_ProstrediSubMenu", "Prostředí", "", 125, "Ostatní", "012"},
        {"Action_Prostredi_Nacti", "Načíst", "", 125, "Ostatní", "*"},
        {"Action_Prostredi_Uloz", "Uložit", "", 125, "Ostatní", "*"},
        {"Action_RozlozeniOken_VratPuvodniStav", "Obnovit původní stav", "", 125, "Ostatní", "012"},
        {"Action_SablonyStranek", "Šablony stránek", "", 122, "Ostatní", "01"},
        {"Action_UrovenOvladaniSubMenu", "Úroveň ovládání", "", 4, "Ostatní", "012"},
        {"Action_UrovenOvladaniZacatecnik", "Začátečník", "", 4, "Ostatní", "0124"},
        {"Action_UrovenOvladaniStandard", "Standardní", "", 4, "Ostatní", "0124"},
        {"Action_UrovenOvladaniExpert", "Expert", "", 4, "Ostatní", "0124"},
        {"Action_NastrojoveListySubMenu", "Nástrojové lišty", "", 125, "Ostatní", "*"},
        {"Action_HlOkno_vodorovne", "Vodorovně", "", 125, "Ostatní", "*"},
        {"Action_HlOkno_svisle", "Svisle", "", 125, "Ostatní", "*"},
        {"Action_HlOkno_VzdyNavrchu", "Vždy navrchu", "", 125, "Ostatní", "*"},
        {"Action_SubMenuInformacniPanel", "Informační panel", "", 124, "Ostatní", "*"},
        {"Action_InfoPanel_vHlavnimOkne", "V hlavním okně", "", 124, "Ostatní", "*"},
        {"Action_InfoPanel_plovouci", "Plovoucí", "", 124, "Ostatní", "*"},
        {"Action_OddelovacVSubMenuHlOkno", "-", "", 0, "Ostatní", "*"},
        {"Action_OddelovacVSubMenuProstredi", "-", "", 0, "Ostatní", "*"},
        {"Action_Obsah", "Obsah a rejstřík", "", 0, "Nápověda", "*"},
        {"Action_OProgramu", "O programu", "", 1, "Nápověda", "*"},
    };
    return t;
}

// One combination of editor state that the idle-updater test forces before comparing every action
// with the table.
struct Stav {
    int rezim;
    bool otevreny;
    bool stranka;
    bool predloha;
    // Trace text for SCOPED_TRACE; for example {1, true, true, true} reads "mode 1, open, active
    // page, master page".
    std::string Popis() const
    {
        return "mode " + std::to_string(rezim) + (otevreny ? ", open" : ", no test") +
               (stranka ? ", active page" : ", no page") + (predloha ? ", master page" : "");
    }
};

// Computes whether a table row should be enabled in a state. A "*" row is enabled unconditionally;
// otherwise the mode must be listed and each required condition must hold. For example,
// Action_UlozitStranku ("1", open, page) in mode 1 with a test open but no page gives false.
bool Povolena(const Radek& r, const Stav& s)
{
    if (std::string(r.rezimy) == "*")
        return true;
    // The mode's digit is built as '0' + rezim, which only works for single-digit modes; the
    // caller loops over modes 0 to 5.
    if (std::string(r.rezimy).find(char('0' + s.rezim)) == std::string::npos)
        return false;
    // Each flag the row does not need is satisfied whatever the state holds.
    return (!r.otevreny || s.otevreny) && (!r.stranka || s.stranka) && (!r.predloha || s.predloha);
}

// A menu written out as its items: the action's name, "-" for a plain separator, and a submenu
// as its title with its items in braces.
QString Obsah(const QList<QAction*>& polozky)
{
    // Builds one comma-joined token per item, with no spaces, so whole menus can be compared as a
    // single string.
    QStringList casti;
    for (QAction* a : polozky) {
        // A submenu is tested first, so it appears under its title even if its menu action has a
        // name. A named action comes before the separator check, so named separator actions such
        // as Action_OddelovacVSubMenuProstredi show by name rather than as "-".
        if (a->menu())
            casti << a->menu()->title() + QLatin1Char('{') + Obsah(a->menu()->actions()) + QLatin1Char('}');
        else if (!a->objectName().isEmpty())
            casti << a->objectName();
        else if (a->isSeparator())
            casti << QStringLiteral("-");
        else
            casti << QLatin1Char('"') + a->text() + QLatin1Char('"');
    }
    // Example: a menu with Action_Obsah, a separator and Action_OProgramu gives
    // "Action_Obsah,-,Action_OProgramu".
    return casti.join(QLatin1Char(','));
}

// Fixture over OknoEditoru adding action lookup, component placement and window activation
// helpers.
class Akce : public OknoEditoru {
protected:
    // Tests assign AktivniStranka directly to a design page; it is reset to null before the base
    // teardown runs. The null check covers a test that never started the window.
    void TearDown() override
    {
        if (okno)
            okno->AktivniStranka = nullptr;
        OknoEditoru::TearDown();
    }
    // Looks an action up by object name through the window's own lookup; the first test asserts
    // this is non-null for every table row.
    QAction* A(const char* jmeno) const { return okno->Akce(QString::fromLatin1(jmeno)); }
    // A label placed on the page by the palette: it is the page's selected component.
    void PolozNapis(TdesignStranka* s)
    {
        // The page must be the active window before the clicks, so the palette choice and the
        // placing click land in it.
        AktivujOkno(s);
        // Palette button 3 arms a label; the next click on the selector at (40, 40) places it and
        // leaves it selected.
        QTest::mouseClick(okno->PaletaTlacitko(3), Qt::LeftButton);
        QTest::mouseClick(s->Selector, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        // A fatal assertion in a void helper only leaves the helper, so callers that need the
        // label re-check or rely on later expectations failing.
        ASSERT_NE(s->Selector->SelectedControl, nullptr);
    }
    // Key clicks and shortcuts are only meaningful once the target is the active window, so this
    // shows, activates, flushes events and waits until the window manager agrees.
    static void AktivujOkno(QWidget* w)
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// ---------------------------------------------------------------- the table of actions

TEST_F(Akce, EveryActionHasItsCaptionKeyHelpContextAndCategory)
{
    // Checks the window's actions against the table: the same names in the same order, then each
    // action's caption, key, help context, category and separator state.
    TfrmMain& m = Spust();
    QStringList vOkne, vTabulce;
    for (QAction* a : m.ActionList1())
        vOkne << a->objectName();
    for (const Radek& r : Tabulka())
        vTabulce << QString::fromLatin1(r.jmeno);
    // Comparing whole lists also catches an action that is added, dropped or moved in order, not
    // just one whose properties differ.
    EXPECT_EQ(vOkne, vTabulce);
    EXPECT_EQ(vOkne.size(), 63);
    for (const Radek& r : Tabulka()) {
        SCOPED_TRACE(r.jmeno);
        QAction* a = A(r.jmeno);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(r.popis));
        // For rows with no key the empty sequence is expected, so any shortcut added there fails
        // this check.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.klavesa)));
        EXPECT_EQ(a->property("HelpContext").toInt(), r.napoveda);
        EXPECT_EQ(a->property("Category").toString(), QString::fromUtf8(r.kategorie));
        // Only the two "-" rows are separators.
        EXPECT_EQ(a->isSeparator(), std::string(r.popis) == "-");
    }
    // The contents command is the one action whose tooltip differs from its caption.
    EXPECT_EQ(A("Action_Obsah")->toolTip(), QStringLiteral("Nápověda - obsah"));
    // Ticked at the start: the info panel, the page list, the four toolbars, the horizontal
    // layout, the info panel in the main window and the standard level.
    QStringList zaskrtnute;
    // Walking ActionList1 puts the expected ticked names in table order.
    for (QAction* a : m.ActionList1())
        if (a->isChecked())
            zaskrtnute << a->objectName();
    EXPECT_EQ(zaskrtnute, (QStringList{"Action_EditovatStrankyTestu", "Action_UkazInfoPanel", "Action_UkazSeznamStranek",
                                       "Action_UkazToolBarTest", "Action_UkazToolBarStranka", "Action_UkazToolBarLadeni",
                                       "Action_UkazToolBarPaletaKomponent", "Action_UrovenOvladaniStandard",
                                       "Action_HlOkno_vodorovne", "Action_InfoPanel_vHlavnimOkne"}));
}

namespace {

// The test's open state as an open or a close leaves it, without the pages going.
struct PristupKDokumentu : TDokumentTestu {
    // Taking the protected member's address through a derived struct yields a pointer to a member
    // of TDokumentTestu. Calling it on a plain document object toggles only the open flag, leaving
    // the pages in place.
    static void NastavOtevren(TDokumentTestu& d, bool otevren) { (d.*(&PristupKDokumentu::nastavOtevren))(otevren); }
};
// Free function so tests can write NastavOtevren(document, flag).
void NastavOtevren(TDokumentTestu& d, bool otevren) { PristupKDokumentu::NastavOtevren(d, otevren); }

} // namespace

// Runs every combination of mode, open test, active page and master page, and checks every action
// against Povolena after the idle updater has run.
TEST_F(Akce, TheIdleUpdaterEnablesEachActionByModeOpenTestActivePageAndMasterPage)
{
    TfrmMain& m = Spust();
    // At the expert level every action is shown (a hidden action is never enabled).
    m.NastavUrovenOvladani(uoExpert);
    TdesignStranka* stranka = m.Dokument().DesignovaStranka(0);
    ASSERT_NE(stranka, nullptr);
    // With a label selected and a copy on the clipboard, the selection and clipboard conditions
    // hold throughout, so `stranka` reduces to whether the page is active and paste depends only
    // on mode.
    PolozNapis(stranka);
    KopirujKomponentu(*stranka);
    ASSERT_TRUE(TqxClipboard::MaKomponentu());
    // Parallel arrays: toolbar button i must be enabled exactly when action i is.
    const std::array<const char*, 4> tlacitka{"tbtnDefinicePrechodu", "tbtnPromenne", "tbtnKontrolaTestu",
                                             "tbtnSeznamStranek"};
    const std::array<const char*, 4> akceTlacitek{"Action_DefinicePrechodu", "Action_UkazSeznamPromennych",
                                                 "Action_UkazKontrolaTestu", "Action_UkazSeznamStranek"};
    // 6 modes × 2 × 2 × 2 gives 48 states.
    for (int rezim = 0; rezim <= 5; ++rezim)
        for (bool otevreny : {false, true})
            for (bool sStrankou : {false, true})
                for (bool predloha : {false, true}) {
                    const Stav s{rezim, otevreny, sStrankou, predloha};
                    SCOPED_TRACE(s.Popis());
                    // The mode is applied and its idle pass runs first. The open flag, page and
                    // master page are forced afterwards, so they are what the second idle pass
                    // sees.
                    m.NastavRezim(static_cast<std::uint8_t>(rezim));
                    PockejNaNecinnost();
                    NastavOtevren(m.Dokument(), otevreny);
                    m.AktivniStranka = sStrankou ? stranka : nullptr;
                    // The master page is only created or removed when it differs from what the
                    // state asks for.
                    if (predloha != m.Dokument().PredlohaExistuje()) {
                        if (predloha)
                            m.Kontejner().VytvorPredlohu();
                        else
                            m.Kontejner().ZrusPredlohu();
                    }
                    PockejNaNecinnost();
                    // Guards that the idle pass did not itself change the mode or the active page,
                    // which would make the table comparison meaningless.
                    ASSERT_EQ(m.RezimEditoru, rezim);
                    ASSERT_EQ(m.AktivniStranka, sStrankou ? stranka : nullptr);
                    // For example, in mode 4 with a test open, Action_StopTest ("4") must be
                    // enabled and Action_Cut ("01235") disabled.
                    for (const Radek& r : Tabulka())
                        EXPECT_EQ(A(r.jmeno)->isEnabled(), Povolena(r, s)) << r.jmeno;
                    for (size_t i = 0; i < 4; ++i)
                        EXPECT_EQ(m.findChild<TqxToolButtonEx*>(QString::fromLatin1(tlacitka[i]))->isEnabled(),
                                  A(akceTlacitek[i])->isEnabled())
                            << tlacitka[i];
                    // The recent-files submenus in both main menus are enabled exactly in modes 0,
                    // 1 and 2.
                    for (const char* menu :
                         {"PosledneOtevreneSouborySubMenu_vodorovne", "PosledneOtevreneSouborySubMenu_svisle"})
                        EXPECT_EQ(m.findChild<QMenu*>(QString::fromLatin1(menu))->menuAction()->isEnabled(),
                                  rezim <= 2)
                            << menu;
                }

    // Cut, copy and delete want a selected component, paste a component of this system on the
    // clipboard: text there leaves it disabled.
    m.NastavRezim(reEditaceStranek);
    NastavOtevren(m.Dokument(), true);
    m.AktivniStranka = stranka;
    // The label is deselected and the clipboard is overwritten with text, so all four edit actions
    // lose their conditions in a state that otherwise allows them.
    stranka->Selector->SelectControl(nullptr);
    QApplication::clipboard()->setText(QStringLiteral("jen text"));
    PockejNaNecinnost();
    for (const char* jmeno : {"Action_Cut", "Action_Copy", "Action_Delete", "Action_Paste"})
        EXPECT_FALSE(A(jmeno)->isEnabled()) << jmeno;
}

TEST_F(Akce, StateChangesReachTheActionsWhenTheEventQueueEmptiesWithoutAFastTimer)
{
    TfrmMain& m = Spust();
    // A freshly started window has a test open, so saving starts enabled.
    ASSERT_TRUE(A("Action_UlozitTest")->isEnabled());
    NastavOtevren(m.Dokument(), false);
    // Nothing changes in the middle of a command; the first idle moment brings it.
    EXPECT_TRUE(A("Action_UlozitTest")->isEnabled());
    PockejNaNecinnost();
    EXPECT_FALSE(A("Action_UlozitTest")->isEnabled());
    NastavOtevren(m.Dokument(), true);
    PockejNaNecinnost();
    EXPECT_TRUE(A("Action_UlozitTest")->isEnabled());
    // No repeating timer keeps the window awake.
    for (QTimer* t : m.findChildren<QTimer*>())
        EXPECT_TRUE(t->isSingleShot() || !t->isActive()) << t->objectName().toStdString();
}

// ---------------------------------------------------------------- menus and toolbars

TEST_F(Akce, BothMainMenusAndTheDockMenuHoldTheirItemsInOrder)
{
    // Compares the horizontal bar, the vertical bar and the toolbar pop-up with their expected
    // item strings from Obsah.
    TfrmMain& m = Spust();
    // Shared by both bars; "Posledně otevřené{soub_999}" is the recent-files submenu with its one
    // named item.
    const QString soubor = QStringLiteral(
        "Soubor{Action_NovyTest,Action_NovyTestSPruvodcem,Action_NahratTest,Posledně otevřené{soub_999},"
        "Action_UlozitTest,Action_UlozitTestJako,Action_ZavritTest,-,Action_NovaStranka,"
        "Action_NovaStrankaPodleSablony,Action_NahratStranku,Action_UlozitStranku,Action_UlozitStrankuJako,"
        "Action_UlozitStrankuJakoSablonu,-,Action_Konec}");
    const QString zbytek = QStringLiteral(
        "Úpravy{Action_Cut,Action_Copy,Action_Paste,-,Action_Delete},"
        "Test{Action_DefinicePrechodu,Action_Promenne,-,Action_ProvedKontroluTestu,Action_NastaveniTestu,"
        "Action_SehratDohromady,-,Action_RunTest,Action_StopTest,-,Action_EditovatStrankyTestu,"
        "Action_EditovatPredlohuStranek,Action_OdstranitPredlohuStranek},"
        "Stránka{Action_PoradiKomponent,-,Action_OdstranitAktivniStranku,-,Action_ZobrazitVsechnyStranky,"
        "Action_SchovatVsechnyStranky,Action_UsporadatViditelneStranky},"
        "&Ostatní{Action_Nastaveni,Prostředí{Action_Prostredi_Nacti,Action_Prostredi_Uloz,"
        "Action_OddelovacVSubMenuProstredi,Hlavní okno{Action_HlOkno_vodorovne,Action_HlOkno_svisle,"
        "Action_OddelovacVSubMenuHlOkno,Action_HlOkno_VzdyNavrchu},Informační panel{Action_InfoPanel_vHlavnimOkne,"
        "Action_InfoPanel_plovouci}},Action_SablonyStranek,Úroveň ovládání{Action_UrovenOvladaniZacatecnik,"
        "Action_UrovenOvladaniStandard,Action_UrovenOvladaniExpert}},"
        "Zobrazit{Nástrojové lišty{Action_UkazToolBarTest,Action_UkazToolBarStranka,Action_UkazToolBarLadeni,"
        "Action_UkazToolBarPaletaKomponent},Action_UkazSeznamStranek,Action_UkazInfoPanel,"
        "Action_UkazKontrolaTestu,Action_UkazSeznamPromennych},"
        "Nápověda{Action_Obsah,-,Action_OProgramu}");
    // The horizontal bar has the menus at top level, followed by one extra named item.
    EXPECT_EQ(Obsah(m.MainMenu_vodorovne()->actions()), soubor + u',' + zbytek + QStringLiteral(",FiktivniPolozkaMenuItem"));
    // The vertical bar nests the same menus inside a single "Menu" submenu, followed by its own
    // extra item.
    EXPECT_EQ(Obsah(m.MainMenu_svisle()->actions()),
              QStringLiteral("Menu{") + soubor + u',' + zbytek + QStringLiteral("},FiktivniPolozka2MenuItem"));
    EXPECT_EQ(Obsah(m.findChild<TqxPopupMenu*>(QStringLiteral("PopupMenu_ToolBary"))->actions()),
              QStringLiteral("Action_UkazToolBarTest,Action_UkazToolBarStranka,Action_UkazToolBarLadeni,"
                             "Action_UkazToolBarPaletaKomponent"));

    // A submenu that stands for an action goes with it when the control level hides it.
    auto polozka = [&m](const QString& titulek) -> QAction* {
        // Searches every descendant menu by title, so nested submenus such as the toolbars submenu
        // inside "Zobrazit" are found; returns null when no title matches.
        for (QMenu* sub : m.MainMenu_vodorovne()->findChildren<QMenu*>())
            if (sub->title() == titulek)
                return sub->menuAction();
        return nullptr;
    };
    for (std::uint8_t uroven : {uoZacatecnik, uoExpert}) {
        m.NastavUrovenOvladani(uroven);
        for (const char* titulek : {"Nástrojové lišty", "Informační panel"}) {
            QAction* p = polozka(QString::fromUtf8(titulek));
            ASSERT_NE(p, nullptr) << titulek;
            // Both submenus are visible only at the expert level, following the actions they stand
            // for.
            EXPECT_EQ(p->isVisible(), uroven == uoExpert) << titulek;
        }
    }
}

TEST_F(Akce, TheToolbarsHoldTheirButtonsWithTheWindowButtonsHintedAndInStepWithTheirWindows)
{
    TfrmMain& m = Spust();
    // Lists only actions that have a widget with an object name, so unnamed entries such as
    // separators are left out.
    auto tlacitka = [&m](int lista) {
        QStringList jmena;
        for (QAction* a : m.NastrojovaLista(lista)->actions())
            if (QWidget* w = m.NastrojovaLista(lista)->widgetForAction(a); w && !w->objectName().isEmpty())
                jmena << w->objectName();
        return jmena;
    };
    EXPECT_EQ(tlacitka(0), (QStringList{"tbtnNahratTest", "tbtnUlozitTest", "tbtnNovyTest", "tbtnZavritTest",
                                        "tbtnDefinicePrechodu", "tbtnSeznamStranek", "tbtnPromenne",
                                        "tbtnKontrolaTestu"}));
    EXPECT_EQ(tlacitka(1), (QStringList{"tbtnNahratStranku", "tbtnUlozitStranku", "tbtnNovaStranka"}));
    EXPECT_EQ(tlacitka(2), (QStringList{"tbtnRunTest", "tbtnStopTest"}));
    // The four toolbars must keep these titles and stay docked: not floatable and not movable.
    const char* titulky[4] = {"Test", "Stránka", "Ladění testu", "Paleta komponent"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.NastrojovaLista(i)->windowTitle(), QString::fromUtf8(titulky[i]));
        EXPECT_FALSE(m.NastrojovaLista(i)->isFloatable());
        EXPECT_FALSE(m.NastrojovaLista(i)->isMovable());
    }
    const struct {
        const char* jmeno;
        const char* hint;
    } okna[] = {{"tbtnDefinicePrechodu", "Přechody mezi stránkami"},
                {"tbtnPromenne", "Proměnné testu"},
                {"tbtnKontrolaTestu", "Kontrola testu"},
                {"tbtnSeznamStranek", "Seznam stránek"}};
    // The four window buttons carry the window's name as their hint.
    for (const auto& o : okna)
        EXPECT_EQ(m.findChild<TqxToolButtonEx*>(QString::fromLatin1(o.jmeno))->toolTip(), QString::fromUtf8(o.hint));

    // A click runs the window's action; the button is down while the window is shown, whatever
    // showed it.
    auto* promenne = m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnPromenne"));
    auto* kontrola = m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnKontrolaTestu"));
    auto* seznam = m.findChild<TqxToolButtonEx*>(QStringLiteral("tbtnSeznamStranek"));
    ASSERT_FALSE(m.JeZobrazenSeznamPromennych());
    // The click shows the variables window, and the button and both actions that stand for that
    // window become checked.
    QTest::mouseClick(promenne, Qt::LeftButton);
    EXPECT_TRUE(m.JeZobrazenSeznamPromennych());
    EXPECT_TRUE(promenne->isChecked());
    EXPECT_TRUE(A("Action_Promenne")->isChecked());
    EXPECT_TRUE(A("Action_UkazSeznamPromennych")->isChecked());
    // Hiding the window through the other action must also release the button.
    A("Action_UkazSeznamPromennych")->trigger();
    EXPECT_FALSE(m.JeZobrazenSeznamPromennych());
    EXPECT_FALSE(promenne->isChecked());
    QTest::mouseClick(kontrola, Qt::LeftButton);
    EXPECT_TRUE(m.JeZobrazenaKontrolaTestu());
    EXPECT_TRUE(kontrola->isChecked());
    // The page list is shown at start, so its button begins down and a click hides it.
    ASSERT_TRUE(seznam->isChecked());
    QTest::mouseClick(seznam, Qt::LeftButton);
    EXPECT_FALSE(m.JeZobrazenoNastrojoveOkno(noSeznamStranek));
    EXPECT_FALSE(seznam->isChecked());
    EXPECT_FALSE(A("Action_UkazSeznamStranek")->isChecked());

    // A right click on the toolbars opens the dock's menu of the four toolbars.
    auto* popup = m.findChild<TqxPopupMenu*>(QStringLiteral("PopupMenu_ToolBary"));
    ASSERT_NE(popup, nullptr);
    QWidget* lista = m.NastrojovaLista(2);
    // A context-menu event at (2, 2) on the debugging toolbar, sent synchronously, must open the
    // shared pop-up.
    QContextMenuEvent klik(QContextMenuEvent::Mouse, QPoint(2, 2), lista->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(lista, &klik);
    EXPECT_TRUE(popup->isVisible());
    // Closed so the open pop-up does not carry over into teardown.
    popup->close();
}

// ---------------------------------------------------------------- the main window's place

TEST_F(Akce, TheLayoutCommandsPutTheMainWindowTopLeftAndAFloatingInfoPanelBelowIt)
{
    TfrmMain& m = Spust();
    // Each pass first floats and shows the panel, then moves the window to (300, 200) and the
    // panel to (700, 600), so any move to the expected place is visible.
    auto* panel = static_cast<TDockableForm*>(m.InfoPanel());
    for (const char* akce : {"Action_HlOkno_svisle", "Action_HlOkno_vodorovne", "Action_RozlozeniOken_VratPuvodniStav"}) {
        SCOPED_TRACE(akce);
        m.NastavUmisteniInfoPanelu(true);
        m.ZobrazNastrojoveOkno(noInfoPanel, true);
        m.SetScreenBounds(QRect(QPoint(300, 200), m.frameGeometry().size()));
        panel->SetScreenBounds(QRect(QPoint(700, 600), panel->frameGeometry().size()));
        A(akce)->trigger();
        EXPECT_EQ(m.frameGeometry().topLeft(), QPoint(0, 0));
        // The branch depends on where the command left the panel: floating, it sits directly below
        // the main window's frame; otherwise it is docked in the bottom area.
        if (m.InfoPanelPlovouci) {
            EXPECT_EQ(panel->frameGeometry().topLeft(), QPoint(0, m.frameGeometry().height()));
        } else {
            // The original state puts the panel back into the main window.
            EXPECT_EQ(panel->parentWidget(), m.pnlBottom());
        }
    }
    // The last command run restores the original state, which leaves orientation 0.
    EXPECT_EQ(m.HlavOknoOrientaceOkna, 0);
    // The window sizes itself: it can be minimised and closed, never maximised, and staying on
    // top keeps that.
    EXPECT_TRUE(m.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(m.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
    A("Action_HlOkno_VzdyNavrchu")->trigger();
    // Waits up to 20 s for the flag to take effect. Qt hides a widget whose flags change, so
    // visibility is checked afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }, 20000));
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m.isVisible());
}

// ---------------------------------------------------------------- help

TEST_F(Akce, F1OpensTheHelpOfTheHighlightedMenuCommandOrOfTheMainWindow)
{
    // The help page is written before the window starts, with anchors for help contexts 4, 43 and
    // 125.
    QFile f(QDir(slozka.path()).filePath(QStringLiteral("Quilora.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><a name=\"kontext4\"></a><a name=\"kontext43\"></a><a name=\"kontext125\"></a></body></html>");
    f.close();
    TfrmMain& m = Spust();
    TqxMainMenu* bar = m.MainMenu_vodorovne();
    auto menu = [bar](const QString& titulek) -> QMenu* {
        for (QAction* a : bar->actions())
            if (a->menu() && a->menu()->title() == titulek)
                return a->menu();
        return nullptr;
    };
    // Without the viewer program beside it, the editor shows the help in a window of its own.
    auto kontext = [&m] {
        // Empty when no help window exists, so a failed F1 shows up as a mismatch rather than a
        // crash.
        return m.Napoveda().Okno() ? TProhlizecNapovedy::Kotva(m.Napoveda().Okno()->Kontext()) : QString();
    };
    const struct {
        const char* menu;
        const char* polozka; // the highlighted item's action, or a submenu's title
        const char* stranka;
    } pripady[] = {
        {"Soubor", "Action_UlozitTest", "kontext43"},
        {"Soubor", "Posledně otevřené", "kontext43"},
        {"&Ostatní", "Úroveň ovládání", "kontext4"},
        {"Nápověda", "Action_Obsah", "kontext125"}, // no context of its own: the main window's
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.polozka);
        QMenu* otevrene = menu(QString::fromUtf8(p.menu));
        ASSERT_NE(otevrene, nullptr);
        otevrene->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        // Submenus are matched by title, overriding the action lookup, so the highlighted item is
        // the submenu's own entry.
        QAction* polozka = m.Akce(QString::fromLatin1(p.polozka));
        for (QAction* a : otevrene->actions())
            if (a->menu() && a->menu()->title() == QString::fromUtf8(p.polozka))
                polozka = a;
        ASSERT_NE(polozka, nullptr);
        // F1 applies to the highlighted item, so it is made active before the key is sent.
        otevrene->setActiveAction(polozka);
        QTest::keyClick(otevrene, Qt::Key_F1);
        // Opening help closes the menu.
        EXPECT_FALSE(otevrene->isVisible());
        EXPECT_EQ(kontext(), QString::fromLatin1(p.stranka));
        // The viewer is reset to context 0 so each case's anchor comes from its own F1.
        m.Napoveda().Okno()->ZobrazKontext(0);
    }
    // F1 in the window itself.
    AktivujOkno(&m);
    QTest::keyClick(&m, Qt::Key_F1);
    EXPECT_EQ(kontext(), QStringLiteral("kontext125"));
    m.Napoveda().Okno()->close();
}

// ---------------------------------------------------------------- keys

TEST_F(Akce, EveryShortcutReachesItsActionAndTheEditKeysDoNothingDuringARun)
{
    // Sends each shortcut from the main window and from the design page, then checks that the edit
    // keys neither trigger nor stay enabled during a run, and work again in page editing.
    TfrmMain& m = Spust();
    TdesignStranka* stranka = m.Dokument().DesignovaStranka(0);
    ASSERT_NE(stranka, nullptr);
    PolozNapis(stranka);
    KopirujKomponentu(*stranka);
    const struct {
        const char* akce;
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
        // Marks the four edit keys, the only ones pressed in the later phases.
        bool upravy;
    } klavesy[] = {
        {"Action_NovyTest", Qt::Key_N, Qt::ControlModifier, false},
        {"Action_NahratTest", Qt::Key_O, Qt::ControlModifier, false},
        {"Action_UlozitTest", Qt::Key_S, Qt::ControlModifier, false},
        {"Action_ProvedKontroluTestu", Qt::Key_K, Qt::ControlModifier, false},
        {"Action_RunTest", Qt::Key_F9, Qt::NoModifier, false},
        {"Action_Cut", Qt::Key_X, Qt::ControlModifier, true},
        {"Action_Copy", Qt::Key_C, Qt::ControlModifier, true},
        {"Action_Paste", Qt::Key_V, Qt::ControlModifier, true},
        {"Action_Delete", Qt::Key_Delete, Qt::NoModifier, true},
    };
    // Only whether the key arrives is looked at: the commands themselves would open dialogs.
    std::map<std::string, std::unique_ptr<QSignalSpy>> spy;
    for (const auto& k : klavesy) {
        QAction* a = A(k.akce);
        // Every connection to triggered is removed, so the key only increments the spy.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        spy[k.akce] = std::make_unique<QSignalSpy>(a, &QAction::triggered);
    }
    // Activates the target and sends either every key or just the edit keys.
    auto stiskni = [&](QWidget* okno, bool jenUpravy) {
        AktivujOkno(okno);
        for (const auto& k : klavesy)
            if (!jenUpravy || k.upravy)
                QTest::keyClick(okno, k.klavesa, k.modifikatory);
    };
    // From the main window and from the page the author works on.
    for (QWidget* cil : {static_cast<QWidget*>(&m), static_cast<QWidget*>(stranka)}) {
        SCOPED_TRACE(cil->objectName().toStdString());
        // The active page is set again each pass so cut, copy and delete meet their page
        // condition.
        m.AktivniStranka = stranka;
        PockejNaNecinnost();
        stiskni(cil, false);
        for (const auto& k : klavesy) {
            // Each key must trigger exactly once; the spy is cleared so the next target starts
            // from zero.
            EXPECT_EQ(spy[k.akce]->count(), 1) << k.akce;
            spy[k.akce]->clear();
        }
    }

    // During a run the edit keys are taken away and the edit actions disabled.
    m.NastavRezim(reBehTestu);
    PockejNaNecinnost();
    stiskni(&m, true);
    for (const auto& k : klavesy)
        if (k.upravy) {
            EXPECT_EQ(spy[k.akce]->count(), 0) << k.akce;
            EXPECT_FALSE(A(k.akce)->isEnabled()) << k.akce;
        }
    // Back in page editing they work again.
    m.NastavRezim(reEditaceStranek);
    // Returning to page editing alone is not enough: the active page is set again before the keys
    // are retried.
    m.AktivniStranka = stranka;
    PockejNaNecinnost();
    stiskni(stranka, true);
    for (const auto& k : klavesy)
        if (k.upravy) {
            EXPECT_EQ(spy[k.akce]->count(), 1) << k.akce;
        }
}

TEST_F(Akce, AToolWindowsOwnKeysGoToItsOwnCommandsBeforeTheMainWindows)
{
    // Checks that Del in the variables grid goes to the grid's own removal, that Ctrl+K from there
    // still reaches the main window, and that Del on the page deletes again.
    TfrmMain& m = Spust();
    TdesignStranka* stranka = m.Dokument().DesignovaStranka(0);
    ASSERT_NE(stranka, nullptr);
    PolozNapis(stranka);
    QWidget* napis = stranka->Selector->SelectedControl;
    PockejNaNecinnost();
    // With the label selected, the page's delete is enabled, so a wrongly routed Del would remove
    // it.
    ASSERT_TRUE(A("Action_Delete")->isEnabled());
    m.ZobrazSeznamPromennych(true);
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m.SeznamPromennych());
    ASSERT_NE(promenne, nullptr);
    // A variable is added and the list refreshed so the grid has a row to select.
    auto pocet = std::make_unique<TPromenna>();
    pocet->Typ = 2;
    PromenneTestu.Pridej(u"POCET", std::move(pocet));
    promenne->ObnovSeznam();
    QTableView* grid = promenne->StringGridPromenne();
    AktivujOkno(promenne);
    grid->setFocus();
    // The row is taken from the list's index, relying on the grid showing variables in list order.
    const int radek = PromenneTestu.IndexOf(u"POCET");
    ASSERT_GE(radek, 0);
    grid->selectRow(radek);
    {
        // Del in the variables window is its own "remove the variable", not the page's delete.
        MessageCatcher zpravy(mrNo);
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("Opravdu chcete zrušit proměnnou 'POCET'?")});
    }
    // The label is still selected, proving the page's delete did not run.
    EXPECT_EQ(stranka->Selector->SelectedControl, napis);
    // Keys the window has no use for still reach the main window's commands.
    QSignalSpy kontrola(A("Action_ProvedKontroluTestu"), &QAction::triggered);
    AktivujOkno(promenne);
    grid->setFocus();
    // Ctrl+K has no use in the grid, so it must reach the main window's check command exactly
    // once.
    QTest::keyClick(grid, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kontrola.count(), 1);
    // Back on the page, Del deletes the component again.
    AktivujOkno(stranka);
    QTest::keyClick(stranka, Qt::Key_Delete);
    // Del on the page deletes the selected label, leaving no selection.
    EXPECT_EQ(stranka->Selector->SelectedControl, nullptr);
}

} // namespace
