// The evaluation of the two typed-answer kinds without a window: tables of answers and settings
// against points and evaluation texts.
#include "VyhodnoceniEditu.h"
#include "VyhodnoceniMoznosti.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QHash>
#include <memory>
#include <random>

namespace {

// Turns a brace list of UTF-8 literals into a QStringList, so the tables can give settings inline.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* s : items)
        l.append(QString::fromUtf8(s));
    return l;
}

// Substitution as the page would do it, for the few expressions the tables use.
QString dosad(const QString& text)
{
    // "[spatne]" becomes the empty string, which gives the tables a value that fails to convert to
    // a number; any text not in the table passes through unchanged.
    static const QHash<QString, QString> hodnoty = {{QStringLiteral("[x+1]"), QStringLiteral("5")},
                                                   {QStringLiteral("[x]"), QStringLiteral("4")},
                                                   {QStringLiteral("[spatne]"), QString()}};
    QString s = text;
    // QHash visits its keys in no fixed order, which is harmless here because no key contains
    // another: "[x]" is not part of "[x+1]".
    for (auto it = hodnoty.begin(); it != hodnoty.end(); ++it)
        s.replace(it.key(), it.value());
    return s;
}

// One row of the typed-answer table. "spravne" selects which of the two fixed point values the row
// expects.
struct PripadEditu {
    const char* popis;
    std::function<void(TNastaveniEditu&)> nastav;
    TEditType typ;
    const char* odpoved;
    bool spravne;
};

} // namespace

