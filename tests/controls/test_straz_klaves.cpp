// The keys a modal box or dialog acts on, with the window system's knowledge of the keyboard: each
// press of a finger acts once, also when the release before it reached no window of the program
// (the toolkit drops a release on a window a box blocks; one made while the windows switch goes to
// none of them), and a key held down answers one window only.
#include "StrazKlaves.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Named, not anonymous: the test files are compiled in batches, where another one's names would clash.
namespace straz_klaves {

constexpr qint64 kEnter = 36;
constexpr qint64 kMezera = 65;

// The keyboard as the X server hears it: every press and release of a finger, no repeats.
class TKlavesnice : public TFaktaKlavesnice {
public:
    struct TSurova {
        qint64 kod;
        unsigned long cas;
        bool dole;
    };
    std::vector<TSurova> surove;

    std::optional<QSet<qint64>> KlavesyDole() const override
    {
        QSet<qint64> dole;
        for (const TSurova& s : surove)
            if (s.dole)
                dole.insert(s.kod);
            else
                dole.remove(s.kod);
        return dole;
    }
    std::optional<bool> Dole(qint64 kod, unsigned long cas) const override
    {
        bool dole = false;
        for (const TSurova& s : surove)
            if (s.kod == kod && (cas == 0 || s.cas <= cas))
                dole = s.dole;
        return dole;
    }
    std::optional<bool> Opakovani(qint64 kod, unsigned long cas) const override
    {
        for (const TSurova& s : surove)
            if (s.kod == kod && s.dole && s.cas == cas)
                return false;
        return Dole(kod, cas).value_or(false) ? std::optional<bool>(true) : std::nullopt;
    }
};

enum class TCo {
    Stisk,           // a finger presses the key: the program gets it
    Uvolneni,        // a finger lets it go: the program gets it
    UvolneniMimo,    // a finger lets it go: the release reaches no window of the program
    Opakovani,       // the keyboard repeats the held key: a release and a press of one time
    Ukaz,            // the program shows a modal window over the others
    Skryj,           // the program hides a window
};

struct TKrok {
    TCo co;
    unsigned long cas = 0; // the time of a key's event; the window shown or hidden
    qint64 kod = kEnter;
};

TKrok S(unsigned long t, qint64 k = kEnter) { return {TCo::Stisk, t, k}; }
TKrok U(unsigned long t, qint64 k = kEnter) { return {TCo::Uvolneni, t, k}; }
TKrok Ux(unsigned long t, qint64 k = kEnter) { return {TCo::UvolneniMimo, t, k}; }
TKrok O(unsigned long t, qint64 k = kEnter) { return {TCo::Opakovani, t, k}; }
TKrok Ukaz(unsigned long okno) { return {TCo::Ukaz, okno}; }
TKrok Skryj(unsigned long okno) { return {TCo::Skryj, okno}; }

// Runs the steps; for each key event the program got, "S" (press) or "U" (release) with "+" when it
// reached the window on top and "-" when the rule kept it from it, one word per step.
std::string Prehraj(const std::vector<TKrok>& kroky)
{
    TKlavesnice klavesnice;
    TStrazKlaves straz(&klavesnice);
    int okna[4] = {};
    std::vector<const void*> ukazana;
    const auto nahore = [&ukazana] { return ukazana.empty() ? nullptr : ukazana.back(); };
    const auto propustit = [&](TStrazKlaves::TDruh druh, const TKrok& k) {
        const bool propusti = straz.Propustit(nahore(), druh, k.kod, k.cas, false);
        // Each event is seen for its window and again for its widget: the second look agrees.
        EXPECT_EQ(straz.Propustit(nahore(), druh, k.kod, k.cas, false), propusti) << "at " << k.cas;
        return std::string(druh == TStrazKlaves::TDruh::Stisk ? "S" : "U") + (propusti ? "+" : "-");
    };
    std::string vysledek;
    for (const TKrok& k : kroky) {
        std::string slovo;
        switch (k.co) {
        case TCo::Stisk: {
            klavesnice.surove.push_back({k.kod, k.cas, true});
            const bool zkratka = straz.Propustit(nahore(), TStrazKlaves::TDruh::Zkratka, k.kod, k.cas, false);
            slovo = propustit(TStrazKlaves::TDruh::Stisk, k);
            EXPECT_EQ(zkratka, slovo == "S+") << "the shortcut of the press at " << k.cas << " is judged as the press";
            break;
        }
        case TCo::Uvolneni:
            klavesnice.surove.push_back({k.kod, k.cas, false});
            slovo = propustit(TStrazKlaves::TDruh::Uvolneni, k);
            break;
        case TCo::UvolneniMimo:
            klavesnice.surove.push_back({k.kod, k.cas, false});
            break;
        case TCo::Opakovani:
            slovo = propustit(TStrazKlaves::TDruh::Uvolneni, k) + propustit(TStrazKlaves::TDruh::Stisk, k);
            break;
        case TCo::Ukaz:
            ukazana.push_back(&okna[k.cas]);
            straz.Ukazano(&okna[k.cas]);
            break;
        case TCo::Skryj:
            std::erase(ukazana, &okna[k.cas]);
            straz.Skryto(&okna[k.cas]);
            break;
        }
        if (!slovo.empty())
            vysledek += (vysledek.empty() ? "" : " ") + slovo;
    }
    return vysledek;
}

} // namespace straz_klaves

