// The action, condition, loop and removal dialogs driven as the author uses them: fields typed,
// OK clicked, refusals read from the message box.
#include "CelyText.h"
#include "KontrolaOrezani.h"
#include "MessageCatcher.h"
#include "ParametryAkci.h"
#include "PopisStranky.h"
#include "QtPrinters.h"
#include "Texty.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "test_akce_fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds a child of w by object name at any depth. A missing one is recorded as a failed
// expectation with its name, but the test goes on and the null pointer is still returned to the
// caller.
template <class T>
T* Najdi(QWidget* w, const char* jmeno)
{
    T* c = w->findChild<T*>(QString::fromLatin1(jmeno));
    EXPECT_NE(c, nullptr) << jmeno;
    return c;
}

// A real left mouse click through QTest, so the button's clicked signal and the dialog's OK or
// Storno handling run as they would for the author.
void Klikni(QWidget* w, const char* jmeno) { QTest::mouseClick(Najdi<QPushButton>(w, jmeno), Qt::LeftButton); }

void Napis(QWidget* w, const char* jmeno, const QString& text)
{
    // Clearing first makes the typed text replace what the field held; keyClicks alone would
    // append to it.
    auto* e = Najdi<QLineEdit>(w, jmeno);
    e->clear();
    // Each character arrives as a key event, so validators and change handlers see the text as if
    // it were typed.
    QTest::keyClicks(e, text);
}

// Reads the field's current text without changing it; used to check what a dialog put into a field
// on its own.
QString Pole(QWidget* w, const char* jmeno) { return Najdi<QLineEdit>(w, jmeno)->text(); }

// What the condition dialog's layout keeps for whatever it shows: its width, a height no more
// than the one given for that content, every text whole, no control squeezed below the height it
// needs, and OK and Storno below all of the content.
void DrziRozvrzeni(QDialog& dlg, int nejvyse)
{
    // Pending posted events are delivered and the layout is forced to compute now. Without this,
    // the sizes read below could still belong to the page or tab shown before the last switch.
    QCoreApplication::sendPostedEvents();
    dlg.layout()->activate();
    // The width is fixed in every state checked; the height is only bounded above, because it
    // changes with the condition type and the button tab.
    EXPECT_EQ(dlg.width(), 439);
    EXPECT_LE(dlg.height(), nejvyse);
    // The clipping check returns the problems it found, so an empty list is the pass.
    EXPECT_EQ(TKontrolaOrezani::ZkontrolujOkno(&dlg), QStringList());
    // Maps a widget's top-left corner into dialog coordinates and keeps its size. This lets
    // widgets nested inside the stacked pages and tabs be compared against OK in one coordinate
    // system.
    auto naDialogu = [&dlg](const QWidget* w) { return QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size()); };
    const QRect ok = naDialogu(Najdi<QPushButton>(&dlg, "OKBtn"));
    // QRect::bottom() is top + height - 1, so a bottom no greater than the height keeps the button
    // wholly inside the dialog.
    EXPECT_LE(ok.bottom(), dlg.height());
    // The content is every descendant of the stacked widget, plus the two type radio buttons,
    // which sit outside it.
    QList<QWidget*> obsah = Najdi<QStackedWidget>(&dlg, "NotebookPodminka")->findChildren<QWidget*>();
    obsah << Najdi<QRadioButton>(&dlg, "rdbTypPodminky_porovnani") << Najdi<QRadioButton>(&dlg, "rdbTypPodminky_dotaz");
    for (QWidget* w : obsah) {
        // Widgets on hidden stack pages are skipped. Only line edits, combo boxes, buttons and
        // labels are measured; containers are not.
        if (!w->isVisibleTo(&dlg) || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                                       || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)))
            continue;
        // Unnamed widgets are reported by their class name, so a failure still says which kind of
        // control was squeezed or overlapped.
        const std::string jmeno = w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                            : w->objectName().toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << jmeno;
        // Strictly less than: every control must end at least one pixel above the row where OK
        // begins.
        EXPECT_LT(naDialogu(w).bottom(), ok.top()) << jmeno;
    }
}

