/*
 * The editor's action table and the test that enables an action by its rule. PopisyAkciEditoru
 * builds every entry once and hands out the same vector after that. AkceJePovolena reads one entry
 * against a TStavAkci snapshot of the editor. The mode masks in the table are built with M, which
 * takes the listed modes, or Mimo, which takes all six modes but the listed ones. An entry whose
 * rule flag is false is enabled whatever the state says.
 */
#include "frmMainAkce.h"

namespace {

// ORs each listed mode's bit into the mask, e.g. M({1, 2}) = 0x02 | 0x04 = 0x06. An empty list
// gives 0, and a mode listed twice changes nothing. Being constexpr, it can also be used where a
// constant is required.
constexpr std::uint8_t M(std::initializer_list<int> modes)
{
    std::uint8_t mask = 0;
    for (int m : modes)
        mask = static_cast<std::uint8_t>(mask | ModeBit(m));
    return mask;
}
// The complement of M within the six mode bits, e.g. Mimo({4}) = 0x3F & ~0x10 = 0x2F (modes 0, 1,
// 2, 3 and 5), and Mimo({3, 5}) = 0x3F & ~0x28 = 0x17.
constexpr std::uint8_t Mimo(std::initializer_list<int> modes)
{
    return static_cast<std::uint8_t>(VsechnyRezimy & ~M(modes));
}

constexpr bool R = true;  // has an update rule
constexpr bool V = false; // always enabled
// The full mask, given to rule-less entries, whose mask AkceJePovolena never reads.
constexpr std::uint8_t X = VsechnyRezimy;

} // namespace

