// The "Sestavit akci" menu and the insert-name menu: what they offer for a page, what each command
// builds (through its prompt) and what lands in the action dialog or at the caret.
#include "MenuSestaveniAkce.h"
#include "MessageCatcher.h"
#include "PopisStranky.h"
#include "QtPrinters.h"
#include "Texty.h"
#include "b_napis.h"
#include "b_tlacitko.h"
#include "dlgEditaceAkceUnit.h"
#include "KontrolaOrezani.h"
#include "dlgVstupUnit.h"
#include "qxEdit.h"
#include "test_akce_fixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TPopisKomponenty Komponenta(const char* jmeno, const char* druh, const char* vlastnosti, const char* typy)
{
    return {QString::fromUtf8(jmeno), QString::fromUtf8(druh),
            QString::fromUtf8(vlastnosti).split(u' ', Qt::SkipEmptyParts), QString::fromUtf8(typy)};
}

// A page with a real button and label (their models publish the properties) and a countdown,
// options and a random number described as their kinds publish them.
TPopisStranky Stranka()
{
    // The button and label are real widgets whose models supply the published properties through
    // PopisKomponenty. Both go out of scope when Stranka returns, while every test uses the
    // returned description afterwards.
    TbaseButton tlacitko;
    // The object names become the component names the menus show. The lower-case "napis" checks
    // that the menu sorts names without regard to case, between "Moznosti1" and "Tlacitko1".
    tlacitko.setObjectName(QStringLiteral("Tlacitko1"));
    TbaseLabel napis;
    napis.setObjectName(QStringLiteral("napis"));
    TPopisStranky s;
    s.Jmeno = QStringLiteral("Stranka1");
    s.Komponenty.push_back(PopisKomponenty(tlacitko, QStringLiteral("btn")));
    s.Komponenty.push_back(PopisKomponenty(napis, QStringLiteral("lbl")));
    // The property names and the type string are given in the same order, one type letter per
    // property: here ten names and the ten letters "RRIIBBBIII". Budik1 is the page's only
    // countdown. That is why the insert menu of the countdown field below lists just "Budik1".
    s.Komponenty.push_back(
        Komponenta("Budik1", "bud", "cas caslimit procent sirka bezici viditelne prozrazene vyska x y", "RRIIBBBIII"));
    s.Komponenty.push_back(Komponenta("Moznosti1", "moz", "body nadpis povolene prozrazene sirka viditelne vyska x y",
                                      "ISBBIBIII"));
    // The leading underscore sorts "_Obr" before every letter. It has no TEXT or POVOLENE
    // property, and its submenu below offers only placement, size and visibility.
    s.Komponenty.push_back(Komponenta("_Obr", "img", "sirka viditelne vyska x y pocetkroku", "IBIIII"));
    // Every property of this kind is typed "R". Its submenu, checked below, holds only the
    // interval-limits command.
    s.Komponenty.push_back(Komponenta("Cislo", "nhc", "cislo od do", "RRR"));
    // Three variables, one of each type. The menus below offer a text variable only "set value",
    // while the whole-number POCET also gets increase and decrease.
    s.Promenne = {{QStringLiteral("BODY"), TypCislo}, {QStringLiteral("JMENO"), TypText},
                  {QStringLiteral("POCET"), TypCeleCislo}};
    return s;
}

// Flattens only the top level of a menu into captions, with "|" standing for each separator. A
// menu's whole layout, order included, then compares as one list.
QStringList Titulky(QMenu* menu)
{
    QStringList t;
    for (QAction* a : menu->actions())
        t << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return t;
}

// Returns the submenu of the first action whose text matches exactly, trailing blanks and tabs
// included. It returns nullptr when nothing matches, and also when the matching action has no
// submenu.
QMenu* Podmenu(QMenu* menu, const QString& titulek)
{
    for (QAction* a : menu->actions())
        if (a->text() == titulek)
            return a->menu();
    return nullptr;
}

} // namespace

