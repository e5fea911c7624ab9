// A button's list built the way an author builds it (the loop and condition dialogs, the action
// dialog filled from the "Sestavit akci" menu and its prompts, names put in through the insert-
// name menu), saved into a test and played in the player: what the author typed is what runs.
#include "../engine/BehTestu.h"
#include "Akce.h"
#include "FalesneDialogy.h"
#include "JadroBezOkna.h"
#include "MenuSestaveniAkce.h"
#include "PopisStranky.h"
#include "QtPrinters.h"
#include "TestWriter.h"
#include "b_napis.h"
#include "b_tlacitko.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgVstupUnit.h"
#include "test_akce_fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Klikni(QWidget* w, const char* jmeno)
{
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(jmeno));
    ASSERT_NE(b, nullptr) << jmeno;
    QTest::mouseClick(b, Qt::LeftButton);
}

QLineEdit* Radek(QWidget* w, const char* jmeno) { return w->findChild<QLineEdit*>(QString::fromLatin1(jmeno)); }

// In the open action dialog: "Sestavit akci", the command, its prompt answered, then OK.
void SestavPresMenu(TdlgEditaceAkce* d, const char* polozka, const QString& napsat)
{
    Klikni(d, "btnSestavitAkci");
    ASSERT_NE(MenuSestaveniAkce(), nullptr);
    FalesneDialogy vstup;
    if (!napsat.isNull()) {
        vstup.Odpovez<TdlgVstup>([napsat](TdlgVstup& v) {
            QTest::keyClicks(v.Edit(), napsat);
            QTest::keyClick(v.Edit(), Qt::Key_Return);
        });
    }
    QAction* a = NajdiPolozkuMenu(MenuSestaveniAkce(), QString::fromLatin1(polozka));
    ASSERT_NE(a, nullptr) << polozka;
    a->trigger();
    EXPECT_EQ(vstup.Zodpovezeno, napsat.isNull() ? 0 : 1);
    Klikni(d, "OKBtn");
}

// A right-button press in an expression line and a name picked from the insert-name menu.
void VlozJmeno(QLineEdit* e, const char* jmeno)
{
    QTest::mouseClick(e, Qt::RightButton);
    QAction* a = NajdiPolozkuMenu(MenuSeznamuKomponent(), QString::fromLatin1(jmeno));
    ASSERT_NE(a, nullptr) << jmeno;
    a->trigger();
}

} // namespace

TEST(AkceBeh, ALoopAConditionAndAssignmentsBuiltInTheEditorRunInThePlayer)
{
    TJadroBezOkna kontext;
    TbaseButton tlacitko;
    tlacitko.setObjectName(QStringLiteral("Tlacitko1"));
    TbaseLabel napis;
    napis.setObjectName(QStringLiteral("Napis1"));
    TPopisStranky stranka;
    stranka.Jmeno = QStringLiteral("Stranka1");
    stranka.Komponenty = {PopisKomponenty(tlacitko, QStringLiteral("btn")),
                          PopisKomponenty(napis, QStringLiteral("lbl"))};
    stranka.Promenne = {{QStringLiteral("BODY"), TypCislo}, {QStringLiteral("POCET"), TypCislo}};

    TAkceEditor editor;
    editor.Stranka = &stranka;
    editor.NactiStromAkci(TAkceList());
    editor.show();

    FalesneDialogy dialogy;
    // "Opakuj dokud POCET<3", the variable's name picked from the menu.
    dialogy.Odpovez<TdlgEditaceCyklu>([](TdlgEditaceCyklu& d) {
        d.findChild<QRadioButton*>(QStringLiteral("rdbTypCyklu_while"))->click();
        VlozJmeno(Radek(&d, "edtLeva"), "POCET");
        d.findChild<QComboBox*>(QStringLiteral("edtOperator"))->setCurrentText(QStringLiteral("<"));
        QTest::keyClicks(Radek(&d, "edtPrava"), QStringLiteral("3"));
        Klikni(&d, "OKBtn");
    });
    editor.Akce(QStringLiteral("Action_NovyCyklus"))->trigger();

    // Into its body: POCET grows by one ("Zvětši hodnotu").
    dialogy.Odpovez<TdlgEditaceAkce>([](TdlgEditaceAkce& d) { SestavPresMenu(&d, "incprom__POCET_R", QStringLiteral("1")); });
    editor.Akce(QStringLiteral("Action_PridejAkci"))->trigger();

    // After the loop's end: "Když POCET=3".
    editor.Strom()->NastavVyber({2}, 2);
    dialogy.Odpovez<TdlgEditacePodminky>([](TdlgEditacePodminky& d) {
        QTest::keyClicks(Radek(&d, "edtLeva"), QStringLiteral("POCET"));
        d.findChild<QComboBox*>(QStringLiteral("edtOperator"))->setCurrentText(QStringLiteral("="));
        QTest::keyClicks(Radek(&d, "edtPrava"), QStringLiteral("3"));
        Klikni(&d, "OKBtn");
    });
    editor.Akce(QStringLiteral("Action_NovaPodminka"))->trigger();

    // Its body: a new text with quotes in it, then the button hides itself.
    dialogy.Odpovez<TdlgEditaceAkce>([](TdlgEditaceAkce& d) { SestavPresMenu(&d, "nasttext_Napis1_TEXT_S", QStringLiteral("Hotovo 'ano'")); });
    editor.Akce(QStringLiteral("Action_PridejAkci"))->trigger();
    dialogy.Odpovez<TdlgEditaceAkce>([](TdlgEditaceAkce& d) { SestavPresMenu(&d, "prir_Tlacitko1_VIDITELNE_N", QString()); });
    editor.Akce(QStringLiteral("Action_PridejAkci"))->trigger();

    EXPECT_EQ(dialogy.Zodpovezeno, 5);
    TAkceList akce;
    editor.UlozStromAkci(akce);
    EXPECT_EQ(Tvar(akce), QStringLiteral("0cyklw:POCET<3 | 1prir:POCET:=POCET+1 | 0kcykl | 0podmp:POCET=3 | "
                                         "1prir:Napis1.TEXT:='Hotovo \\'ano\\'' | 1prir:Tlacitko1.VIDITELNE:='N' | "
                                         "0kpodm"));

    testwriter::Test t;
    testwriter::Page p;
    p.Name = QStringLiteral("Stranka1");
    testwriter::Label l;
    l.Name = QStringLiteral("Napis1");
    l.Text = QStringLiteral("start");
    testwriter::Button b;
    b.Name = QStringLiteral("Tlacitko1");
    b.Actions = akce;
    p.Components = {testwriter::LabelRecord(l), testwriter::ButtonRecord(b)};
    t.Pages = {p};
    t.Variables = {testwriter::Variable::Cislo(QStringLiteral("POCET"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,Stranka1,-1,-1")};
    QTemporaryDir dir;
    const QString cesta = testwriter::WriteTst(t, dir.path(), QStringLiteral("test"));

    BehTestu beh;
    beh.Spust(cesta, {
                         [&] { beh.Klikni(QStringLiteral("Tlacitko1")); },
                         [&] {
                             EXPECT_EQ(beh.Cislo(QStringLiteral("POCET")), 3);
                             EXPECT_EQ(beh.Text(QStringLiteral("Napis1")), QStringLiteral("Hotovo 'ano'"));
                             EXPECT_FALSE(beh.Tlacitko(QStringLiteral("Tlacitko1"))->isVisible());
                         },
                     });
    EXPECT_EQ(beh.Zpravy, QStringList());
}
