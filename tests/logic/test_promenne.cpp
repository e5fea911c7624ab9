// The editor's variables: the binding of the shared operations to the editor's list, the rules
// of the variables window (rows, headers, its commands by mode, level, open test and row), its
// two dialogs driven as the author would, and the window following a run inside the editor.
#include "../engine/BehTestu.h"
#include "FakeEditorContext.h"
#include "KindFixtures.h"
#include "KontrolaOrezani.h"
#include "MessageCatcher.h"
#include "TestFixtures.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_vyrazy_ciselne.h"
#include "b_vyrazy_retezcove.h"
#include "d_promenne.h"
#include "dlgPromenneUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "qxEdit.h"

#include "test_akce_fixtures.h"
#include "QtPrinters.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The window active with its grid focused, so that its keys reach its commands.
void Aktivuj(TfrmSeznamPromennych& okno)
{
    // Makes the window the application's active window, so that key clicks sent to its grid reach
    // the window's commands as they would for the author.
    QApplication::setActiveWindow(&okno);
    // The grid is the widget every test here sends its key and mouse clicks to.
    okno.StringGridPromenne()->setFocus();
}

// Reads the display text of one cell of the window's model; the tests use column 0 for the name
// and column 2 for the value.
QString Bunka(const TfrmSeznamPromennych& okno, int radek, int sloupec)
{
    return okno.Model()->index(radek, sloupec).data().toString();
}

} // namespace

// ---- the binding ----

TEST(EditorVariables, CurrentValueSettersRefuseTheOtherTypeAndIgnoreMissingNames)
{
    // The core already holds "BODY", so the two variables added here sit beside it.
    TJadroBezOkna editor;
    PridejPromennou(editor.Dokument(), QStringLiteral("t"), TypText);
    PridejPromennou(editor.Dokument(), QStringLiteral("n"), TypCislo);
    // The variable was added as "t" but is set as "T", and both setters and `Najdi` are expected
    // to find it whatever the letter case.
    NastavTextovouHodnotu(editor.Dokument().Promenne(), QStringLiteral("T"), QStringLiteral("ahoj"));
    NastavCiselnouHodnotu(editor.Dokument().Promenne(), QStringLiteral("n"), 2.5L);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"T")->Text, QStringLiteral("ahoj"));
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"N")->Cislo, 2.5L);
    // If the setter returns without throwing, `ADD_FAILURE` records the miss; the catch checks the
    // exact message, which names the variable as the caller spelled it.
    try {
        NastavTextovouHodnotu(editor.Dokument().Promenne(), QStringLiteral("n"), QStringLiteral("x"));
        ADD_FAILURE() << "a text into a number";
    } catch (const EqxPrirazeniError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Proměnná 'n' není typu text!"));
    }
    try {
        NastavCiselnouHodnotu(editor.Dokument().Promenne(), QStringLiteral("t"), 1);
        ADD_FAILURE() << "a number into a text";
    } catch (const EqxPrirazeniError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Proměnná 't' není číselná!"));
    }
    // A name the list does not know is left alone.
    NastavCiselnouHodnotu(editor.Dokument().Promenne(), QStringLiteral("nic"), 1);
    NastavTextovouHodnotu(editor.Dokument().Promenne(), QStringLiteral("nic"), QStringLiteral("x"));
    // `IndexPromenne` returning -1 shows that neither setter added the unknown name.
    EXPECT_EQ(IndexPromenne(editor.Dokument().Promenne(), QStringLiteral("nic")), -1);
}

TEST(EditorVariables, EveryChangeMarksTheTestChangedAndRemovingAllTakesBody)
{
    FakeEditorContext editor;
    // The test is opened before any change, the same way the window fixture starts.
    editor.Test().NastavOtevren(true);
    PridejPromennou(editor.Dokument(), QStringLiteral("a"), TypCislo);
    EXPECT_TRUE(editor.Dokument().JeZmenen());
    // Marking the document saved resets the changed flag, so each following step's own marking can
    // be seen on its own.
    editor.Dokument().OznacUlozeny();
    // An existing name changes nothing but still marks the test.
    NastavPocatecniCisloPromenne(editor.Dokument().Promenne(), QStringLiteral("a"), 3);
    // "A" collides with "a" regardless of case, so the type stays number and the initial value 3
    // survives; the only effect is the changed mark.
    PridejPromennou(editor.Dokument(), QStringLiteral("A"), TypText);
    EXPECT_TRUE(editor.Dokument().JeZmenen());
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"a")->Typ, TypCislo);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"a")->PocatecniCislo, 3);
    editor.Dokument().OznacUlozeny();
    ZrusPromennou(editor.Dokument(), QStringLiteral("a"));
    EXPECT_TRUE(editor.Dokument().JeZmenen());
    EXPECT_EQ(IndexPromenne(editor.Dokument().Promenne(), QStringLiteral("a")), -1);
    // After removing all, the count is zero, so "BODY" is gone too.
    ZrusVsechnyPromenne(editor.Dokument());
    EXPECT_EQ(editor.Dokument().Promenne().Count(), 0);
}