// The page is declared before the dialog, so it is built first and destroyed after the dialog that
// points to it. Kod, Parametr and AkceStranky are set before show(), and the tests expect the
// dialog to reflect them as soon as it is shown.
struct AkceDlg {
    AkceDlg(const QString& kod, const QString& parametr, bool akceStranky = false)
    {
        dlg.Kod = kod;
        dlg.Parametr = parametr;
        dlg.AkceStranky = akceStranky;
        dlg.Stranka = &stranka;
        dlg.show();
    }
    TPopisStranky stranka;
    TdlgEditaceAkce dlg;
};

} // namespace

TEST(AkceDialog, EveryCodeOpensAndWritesItsParameterBackUnchanged)
{
    // Each pair is a code and a stored parameter, several of them empty; one case per code that
    // the new-action test below counts in the combo box.
    const std::pair<const char*, const char*> pripady[] = {
        {"prir", "Tlacitko1.X:=Tlacitko1.X-10"},
        {"body", ""},
        {"bodyc", "Budik2"},
        {"prozr", ""},
        {"povol", ""},
        {"zakaz", ""},
        {"kon", "dalsi"},
        {"vol", "napoveda"},
        {"stop", ""},
        {"cekej", "2500"},
        {"zalz", ""},
        {"zapz", "Body: [BODY]"},
        {"zapv", ""},
        {"zazu", "vysledky\\trida"},
        {"zazm", "ucitel@skola.cz*zak@skola.cz*Test*smtp.skola.cz*zak"},
    };
    // Each case checks that the stacked page whose object name equals the code is the one shown.
    // OK then accepts with result 1 and rebuilds exactly the parameter that was loaded, so parsing
    // and writing back agree for every code.
    for (const auto& [kod, parametr] : pripady) {
        AkceDlg a(QString::fromUtf8(kod), QString::fromUtf8(parametr));
        EXPECT_EQ(Najdi<QStackedWidget>(&a.dlg, "NotebookParametry")->currentWidget()->objectName(),
                  QString::fromUtf8(kod));
        Klikni(&a.dlg, "OKBtn");
        EXPECT_EQ(a.dlg.result(), 1) << kod;
        EXPECT_EQ(a.dlg.Kod, QString::fromUtf8(kod));
        EXPECT_EQ(a.dlg.Parametr, QString::fromUtf8(parametr)) << kod;
    }
}

TEST(AkceDialog, ANewActionOpensOnAssignmentAndRefusesEmptySides)
{
    MessageCatcher zpravy;
    AkceDlg a{QString(), QString()};
    // The combo box items carry the action codes as their data. A new action starts on "prir", and
    // the list holds all 15 codes.
    EXPECT_EQ(Najdi<QComboBox>(&a.dlg, "edtAkce")->currentData().toString(), QStringLiteral("prir"));
    EXPECT_EQ(Najdi<QComboBox>(&a.dlg, "edtAkce")->count(), 15);
    // An empty left side is refused with one message. The dialog stays open with result 0, and
    // focus goes to the field to fix.
    Klikni(&a.dlg, "OKBtn");
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sPrirazeniLeva});
    EXPECT_EQ(a.dlg.result(), 0);
    EXPECT_TRUE(a.dlg.isVisible());
    EXPECT_EQ(a.dlg.focusWidget(), Najdi<QLineEdit>(&a.dlg, "edtPromenna"));
    // A blank at the end of the left side is kept, directly before ":=".
    Napis(&a.dlg, "edtPromenna", QStringLiteral("POCET "));
    Napis(&a.dlg, "edtVyraz", QStringLiteral("POCET+1"));
    Klikni(&a.dlg, "OKBtn");
    EXPECT_EQ(a.dlg.result(), 1);
    EXPECT_EQ(a.dlg.Kod, QStringLiteral("prir"));
    // The parameter is the left side, ":=", then the right side, with no trimming: "POCET " and
    // "POCET+1" give "POCET :=POCET+1".
    EXPECT_EQ(a.dlg.Parametr, QStringLiteral("POCET :=POCET+1"));
}

TEST(AkceDialog, ARefusedFieldLeavesTheActionAsItWas)
{
    MessageCatcher zpravy;
    // The stored e-mail parameter separates its five fields by '*'.
    const QString puvodni = QStringLiteral("a@b.cz*c@d.cz*Věc*smtp.b.cz*jan");
    AkceDlg a(QStringLiteral("zazm"), puvodni);
    // A subject containing '*' is therefore refused. Kod and Parametr keep the loaded values, and
    // focus returns to the subject field.
    Napis(&a.dlg, "edtPostMessageSubject", QStringLiteral("Body *"));
    Klikni(&a.dlg, "OKBtn");
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sHvezdickaVPoli});
    EXPECT_EQ(a.dlg.Kod, QStringLiteral("zazm"));
    EXPECT_EQ(a.dlg.Parametr, puvodni);
    EXPECT_EQ(a.dlg.focusWidget(), Najdi<QLineEdit>(&a.dlg, "edtPostMessageSubject"));
}

