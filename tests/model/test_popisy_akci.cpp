/*
 * Checks the catalogue of action descriptions in PopisyAkci and the free functions that classify
 * action codes, name them and describe their parameters. CatalogueRows compares each catalogue
 * entry, by index, with an expected row and ties the entry's flags to the classification routines,
 * so the catalogue and those routines cannot disagree unnoticed. The other tests pass codes and
 * parameter strings through the routines and compare the exact texts they return.
 */
#include "b_utils.h"
#include "Texty.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>


TEST(PopisyAkci, CatalogueRows)
{
    // One expected catalogue entry: code, picture number, whether it is a block code, and
    // displayed name. Entries are compared by index, so an entry added to or moved in PopisyAkci
    // must be added or moved here at the same place.
    struct Row {
        const char* code;
        int image;
        bool block;
        const char* name;
    } rows[] = {
        {"prir", 0, false, "Přiřazení"},
        {"body", 1, false, "Přičti body za stránku"},
        {"bodyc", 2, false, "Přičti body za stránku dle času"},
        {"prozr", 3, false, "Prozraď správné odpovědi"},
        {"povol", 4, false, "Povol odpovídat na stránce"},
        {"zakaz", 5, false, "Zakaž odpovídat na stránce"},
        {"kon", 6, false, "Konec stránky"},
        {"vol", 7, false, "Volání stránky"},
        {"stop", 8, false, "Ukonči provádění akcí"},
        {"cekej", 9, false, "Čekej"},
        {"zalz", 10, false, "Vymaž záznam"},
        {"zapz", 11, false, "Zapiš do záznamu"},
        {"zapv", 12, false, "Zapiš výsledky do záznamu"},
        {"podmp", 13, true, "Když"},
        {"podmd", 13, true, "Když"},
        {"kpodm", 15, true, "konec Když"},
        {"cyklf", 17, true, "Opakuj"},
        {"cyklw", 17, true, "Opakuj"},
        {"kcykl", 19, true, "konec Opakuj"},
        {"zazu", 21, false, "Ulož záznam na disk"},
        {"zazm", 22, false, "Odešli záznam e-mailem"},
    };
    // The size is checked with ASSERT so that a size mismatch stops the test before the loop can
    // index rows out of range, since rows holds exactly 21 entries.
    ASSERT_EQ(std::size(rows), PopisyAkci.size());
    for (std::size_t i = 0; i < PopisyAkci.size(); ++i) {
        const auto& p = PopisyAkci[i];
        EXPECT_EQ(p.Kod, QString::fromUtf8(rows[i].code)) << i;
        EXPECT_EQ(p.CisloObrazku, rows[i].image) << i;
        EXPECT_EQ(p.RidiciStruktura, rows[i].block) << i;
        EXPECT_EQ(p.Nazev, QString::fromUtf8(rows[i].name)) << i;
        // Only the two end codes go without a description.
        EXPECT_EQ(p.Popis.isEmpty(), IsBlockEnd(p.Kod)) << i;
        // The flag says exactly what the code routines say.
        EXPECT_EQ(p.RidiciStruktura, !IsSimpleAction(p.Kod)) << i;
        EXPECT_LE(p.Kod.size(), 5) << i;
    }
}

TEST(PopisyAkci, EmailDescriptionNamesTheTwoFieldsOnItsSecondLine)
{
    // Index 20 is the zazm entry of the table above, so reordering the catalogue makes this test
    // read a different description. The first sentence must end with CR LF, and the test fixes the
    // wording at both ends of the text.
    const QString& d = PopisyAkci[20].Popis;
    EXPECT_TRUE(d.startsWith(QStringLiteral("Odešle záznam mailem na adresu uvedenou v parametru akce.\r\n")));
    EXPECT_TRUE(d.endsWith(QStringLiteral(
        "ponechte pole \"SMTP server\" a \"Jméno uživatele\" beze změny!")));
}

TEST(ActionCodes, Classification)
{
    // One code and the four class flags expected for it. The loop derives the block-begin,
    // block-end and simple results from these flags, so a code is simple exactly when none of the
    // four holds. The upper-case PODMP and the empty code are therefore expected to be simple
    // actions.
    struct Case {
        const char* code;
        bool condBegin, condEnd, loopBegin, loopEnd;
    } cases[] = {
        {"podmp", true, false, false, false}, {"podmd", true, false, false, false},
        {"kpodm", false, true, false, false}, {"cyklf", false, false, true, false},
        {"cyklw", false, false, true, false}, {"kcykl", false, false, false, true},
        {"prir", false, false, false, false}, {"PODMP", false, false, false, false}, // exact, lower case
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(IsConditionBegin(code), c.condBegin) << c.code;
        EXPECT_EQ(IsConditionEnd(code), c.condEnd) << c.code;
        EXPECT_EQ(IsLoopBegin(code), c.loopBegin) << c.code;
        EXPECT_EQ(IsLoopEnd(code), c.loopEnd) << c.code;
        EXPECT_EQ(IsBlockBegin(code), c.condBegin || c.loopBegin) << c.code;
        EXPECT_EQ(IsBlockEnd(code), c.condEnd || c.loopEnd) << c.code;
        EXPECT_EQ(IsSimpleAction(code), !(c.condBegin || c.condEnd || c.loopBegin || c.loopEnd)) << c.code;
    }
}

