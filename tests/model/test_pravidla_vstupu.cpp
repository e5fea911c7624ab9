// The rules a property dialog's OK applies, checked without a window: each case the values as
// the author left them and the first problem they break (its message, its field, its cell).
#include "Texty.h"
#include "b_budik.h"
#include "b_moznosti.h"
#include "b_nahcislo.h"
#include "b_stranka.h"
#include "b_utils.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <optional>

namespace {

// The presence of a problem is asserted first, and the actual message is printed when a problem
// appears that no one expected, so a value that has started to fail shows why. Field, message,
// warning flag, row and column are compared only when both problems exist.
template <typename TPole>
void OverProblem(const std::optional<TProblemVstupu<TPole>>& skutecny,
                 const std::optional<TProblemVstupu<TPole>>& cekany)
{
    ASSERT_EQ(skutecny.has_value(), cekany.has_value()) << (skutecny ? skutecny->Zprava.toStdString() : "");
    if (!cekany)
        return;
    EXPECT_EQ(skutecny->Pole, cekany->Pole);
    EXPECT_EQ(skutecny->Zprava, cekany->Zprava);
    EXPECT_EQ(skutecny->Varovani, cekany->Varovani);
    EXPECT_EQ(skutecny->Radek, cekany->Radek);
    EXPECT_EQ(skutecny->Sloupec, cekany->Sloupec);
}

// One case of a table: the values and the problem they must give first (none when they pass).
template <typename TVstup, typename TPole>
struct TPripad {
    const char* popis;
    TVstup vstup;
    std::optional<TProblemVstupu<TPole>> cekany;
};

// Each case's values go through the same check function. SCOPED_TRACE puts the case's description
// on every failure raised inside, because all the cases share one loop.
template <typename TVstup, typename TPole, size_t N, typename TKontrola>
void OverPripady(const TPripad<TVstup, TPole> (&pripady)[N], TKontrola kontrola)
{
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        OverProblem(kontrola(p.vstup), p.cekany);
    }
}

// The exact message for a text that is not a whole number, with the offending text inserted, so
// even an empty text is matched word for word.
QString NeniCele(const QString& text) { return Format(Texty::sNeniCeleCislo, {text}); }

} // namespace

TEST(PravidlaBudiku, FirstProblemOfTheCountdownsValues)
{
    using P = TPoleBudiku;
    using O = std::optional<TProblemVstupu<P>>;
    const QString limit = Texty::sCasovyLimitKladny;
    // Each input holds whether the countdown has a limit, the limit in seconds, the closing
    // percent, and rows of time and percent. The cases fix the order of checks: first the limit,
    // then the closing percent, then the table. The table is read row by row with the time cell
    // before the percent cell, so a bad percent in row 0 is reported before a bad time in row 1.
    // Table problems carry no warning flag and give the cell's row and column. With the limit off,
    // nothing at all is checked.
    const TPripad<TVstupBudiku, P> pripady[] = {
        {"a limit and a valid table", {true, 90500, "0", {{"30", "50"}, {"10", "100"}}}, std::nullopt},
        {"one empty row is no table", {true, 1, "0", {{"", ""}}}, std::nullopt},
        {"negative whole numbers are whole", {true, 1, "-5", {{"-1", "-20"}}}, std::nullopt},
        {"a clock checks nothing", {false, 0, "x", {{"a", "b"}}}, std::nullopt},
        {"a limit of 0", {true, 0, "x", {{"a", ""}}}, O{{P::LimitSekundy, limit}}},
        {"a negative limit", {true, -1, "0", {}}, O{{P::LimitSekundy, limit}}},
        {"a closing percent that is no whole number", {true, 1, "1.5", {{"a", ""}}},
         O{{P::PosledniProcento, NeniCele("1.5")}}},
        {"an empty closing percent", {true, 1, "", {}}, O{{P::PosledniProcento, NeniCele("")}}},
        {"a time that is no number", {true, 1, "0", {{"10", "5"}, {"x", "7"}}},
         O{{P::Tabulka, NeniCele("x"), false, 1, 0}}},
        {"the time before the percent of its row", {true, 1, "0", {{"10", "y"}, {"x", "7"}}},
         O{{P::Tabulka, NeniCele("y"), false, 0, 1}}},
        {"an empty cell of two rows", {true, 1, "0", {{"10", "5"}, {"20", ""}}},
         O{{P::Tabulka, NeniCele(""), false, 1, 1}}},
        {"one row with one empty cell", {true, 1, "0", {{"", "5"}}}, O{{P::Tabulka, NeniCele(""), false, 0, 0}}},
    };
    OverPripady(pripady, ZkontrolujVstupBudiku);
}