const std::vector<TPopisAkceEditoru>& PopisyAkciEditoru()
{
    // A function-local static, so the table is built on the first call only. Every entry but one
    // leaves the trailing Predloha member at its default of false. Only
    // Action_OdstranitPredlohuStranek gives a twelfth value and so needs a master page.
    static const std::vector<TPopisAkceEditoru> akce{
        // name, caption, key, help, category, picture, rule, modes, open, page, ticked
        {"Action_Konec", "Konec", "", 125, "Soubor", -1, V, X, false, false, false},

        {"Action_NovyTest", "Nový prázdný test", "Ctrl+N", 24, "Test", obNovyTest, R, M({0, 1, 2}), false, false, false},
        {"Action_NovyTestSPruvodcem", "Nový test s průvodcem", "", 5, "Test", obPruvodce, R, M({0, 1, 2}), false, false, false},
        {"Action_NahratTest", "Otevřít test", "Ctrl+O", 43, "Test", obOtevritTest, R, M({0, 1, 2}), false, false, false},
        {"Action_UlozitTest", "Uložit test", "Ctrl+S", 43, "Test", obUlozitTest, R, M({1, 2}), true, false, false},
        {"Action_UlozitTestJako", "Uložit test jako", "", 43, "Test", -1, R, M({1, 2}), true, false, false},
        {"Action_ZavritTest", "Zavřít test", "", 26, "Test", obZavritTest, R, M({1, 2}), true, false, false},
        {"Action_DefinicePrechodu", "Přechody mezi stránkami", "", 64, "Test", obPrechody, R, M({1, 2, 4}), true, false, true},
        {"Action_Promenne", "Proměnné", "", 29, "Test", obPromenne, R, Mimo({3, 5}), true, false, true},
        {"Action_ProvedKontroluTestu", "Zkontrolovat test", "Ctrl+K", 74, "Test", obKontrola, R, M({1, 2}), true, false, false},
        {"Action_NastaveniTestu", "Nastavení testu", "", 27, "Test", -1, R, Mimo({3, 4, 5}), true, false, false},
        {"Action_SehratDohromady", "Sehrát stránky dohromady", "", 120, "Test", -1, R, M({1}), true, false, false},
        {"Action_RunTest", "Spustit test", "F9", 75, "Test", obSpustit, R, M({1, 2}), true, false, false},
        {"Action_StopTest", "Zastavit běh testu", "", 75, "Test", obZastavit, R, M({4}), true, false, false},
        {"Action_EditovatStrankyTestu", "Editovat stránky testu", "", 127, "Test", -1, R, M({2}), true, false, true},
        {"Action_EditovatPredlohuStranek", "Editovat předlohu stránek", "", 103, "Test", -1, R, M({1}), true, false, true},
        {"Action_OdstranitPredlohuStranek", "Odstranit předlohu stránek", "", 103, "Test", -1, R, M({1, 2, 5}), false, false, false, true},

        {"Action_NovaStranka", "Nová prázdná stránka", "", 21, "Stránka", obNovaStranka, R, M({1}), true, false, false},
        {"Action_NovaStrankaPodleSablony", "Nová stránka podle šablony", "", 22, "Stránka", obSablona, R, M({1}), true, false, false},
        {"Action_NahratStranku", "Nahrát stránku", "", 120, "Stránka", obNahratStranku, R, M({1}), true, false, false},
        {"Action_UlozitStranku", "Uložit stránku", "", 120, "Stránka", obUlozitStranku, R, M({1}), true, true, false},
        {"Action_UlozitStrankuJako", "Uložit stránku jako", "", 120, "Stránka", -1, R, M({1}), true, true, false},
        {"Action_UlozitStrankuJakoSablonu", "Uložit stránku jako šablonu", "", 121, "Stránka", -1, R, M({1, 3}), false, true, false},
        {"Action_StrankaSubMenu", "Stránka", "", 125, "Stránka", -1, V, X, false, false, false},
        {"Action_PoradiKomponent", "Pořadí komponent", "", 14, "Stránka", -1, R, M({1, 3}), true, true, false},
        {"Action_OdstranitAktivniStranku", "Odstranit aktivní stránku z testu", "", 23, "Stránka", -1, R, M({1}), true, true, false},
        {"Action_ZobrazitVsechnyStranky", "Zobrazit všechny stránky", "", 19, "Stránka", -1, R, M({1}), true, false, false},
        {"Action_SchovatVsechnyStranky", "Schovat všechny stránky", "", 19, "Stránka", -1, R, M({1}), true, false, false},
        {"Action_UsporadatViditelneStranky", "Uspořádat viditelné stránky", "", 19, "Stránka", -1, R, M({1}), true, false, false},

        // Cut, copy and delete also need a selected component on the active page, paste a component
        // on the clipboard (wherever the page to take it); the updater asks for those.
        {"Action_Cut", "Vyjmout", "Ctrl+X", 13, "Úpravy", obVyjmout, R, Mimo({4}), false, true, false},
        {"Action_Copy", "Kopírovat", "Ctrl+C", 13, "Úpravy", obKopirovat, R, Mimo({4}), false, true, false},
        {"Action_Paste", "Vložit", "Ctrl+V", 13, "Úpravy", obVlozit, R, Mimo({4}), false, false, false},
        {"Action_Delete", "Smazat", "Del", 7, "Úpravy", obSmazat, R, Mimo({4}), false, true, false},

        {"Action_UkazInfoPanel", "Informační panel", "", 124, "Okna", obInfoPanel, V, X, false, false, true},
        {"Action_UkazSeznamStranek", "Seznam stránek", "", 19, "Okna", obSeznamStranek, R, M({0, 1, 2}), false, false, true},
        {"Action_UkazKontrolaTestu", "Kontrola testu", "", 116, "Okna", obKontrola, R, M({0, 1, 2}), false, false, true},
        {"Action_UkazSeznamPromennych", "Proměnné testu", "", 29, "Okna", obPromenne, R, Mimo({3, 5}), false, false, true},
        {"Action_UkazToolBarTest", "Test", "", 125, "Okna", -1, V, X, false, false, true},
        {"Action_UkazToolBarStranka", "Stránka", "", 125, "Okna", -1, V, X, false, false, true},
        {"Action_UkazToolBarLadeni", "Ladění", "", 125, "Okna", -1, V, X, false, false, true},
        {"Action_UkazToolBarPaletaKomponent", "Paleta komponent", "", 125, "Okna", -1, V, X, false, false, true},
        {"Action_UkazToolbars", "Nástrojové lišty", "", 125, "Okna", -1, V, X, false, false, false},

        {"Action_Nastaveni", "Nastavení prostředí", "", 123, "Ostatní", obNastaveni, R, Mimo({4}), false, false, false},
        {"Action_ProstrediSubMenu", "Prostředí", "", 125, "Ostatní", -1, R, M({0, 1, 2}), false, false, false},
        {"Action_Prostredi_Nacti", "Načíst", "", 125, "Ostatní", -1, V, X, false, false, false},
        {"Action_Prostredi_Uloz", "Uložit", "", 125, "Ostatní", -1, V, X, false, false, false},
        {"Action_RozlozeniOken_VratPuvodniStav", "Obnovit původní stav", "", 125, "Ostatní", -1, R, M({0, 1, 2}), false, false, false},
        {"Action_SablonyStranek", "Šablony stránek", "", 122, "Ostatní", obSablona, R, M({0, 1}), false, false, false},
        {"Action_UrovenOvladaniSubMenu", "Úroveň ovládání", "", 4, "Ostatní", -1, R, M({0, 1, 2}), false, false, false},
        {"Action_UrovenOvladaniZacatecnik", "Začátečník", "", 4, "Ostatní", -1, R, Mimo({3, 5}), false, false, true},
        {"Action_UrovenOvladaniStandard", "Standardní", "", 4, "Ostatní", -1, R, Mimo({3, 5}), false, false, true},
        {"Action_UrovenOvladaniExpert", "Expert", "", 4, "Ostatní", -1, R, Mimo({3, 5}), false, false, true},
        {"Action_NastrojoveListySubMenu", "Nástrojové lišty", "", 125, "Ostatní", -1, V, X, false, false, false},
        {"Action_HlOkno_vodorovne", "Vodorovně", "", 125, "Ostatní", -1, V, X, false, false, true},
        {"Action_HlOkno_svisle", "Svisle", "", 125, "Ostatní", -1, V, X, false, false, true},
        {"Action_HlOkno_VzdyNavrchu", "Vždy navrchu", "", 125, "Ostatní", -1, V, X, false, false, true},
        {"Action_SubMenuInformacniPanel", "Informační panel", "", 124, "Ostatní", -1, V, X, false, false, false},
        {"Action_InfoPanel_vHlavnimOkne", "V hlavním okně", "", 124, "Ostatní", -1, V, X, false, false, true},
        {"Action_InfoPanel_plovouci", "Plovoucí", "", 124, "Ostatní", -1, V, X, false, false, true},
        {"Action_OddelovacVSubMenuHlOkno", "-", "", 0, "Ostatní", -1, V, X, false, false, false},
        {"Action_OddelovacVSubMenuProstredi", "-", "", 0, "Ostatní", -1, V, X, false, false, false},

        {"Action_Obsah", "Obsah a rejstřík", "", 0, "Nápověda", obNapoveda, V, X, false, false, false},
        {"Action_OProgramu", "O programu", "", 1, "Nápověda", -1, V, X, false, false, false},
    };
    // A reference to the static vector, which lives until the program ends, so callers may keep
    // pointers to its entries.
    return akce;
}