// Two open tests in one process, each in an editor core of its own: each document starts with
// its own "BODY", a variable defined in one is unknown to the other, and an expression or a new
// name is checked against its own document's variables only.
TEST(EditorVariables, TwoDocumentsInOneProcessKeepTheirOwnVariables)
{
    // Two separate cores, each with its own document and variable list.
    TJadroBezOkna a;
    TJadroBezOkna b;
    for (TJadroBezOkna* j : {&a, &b}) {
        const TPromenna* body = j->Dokument().Promenne().Najdi(u"body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Typ, TypCislo);
    }
    PridejPromennou(a.Dokument(), QStringLiteral("pocet"), TypCislo);
    PridejPromennou(b.Dokument(), QStringLiteral("jmeno"), TypText);
    // Setting "BODY" to 5 in `a` leaves `b`'s "BODY" at its initial 0.
    NastavPocatecniCisloPromenne(a.Dokument().Promenne(), QStringLiteral("BODY"), 5);
    EXPECT_EQ(b.Dokument().Promenne().Najdi(u"BODY")->PocatecniCislo, 0);
    EXPECT_EQ(IndexPromenne(b.Dokument().Promenne(), QStringLiteral("pocet")), -1);
    EXPECT_EQ(IndexPromenne(a.Dokument().Promenne(), QStringLiteral("jmeno")), -1);
    // `b` was only read after its core was built, so its changed flag must still be clear.
    EXPECT_FALSE(b.Dokument().JeZmenen()) << "an edit of one test leaves the other unchanged";

    // The expression checks are given only a list; "pocet+1" passes against `a`'s list and fails
    // against `b`'s, which has no "pocet".
    EXPECT_TRUE(KontrolaCiselnehoVyrazu(a.Dokument().Promenne(), QStringLiteral("pocet+1"), nullptr, nullptr));
    EXPECT_FALSE(KontrolaCiselnehoVyrazu(b.Dokument().Promenne(), QStringLiteral("pocet+1"), nullptr, nullptr));
    EXPECT_TRUE(KontrolaRetezcovehoVyrazu(b.Dokument().Promenne(), QStringLiteral("jmeno+'!'"), nullptr, nullptr));
    EXPECT_FALSE(KontrolaRetezcovehoVyrazu(a.Dokument().Promenne(), QStringLiteral("jmeno+'!'"), nullptr, nullptr));

    // A new variable's name is taken in one test and free in the other.
    for (TJadroBezOkna* j : {&a, &b}) {
        MessageCatcher zpravy;
        // Each dialog checks against its own document's list: "Pocet" collides with `a`'s "pocet"
        // regardless of case, so only the dialog of `b` accepts it, and the catcher takes `a`'s
        // refusal message.
        TdlgDefNovePromenne dlg(j->Dokument().Promenne());
        dlg.EditJmeno()->setText(QStringLiteral("Pocet"));
        EXPECT_EQ(dlg.Zkontroluj(), j == &b);
    }
}

// ---- the rules of the window ----

TEST(EditorVariables, CommandsFollowModeLevelOpenTestAndRow)
{
    // One row of the table: window mode, the level flag, whether a test is open, the selected
    // row's name (empty for none) and the expected command state.
    struct Pripad {
        const char* popis;
        int rezim;
        bool skrytaUrovni;
        bool otevren;
        const char* radek;
        TStavAkciPromennych cekano;
    };
    // Builds the expected state from nine flags in the struct's field order; the table writes them
    // as 0 and 1.
    auto S = [](bool nv, bool np, bool zv, bool zp, bool ev, bool ep, bool mv, bool mp, bool t) {
        return TStavAkciPromennych{nv, np, zv, zp, ev, ep, mv, mp, t};
    };
    // Reading the table: "BODY cannot go" differs from "a variable" only in the fourth flag, "no
    // test" in editing clears the second, fourth and sixth, and in a run the standard level
    // differs from expert only in the seventh.
    const Pripad pripady[] = {
        {"editing, a variable", rpEditace, true, true, "A", S(1, 1, 1, 1, 1, 1, 0, 0, 1)},
        {"editing, BODY cannot go", rpEditace, true, true, "BODY", S(1, 1, 1, 0, 1, 1, 0, 0, 1)},
        {"editing, no row", rpEditace, true, true, "", S(1, 1, 1, 1, 1, 1, 0, 0, 1)},
        {"editing, no test", rpEditace, false, false, "A", S(1, 0, 1, 0, 1, 0, 0, 0, 1)},
        {"run, expert", rpAktualniHodnoty, false, true, "A", S(0, 0, 0, 0, 0, 0, 1, 1, 0)},
        {"run, standard hides the change", rpAktualniHodnoty, true, true, "A", S(0, 0, 0, 0, 0, 0, 0, 1, 0)},
        {"run, no test", rpAktualniHodnoty, false, false, "A", S(0, 0, 0, 0, 0, 0, 1, 0, 0)},
    };
    // An empty `radek` becomes an empty name, which stands for no selected row.
    for (const Pripad& p : pripady)
        EXPECT_EQ(StavAkciPromennych(p.rezim, p.skrytaUrovni, p.otevren, QString::fromLatin1(p.radek)), p.cekano)
            << p.popis;
}

TEST(EditorVariables, RowsShowInitialOrCurrentValuesWithTheirHeadersAndColours)
{
    TJadroBezOkna editor;
    PridejPromennou(editor.Dokument(), QStringLiteral("jmeno"), TypText);
    NastavPocatecniTextPromenne(editor.Dokument().Promenne(), QStringLiteral("jmeno"), QStringLiteral("Eva"));
    PridejPromennou(editor.Dokument(), QStringLiteral("x"), TypCislo);
    NastavPocatecniCisloPromenne(editor.Dokument().Promenne(), QStringLiteral("x"), 1.5L);
    // `Cislo` is the current value, kept apart from the initial one, so the two views of the model
    // can be told apart: 1,5 initially, 7 now.
    editor.Dokument().Promenne().Najdi(u"X")->Cislo = 7;

    TPromenneModel m;
    m.ZobrazPocatecniHodnoty(editor.Dokument().Promenne());
    // Three rows: "BODY" from the core plus the two added, shown in the order BODY, JMENO, X with
    // names in upper case.
    ASSERT_EQ(m.rowCount(), 3);
    auto radek = [&](int r) {
        return QStringList{m.index(r, 0).data().toString(), m.index(r, 1).data().toString(),
                           m.index(r, 2).data().toString()};
    };
    EXPECT_EQ(radek(0), (QStringList{"BODY", "číslo", "0"}));
    EXPECT_EQ(radek(1), (QStringList{"JMENO", "text", "Eva"}));
    // 1.5 is shown with a decimal comma, "1,5".
    EXPECT_EQ(radek(2), (QStringList{"X", "číslo", "1,5"}));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Proměnná"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Typ"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Poč.hodnota"));
    // The name cell of the "JMENO" row is expected in green (0, 128, 0) and the value cell of the
    // "X" row in blue (0, 0, 255).
    EXPECT_EQ(m.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(m.index(2, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    // Only the "BODY" row's type cell has a background, and only in the initial-values view; after
    // the switch below it has none.
    EXPECT_TRUE(m.index(0, 1).data(Qt::BackgroundRole).isValid()) << "BODY stands out while editing";
    EXPECT_FALSE(m.index(2, 1).data(Qt::BackgroundRole).isValid());

    m.ZobrazAktualniHodnoty(editor.Dokument().Promenne());
    // Switching to current values relabels the third column and shows `Cislo`, so "X" now reads 7.
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Akt.hodnota"));
    EXPECT_EQ(m.index(2, 2).data().toString(), QStringLiteral("7"));
    EXPECT_FALSE(m.index(0, 1).data(Qt::BackgroundRole).isValid());
    // `IndexJmena` ignores letter case and returns -1 for a name the model lacks.
    EXPECT_EQ(m.IndexJmena(QStringLiteral("jMeNo")), 1);
    EXPECT_EQ(m.IndexJmena(QStringLiteral("nic")), -1);
}

TEST(EditorVariables, DefinitionDialogRefusesBadNamesTakenNamesAndBadNumbers)
{
    TJadroBezOkna editor;
    PridejPromennou(editor.Dokument(), QStringLiteral("Pocet"), TypCislo);
    // One attempt at the dialog: the typed name, the name being edited (empty for a new variable),
    // the type, the initial value and the single message expected.
    struct Pripad {
        QString jmeno;
        QString puvodni;
        int typ; // combo index: 0 number, 1 text
        QString hodnota;
        QString zprava; // empty = accepted
    };
    // The cases trace the rules: 32 letters pass and 33 fail; a leading digit, a non-ASCII letter
    // and an empty name fail; "POCET" and "body" collide regardless of case; and "1x" is refused
    // only as a number.
    const Pripad pripady[] = {
        {"a", "", 0, "0", ""},
        {"_x1", "", 1, "cokoli", ""},
        {QString(32, 'a'), "", 0, "1,5", ""},
        {QString(33, 'a'), "", 0, "0", QString("'%1' není platný identifikátor proměnné!").arg(QString(33, 'a'))},
        {"1a", "", 0, "0", "'1a' není platný identifikátor proměnné!"},
        {"čas", "", 0, "0", "'čas' není platný identifikátor proměnné!"},
        {"", "", 0, "0", "'' není platný identifikátor proměnné!"},
        {"POCET", "", 0, "0", "Proměnná jménem 'POCET' už existuje!"},
        {"body", "", 0, "0", "Proměnná jménem 'body' už existuje!"},
        // Editing: the shown name itself passes, another letter case of it does not.
        {"POCET", "POCET", 0, "2", ""},
        {"Pocet", "POCET", 0, "2", "Proměnná jménem 'Pocet' už existuje!"},
        {"a", "", 0, "1x", "'1x' není reálné číslo!"},
        {"a", "", 1, "1x", ""},
    };
    // A fresh catcher and dialog for each case, so no message or state carries over between cases.
    for (const Pripad& p : pripady) {
        MessageCatcher zpravy;
        TdlgDefNovePromenne dlg(editor.Dokument().Promenne());
        // `PuvodniJmeno` set to the shown name lets that exact spelling pass the uniqueness check
        // while editing.
        dlg.PuvodniJmeno = p.puvodni;
        dlg.EditJmeno()->setText(p.jmeno);
        dlg.ComboBoxTyp()->setCurrentIndex(p.typ);
        (p.typ == 0 ? static_cast<QLineEdit*>(dlg.EditPocReal()) : dlg.EditPocString())->setText(p.hodnota);
        EXPECT_EQ(dlg.Zkontroluj(), p.zprava.isEmpty()) << p.jmeno.toStdString();
        // A refused case must raise exactly its one message, and an accepted one none at all.
        EXPECT_EQ(zpravy.Messages, p.zprava.isEmpty() ? QStringList() : QStringList{p.zprava}) << p.jmeno.toStdString();
    }
}

TEST(EditorVariables, DefinitionDialogShowsTheFieldOfItsType)
{
    // An empty list is enough, since nothing here is checked against names.
    const TSeznamPromennych promenne;
    TdlgDefNovePromenne dlg(promenne);
    // The dialog is shown so that `isVisible` reflects which value field is displayed.
    dlg.show();
    EXPECT_EQ(dlg.ComboBoxTyp()->currentText(), QStringLiteral("číslo"));
    EXPECT_EQ(dlg.EditPocReal()->text(), QStringLiteral("0"));
    EXPECT_TRUE(dlg.EditPocReal()->isVisible());
    EXPECT_FALSE(dlg.EditPocString()->isVisible());
    // Choosing index 1 swaps the visible field from the number field to the text field.
    dlg.ComboBoxTyp()->setCurrentIndex(1);
    EXPECT_FALSE(dlg.EditPocReal()->isVisible());
    EXPECT_TRUE(dlg.EditPocString()->isVisible());
}

// ---- the window, as the author uses it ----

class VariablesWindowTest : public ::testing::Test {
protected:
    // The test is opened before the window is built, the window is put in editing mode, shown and
    // activated, so every test starts from an editable, focused list.
    void SetUp() override
    {
        editor.Test().NastavOtevren(true);
        okno = std::make_unique<TfrmSeznamPromennych>(editor);
        okno->NastavRezim(rpEditace);
        okno->show();
        Aktivuj(*okno);
    }
    // `editor` is declared before `okno`, so it is destroyed after the window that was built from
    // it.
    FakeEditorContext editor;
    std::unique_ptr<TfrmSeznamPromennych> okno;
    // The dialog answerer: `Odpovez` registers a handler for the next dialog of a type and
    // `Zodpovezeno` counts the handled ones.
    FalesneDialogy dialogy;
};

TEST_F(VariablesWindowTest, ANewVariableIsDefinedThroughItsDialogAndSelected)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Proměnné testu - editace"));
    const int sirkaObrazovky = QGuiApplication::primaryScreen()->geometry().width();
    // The expected size is 282 wide and 180 or 200 high, depending on whether the primary screen
    // is narrower than 1024.
    EXPECT_EQ(okno->size(), QSize(282, sirkaObrazovky < 1024 ? 180 : 200));
    EXPECT_TRUE(okno->ToolBar1()->isVisible());
    // The handler is registered before the key press that opens the dialog, and it fills in a text
    // variable through real key and mouse input.
    dialogy.Odpovez<TdlgDefNovePromenne>([](TdlgDefNovePromenne& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Definice nové proměnné"));
        QTest::keyClicks(d.EditJmeno(), QStringLiteral("Jmeno"));
        d.ComboBoxTyp()->setCurrentIndex(1);
        QTest::keyClicks(d.EditPocString(), QStringLiteral("Adam"));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // Insert on the grid opens the definition dialog.
    QTest::keyClick(okno->StringGridPromenne(), Qt::Key_Insert);
    ASSERT_NE(editor.Dokument().Promenne().Najdi(u"JMENO"), nullptr);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"JMENO")->PocatecniText, QStringLiteral("Adam"));
    EXPECT_TRUE(editor.Dokument().JeZmenen());
    // After the addition, the selected row is the new variable's.
    EXPECT_EQ(Bunka(*okno, okno->VybranyRadek(), 0), QStringLiteral("JMENO"));
    EXPECT_EQ(Bunka(*okno, okno->VybranyRadek(), 2), QStringLiteral("Adam"));

    // Storno adds nothing.
    editor.Dokument().OznacUlozeny();
    // Cancelling is done through `reject`, after a name has been typed, to show that the typed
    // name is dropped.
    dialogy.Odpovez<TdlgDefNovePromenne>([](TdlgDefNovePromenne& d) {
        QTest::keyClicks(d.EditJmeno(), QStringLiteral("Dalsi"));
        d.reject();
    });
    // This time the dialog is opened through the action instead of the key.
    okno->Action_NovaPromenna()->trigger();
    // Two variables remain: "BODY" and "JMENO".
    EXPECT_EQ(editor.Dokument().Promenne().Count(), 2);
    EXPECT_FALSE(editor.Dokument().JeZmenen());
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
}

TEST_F(VariablesWindowTest, EditingRenamesAndRetypesButBodyKeepsItsNameAndType)
{
    PridejPromennou(editor.Dokument(), QStringLiteral("a"), TypCislo);
    NastavPocatecniCisloPromenne(editor.Dokument().Promenne(), QStringLiteral("a"), 4);
    // The variable was added straight to the document after the window was built, so the list is
    // reloaded before its row is selected.
    okno->ObnovSeznam();
    okno->VyberRadek(okno->Model()->IndexJmena(QStringLiteral("A")));
    dialogy.Odpovez<TdlgDefNovePromenne>([](TdlgDefNovePromenne& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editace proměnné"));
        EXPECT_EQ(d.EditJmeno()->text(), QStringLiteral("A"));
        EXPECT_EQ(d.EditPocReal()->text(), QStringLiteral("4"));
        d.EditJmeno()->setText(QStringLiteral("b"));
        d.ComboBoxTyp()->setCurrentIndex(1);
        d.EditPocString()->setText(QStringLiteral("slovo"));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // Return on the selected row opens the edit dialog.
    QTest::keyClick(okno->StringGridPromenne(), Qt::Key_Return);
    // Renaming "A" to "b" leaves no "A" behind and turns "B" into a text variable.
    EXPECT_EQ(IndexPromenne(editor.Dokument().Promenne(), QStringLiteral("A")), -1);
    ASSERT_NE(editor.Dokument().Promenne().Najdi(u"B"), nullptr);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"B")->Typ, TypText);
    EXPECT_EQ(Bunka(*okno, okno->VybranyRadek(), 0), QStringLiteral("B"));

    okno->VyberRadek(okno->Model()->IndexJmena(QStringLiteral("BODY")));
    // With "BODY" selected, its removal is disabled, as the command table expects.
    EXPECT_FALSE(okno->Action_ZrusPromennou()->isEnabled());
    // For "BODY" the dialog is expected to lock the name and the type, leaving only the initial
    // value to change.
    dialogy.Odpovez<TdlgDefNovePromenne>([](TdlgDefNovePromenne& d) {
        EXPECT_TRUE(d.EditJmeno()->isReadOnly());
        EXPECT_FALSE(d.ComboBoxTyp()->isEnabled());
        EXPECT_EQ(d.focusWidget(), d.EditPocReal()) << "the dialog opens on the value, whether or not its window is active yet";
        d.EditPocReal()->setText(QStringLiteral("10"));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // The centre of the "BODY" name cell; a click selects it and a double click opens the edit
    // dialog.
    const QPoint body =
        okno->StringGridPromenne()->visualRect(okno->Model()->index(okno->VybranyRadek(), 0)).center();
    QTest::mouseClick(okno->StringGridPromenne()->viewport(), Qt::LeftButton, {}, body);
    QTest::mouseDClick(okno->StringGridPromenne()->viewport(), Qt::LeftButton, {}, body);
    // The value changed to 10 while the type stayed number.
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"BODY")->PocatecniCislo, 10);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"BODY")->Typ, TypCislo);
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
}

TEST_F(VariablesWindowTest, DeletingAsksFirstAndBodyIsRefused)
{
    PridejPromennou(editor.Dokument(), QStringLiteral("a"), TypCislo);
    okno->ObnovSeznam();
    okno->VyberRadek(okno->Model()->IndexJmena(QStringLiteral("BODY")));
    {
        MessageCatcher zpravy;
        // Removing "BODY" directly shows a refusal message instead of asking.
        okno->ZrusVybranouPromennou();
        EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("Proměnnou BODY nelze zrušit!")});
    }
    okno->VyberRadek(okno->Model()->IndexJmena(QStringLiteral("A")));
    Aktivuj(*okno); // the message box had the focus
    {
        // The catcher answers the confirmation with No, so "A" must survive.
        MessageCatcher ne(mrNo);
        QTest::keyClick(okno->StringGridPromenne(), Qt::Key_Delete);
        EXPECT_EQ(ne.Messages, QStringList{QStringLiteral("Opravdu chcete zrušit proměnnou 'A'?")});
        EXPECT_GE(IndexPromenne(editor.Dokument().Promenne(), QStringLiteral("A")), 0);
    }
    Aktivuj(*okno);
    {
        // Answered Yes, "A" goes and only "BODY" is left in the model.
        MessageCatcher ano(mrYes);
        QTest::keyClick(okno->StringGridPromenne(), Qt::Key_Delete);
        EXPECT_EQ(IndexPromenne(editor.Dokument().Promenne(), QStringLiteral("A")), -1);
        EXPECT_EQ(okno->Model()->Pocet(), 1);
    }
    EXPECT_GE(IndexPromenne(editor.Dokument().Promenne(), QStringLiteral("BODY")), 0);
}