// Each case runs one menu item through both steps. VstupPrikazu tells which prompt kind the item
// needs and fills in its question. SestavAkci turns the typed text into an action code and a
// parameter. Items whose kind is TVstupPrikazu::Zadny get an empty question and ignore the typed
// text.
TEST(AkceMenu, CommandsBuildTheirActions)
{
    struct Pripad {
        TPolozkaMenu polozka;
        // The text typed into the prompt. The expected question follows, and it is empty when the
        // item has no prompt.
        const char* napsano;
        TVstupPrikazu vstup;
        const char* otazka;
        const char* kod;
        const char* parametr;
    };
    // Builds an item from its four parts in the order JmenoPolozky joins them, as the checks at
    // the end show.
    const auto P = [](const char* o, const char* c, const char* v, const char* t) {
        return TPolozkaMenu{QString::fromUtf8(o), QString::fromUtf8(c), QString::fromUtf8(v), QString::fromUtf8(t)};
    };
    // These cases show the worked rules. A typed text becomes a quoted literal with its inner
    // quotes backslash-escaped, so "Řekl 'ne'" becomes 'Řekl \'ne\''. A real number is rewritten,
    // so "2,50" becomes "2,5", while "0,25" and "-3" stay as they are. Moving left subtracts from
    // X and moving down adds to Y. The commands "zald" and "zapd" build the codes "zazu" and
    // "zapz", unlike the others, which keep their command code.
    const Pripad pripady[] = {
        {P("prir", "_Obr", "VIDITELNE", "A"), "", TVstupPrikazu::Zadny, "", "prir", "_Obr.VIDITELNE:='A'"},
        {P("prir", "Budik1", "BEZICI", "N"), "", TVstupPrikazu::Zadny, "", "prir", "Budik1.BEZICI:='N'"},
        {P("posundoleva", "Tlacitko1", "X", "I"), "10", TVstupPrikazu::CeleCislo2,
         "Posunout komponentu 'Tlacitko1' doleva o:", "prir", "Tlacitko1.X:=Tlacitko1.X-10"},
        {P("posundolu", "Tlacitko1", "Y", "I"), "5", TVstupPrikazu::CeleCislo2, "Posunout komponentu 'Tlacitko1' dolů o:",
         "prir", "Tlacitko1.Y:=Tlacitko1.Y+5"},
        {P("nastkompsirka", "Tlacitko1", "SIRKA", "I"), "120", TVstupPrikazu::CeleCislo,
         "Nová šířka komponenty 'Tlacitko1':", "prir", "Tlacitko1.SIRKA:=120"},
        {P("nasttext", "napis", "TEXT", "S"), "Řekl 'ne'", TVstupPrikazu::Retezec, "Nový text pro komp. 'napis':", "prir",
         "napis.TEXT:='Řekl \\'ne\\''"},
        {P("nastnadpis", "Moznosti1", "NADPIS", "S"), "", TVstupPrikazu::Retezec, "Nový nadpis pro komp. 'Moznosti1':",
         "prir", "Moznosti1.NADPIS:=''"},
        {P("nastlimit", "Budik1", "CASLIMIT", "R"), "1,5", TVstupPrikazu::RealneCislo,
         "Nový časový limit pro budík 'Budik1':", "prir", "Budik1.CASLIMIT:=1,5"},
        {P("nastdolnimez", "Cislo", "OD", "R"), "-3", TVstupPrikazu::RealneCislo, "Nová dolní mez", "prir",
         "Cislo.OD:=-3"},
        {P("nastprom", "", "JMENO", "S"), "abc", TVstupPrikazu::Retezec, "Nová hodnota proměnné JMENO:", "prir",
         "JMENO:='abc'"},
        {P("nastprom", "", "BODY", "R"), "2,50", TVstupPrikazu::RealneCislo, "Nová hodnota proměnné BODY:", "prir",
         "BODY:=2,5"},
        {P("incprom", "", "POCET", "I"), "1", TVstupPrikazu::CeleCislo, "Zvětši hodnotu proměnné POCET o:", "prir",
         "POCET:=POCET+1"},
        {P("decprom", "", "BODY", "R"), "0,25", TVstupPrikazu::RealneCislo, "Zmenši hodnotu proměnné BODY o:", "prir",
         "BODY:=BODY-0,25"},
        {P("zakaz", "", "", ""), "", TVstupPrikazu::Zadny, "", "zakaz", ""},
        {P("bodyc", "", "", "Budik1"), "", TVstupPrikazu::Zadny, "", "bodyc", "Budik1"},
        {P("kon", "", "", "S"), "Dalsi", TVstupPrikazu::Retezec, "Název konce stránky:", "kon", "Dalsi"},
        {P("zald", "", "", "S"), "denik", TVstupPrikazu::Retezec, "Název souboru deníku:", "zazu", "denik"},
        {P("zapd", "", "", "S"), "Hotovo [BODY]", TVstupPrikazu::Retezec, "Text pro zápis do deníku:", "zapz",
         "Hotovo [BODY]"},
    };
    // Each failure is labelled with the case's expected parameter so the cases can be told apart.
    // The ASSERT ends the whole test at the first build that fails, since kod and parametr would
    // then hold nothing to compare.
    for (const Pripad& p : pripady) {
        QString otazka, kod, parametr, chyba;
        EXPECT_EQ(VstupPrikazu(p.polozka, otazka), p.vstup) << p.parametr;
        EXPECT_EQ(otazka, QString::fromUtf8(p.otazka)) << p.parametr;
        ASSERT_TRUE(SestavAkci(p.polozka, QString::fromUtf8(p.napsano), kod, parametr, chyba)) << p.parametr;
        EXPECT_EQ(kod, QString::fromUtf8(p.kod));
        EXPECT_EQ(parametr, QString::fromUtf8(p.parametr));
    }
    // On text that is not a number of the prompt's kind, SestavAkci returns false and fills chyba
    // with the message shown to the user, which quotes the typed text.
    QString kod, parametr, chyba;
    EXPECT_FALSE(SestavAkci(P("nastkompsirka", "T", "SIRKA", "I"), QStringLiteral("12a"), kod, parametr, chyba));
    EXPECT_EQ(chyba, QStringLiteral("'12a' není celé číslo!"));
    EXPECT_FALSE(SestavAkci(P("nastcas", "B", "CAS", "R"), QStringLiteral("x"), kod, parametr, chyba));
    EXPECT_EQ(chyba, QStringLiteral("'x' není reálné číslo!"));
    // Empty parts leave their underscores in place. For example "bodyc", "", "" and "Budik1" give
    // "bodyc___Budik1". The later tests look items up by exactly these names.
    EXPECT_EQ(P("prir", "_Obr", "VIDITELNE", "A").JmenoPolozky(), QStringLiteral("prir__Obr_VIDITELNE_A"));
    EXPECT_EQ(P("bodyc", "", "", "Budik1").JmenoPolozky(), QStringLiteral("bodyc___Budik1"));
    EXPECT_EQ(P("nastprom", "", "JMENO", "S").JmenoPolozky(), QStringLiteral("nastprom__JMENO_S"));
}

