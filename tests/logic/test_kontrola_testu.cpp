// The test check: a table of small tests, each with one planted fault and the finding it must
// give (text, severity, place); a clean test with none; the transition grid's findings; and the
// window driven as the author drives it (filter buttons, double click, Space, control level).
#include "FakeEditorContext.h"
#include "MessageCatcher.h"
#include "QtPrinters.h"

#include "KontrolaTestu.h"
#include "Texty.h"
#include "b_utils.h"
#include "b_promenne.h"
#include "d_komponenty.h"
#include "d_promenne.h"
#include "d_stranka.h"
#include "frmKontrolaTestuUnit.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds a QString from UTF-8 bytes, because the expected texts carry Czech diacritics. Component
// and action codes are plain ASCII and go through fromLatin1 instead.
QString U(const char* s) { return QString::fromUtf8(s); }

// The texts of the findings, written out as the author reads them.
QString Chyba(const char* zprava, const char* komponenta, const QString& detail)
{
    // Builds an error text. The message is followed by a space before "\r\t---->\t", and the page
    // is fixed to Uvod because every case here plants its fault on that page. For example,
    // Chyba("M", "Tlacitko1", "5") gives "CHYBA: M \r\t---->\tstránka: Uvod, komponenta: Tlacitko1
    // \r\t\t5".
    return U("CHYBA: ") + U(zprava) + U(" \r\t---->\tstránka: Uvod, komponenta: ") + U(komponenta) + U(" \r\t\t")
           + detail;
}
// Unlike Chyba, there is no space before either "\r". The expected text must match character for
// character, so each helper keeps its own severity's layout.
QString Informace(const QString& zprava, const char* komponenta, const QString& detail)
{
    return U("INFORMACE: ") + zprava + U("\r\t---->\tstránka: Uvod, komponenta: ") + U(komponenta) + U("\r\t\t")
           + detail;
}
// Same layout as Informace (no space before "\r"), with only the prefix changed. The asserted
// severity for these findings is 1.
QString Upozorneni(const QString& zprava, const char* komponenta, const QString& detail)
{
    return U("UPOZORNĚNÍ: ") + zprava + U("\r\t---->\tstránka: Uvod, komponenta: ") + U(komponenta) + U("\r\t\t")
           + detail;
}
// Builds the text of an action whose parameter is wrong. The detail line names the action's
// displayed label and its raw parameter, e.g. "akce: Čekej, parametr: 5". The spaces before each
// "\r" follow the error layout.
QString ChybnaAkce(const QString& zprava, const char* komponenta, const char* akce, const QString& parametr)
{
    return U("CHYBA: Chybná akce - ") + zprava + U(" \r\t---->\tstránka: Uvod, komponenta: ") + U(komponenta)
           + U(" \r\t\takce: ") + U(akce) + U(", parametr: ") + parametr;
}
// Builds the text for a fault inside a component's text. The detail line is "text: " followed by
// the whole text as given, not just the faulty bracket.
QString ChybaTextu(const QString& zprava, const char* komponenta, const QString& ukazka)
{
    return U("CHYBA: ") + zprava + U(" \r\t---->\tstránka: Uvod, komponenta: ") + U(komponenta) + U(" \r\t\ttext: ")
           + ukazka;
}
// Builds the detail fragment that information and warning texts about actions put after their
// "\r\t\t".
QString AkceParametr(const char* akce, const QString& parametr)
{
    return U("akce: ") + U(akce) + U(", parametr: ") + parametr;
}

// The editor's variables for one test: BODY, the text JMENO and the number X.
struct Promenne {
    // Adds JMENO and X to the document's variable list. BODY is not added here, yet the clean
    // test's [BODY] gives no finding.
    explicit Promenne(TSeznamPromennych& seznam)
    {
        // A text variable, so that mixing it with numbers gives the string/number findings below.
        VytvorPromennou(seznam, QStringLiteral("JMENO"), TypText);
        // A number variable, used in conditions, loops and assignments.
        VytvorPromennou(seznam, QStringLiteral("X"), TypCislo);
    }
};

// An open test in a fake main window: the page "Uvod" as the start page of the grid, and
// whatever a case puts on it.
struct OtevrenyTest {
    // Declared first on purpose: members initialise in declaration order, and both Prom and
    // Kontrola read Editor.Dokument().Promenne().
    FakeEditorContext Editor;
    // Exists only for its constructor, which fills the variable list before Kontrola is built over
    // it.
    Promenne Prom{Editor.Dokument().Promenne()};
    // Owns every page made by Stranka(). The front element is Uvod, which the constructor creates
    // first.
    std::vector<std::unique_ptr<TdesignStranka>> Stranky;
    // Stays null until PridejPredlohu is called. Only cases that need a master page have one.
    std::unique_ptr<TdesignStranka> Predloha;
    // Holds the results of the last ZkontrolujTest in Vysledky, along with the PocetChyb and
    // PocetUpozorneni counts.
    TKontrolaTestu Kontrola{Editor.Dokument().Promenne()};

    OtevrenyTest()
    {
        // Marks the test as open. ResultLine shows the window refusing to check when no test is
        // open.
        Editor.Test().NastavOtevren(true);
        // Page editing mode. DoubleClickAndSpaceGoToTheFinding switches modes to show which ones
        // allow going to a finding.
        Editor.RezimEditoru = reEditaceStranek;
        // One grid line puts the start page Uvod at column 0, row 0, on a stored grid of 8 columns
        // and 10 rows. The sizes match the "8 sloupcích a 10 řádcích" message checked later. Later
        // calls reuse PocetSloupcuPrechodu and PocetRadkuPrechodu in that same order.
        Editor.Dokument().NastavPrechody({QStringLiteral("0,0,S,Uvod,-1,-1")}, 8, 10);
        // Uvod must be the first page made, because Uvod() returns Stranky.front().
        Stranka(QStringLiteral("Uvod"));
    }
    TdesignStranka& Stranka(const QString& jmeno)
    {
        // The page is built for the editor and kept alive by the vector's unique_ptr for the
        // fixture's whole life. The editor is handed a raw pointer to it.
        Stranky.push_back(std::make_unique<TdesignStranka>(Editor));
        TdesignStranka& s = *Stranky.back();
        s.SetName(jmeno);
        Editor.PujcStranku(&s);
        return s;
    }
    // Valid only because the constructor always makes Uvod before any other page.
    TdesignStranka& Uvod() { return *Stranky.front(); }
    TdesignStranka& PridejPredlohu()
    {
        // The page is marked as the master page and registered with the editor. The check receives
        // it through DesignovaPredloha() rather than through the page list.
        Predloha = std::make_unique<TdesignStranka>(Editor);
        Predloha->NastavPredlohu(true);
        Editor.PujcPredlohu(Predloha.get());
        return *Predloha;
    }
    template <typename T>
    T& Komponenta(const char* jmeno, TdesignStranka* stranka = nullptr)
    {
        // The component is constructed with its page (Uvod by default), so it lands there. The
        // returned reference is what a case configures.
        auto* k = new T(stranka ? stranka : &Uvod());
        // This name is what findings report as the component, and what bodyc and property
        // references look up.
        k->setObjectName(QString::fromLatin1(jmeno));
        return *k;
    }
    TdesignButton& Tlacitko(std::initializer_list<std::pair<const char*, const char*>> akce)
    {
        // Every button made here is named Tlacitko1, so a case holds at most one such button per
        // page.
        auto& b = Komponenta<TdesignButton>("Tlacitko1");
        for (const auto& [kod, parametr] : akce)
            b.Akce.Add(QString::fromLatin1(kod), U(parametr), 0);
        return b;
    }
    void Zkontroluj()
    {
        const TDokumentTestu& d = Editor.Dokument();
        // Passes the grid's row count before its column count, the reverse of NastavPrechody's
        // order.
        Kontrola.ZkontrolujTest(d.SeznamStranek(), d.DesignovaPredloha(), d.Prechody(), d.PocetRadkuPrechodu(),
                                d.PocetSloupcuPrechodu());
    }
    // The findings off the transition grid.
    std::vector<TVysledekKontroly> MimoPrechody() const
    {
        std::vector<TVysledekKontroly> v;
        for (const auto& n : Kontrola.Vysledky)
            if (!n.Zaznam.VPrechodech)
                v.push_back(n);
        return v;
    }
    QStringList Texty() const
    {
        QStringList t;
        for (const auto& n : Kontrola.Vysledky)
            t << n.Text;
        return t;
    }
};

