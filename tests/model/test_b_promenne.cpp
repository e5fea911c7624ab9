// Variables, the resolution of "Component.Property" names and the script-property tables.
#include "QtPrinters.h"
#include "SkriptoveFaky.h"
#include "b_hlavicka.h"
#include "b_promenne.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Runs f and returns the Message() of an E it throws. An exception of any other type passes
// through to the test. If nothing is thrown it returns a fixed text that matches none of the
// expected messages, so a call that should have failed shows up as a plain mismatch.
template <class E, class F>
QString zprava(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("(nic nevyhozeno)");
}

// A page "Stranka1" with a button, an answer and a number component, and a master page that
// lends a button "_Tlacitko" and a button "Tlacitko1" of its own.
class Promenne : public ::testing::Test {
protected:
    // Builds three variables and two pages that both hold a component named Tlacitko1, so the
    // resolution tests can see which one answers first. The signals are connected only after the
    // variables exist, so their creation adds nothing to zmenyPredlohy or zmenyPromennych.
    void SetUp() override
    {
        VytvorPromennouBody(seznam);
        VytvorPromennou(seznam, QStringLiteral("Jmeno"), TypText);
        VytvorPromennou(seznam, QStringLiteral("pocet"), TypCislo);
        tlacitko = stranka.Pridej<TFakeTlacitko>(QStringLiteral("Tlacitko1"));
        odpoved = stranka.Pridej<TFakeOdpoved>(QStringLiteral("Moznosti1"));
        cisla = stranka.Pridej<TFakeCisla>(QStringLiteral("NahodneCislo1"));
        predlohaTlacitko = predloha.Pridej<TFakeTlacitko>(QStringLiteral("_Tlacitko"));
        predlohaTlacitko1 = predloha.Pridej<TFakeTlacitko>(QStringLiteral("Tlacitko1"));
        // Each ZmenaVlastnostiPredlohy emission appends the page it names, so tests can check both
        // how many writes were reported and to which master page.
        QObject::connect(&seznam, &TSeznamPromennych::ZmenaVlastnostiPredlohy,
                         [this](TSkriptovaStranka* s) { zmenyPredlohy.push_back(s); });
        QObject::connect(&seznam, &TSeznamPromennych::Zmena, [this] { ++zmenyPromennych; });
    }

    TSeznamPromennych seznam;
    TFakeStranka stranka{QStringLiteral("Stranka1")};
    TFakeStranka predloha{QStringLiteral("_Predloha")};
    TFakeTlacitko* tlacitko = nullptr;
    TFakeOdpoved* odpoved = nullptr;
    TFakeCisla* cisla = nullptr;
    TFakeTlacitko* predlohaTlacitko = nullptr;
    TFakeTlacitko* predlohaTlacitko1 = nullptr;
    // One entry per ZmenaVlastnostiPredlohy signal, in the order emitted.
    std::vector<TSkriptovaStranka*> zmenyPredlohy;
    // Counts Zmena emissions since SetUp connected the signal. Tests that need a clean count reset
    // it first.
    int zmenyPromennych = 0;
};

// Names are stored upper-cased and kept sorted, so "alfa" and "Zeta" fall into place around BODY,
// JMENO and POCET, which SetUp made.
TEST_F(Promenne, ListIsSortedByUpperCasedNameAndRefusesDuplicatesInAnyCase)
{
    VytvorPromennou(seznam, QStringLiteral("alfa"), TypCislo);
    VytvorPromennou(seznam, QStringLiteral("Zeta"), TypText);
    QStringList jmena;
    for (int i = 0; i < seznam.Count(); ++i)
        jmena << seznam.Jmeno(i);
    EXPECT_EQ(jmena, QStringList({"ALFA", "BODY", "JMENO", "POCET", "ZETA"}));

    seznam.Najdi(u"jmeno")->Text = QStringLiteral("Eva");
    // A second creation under the same name in other letters returns false. It keeps the first
    // variable's kind and value rather than switching it to a number.
    EXPECT_FALSE(VytvorPromennou(seznam, QStringLiteral("JMENO"), TypCislo));
    EXPECT_EQ(seznam.Najdi(u"Jmeno")->Typ, TypText);
    EXPECT_EQ(seznam.Najdi(u"Jmeno")->Text, "Eva");

    // With ALFA at index 0, BODY sits at index 1 whatever letter case the lookup uses.
    for (const char16_t* n : {u"body", u"Body", u"BODY"})
        EXPECT_EQ(IndexPromenneVSeznamu(seznam, QStringView(n)), 1) << QString::fromUtf16(n).toStdString();
    // The count stays at 5, so a repeated call leaves the one BODY in place.
    VytvorPromennouBody(seznam); // a second one is never made
    EXPECT_EQ(seznam.Count(), 5);

    ZrusPromennouVSeznamu(seznam, u"alfa");
    // Removing a name that is not in the list is expected to pass without throwing and to change
    // nothing.
    ZrusPromennouVSeznamu(seznam, u"neni");
    EXPECT_EQ(IndexPromenneVSeznamu(seznam, u"ALFA"), -1);
    EXPECT_EQ(seznam.Count(), 4);
    ZrusVsechnyPromenneVSeznamu(seznam);
    EXPECT_EQ(seznam.Count(), 0);
}