// ZobrazMenuSestaveniAkce builds the menu and returns while the menu stays alive, so
// MenuSestaveniAkce can fetch it afterwards for inspection.
TEST(AkceMenu, TheActionMenuOffersThePagesComponentsPageAndVariables)
{
    const TPopisStranky s = Stranka();
    TdlgEditaceAkce dlg;
    ZobrazMenuSestaveniAkce(QPoint(0, 0), &s, false, &dlg);
    QMenu* menu = MenuSestaveniAkce();
    ASSERT_NE(menu, nullptr);
    // Components by name without regard to case, then the page and the variables.
    EXPECT_EQ(Titulky(menu), (QStringList{"_Obr", "Budik1", "Cislo", "Moznosti1", "napis", "Tlacitko1", "|", "Stránka",
                                          "Proměnné"}));
    // Submenus follow what each component kind publishes. The button has a text and an enabled
    // state, so it gets "Změň text" and "Povol"/"Zakaž". The countdown gets its limit, time and
    // start/stop groups.
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Tlacitko1"))),
              (QStringList{"Změň umístění", "Změň velikost", "|", "Změň text", "|", "Povol", "Zakaž", "|", "Ukaž",
                           "Schovej"}));
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("_Obr"))),
              (QStringList{"Změň umístění", "Změň velikost", "|", "Ukaž", "Schovej"}));
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Budik1"))),
              (QStringList{"Změň umístění", "Změň velikost", "|", "Nastav časový limit", "Nastav aktuální čas", "|",
                           "Spusť", "Zastav", "|", "Ukaž", "Schovej"}));
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Cislo"))), (QStringList{"Změň meze intervalu"}));
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Stránka"))),
              (QStringList{"Zakaž odpovídat na stránce", "Povol odpovídat na stránce", "|", "Prozraď odpovědi", "|",
                           "Přičti body za stránku", "Přičti body za stránku dle času", "|", "Založ nový deník",
                           "Zapiš text do deníku", "Zapiš výsledky do deníku", "|", "Konec stránky", "Volání stránky"}));
    // Variables sit one level deeper, in a submenu per variable under "Proměnné".
    EXPECT_EQ(Titulky(Podmenu(Podmenu(menu, QStringLiteral("Proměnné")), QStringLiteral("JMENO"))),
              QStringList{"Nastav hodnotu"});
    EXPECT_EQ(Titulky(Podmenu(Podmenu(menu, QStringLiteral("Proměnné")), QStringLiteral("POCET"))),
              (QStringList{"Nastav hodnotu", "Zvětši hodnotu", "Zmenši hodnotu"}));
    // NajdiPolozkuMenu finds items at any depth by the name JmenoPolozky gives. Here it finds the
    // POCET increment two levels down and the points-by-time entry of the page submenu.
    EXPECT_NE(NajdiPolozkuMenu(menu, QStringLiteral("incprom__POCET_I")), nullptr);
    EXPECT_NE(NajdiPolozkuMenu(menu, QStringLiteral("bodyc___Budik1")), nullptr);

    // In the page's own list the page submenu ends with the results; without countdowns and
    // variables their submenus are disabled.
    TPopisStranky prazdna;
    // An empty page with the third argument true. There are no components, but the separator that
    // would follow them still opens the menu.
    ZobrazMenuSestaveniAkce(QPoint(0, 0), &prazdna, true, &dlg);
    menu = MenuSestaveniAkce();
    EXPECT_EQ(Titulky(menu), (QStringList{"|", "Stránka", "Proměnné"}));
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Stránka"))).back(), QStringLiteral("Zapiš výsledky do deníku"));
    // Submenus with nothing to name are disabled rather than left out: the variables, and the
    // points-by-countdown entry when the page has no countdown.
    EXPECT_FALSE(Podmenu(menu, QStringLiteral("Proměnné"))->isEnabled());
    EXPECT_FALSE(Podmenu(Podmenu(menu, QStringLiteral("Stránka")), QStringLiteral("Přičti body za stránku dle času"))
                     ->isEnabled());
}