TEST(AkceDialog, SwitchingActionsStartsWithTheirDefaults)
{
    AkceDlg a(QStringLiteral("zazm"), QStringLiteral("a@b.cz*c@d.cz*Věc*smtp.b.cz*jan"));
    auto* combo = Najdi<QComboBox>(&a.dlg, "edtAkce");
    // Switching to another action loads that action's defaults rather than anything parsed from
    // the stored parameter.
    combo->setCurrentIndex(combo->findData(QStringLiteral("cekej")));
    // The waiting action's spin box starts at 1000, steps by 100 and stops at 36000.
    EXPECT_EQ(Najdi<QSpinBox>(&a.dlg, "edtCekatSekund")->value(), 1000);
    EXPECT_EQ(Najdi<QSpinBox>(&a.dlg, "edtCekatSekund")->maximum(), 36000);
    EXPECT_EQ(Najdi<QSpinBox>(&a.dlg, "edtCekatSekund")->singleStep(), 100);
    // Switching back to e-mail does not restore the loaded addresses. Every field gets its default
    // again, and the user field's default is compared with its trailing blanks.
    combo->setCurrentIndex(combo->findData(QStringLiteral("zazm")));
    EXPECT_EQ(Pole(&a.dlg, "edtPostMessageToAddress"), QString());
    EXPECT_EQ(Pole(&a.dlg, "edtPostMessageFromAddress"), QString());
    EXPECT_EQ(Pole(&a.dlg, "edtPostMessageSubject"), Texty::sVecZaznamu);
    EXPECT_EQ(Pole(&a.dlg, "edtHost"), VychoziSmtpServer);
    EXPECT_EQ(Pole(&a.dlg, "edtUserID"), QStringLiteral("quilora       "));
    // The heading above the parameters names the chosen action.
    EXPECT_EQ(Najdi<QLabel>(&a.dlg, "lblParametryNadpis")->text(),
              QStringLiteral("Parametry akce 'Odešli záznam e-mailem':"));
}

// The e-mail action proposes its subject in a field that shows it whole, in the dialog's own
// size, as it does a subject as long as that one.
TEST(AkceDialog, TheEmailSubjectShowsTheProposedSubjectWhole)
{
    // Two ways to reach the same subject: a new action switched to e-mail, and a stored action
    // whose subject is the proposed text.
    for (const QString& parametr : {QString(), QStringLiteral("a@b.cz*c@d.cz*") + Texty::sVecZaznamu + QStringLiteral("*smtp.b.cz*jan")}) {
        SCOPED_TRACE(parametr.toStdString());
        AkceDlg a(parametr.isEmpty() ? QString() : QStringLiteral("zazm"), parametr);
        if (parametr.isEmpty()) {
            auto* combo = Najdi<QComboBox>(&a.dlg, "edtAkce");
            combo->setCurrentIndex(combo->findData(QStringLiteral("zazm")));
        }
        QLineEdit* vec = Najdi<QLineEdit>(&a.dlg, "edtPostMessageSubject");
        ASSERT_EQ(vec->text(), Texty::sVecZaznamu);
        // The width is printed on failure, to show how far the field falls short of its text.
        EXPECT_TRUE(fixtures::UkazujeCelyText(*vec)) << "width " << vec->width();
        // Both routes end at the same fixed dialog size, so a long subject does not widen the
        // dialog.
        EXPECT_EQ(a.dlg.size(), QSize(479, 225));
    }
}