// One planted fault. zasad plants it on a fresh fixture, zavaznost is the expected severity (0
// information, 1 warning, 2 error), komponenta is empty for a page-level finding, and text is the
// exact expected message.
struct Pripad {
    const char* nazev;
    std::function<void(OtevrenyTest&)> zasad;
    int zavaznost;
    const char* komponenta;
    QString text;
};

} // namespace

// Every construct here is valid, so nothing at all may be found, not even on the grid.
TEST(KontrolaTestu, CleanTestGivesNoFinding)
{
    OtevrenyTest t;
    // The backslash before "[neni]" keeps that bracket from being read as an expression. Without
    // it, neni would be reported as a missing variable.
    t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(U("Máš [BODY] bodů, [X:2] a [JMENO]. Cena \\[neni]"));
    // The condition body holds "body", so it is not reported empty, and a wait of 1000 is a
    // positive whole number.
    t.Tlacitko({{"prir", "X:=X+1"}, {"podmp", "X>2"}, {"body", ""}, {"kpodm", ""}, {"cekej", "1000"}});
    auto& e = t.Komponenta<TdesignEdit>("EditacniRadek1");
    // A right answer is given, because an edit line without one yields an information finding.
    e.Nastaveni.SpravnaOdpovedRetezec = QStringList{QStringLiteral("Praha")};
    auto& b = t.Komponenta<TdesignBudik>("Budik1");
    // A lowercase "budik1" names Budik1 and gives no finding. It also keeps the page from being
    // told that its countdown never counts.
    b.Akce.Add(QStringLiteral("bodyc"), QStringLiteral("budik1"), 0);
    t.Zkontroluj();
    // Compares all texts rather than MimoPrechody, so the fixture's one-line grid must itself pass
    // the check.
    EXPECT_EQ(t.Texty(), QStringList());
    EXPECT_EQ(t.Kontrola.PocetChyb, 0);
    EXPECT_EQ(t.Kontrola.PocetUpozorneni, 0);
}