// The full path: a click on btnSestavitAkci opens the menu. Triggering an item shows a TdlgVstup
// prompt, which MessageCatcher answers through the registered handler. The built action is then
// written into the dialog's fields.
TEST(AkceMenu, ACommandFillsTheActionDialogThroughItsPrompt)
{
    MessageCatcher zpravy;
    const TPopisStranky s = Stranka();
    TdlgEditaceAkce dlg;
    dlg.Stranka = &s;
    dlg.show();
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnSestavitAkci")), Qt::LeftButton);
    ASSERT_NE(MenuSestaveniAkce(), nullptr);
    // The handler must be registered before trigger(), because the prompt appears while trigger()
    // runs. The handler types the answer and presses Return to close it.
    zpravy.Odpovez<TdlgVstup>([](TdlgVstup& v) {
        EXPECT_EQ(v.windowTitle(), Texty::sVstupCelehoCisla);
        EXPECT_EQ(v.Otazka(), QStringLiteral("Posunout komponentu 'Tlacitko1' doleva o:"));
        QTest::keyClicks(v.Edit(), QStringLiteral("10"));
        QTest::keyClick(v.Edit(), Qt::Key_Return);
    });
    NajdiPolozkuMenu(MenuSestaveniAkce(), QStringLiteral("posundoleva_Tlacitko1_X_I"))->trigger();
    // A "prir" parameter is split at its ":=" into the variable line and the expression line. So
    // "Tlacitko1.X:=Tlacitko1.X-10" fills "Tlacitko1.X" and "Tlacitko1.X-10".
    EXPECT_EQ(dlg.findChild<QComboBox*>(QStringLiteral("edtAkce"))->currentData().toString(), QStringLiteral("prir"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtPromenna"))->text(), QStringLiteral("Tlacitko1.X"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtVyraz"))->text(), QStringLiteral("Tlacitko1.X-10"));
    // The used menu is freed by a deferred delete. Processing those events clears
    // MenuSestaveniAkce, so each later call below builds a fresh menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MenuSestaveniAkce(), nullptr);

    // A width that is no whole number (pasted: typing refuses the letter): the message, and the
    // dialog stays as it was.
    ZobrazMenuSestaveniAkce(QPoint(0, 0), &s, false, &dlg);
    zpravy.Odpovez<TdlgVstup>([](TdlgVstup& v) {
        // insert() goes around the per-key filter the way a paste does, so "12a" reaches OK. The
        // message comes from the build, and the expression line keeps its earlier value.
        v.Edit()->insert(QStringLiteral("12a"));
        QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    NajdiPolozkuMenu(MenuSestaveniAkce(), QStringLiteral("nastkompsirka_Tlacitko1_SIRKA_I"))->trigger();
    EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("'12a' není celé číslo!")});
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtVyraz"))->text(), QStringLiteral("Tlacitko1.X-10"));

    // "Storno" in a text prompt changes nothing either.
    ZobrazMenuSestaveniAkce(QPoint(0, 0), &s, false, &dlg);
    zpravy.Odpovez<TdlgVstup>([](TdlgVstup& v) {
        QTest::keyClicks(v.Edit(), QStringLiteral("novy"));
        QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("StornoBtn")), Qt::LeftButton);
    });
    NajdiPolozkuMenu(MenuSestaveniAkce(), QStringLiteral("nasttext_napis_TEXT_S"))->trigger();
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtPromenna"))->text(), QStringLiteral("Tlacitko1.X"));

    // A command without a prompt, then OK in the dialog.
    ZobrazMenuSestaveniAkce(QPoint(0, 0), &s, false, &dlg);
    // This item needs no prompt, so no handler is registered before it.
    NajdiPolozkuMenu(MenuSestaveniAkce(), QStringLiteral("prir__Obr_VIDITELNE_A"))->trigger();
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // A result of 1 means the dialog was accepted. Its Parametr then holds the fields joined back
    // into the stored form.
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.Parametr, QStringLiteral("_Obr.VIDITELNE:='A'"));
    // Three prompts and the one message.
    EXPECT_EQ(zpravy.Zodpovezeno, 4);
}

