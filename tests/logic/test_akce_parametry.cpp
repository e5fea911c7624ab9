// Parameters of every action code split into the dialogs' fields and joined back: stored
// parameters come back unchanged, typed fields become the text the interpreter reads back as
// the same fields, and what the syntax cannot carry is refused.
#include "ParametryAkci.h"
#include "PopisStranky.h"
#include "QtPrinters.h"
#include "Texty.h"
#include "b_utils.h"
#include "b_vyrazy_retezcove.h"

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into a QStringList, so cases can write fields inline, accented text
// included.
QStringList L(std::initializer_list<const char*> v)
{
    QStringList l;
    for (const char* s : v)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace

// Each stored parameter is split into fields, joined back into exactly the same text, and accepted
// by the check. Codes without a parameter give no fields and join to "". The assignment splits at
// its first ":=", so in "JMENO :='a:=b'" the blank stays on the left and the ":=" inside the
// literal stays on the right. "zazm" splits at "*" into five fields.
TEST(AkceParametry, StoredParametersOpenAndWriteBackUnchanged)
{
    struct Pripad {
        const char* kod;
        const char* parametr;
        QStringList pole;
    };
    const Pripad pripady[] = {
        {"prir", "Tlacitko1.X:=Tlacitko1.X-10", L({"Tlacitko1.X", "Tlacitko1.X-10"})},
        {"prir", "JMENO :='a:=b'", L({"JMENO ", "'a:=b'"})},
        {"body", "", {}},
        {"bodyc", "Budik2", L({"Budik2"})},
        {"prozr", "", {}},
        {"povol", "", {}},
        {"zakaz", "", {}},
        {"kon", "dalsi", L({"dalsi"})},
        {"vol", "_napoveda", L({"_napoveda"})},
        {"stop", "", {}},
        {"cekej", "2500", L({"2500"})},
        {"zalz", "", {}},
        {"zapz", "Body: [BODY]; hotovo", L({"Body: [BODY]; hotovo"})},
        {"zapv", "", {}},
        {"zazu", "vysledky\\trida", L({"vysledky\\trida"})},
        {"zazm", "ucitel@skola.cz*zak@skola.cz*Test*smtp.skola.cz*zak",
         L({"ucitel@skola.cz", "zak@skola.cz", "Test", "smtp.skola.cz", "zak"})},
    };
    for (const Pripad& p : pripady) {
        const QString kod = QString::fromUtf8(p.kod);
        const QString parametr = QString::fromUtf8(p.parametr);
        EXPECT_EQ(RozdelParametrAkce(kod, parametr), p.pole) << p.kod;
        EXPECT_EQ(SlozParametrAkce(kod, p.pole), parametr) << p.kod;
        TOdmitnuti o;
        // The flag is true only for "vol", whose "_napoveda" begins with "_". RefusedFields shows
        // that with the flag a name must begin with "_", and without it a name must not.
        EXPECT_TRUE(ZkontrolujPoleAkce(kod, p.pole, kod == u"vol", o)) << p.kod << " " << o.Zprava.toStdString();
    }
}

// Joining normalises some fields. "kon" lowers its name, and "zazm" leaves consecutive "*" for
// empty fields. A code without fields gives "".
TEST(AkceParametry, TypedFieldsBecomeTheParameterTheInterpreterReadsBack)
{
    struct Pripad {
        const char* kod;
        QStringList pole;
        const char* parametr;
    };
    const Pripad pripady[] = {
        // A blank at the end of the variable side stays, directly before ":=".
        {"prir", L({"A ", "1"}), "A :=1"},
        {"kon", L({"Dalsi Krok"}), "dalsi krok"},
        // Only A to Z are made lower-case.
        {"vol", L({"_ŽÁK"}), "_ŽÁk"},
        {"cekej", L({"700"}), "700"},
        {"zazm", L({"a@b.cz", "c@d.cz", "", "smtp", ""}), "a@b.cz*c@d.cz**smtp*"},
        {"body", {}, ""},
    };
    for (const Pripad& p : pripady) {
        const QString kod = QString::fromUtf8(p.kod);
        EXPECT_EQ(SlozParametrAkce(kod, p.pole), QString::fromUtf8(p.parametr)) << p.kod;
    }
    // The interpreter's own splits give the typed fields back.
    QString cil, vyraz;
    // The interpreter's split at the first ":=" gives both sides back, because the left side
    // cannot hold ":=". A ":=" inside the right side's literal stays in the expression.
    SplitAssignment(SlozParametrAkce(QStringLiteral("prir"), L({"Napis1.TEXT", "'x:=y' + 'a=b'"})), cil, vyraz);
    EXPECT_EQ(cil, QStringLiteral("Napis1.TEXT"));
    EXPECT_EQ(vyraz, QStringLiteral("'x:=y' + 'a=b'"));
    // The five default fields of "zazm", joined and split again at "*", come back as they were.
    // Field 2 is the default subject and field 4 is padded to 14 characters.
    QString f[5];
    SplitInto5Fields(SlozParametrAkce(QStringLiteral("zazm"), VychoziPoleAkce(QStringLiteral("zazm"))), u'*', f[0],
                     f[1], f[2], f[3], f[4]);
    EXPECT_EQ(f[2], Texty::sVecZaznamu);
    EXPECT_EQ(f[4], QStringLiteral("quilora       "));
}

// "bodyc" defaults to the first countdown name, "cekej" to 1000, and "prir" to two empty sides.
TEST(AkceParametry, DefaultsOfEveryPage)
{
    EXPECT_EQ(VychoziPoleAkce(QStringLiteral("bodyc")), L({"Budik1"}));
    EXPECT_EQ(VychoziPoleAkce(QStringLiteral("cekej")), L({"1000"}));
    EXPECT_EQ(VychoziPoleAkce(QStringLiteral("prir")), L({"", ""}));
    EXPECT_EQ(VychoziPoleAkce(QStringLiteral("zazm")).at(4).size(), 14);
    // A stored wait that is not an integer opens with the default.
    EXPECT_EQ(RozdelParametrAkce(QStringLiteral("cekej"), QStringLiteral("dlouho")), L({"1000"}));
    EXPECT_EQ(RozdelParametrAkce(QStringLiteral("cekej"), QString()), L({"1000"}));
}

// Each case gives the index of the refused field, reported in o.Pole, and its message. Some
// examples: a comma is refused in a name even when the template flag accepts the "_". A blank at
// the start of either assignment side is refused. The extension check looks at the last path part
// only, so "data.2\\vysledky.txt" is refused while "data.2\\vysledky" passes. A real number of
// seconds such as "1,5" is refused.
TEST(AkceParametry, RefusedFields)
{
    struct Pripad {
        const char* kod;
        QStringList pole;
        bool predloha;
        int pole_;
        QString zprava;
    };
    const Pripad pripady[] = {
        {"kon", L({""}), false, 0, Texty::sKonecMezery},
        {"kon", L({" dalsi"}), false, 0, Texty::sKonecMezery},
        {"kon", L({"_dalsi"}), false, 0, Texty::sKonecPodtrzitko},
        {"kon", L({"dalsi"}), true, 0, Texty::sKonecPredloha},
        {"vol", L({" x"}), false, 0, Texty::sVolaniMezery},
        {"vol", L({"_x"}), false, 0, Texty::sVolaniPodtrzitko},
        {"vol", L({"x"}), true, 0, Texty::sVolaniPredloha},
        // The name becomes a field of a transition line, which splits at commas.
        {"kon", L({"dalsi,0,0"}), false, 0, Texty::sCarkaVNazvuKonce},
        {"kon", L({"_a,b"}), true, 0, Texty::sCarkaVNazvuKonce},
        {"vol", L({"pomoc,x"}), false, 0, Texty::sCarkaVNazvuVolani},
        {"prir", L({"", "1"}), false, 0, Texty::sPrirazeniLeva},
        {"prir", L({" A", "1"}), false, 0, Texty::sPrirazeniLeva},
        {"prir", L({"A=B", "1"}), false, 0, Texty::sLevaStranaZnaky},
        {"prir", L({"A:B", "1"}), false, 0, Texty::sLevaStranaZnaky},
        {"prir", L({"A", ""}), false, 1, Texty::sPrirazeniPrava},
        {"prir", L({"A", " 1"}), false, 1, Texty::sPrirazeniPrava},
        {"bodyc", L({"1Budik"}), false, 0, QStringLiteral("'1Budik' není platné jméno komponenty!")},
        {"bodyc", L({"Bu dik"}), false, 0, QStringLiteral("'Bu dik' není platné jméno komponenty!")},
        {"zazu", L({""}), false, 0, Texty::sNeniNazevSouboru},
        {"zazu", L({"vysledky.txt"}), false, 0, Texty::sNazevSouboruSPriponou},
        {"zazu", L({"data.2\\vysledky.txt"}), false, 0, Texty::sNazevSouboruSPriponou},
        {"zazm", L({"", "b", "c", "d", "e"}), false, 0, Texty::sNeniAdresat},
        {"zazm", L({"a", "", "c", "d", "e"}), false, 1, Texty::sNeniOdesilatel},
        {"zazm", L({"a", "b", "c", "", "e"}), false, 3, Texty::sNeniSmtpServer},
        // "*" separates the fields: it cannot be typed into one.
        {"zazm", L({"a", "b", "Výsledek *1*", "d", "e"}), false, 2, Texty::sHvezdickaVPoli},
        {"zazm", L({"a", "b", "c", "d", "e*"}), false, 4, Texty::sHvezdickaVPoli},
        {"cekej", L({"1,5"}), false, 0, Texty::sPocetSekund},
    };
    for (const Pripad& p : pripady) {
        TOdmitnuti o;
        EXPECT_FALSE(ZkontrolujPoleAkce(QString::fromUtf8(p.kod), p.pole, p.predloha, o)) << p.kod;
        EXPECT_EQ(o.Pole, p.pole_) << p.kod;
        EXPECT_EQ(o.Zprava, p.zprava) << p.kod;
    }
    // A control character in any of the five e-mail fields would reach the server's command line.
    for (int i = 0; i < 5; ++i)
        for (QChar z : {QChar(0x00), QChar(u'\t'), QChar(u'\r'), QChar(u'\n'), QChar(0x1B), QChar(0x7F), QChar(0x85)}) {
            QStringList pole = L({"zak@skola.cz", "ucitel@skola.cz", "Výsledky", "smtp.skola.cz", "quilora"});
            pole[i].insert(3, z);
            TOdmitnuti o;
            EXPECT_FALSE(ZkontrolujPoleAkce(QStringLiteral("zazm"), pole, false, o)) << i << " U+" << int(z.unicode());
            EXPECT_EQ(o.Pole, i);
            EXPECT_EQ(o.Zprava, Texty::sRidiciZnakVPoli);
        }
    TOdmitnuti o;
    EXPECT_TRUE(ZkontrolujPoleAkce(QStringLiteral("zazu"), L({"data.2\\vysledky"}), false, o));
    EXPECT_TRUE(ZkontrolujPoleAkce(QStringLiteral("kon"), L({"_dalsi"}), true, o));
}

// TextovyLiteral must quote any text so that the string evaluator, given no variables, returns the
// text unchanged. The cases include quotes, backslashes and the empty text.
TEST(AkceParametry, TypedTextsBecomeLiteralsThatGiveTheTextBack)
{
    TSeznamPromennych zadne;
    for (const char* t : {"abc", "", "Řekl: 'ahoj'", "a\\b", "\\'", "'", "100 %", "C:\\", "x\\'y'"}) {
        const QString text = QString::fromUtf8(t);
        const QString literal = TextovyLiteral(text);
        EXPECT_TRUE(JeTextovaKonstanta(literal)) << t;
        EXPECT_EQ(VyhodnotRetezcovyVyraz(zadne, literal, nullptr, nullptr, false, true), text) << t;
        // Followed by more of an expression, only a trailing backslash would join the closing quote;
        // the menus write a literal as the whole right side.
        if (!text.endsWith(u'\\')) {
            // With a concatenation after it, the literal must still end where it should, so the
            // result is the text followed by ".".
            EXPECT_EQ(VyhodnotRetezcovyVyraz(zadne, literal + QStringLiteral(" + '.'"), nullptr, nullptr, false, true),
                      text + u'.')
                << t;
        }
    }
}

TEST(AkceParametry, ComparisonsSplitJoinAndCheck)
{
    // The split keeps the blanks around the operator, "BODY " and " 10", so SlozPorovnani restores
    // the text exactly.
    const TPorovnani p = RozdelPorovnani(QStringLiteral("BODY >= 10"));
    EXPECT_EQ(p.Leva, QStringLiteral("BODY "));
    EXPECT_EQ(p.Operator, QStringLiteral(">="));
    EXPECT_EQ(p.Prava, QStringLiteral(" 10"));
    EXPECT_EQ(SlozPorovnani(p), QStringLiteral("BODY >= 10"));

    TPopisStranky stranka;
    stranka.Jmeno = QStringLiteral("Stranka1");
    // Three properties typed in order by "BSI". The template component in KomponentyPredlohy is
    // known to the check as well, so "_Napis.TEXT" is accepted.
    stranka.Komponenty.push_back({QStringLiteral("Tlacitko1"), QStringLiteral("btn"),
                                  {QStringLiteral("povolene"), QStringLiteral("text"), QStringLiteral("x")},
                                  QStringLiteral("BSI")});
    stranka.KomponentyPredlohy.push_back(
        {QStringLiteral("_Napis"), QStringLiteral("lbl"), {QStringLiteral("text")}, QStringLiteral("S")});
    stranka.Promenne = {{QStringLiteral("BODY"), TypCislo}, {QStringLiteral("JMENO"), TypText}};
    // The check is built once from the page. It knows the components, the template components, the
    // page name, as in "Stranka1.BODY", and the variables.
    const TKontrolaVyrazu kontrola(stranka);

    struct Pripad {
        const char* leva;
        const char* op;
        const char* prava;
        int pole; // -1 accepted
        QString zprava;
    };
    const Pripad pripady[] = {
        {"BODY", ">=", "10", -1, {}},
        {"Tlacitko1.X+1", "<", "Stranka1.BODY*2", -1, {}},
        {"JMENO", "=", "'Jan'", -1, {}},
        {"_Napis.TEXT", "<>", "Tlacitko1.TEXT", -1, {}},
        {"", "=", "1", 0, Texty::sChybneZapsanyVyraz},
        {" BODY", "=", "1", 0, Texty::sChybneZapsanyVyraz},
        {"BODY", "", "1", 1, Texty::sChybneZapsanyVyraz},
        {"BODY", "=<", "1", 1, Texty::sChybneZapsanyVyraz},
        {"BODY", "=", "", 2, Texty::sChybneZapsanyVyraz},
        {"NIKDO", "=", "1", 0, Texty::sChybneZapsanyVyraz},
        {"BODY", "=", "(1", 2, Texty::sChybneZapsanyVyraz},
        {"BODY", "=", "'a'", 2, Texty::sRuzneTypyStran},
        {"JMENO", "=", "'a=b'", 2, Texty::sZnakyPorovnani},
    };
    // An accepted comparison leaves o.Pole at -1 and the message empty. A refused one names the
    // side: 0 left, 1 operator, 2 right. Comparing a number with a text, or an "=" inside the
    // right side's literal, is refused at field 2.
    for (const Pripad& c : pripady) {
        TOdmitnuti o;
        const bool ok = ZkontrolujPorovnani(
            {QString::fromUtf8(c.leva), QString::fromUtf8(c.op), QString::fromUtf8(c.prava)}, &kontrola, o);
        EXPECT_EQ(ok, c.pole < 0) << c.leva << c.op << c.prava;
        EXPECT_EQ(o.Pole, c.pole) << c.leva << c.op << c.prava;
        EXPECT_EQ(o.Zprava, c.zprava) << c.leva << c.op << c.prava;
    }
}

// The stored form is the question, then "\\D\\" or "\\U\\", then four button texts joined by ";",
// then four 0/1 flags. In the "D" form, the flags "0;1;0;0" mean the condition holds on "Ne".
// Sections are separated by backslashes, so a ";" inside the question stays.
TEST(AkceParametry, QuestionsSplitJoinAndCheck)
{
    struct Pripad {
        const char* parametr;
        bool vlastni;
        bool priNe;
    };
    const Pripad ulozene[] = {
        {"Pokračovat?\\D\\Ano;Ne;;\\1;0;0;0", false, false},
        {"Pokračovat?\\D\\Ano;Ne;;\\0;1;0;0", false, true},
        {"Kolik?\\U\\Jedna;Dvě;Tři;\\0;1;1;0", true, false},
        {"Hotovo; opravdu?\\U\\A;B;C;D\\1;1;1;1", true, false},
    };
    for (const Pripad& p : ulozene) {
        const TDotaz d = RozdelDotaz(QString::fromUtf8(p.parametr));
        EXPECT_EQ(d.VlastniTlacitka, p.vlastni) << p.parametr;
        EXPECT_EQ(d.SplnenoPriNe, p.priNe) << p.parametr;
        EXPECT_EQ(SlozDotaz(d), QString::fromUtf8(p.parametr));
        TOdmitnuti o;
        EXPECT_TRUE(ZkontrolujDotaz(d, o)) << p.parametr;
    }

    // With the standard buttons SlozDotaz writes "Ano;Ne;;" and derives the flags from
    // SplnenoPriNe. With its own buttons it writes Tlacitka and Splneno, and an empty text leaves
    // ";;".
    TDotaz d;
    d.Otazka = QStringLiteral("Dál?");
    d.SplnenoPriNe = true;
    EXPECT_EQ(SlozDotaz(d), QStringLiteral("Dál?\\D\\Ano;Ne;;\\0;1;0;0"));
    d.VlastniTlacitka = true;
    d.Tlacitka = {QStringLiteral("A"), QStringLiteral("B"), QString(), QString()};
    d.Splneno = {false, true, false, false};
    EXPECT_EQ(SlozDotaz(d), QStringLiteral("Dál?\\U\\A;B;;\\0;1;0;0"));

    struct Chyba {
        std::array<const char*, 4> tlacitka;
        std::array<bool, 4> splneno;
        const char* otazka;
        int pole;
        QString zprava;
    };
    // Field 0 is the question and 1 to 4 are the buttons. A gap is reported at the skipped button,
    // a set flag on a button without text at that button, and ";" or "\\" at the button or
    // question that holds it.
    const Chyba chyby[] = {
        {{"", "", "", ""}, {false, false, false, false}, "?", 1, Texty::sVyplnteTlacitko},
        {{"A", "", "C", ""}, {true, false, false, false}, "?", 2, Texty::sVynechaneTlacitko},
        {{"", "B", "", ""}, {false, true, false, false}, "?", 1, Texty::sVynechaneTlacitko},
        {{"A", "B", "", ""}, {true, false, false, true}, "?", 4, Texty::sTlacitkoBezTextu},
        {{"A;B", "C", "", ""}, {true, false, false, false}, "?", 1, Texty::sZnakyVTlacitku},
        {{"A", "C\\D", "", ""}, {true, false, false, false}, "?", 2, Texty::sZnakyVTlacitku},
        {{"A", "B", "", ""}, {true, false, false, false}, "a\\b?", 0, Texty::sLomitkoVDotazu},
    };
    for (const Chyba& c : chyby) {
        TDotaz q;
        q.VlastniTlacitka = true;
        q.Otazka = QString::fromUtf8(c.otazka);
        for (int i = 0; i < 4; ++i)
            q.Tlacitka[static_cast<size_t>(i)] = QString::fromUtf8(c.tlacitka[static_cast<size_t>(i)]);
        q.Splneno = c.splneno;
        TOdmitnuti o;
        EXPECT_FALSE(ZkontrolujDotaz(q, o)) << (&c - chyby);
        EXPECT_EQ(o.Pole, c.pole) << (&c - chyby);
        EXPECT_EQ(o.Zprava, c.zprava) << (&c - chyby);
    }
    // The yes/no buttons accept an empty question.
    TDotaz prazdny;
    TOdmitnuti o;
    // A default TDotaz, with the standard buttons and an empty question, passes.
    EXPECT_TRUE(ZkontrolujDotaz(prazdny, o));
}

TEST(AkceParametry, LoopCounts)
{
    // A count that is not a number, or no text at all, gives VychoziPocetOpakovani.
    EXPECT_EQ(RozdelPocetOpakovani(QStringLiteral("7")), 7);
    EXPECT_EQ(RozdelPocetOpakovani(QStringLiteral("x")), VychoziPocetOpakovani);
    EXPECT_EQ(RozdelPocetOpakovani(QString()), VychoziPocetOpakovani);
}