TEST_F(VariablesWindowTest, WithoutAnOpenTestNothingCanBeDone)
{
    editor.Test().NastavOtevren(false);
    // The actions are recomputed explicitly after the open flag changes.
    okno->AktualizujAkce();
    for (QAction* a : {okno->Action_NovaPromenna(), okno->Action_ZrusPromennou(), okno->Action_EditujPromennou(),
                       okno->Action_ZmenHodnotuPromenne()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // In current-values mode the value change stays disabled without an open test, as the table's
    // "run, no test" row also expects.
    okno->NastavRezim(rpAktualniHodnoty);
    EXPECT_FALSE(okno->Action_ZmenHodnotuPromenne()->isEnabled());
}

TEST_F(VariablesWindowTest, CurrentValuesModeHidesTheToolbarAndOffersTheChangeAtExpertLevelOnly)
{
    // The current-values mode hides the toolbar and the definition command, and at the default
    // level also the value change.
    okno->NastavRezim(rpAktualniHodnoty);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Proměnné testu - aktuální hodnoty"));
    EXPECT_FALSE(okno->ToolBar1()->isVisible());
    EXPECT_FALSE(okno->Action_NovaPromenna()->isVisible());
    EXPECT_FALSE(okno->Action_ZmenHodnotuPromenne()->isVisible()) << "standard level";
    okno->NastavUrovenOvladani(uoExpert);
    EXPECT_TRUE(okno->Action_ZmenHodnotuPromenne()->isVisible());
    EXPECT_TRUE(okno->Action_ZmenHodnotuPromenne()->isEnabled());
    okno->NastavUrovenOvladani(7); // leaves it as it is
    EXPECT_TRUE(okno->Action_ZmenHodnotuPromenne()->isVisible());
    // At the beginner level the value change is hidden again.
    okno->NastavUrovenOvladani(uoZacatecnik);
    EXPECT_FALSE(okno->Action_ZmenHodnotuPromenne()->isVisible());
    // Back in editing, the toolbar returns and the value change stays hidden, as the table expects
    // of the editing mode.
    okno->NastavRezim(rpEditace);
    EXPECT_TRUE(okno->ToolBar1()->isVisible());
    EXPECT_FALSE(okno->Action_ZmenHodnotuPromenne()->isVisible());
}

// ---- following a run ----

namespace {

// A one-page test: "Pridej" adds 1 to `a`, "Zapis" stores `a*10` in `b`, with number variables `a`
// and `b` starting at 0, text `t` starting at "x", and three transition records in the fixture's
// text format.
fixtures::Test testSPromennymi()
{
    fixtures::Test t;
    fixtures::Button pridej;
    pridej.Name = QStringLiteral("Pridej");
    pridej.Actions.Add(QStringLiteral("prir"), QStringLiteral("a:=a+1"), 0);
    fixtures::Button zapis;
    zapis.Name = QStringLiteral("Zapis");
    // The second button is placed lower so the two do not overlap.
    zapis.Top = 50;
    zapis.Actions.Add(QStringLiteral("prir"), QStringLiteral("b:=a*10"), 0);
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components = {fixtures::ButtonRecord(pridej), fixtures::ButtonRecord(zapis)};
    t.Pages = {uvod};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("a"), 0), fixtures::Variable::Cislo(QStringLiteral("b"), 0),
                   fixtures::Variable::Textova(QStringLiteral("t"), QStringLiteral("x"))};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

} // namespace

TEST(VariablesWindowRun, FollowsTheRunAndAValueChangedMidRunIsSeenByTheTestButNeverKept)
{
    QTemporaryDir dir;
    BehTestu beh;
    FakeEditorContext editor;
    editor.Test().NastavOtevren(true);
    // The editor context is given the run's launcher.
    editor.TestLauncher = &beh.Launcher;
    // The expert level, which the command table requires for changing a value during a run.
    editor.UrovenOvladani = uoExpert;
    // The editor's own list: the test's initial values.
    PridejPromennou(editor.Dokument(), QStringLiteral("a"), TypCislo);
    PridejPromennou(editor.Dokument(), QStringLiteral("b"), TypCislo);
    PridejPromennou(editor.Dokument(), QStringLiteral("t"), TypText);
    NastavPocatecniTextPromenne(editor.Dokument().Promenne(), QStringLiteral("t"), QStringLiteral("x"));
    // Marked saved, so the end of the test can show that the run left the document unchanged.
    editor.Dokument().OznacUlozeny();
    TfrmSeznamPromennych okno(editor);
    okno.NastavRezim(rpEditace);
    okno.show();
    FalesneDialogy dialogy;

    // Reads the value column of a variable's row, looked up by name regardless of case.
    auto hodnota = [&](const char* jmeno) {
        return Bunka(okno, okno.Model()->IndexJmena(QString::fromLatin1(jmeno)), 2);
    };
    // The lambdas are steps handed to the run; the checks in each assume that the clicks of the
    // earlier steps have taken effect.
    beh.Spust(fixtures::WriteTst(testSPromennymi(), dir.path(), QStringLiteral("test")),
              {[&] { okno.NastavRezim(rpAktualniHodnoty); },
               [&] {
                   EXPECT_EQ(hodnota("A"), QStringLiteral("0"));
                   beh.Klikni(QStringLiteral("Pridej"));
               },
               [&] {
                   // The assignment reached the window through the launcher's notice.
                   EXPECT_EQ(hodnota("A"), QStringLiteral("1"));
                   okno.VyberRadek(okno.Model()->IndexJmena(QStringLiteral("A")));
                   dialogy.Odpovez<TdlgZmenaHodnotyPromenne>([](TdlgZmenaHodnotyPromenne& d) {
                       EXPECT_EQ(d.lblJmeno()->text(), QStringLiteral("A"));
                       EXPECT_EQ(d.lblTyp()->text(), QStringLiteral("číslo"));
                       EXPECT_EQ(d.edtHodnotaR()->text(), QStringLiteral("1"));
                       // A value that is no number is refused and the dialog stays.
                       MessageCatcher zpravy;
                       // "pět" is no number, so OK shows a refusal and the dialog stays open;
                       // "4,5" with a decimal comma is then accepted.
                       d.edtHodnotaR()->setText(QStringLiteral("pět"));
                       QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                       EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("'pět' není reálné číslo!")});
                       EXPECT_TRUE(d.isVisible());
                       d.edtHodnotaR()->setText(QStringLiteral("4,5"));
                       QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                   });
                   // The dialog had the focus, so the window is activated again before the key
                   // reaches its grid.
                   Aktivuj(okno);
                   QTest::keyClick(okno.StringGridPromenne(), Qt::Key_Return);
                   // The running test itself now holds 4.5 in `a`, and the window shows it as
                   // "4,5".
                   EXPECT_EQ(beh.Cislo(QStringLiteral("a")), 4.5L);
                   EXPECT_EQ(hodnota("A"), QStringLiteral("4,5"));
               },
               [&] { beh.Klikni(QStringLiteral("Zapis")); },
               [&] {
                   // The test computed with the author's value.
                   EXPECT_EQ(beh.Cislo(QStringLiteral("b")), 45);
                   EXPECT_EQ(hodnota("B"), QStringLiteral("45"));
                   // A text too.
                   okno.VyberRadek(okno.Model()->IndexJmena(QStringLiteral("T")));
                   dialogy.Odpovez<TdlgZmenaHodnotyPromenne>([](TdlgZmenaHodnotyPromenne& d) {
                       // `isVisibleTo` checks that the text field is the one shown inside the
                       // dialog for a text variable.
                       EXPECT_TRUE(d.edtHodnotaS()->isVisibleTo(&d));
                       d.edtHodnotaS()->setText(QStringLiteral("nový"));
                       QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                   });
                   // This time the dialog is opened through the action instead of the Return key.
                   okno.Action_ZmenHodnotuPromenne()->trigger();
                   EXPECT_EQ(beh.Retezec(QStringLiteral("t")), QStringLiteral("nový"));
                   // Closing the window while it shows the run's values keeps nothing of them.
                   okno.close();
               }});
    // One completed run and two answered dialogs; the refused "pět" did not close the first
    // dialog.
    EXPECT_EQ(beh.Dokonceno, 1);
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
    // The initial values in the document remain 0, 0 and "x", and the document is still unchanged.
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"A")->PocatecniCislo, 0);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"B")->PocatecniCislo, 0);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"T")->PocatecniText, QStringLiteral("x"));
    EXPECT_FALSE(editor.Dokument().JeZmenen());
    // Back in editing, the window shows the initial value of `a` again instead of the run's 4.5.
    okno.NastavRezim(rpEditace);
    EXPECT_EQ(hodnota("A"), QStringLiteral("0"));
}