TEST(AkceDialog, APagesOwnListOffersNoPageEndOrCall)
{
    MessageCatcher zpravy;
    // The third argument marks the list as a page's own.
    AkceDlg a(QStringLiteral("kon"), QStringLiteral("dalsi"), true);
    auto* combo = Najdi<QComboBox>(&a.dlg, "edtAkce");
    // A page's own list offers 13 actions, the 15 less "kon" and "vol".
    EXPECT_EQ(combo->count(), 13);
    EXPECT_EQ(combo->findData(QStringLiteral("kon")), -1);
    EXPECT_EQ(combo->findData(QStringLiteral("vol")), -1);
    // A stored "kon" shows its page and value with no action chosen, and OK waits for a choice.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(Pole(&a.dlg, "edtIdKonce"), QStringLiteral("dalsi"));
    Klikni(&a.dlg, "OKBtn");
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sNeniVybranaAkce});
    EXPECT_EQ(a.dlg.result(), 0);
}

TEST(AkceDialog, PageEndNamesOnTheMasterPage)
{
    MessageCatcher zpravy;
    AkceDlg a(QStringLiteral("kon"), QString());
    // JePredloha is set after show(), so the dialog reads it when OK is pressed.
    a.stranka.JePredloha = true;
    // On the master page, an end name without a leading underscore is refused.
    Napis(&a.dlg, "edtIdKonce", QStringLiteral("Dalsi"));
    Klikni(&a.dlg, "OKBtn");
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sKonecPredloha});
    // With the underscore, the name is accepted and stored in lower case: "_Dalsi" becomes
    // "_dalsi".
    Napis(&a.dlg, "edtIdKonce", QStringLiteral("_Dalsi"));
    Klikni(&a.dlg, "OKBtn");
    EXPECT_EQ(a.dlg.result(), 1);
    EXPECT_EQ(a.dlg.Parametr, QStringLiteral("_dalsi"));
}

TEST(PodminkaDialog, ComparisonsAreCheckedAsExpressions)
{
    MessageCatcher zpravy;
    TPopisStranky stranka;
    stranka.Jmeno = QStringLiteral("Stranka1");
    stranka.Promenne = {{QStringLiteral("BODY"), TypCislo}, {QStringLiteral("JMENO"), TypText}};
    TdlgEditacePodminky dlg;
    dlg.Stranka = &stranka;
    dlg.show();
    // A fresh comparison dialog fits in 204 pixels of height.
    DrziRozvrzeni(dlg, 204);
    EXPECT_TRUE(Najdi<QRadioButton>(&dlg, "rdbTypPodminky_porovnani")->isChecked());
    // No operator is chosen at first.
    EXPECT_EQ(Najdi<QComboBox>(&dlg, "edtOperator")->currentIndex(), -1);
    // Each OK click below adds one message. The first three clicks each fail on a different part:
    // an empty left side sends focus to edtLeva, and a missing operator sends it to the operator
    // box.
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(dlg.focusWidget(), Najdi<QLineEdit>(&dlg, "edtLeva"));
    Napis(&dlg, "edtLeva", QStringLiteral("BODY"));
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(dlg.focusWidget(), Najdi<QComboBox>(&dlg, "edtOperator"));
    // Index 5 is the operator that ends up written as ">=".
    Najdi<QComboBox>(&dlg, "edtOperator")->setCurrentIndex(5);
    // A quoted text against the numeric BODY gives the different-types message. An unknown name on
    // the right is refused as a wrongly written expression.
    Napis(&dlg, "edtPrava", QStringLiteral("'deset'"));
    Klikni(&dlg, "OKBtn");
    Napis(&dlg, "edtPrava", QStringLiteral("NIKDO"));
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(zpravy.Messages,
              (QStringList{Texty::sChybneZapsanyVyraz, Texty::sChybneZapsanyVyraz, Texty::sRuzneTypyStran,
                           Texty::sChybneZapsanyVyraz}));
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.Kod, QString());
    Napis(&dlg, "edtPrava", QStringLiteral("10"));
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.Kod, QStringLiteral("podmp"));
    // The code "podmp" and the parameter written as left, operator and right with no spaces.
    EXPECT_EQ(dlg.Parametr, QStringLiteral("BODY>=10"));
}