// Every row starts from 3 points for a right answer and -1 for a wrong one, so Body's result alone
// shows which verdict the evaluation reached.
TEST(VyhodnoceniEditu, AnswersAgainstTheAuthorsSettings)
{
    // The lists are copied into the returned setter: an initializer list's items end with the
    // call that built it.
    auto text = [](std::initializer_list<const char*> spravne, bool velikost = false) {
        // With velikost left false, the comparison ignores letter case.
        return [spravne = L(spravne), velikost](TNastaveniEditu& n) {
            n.SpravnaOdpovedRetezec = spravne;
            n.RozlisovatMalaVelka = velikost;
        };
    };
    // "vsechna" demands every required word rather than one of them, "poradi" demands their order,
    // and "znaky" lets "*" match the rest of a word. "jenZadana" with "ignorovana" limits the
    // words that may appear beside the required ones.
    auto klicova = [](std::initializer_list<const char*> povinna, bool vsechna, bool poradi, bool znaky,
                      std::initializer_list<const char*> zakazana = {}, bool jenZadana = false,
                      std::initializer_list<const char*> ignorovana = {}) {
        return [povinna = L(povinna), vsechna, poradi, znaky, zakazana = L(zakazana), jenZadana,
                ignorovana = L(ignorovana)](TNastaveniEditu& n) {
            // Without this the required words would be unused, and the answer would be matched as
            // a whole string.
            n.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
            n.KlicovaSlovaPovinna = povinna;
            n.VsechnaPovinnaKlicovaSlova = vsechna;
            n.PovinnaSlovaVPoradi = poradi;
            n.PouzivatZastupneZnaky = znaky;
            n.KlicovaSlovaZakazana = zakazana;
            n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova = jenZadana;
            n.KlicovaSlovaIgnorovana = ignorovana;
        };
    };
    auto cela = [](std::initializer_list<const char*> spravne) {
        return [spravne = L(spravne)](TNastaveniEditu& n) { n.SpravnaOdpovedCislaCela = spravne; };
    };
    // Tolerance defaults to 5, and the interval bounds to "0", so rows give only what they test.
    auto realne = [](TJakRealneCislo jak, const char* e, int tol = 5, const char* od = "0", const char* po = "0") {
        return [=](TNastaveniEditu& n) {
            n.JakJeSpravnaOdpovedRealneCislo = jak;
            n.SpravnaOdpovedCisloRealne = QString::fromUtf8(e);
            n.Tolerance = tol;
            n.RozmeziOd = QString::fromUtf8(od);
            n.RozmeziDo = QString::fromUtf8(po);
        };
    };
    // Worked bands: a tolerance of 5 around 10 accepts 9,5 to 10,5 and rejects 9,4 and 10,6;
    // around -10 it accepts -10,5 to -9,5, so the band is taken from the size of the value, and 10
    // still fails on its sign. Decimal numbers need the comma, so "2.5" is wrong. Integer rows
    // keep only the whole part of an entry ("7,9" accepts 7) and skip entries that do not convert.
    const PripadEditu pripady[] = {
        {"case ignored: capitals match", text({"Praha", "praha hlavní město"}), etString, "PRAHA", true},
        {"second right answer", text({"Praha", "praha hlavní město"}), etString, "PRAHA HLAVNÍ MĚSTO", true},
        {"nothing is trimmed", text({"Praha", "praha hlavní město"}), etString, "Praha ", false},
        {"case counts", text({"Praha"}, true), etString, "praha", false},
        {"right answers are not substituted", text({"[x]"}), etString, "4", false},
        {"no right answers", text({}), etString, "", false},
        {"keywords in order, other word form", klicova({"pes", "kočka"}, true, true, false), etString,
         "pes honí kočku", false},
        {"keywords in order, wildcard", klicova({"pes", "kočk*"}, true, true, true), etString, "pes honí kočku", true},
        {"keywords out of order", klicova({"pes", "kočka"}, true, true, false), etString, "kočka a pes", false},
        {"keywords any order", klicova({"pes", "kočka"}, true, false, false), etString, "kočka a pes", true},
        {"separators split words", klicova({"pes", "kočka"}, true, true, false), etString, "pes,kočka!", true},
        {"keywords ignore case", klicova({"PES"}, true, false, false), etString, "Pes štěká", true},
        {"at least one keyword", klicova({"pes", "kůň"}, false, false, false), etString, "kůň běží", true},
        {"at least one of none fails", klicova({}, false, false, false), etString, "cokoli", false},
        {"all of none passes", klicova({}, true, false, false), etString, "cokoli", true},
        {"forbidden keyword", klicova({"pes"}, true, false, false, {"kočka"}), etString, "pes a kočka", false},
        {"only listed words: extra word", klicova({"pes"}, true, false, false, {}, true, {"a"}), etString,
         "pes a kočka", false},
        {"only listed words: none extra", klicova({"pes"}, true, false, false, {}, true, {"a"}), etString, "pes a",
         true},
        {"only listed words: wildcard removes all it matches", klicova({"p*"}, true, false, true, {}, true, {}),
         etString, "pes pije", true},
        {"integer substituted", cela({"[x+1]", "7"}), etInteger, "5", true},
        {"integer plain", cela({"[x+1]", "7"}), etInteger, "7", true},
        {"integer typed as real", cela({"[x+1]", "7"}), etInteger, "5,0", false},
        {"integer answer cut to whole part", cela({"7,9"}), etInteger, "7", true},
        {"integer entry that does not convert is skipped", cela({"[spatne]", "abc", "3"}), etInteger, "3", true},
        {"integer not a number", cela({"3"}), etInteger, "tři", false},
        {"real exact", realne(soPresne, "2,5"), etReal, "2,5", true},
        {"real exact, expected substituted", realne(soPresne, "[x]"), etReal, "4", true},
        {"real needs the decimal comma", realne(soPresne, "2,5"), etReal, "2.5", false},
        {"tolerance low end", realne(soTolerance, "10"), etReal, "9,5", true},
        {"tolerance high end", realne(soTolerance, "10"), etReal, "10,5", true},
        {"tolerance below", realne(soTolerance, "10"), etReal, "9,4", false},
        {"tolerance above", realne(soTolerance, "10"), etReal, "10,6", false},
        {"negative expected value is right itself", realne(soTolerance, "-10"), etReal, "-10", true},
        {"negative expected value, low end", realne(soTolerance, "-10"), etReal, "-10,5", true},
        {"negative expected value, high end", realne(soTolerance, "-10"), etReal, "-9,5", true},
        {"negative expected value, below", realne(soTolerance, "-10"), etReal, "-10,6", false},
        {"negative expected value, above", realne(soTolerance, "-10"), etReal, "-9,4", false},
        {"negative expected value, sign matters", realne(soTolerance, "-10"), etReal, "10", false},
        {"interval lower bound", realne(soInterval, "0", 5, "1", "2"), etReal, "1", true},
        {"interval upper bound", realne(soInterval, "0", 5, "1", "2"), etReal, "2", true},
        {"interval above", realne(soInterval, "0", 5, "1", "2"), etReal, "2,01", false},
        {"below the interval the upper bound is not read", realne(soInterval, "0", 5, "1", "nic"), etReal, "0,5",
         false},
        {"real answer that does not convert", realne(soPresne, "nic"), etReal, "x", false},
    };
    for (const PripadEditu& p : pripady) {
        SCOPED_TRACE(p.popis);
        TNastaveniEditu n;
        n.BodyZaSpravnou = 3;
        n.BodyZaSpatnou = -1;
        // The points are set before the row's setter runs, so a row could replace them.
        p.nastav(n);
        // The substitution function is handed in, so "[x]" and "[x+1]" resolve through dosad
        // rather than through a page.
        const TVyhodnoceniEditu v(n, p.typ, dosad);
        EXPECT_EQ(v.Body(QString::fromUtf8(p.odpoved)), p.spravne ? 3 : -1);
    }
}