// Each case runs on its own fixture and must give exactly one finding off the grid.
TEST(KontrolaTestu, EachPlantedFaultGivesItsFinding)
{
    const Pripad pripady[] = {
        // actions
        {"empty condition body", [](OtevrenyTest& t) { t.Tlacitko({{"podmp", "X>1"}, {"kpodm", ""}}); }, 0, "Tlacitko1",
         Informace(U("Tělo podmínky neobsahuje žádné akce!"), "Tlacitko1", U("podmínka: Když X>1"))},
        {"empty loop body", [](OtevrenyTest& t) { t.Tlacitko({{"cyklw", "X<3"}, {"kcykl", ""}}); }, 0, "Tlacitko1",
         Informace(U("Tělo cyklu neobsahuje žádné akce!"), "Tlacitko1", U("cyklus: Opakuj dokud X<3"))},
        {"page end beginning with a blank", [](OtevrenyTest& t) { t.Tlacitko({{"kon", " dal"}}); }, 2, "Tlacitko1",
         ChybnaAkce(U("' dal' je chybná název konce stránky!"), "Tlacitko1", "Konec stránky", U(" dal"))},
        {"page end with an underscore off the master page", [](OtevrenyTest& t) { t.Tlacitko({{"kon", "_dal"}}); }, 2,
         "Tlacitko1",
         ChybnaAkce(U("Název konce stránky nesmí začínat podržítkem (tyto názvy jsou určeny pro konce umístěné na "
                      "předloze stránek)!"),
                    "Tlacitko1", "Konec stránky", U("_dal"))},
        {"page call with an underscore off the master page", [](OtevrenyTest& t) { t.Tlacitko({{"vol", "_pomoc"}}); }, 2,
         "Tlacitko1",
         ChybnaAkce(U("Název volání stránky nesmí začínat podržítkem (tyto názvy jsou určeny pro volání umístěná na "
                      "předloze stránek)!"),
                    "Tlacitko1", "Volání stránky", U("_pomoc"))},
        {"results file without a name", [](OtevrenyTest& t) { t.Tlacitko({{"zazu", "   "}}); }, 2, "Tlacitko1",
         ChybnaAkce(U("Není uveden název souboru, do které se má uložit záznam!"), "Tlacitko1", "Ulož záznam na disk",
                    U("   "))},
        {"wait of zero", [](OtevrenyTest& t) { t.Tlacitko({{"cekej", "0"}}); }, 0, "Tlacitko1",
         Informace(U("Parametr akce 'Čekej' je nula, nebude se tedy vůbec čekat!"), "Tlacitko1",
                   AkceParametr("Čekej", U("0")))},
        {"negative wait", [](OtevrenyTest& t) { t.Tlacitko({{"cekej", "-5"}}); }, 2, "Tlacitko1",
         Chyba("Parametr akce 'Čekej' musí být celé kladné číslo!", "Tlacitko1", U("-5"))},
        {"wait that is no number", [](OtevrenyTest& t) { t.Tlacitko({{"cekej", "chvili"}}); }, 2, "Tlacitko1",
         Chyba("Parametr akce 'Čekej' musí být celé číslo!", "Tlacitko1", U("chvili"))},
        {"countdown of bodyc missing", [](OtevrenyTest& t) { t.Tlacitko({{"bodyc", "Budik9"}}); }, 2, "Tlacitko1",
         ChybnaAkce(U("Budík 'Budik9', který je uveden v parametru akce 'Přičti body za stránku dle času', na "
                      "stránce neexistuje!"),
                    "Tlacitko1", "Přičti body za stránku dle času", U("Budik9"))},
        {"bodyc naming a label",
         [](OtevrenyTest& t) {
             // The label exists on the page, yet bodyc still reports it missing, because only
             // countdowns are accepted there.
             t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("a"));
             t.Tlacitko({{"bodyc", "napis1"}});
         },
         2, "Tlacitko1",
         ChybnaAkce(U("Budík 'napis1', který je uveden v parametru akce 'Přičti body za stránku dle času', na "
                      "stránce neexistuje!"),
                    "Tlacitko1", "Přičti body za stránku dle času", U("napis1"))},
        {"fixed loop of zero", [](OtevrenyTest& t) { t.Tlacitko({{"cyklf", "0"}, {"body", ""}, {"kcykl", ""}}); }, 0,
         "Tlacitko1",
         Informace(U("Počet opakování cyklu s pevným počtem opakování je nulový!"), "Tlacitko1", U("0 krát"))},
        {"fixed loop of -1", [](OtevrenyTest& t) { t.Tlacitko({{"cyklf", "-1"}, {"body", ""}, {"kcykl", ""}}); }, 2,
         "Tlacitko1",
         U("CHYBA v cyklu s pevným počtem opakování - Počet opakování cyklu musí být celé kladné číslo! \r\t---->\t"
           "stránka: Uvod, komponenta: Tlacitko1 \r\t\tpodmínka cyklu: -1 krát")},
        {"fixed loop of no number", [](OtevrenyTest& t) { t.Tlacitko({{"cyklf", "dvakrat"}, {"body", ""}, {"kcykl", ""}}); },
         2, "Tlacitko1",
         U("CHYBA v cyklu s pevným počtem opakování - Počet opakování cyklu musí být celé kladné číslo! \r\t---->\t"
           "stránka: Uvod, komponenta: Tlacitko1 \r\t\tpodmínka cyklu: dvakrat krát")},
        {"condition without operator", [](OtevrenyTest& t) { t.Tlacitko({{"podmp", "X"}, {"body", ""}, {"kpodm", ""}}); }, 2,
         "Tlacitko1",
         U("CHYBA v porovnávací podmínce akcí - Chybný zápis podmínky! \r\t---->\tstránka: Uvod, komponenta: "
           "Tlacitko1 \r\t\tpodmínka: X")},
        {"condition on a missing name",
         [](OtevrenyTest& t) { t.Tlacitko({{"podmp", "Y>1"}, {"body", ""}, {"kpodm", ""}}); }, 2, "Tlacitko1",
         U("CHYBA v porovnávací podmínce akcí - Proměnná 'Y' neexistuje! \r\t---->\tstránka: Uvod, komponenta: "
           "Tlacitko1 \r\t\tpodmínka: Y>1")},
        {"loop condition without operator",
         [](OtevrenyTest& t) { t.Tlacitko({{"cyklw", "X"}, {"body", ""}, {"kcykl", ""}}); }, 2, "Tlacitko1",
         U("CHYBA v cyklu s podmínkou - Chybný zápis podmínky cyklu! \r\t---->\tstránka: Uvod, komponenta: "
           "Tlacitko1 \r\t\tpodmínka cyklu: X")},
        {"question never met",
         [](OtevrenyTest& t) { t.Tlacitko({{"podmd", "Hotovo?\\U\\Ano;Ne\\0;0"}, {"body", ""}, {"kpodm", ""}}); }, 0,
         "Tlacitko1",
         Informace(U("V podmínce s dotazem jsou tlačítka nadefinována tak, že tato podmínka nebude nikdy splněna!"),
                   "Tlacitko1", U("podmínka: Odpověď na 'Hotovo?' je "))},
        {"question always met",
         [](OtevrenyTest& t) { t.Tlacitko({{"podmd", "Hotovo?\\U\\Ano;Ne\\1;1"}, {"body", ""}, {"kpodm", ""}}); }, 0,
         "Tlacitko1",
         Informace(U("V podmínce s dotazem jsou tlačítka nadefinována tak, že tato podmínka bude vždy splněna!"),
                   "Tlacitko1", U("podmínka: Odpověď na 'Hotovo?' je 'Ano', 'Ne'"))},
        // assignments
        {"assignment to a read-only property",
         [](OtevrenyTest& t) {
             // The edit line gets a right answer so its missing-answer information does not add a
             // second finding. The loop demands exactly one.
             t.Komponenta<TdesignEdit>("Edit1").Nastaveni.SpravnaOdpovedRetezec = QStringList{QStringLiteral("a")};
             // The finding quotes the property in upper case ('EDIT1.BODY') while the parameter
             // keeps the written case.
             t.Tlacitko({{"prir", "Edit1.body:=5"}});
         },
         2, "Tlacitko1",
         ChybnaAkce(U("Vlastnost 'EDIT1.BODY' je pouze pro čtení, tj. nemůže stát na levé straně přiřazení!"),
                    "Tlacitko1", "Přiřazení", U("Edit1.body:=5"))},
        {"assignment to a missing name", [](OtevrenyTest& t) { t.Tlacitko({{"prir", "Pocet:=5"}}); }, 2, "Tlacitko1",
         ChybnaAkce(U("Chybný odkaz na proměnnou (proměnná 'Pocet' neexistuje)!"), "Tlacitko1", "Přiřazení",
                    U("Pocet:=5"))},
        {"boolean property given another literal",
         [](OtevrenyTest& t) {
             // The label exists so that Napis1.viditelne resolves as a property. The only finding
             // is then about the literal.
             t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("a"));
             // 'ano' is neither 'A' nor 'N', so the check warns that it will count as 'N'.
             t.Tlacitko({{"prir", "Napis1.viditelne:='ano'"}});
         },
         0, "Tlacitko1",
         Informace(U("Přiřadíte-li do vlastnosti 'Napis1.viditelne' jiný text než 'A' či 'N', bude považován za 'N'!"),
                   "Tlacitko1", AkceParametr("Přiřazení", U("Napis1.viditelne:='ano'")))},
        {"text target given a number expression", [](OtevrenyTest& t) { t.Tlacitko({{"prir", "JMENO:=X+1"}}); }, 0,
         "Tlacitko1",
         Informace(U("Na levé straně přiřazení je textová proměnná, na pravé straně číselný výraz. Hodnota číselného "
                     "bude převedena na text a přiřazena do proměnné na levé straně."),
                   "Tlacitko1", AkceParametr("Přiřazení", U("JMENO:=X+1")))},
        {"number target given a broken expression", [](OtevrenyTest& t) { t.Tlacitko({{"prir", "X:=(1+2"}}); }, 2,
         "Tlacitko1",
         ChybnaAkce(U("Na pravé straně přiřazení není korektní výraz! (Chybné závorky ve výraze!)!"), "Tlacitko1",
                    "Přiřazení", U("X:=(1+2"))},
        {"number target given a string literal", [](OtevrenyTest& t) { t.Tlacitko({{"prir", "X:='abc'"}}); }, 1,
         "Tlacitko1",
         Upozorneni(U("Na levé straně přiřazení je číselná proměnná, na pravé straně řetězcový výraz. Hodnota "
                      "řetězcového výrazu bude převedena na číslo. Přitom může dojít k běhové chybě!"),
                    "Tlacitko1", AkceParametr("Přiřazení", U("X:='abc'")))},
        {"integer property given a real value",
         [](OtevrenyTest& t) {
             // A label is needed for Napis1.sirka to resolve as an integer property.
             t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("a"));
             // X/2 is real while sirka is whole, so the check gives information about rounding,
             // not an error.
             t.Tlacitko({{"prir", "Napis1.sirka:=X/2"}});
         },
         0, "Tlacitko1",
         Informace(U("Reálná hodnota výrazu na pravé straně přiřazení bude automaticky zaokrouhlena na celé číslo při "
                     "přiřazení do celočíselné proměnné na straně levé."),
                   "Tlacitko1", AkceParametr("Přiřazení", U("Napis1.sirka:=X/2")))},
        // texts of components
        {"label with a bad number of places",
         [](OtevrenyTest& t) { t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("Je [1+2:x]")); }, 2,
         "Napis1",
         ChybaTextu(U("Chybný zápis výrazu v textu - Za dvojtečkou je chybně uveden počet desetinných míst!"), "Napis1",
                    U("Je [1+2:x]"))},
        {"label with a missing variable",
         [](OtevrenyTest& t) { t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("Je [Y]")); }, 2,
         "Napis1", ChybaTextu(U("Chybný zápis výrazu v textu - Proměnná 'Y' neexistuje!"), "Napis1", U("Je [Y]"))},
        {"button caption with an expression error",
         [](OtevrenyTest& t) { t.Tlacitko({}).SetCaptionNoSubst(QStringLiteral("[(X]")); }, 2, "Tlacitko1",
         // neither reading holds: the error is the string reading's, the last one tried
         ChybaTextu(U("Chybný zápis výrazu v textu - Proměnná '(X' neexistuje!"), "Tlacitko1", U("[(X]"))},
        {"string expression with decimal places",
         [](OtevrenyTest& t) { t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("Ahoj [JMENO:2]")); }, 0,
         "Napis1",
         Informace(U("Počet desetinných míst uvedený za dvojtečkou bude v případě textového výrazu ignorován!"),
                   "Napis1", U("Zápis výrazu v textu: Ahoj [JMENO:2]"))},
        {"record text with an error",
         [](OtevrenyTest& t) { t.Tlacitko({{"zapz", "Body: [BODY+Y]"}}); }, 2, "Tlacitko1",
         ChybnaAkce(U("Chybný zápis výrazu v textu - Proměnná 'Y' neexistuje!"), "Tlacitko1", "Zapiš do záznamu",
                    U("Body: [BODY+Y]"))},
        // answers
        {"edit line without a right text",
         [](OtevrenyTest& t) { t.Komponenta<TdesignEdit>("EditacniRadek1"); }, 0, "EditacniRadek1",
         Informace(U("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (text)!"), "EditacniRadek1", {})},
        {"edit line without a right whole number",
         [](OtevrenyTest& t) { t.Komponenta<TdesignEdit>("EditacniRadek1").SetEditType(etInteger); }, 0, "EditacniRadek1",
         Informace(U("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (celé číslo)!"), "EditacniRadek1", {})},
        {"edit line with a broken whole-number expression",
         [](OtevrenyTest& t) {
             // Only the second answer, "[X+]", is broken. The single finding quotes just that
             // answer, so valid answers in the same list give nothing.
             auto& e = t.Komponenta<TdesignEdit>("EditacniRadek1");
             // The whole-number type makes the check read SpravnaOdpovedCislaCela instead of the
             // text answers.
             e.SetEditType(etInteger);
             e.Nastaveni.SpravnaOdpovedCislaCela = QStringList{QStringLiteral("5"), QStringLiteral("[X+]")};
         },
         2, "EditacniRadek1",
         U("CHYBA: V definici správné odpovědi musí být zadáno celé číslo nebo korektní číselný výraz! \r\t---->\t"
           "stránka: Uvod, komponenta: EditacniRadek1 \r\t\todpověď: [X+]")},
        {"edit line without a right real number",
         [](OtevrenyTest& t) {
             auto& e = t.Komponenta<TdesignEdit>("EditacniRadek1");
             e.SetEditType(etReal);
             // Emptied so that the real-number answer list is empty whatever it held before.
             e.Nastaveni.SpravnaOdpovedCisloRealne.clear();
         },
         0, "EditacniRadek1",
         Informace(U("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (reálné číslo)!"), "EditacniRadek1", {})},
        {"edit line with a broken interval bound",
         [](OtevrenyTest& t) {
             auto& e = t.Komponenta<TdesignEdit>("EditacniRadek1");
             e.SetEditType(etReal);
             // In interval mode the bounds are checked. The upper bound is broken while the lower
             // keeps its value, which draws no finding.
             e.Nastaveni.JakJeSpravnaOdpovedRealneCislo = soInterval;
             e.Nastaveni.RozmeziDo = QStringLiteral("[X*]");
         },
         2, "EditacniRadek1",
         U("CHYBA: V definici správné odpovědi musí být zadáno reálné číslo nebo korektní číselný výraz! \r\t---->\t"
           "stránka: Uvod, komponenta: EditacniRadek1 \r\t\todpověď: [X*]")},
        {"edit line's own reveal text",
         [](OtevrenyTest& t) {
             auto& e = t.Komponenta<TdesignEdit>("EditacniRadek1");
             e.Nastaveni.SpravnaOdpovedRetezec = QStringList{QStringLiteral("a")};
             // The component's own reveal texts are checked only when VlastniProzrazeniOdpovedi is
             // set. Here the KO text names a variable Z that does not exist.
             e.Nastaveni.VlastniProzrazeniOdpovedi = true;
             e.Nastaveni.VlastniTextProzrazeniOdpovediKO = QStringLiteral("Spatne [Z]");
         },
         2, "EditacniRadek1",
         ChybaTextu(U("Chybný zápis výrazu v textu - Proměnná 'Z' neexistuje!"), "EditacniRadek1", U("Spatne [Z]"))},
        {"options item text",
         [](OtevrenyTest& t) {
             // The finding's sample "Jedna[Q]" is the items joined with nothing between them.
             t.Komponenta<TdesignMoznosti>("Moznosti1").SetItems({QStringLiteral("Jedna"), QStringLiteral("[Q]")});
         },
         2, "Moznosti1", ChybaTextu(U("Chybný zápis výrazu v textu - Proměnná 'Q' neexistuje!"), "Moznosti1", U("Jedna[Q]"))},
        {"word problem's own reveal text",
         [](OtevrenyTest& t) {
             auto& u = t.Komponenta<TdesignSlovniUloha>("SlovniUloha1");
             // Enabling its own reveal makes the OK text "[R]" be checked.
             u.VlastniProzrazeniOdpovedi = true;
             u.VlastniTextProzrazeniOdpovediOK = QStringLiteral("[R]");
         },
         2, "SlovniUloha1",
         ChybaTextu(U("Chybný zápis výrazu v textu - Proměnná 'R' neexistuje!"), "SlovniUloha1", U("[R]"))},
        // a countdown whose time never counts
        {"countdown without bodyc", [](OtevrenyTest& t) { t.Komponenta<TdesignBudik>("Budik1"); }, 0, "",
         U("INFORMACE: Na stránce je umístěna komponenta 'Budík' ale nikde tam není akce 'Přičti body za stránku dle "
           "času', tj. body nebudou modifikovány podle uplynulého času!")},
    };
    // A fresh OtevrenyTest per case keeps findings from one case out of the next.
    for (const Pripad& p : pripady) {
        // Labels any failure below with the case's name.
        SCOPED_TRACE(p.nazev);
        OtevrenyTest t;
        p.zasad(t);
        t.Zkontroluj();
        const auto nalezy = t.MimoPrechody();
        // ASSERT leaves the whole test function, so a case with the wrong count also skips every
        // later case. The message prints all texts to show what was found.
        ASSERT_EQ(nalezy.size(), 1u) << t.Texty().join(QStringLiteral("\n---\n")).toStdString();
        // A page-level finding has no grid cell, so its column and row are asserted to be -1.
        const TZaznamChyby& z = nalezy[0].Zaznam;
        EXPECT_EQ(nalezy[0].Text, p.text);
        EXPECT_EQ(z.Zavaznost, p.zavaznost);
        EXPECT_EQ(z.Stranka, QStringLiteral("Uvod"));
        EXPECT_EQ(z.Komponenta, QString::fromLatin1(p.komponenta));
        EXPECT_FALSE(z.VPrechodech);
        EXPECT_EQ(z.Sloupec, -1);
        EXPECT_EQ(z.Radek, -1);
        // The counts are recomputed over all results, grid ones included, and must match the
        // check's own counters: severity 2 counts as an error, 1 as a warning, and 0 counts in
        // neither.
        int chyb = 0, upozorneni = 0;
        for (const auto& n : t.Kontrola.Vysledky) {
            chyb += n.Zaznam.Zavaznost == 2;
            upozorneni += n.Zaznam.Zavaznost == 1;
        }
        EXPECT_EQ(t.Kontrola.PocetChyb, chyb);
        EXPECT_EQ(t.Kontrola.PocetUpozorneni, upozorneni);
    }
}