// A right click on an edit line opens MenuSeznamuKomponent. Group captions carry three trailing
// blanks, and property items show the name and a tab before the type. Triggering an item inserts
// the name at the caret and moves the caret past it: "A+B" with the caret at 2 becomes "A+POCETB"
// with the caret at 2+5=7.
TEST(AkceMenu, TheInsertNameMenuPutsTheNameAtTheCaret)
{
    const TPopisStranky s = Stranka();
    TdlgEditaceAkce dlg;
    dlg.Stranka = &s;
    dlg.show();
    auto* vyraz = dlg.findChild<QLineEdit*>(QStringLiteral("edtVyraz"));
    vyraz->setText(QStringLiteral("A+B"));
    vyraz->setCursorPosition(2);
    QTest::mouseClick(vyraz, Qt::RightButton);
    QMenu* menu = MenuSeznamuKomponent();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Titulky(menu), (QStringList{"_Obr   ", "Budik1   ", "Cislo   ", "Moznosti1   ", "napis   ",
                                          "Tlacitko1   ", "|", "Stranka1   ", "|", "Proměnná   "}));
    // Property names appear in upper case, and the "R" type is shown as a number.
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Cislo   "))),
              (QStringList{"CISLO \t(číselná)", "OD \t(číselná)", "DO \t(číselná)"}));
    // The page entry lists only the page's own BODY, not the page variables, which are under
    // "Proměnná".
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Stranka1   "))), QStringList{"BODY \t(číselná)"});
    EXPECT_EQ(Titulky(Podmenu(menu, QStringLiteral("Proměnná   "))),
              (QStringList{"BODY \t(číselná)", "JMENO \t(textová)", "POCET \t(číselná)"}));
    NajdiPolozkuMenu(menu, QStringLiteral("POCET"))->trigger();
    EXPECT_EQ(vyraz->text(), QStringLiteral("A+POCETB"));
    EXPECT_EQ(vyraz->cursorPosition(), 7);

    // A component's property, and the countdown names of the countdown field.
    vyraz->setCursorPosition(0);
    QTest::mouseClick(vyraz, Qt::RightButton);
    // A component property is inserted qualified by the component name, here at the start of the
    // line.
    NajdiPolozkuMenu(MenuSeznamuKomponent(), QStringLiteral("Tlacitko1.VIDITELNE"))->trigger();
    EXPECT_EQ(vyraz->text(), QStringLiteral("Tlacitko1.VIDITELNEA+POCETB"));
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("edtAkce"));
    // Choosing the "bodyc" action uses edtOmezovac as the countdown field. Its right-click menu is
    // flat and lists only countdown names, without padding.
    combo->setCurrentIndex(combo->findData(QStringLiteral("bodyc")));
    auto* budik = dlg.findChild<QLineEdit*>(QStringLiteral("edtOmezovac"));
    // The line is cleared so that the inserted name makes up its whole text.
    budik->clear();
    QTest::mouseClick(budik, Qt::RightButton);
    EXPECT_EQ(Titulky(MenuSeznamuKomponent()), QStringList{"Budik1"});
    NajdiPolozkuMenu(MenuSeznamuKomponent(), QStringLiteral("Budik1"))->trigger();
    EXPECT_EQ(budik->text(), QStringLiteral("Budik1"));
}