// Initial values are set by name in any letter case. Current values are then moved away, and
// ObnovPocatecniHodnoty must bring back 4.5, 10 and "nikdo".
TEST_F(Promenne, InitialValuesAndTheirErrors)
{
    NastavPocatecniCisloPromenne(seznam, QStringLiteral("pocet"), 4.5L);
    NastavPocatecniTextPromenne(seznam, QStringLiteral("JMENO"), QStringLiteral("nikdo"));
    NastavPocatecniCisloPromenne(seznam, QStringLiteral("body"), 10);
    PrirazCislo(seznam, QStringLiteral("pocet"), nullptr, nullptr, 99);
    PrirazCislo(seznam, QStringLiteral("BODY"), nullptr, nullptr, 3);
    PrirazText(seznam, QStringLiteral("jmeno"), QStringLiteral("Eva"), nullptr, nullptr);
    zmenyPromennych = 0;
    ObnovPocatecniHodnoty(seznam);
    EXPECT_EQ(seznam.Najdi(u"pocet")->Cislo, 4.5L);
    EXPECT_EQ(seznam.Najdi(u"body")->Cislo, 10);
    EXPECT_EQ(seznam.Najdi(u"jmeno")->Text, "nikdo");
    EXPECT_EQ(zmenyPromennych, 0);

    // Each message quotes the name exactly as the caller wrote it ('Neni', 'Jmeno', 'Pocet'), not
    // upper-cased. An unknown name and a wrong kind give different texts.
    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { NastavPocatecniCisloPromenne(seznam, "Neni", 1); }),
              "Chybný odkaz na proměnnou (proměnná 'Neni' neexistuje)!");
    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { NastavPocatecniCisloPromenne(seznam, "Jmeno", 1); }),
              "Proměnná 'Jmeno' není číselná!");
    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { NastavPocatecniTextPromenne(seznam, "Pocet", "x"); }),
              "Proměnná 'Pocet' není typu text!");
    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { NastavPocatecniTextPromenne(seznam, "x", "x"); }),
              "Chybný odkaz na proměnnou (proměnná 'x' neexistuje)!");
}

TEST_F(Promenne, WritingVariablesChecksKindAndNotifies)
{
    PrirazCislo(seznam, QStringLiteral("Pocet"), nullptr, nullptr, 7);
    PrirazText(seznam, QStringLiteral("jMeno"), QStringLiteral("Eva"), nullptr, nullptr);
    EXPECT_EQ(seznam.Najdi(u"POCET")->Cislo, 7);
    EXPECT_EQ(seznam.Najdi(u"JMENO")->Text, "Eva");
    EXPECT_EQ(zmenyPromennych, 2);

    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { PrirazCislo(seznam, "jMeno", nullptr, nullptr, 1); }),
              "Proměnná 'jMeno' není číselná!");
    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { PrirazText(seznam, "Pocet", "x", nullptr, nullptr); }),
              "Proměnná 'Pocet' není typu text!");
    EXPECT_EQ(seznam.Najdi(u"POCET")->Cislo, 7);
    EXPECT_EQ(seznam.Najdi(u"JMENO")->Text, "Eva");
    EXPECT_EQ(zmenyPromennych, 2);

    // Without a page a name that is no variable writes nothing and raises nothing.
    PrirazCislo(seznam, QStringLiteral("Tlacitko1.x"), nullptr, &predloha, 5);
    // The master page's button keeps 0, the value set nowhere in this test.
    EXPECT_EQ(predlohaTlacitko1->X, 0);
}