// On the master page, page-end and page-call names must start with an underscore. An empty page
// end there is an error too. On other pages an empty end is accepted, and only a leading blank in
// a call name is refused.
TEST(KontrolaTestu, PageEndAndCallNamesByPage)
{
    const struct {
        bool naPredloze;
        const char* kod;
        const char* parametr;
        const char* zprava; // empty: nothing to say
    } pripady[] = {
        {true, "kon", "dal", "Název konce stránky musí začínat podržítkem, je-li tento konec umístěn na předloze stránek!"},
        {true, "kon", "", "Název konce stránky musí začínat podržítkem, je-li tento konec umístěn na předloze stránek!"},
        {true, "vol", "pomoc",
         "Název volání stránky musí začínat podržítkem, je-li toto volání umístěno na předloze stránek!"},
        {true, "kon", "_dal", ""},
        {true, "vol", "_pomoc", ""},
        {false, "kon", "dal", ""},
        {false, "kon", "", ""},
        {false, "vol", " pomoc", "' pomoc' je chybný název volání stránky!"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.kod) + " '" + p.parametr + "'" + (p.naPredloze ? " on the master page" : ""));
        OtevrenyTest t;
        // The button goes either onto the master page or onto Uvod.
        TdesignStranka* stranka = p.naPredloze ? &t.PridejPredlohu() : &t.Uvod();
        // A component on the master page is named with a leading underscore, as master-page
        // components are named throughout these tests.
        auto& b = t.Komponenta<TdesignButton>(p.naPredloze ? "_Tlacitko1" : "Tlacitko1", stranka);
        b.Akce.Add(QString::fromLatin1(p.kod), QString::fromLatin1(p.parametr), 0);
        t.Zkontroluj();
        const auto nalezy = t.MimoPrechody();
        // An empty message means the case must give no finding off the grid. The test reads only
        // the first character.
        if (!*p.zprava) {
            EXPECT_TRUE(nalezy.empty()) << t.Texty().join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(nalezy.size(), 1u) << t.Texty().join(u'\n').toStdString();
        // For master-page cases the page is reported by its own Name(), not as Uvod.
        EXPECT_EQ(nalezy[0].Zaznam.Stranka, stranka->Name());
        EXPECT_EQ(nalezy[0].Zaznam.Komponenta, b.objectName());
        EXPECT_EQ(nalezy[0].Zaznam.Zavaznost, 2);
        // Only the start of the text is compared: the action prefix, the message, then the space
        // that error texts put before "\r".
        EXPECT_TRUE(nalezy[0].Text.startsWith(U("CHYBA: Chybná akce - ") + U(p.zprava) + u' ')) << nalezy[0].Text.toStdString();
    }
}