// Where the last window closed (on the press of Enter, on the release of Space, a dialog given back
// from the box over it, a box over a box), with one press of a finger or with the key held: every
// press acts once and a held key answers one window only. Each press of Enter answers the window on
// top; the window it shows or hides is a step of its own after it.
TEST(StrazKlaves, EachPressOfAFingerActsOnceAndAHeldKeyAnswersOneWindow)
{
    using namespace straz_klaves;
    const unsigned long D = 0, B = 1, B2 = 2; // a dialog, a box, a box over the box
    struct TPripad {
        const char* popis;
        std::vector<TKrok> kroky;
        std::string cekane;
    } pripady[] = {
        {"closed on the press, one press: the release came while the box showed and the toolkit dropped it on "
         "the blocked dialog",
         {Ukaz(D), S(100), Ukaz(B), Ux(150), S(1300), Skryj(B), U(1350), S(2500)},
         "S+ S+ U- S+"},
        {"closed on the press, the key held: its repeats and its release do not answer the box",
         {Ukaz(D), S(100), Ukaz(B), O(760), O(800), O(840), U(1000), S(2000), Skryj(B), U(2050)},
         "S+ U-S- U-S- U-S- U- S+ U-"},
        {"closed on the release, one press each: the box shows when the key is up",
         {Ukaz(D), S(100, kMezera), U(150, kMezera), Ukaz(B), S(1300, kMezera), U(1350, kMezera), Skryj(B),
          S(2500, kMezera), U(2550, kMezera)},
         "S+ U+ S+ U+ S+ U+"},
        {"closed on the release, the key held: it repeats on its dialog, which answers the finger's release "
         "once",
         {Ukaz(D), S(100, kMezera), O(760, kMezera), O(800, kMezera), U(1000, kMezera), Ukaz(B), S(2000, kMezera),
          U(2050, kMezera), Skryj(B)},
         "S+ U-S+ U-S+ U+ S+ U+"},
        {"the dialog given back, one press: the release came while the windows switched and reached none",
         {Ukaz(D), S(100), Ukaz(B), U(150), S(1300), Skryj(B), Ux(1350), S(2500)},
         "S+ U- S+ S+"},
        {"the dialog given back, the key that closed the box held: the dialog waits for the next press",
         {Ukaz(D), S(100), Ukaz(B), U(150), S(1300), Skryj(B), O(1960), O(2000), U(2200), S(3000)},
         "S+ U- S+ U-S- U-S- U- S+"},
        {"a box over a box, one press each: both releases went to the box below",
         {Ukaz(B), S(100), Ukaz(B2), Ux(150), S(1300), Skryj(B2), Ux(1350), S(2500), Skryj(B)},
         "S+ S+ S+"},
        {"a box over a box, the key held over both: each box waits for a press of its own",
         {Ukaz(B), S(100), Ukaz(B2), O(760), O(800), U(1000), S(2000), Skryj(B2), O(2660), Ux(2800), S(4000),
          Skryj(B)},
         "S+ U-S- U-S- U- S+ U-S- S+"},
        {"a key pressed on the box and held repeats there, and is let go only by the finger",
         {Ukaz(D), S(100), Ukaz(B), Ux(150), S(1300), O(1960), U(2100), Skryj(B)},
         "S+ S+ U-S+ U+"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(Prehraj(p.kroky), p.cekane);
    }
}