// Dotted names resolve against a component of the page first, then the page's own name, then
// components of the master page. pouzitaPredloha reports whether the master page answered.
TEST_F(Promenne, ResolutionOrderPageComponentThenPageThenMasterPage)
{
    tlacitko->X = 11;
    predlohaTlacitko1->X = 22;
    predlohaTlacitko->X = 33;
    stranka.Body = 4;
    bool pouzitaPredloha = false;
    // Both pages hold Tlacitko1, with X values 11 and 22. The page's own 11 wins and the master
    // page is not marked as used.
    EXPECT_EQ(CiselnaHodnota(seznam, u"tlacitko1.X", &stranka, &predloha, &pouzitaPredloha), 11);
    EXPECT_FALSE(pouzitaPredloha);
    // The page's own name, in any case, reaches its body property (4), again without the master
    // page.
    EXPECT_EQ(CiselnaHodnota(seznam, u"STRANKA1.body", &stranka, &predloha, &pouzitaPredloha), 4);
    EXPECT_FALSE(pouzitaPredloha);
    // _Tlacitko exists only on the master page, so its 33 comes back and the flag turns true.
    EXPECT_EQ(CiselnaHodnota(seznam, u"_Tlacitko.x", &stranka, &predloha, &pouzitaPredloha), 33);
    EXPECT_TRUE(pouzitaPredloha);

    // On a page without its own Tlacitko1 the master page's one answers.
    TFakeStranka jina(QStringLiteral("Stranka2"));
    pouzitaPredloha = false;
    EXPECT_TRUE(JePromennaNeboVlastnost(seznam, u"Tlacitko1.x", &jina, &predloha, &pouzitaPredloha));
    EXPECT_TRUE(pouzitaPredloha);
    EXPECT_EQ(CiselnaHodnota(seznam, u"Tlacitko1.x", &jina, &predloha), 22);

    // The master page's own properties are not reachable, nor is a name that is neither a
    // component nor the page.
    for (const char16_t* n : {u"_Predloha.body", u"Nikdo.x", u"Stranka1.body"}) {
        SCOPED_TRACE(QString::fromUtf16(n).toStdString());
        EXPECT_FALSE(JePromennaNeboVlastnost(seznam, QStringView(n), &jina, &predloha));
        EXPECT_EQ(TypPromenne(seznam, QStringView(n), &jina, &predloha), 0);
        EXPECT_EQ(CiselnaHodnota(seznam, QStringView(n), &jina, &predloha), 0);
        EXPECT_EQ(TextovaHodnota(seznam, QStringView(n), &jina, &predloha), "");
    }
    // A number goes only to a writable target, so the unknown name is refused; a text to it is
    // dropped quietly.
    EXPECT_EQ(zprava<EqxPrirazeniError>([&] { PrirazCislo(seznam, "Nikdo.x", &stranka, &predloha, 1); }),
              "Vlastnost 'Nikdo.x' je pouze pro čtení, tj. nemůže stát na levé straně přiřazení!");
    PrirazText(seznam, QStringLiteral("Nikdo.text"), QStringLiteral("a"), &stranka, &predloha);
    EXPECT_TRUE(zmenyPredlohy.empty());
}

// Each row lists a name, its expected kind, whether it counts as logical, and its value as text.
// Reals come out with a decimal comma (2.5 → "2,5", 0.125 → "0,125"). A logical property reports
// the text kind and reads as a letter.
TEST_F(Promenne, KindsAndValuesOfVariablesAndProperties)
{
    struct Pripad {
        const char16_t* jmeno;
        int typ;
        bool logicka;
        const char* jakoText;
    } pripady[] = {
        {u"pocet", TypCislo, false, "2,5"},       {u"jmeno", TypText, false, "Eva"},
        {u"Tlacitko1.x", TypCeleCislo, false, "7"}, {u"Tlacitko1.text", TypText, false, "OK"},
        {u"Tlacitko1.Viditelne", TypText, true, "A"}, {u"NahodneCislo1.vysledek", TypCislo, false, "0,125"},
        {u"Moznosti1.body", TypCeleCislo, false, "3"},
    };
    // These values feed the jakoText column. Viditelne is left as the component holds it, which
    // reads as "A".
    seznam.Najdi(u"pocet")->Cislo = 2.5L;
    seznam.Najdi(u"jmeno")->Text = QStringLiteral("Eva");
    tlacitko->X = 7;
    tlacitko->Text = QStringLiteral("OK");
    cisla->Vysledek = 0.125L;
    odpoved->Body = 3;
    for (const Pripad& p : pripady) {
        const QStringView n(p.jmeno);
        SCOPED_TRACE(n.toString().toStdString());
        // A null master page is passed, so every name here must resolve on the page or as a
        // variable.
        EXPECT_TRUE(JePromennaNeboVlastnost(seznam, n, &stranka, nullptr));
        EXPECT_EQ(TypPromenne(seznam, n, &stranka, nullptr), p.typ);
        EXPECT_EQ(JeLogickaPromennaNeboVlastnost(seznam, n, &stranka, nullptr), p.logicka);
        EXPECT_EQ(HodnotaJakoText(seznam, n, &stranka, nullptr), QString::fromUtf8(p.jakoText));
    }
    // Reading a number property as text, or a property the kind lacks, is an error.
    EXPECT_EQ(zprava<EqxPropertyError>([&] { TextovaHodnota(seznam, u"Tlacitko1.x", &stranka, nullptr); }),
              "Vlastnost 'X' komponenty 'Tlacitko1' není typu text!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { TypPromenne(seznam, u"Tlacitko1.uhel", &stranka, nullptr); }),
              "Komponenta 'Tlacitko1' nemá vlastnost 'UHEL'!");
    EXPECT_FALSE(JePromennaNeboVlastnost(seznam, u"Tlacitko1.uhel", &stranka, nullptr));
}