// An expected real value or bound that does not convert makes Body raise EConvertError, while the
// evaluation text of the same settings still ends in a fixed sentence.
TEST(VyhodnoceniEditu, AnExpectedValueThatDoesNotConvertRaises)
{
    const struct {
        const char* popis;
        TJakRealneCislo jak;
        const char* e;
        const char* od;
        const char* po;
    } pripady[] = {
        {"empty expected value", soPresne, "", "0", "0"},
        {"expected value substituted to nothing", soTolerance, "[spatne]", "0", "0"},
        {"lower bound", soInterval, "0", "x", "2"},
        {"upper bound needed", soInterval, "0", "1", "x"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TNastaveniEditu n;
        n.JakJeSpravnaOdpovedRealneCislo = p.jak;
        n.SpravnaOdpovedCisloRealne = QString::fromUtf8(p.e);
        n.RozmeziOd = QString::fromUtf8(p.od);
        n.RozmeziDo = QString::fromUtf8(p.po);
        const TVyhodnoceniEditu v(n, etReal, dosad);
        EXPECT_THROW(v.Body(QStringLiteral("1,5")), EConvertError);
        // The evaluation text guards its values.
        EXPECT_TRUE(v.TextVyhodnoceni(0).endsWith(QStringLiteral("Správná odpověď není zadaná.")));
    }
}

// The points are handed to TextVyhodnoceni rather than computed, so each row fixes both the
// verdict line and the word form: 1 bod, 2 or 4 body, 0 bodů, and a negative value in parentheses
// as "(-2) body". A time share of 50 percent of 4 points adds "2 body".
TEST(VyhodnoceniEditu, EvaluationTexts)
{
    const struct {
        const char* popis;
        std::function<void(TNastaveniEditu&)> nastav;
        TEditType typ;
        int body;
        TCasoveBody casove;
        const char* text;
    } pripady[] = {
        {"right", [](TNastaveniEditu&) {}, etString, 1, {}, "SPRÁVNÁ ODPOVĚĎ!\r\nZISK: 1 bod"},
        {"right, time-weighted", [](TNastaveniEditu& n) { n.BodyZaSpravnou = 4; }, etString, 4, {true, 50},
         "SPRÁVNÁ ODPOVĚĎ!\r\nZISK: 4 body (podle času 50%, tj. 2 body)"},
        {"wrong integer, one right answer", [](TNastaveniEditu& n) { n.SpravnaOdpovedCislaCela = L({"[x+1]"}); },
         etInteger, 0, {}, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je celé číslo 5."},
        {"wrong integer, several",
         [](TNastaveniEditu& n) {
             // "7,8" is listed as 7, cut to its whole part as when scoring, and "[x+1]" as 5 after
             // substitution.
             n.SpravnaOdpovedCislaCela = L({"[x+1]", "7,8"});
             n.BodyZaSpatnou = -2;
         },
         etInteger, -2, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: (-2) body\r\n\r\nSprávnou odpovědí je jedno z celých čísel 5; 7."},
        {"wrong integer, none", [](TNastaveniEditu&) {}, etInteger, 0, {}, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů"},
        {"wrong real exact", [](TNastaveniEditu& n) { n.SpravnaOdpovedCisloRealne = QStringLiteral("2,5"); }, etReal,
         0, {}, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je reálné číslo 2,5."},
        {"wrong real tolerance",
         [](TNastaveniEditu& n) {
             n.JakJeSpravnaOdpovedRealneCislo = soTolerance;
             n.SpravnaOdpovedCisloRealne = QStringLiteral("10");
         },
         etReal, 0, {}, "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je reálné číslo 10 s tolerancí 5%."},
        {"wrong real interval",
         [](TNastaveniEditu& n) {
             n.JakJeSpravnaOdpovedRealneCislo = soInterval;
             n.RozmeziOd = QStringLiteral("1");
             // Bounds are substituted as well, so the interval reads <1, 4>.
             n.RozmeziDo = QStringLiteral("[x]");
         },
         etReal, 0, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je libovolné reálné číslo z intervalu <1, 4>."},
        {"wrong text, one right answer", [](TNastaveniEditu& n) { n.SpravnaOdpovedRetezec = L({"Praha"}); }, etString,
         0, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je\r\n    'Praha'\r\n(bez ohledu na velikost písmen)."},
        {"wrong text, several, case counts",
         [](TNastaveniEditu& n) {
             n.SpravnaOdpovedRetezec = L({"Praha", "Brno"});
             n.RozlisovatMalaVelka = true;
         },
         etString, 0, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je jeden z následujících řetezců:\r\n    "
         "'Praha',\r\n    'Brno'."},
        {"wrong keywords, all in order, forbidden, others ignored",
         [](TNastaveniEditu& n) {
             // Required words in order, one forbidden word, and other words ignored produce the
             // three marked lines seen in the expected text.
             n.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
             n.KlicovaSlovaPovinna = L({"pes", "kočka"});
             n.PovinnaSlovaVPoradi = true;
             n.KlicovaSlovaZakazana = L({"myš"});
         },
         etString, 0, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávná odpoveď \r\n - musí obsahovat všechna následující slova\r\n"
         "   (v uvedeném pořadí):\r\n     'pes',\r\n     'kočka'\r\n - nesmí obsahovat slovo\r\n     'myš'\r\n - "
         "ostatní slova jsou ignorována\r\n(bez ohledu na velikost písmen)."},
        {"wrong keywords, one of, only listed",
         [](TNastaveniEditu& n) {
             n.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
             n.KlicovaSlovaPovinna = L({"pes", "kůň"});
             n.VsechnaPovinnaKlicovaSlova = false;
             n.KlicovaSlovaZakazana = L({"a", "b"});
             n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova = true;
             n.KlicovaSlovaIgnorovana = L({"je"});
             n.RozlisovatMalaVelka = true;
         },
         etString, 0, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávná odpoveď \r\n - musí obsahovat aspoň jedno z následujících "
         "slov:\r\n     'pes',\r\n     'kůň'\r\n - nesmí obsahovat žádné z následujících slov:\r\n     'a',\r\n     "
         "'b'\r\n - ignorováno bude pouze slovo\r\n     'je'."},
        {"own texts, right",
         [](TNastaveniEditu& n) {
             // With own texts the points line is left out even with a time share given, and the
             // author's text follows the verdict with "[x]" substituted.
             n.VlastniProzrazeniOdpovedi = true;
             n.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Výborně, [x]!");
         },
         etString, 1, {true, 50}, "SPRÁVNÁ ODPOVĚĎ!\r\n\r\nVýborně, 4!"},
        {"own texts, wrong",
         [](TNastaveniEditu& n) {
             n.VlastniProzrazeniOdpovedi = true;
             n.VlastniTextProzrazeniOdpovediKO = QStringLiteral("Škoda.");
         },
         etInteger, 0, {}, "ŠPATNÁ ODPOVĚĎ!\r\n\r\nŠkoda."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TNastaveniEditu n;
        p.nastav(n);
        const TVyhodnoceniEditu v(n, p.typ, dosad);
        EXPECT_EQ(v.TextVyhodnoceni(p.body, p.casove), QString::fromUtf8(p.text));
    }
    // The typed answer is quoted as it is: neither "[BODY]" nor "\\[x" is substituted.
    EXPECT_EQ(TVyhodnoceniEditu::TextOdpovedi(QStringLiteral("[BODY] a\\[x")), QStringLiteral("Zadaná odpověď: [BODY] a\\[x"));
}

// When scoring, an integer entry that does not convert is skipped, so "7" is simply not right;
// writing the correct answers into the text needs the value and raises.
TEST(VyhodnoceniEditu, AnIntegerRightAnswerThatDoesNotConvertRaisesOutOfTheText)
{
    TNastaveniEditu n;
    n.SpravnaOdpovedCislaCela = L({"sedm"});
    const TVyhodnoceniEditu v(n, etInteger, dosad);
    EXPECT_EQ(v.Body(QStringLiteral("7")), 0);
    EXPECT_THROW(v.TextVyhodnoceni(0), EConvertError);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Items correct-wrong-correct as "1","0","1" with the given marks.
std::vector<TPolozkaMoznosti> polozky(std::initializer_list<std::pair<const char*, bool>> p,
                                      std::initializer_list<const char*> texty = {})
{
    // Texts are used in order; once they run out, an item is named "Možnost" with its place
    // counted from 1.
    std::vector<TPolozkaMoznosti> v;
    auto t = texty.begin();
    int i = 1;
    for (const auto& [body, oznacena] : p) {
        TPolozkaMoznosti x;
        x.Text = t != texty.end() ? QString::fromUtf8(*t++) : QStringLiteral("Možnost %1").arg(i);
        // Points stay a string, so an item whose points do not convert can be built (see the last
        // check of the next test).
        x.Body = QString::fromUtf8(body);
        x.Oznacena = oznacena;
        v.push_back(x);
        ++i;
    }
    return v;
}

} // namespace

// In simple scoring, items with points "1" count as correct and "0" or "-3" do not. A missing
// correct item gives an incomplete answer; a marked wrong item gives a wrong answer even when
// every correct one is marked; when no item is correct, marking nothing is right. Extended scoring
// sums the marked items: 2 + (-1) = 1, and the unmarked 3 is left out.
TEST(VyhodnoceniMoznosti, SimpleAndExtendedScoring)
{
    const struct {
        const char* popis;
        bool rozsirene;
        std::vector<TPolozkaMoznosti> polozky;
        int body;
        const char* verdikt;
    } pripady[] = {
        {"all correct marked", false, polozky({{"1", true}, {"0", false}, {"1", true}}), 5, "SPRÁVNÁ ODPOVĚĎ!"},
        {"one correct missing", false, polozky({{"1", true}, {"0", false}, {"1", false}}), -1, "NEÚPLNÁ ODPOVĚĎ!"},
        {"wrong marked too", false, polozky({{"1", true}, {"0", true}, {"1", true}}), -1, "ŠPATNÁ ODPOVĚĎ!"},
        {"nothing marked, nothing correct", false, polozky({{"0", false}, {"-3", false}}), 5, "SPRÁVNÁ ODPOVĚĎ!"},
        {"nothing marked", false, polozky({{"1", false}, {"0", false}}), -1, "NEÚPLNÁ ODPOVĚĎ!"},
        {"extended sum of marked", true, polozky({{"2", true}, {"-1", true}, {"3", false}}), 1, nullptr},
        {"extended nothing marked", true, polozky({{"2", false}}), 0, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TNastaveniMoznosti n;
        n.RozsireneBodovani = p.rozsirene;
        n.BodyZaSpravnou = 5;
        n.BodyZaSpatnou = -1;
        const TVyhodnoceniMoznosti v(n);
        EXPECT_EQ(v.Body(p.polozky), p.body);
        if (p.verdikt) {
            EXPECT_TRUE(v.TextVyhodnoceni(p.polozky, p.body).startsWith(QString::fromUtf8(p.verdikt)))
                << v.TextVyhodnoceni(p.polozky, p.body).toStdString();
        }
    }
    TNastaveniMoznosti n;
    // With default settings, points "jedna" on a marked item do not convert and Body raises.
    EXPECT_THROW(TVyhodnoceniMoznosti(n).Body(polozky({{"jedna", true}})), EConvertError);
}

TEST(VyhodnoceniMoznosti, AnswerAndEvaluationTexts)
{
    const char* dlouhy = "Tahle možnost má mnohem víc než třicet dva znaků";
    {
        const auto p = polozky({{"1", true}, {"0", false}, {"1", true}}, {"Praha", "Brno", dlouhy});
        // A long item text keeps its first 28 characters (up to and including the space after
        // "víc") followed by three dots.
        EXPECT_EQ(TVyhodnoceniMoznosti::TextOdpovedi(p),
                  QStringLiteral("Zadaná odpověď - byly označeny tyto položky:\r\n     č.1 - Praha\r\n     č.3 - "
                                 "Tahle možnost má mnohem víc ..."));
    }
    EXPECT_EQ(TVyhodnoceniMoznosti::TextOdpovedi(polozky({{"1", false}})),
              QStringLiteral("Zadaná odpověď - nebyla označena žádná položka."));

    const struct {
        const char* popis;
        std::function<void(TNastaveniMoznosti&)> nastav;
        std::vector<TPolozkaMoznosti> polozky;
        int body;
        TCasoveBody casove;
        const char* text;
    } pripady[] = {
        {"right", [](TNastaveniMoznosti&) {}, polozky({{"1", true}, {"0", false}}), 1, {},
         "SPRÁVNÁ ODPOVĚĎ!\r\nZISK: 1 bod"},
        {"incomplete, lists the correct items", [](TNastaveniMoznosti&) {},
         polozky({{"1", true}, {"0", false}, {"1", false}}, {"Praha", "Brno", dlouhy}), 0, {true, 25},
         "NEÚPLNÁ ODPOVĚĎ!\r\nZISK: 0 bodů (podle času 25%, tj. 0 bodů)\r\n\r\nSprávně měly být označeny tyto "
         "možnosti:\r\n     č.1 - Praha\r\n     č.3 - Tahle možnost má mnohem víc ..."},
        {"wrong, nothing correct", [](TNastaveniMoznosti&) {}, polozky({{"0", true}, {"0", false}}), 0, {},
         "ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávně neměla být označena žádná možnost."},
        {"incomplete, everything correct", [](TNastaveniMoznosti&) {}, polozky({{"1", false}, {"1", true}}), 0, {},
         "NEÚPLNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávně měly být označeny všechny možnosti."},
        {"own text of a wrong answer",
         [](TNastaveniMoznosti& n) {
             n.VlastniProzrazeniOdpovedi = true;
             n.VlastniTextProzrazeniOdpovediKO = QStringLiteral("Zkus [x].");
         },
         polozky({{"1", false}}), 0, {}, "NEÚPLNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nZkus 4."},
        {"extended", [](TNastaveniMoznosti& n) { n.RozsireneBodovani = true; },
         polozky({{"2", true}, {"-1", true}, {"3", false}}, {"A", "B", "C"}), 1, {true, 50},
         "ZISK: 1 bod (podle času 50%, tj. 0,5 bodů)\r\n\r\nBodové ohodnocení jednotlivých možností:\r\n     č.1 - 2 "
         "body - A\r\n     č.2 - (-1) bod - B\r\n     č.3 - 3 body - C"},
        {"extended own text",
         [](TNastaveniMoznosti& n) {
             n.RozsireneBodovani = true;
             n.VlastniProzrazeniOdpovedi = true;
             n.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Hotovo");
         },
         polozky({{"-2", true}}), -2, {}, "ZISK: (-2) body\r\n\r\nHotovo"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TNastaveniMoznosti n;
        p.nastav(n);
        // Built with dosad, so "[x]" in an own text resolves to 4.
        EXPECT_EQ(TVyhodnoceniMoznosti(n, dosad).TextVyhodnoceni(p.polozky, p.body, p.casove),
                  QString::fromUtf8(p.text));
    }
}

TEST(VyhodnoceniMoznosti, RandomOrderAndSelection)
{
    // A generator that walks through fixed values.
    auto rada = [](std::vector<double> hodnoty) {
        // The position lives in a shared counter, so the lambda needs no mutable capture and every
        // copy of it walks the same sequence.
        auto i = std::make_shared<size_t>(0);
        return [=]() { return hodnoty[(*i)++ % hodnoty.size()]; };
    };
    {
        // n + 1 moves of the picked entry to the end.
        std::vector<int> p = {0, 1, 2};
        // The picks agree with the value times the current size, cut down: 0.5 of 3 picks index 1,
        // 0.99 picks index 2, and 0.0 picks index 0.
        Zamichej(p, rada({0.0, 0.5, 0.99, 0.0}));
        // [0,1,2] -> [1,2,0] -> [1,0,2] -> [1,0,2] -> [0,2,1]
        EXPECT_EQ(p, (std::vector<int>{0, 2, 1}));
        std::vector<int> zadne;
        Zamichej(zadne, rada({0.5}));
        EXPECT_TRUE(zadne.empty());
    }
    // With selection on, the shown count is the larger of the requested count and the number of
    // correct items, because every correct item is shown. It never exceeds the item count, and a
    // count below 1 with nothing correct still shows one item.
    const struct {
        const char* popis;
        std::vector<bool> spravne;
        bool poradi, vyber;
        int vybrat;
        size_t zobrazeno;
        int spravnychZobrazeno;
    } pripady[] = {
        {"no randomness keeps the order", {true, false, false}, false, false, 0, 3, 1},
        {"random order keeps every item", {true, false, true, false}, true, false, 0, 4, 2},
        {"3 of 5 with 2 correct", {false, true, false, true, false}, false, true, 3, 3, 2},
        {"2 of 5 with 3 correct shows all correct", {true, true, false, true, false}, false, true, 2, 3, 3},
        {"more than the items shows every item", {true, false}, false, true, 7, 2, 1},
        {"no items", {}, true, true, 3, 0, 0},
        {"1 of 3 with none correct", {false, false, false}, false, true, 1, 1, 0},
        // A count below 1 the dialog never stores: a file of an earlier build, or damaged.
        {"a count of 0 with none correct shows one item", {false, false, false}, false, true, 0, 1, 0},
        {"a count of -3 with none correct shows one item", {false, false, false, false}, true, true, -3, 1, 0},
        {"a count of 0 with 2 correct shows the 2 correct", {true, false, true, false}, false, true, 0, 2, 2},
    };
    // Twenty fixed seeds repeat every row under different random sequences, while keeping failures
    // reproducible.
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<double> dist(0.0, 1.0);
        // The value is capped below 1, so an index derived from value times count cannot reach the
        // end of the list.
        const TNahoda nahoda = [&] { return std::min(dist(gen), 0.999999); };
        for (const auto& p : pripady) {
            SCOPED_TRACE(p.popis);
            TNastaveniMoznosti n;
            n.NahodnePoradiPolozek = p.poradi;
            n.NahodnyVyberPolozek = p.vyber;
            n.NahodneVybratPolozek = p.vybrat;
            // The result holds the indexes of the items to show, in display order.
            const std::vector<int> v = PoradiPolozek(p.spravne, n, nahoda);
            ASSERT_EQ(v.size(), p.zobrazeno);
            int spravnych = 0;
            std::vector<bool> videno(p.spravne.size());
            for (int i : v) {
                // Every index must lie inside the list and appear once, so the order is a
                // selection without repeats.
                ASSERT_GE(i, 0);
                ASSERT_LT(i, static_cast<int>(p.spravne.size()));
                EXPECT_FALSE(videno[static_cast<size_t>(i)]) << "item shown twice";
                videno[static_cast<size_t>(i)] = true;
                spravnych += p.spravne[static_cast<size_t>(i)];
            }
            EXPECT_EQ(spravnych, p.spravnychZobrazeno);
            // Only the first row has neither random order nor selection; its three items must keep
            // their places.
            if (!p.poradi && !p.vyber) {
                EXPECT_EQ(v, (std::vector<int>{0, 1, 2}));
            }
        }
    }
}
