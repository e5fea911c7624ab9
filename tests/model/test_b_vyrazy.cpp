// Numeric and string expressions, their checkers, conditions and wildcard matching.
#include "QtPrinters.h"
#include "SkriptoveFaky.h"
#include "StringCompare_wildCards.h"
#include "b_vyrazy_ciselne.h"
#include "b_vyrazy_retezcove.h"
#include "Texty.h"
#include "b_utils.h"

#include <gtest/gtest.h>

namespace {

// Variables of every kind and a page "Stranka1" with Tlacitko1 (x 7, text "OK", visible) and
// Kalkulacka1 (result 0.25); the master page lends "_Logo" (x 100).
class Vyrazy : public ::testing::Test {
protected:
    // Runs before every test of this fixture, so each TEST_F starts from a fresh list and fresh
    // pages, and changes made in one test never reach another.
    void SetUp() override
    {
        // The variable added here is what "BODY + 1" reads in the numeric table, where it gives 1
        // and a real result.
        VytvorPromennouBody(seznam);
        // Two equal numbers let "pocet=pocet2" compare as equal. pocet2 is also the repeated term
        // of the deep-nesting case, where 40 × 2.5 + 1 = 101.
        pridejCislo("pocet", 2.5L);
        pridejCislo("pocet2", 2.5L);
        // A zero held in a variable checks that division by zero is found when the zero comes
        // through a name and not only from a literal.
        pridejCislo("nula", 0);
        pridejText("jmeno", "Eva");
        // The same value written with a comma and with a dot checks that text-to-number conversion
        // accepts either separator.
        pridejText("cislotext", "3,5");
        pridejText("cislotecka", "3.5");
        // Pridej returns the typed component, so its properties can be set directly.
        auto* t = stranka.Pridej<TFakeTlacitko>(QStringLiteral("Tlacitko1"));
        t->X = 7;
        t->Text = QStringLiteral("OK");
        stranka.Pridej<TFakeCisla>(QStringLiteral("Kalkulacka1"))->Vysledek = 0.25L;
        // The page's own value, read by "Stranka1.body - 1" as 3.
        stranka.Body = 4;
        // A component on the master page, reached by name through the page. Reading it sets
        // PouzitaPredloha.
        predloha.Pridej<TFakeTlacitko>(QStringLiteral("_Logo"))->X = 100;
    }
    void pridejCislo(const char* jmeno, Extended v)
    {
        // The variable is created first and then found by name to set its value.
        VytvorPromennou(seznam, QString::fromUtf8(jmeno), TypCislo);
        seznam.Najdi(QString::fromUtf8(jmeno))->Cislo = v;
    }
    void pridejText(const char* jmeno, const char* v)
    {
        VytvorPromennou(seznam, QString::fromUtf8(jmeno), TypText);
        seznam.Najdi(QString::fromUtf8(jmeno))->Text = QString::fromUtf8(v);
    }
    Extended cislo(const QString& v, bool prevod = false, bool kontrola = false)
    {
        // Both pages and the notice record go to every call. prevod lets text variables be
        // converted to numbers. kontrola switches to check mode, where the tests show text values
        // read as 0 and every zero taken as 1.
        return VyhodnotCiselnyVyraz(seznam, v, &stranka, &predloha, prevod, kontrola, &nalezy);
    }
    QString text(const QString& v, bool prevod = false, bool vymazat = true)
    {
        // vymazat decides whether earlier warnings in nalezy are cleared: with false they build up
        // across calls, and with true they start empty.
        return VyhodnotRetezcovyVyraz(seznam, v, &stranka, &predloha, prevod, vymazat, &nalezy);
    }
    // The message of whatever the call raised, with the kind of error in front.
    template <class F>
    QString chyba(F&& f)
    {
        // The value returned by f is ignored; only the type and message of what it throws matter.
        // Exception types not listed here escape and fail the test.
        try {
            f();
        } catch (const EqxKontrolaVyrazuError& e) {
            return "zavorky: " + e.Message();
        } catch (const EqxVyrazError& e) {
            return "vyraz: " + e.Message();
        } catch (const EqxPorovnaniError& e) {
            return "podminka: " + e.Message();
        } catch (const EqxPropertyError& e) {
            return "vlastnost: " + e.Message();
        }
        // Reached only when f returns normally, so an expected error that never comes shows up as
        // "(nic)".
        return QStringLiteral("(nic)");
    }