// The window manager elides a title its dialog is too narrow for: "Definice no… proměnné" was
// read on the desktop. Each small dialog of the variables and the transitions, under every title
// its callers give it, is wide enough for the title, and nothing inside it is cut.
TEST(VariableDialogs, AreAsWideAsTheirTitles)
{
    // One dialog to check: a factory for it and an optional title that the test sets after
    // construction, as its callers do.
    struct TPripad {
        const char* jmeno;
        std::function<QDialog*()> vytvor;
        const QString* titulek; // set by the caller after construction, or null
    };
    const TDefinicePrechodu definice;
    const TSeznamPromennych promenne;
    // The first two entries build the same dialog, checked under each of the two titles its
    // callers give it.
    const TPripad pripady[] = {
        {"new variable", [&promenne] { return new TdlgDefNovePromenne(promenne); }, &Texty::sDefiniceNovePromenne},
        {"editing a variable", [&promenne] { return new TdlgDefNovePromenne(promenne); }, &Texty::sEditacePromenne},
        {"current value", [] { return new TdlgZmenaHodnotyPromenne; }, nullptr},
        {"new link", [&definice] { return new TdlgNovePropojeni(definice, nullptr); }, nullptr},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // The pointer owns the dialog the factory creates with `new`.
        std::unique_ptr<QDialog> dlg(p.vytvor());
        if (p.titulek)
            dlg->setWindowTitle(*p.titulek);
        dlg->show();
        // Pending events are processed so that the dialog's size has settled after `show` before
        // it is measured.
        QCoreApplication::processEvents();
        // The dialog must be at least as wide as the width `SirkaTitulku` gives for its title.
        EXPECT_GE(dlg->width(), TKontrolaOrezani::SirkaTitulku(dlg.get()));
        // `ZkontrolujOkno` returns a list of findings; any of them is joined into the failure
        // message.
        const QStringList nalezy = TKontrolaOrezani::ZkontrolujOkno(dlg.get());
        EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(u'\n').toStdString();
    }
}