TEST_F(Promenne, WritingPropertiesConvertsByTypeLetter)
{
    // Numbers go by the property's type letter: an integer property takes 12 and a real one takes
    // 2.5.
    PrirazCislo(seznam, QStringLiteral("Tlacitko1.X"), &stranka, nullptr, 12);
    EXPECT_EQ(tlacitko->X, 12);
    PrirazCislo(seznam, QStringLiteral("NahodneCislo1.od"), &stranka, nullptr, 2.5L);
    EXPECT_EQ(cisla->Od, 2.5L);
    PrirazText(seznam, QStringLiteral("Tlacitko1.text"), QStringLiteral("Dál"), &stranka, nullptr);
    EXPECT_EQ(tlacitko->Text, "Dál");
    // One text write caused exactly one repaint of the button.
    EXPECT_EQ(tlacitko->Prekresleni, 1);
    EXPECT_EQ(zmenyPromennych, 0); // writes to properties do not notify

    // A logical property becomes true only for "A" or "a". "ano", "1" and the empty text all give
    // false.
    struct Pripad {
        const char* text;
        bool viditelne;
    } bools[] = {{"A", true}, {"a", true}, {"N", false}, {"ano", false}, {"1", false}, {"", false}};
    for (const Pripad& p : bools) {
        // Start from the opposite value so that each row proves the write itself changed the
        // property.
        tlacitko->Viditelne = !p.viditelne;
        PrirazText(seznam, QStringLiteral("Tlacitko1.viditelne"), QString::fromUtf8(p.text), &stranka, nullptr);
        EXPECT_EQ(tlacitko->Viditelne, p.viditelne) << p.text;
    }

    EXPECT_EQ(zprava<EqxPropertyError>([&] { PrirazCislo(seznam, "Tlacitko1.x", &stranka, nullptr, 12.5L); }),
              "Do vlastnosti 'X' komponenty 'Tlacitko1' nelze přiřadit celé číslo!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { PrirazCislo(seznam, "Tlacitko1.x", &stranka, nullptr, 1e20L); }),
              "Do vlastnosti 'X' komponenty 'Tlacitko1' nelze přiřadit celé číslo!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { PrirazText(seznam, "Tlacitko1.Sirka", "12,5", &stranka, nullptr); }),
              "Do vlastnosti 'SIRKA' komponenty 'Tlacitko1' nelze přiřadit celé číslo!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { PrirazText(seznam, "NahodneCislo1.od", "abc", &stranka, nullptr); }),
              "Do vlastnosti 'OD' komponenty 'NahodneCislo1' nelze přiřadit reálné číslo!");
    EXPECT_EQ(tlacitko->X, 12);
    EXPECT_EQ(tlacitko->Sirka, 75);
    EXPECT_EQ(cisla->Od, 2.5L);
}