    TSeznamPromennych seznam;
    TNalezyVyrazu nalezy;
    TFakeStranka stranka{QStringLiteral("Stranka1")};
    TFakeStranka predloha{QStringLiteral("_Predloha")};
};

TEST_F(Vyrazy, NumericValuesAndTheRealFlag)
{
    struct Pripad {
        const char* vyraz;
        Extended hodnota;
        bool realny;
    } pripady[] = {
        {"2 * 3 * 4", 24, false},
        {"1 + 2*3 + 4", 11, false},
        {"( 1 + 2 ) * 3", 9, false},
        {"10 - 2 - 3", 5, false},
        {"2*(3+(4-1))", 12, false},
        {"-2*3", -6, false},
        {"2*-3", -6, false},
        {"-(1+2)", -3, false},
        {"1 - -2", 3, false},
        {"-pocet", -2.5L, true},
        {"24/4/2", 3, true},
        {"6/3", 2, true},
        {"3", 3, false},
        {"1,5", 1.5L, true},
        {"1.5", 1.5L, true},
        {"1,05", 1.05L, true},
        {"3.14159265358979", 3.14159265358979L, true},
        {"4294967296", 4294967296.0L, false},
        {"0,000000000000000000001", 1e-21L, true},
        {"12345678901234567890123", 12345678901234567890123.0L, false},
        {"pocet * 2", 5, true},
        {"BODY + 1", 1, true},
        {"Tlacitko1.x + 1", 8, false},
        {"tlacitko1.X*tlacitko1.x", 49, false},
        {"Kalkulacka1.vysledek * 4", 1, true},
        {"Stranka1.body - 1", 3, false},
        {"_Logo.x / 4", 25, true},
        // Numbers computed in advance keep the flag of what they were made of.
        {"2*3/3", 2, true},
        {"2 * 1,5", 3, true},
        {"-1,5 + 2", 0.5L, true},
        {"-(2 - 5) * 2", 6, false},
        // Operators whose right operand is a property, not a variable.
        {"Tlacitko1.x * 2 - 1", 13, false},
        {"2 - Tlacitko1.x", -5, false},
        {"14 / Tlacitko1.x", 2, true},
        {"pocet - Kalkulacka1.vysledek", 2.25L, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyraz);
        // The flag is preset to the opposite of the expected value, so the check below proves that
        // the evaluator wrote it rather than left it alone.
        nalezy.JeRealny = !p.realny;
        EXPECT_EQ(cislo(QString::fromUtf8(p.vyraz)), p.hodnota);
        EXPECT_EQ(nalezy.JeRealny, p.realny);
    }
    // Only "_Logo.x / 4" reads the master page, so this flag must have come from that row.
    EXPECT_TRUE(nalezy.PouzitaPredloha);

    // A stack deeper than the evaluator keeps at hand, in a run and in a check.
    QString hluboky;
    // Builds forty nested "pocet2 + (" around "1", which evaluates to 40 × 2.5 + 1 = 101.
    for (int i = 0; i < 40; ++i)
        hluboky += QStringLiteral("pocet2 + (");
    hluboky += u'1' + QString(40, u')');
    EXPECT_EQ(cislo(hluboky), 101);
    // The same text in check mode must reach the same value, so the check has no lower depth limit
    // of its own.
    EXPECT_EQ(cislo(hluboky, false, true), 101);
}

TEST_F(Vyrazy, NumericErrorsCarryExactMessages)
{
    // %1 is the whole expression and %2 the token where parsing stopped: "2x" stops at "x", and
    // "1." stops at an empty token.
    const QString tvar = QStringLiteral("vyraz: Chybný tvar výrazu '%1'!\rChyba u ' %2 '!");
    struct Pripad {
        const char* vyraz;
        QString zprava;
    } pripady[] = {
        {"--2", tvar.arg("--2", "-2")},
        {"+2", tvar.arg("+2", "+2")},
        {"1.", tvar.arg("1.", "")},
        {"1,", tvar.arg("1,", "")},
        {"2x", tvar.arg("2x", "x")},
        {"1 2", tvar.arg("1 2", "2")},
        {"(1)(2)", tvar.arg("(1)(2)", "(2)")},
        {"(1+2", "zavorky: Chybné závorky ve výraze!"},
        {"1+2)", "zavorky: Chybné závorky ve výraze!"},
        {")1+2(", "zavorky: Chybné závorky ve výraze!"},
        {"5/0", "vyraz: Dělení nulou!"},
        {"5/(2-2)", "vyraz: Dělení nulou!"},
        {"1/nula", "vyraz: Dělení nulou!"},
        {"", "vyraz: Proměnná '' neexistuje!"},
        {"1+", "vyraz: Proměnná '' neexistuje!"},
        {"neznama + 1", "vyraz: Proměnná 'neznama' neexistuje!"},
        {"Tlacitko1.uhel", "vyraz: Proměnná 'Tlacitko1.uhel' neexistuje!"},
        {"Nikdo.x", "vyraz: Proměnná 'Nikdo.x' neexistuje!"},
        {"jmeno * 2", "vyraz: Proměnná 'jmeno' musí být typu číslo!"},
        {"Tlacitko1.text", "vyraz: Proměnná 'Tlacitko1.text' musí být typu číslo!"},
        {"Tlacitko1.viditelne", "vyraz: Proměnná 'Tlacitko1.viditelne' musí být typu číslo!"},
    };
    // Each text twice: a text read before gives the same error again.
    std::vector<QString> texty;
    for (const Pripad& p : pripady)
        texty.push_back(QString::fromUtf8(p.vyraz));
    for (int kolo = 0; kolo < 2; ++kolo)
        for (size_t i = 0; i < std::size(pripady); ++i) {
            SCOPED_TRACE(pripady[i].vyraz);
            // texty holds one object per case, so the second round evaluates the very same strings
            // again.
            EXPECT_EQ(chyba([&] { cislo(texty[i]); }), pripady[i].zprava);
        }
    // Nesting deep enough to run out the stack is refused with the same message.
    const QString hluboko = QString(100000, u'(') + u'1' + QString(100000, u')');
    // 100000 opening parentheses; only the start of the message is compared, since the full text
    // repeats the whole input.
    EXPECT_TRUE(chyba([&] { cislo(hluboko); }).startsWith("vyraz: Chybný tvar výrazu"));
}

TEST_F(Vyrazy, TextVariablesInNumericExpressions)
{
    // With conversion on, "3,5" becomes 3.5, so the result is 3.5 × 2 = 7, and the value counts as
    // real.
    EXPECT_EQ(cislo("cislotext * 2", true), 7);
    EXPECT_TRUE(nalezy.JeRealny);
    EXPECT_EQ(cislo("cislotecka", true), 3.5L);
    EXPECT_EQ(chyba([&] { cislo("jmeno + 1", true); }),
              "vyraz: Při převodu hodnoty 'Eva' textové proměnné 'jmeno' na číslo došlo k chybě!");
    // Without conversion, a text variable is refused even when it holds a valid number.
    EXPECT_EQ(chyba([&] { cislo("cislotext", false); }), "vyraz: Proměnná 'cislotext' musí být typu číslo!");

    // Check mode: one notice per text variable, its value taken as 0 and every zero factor as 1,
    // so a check never fails on a division.
    EXPECT_EQ(cislo("jmeno + cislotext * 3", true, true), 4);
    // One notice for each text variable met: jmeno and cislotext.
    ASSERT_EQ(nalezy.Chyby.size(), 2);
    EXPECT_EQ(nalezy.Chyby[0],
              "V číselném výrazu je použita retězcová proměnná! Obsahuje-li tato textová proměnná správný zápis "
              "čísla, bude její hodnota převedena na číslo, jinak dojde k běhové chybě!");
    EXPECT_TRUE(nalezy.JeRealny);
    cislo("1 + 1"); // a run-time evaluation keeps the notices
    EXPECT_EQ(nalezy.Chyby.size(), 2);
    // nula is taken as 1 in check mode, so 8 / 1 = 8 and the check does not fail.
    EXPECT_EQ(cislo("8 / nula", false, true), 8);
    EXPECT_EQ(cislo("5 - 0", false, true), 4) << "a zero number is a factor too";
    EXPECT_EQ(cislo("5 - 0"), 5);
    // A literal zero divisor is also taken as 1 in check mode, giving 2.5, while the run-time call
    // below throws.
    EXPECT_EQ(cislo("pocet/0", false, true), 2.5L);
    EXPECT_EQ(chyba([&] { cislo("pocet/0"); }), "vyraz: Dělení nulou!");
    EXPECT_TRUE(nalezy.Chyby.isEmpty());
    // Check mode still refuses a text variable when conversion is off.
    EXPECT_EQ(chyba([&] { cislo("jmeno", false, true); }), "vyraz: Proměnná 'jmeno' musí být typu číslo!");
}

TEST_F(Vyrazy, NumericChecker)
{
    struct Pripad {
        const char* vyraz;
        bool ok;
    } pripady[] = {
        {"1+2*3", true},       {"pocet", true},      {"-(pocet - 1,5)", true}, {"Tlacitko1.x", true},
        {"_Logo.x", true},     {"5/0", true},        {"Kalkulacka1.vysledek", true},
        {"jmeno", false},      {"cislotext", false}, {"Tlacitko1.viditelne", false},
        {"Tlacitko1.uhel", false}, {"(1", false},   {"2x", false},            {"--2", false},
        {"1.", false},         {"neni", false},      {"", false},
        // A division by zero is no fault of the text, whichever way the zero comes.
        {"1/nula", true},      {"pocet/(1-1)", true}, {"pocet/0", true},
    };
    // The checker returns a bool rather than throwing. A division by zero passes, and names,
    // types, brackets and syntax decide the result.
    for (const Pripad& p : pripady)
        EXPECT_EQ(KontrolaCiselnehoVyrazu(seznam, QString::fromUtf8(p.vyraz), &stranka, &predloha), p.ok) << p.vyraz;
    nalezy.Chyby = QStringList{"z minula"};
    // A failing check given the record leaves the notices already in it as they were.
    KontrolaCiselnehoVyrazu(seznam, QStringLiteral("jmeno"), &stranka, &predloha, &nalezy);
    EXPECT_EQ(nalezy.Chyby, QStringList{"z minula"});
}

TEST_F(Vyrazy, Conditions)
{
    struct Pripad {
        const char* podminka;
        bool vysledek;
    } pripady[] = {
        {"pocet = 2,5", true},      {"pocet=pocet2", true},      {"pocet < 3", true},
        {"pocet > 3", false},       {"pocet <> 2.5", false},     {"pocet <= 2,5", true},
        {"pocet >= 3", false},      {"10 > 9", true},            {"Tlacitko1.x*2 = 14", true},
        {"jmeno = 'Eva'", true},    {"jmeno = 'eva'", false},    {"jmeno <> 'eva'", true},
        {"jmeno < 'Fa'", true},     {"'chata' > 'hrad'", true},  {"Tlacitko1.viditelne = 'A'", true},
        {"pocet =< 3", false},      {"1 << 2", false},           {"1 <> 1 = 1", false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(VyhodnotPodminku(seznam, QString::fromUtf8(p.podminka), &stranka, &predloha), p.vysledek)
            << p.podminka;

    struct Chyba {
        const char* podminka;
        const char* zprava;
    } chyby[] = {
        {"pocet", "podminka: Chybný zápis podmínky! (pocet)"},
        {"", "podminka: Chybný zápis podmínky! ()"},
        {"neni = 1", "podminka: Chybný zápis podmínky! (Proměnná 'neni' neexistuje!)"},
        {"pocet = 'a'", "podminka: Chybný zápis podmínky! (Proměnná 'pocet' musí být typu text!)"},
    };
    // Each inner error comes back wrapped in the condition message, with its own text or the whole
    // condition in parentheses.
    for (const Chyba& c : chyby)
        EXPECT_EQ(chyba([&] { VyhodnotPodminku(seznam, QString::fromUtf8(c.podminka), &stranka, &predloha); }),
                  QString::fromUtf8(c.zprava));
}

TEST_F(Vyrazy, StringExpressions)
{
    struct Pripad {
        const char* vyraz;
        const char* hodnota;
    } pripady[] = {
        {"'a' + 'b' + 'c'", "abc"},
        {"'a'+'b'+'c'", "abc"},
        {"  'a'  +'b'  ", "ab"},
        {"'it\\'s'", "it's"},
        {"'a\\b'", "a\\b"},
        {"''", ""},
        {"'1 + 2'", "1 + 2"},
        {"jmeno + ' ' + 'Nováková'", "Eva Nováková"},
        {"Tlacitko1.text+'!'", "OK!"},
        {"Tlacitko1.viditelne", "A"},
    };
    // Inside quotes, \' gives a quote and a backslash before any other character is kept. Spaces
    // outside quotes are ignored, and a property can be joined to text with '+'.
    for (const Pripad& p : pripady)
        EXPECT_EQ(text(QString::fromUtf8(p.vyraz)), QString::fromUtf8(p.hodnota)) << p.vyraz;

    const QString tvar = QStringLiteral("vyraz: Chybný tvar výrazu '%1'!\rChyba u ' %2 '!");
    struct Chyba {
        const char* vyraz;
        QString zprava;
    } chyby[] = {
        {"'a' 'b'", tvar.arg("'a' 'b'", "'b'")},
        {"jmeno jmeno", tvar.arg("jmeno jmeno", "jmeno")},
        {"neni", "vyraz: Proměnná 'neni' neexistuje!"},
        {"'abc", "vyraz: Proměnná ''abc' neexistuje!"},
        {"'", "vyraz: Proměnná ''' neexistuje!"},
        {"'a' +", "vyraz: Proměnná '' neexistuje!"},
        {"pocet", "vyraz: Proměnná 'pocet' musí být typu text!"},
    };
    // An unclosed quote is read as a variable name, so its message shows the raw text as the name,
    // quote included.
    for (const Chyba& c : chyby)
        EXPECT_EQ(chyba([&] { text(QString::fromUtf8(c.vyraz)); }), c.zprava) << c.vyraz;
}

TEST_F(Vyrazy, NumbersTurnedIntoTextLeaveNotices)
{
    // With conversion on, the number is written with a comma, and one warning names both the
    // variable and the whole expression.
    EXPECT_EQ(text("'Body: ' + pocet", true), "Body: 2,5");
    ASSERT_EQ(nalezy.Varovani.size(), 1);
    EXPECT_EQ(nalezy.Varovani[0],
              "Hodnota číselné proměnná 'pocet' ve výraze ' 'Body: ' + pocet ' bude automaticky převedena na text.");
    // vymazat is false, so the two properties add two more warnings to the one already there,
    // making 3.
    EXPECT_EQ(text("Tlacitko1.x + '/' + Kalkulacka1.vysledek", true, false), "7/0,25");
    EXPECT_EQ(nalezy.Varovani.size(), 3);
    // vymazat true clears the earlier warnings even though this expression adds none.
    text("'x'", false, true);
    EXPECT_TRUE(nalezy.Varovani.isEmpty());
}

TEST_F(Vyrazy, StringCheckerAgreesWithEvaluator)
{
    const char* vyrazy[] = {"'it\\'s'", "'a' + jmeno", "Tlacitko1.viditelne + 'x'", "'a\\'", "''",
                            "'a' 'b'", "'abc",       "'",                        "pocet",  "Tlacitko1.x",
                            "neni",    "'a' +"};
    for (const char* v : vyrazy) {
        const QString vyraz = QString::fromUtf8(v);
        bool prosel = true;
        try {
            text(vyraz);
        } catch (const Exception&) {
            prosel = false;
        }
        // Any Exception from the evaluator counts as a failure, and the checker must return the
        // opposite for the same text.
        EXPECT_EQ(KontrolaRetezcovehoVyrazu(seznam, vyraz, &stranka, &predloha), prosel) << v;
    }
}

TEST_F(Vyrazy, TooDeepNestingIsTheExpressionsOwnErrorEverywhere)
{
    const auto vnorene = [](int hloubka, const char* uvnitr) {
        return QString(hloubka, u'(') + QString::fromUtf8(uvnitr) + QString(hloubka, u')');
    };
    // 400 levels evaluate normally: (2.5 × 2) = 5.
    EXPECT_EQ(cislo(vnorene(400, "pocet*2")), 5) << "nesting a test can need stays allowed";

    const QString hluboky = vnorene(100000, "1");
    // The error position is reported as everything after the first 500 characters of the text.
    const QString zprava = Format(Texty::sChybnyTvarVyrazu, {hluboky, hluboky.mid(500)});
    EXPECT_EQ(chyba([&] { cislo(hluboky); }), QStringLiteral("vyraz: ") + zprava);
    // The error is thrown as EqxVyrazPrilisVnorenyError, while chyba still catches it and formats
    // it as an expression error.
    EXPECT_THROW(cislo(hluboky), EqxVyrazPrilisVnorenyError);
    EXPECT_FALSE(KontrolaCiselnehoVyrazu(seznam, hluboky, &stranka, &predloha));
    // JeVyrazPrilisVnoreny draws the line somewhere between 400 and 100000 levels.
    EXPECT_TRUE(JeVyrazPrilisVnoreny(hluboky));
    EXPECT_FALSE(JeVyrazPrilisVnoreny(vnorene(400, "1")));
    // A condition does not fall back to reading the text as a name that does not exist.
    EXPECT_EQ(chyba([&] { VyhodnotPodminku(seznam, hluboky + QStringLiteral("=1"), &stranka, &predloha); }),
              QStringLiteral("podminka: Chybný zápis podmínky! (") + Format(Texty::sChybnyTvarVyrazu, {hluboky, hluboky.mid(500)}) + u')');
}

TEST_F(Vyrazy, AnExpressionReadOnceFollowsItsVariablesAndLists)
{
    // The same text object is evaluated again and again, as an action list does it.
    const QString v = QStringLiteral("pocet*2 + novy");
    EXPECT_EQ(chyba([&] { cislo(v); }), QStringLiteral("vyraz: Proměnná 'novy' neexistuje!"));
    pridejCislo("NOVY", 1);
    // NOVY is found for "novy", so names ignore case: 2.5 × 2 + 1 = 6.
    EXPECT_EQ(cislo(v), 6);
    seznam.Najdi(QStringLiteral("pocet"))->Cislo = 10;
    // The text read earlier sees the new value: 10 × 2 + 1 = 21.
    EXPECT_EQ(cislo(v), 21);
    ZrusPromennouVSeznamu(seznam, QStringLiteral("novy"));
    EXPECT_EQ(chyba([&] { cislo(v); }), QStringLiteral("vyraz: Proměnná 'novy' neexistuje!"));
    pridejText("novy", "7");
    // With conversion on, the text "7" counts: 20 + 7 = 27.
    EXPECT_EQ(cislo(v, true), 27) << "a text variable of the same name now";
    seznam.Najdi(QStringLiteral("novy"))->Typ = TypCislo;
    seznam.Najdi(QStringLiteral("novy"))->Cislo = 1;
    EXPECT_EQ(cislo(v), 21) << "its type changed where it stands";
    seznam.Najdi(QStringLiteral("pocet"))->Typ = TypText;
    seznam.Najdi(QStringLiteral("pocet"))->Text = QStringLiteral("2");
    EXPECT_EQ(chyba([&] { cislo(v); }), QStringLiteral("vyraz: Proměnná 'pocet' musí být typu číslo!"));
    // pocet now holds the text "2", so with conversion the result is 2 × 2 + 1 = 5.
    EXPECT_EQ(cislo(v, true), 5);
    seznam.Najdi(QStringLiteral("pocet"))->Typ = TypCislo;
    seznam.Najdi(QStringLiteral("novy"))->Typ = TypText;

    // Another list with the same names gives its own values; so does a list made where a freed
    // one stood.
    for (int kolo = 0; kolo < 3; ++kolo) {
        TSeznamPromennych jiny;
        VytvorPromennou(jiny, QStringLiteral("pocet"), TypCislo);
        VytvorPromennou(jiny, QStringLiteral("novy"), TypCislo);
        jiny.Najdi(QStringLiteral("pocet"))->Cislo = kolo;
        // No pages and no record are passed. novy is left as created, and the result of 2 × kolo
        // shows that it reads as 0.
        EXPECT_EQ(VyhodnotCiselnyVyraz(jiny, v, nullptr, nullptr, false, false), 2 * kolo);
    }
    // Equal texts in other objects, and a name written in another case, find the same variable.
    EXPECT_EQ(cislo(QStringLiteral("POCET*2 + Novy"), true), 27);
    EXPECT_EQ(cislo(QString(v), true), cislo(v.toUpper(), true));
    // Errors keep the order of the text: a missing name before a later syntax error.
    EXPECT_EQ(chyba([&] { cislo(QStringLiteral("neni + 2x")); }), QStringLiteral("vyraz: Proměnná 'neni' neexistuje!"));
    // Once every name resolves, the syntax error surfaces and points at "x".
    EXPECT_EQ(chyba([&] { cislo(QStringLiteral("pocet + 2x")); }),
              QStringLiteral("vyraz: Chybný tvar výrazu 'pocet + 2x'!\rChyba u ' x '!"));
}

TEST(TextoveKonstanty, LiteralsAndTheirValues)
{
    struct Pripad {
        const char* text;
        bool je;
        const char* hodnota;
    } pripady[] = {
        {"'abc'", true, "abc"}, {"''", true, ""},       {"'it\\'s'", true, "it's"}, {"'a\\b'", true, "a\\b"},
        {"'", false, ""},       {"abc", false, ""},     {"'a'b'", false, ""},       {"'abc", false, ""},
    };
    for (const Pripad& p : pripady) {
        const QString t = QString::fromUtf8(p.text);
        // "'a'b'" holds an inner quote with no backslash, so it is not a single literal.
        EXPECT_EQ(JeTextovaKonstanta(t), p.je) << p.text;
        if (p.je) {
            EXPECT_EQ(HodnotaTextoveKonstanty(t), QString::fromUtf8(p.hodnota)) << p.text;
        }
    }
}

TEST(Zastupne, WildcardMatch)
{
    struct Pripad {
        const char* text;
        const char* vzor;
        bool velikost;
        bool shoda;
    } pripady[] = {
        {"pes", "pes*", true, true},     {"psovi", "pes*", true, false}, {"pes", "p?s", true, true},
        {"ps", "p?s", true, false},      {"a", "*a*", true, true},       {"PES", "pes*", false, true},
        {"PES", "pes*", true, false},    {"a", "a**", true, false},      {"a", "a*", true, true},
        {"", "", true, true},            {"", "*", true, true},          {"", "**", true, false},
        {"abc", "", true, false},        {"abc", "*", true, true},       {"abc", "a*c", true, true},
        {"abxc", "a*?c", true, true},    {"ac", "a*?c", true, false},    {"ŽLUŤOUČKÝ", "žluť*", false, true},
        {"abc", "**c", true, true},      {"xyz", "?", true, false},
    };
    // The third field asks for case to matter. '?' needs exactly one character, so "ac" fails
    // "a*?c". Rows such as "a**", "**" and "**c" pin down how repeated stars behave.
    for (const Pripad& p : pripady)
        EXPECT_EQ(WildcardMatch(QString::fromUtf8(p.text), QString::fromUtf8(p.vzor), p.velikost), p.shoda)
            << p.text << " ~ " << p.vzor;

    // A long answer against a pattern full of stars is decided, not tried out star by star.
    const QString dlouhy = QString(5000, u'a');
    // With 5000 'a' and no 'b', the result must come back promptly; trying out each star in turn
    // would take very long.
    EXPECT_FALSE(WildcardMatch(dlouhy, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b"), true));
    EXPECT_TRUE(WildcardMatch(dlouhy + u'b', QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b"), true));
}

TEST(Zastupne, WildcardIndexOf)
{
    const QStringList seznam{"kocka", "pes", "psovi"};
    // Arguments are the pattern, the list, whether case matters, and whether wildcards apply. The
    // result is the index of the first match, or -1 if there is none.
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("p*"), seznam, true, true), 1);
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("*i"), seznam, true, true), 2);
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("P*"), seznam, true, true), -1);
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("P*"), seznam, false, true), 1);
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("PES"), seznam, false, false), 1);
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("PES"), seznam, true, false), -1);
    // With wildcards off, "p*" is compared literally and matches nothing.
    EXPECT_EQ(WildcardIndexOf(QStringLiteral("p*"), seznam, true, false), -1);
}

} // namespace