// Each prompt's line is typed as the prompt's kind: a number prompt refuses a letter as it is
// typed, not after OK. A pasted text that is no number is refused by OK, whether OK is clicked
// (the line's own check) or Enter is pressed (the command's check), with one message either way.
TEST(AkceMenu, ThePromptsTakeOnlyWhatTheirKindHolds)
{
    // Each row gives a prompt kind, what is typed key by key, and what the line must then hold. A
    // whole number keeps the minus sign and digits but refuses letters, "." and ",". A real number
    // takes "," as its decimal mark. A text keeps everything.
    struct Pripad {
        const char* popis;
        std::function<TdlgVstup*()> vytvor;
        const char* napsat;
        const char* text;
    } pripady[] = {
        {"whole number", [] { return new TdlgVstupInteger; }, "-1a2.5", "-125"},
        {"whole number, two-line question", [] { return new TdlgVstupInteger2; }, "3x0,", "30"},
        {"real number", [] { return new TdlgVstupReal; }, "2,5kg", "2,5"},
        {"text", [] { return new TdlgVstupString; }, "a1,.x", "a1,.x"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The unique_ptr frees each prompt at the end of its iteration. Showing it and focusing
        // the line lets the simulated keys reach the line.
        std::unique_ptr<TdlgVstup> v(p.vytvor());
        v->show();
        v->Edit()->setFocus();
        QTest::keyClicks(v->Edit(), QString::fromUtf8(p.napsat));
        EXPECT_EQ(v->Text(), QString::fromUtf8(p.text));
    }

    MessageCatcher zpravy;
    const TPopisStranky s = Stranka();
    TdlgEditaceAkce dlg;
    dlg.Stranka = &s;
    dlg.show();
    // The same refused text is confirmed once by clicking OK and once by Return. The messages are
    // cleared before each run, so each run must yield exactly one.
    for (bool mysi : {true, false}) {
        SCOPED_TRACE(mysi ? "OK clicked" : "Enter");
        zpravy.Messages.clear();
        ZobrazMenuSestaveniAkce(QPoint(0, 0), &s, false, &dlg);
        zpravy.Odpovez<TdlgVstup>([mysi](TdlgVstup& v) {
            v.Edit()->setFocus();
            // insert() goes around the per-key filter, so "7b" reaches the confirmation step.
            v.Edit()->insert(QStringLiteral("7b"));
            if (mysi)
                QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
            else
                QTest::keyClick(v.Edit(), Qt::Key_Return);
        });
        NajdiPolozkuMenu(MenuSestaveniAkce(), QStringLiteral("nastkompvyska_Tlacitko1_VYSKA_I"))->trigger();
        EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("'7b' není celé číslo!")});
        // Nothing was built, so the expression line of the fresh dialog stays empty.
        EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("edtVyraz"))->text(), QString());
    }
}

