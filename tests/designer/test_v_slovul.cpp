// The word problem's property dialog: the given values and their check, the overview on the
// tab "Body", the points and the right procedures.
#include "test_v_spolecne.h"

#include "Texty.h"
#include "b_slovniuloha.h"
#include "v_slovul.h"

#include <QAction>

using namespace vtest;

namespace {

// Owns the parent widget and the word problem; stranka is declared first so it exists when uloha
// is built on it, and the constructor loads uloha from the record the fixtures make for w, which
// is empty by default.
struct Uloha {
    QWidget stranka;
    TbaseSlovniUloha uloha{&stranka};
    explicit Uloha(const fixtures::WordProblem& w = {}) { Nacti(uloha, fixtures::WordProblemRecord(w)); }
};

// Two values, the second a whole number, and one right procedure that multiplies value 1 by value
// 2.
fixtures::WordProblem sHodnotami()
{
    fixtures::WordProblem w;
    w.Values = {{QStringLiteral("Cena rohlíku"), 2.5L}, {QStringLiteral("Počet"), 4}};
    w.RightProcedures = {QStringLiteral("[1]*[2]=")};
    return w;
}

TEST(Tv_slovul_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    fixtures::WordProblem presne = sHodnotami();
    // A third of one has no finite decimal form; passing means the stored long double comes back
    // unchanged although no decimal text in the grid equals it.
    presne.Values.push_back({QStringLiteral("Třetina"), 1.0L / 3});
    // An empty procedure between two others must keep its place in the list.
    presne.RightProcedures << QString() << QStringLiteral("[2]*[1]=");
    presne.OwnTexts = true;
    presne.OwnTextRight = QStringLiteral("Ano");
    presne.PointsRight = 2;
    presne.Colour = false;
    const fixtures::WordProblem pripady[] = {fixtures::WordProblem{}, sHodnotami(), presne};
    int i = 0;
    for (const fixtures::WordProblem& w : pripady) {
        Uloha k(w);
        const QByteArray pred = Zaznam(k.uloha);
        Tv_slovul_dlg dlg;
        dlg.NactiVlastnosti(&k.uloha);
        // Potvrd gives 1, QDialog::Accepted, when OK closed the dialog; Rozdil gives an empty
        // string for equal records and otherwise where they part, with the case index after it.
        EXPECT_EQ(Potvrd(dlg), 1);
        EXPECT_EQ(Rozdil(Zaznam(k.uloha), pred), "") << i++;
    }
}

TEST(Tv_slovul_dlg, ValuesProceduresAndPointsReachTheRecord)
{
    Uloha k(sHodnotami());
    Tv_slovul_dlg dlg;
    dlg.NactiVlastnosti(&k.uloha);
    dlg.show();
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZadani"));
    auto* mrizka = dlg.StringGridUdaje;
    mrizka->setCurrentCell(1, 0);
    // With row 1 current, Insert adds a blank row there and pushes Počet down to row 2.
    QTest::keyClick(mrizka, Qt::Key_Insert);
    ASSERT_EQ(mrizka->rowCount(), 3);
    mrizka->item(1, 0)->setText(QStringLiteral("Sleva"));
    // The decimal comma is read as 0.5, as checked on the record below.
    mrizka->item(1, 1)->setText(QStringLiteral("0,5"));
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
    // The Body tab's grid is rebuilt from the values: column 0 holds the 1-based number procedures
    // use, column 1 the name and column 2 the value.
    ASSERT_EQ(dlg.StringGridZadani->rowCount(), 3);
    EXPECT_EQ(dlg.StringGridZadani->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(dlg.StringGridZadani->item(1, 1)->text(), QStringLiteral("Sleva"));
    EXPECT_EQ(dlg.StringGridZadani->item(2, 2)->text(), QStringLiteral("4"));
    // The empty middle line is kept as an empty procedure, as checked below.
    Napis(dlg, "MemoSpravnePostupy", QStringLiteral("[1]*[3]-[2]=\n\n[3]*[1]-[2]="));
    Napis(dlg, "edtBodyZaSpravnou", QStringLiteral("5"));
    Napis(dlg, "edtBodyZaSpatnou", QStringLiteral("-1"));
    ASSERT_EQ(Potvrd(dlg), 1);

    QWidget stranka;
    TbaseSlovniUloha zpet(&stranka);
    // Read back into a fresh component from what uloha writes, so the check covers both the writer
    // and the reader.
    Nacti(zpet, [&](TqxWriter& w) { k.uloha.UlozKomponentu(w); });
    ASSERT_EQ(zpet.Hodnoty.size(), 3u);
    EXPECT_EQ(zpet.Hodnoty[1], (TZaznamHodnoty{QStringLiteral("Sleva"), 0.5L}));
    EXPECT_EQ(zpet.Hodnoty[2].Hodnota, 4);
    EXPECT_EQ(zpet.SpravnePostupy, (QStringList{"[1]*[3]-[2]=", "", "[3]*[1]-[2]="}));
    EXPECT_EQ(zpet.BodyZaSpravnou, 5);
    EXPECT_EQ(zpet.BodyZaSpatnou, -1);
    // The component's own grid follows the values.
    EXPECT_EQ(k.uloha.Zadani()->RowCount(), 3);
}

TEST(Tv_slovul_dlg, GridLeftAsOneEmptyRowStoresNoValues)
{
    Uloha k(sHodnotami());
    Tv_slovul_dlg dlg;
    dlg.NactiVlastnosti(&k.uloha);
    dlg.show();
    dlg.StringGridUdaje->setCurrentCell(0, 0);
    // Two deletes on a two-row grid leave one empty row rather than none, and that row stores no
    // value.
    dlg.Action_DelRow->trigger();
    dlg.Action_DelRow->trigger();
    ASSERT_EQ(dlg.StringGridUdaje->rowCount(), 1);
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_TRUE(k.uloha.Hodnoty.empty());
}

TEST(Tv_slovul_dlg, ValueWithALetterIsRefused)
{
    Uloha k(sHodnotami());
    const QByteArray pred = Zaznam(k.uloha);
    Tv_slovul_dlg dlg;
    dlg.NactiVlastnosti(&k.uloha);
    dlg.show();
    // The dialog is moved to another tab before OK, so the return to the values tab, the grid's
    // focus and row 1 come from the refusal; Potvrd gives 0 because the dialog stays open.
    dlg.StringGridUdaje->item(1, 1)->setText(QStringLiteral("4a"));
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    QStringList zpravy;
    EXPECT_EQ(Potvrd(dlg, &zpravy), 0);
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("'4a' není reálné číslo!")});
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZadani"));
    EXPECT_EQ(Fokus(dlg), QStringLiteral("StringGridUdaje"));
    EXPECT_EQ(dlg.StringGridUdaje->currentRow(), 1);
    EXPECT_EQ(Zaznam(k.uloha), pred);
}