TEST(PodminkaDialog, StoredConditionsOpenAndWriteBackUnchanged)
{
    MessageCatcher zpravy;
    TPopisStranky stranka;
    stranka.Promenne = {{QStringLiteral("BODY"), TypCislo}};
    // vyska is the greatest height the dialog may take for that stored condition.
    struct Pripad {
        const char* kod;
        const char* parametr;
        int vyska;
    };
    const Pripad pripady[] = {
        {"podmp", "BODY >=10", 204},
        {"podmd", "Pokračovat?\\D\\Ano;Ne;;\\0;1;0;0", 260},
        {"podmd", "Kolik?\\U\\Jedna;Dvě;Tři;\\0;1;1;0", 324},
    };
    for (const Pripad& p : pripady) {
        TdlgEditacePodminky dlg;
        dlg.Kod = QString::fromUtf8(p.kod);
        dlg.Parametr = QString::fromUtf8(p.parametr);
        dlg.Stranka = &stranka;
        dlg.show();
        {
            // The trace is scoped to the layout check only, so failures of the later OK
            // expectations show the parameter through their own stream instead.
            SCOPED_TRACE(p.parametr);
            DrziRozvrzeni(dlg, p.vyska);
        }
        Klikni(&dlg, "OKBtn");
        EXPECT_EQ(dlg.result(), 1) << p.parametr;
        EXPECT_EQ(dlg.Kod, QString::fromUtf8(p.kod));
        EXPECT_EQ(dlg.Parametr, QString::fromUtf8(p.parametr));
    }
}

TEST(PodminkaDialog, QuestionsWithOwnButtons)
{
    MessageCatcher zpravy;
    TdlgEditacePodminky dlg;
    // No page is set, and the dialog still works without one.
    dlg.show();
    // The heights are kept to check that the dialog grows and shrinks with each switch and returns
    // to exactly the earlier sizes.
    const int porovnani = dlg.height();
    Najdi<QRadioButton>(&dlg, "rdbTypPodminky_dotaz")->click();
    DrziRozvrzeni(dlg, 260);
    const int anoNe = dlg.height();
    EXPECT_GT(anoNe, porovnani) << "the dialog grows for the question";
    // Tab 1 of the button tabs is taller than tab 0, and the dialog grows to fit it.
    Najdi<QTabWidget>(&dlg, "PageControlTlacitka")->setCurrentIndex(1);
    DrziRozvrzeni(dlg, 324);
    EXPECT_GT(dlg.height(), anoNe) << "and again for the four own buttons";
    const int vlastni = dlg.height();
    Najdi<QTabWidget>(&dlg, "PageControlTlacitka")->setCurrentIndex(0);
    EXPECT_EQ(dlg.height(), anoNe);
    Najdi<QTabWidget>(&dlg, "PageControlTlacitka")->setCurrentIndex(1);
    EXPECT_EQ(dlg.height(), vlastni);
    // The question itself may contain ';'.
    Napis(&dlg, "edtDotaz", QStringLiteral("Vyber;"));
    Napis(&dlg, "edtTlacitko2", QString());
    Napis(&dlg, "edtTlacitko3", QStringLiteral("C"));
    // An empty second button before a filled third is refused with the omitted-button message, and
    // focus goes to edtTlacitko2.
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(dlg.focusWidget(), Najdi<QLineEdit>(&dlg, "edtTlacitko2"));
    // A ';' inside a button text is refused. In the parameter, ';' separates the button texts, as
    // in "Ano;B;C;".
    Napis(&dlg, "edtTlacitko2", QStringLiteral("B;b"));
    Klikni(&dlg, "OKBtn");
    Napis(&dlg, "edtTlacitko2", QStringLiteral("B"));
    Najdi<QCheckBox>(&dlg, "ckbTlacitko3")->setChecked(true);
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(zpravy.Messages, (QStringList{Texty::sVynechaneTlacitko, Texty::sZnakyVTlacitku}));
    EXPECT_EQ(dlg.Kod, QStringLiteral("podmd"));
    // The first button keeps its default "Ano", and the second tab's "\U" form is stored.
    EXPECT_EQ(dlg.Parametr, QStringLiteral("Vyber;\\U\\Ano;B;C;\\1;0;1;0"));
    // Back to the comparison: the layout follows.
    TdlgEditacePodminky znovu;
    znovu.Kod = dlg.Kod;
    znovu.Parametr = dlg.Parametr;
    znovu.show();
    Najdi<QRadioButton>(&znovu, "rdbTypPodminky_porovnani")->click();
    DrziRozvrzeni(znovu, 204);
    EXPECT_EQ(znovu.height(), porovnani) << "back to the comparison's size";
}