// Checks the mode, then the open test, then the active page, then the master page, and returns
// false at the first that fails. The tick column plays no part in this.
bool AkceJePovolena(const TPopisAkceEditoru& popis, const TStavAkci& stav)
{
    // Rule-less entries (V) skip every check below, whatever their mask says.
    if (!popis.Pravidlo)
        return true;
    // The range test comes first, so ModeBit is reached only for modes 0 to 5 and never shifts
    // past its type. Example: in mode 4 Action_Cut's mask 0x2F & 0x10 = 0, so the action is
    // disabled. In mode 1 that mask gives 0x02, so the check passes.
    if (stav.Rezim > NejvyssiRezim || !(popis.Rezimy & ModeBit(stav.Rezim)))
        return false;
    // An entry that needs an open test, such as Action_UlozitTest, stays disabled even in a mode
    // its mask allows while no test is open.
    if (popis.Otevreny && !stav.TestOtevren)
        return false;
    // Only entries flagged as needing an active page depend on MaStranku, e.g. the cut, copy and
    // delete entries and most page entries.
    if (popis.Stranka && !stav.MaStranku)
        return false;
    // Only the master-page removal entry sets Predloha, so only it depends on MaPredlohu.
    if (popis.Predloha && !stav.MaPredlohu)
        return false;
    // Every condition the entry asks for holds, so the action is enabled.
    return true;
}