TEST(PravidlaBudiku, RowsAreSortedByTimeWithTheirPercents)
{
    TRadkyModifikace radky{{"30", "50"}, {"10", "100"}, {"-2", "7"}, {"20", "0"}};
    // Sorting moves whole rows, so each percent stays with its time: 10,100 stays one row after
    // moving behind -2,7.
    SeradRadkyModifikace(radky);
    EXPECT_EQ(radky, (TRadkyModifikace{{"-2", "7"}, {"10", "100"}, {"20", "0"}, {"30", "50"}}));
}

TEST(PravidlaNahodnehoCisla, FirstProblemOfTheInterval)
{
    using P = TPoleNahCisla;
    using O = std::optional<TProblemVstupu<P>>;
    // Each input holds the lower and upper bound texts, optionally followed by stored values.
    // Either a comma or a dot may separate the decimals. Every problem here carries the warning
    // flag. The lower bound is checked before the upper, so two empty texts are reported on Od. An
    // interval that is empty or reversed is also reported on Od. Stored values of 0.999 and 1.001
    // let the texts 1 and 1 pass, while a stored lower bound of 3 makes the texts 1 and 2 fail.
    const TPripad<TVstupNahCisla, P> pripady[] = {
        {"a plain interval", {"1", "10"}, std::nullopt},
        {"either decimal separator", {"0,5", "0.75"}, std::nullopt},
        {"negative bounds", {"-10", "-9,5"}, std::nullopt},
        {"an empty lower bound", {"", ""}, O{{P::Od, Texty::sVyplnteDolniMez, true}}},
        {"a lower bound that is no number", {"a", "5"}, O{{P::Od, Texty::sVyplnteDolniMez, true}}},
        {"an empty upper bound", {"5", ""}, O{{P::Do, Texty::sVyplnteHorniMez, true}}},
        {"equal bounds", {"5", "5"}, O{{P::Od, Texty::sDolniMezMensi, true}}},
        {"bounds the wrong way", {"7,5", "2"}, O{{P::Od, Texty::sDolniMezMensi, true}}},
        // A text left as loaded stands for the stored value, which its digits may round.
        {"the stored values decide", {"1", "1", Extended(0.999), Extended(1.001)}, std::nullopt},
        {"the stored value of an unchanged bound", {"1", "2", Extended(3)}, O{{P::Od, Texty::sDolniMezMensi, true}}},
    };
    OverPripady(pripady, ZkontrolujVstupNahCisla);
}

TEST(PravidlaMoznosti, FirstProblemOfTheItemsAndTheRandomCount)
{
    using P = TPoleMoznosti;
    using O = std::optional<TProblemVstupu<P>>;
    const QString body = Texty::sPocetBoduCeleCislo;
    // Each input holds whether items carry points rather than right/wrong marks, the item texts,
    // whether a random selection is used, and its count. The count must lie between the number of
    // right items and the number of all items. Right items are those marked 1, or with points
    // those above 0, so 2,1,0,-3 has two right items and a count of 1 is too few. Points cells are
    // reported in column 2 and checked before the count, while marks are never parsed, so x
    // passes. Too few is reported as a warning and too many is not. The field holds at most 255,
    // so 256 of 300 items is already too many.
    const TPripad<TVstupMoznosti, P> pripady[] = {
        {"simple marks and no random choice", {false, {"1", "0", "x"}, false, 99}, std::nullopt},
        {"no items at all", {true, {}, false, 0}, std::nullopt},
        {"extended points, negative ones too", {true, {"3", "0", "-2"}, false, 0}, std::nullopt},
        {"an empty points cell", {true, {"3", ""}, false, 0}, O{{P::BodyPolozky, body, false, 1, 2}}},
        {"points that are no whole number", {true, {"1,5", "x"}, false, 0}, O{{P::BodyPolozky, body, false, 0, 2}}},
        {"the points before the count", {true, {"a"}, true, 9}, O{{P::BodyPolozky, body, false, 0, 2}}},
        {"a count between the right items and all", {false, {"1", "1", "0", "0"}, true, 3}, std::nullopt},
        {"a count of all the right items", {true, {"2", "5", "0", "-1"}, true, 2}, std::nullopt},
        {"a count of all the items", {false, {"1", "0"}, true, 2}, std::nullopt},
        {"fewer than the right items (simple)", {false, {"1", "1", "1", "0", "0"}, true, 2},
         O{{P::PocetNahodnych, Texty::sNahodnychMene, true}}},
        {"fewer than the right items (extended, points above 0)", {true, {"2", "1", "0", "-3"}, true, 1},
         O{{P::PocetNahodnych, Texty::sNahodnychMene, true}}},
        {"more than all the items", {false, {"1", "0", "0", "0", "0"}, true, 6},
         O{{P::PocetNahodnych, Texty::sNahodnychVice}}},
        // The field's range holds whatever the items: a selection of none is no selection.
        {"none of items none marked right", {false, {"0", "0", "0"}, true, 0},
         O{{P::PocetNahodnych, Texty::sNahodnychMene, true}}},
        {"none of no items", {false, {}, true, 0}, O{{P::PocetNahodnych, Texty::sNahodnychMene, true}}},
        {"one of no items", {false, {}, true, 1}, O{{P::PocetNahodnych, Texty::sNahodnychVice}}},
        {"a negative count", {true, {"0", "-1"}, true, -1}, O{{P::PocetNahodnych, Texty::sNahodnychMene, true}}},
        {"the most the field holds", {false, QStringList(300, QStringLiteral("0")), true, 255}, std::nullopt},
        {"beyond the field, fewer than the items", {false, QStringList(300, QStringLiteral("0")), true, 256},
         O{{P::PocetNahodnych, Texty::sNahodnychVice}}},
        {"a count not in use is not checked", {false, {}, false, 0}, std::nullopt},
    };
    OverPripady(pripady, ZkontrolujVstupMoznosti);
}