TEST(CyklusDialog, NewLoopsCountTwiceAndTypesKeepTheirFields)
{
    MessageCatcher zpravy;
    TPopisStranky stranka;
    stranka.Promenne = {{QStringLiteral("POCET"), TypCislo}};
    TdlgEditaceCyklu dlg;
    dlg.Stranka = &stranka;
    dlg.show();
    auto* pocet = Najdi<QSpinBox>(&dlg, "edtPocetOpakovani");
    // A new loop is counted, starting at 2, with a range of 0 to 255.
    EXPECT_EQ(pocet->value(), 2);
    EXPECT_EQ(pocet->minimum(), 0);
    EXPECT_EQ(pocet->maximum(), 255);
    pocet->setValue(7);
    Najdi<QRadioButton>(&dlg, "rdbTypCyklu_while")->click();
    Napis(&dlg, "edtLeva", QStringLiteral("POCET"));
    // Switching loop types hides the other type's fields without clearing them, so both the count
    // 7 and the text POCET survive a round trip.
    Najdi<QRadioButton>(&dlg, "rdbTypCyklu_for")->click();
    EXPECT_EQ(pocet->value(), 7);
    Najdi<QRadioButton>(&dlg, "rdbTypCyklu_while")->click();
    EXPECT_EQ(Pole(&dlg, "edtLeva"), QStringLiteral("POCET"));
    // Index 1 is the operator written as "<".
    Najdi<QComboBox>(&dlg, "edtOperator")->setCurrentIndex(1);
    Napis(&dlg, "edtPrava", QStringLiteral("3"));
    Klikni(&dlg, "OKBtn");
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.Kod, QStringLiteral("cyklw"));
    EXPECT_EQ(dlg.Parametr, QStringLiteral("POCET<3"));

    TdlgEditaceCyklu novy;
    novy.show();
    // OK on an untouched new dialog gives a counted loop with its default count.
    Klikni(&novy, "OKBtn");
    EXPECT_EQ(novy.Kod, QStringLiteral("cyklf"));
    EXPECT_EQ(novy.Parametr, QStringLiteral("2"));

    TdlgEditaceCyklu esc;
    esc.show();
    // Escape closes the dialog; the test checks the dialog's own result value for it.
    QTest::keyClick(&esc, Qt::Key_Escape);
    EXPECT_EQ(esc.result(), 2);
}

TEST(CyklusDialog, StoredLoopsOpenAndWriteBackUnchanged)
{
    MessageCatcher zpravy;
    TPopisStranky stranka;
    stranka.Promenne = {{QStringLiteral("BODY"), TypCislo}};
    // Counted and conditional loops must both come back exactly as loaded.
    for (const auto& [kod, parametr] : {std::pair{"cyklf", "12"}, std::pair{"cyklw", "BODY<=100"}}) {
        TdlgEditaceCyklu dlg;
        dlg.Kod = QString::fromUtf8(kod);
        dlg.Parametr = QString::fromUtf8(parametr);
        dlg.Stranka = &stranka;
        dlg.show();
        Klikni(&dlg, "OKBtn");
        EXPECT_EQ(dlg.Kod, QString::fromUtf8(kod));
        EXPECT_EQ(dlg.Parametr, QString::fromUtf8(parametr));
    }
}

TEST(SmazatStrukturuDialog, TextsByTypeAndTheBodyKeptByDefault)
{
    TdlgSmazatRidiciStrukturu dlg;
    // NastavTyp sets the title and texts before the dialog is shown: 1 gives the loop texts, 0 the
    // condition texts.
    dlg.NastavTyp(1);
    EXPECT_EQ(dlg.windowTitle(), Texty::sSmazaniCyklu);
    EXPECT_EQ(Najdi<QLabel>(&dlg, "lblText")->text(), QStringLiteral("Chystáte se smazat cyklus."));
    // Keeping the body is the default, so SmazatTelo is false until rdbVymazat is chosen.
    EXPECT_TRUE(Najdi<QRadioButton>(&dlg, "rdbPonechat")->isChecked());
    EXPECT_FALSE(dlg.SmazatTelo());
    dlg.show();
    Najdi<QRadioButton>(&dlg, "rdbVymazat")->click();
    Klikni(&dlg, "OKBtn");
    // The result code is checked as a value; SmazatTelo then reports the choice made.
    EXPECT_EQ(dlg.result(), 6);
    EXPECT_TRUE(dlg.SmazatTelo());
    dlg.NastavTyp(0);
    EXPECT_EQ(dlg.windowTitle(), Texty::sSmazaniPodminky);
}
