#pragma once
// The editor's actions as one table: name, caption, shortcut, help context, category, picture,
// and the rule the idle-time updater enables them by (modes, an open test, an active page).
#include <QString>

#include <cstdint>
#include <vector>

// The last editor mode (the wizard's, `rePruvodce`); no action is enabled in a mode past it. This
// table is also built without the designer, so the value stands here and the main window checks it.
inline constexpr int NejvyssiRezim = 5;
// Modes as bits of a mask.
inline constexpr std::uint8_t ModeBit(int mode) { return static_cast<std::uint8_t>(1u << mode); }
inline constexpr std::uint8_t VsechnyRezimy = 0x3F;

struct TPopisAkceEditoru {
    const char* Jmeno;     // "Action_NovyTest"
    const char* Popis;     // caption, UTF-8
    const char* Zkratka;   // "Ctrl+N", or empty
    int Napoveda;          // help context, 0 = none
    const char* Kategorie; // "Soubor", "Test", ...
    int Obrazek;           // index into ImageList_main, -1 = none
    bool Pravidlo;         // false: always enabled (no update rule)
    std::uint8_t Rezimy;   // modes in which it is enabled
    bool Otevreny;         // needs an open test
    bool Stranka;          // needs an active page
    bool Zaskrtavaci;      // carries a tick
    bool Predloha = false; // needs a master page
};

const std::vector<TPopisAkceEditoru>& PopisyAkciEditoru();

// The state of the editor that the actions' rules read.
struct TStavAkci {
    std::uint8_t Rezim = 0;
    bool TestOtevren = false;
    bool MaStranku = false;  // there is an active page
    bool MaPredlohu = false; // the test has a master page
};

// Whether an action is enabled by its rule in a state of the editor.
bool AkceJePovolena(const TPopisAkceEditoru& popis, const TStavAkci& stav);

// Pictures of ImageList_main (20 x 20), drawn by the program itself.
enum TObrazekAkce : int {
    obNovyTest, obOtevritTest, obUlozitTest, obZavritTest, obPrechody, obPromenne, obKontrola, obSeznamStranek,
    obNahratStranku, obUlozitStranku, obNovaStranka, obSpustit, obZastavit, obVyjmout, obKopirovat, obVlozit,
    obSmazat, obNapoveda, obInfoPanel, obNastaveni, obPruvodce, obSablona,
    PocetObrazkuAkci
};