TEST(ActionCodes, Names)
{
    // The second argument admits the end codes: with false, kcykl gets an empty name and with true
    // its catalogue name, while cyklw is named even with false. Unknown codes and codes in upper
    // case give an empty string either way.
    EXPECT_EQ(GetActionName(QStringLiteral("kcykl"), false), QString());
    EXPECT_EQ(GetActionName(QStringLiteral("kcykl"), true), QStringLiteral("konec Opakuj"));
    EXPECT_EQ(GetActionName(QStringLiteral("kpodm"), true), QStringLiteral("konec Když"));
    EXPECT_EQ(GetActionName(QStringLiteral("cyklw"), false), QStringLiteral("Opakuj"));
    EXPECT_EQ(GetActionName(QStringLiteral("xyz"), true), QString());
    EXPECT_EQ(GetActionName(QStringLiteral("KON"), true), QString());
}

// The parameter forms the editor writes and what the descriptions make of them.
TEST(ActionParameters, ConditionAndLoopDescriptions)
{
    // A parameter and the texts DescribeCondition and DescribeLoop must make of it. Each routine
    // returns an empty string for codes outside its kind, as the kpodm and prir rows show. podmp
    // passes the parameter through unchanged. podmd splits it at backslashes into a question, a
    // letter, captions separated by semicolons and 0/1 flags separated by semicolons, and lists
    // the captions whose flag is 1.
    struct Case {
        const char* code;
        const char* parameter;
        const char* condition;
        const char* loop;
    } cases[] = {
        {"podmp", "BODY>=10", "BODY>=10", ""},
        {"podmp", "jmeno<>\"Eva\"", "jmeno<>\"Eva\"", ""},
        {"podmd", "Chceš pokračovat?\\D\\Ano;Ne;;\\1;0;0;0", "Odpověď na 'Chceš pokračovat?' je 'Ano'", ""},
        {"podmd", "Konec?\\D\\Ano;Ne;;\\0;1;0;0", "Odpověď na 'Konec?' je 'Ne'", ""},
        {"podmd", "Q\\D\\Ano;Ne;;\\1;1;0;0", "Odpověď na 'Q' je 'Ano''Ne'", ""},
        {"podmd", "Q\\D\\Ano;Ne;;\\0;0;0;0", "Odpověď na 'Q' je ", ""},
        {"podmd", "Kolik?\\U\\A;B;;\\0;1;0;0", "Odpověď na 'Kolik?' je , 'B'", ""},
        {"podmd", "Kolik?\\U\\jedna;dvě;tři;čtyři\\1;0;1;1", "Odpověď na 'Kolik?' je 'jedna', 'tři', 'čtyři'", ""},
        // A caption left empty does not count even with its flag on.
        {"podmd", "X\\U\\A;;C;\\1;1;1;1", "Odpověď na 'X' je 'A', 'C'", ""},
        // A question text cut short describes what is there.
        {"podmd", "Jen otázka", "Odpověď na 'Jen otázka' je ", ""},
        {"podmd", "Q\\U\\A", "Odpověď na 'Q' je ", ""},
        {"cyklf", "3", "", "3 krát"},
        {"cyklf", "%s", "", "%s krát"},
        {"cyklw", "BODY<10", "", "dokud BODY<10"},
        {"kpodm", "", "", ""},
        {"prir", "x:=1", "", ""},
    };
    // cyklf appends krát to the parameter and leaves a %s in it as literal text, and cyklw puts
    // dokud in front of it. Neither builds anything from the parameter's contents.
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        const QString parameter = QString::fromUtf8(c.parameter);
        EXPECT_EQ(DescribeCondition(code, parameter), QString::fromUtf8(c.condition)) << c.parameter;
        EXPECT_EQ(DescribeLoop(code, parameter), QString::fromUtf8(c.loop)) << c.parameter;
    }
}

TEST(ActionParameters, EmailFieldsSplitAtStars)
{
    // SplitInto5Fields always fills all five outputs. Fields that are missing come out empty, and
    // everything after the fifth star is dropped: a*b*c*d*e*f ends with e and loses f.
    struct Case {
        const char* parameter;
        const char* fields[5];
    } cases[] = {
        {"ucitel@skola.cz*zak@skola.cz*Výsledky testu*smtp.skola.cz*zak",
         {"ucitel@skola.cz", "zak@skola.cz", "Výsledky testu", "smtp.skola.cz", "zak"}},
        {"ucitel@skola.cz*zak@skola.cz*Test**", {"ucitel@skola.cz", "zak@skola.cz", "Test", "", ""}},
        {"a*b", {"a", "b", "", "", ""}},
        {"a*b*c*d*e*f", {"a", "b", "c", "d", "e"}},
    };
    for (const auto& c : cases) {
        QString f[5];
        SplitInto5Fields(QString::fromUtf8(c.parameter), u'*', f[0], f[1], f[2], f[3], f[4]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(f[i], QString::fromUtf8(c.fields[i])) << c.parameter << " field " << i;
    }
}