TEST_F(Promenne, ComputedPropertiesAreReadOnly)
{
    // Computed values, and the page's own points, read as properties but are not writable. The
    // message repeats the name as written, including "PROCENT" in capitals.
    for (const char* n : {"Moznosti1.body", "Moznosti1.PROCENT", "NahodneCislo1.cislo", "Stranka1.body"}) {
        SCOPED_TRACE(n);
        const QString jmeno = QString::fromUtf8(n);
        EXPECT_TRUE(JePromennaNeboVlastnost(seznam, jmeno, &stranka, nullptr));
        EXPECT_FALSE(JePromennaNeboZapisovatelnaVlastnost(seznam, jmeno, &stranka, nullptr));
        EXPECT_EQ(zprava<EqxPrirazeniError>([&] { PrirazCislo(seznam, jmeno, &stranka, nullptr, 5); }),
                  QStringLiteral("Vlastnost '%1' je pouze pro čtení, tj. nemůže stát na levé straně přiřazení!")
                      .arg(jmeno));
        // A text assignment has no writability test of its own; the table still refuses.
        EXPECT_THROW(PrirazText(seznam, jmeno, QStringLiteral("5"), &stranka, nullptr), EqxPropertyError);
    }
    // Answer's Body is still 0 after every refused number and text write in the loop.
    EXPECT_EQ(odpoved->Body, 0);
    // Not every property of the answer component is read-only; prozrazene is accepted as writable.
    EXPECT_TRUE(JePromennaNeboZapisovatelnaVlastnost(seznam, u"Moznosti1.prozrazene", &stranka, nullptr));
    EXPECT_TRUE(JePromennaNeboZapisovatelnaVlastnost(seznam, u"body", &stranka, nullptr)); // the variable
}

TEST_F(Promenne, WritesToMasterPageComponentsAreReported)
{
    TFakeStranka jina(QStringLiteral("Stranka2"));
    // Stranka2 has no Tlacitko1, so the write lands on the master page's button. PrirazCislo
    // returns true and one signal names &predloha.
    EXPECT_TRUE(PrirazCislo(seznam, QStringLiteral("Tlacitko1.x"), &jina, &predloha, 40));
    EXPECT_EQ(predlohaTlacitko1->X, 40);
    ASSERT_EQ(zmenyPredlohy.size(), 1u);
    EXPECT_EQ(zmenyPredlohy[0], &predloha);

    // A lower-case _tlacitko reaches the master page's _Tlacitko even from Stranka1, and the
    // change is reported a second time.
    EXPECT_TRUE(PrirazText(seznam, QStringLiteral("_tlacitko.text"), QStringLiteral("Hotovo"), &stranka, &predloha));
    EXPECT_EQ(predlohaTlacitko->Text, "Hotovo");
    EXPECT_EQ(zmenyPredlohy.size(), 2u);

    // A write to the page's own component says nothing about the master page.
    EXPECT_FALSE(PrirazCislo(seznam, QStringLiteral("Tlacitko1.x"), &stranka, &predloha, 1));
    // A variable write also returns false and adds no report.
    EXPECT_FALSE(PrirazCislo(seznam, QStringLiteral("pocet"), &stranka, &predloha, 1));
    EXPECT_EQ(zmenyPredlohy.size(), 2u);
}

TEST(SkriptoveVlastnosti, TableOperations)
{
    TFakeTlacitko t(QStringLiteral("Tlacitko1"));
    QStringList skript, vlastnosti, typy;
    SeznamVlastnostiKomponenty(&t, skript, vlastnosti, typy);
    EXPECT_EQ(skript, QStringList({"povolene", "sirka", "text", "viditelne", "x", "y"}));
    EXPECT_EQ(vlastnosti, QStringList({"Enabled", "Width", "CaptionNoSubst", "Viditelne", "Left", "Top"}));
    EXPECT_EQ(typy, QStringList({"B", "I", "S", "B", "I", "I"}));
    // The lists still hold the button's table. A null component must leave all three empty.
    SeznamVlastnostiKomponenty(nullptr, skript, vlastnosti, typy);
    EXPECT_TRUE(skript.isEmpty() && vlastnosti.isEmpty() && typy.isEmpty());

    // Property lookup ignores letter case.
    for (const char16_t* n : {u"X", u"Sirka", u"VIDITELNE"})
        EXPECT_TRUE(MaVlastnost(t, QStringView(n)));
    EXPECT_FALSE(MaVlastnost(t, u"uhel"));
    EXPECT_TRUE(JeVlastnostLogicka(t, u"Povolene"));
    EXPECT_FALSE(JeVlastnostLogicka(t, u"text"));
    EXPECT_FALSE(JeVlastnostLogicka(t, u"nic"));
    EXPECT_EQ(TypVlastnosti(t, u"text"), TypText);
    EXPECT_EQ(TypVlastnosti(t, u"x"), TypCeleCislo);

    NastavVlastnost(t, u"Y", QStringLiteral("-3"));
    EXPECT_EQ(VlastnostJakoCeleCislo(t, u"y"), -3);
    EXPECT_EQ(VlastnostJakoText(t, u"viditelne"), "A");

    TFakeCisla c(QStringLiteral("Kalkulacka1"));
    NastavVlastnost(c, u"vysledek", QStringLiteral("1,25"));
    EXPECT_EQ(VlastnostJakoRealneCislo(c, u"vysledek"), 1.25L);

    // Each typed reader refuses a property of another letter. The message names the property
    // upper-cased and the component as named.
    EXPECT_EQ(zprava<EqxPropertyError>([&] { VlastnostJakoText(c, u"vysledek"); }),
              "Vlastnost 'VYSLEDEK' komponenty 'Kalkulacka1' není typu text!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { VlastnostJakoCeleCislo(t, u"text"); }),
              "Vlastnost 'TEXT' komponenty 'Tlacitko1' není typu číslo!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { VlastnostJakoRealneCislo(t, u"x"); }),
              "Vlastnost 'X' komponenty 'Tlacitko1' není reálné číslo!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { TypVlastnosti(c, u"Sirka"); }),
              "Komponenta 'Kalkulacka1' nemá vlastnost 'SIRKA'!");
    EXPECT_EQ(zprava<EqxPropertyError>([&] { NastavVlastnost(c, u"x", "1"); }),
              "Komponenta 'Kalkulacka1' nemá vlastnost 'X'!");
}

} // namespace