// The two-line question of the six position and move commands is shown whole: both lines, the
// accents of the first included, inside the prompt.
TEST(AkceMenu, TheTwoLineQuestionIsShownWhole)
{
    // The six questions contain a "%s" placeholder. Replacing it with a long name widens the first
    // line, which checks the wrapping.
    for (const QString* otazka : {&Texty::sQLevyOkraj, &Texty::sQHorniOkraj, &Texty::sQDoleva, &Texty::sQDoprava,
                                  &Texty::sQNahoru, &Texty::sQDolu}) {
        const QString text = QString(*otazka).replace(QStringLiteral("%s"), QStringLiteral("EditacniRadek12"));
        SCOPED_TRACE(text.toStdString());
        TdlgVstupInteger2 v;
        v.NastavOtazku(text);
        v.show();
        // Processing events lets the layout settle before any geometry is read.
        QCoreApplication::processEvents();
        auto* lbl = v.findChild<QLabel*>(QStringLiteral("lblOtazka"));
        ASSERT_NE(lbl, nullptr);
        // heightForWidth gives the height the wrapped text needs at the label's current width. A
        // label at least that tall shows the whole question.
        EXPECT_GE(lbl->height(), lbl->heightForWidth(lbl->width())) << "the question is cut";
        // Nor is its second line drawn under the edit line ("okraje" read "okraie").
        const QStringList nalezy = TKontrolaOrezani::ZkontrolujOkno(&v);
        EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(u'\n').toStdString() << " label " << lbl->geometry().y() << "+"
                                      << lbl->height() << " edit " << v.Edit()->geometry().y();
        // The label's rectangle is mapped into the prompt's coordinates before the containment
        // check.
        const QRect vDialogu(lbl->mapTo(&v, QPoint(0, 0)), lbl->size());
        EXPECT_TRUE(v.rect().contains(vDialogu)) << "the question lies outside the prompt";
        EXPECT_GE(v.width(), 279);
        EXPECT_GE(v.height(), 111);
    }
}