// Tests bodyc and countdowns: where a bodyc may sit, and whether its lookup depends on the order
// in which components were added.
TEST(KontrolaTestu, CountdownPointsByTime)
{
    {
        // A bodyc in the page's own action list counts, so the countdown on that page draws no
        // information finding.
        SCOPED_TRACE("bodyc only in the page's own list");
        OtevrenyTest t;
        t.Komponenta<TdesignBudik>("Budik1");
        t.Uvod().Akce.Add(QStringLiteral("bodyc"), QStringLiteral("Budik1"), 0);
        t.Zkontroluj();
        EXPECT_TRUE(t.MimoPrechody().empty()) << t.Texty().join(u'\n').toStdString();
    }
    {
        // The button naming Budik1 is added before Budik1 exists, yet its bodyc finds it. The
        // countdown's own action list is still checked, and its negative wait is the only finding.
        SCOPED_TRACE("a first button's bodyc does not spare a later countdown's list");
        OtevrenyTest t;
        t.Tlacitko({{"bodyc", "Budik1"}});
        auto& budik = t.Komponenta<TdesignBudik>("Budik1");
        budik.Akce.Add(QStringLiteral("cekej"), QStringLiteral("-5"), 0);
        t.Zkontroluj();
        const auto nalezy = t.MimoPrechody();
        ASSERT_EQ(nalezy.size(), 1u) << t.Texty().join(u'\n').toStdString();
        EXPECT_EQ(nalezy[0].Zaznam.Komponenta, QStringLiteral("Budik1"));
        EXPECT_TRUE(nalezy[0].Text.contains(U("celé kladné číslo")));
    }
    {
        // The page has its own action list but no bodyc in it. The countdown information is then
        // reported against the page, with an empty component and severity 0.
        SCOPED_TRACE("a countdown on a page without bodyc, with a page's own list that has other actions");
        OtevrenyTest t;
        t.Komponenta<TdesignBudik>("Budik1");
        t.Uvod().Akce.Add(QStringLiteral("body"), QString(), 0);
        t.Zkontroluj();
        const auto nalezy = t.MimoPrechody();
        ASSERT_EQ(nalezy.size(), 1u);
        EXPECT_EQ(nalezy[0].Zaznam.Stranka, QStringLiteral("Uvod"));
        EXPECT_EQ(nalezy[0].Zaznam.Komponenta, QString());
        EXPECT_EQ(nalezy[0].Zaznam.Zavaznost, 0);
    }
}

// The "zazm" parameter is split at '*'. "****" leaves all five fields empty and gives three
// errors, in the order recipient, sender, SMTP server. The second action fills three fields,
// leaves two empty, and adds nothing.
TEST(KontrolaTestu, EmailFieldsAreCheckedEachOnItsOwn)
{
    OtevrenyTest t;
    t.Tlacitko({{"zazm", "****"}, {"zazm", "ucitel@skola.cz*zak@skola.cz**smtp.skola.cz*"}});
    t.Zkontroluj();
    const auto nalezy = t.MimoPrechody();
    ASSERT_EQ(nalezy.size(), 3u) << t.Texty().join(u'\n').toStdString();
    EXPECT_EQ(nalezy[0].Text, Chyba("Není zadána e-mailová adresa adresáta!", "Tlacitko1", U("****")));
    EXPECT_EQ(nalezy[1].Text, Chyba("Není zadána e-mailová adresa odesílatele!", "Tlacitko1", U("****")));
    EXPECT_EQ(nalezy[2].Text, Chyba("Není zadána adresa SMTP serveru!", "Tlacitko1", U("****")));
    EXPECT_EQ(t.Kontrola.PocetChyb, 3);
}

// Only complete bracket pairs on one line are read as expressions. Escaped brackets, brackets
// broken by a line break, stray ']' and "[Y[X]" give nothing.
TEST(KontrolaTestu, BracketsInTexts)
{
    const struct {
        const char* text;
        QStringList zpravy; // the findings' messages in order
    } pripady[] = {
        {"Cena \\[Y] Kc", {}},
        {"Cena [Y\n] Kc", {}},
        {"Cena [Y\r\n2]", {}},
        {"Cena Y] a ]", {}},
        {"[Y[X]", {}},
        {"[Y:x]",
         {U("Chybný zápis výrazu v textu - Za dvojtečkou je chybně uveden počet desetinných míst!"),
          U("Chybný zápis výrazu v textu - Proměnná 'Y' neexistuje!")}},
        {"[Y] a [Z]",
         {U("Chybný zápis výrazu v textu - Proměnná 'Y' neexistuje!"),
          U("Chybný zápis výrazu v textu - Proměnná 'Z' neexistuje!")}},
        {"[X:2]", {}},
        {"[JMENO+X]",
         {U("V číselném výrazu je použita retězcová proměnná! Obsahuje-li tato textová proměnná správný zápis čísla, "
            "bude její hodnota převedena na číslo, jinak dojde k běhové chybě!")}},
        {"['Ahoj '+X]", {U("Hodnota číselné proměnná 'X' ve výraze ' 'Ahoj '+X ' bude automaticky převedena na text.")}},
    };
    // Each text goes onto a fresh label, and every off-grid finding's message is compared in
    // order.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        OtevrenyTest t;
        t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(U(p.text));
        t.Zkontroluj();
        QStringList zpravy;
        for (const auto& n : t.MimoPrechody())
            zpravy << n.Text.section(QStringLiteral(" \r"), 0, 0).section(u'\r', 0, 0).section(QStringLiteral(": "), 1);
        EXPECT_EQ(zpravy, p.zpravy);
    }
}