namespace {

// A page's table holds the single read-only integer body. A write through NastavVlastnost throws
// and leaves Body at 6.
TEST(SkriptoveVlastnosti, PageHasOnlyItsReadOnlyPoints)
{
    TFakeStranka s(QStringLiteral("Stranka1"));
    s.Body = 6;
    QStringList skript, vlastnosti, typy;
    SeznamVlastnostiKomponenty(&s, skript, vlastnosti, typy);
    EXPECT_EQ(skript, QStringList{"body"});
    EXPECT_EQ(vlastnosti, QStringList{"Body"});
    EXPECT_EQ(typy, QStringList{"I"});
    EXPECT_EQ(VlastnostJakoCeleCislo(s, u"BODY"), 6);
    EXPECT_FALSE(JeVlastnostZapisovatelna(s, u"body"));
    EXPECT_THROW(NastavVlastnost(s, u"body", QStringLiteral("1")), EqxPropertyError);
    EXPECT_EQ(s.Body, 6);
}

} // namespace

// The variables of a test file taken into a list: the order they come in, duplicates in any
// letter case and of either kind, and a list that holds variables already.
namespace {

using TPromenneSouboru = std::vector<TPromennaHlavicky>;

TPromennaHlavicky cisloSouboru(const char* jmeno, Extended cislo)
{
    // Builds a number entry of a file header from a plain C string.
    return TPromennaHlavicky::CiselnaPromenna(QString::fromUtf8(jmeno), cislo);
}

TPromennaHlavicky textSouboru(const char* jmeno, const char* text)
{
    // Builds a text entry of a file header. Both the name and the text are taken as UTF-8.
    return TPromennaHlavicky::TextovaPromenna(QString::fromUtf8(jmeno), QString::fromUtf8(text));
}

// Each variable as "NAME:kind=initial/current", in the list's order.
QStringList obsahSeznamu(const TSeznamPromennych& seznam)
{
    QStringList radky;
    for (int i = 0; i < seznam.Count(); ++i) {
        const TPromenna* p = seznam.Objekt(i);
        // Text variables print their initial and current texts. Other kinds print both numbers
        // through double, so a new number variable shows its current value as 0.
        const bool text = p->Typ == TypText;
        radky << QStringLiteral("%1:%2=%3/%4")
                     .arg(seznam.Jmeno(i))
                     .arg(p->Typ)
                     .arg(text ? p->PocatecniText : QString::number(static_cast<double>(p->PocatecniCislo)))
                     .arg(text ? p->Text : QString::number(static_cast<double>(p->Cislo)));
    }
    return radky;
}

// The message the load raised, empty when it raised none.
QString nactiPromenneSouboru(TSeznamPromennych& seznam, const TPromenneSouboru& promenne)
{
    // Only EqxPrirazeniError is turned into a message. An empty result means the load finished,
    // which matches a case whose expected error is empty.
    try {
        PrevezmiPromenneHlavicky(promenne, seznam);
    } catch (const EqxPrirazeniError& e) {
        return e.Message();
    }
    return {};
}

// The expected orders show how upper-cased names sort: A1 before A10 before B2, and "_X" after "Z"
// with "Ž" last, which is UTF-16 code-unit order. A clash of kinds stops the load at the first
// clashing entry in file order. Entries before it stay and later ones are not taken.
TEST(PromenneZeSouboru, TakenInAnyOrderSortedWithDuplicatesAndTheirErrors)
{
    struct Pripad {
        const char* nazev;
        bool sBody; // the list holds "BODY" (current value 7) before, as the player's does
        TPromenneSouboru promenne;
        QStringList obsah;
        QString chyba;
    } pripady[] = {
        {"ascending", false,
         {cisloSouboru("a", 1), cisloSouboru("b", 2), textSouboru("c", "tri")},
         {"A:2=1/0", "B:2=2/0", "C:1=tri/"}, {}},
        {"descending", false,
         {textSouboru("c", "tri"), cisloSouboru("B", 2), cisloSouboru("a", 1)},
         {"A:2=1/0", "B:2=2/0", "C:1=tri/"}, {}},
        {"shuffled, digits, underscore and a letter beyond ASCII", false,
         {cisloSouboru("b2", 1), cisloSouboru("A10", 2), textSouboru("ž", "z"), cisloSouboru("a1", 3),
          cisloSouboru("_x", 4), textSouboru("Z", "zet"), cisloSouboru("m", 5)},
         {"A1:2=3/0", "A10:2=2/0", "B2:2=1/0", "M:2=5/0", "Z:1=zet/", "_X:2=4/0", "Ž:1=z/"}, {}},
        {"names differing only in case: one variable, the last initial value", false,
         {cisloSouboru("pocet", 1), textSouboru("jmeno", "Eva"), cisloSouboru("POCET", 2),
          textSouboru("Jmeno", "Jan"), cisloSouboru("Pocet", 3)},
         {"JMENO:1=Jan/", "POCET:2=3/0"}, {}},
        {"a later text of a number's name fails there; what came before stays", false,
         {cisloSouboru("x", 1), textSouboru("y", "ypsilon"), textSouboru("X", "iks"), cisloSouboru("z", 2)},
         {"X:2=1/0", "Y:1=ypsilon/"}, QStringLiteral("Proměnná 'X' není typu text!")},
        {"a later number of a text's name fails there", false,
         {textSouboru("Nazev", "a"), cisloSouboru("NAZEV", 1)},
         {"NAZEV:1=a/"}, QStringLiteral("Proměnná 'NAZEV' není číselná!")},
        {"of two clashes the first in the file fails, nothing after it is taken", false,
         {cisloSouboru("a", 1), textSouboru("b", "bé"), cisloSouboru("B", 2), textSouboru("A", "á"),
          cisloSouboru("A", 9), cisloSouboru("c", 3)},
         {"A:2=1/0", "B:1=bé/"}, QStringLiteral("Proměnná 'B' není číselná!")},
        {"the list's BODY takes the file's initial value and keeps its current one", true,
         {cisloSouboru("zbytek", 1), cisloSouboru("body", 5), cisloSouboru("alfa", 2)},
         {"ALFA:2=2/0", "BODY:2=5/7", "ZBYTEK:2=1/0"}, {}},
        {"BODY stored as a text fails", true,
         {cisloSouboru("a", 1), textSouboru("Body", "nic"), cisloSouboru("c", 3)},
         {"A:2=1/0", "BODY:2=0/7"}, QStringLiteral("Proměnná 'Body' není typu text!")},
        {"nothing to take", true, {}, {"BODY:2=0/7"}, {}},
    };
    // Each case starts from a fresh list, so no state carries over between rows.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TSeznamPromennych seznam;
        if (p.sBody) {
            VytvorPromennouBody(seznam);
            // A current value of 7 lets the expectation "BODY:2=5/7" show that the file replaces
            // BODY's initial value and keeps its current one.
            seznam.Najdi(u"BODY")->Cislo = 7;
        }
        EXPECT_EQ(nactiPromenneSouboru(seznam, p.promenne), p.chyba);
        EXPECT_EQ(obsahSeznamu(seznam), p.obsah);
        // Every variable is found by its name in any case.
        for (int i = 0; i < seznam.Count(); ++i) {
            // Both the lower-cased and the stored spelling must find the same index, including
            // names beyond ASCII such as Ž, so the sorted lookup still holds after a bulk insert.
            EXPECT_EQ(seznam.IndexOf(seznam.Jmeno(i).toLower()), i) << seznam.Jmeno(i).toStdString();
            EXPECT_EQ(seznam.IndexOf(seznam.Jmeno(i)), i) << seznam.Jmeno(i).toStdString();
        }
    }
}