TEST(PravidlaStranky, FirstProblemOfTheNameAndThePlacement)
{
    using P = TPoleStranky;
    using O = std::optional<TProblemVstupu<P>>;
    const QString obsazene = QStringLiteral("Stránka s tímto jménem již existuje!");
    // The test holds "Uvod" and "Konec"; the page edited is "Uvod".
    QStringList dotazy;
    // This is the name check passed to ZkontrolujVstupStranky. It records every name it is asked
    // about and refuses Uvod and Konec in any letter case with the message above. Each case can
    // therefore also state which names were asked.
    const TKontrolaJmenaStranky kontrola = [&](const QString& jmeno, QString& zprava) {
        dotazy << jmeno;
        if (jmeno.toUpper() == QLatin1String("KONEC") || jmeno.toUpper() == QLatin1String("UVOD")) {
            zprava = obsazene;
            return false;
        }
        return true;
    };
    struct Pripad {
        const char* popis;
        TVstupStranky vstup;
        O cekany;
        QStringList dotazy;
    };
    // Each input holds the page's current name, whether it is the master page, the new name, and
    // then the left, top, width and height texts. The name is checked first, then left, top, width
    // and height in that order, and each case puts bad values in later fields to prove the order.
    // The name check is asked only when the name changes by more than letter case and the page is
    // not the master page. Whole numbers may carry spaces and a sign. A width or height of zero or
    // below gets the unshowable-size message, with both values and the spaces removed, and it is
    // reported on whichever of the two fails first.
    const Pripad pripady[] = {
        {"its own name", {"Uvod", false, "Uvod", "0", "0", "640", "480"}, std::nullopt, {}},
        {"its own name in other letters is not asked",
         {"Uvod", false, "UVOD", " 10 ", "-5", "1", "1"},
         std::nullopt,
         {}},
        {"a new free name", {"Uvod", false, "Druha", "1", "2", "3", "4"}, std::nullopt, {"Druha"}},
        {"another page's name in other letters", {"Uvod", false, "konec", "x", "0", "1", "1"}, O{{P::Jmeno, obsazene}},
         {"konec"}},
        {"the master page keeps its name unasked", {"PREDLOHA", true, "Konec", "1", "2", "3", "4"}, std::nullopt, {}},
        {"an empty left", {"Uvod", false, "Uvod", "", "x", "1", "1"}, O{{P::X, Format(Texty::sNeniCeleCislo, {""})}},
         {}},
        {"a top that is no whole number", {"Uvod", false, "Uvod", "1", "2.5", "x", "1"},
         O{{P::Y, Format(Texty::sNeniCeleCislo, {"2.5"})}}, {}},
        {"a width", {"Uvod", false, "Uvod", "1", "2", "abc", "x"},
         O{{P::Sirka, Format(Texty::sNeniCeleCislo, {"abc"})}}, {}},
        {"a height beyond 32 bits", {"Uvod", false, "Uvod", "1", "2", "3", "99999999999"},
         O{{P::Vyska, Format(Texty::sNeniCeleCislo, {"99999999999"})}}, {}},
        // A size the programs cannot show, which no reader of a page would take back.
        {"a width of 0", {"Uvod", false, "Uvod", "1", "2", "0", "300"},
         O{{P::Sirka, Format(Texty::sNezobrazitelnaVelikostStranky, {"0", "300"})}}, {}},
        {"a negative height", {"Uvod", false, "Uvod", "1", "2", "400", " -1 "},
         O{{P::Vyska, Format(Texty::sNezobrazitelnaVelikostStranky, {"400", "-1"})}}, {}},
        {"both at the integers' bottom", {"Uvod", false, "Uvod", "1", "2", "-2147483648", "-2147483648"},
         O{{P::Sirka, Format(Texty::sNezobrazitelnaVelikostStranky, {"-2147483648", "-2147483648"})}}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The record is cleared for each case so that the list compared below holds only that
        // case's questions.
        dotazy.clear();
        OverProblem(ZkontrolujVstupStranky(p.vstup, kontrola), p.cekany);
        EXPECT_EQ(dotazy, p.dotazy);
    }
}