// A reference to a master-page component is warned about both in a text expression and in an
// action. Each warning is severity 1, so PocetUpozorneni reaches 2.
TEST(KontrolaTestu, ReferencesToTheMasterPageAreWarned)
{
    OtevrenyTest t;
    auto& predloha = t.PridejPredlohu();
    // The referenced label sits on the master page, so the references from Uvod resolve, but to a
    // master-page component.
    t.Komponenta<TdesignLabel>("_Napis1", &predloha).SetCaptionNoSubst(QStringLiteral("a"));
    t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("Sirka [_Napis1.sirka]"));
    t.Tlacitko({{"prir", "_Napis1.sirka:=5"}});
    t.Zkontroluj();
    const auto nalezy = t.MimoPrechody();
    ASSERT_EQ(nalezy.size(), 2u) << t.Texty().join(u'\n').toStdString();
    // The button's warning comes second, after the label's, matching the order in which the two
    // components were added to Uvod.
    EXPECT_EQ(nalezy[1].Text, Upozorneni(U("V akci je odkaz na komponentu umístěnou na předloze stránek!"), "Tlacitko1",
                                         AkceParametr("Přiřazení", U("_Napis1.sirka:=5"))));
    // The warning about a text expression carries an empty detail, unlike the action's warning.
    EXPECT_EQ(nalezy[0].Text, Upozorneni(U("Ve výraze zapsaném v textu je odkaz na komponentu umístěnou na předloze "
                                           "stránek!"),
                                         "Napis1", {}));
    EXPECT_EQ(t.Kontrola.PocetUpozorneni, 2);
}

// For a boolean property the literals 'A' and 'N' pass in either case. Any other literal, and a
// text variable too, gives one information finding.
TEST(KontrolaTestu, AssigningLiteralsToABooleanProperty)
{
    const struct {
        const char* pravaStrana;
        bool informace;
    } pripady[] = {{"'A'", false}, {"'n'", false}, {"'ano'", true}, {"JMENO", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pravaStrana);
        OtevrenyTest t;
        t.Komponenta<TdesignLabel>("Napis1").SetCaptionNoSubst(QStringLiteral("a"));
        // The temporary std::string lives until the end of the full expression. Tlacitko copies
        // the parameter into a QString through U before it goes.
        t.Tlacitko({{"prir", (std::string("Napis1.viditelne:=") + p.pravaStrana).c_str()}});
        t.Zkontroluj();
        EXPECT_EQ(t.MimoPrechody().size(), p.informace ? 1u : 0u) << t.Texty().join(u'\n').toStdString();
    }
}