TEST(PromenneZeSouboru, TakingNewVariablesChangesTheListsGeneration)
{
    TSeznamPromennych seznam;
    VytvorPromennouBody(seznam);
    // Taking even one new variable must move the generation counter away from this value.
    const std::uint64_t predtim = seznam.Generace();
    PrevezmiPromenneHlavicky({cisloSouboru("novy", 1)}, seznam);
    EXPECT_NE(seznam.Generace(), predtim);
}

// Handed over out of order and with a name twice, the list adds them as one by one: the first of
// a name, and none of a name it holds.
TEST(PromenneZeSouboru, AllAtOnceOutOfOrderAsOneByOne)
{
    TSeznamPromennych seznam;
    VytvorPromennou(seznam, QStringLiteral("B"), TypText);
    std::vector<std::pair<QString, std::unique_ptr<TPromenna>>> nove;
    for (const auto& [jmeno, typ] : std::vector<std::pair<const char*, int>>{
             {"C", TypCislo}, {"A", TypText}, {"B", TypCislo}, {"A", TypCislo}}) {
        auto p = std::make_unique<TPromenna>();
        p->Typ = static_cast<std::uint8_t>(typ);
        nove.emplace_back(QString::fromLatin1(jmeno), std::move(p));
    }
    // The list takes ownership of the moved pointers.
    seznam.PridejVse(std::move(nove));
    // Newly made variables carry no values: empty texts, and numbers at 0.
    EXPECT_EQ(obsahSeznamu(seznam), QStringList({"A:1=/", "B:1=/", "C:2=0/0"}));
    EXPECT_EQ(seznam.IndexOf(u"c"), 2);
}