TEST(Tv_slovul_dlg, RevealTextsAreEditedInTheirForm)
{
    Uloha k;
    Tv_slovul_dlg dlg;
    dlg.NactiVlastnosti(&k.uloha);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    Klikni(dlg, "ckbVlastniTextProzrazeni");
    QStringList titulky;
    {
        FalesneDialogy dialogy;
        dialogy.Na<TfrmEditaceVlastnihoHlaseniProzrazeni>([&](TfrmEditaceVlastnihoHlaseniProzrazeni& f) {
            titulky << f.windowTitle();
            f.edtText->setPlainText(titulky.size() == 1 ? QStringLiteral("Dobře") : QStringLiteral("Špatně"));
            // The handler runs after titulky grows, so the first call, for the OK text, accepts
            // with "Dobře", and the second rejects, leaving the KO text empty.
            QTimer::singleShot(0, &f, titulky.size() == 1 ? &QDialog::accept : &QDialog::reject);
        });
        Klikni(dlg, "btnNastavTextProzrazeniOdpovediOK");
        Klikni(dlg, "btnNastavTextProzrazeniOdpovediKO"); // Storno keeps the text
    }
    EXPECT_EQ(titulky, (QStringList{Texty::sHlaseniProzrazeniSpravne, Texty::sHlaseniProzrazeniChybne}));
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_TRUE(k.uloha.VlastniProzrazeniOdpovedi);
    EXPECT_EQ(k.uloha.VlastniTextProzrazeniOdpovediOK, QStringLiteral("Dobře"));
    EXPECT_EQ(k.uloha.VlastniTextProzrazeniOdpovediKO, QString());
}

} // namespace