// Each case sets the grid lines and compares every finding as (severity, column, row, text).
// Page-level faults are kept out of these cases.
TEST(KontrolaTestu, TransitionGridFindings)
{
    const struct {
        const char* nazev;
        QStringList prechody;
        const char* kon; // the page end both pages' buttons use; none when empty
        std::vector<std::tuple<int, int, int, QString>> nalezy; // severity, column, row, text
    } pripady[] = {
        {"no lines", {}, "",
         {{2, 0, 0, U("CHYBA v definici přechodů\r\t---->V testu není definovaná počáteční stránka!")}}},
        {"a page nothing leads to",
         {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("2,3,S,Dalsi,-1,-1")}, "",
         {{1, 2, 3, U("CHYBA v definici přechodů\r\t---->Na stránku 'Dalsi' nevede přechod!")}}},
        {"a transition into an empty cell",
         {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("1,0,K,dal,0,0")}, "dal",
         {{2, 1, 0,
           U("CHYBA v definici přechodů\r\t---->Přechod 'dal' (konec stránky) ze stránky 'Uvod' vede na prázdné "
             "políčko!")}}},
        {"a page end the grid lacks", {QStringLiteral("0,0,S,Uvod,-1,-1")}, "dal",
         {{2, 0, 0,
           U("CHYBA v definici přechodů - definice přechodů není aktuální\r\t---->Stránka 'Uvod' má nový konec "
             "'dal', který není uveden v definici přechodů.")}}},
        {"a page that is not in the test",
         {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("0,1,S,Zmizela,-1,-1")}, "",
         {{2, 0, 1,
           U("CHYBA v definici přechodů - definice přechodů není aktuální\r\t---->Stránka 'Zmizela' uvedená v "
             "definici přechodů neexistuje v testu.")}}},
        {"a whole walk", {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("1,0,K,dal,0,0"),
                          QStringLiteral("2,0,S,Dalsi,-1,-1"), QStringLiteral("3,0,K,dal,2,0"),
                          QStringLiteral("4,0,E,,-1,-1")},
         "dal", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        OtevrenyTest t;
        // Every case has a second page, Dalsi, so grid lines can name it.
        auto& dalsi = t.Stranka(QStringLiteral("Dalsi"));
        // When kon is given, a button on each page ends with it. Dalsi's button is also named
        // Tlacitko1, since names are compared per page.
        if (*p.kon) {
            t.Tlacitko({{"kon", p.kon}});
            t.Komponenta<TdesignButton>("Tlacitko1", &dalsi).Akce.Add(QStringLiteral("kon"), U(p.kon), 0);
        }
        // Replaces the lines but keeps the stored 8-column, 10-row size.
        t.Editor.Dokument().NastavPrechody(p.prechody, t.Editor.Dokument().PocetSloupcuPrechodu(),
        t.Editor.Dokument().PocetRadkuPrechodu());
        // A snapshot taken to show that the check leaves the grid lines as they were.
        const QStringList pred = t.Editor.Dokument().Prechody();
        t.Zkontroluj();
        std::vector<std::tuple<int, int, int, QString>> nalezy;
        // Each finding in these cases must come from the grid and carry no page or component. The
        // "no lines" case reports its missing start page at cell 0,0.
        for (const auto& n : t.Kontrola.Vysledky) {
            EXPECT_TRUE(n.Zaznam.VPrechodech) << n.Text.toStdString();
            EXPECT_EQ(n.Zaznam.Stranka, QString());
            EXPECT_EQ(n.Zaznam.Komponenta, QString());
            nalezy.emplace_back(n.Zaznam.Zavaznost, n.Zaznam.Sloupec, n.Zaznam.Radek, n.Text);
        }
        // In the case "a page nothing leads to", the text starts with "CHYBA" while the asserted
        // severity is 1. The text and the severity are compared separately, each as given.
        EXPECT_EQ(nalezy, p.nalezy);
        EXPECT_EQ(t.Editor.Dokument().Prechody(), pred) << "the check changes nothing";
        // The editor fake records its calls in Volani. Checking must not trigger any call naming
        // Prechod.
        EXPECT_TRUE(t.Editor.Volani.filter(QStringLiteral("Prechod")).isEmpty()) << "the check opens no transition editor";
    }
}

// The editor's grid takes lines the player refuses (a cell beyond the stored size, a transition
// whose owner is no page); the test would open, check and save without a word and only the
// player would refuse it. The check says what the player will say, at the line's cell.
TEST(KontrolaTestu, TransitionLinesThePlayerRefusesAreErrors)
{
    // Each case is a grid line that the stored size or the grid's pages rule out, together with
    // the cell it claims and the message the finding must carry.
    const struct {
        const char* nazev;
        QStringList prechody;
        int sloupec, radek;
        QString zprava;
    } pripady[] = {
        {"a page beyond the stored columns",
         {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("9,0,S,Dalsi,-1,-1")}, 9, 0,
         U("Řádek 2 definice přechodů (\"9,0,S,Dalsi,-1,-1\") míří mimo mřížku přechodů o 8 sloupcích a 10 "
           "řádcích!")},
        {"a transition owned by an empty cell",
         {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("2,0,S,Dalsi,-1,-1"), QStringLiteral("3,0,K,dal,5,5")},
         3, 0, U("Řádek 3 definice přechodů (\"3,0,K,dal,5,5\") patří k políčku, na kterém není stránka!")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        OtevrenyTest t;
        t.Stranka(QStringLiteral("Dalsi"));
        t.Editor.Dokument().NastavPrechody(p.prechody, t.Editor.Dokument().PocetSloupcuPrechodu(),
        t.Editor.Dokument().PocetRadkuPrechodu());
        t.Zkontroluj();
        int nalezeno = 0;
        for (const auto& n : t.Kontrola.Vysledky)
            if (n.Text == Format(Texty::sNalezPrechody, {p.zprava})) {
                ++nalezeno;
                EXPECT_TRUE(n.Zaznam.VPrechodech);
                EXPECT_EQ(n.Zaznam.Zavaznost, zcChyba);
                EXPECT_EQ(n.Zaznam.Sloupec, p.sloupec);
                EXPECT_EQ(n.Zaznam.Radek, p.radek);
            }
        // Exactly one match is required, so the refused line is reported once and not again by
        // another rule.
        EXPECT_EQ(nalezeno, 1) << t.Texty().join(u'\n').toStdString();
    }
    // Lines the player takes give no such finding.
    OtevrenyTest t;
    t.Stranka(QStringLiteral("Dalsi"));
    t.Editor.Dokument().NastavPrechody({QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("2,0,S,Dalsi,-1,-1")}, t.Editor.Dokument().PocetSloupcuPrechodu(),
        t.Editor.Dokument().PocetRadkuPrechodu());
    t.Zkontroluj();
    for (const auto& n : t.Kontrola.Vysledky)
        EXPECT_FALSE(n.Text.contains(U("definice přechodů ("))) << n.Text.toStdString();
}

// A column that is not a number gives a single grid error, and the check returns normally.
TEST(KontrolaTestu, DamagedTransitionLinesAreAFindingNotACrash)
{
    OtevrenyTest t;
    t.Editor.Dokument().NastavPrechody({QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("x,1,S,Dalsi,-1,-1")}, t.Editor.Dokument().PocetSloupcuPrechodu(),
        t.Editor.Dokument().PocetRadkuPrechodu());
    t.Zkontroluj();
    // The result list holds just this one finding, so the line's page Dalsi (not made here) draws
    // no finding of its own.
    ASSERT_EQ(t.Kontrola.Vysledky.size(), 1u);
    EXPECT_TRUE(t.Kontrola.Vysledky[0].Zaznam.VPrechodech);
    EXPECT_EQ(t.Kontrola.Vysledky[0].Zaznam.Zavaznost, 2);
    EXPECT_TRUE(t.Kontrola.Vysledky[0].Text.startsWith(U("CHYBA v definici přechodů\r\t---->")));
}

namespace {

// A test with one finding of each severity on Uvod's button and the grid's missing start page.
struct OknoKontroly {
    // Declared before Okno so that the fixture's editor exists when the window is built from it.
    OtevrenyTest Test;
    TfrmKontrolaTestu Okno{Test.Editor};

    OknoKontroly()
    {
        // An empty grid adds the missing-start-page error. With the button's wait of zero,
        // string-to-number assignment and negative wait, the result is one information, one
        // warning and two errors.
        Test.Editor.Dokument().NastavPrechody({}, Test.Editor.Dokument().PocetSloupcuPrechodu(), Test.Editor.Dokument().PocetRadkuPrechodu());
        Test.Tlacitko({{"cekej", "0"}, {"prir", "X:='abc'"}, {"cekej", "-5"}});
        // Shown, so that visibility, geometry and mouse clicks behave as in real use.
        Okno.show();
    }
    QToolButton* Tlacitko(const char* jmeno) const
    {
        // Finds a toolbar button by object name. It returns null if there is none, so Klikni
        // asserts first.
        return Okno.findChild<QToolButton*>(QString::fromLatin1(jmeno));
    }
    void Klikni(const char* jmeno) const
    {
        QToolButton* b = Tlacitko(jmeno);
        // This ASSERT returns only from Klikni, not from the calling test.
        ASSERT_NE(b, nullptr) << jmeno;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QListView* Seznam() const { return Okno.findChild<QListView*>(QStringLiteral("ListBoxVysledky")); }
    // Counts the model's rows. The filter buttons change it, so it counts only the findings
    // currently listed.
    int Radku() const { return Seznam()->model()->rowCount(); }
    // The severities of the listed findings, in order.
    std::vector<int> Zavaznosti() const
    {
        std::vector<int> z;
        for (int i = 0; i < Radku(); ++i)
            z.push_back(Seznam()->model()->index(i, 0).data(Qt::UserRole).toInt());
        return z;
    }
    QString Vysledek() const { return Okno.findChild<QLabel*>(QStringLiteral("LabelVysledek"))->text(); }
    void DvojklikNa(int radek) const
    {
        // The row is scrolled into view first, so that its centre lies inside the viewport. The
        // single click selects it before the double click.
        const QModelIndex i = Seznam()->model()->index(radek, 0);
        Seznam()->scrollTo(i);
        const QPoint bod = Seznam()->visualRect(i).center();
        QTest::mouseClick(Seznam()->viewport(), Qt::LeftButton, {}, bod);
        QTest::mouseDClick(Seznam()->viewport(), Qt::LeftButton, {}, bod);
    }
};

} // namespace

TEST(KontrolaTestuOkno, CheckFromTheToolbarAndTheFilterButtons)
{
    OknoKontroly o;
    EXPECT_EQ(o.Okno.windowTitle(), QStringLiteral("Kontrola testu"));
    // Before any check the label shows the not-yet-checked text, and the list is empty.
    EXPECT_EQ(o.Vysledek(), U("kontrola ještě nebyla provedena"));
    EXPECT_EQ(o.Radku(), 0);

    // Wide enough for each finding's three lines.
    o.Okno.resize(900, o.Okno.height());
    // Clicking the toolbar button runs the check on the editor's test.
    o.Klikni("btnZkontrolujTest");
    EXPECT_EQ(o.Vysledek(), U("chyby: 2, upozornění: 1"));
    EXPECT_EQ(o.Okno.PocetChyb(), 2);
    EXPECT_EQ(o.Okno.PocetUpozorneni(), 1);
    // Rows follow the order in which findings were made: the button's three actions, then the
    // grid's error.
    EXPECT_EQ(o.Zavaznosti(), (std::vector<int>{0, 1, 2, 2}));
    // At this width a row keeps the stored item height.
    EXPECT_EQ(o.Seznam()->visualRect(o.Seznam()->model()->index(0, 0)).height(), TfrmKontrolaTestu::VyskaPolozky);

    // Each click toggles one severity on or off. For example, starting from all shown, turning off
    // information leaves {1,2,2}, turning off errors leaves {1}, and turning off warnings leaves
    // nothing.
    const struct {
        const char* tlacitko;
        std::vector<int> zavaznosti;
    } kroky[] = {
        {"btnZobrazujInformace", {1, 2, 2}},
        {"btnZobrazujChyby", {1}},
        {"btnZobrazujUpozorneni", {}},
        {"btnZobrazujChyby", {2, 2}},
        {"btnZobrazujInformace", {0, 2, 2}},
        {"btnZobrazujUpozorneni", {0, 1, 2, 2}},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.tlacitko);
        o.Klikni(k.tlacitko);
        EXPECT_EQ(o.Zavaznosti(), k.zavaznosti);
    }
    // The list draws its findings (icons and wrapped texts) without fault.
    const QImage obraz = o.Okno.grab().toImage();
    EXPECT_FALSE(obraz.isNull());

    // Closing the test forgets the findings.
    o.Okno.VymazVysledky();
    EXPECT_EQ(o.Radku(), 0);
    EXPECT_EQ(o.Vysledek(), U("kontrola ještě nebyla provedena"));
}

// At the window's own size its list scrolls: each finding wraps within what the list shows (not
// under the scroll bar, not past the right edge) and is as high as its lines need; short findings
// keep the stored 60 pixels.
TEST(KontrolaTestuOkno, FindingsWrapWithinTheListAtTheWindowsOwnSize)
{
    OknoKontroly o;
    // The window is set to its default look, so its own size decides whether the list scrolls.
    o.Okno.VychoziVzhled();
    o.Klikni("btnZkontrolujTest");
    // Lets layout settle so the scroll bar and item sizes are final before they are measured.
    QCoreApplication::processEvents();
    QListView* seznam = o.Seznam();
    ASSERT_TRUE(seznam->verticalScrollBar()->isVisible()) << "the findings take more than the list shows";
    const int sirka = seznam->viewport()->width();
    const QFontMetrics fm(seznam->font());
    int vyssich = 0;
    for (int r = 0; r < o.Radku(); ++r) {
        const QModelIndex i = seznam->model()->index(r, 0);
        SCOPED_TRACE(i.data().toString().toStdString());
        const QRect polozka = seznam->visualRect(i);
        QString text = i.data().toString();
        // The findings use "\r" as a line break, so it is turned into "\n" before the text is
        // measured.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        // The text from 35 pixels right of the item's left edge, two pixels below its top.
        const QRect potreba = fm.boundingRect(QRect(0, 0, sirka - 35, 10000),
                                              Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextExpandTabs, text,
                                              8 * fm.horizontalAdvance(u'x'));
        EXPECT_LE(polozka.right(), sirka - 1) << "under the scroll bar or past the edge";
        EXPECT_LE(potreba.width(), polozka.width() - 35);
        // The extra 4 pixels allow for the text starting two pixels below the item's top.
        EXPECT_GE(polozka.height(), potreba.height() + 4);
        EXPECT_GE(polozka.height(), TfrmKontrolaTestu::VyskaPolozky);
        vyssich += polozka.height() > TfrmKontrolaTestu::VyskaPolozky ? 1 : 0;
    }
    // At least one row must grow past the stored height and at least one must keep it. This shows
    // that height follows text length.
    EXPECT_GE(vyssich, 1) << "the long warning takes more lines than a stored item holds";
    EXPECT_LT(vyssich, o.Radku()) << "short findings keep the stored height";
}

TEST(KontrolaTestuOkno, ResultLine)
{
    {
        SCOPED_TRACE("no test open");
        OknoKontroly o;
        // Marked closed after the window is built, so the toolbar check must refuse.
        o.Test.Editor.Test().NastavOtevren(false);
        MessageCatcher zpravy;
        o.Klikni("btnZkontrolujTest");
        // MessageCatcher captures the message shown instead of checking. The list and the label
        // stay unchanged.
        EXPECT_EQ(zpravy.Messages, QStringList{U("Není nahrán žádný test!")});
        EXPECT_EQ(o.Radku(), 0);
        EXPECT_EQ(o.Vysledek(), U("kontrola ještě nebyla provedena"));
    }
    {
        SCOPED_TRACE("only information");
        OtevrenyTest t;
        t.Tlacitko({{"cekej", "0"}});
        TfrmKontrolaTestu okno(t.Editor);
        // Called directly, without showing the window.
        okno.ZkontrolujTest();
        // An information finding alone still prints the counts, rather than the all-clear
        // sentence.
        EXPECT_EQ(okno.LabelVysledek()->text(), U("chyby: 0, upozornění: 0"));
        EXPECT_EQ(okno.Model()->rowCount(), 1);
    }
    {
        SCOPED_TRACE("clean");
        OtevrenyTest t;
        TfrmKontrolaTestu okno(t.Editor);
        okno.ZkontrolujTest();
        // The all-clear sentence appears only when there are no findings at all.
        EXPECT_EQ(okno.LabelVysledek()->text(), U("Test se zdá být v pořádku!"));
    }
}

TEST(KontrolaTestuOkno, DoubleClickAndSpaceGoToTheFinding)
{
    OknoKontroly o;
    o.Klikni("btnZkontrolujTest");
    ASSERT_EQ(o.Radku(), 4);

    o.Test.Editor.Volani.clear();
    // Row 1 is the button's warning, so going to it switches to page Uvod and component Tlacitko1.
    o.DvojklikNa(1);
    EXPECT_EQ(o.Test.Editor.Volani, QStringList{QStringLiteral("PrepniNaStrankuAKomponentu Uvod Tlacitko1")});

    o.Test.Editor.Volani.clear();
    // Row 3 is the grid's error at cell 0,0, so going to it opens the grid editing at that cell.
    o.DvojklikNa(3);
    EXPECT_EQ(o.Test.Editor.Volani, QStringList{QStringLiteral("EditujPrechodyNaPolicku 0 0")});

    // Space on the selected finding, in master-page editing.
    o.Test.Editor.RezimEditoru = reEditacePredlohy;
    o.Test.Editor.Volani.clear();
    o.Seznam()->setCurrentIndex(o.Seznam()->model()->index(0, 0));
    // Space on the current row goes to the finding just as a double click does, and master-page
    // editing allows it.
    QTest::keyClick(o.Seznam(), Qt::Key_Space);
    EXPECT_EQ(o.Test.Editor.Volani, QStringList{QStringLiteral("PrepniNaStrankuAKomponentu Uvod Tlacitko1")});

    // While a test runs, it only says why it cannot go.
    o.Test.Editor.RezimEditoru = reBehTestu;
    o.Test.Editor.Volani.clear();
    MessageCatcher zpravy;
    // In test-run mode nothing is called, and the message below is shown instead.
    o.DvojklikNa(3);
    EXPECT_EQ(o.Test.Editor.Volani, QStringList());
    EXPECT_EQ(zpravy.Messages, QStringList{U("V jiném režimu než je 'Editace stránek' nebo 'Editace předlohy' nelze na "
                                             "chybu přejít!.\rPřepněte se nejprve do jednoho z uvedených režimů.")});

    // With nothing selected nothing happens.
    o.Test.Editor.RezimEditoru = reEditaceStranek;
    // With the selection cleared, PrejdiNaChybu makes no call.
    o.Seznam()->clearSelection();
    o.Test.Editor.Volani.clear();
    o.Okno.PrejdiNaChybu();
    EXPECT_EQ(o.Test.Editor.Volani, QStringList());
}

TEST(KontrolaTestuOkno, ControlLevelAndDefaultLook)
{
    OknoKontroly o;
    o.Klikni("btnZkontrolujTest");
    // Information is hidden first, so level 0's effect on the filters shows up in the row count.
    o.Klikni("btnZobrazujInformace");
    ASSERT_EQ(o.Radku(), 3);

    // Level 0 hides the three filter buttons and checks them all, so every finding is listed
    // again.
    o.Okno.NastavUrovenOvladani(0);
    for (const char* b : {"btnZobrazujInformace", "btnZobrazujUpozorneni", "btnZobrazujChyby"}) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(o.Tlacitko(b)->isVisible());
        EXPECT_TRUE(o.Tlacitko(b)->isChecked());
    }
    EXPECT_TRUE(o.Tlacitko("btnZkontrolujTest")->isVisible());
    EXPECT_EQ(o.Radku(), 4) << "every finding is listed, information too";

    // Level 2 shows the filter buttons again.
    o.Okno.NastavUrovenOvladani(2);
    for (const char* b : {"btnZobrazujInformace", "btnZobrazujUpozorneni", "btnZobrazujChyby"})
        EXPECT_TRUE(o.Tlacitko(b)->isVisible()) << b;

    o.Klikni("btnZobrazujInformace");
    o.Klikni("btnZobrazujChyby");
    ASSERT_EQ(o.Zavaznosti(), (std::vector<int>{1}));
    // The default look shows errors again, keeps information hidden, and sets the window's height
    // to 260.
    o.Okno.VychoziVzhled();
    EXPECT_FALSE(o.Tlacitko("btnZobrazujInformace")->isChecked()) << "information keeps its state";
    EXPECT_EQ(o.Zavaznosti(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(o.Okno.height(), 260);
}