// Many names in a shuffled order, each in several letter cases, against the same variables
// created one by one: the list, the initial values and the error come out the same.
TEST(PromenneZeSouboru, ManyShuffledNamesEndAsTheyDoOneByOne)
{
    for (const bool sKolizi : {false, true}) {
        SCOPED_TRACE(sKolizi ? "with a clash of kinds" : "without a clash");
        // A fixed seed gives both passes the same 3000 draws, so they differ only at entry 2500.
        std::mt19937 nahoda(17);
        TPromenneSouboru promenne;
        // 3000 draws over 1000 names give many repeats of each name, in both upper and lower case.
        for (int i = 0; i < 3000; ++i) {
            const int cislo = static_cast<int>(nahoda() % 1000);
            QString jmeno = QStringLiteral("prom%1").arg(cislo);
            if (nahoda() % 2)
                jmeno = jmeno.toUpper();
            // Each name has its kind, but for one entry late in the file when a clash is wanted.
            bool text = cislo % 3 == 0;
            if (sKolizi && i == 2500)
                text = !text;
            promenne.push_back(text ? TPromennaHlavicky::TextovaPromenna(jmeno, QString::number(i))
                                    : TPromennaHlavicky::CiselnaPromenna(jmeno, i));
        }
        TSeznamPromennych jednotlive;
        VytvorPromennouBody(jednotlive);
        QString chybaJednotlive;
        try {
            for (const TPromennaHlavicky& p : promenne) {
                // This is the one-by-one reference. VytvorPromennou keeps the first kind of a
                // repeated name, and the following NastavPocatecni call throws when the entry's
                // kind differs. That stops the loop just as the bulk load must stop.
                VytvorPromennou(jednotlive, p.Jmeno, p.JeText ? TypText : TypCislo);
                if (p.JeText)
                    NastavPocatecniTextPromenne(jednotlive, p.Jmeno, p.Text);
                else
                    NastavPocatecniCisloPromenne(jednotlive, p.Jmeno, p.Cislo);
            }
        } catch (const EqxPrirazeniError& e) {
            chybaJednotlive = e.Message();
        }
        TSeznamPromennych naraz;
        VytvorPromennouBody(naraz);
        // The bulk load must give the same message and the same listing, initial and current
        // values included, as the one-by-one creation.
        EXPECT_EQ(nactiPromenneSouboru(naraz, promenne), chybaJednotlive);
        EXPECT_EQ(chybaJednotlive.isEmpty(), !sKolizi);
        EXPECT_EQ(obsahSeznamu(naraz), obsahSeznamu(jednotlive));
    }
}

} // namespace
