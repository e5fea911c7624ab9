// The edit line's property dialog: the kind of value, its right answers and their checks, the
// keywords, the reveal texts, the looks and the points.
#include "test_v_spolecne.h"

#include "JadroBezOkna.h"
#include "Texty.h"
#include "b_edit.h"
#include "d_IO.h"
#include "d_stranka.h"
#include "v_editradek.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

using namespace vtest;

namespace {

// An edit line with its own parent widget, loaded from a fixture record. The parent is declared
// first so that it is built before the edit line is placed on it and destroyed after it.
struct Edit {
    QWidget stranka;
    TbaseEdit edit{&stranka};
    explicit Edit(const fixtures::Edit& e = {}) { Nacti(edit, fixtures::EditRecord(e)); }
};

// A default fixture record that differs only in the kind of value.
fixtures::Edit druhu(TEditType typ)
{
    fixtures::Edit e;
    e.Type = typ;
    return e;
}

// Types an answer into its field on the tab "Body"; a bound of an interval with the interval
// chosen and the other bound valid.
void NapisOdpoved(Tv_editradek_dlg& dlg, bool interval, const char* pole, const char* text)
{
    // The answer fields sit on the tab "Body", so it is shown before any typing.
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
    // The bounds 1 and 2 are valid, so when one of them is the field under test, typing into it
    // afterwards overwrites its valid value and only that field can fail.
    if (interval) {
        Klikni(dlg, "rdbInterval");
        Napis(dlg, "edtRozmeziOd", QStringLiteral("1"));
        Napis(dlg, "edtRozmeziDo", QStringLiteral("2"));
    }
    Napis(dlg, pole, QString::fromUtf8(text));
}

// Each record is loaded, shown in the dialog and confirmed unchanged; its bytes must match the
// bytes from before, including values the controls could not show.
TEST(Tv_editradek_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    fixtures::Edit cela = druhu(etInteger);
    cela.Settings.SpravnaOdpovedCislaCela = {QStringLiteral("5"), QString(), QStringLiteral("[2*3]")};
    cela.Style = edsNormal; // the standard look's button stands for it too
    fixtures::Edit tolerance = druhu(etReal);
    tolerance.Settings.JakJeSpravnaOdpovedRealneCislo = soTolerance;
    tolerance.Settings.SpravnaOdpovedCisloRealne = QStringLiteral("3,14");
    tolerance.Settings.Tolerance = 2;
    tolerance.Style = edsRaisedFrame;
    tolerance.Alignment = taCenter;
    fixtures::Edit interval = druhu(etReal);
    interval.Settings.JakJeSpravnaOdpovedRealneCislo = soInterval;
    interval.Settings.RozmeziOd = QStringLiteral("1");
    interval.Settings.RozmeziDo = QStringLiteral("[2+2]");
    fixtures::Edit klicova;
    klicova.Settings.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
    klicova.Settings.KlicovaSlovaPovinna = {QStringLiteral("pes"), QStringLiteral("kočka")};
    klicova.Settings.KlicovaSlovaZakazana = {QStringLiteral("ne")};
    klicova.Settings.KlicovaSlovaIgnorovana = {QStringLiteral("a")}; // stored though the box is off
    klicova.Settings.VsechnaPovinnaKlicovaSlova = true;
    klicova.Settings.PovinnaSlovaVPoradi = true;
    klicova.Settings.PouzivatZastupneZnaky = true;
    klicova.Settings.VlastniProzrazeniOdpovedi = true;
    klicova.Settings.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Ano!\r\nSprávně");
    fixtures::Edit text;
    text.Settings.SpravnaOdpovedRetezec = {QStringLiteral("Praha"), QStringLiteral("  praha ")};
    text.Settings.BodyZaSpravnou = 300; // beyond the spin, kept while untouched
    text.HighlightFocus = true;
    // The default record comes first, then the prepared cases, then one record per frame style.
    std::vector<fixtures::Edit> pripady = {fixtures::Edit{}, cela, tolerance, interval, klicova, text};
    // Every frame style comes back as it was stored.
    for (const qxEdit::TEditStyle styl : {edsLowered, edsRaised, edsLoweredFrame, edsNoFrame}) {
        fixtures::Edit e;
        e.Style = styl;
        pripady.push_back(e);
    }
    // The case index is streamed into a failed expectation to tell which record differed.
    int i = 0;
    for (const fixtures::Edit& e : pripady) {
        Edit k(e);
        const QByteArray pred = Zaznam(k.edit);
        Tv_editradek_dlg dlg;
        dlg.NactiVlastnosti(&k.edit);
        // Potvrd answers 1 when the dialog accepts.
        EXPECT_EQ(Potvrd(dlg), 1);
        // Rozdil must give an empty string, which is what the expectation here demands for equal
        // records.
        EXPECT_EQ(Rozdil(Zaznam(k.edit), pred), "") << i++;
    }
}

TEST(Tv_editradek_dlg, IntegerAnswersStoreTheLinesThatAreNotBlank)
{
    Edit k(druhu(etInteger));
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&k.edit);
    dlg.show();
    // The dialog opens on the looks tab.
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetVzhled"));
    // The middle line holds only spaces; it is dropped, so the three lines store two answers, "5"
    // and "[2*3]".
    Napis(dlg, "MemoSpravnaOdpovedCele", QStringLiteral("5\n   \n[2*3]"));
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.edit.Nastaveni.SpravnaOdpovedCislaCela, (QStringList{QStringLiteral("5"), QStringLiteral("[2*3]")}));
}

// A value that is neither a number of the required kind nor a valid expression keeps the dialog
// open with one message. The dialog shows the tab "Body" and focuses the offending field, and the
// record stays byte for byte as it was.
TEST(Tv_editradek_dlg, AnswersThatAreNoNumberAreRefused)
{
    struct Pripad {
        TEditType typ;
        const char* pole;
        const char* text;
        QString zprava;
        bool interval;
    };
    const Pripad pripady[] = {
        {etInteger, "MemoSpravnaOdpovedCele", "5\nslovo", QStringLiteral("'slovo' není celé číslo nebo korektní číselný výraz!"), false},
        {etInteger, "MemoSpravnaOdpovedCele", "2,5", QStringLiteral("'2,5' není celé číslo nebo korektní číselný výraz!"), false},
        {etReal, "edtSpravnaOdpovedRealne", "[2*(3]", QStringLiteral("'[2*(3]' není reálné číslo nebo korektní číselný výraz!"), false},
        {etReal, "edtSpravnaOdpovedRealne", "[1+", QStringLiteral("'[1+' není reálné číslo nebo korektní číselný výraz!"), false},
        {etReal, "edtRozmeziOd", "", QStringLiteral("'' není reálné číslo nebo korektní číselný výraz!"), true},
        {etReal, "edtRozmeziDo", "x", QStringLiteral("'x' není reálné číslo nebo korektní číselný výraz!"), true},
    };
    for (const Pripad& p : pripady) {
        Edit k(druhu(p.typ));
        const QByteArray pred = Zaznam(k.edit);
        Tv_editradek_dlg dlg;
        dlg.NactiVlastnosti(&k.edit);
        dlg.show();
        NapisOdpoved(dlg, p.interval, p.pole, p.text);
        // Leaving the tab "Body" before confirming proves that the dialog itself returns there on
        // the error.
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
        QStringList zpravy;
        EXPECT_EQ(Potvrd(dlg, &zpravy), 0) << p.text;
        EXPECT_EQ(zpravy, QStringList{p.zprava});
        EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetBody"));
        EXPECT_EQ(Fokus(dlg), QLatin1String(p.pole));
        EXPECT_EQ(Zaznam(k.edit), pred);
    }
}

TEST(Tv_editradek_dlg, AnswersNameTheComponentsOfTheirPageAndOfTheMasterPage)
{
    // The page holds a label and a random number beside the edit line; the master page a random
    // number of its own. A name resolves on the edit line's page first, then on the master page.
    TJadroBezOkna editor;
    editor.Dokument().VytvorPredlohu();
    TdesignStranka* predloha = editor.Dokument().DesignovaPredloha();
    ASSERT_NE(predloha, nullptr);
    VytvorDesignKomponentu(TDruhKomponenty::NahCislo, predloha)->setObjectName(QStringLiteral("_Cislo"));
    struct Pripad {
        TEditType typ;
        const char* pole;
        const char* text;
        bool interval;
        // A case with a message must be refused with exactly that message; without one, it must be
        // accepted with no message at all.
        const char* zprava; // nullptr: accepted
    };
    const Pripad pripady[] = {
        {etInteger, "MemoSpravnaOdpovedCele", "[Otazka.x + 1]", false, nullptr},
        {etInteger, "MemoSpravnaOdpovedCele", "5\n[NahodneCislo1.cislo*2]", false, nullptr},
        {etInteger, "MemoSpravnaOdpovedCele", "[_Cislo.cislo - BODY]", false, nullptr},
        {etInteger, "MemoSpravnaOdpovedCele", "[Chybi.x + 1]",  false,
         "'[Chybi.x + 1]' není celé číslo nebo korektní číselný výraz!"},
        {etReal, "edtSpravnaOdpovedRealne", "[Otazka.sirka / 2]", false, nullptr},
        {etReal, "edtSpravnaOdpovedRealne", "[Otazka.nic]", false,
         "'[Otazka.nic]' není reálné číslo nebo korektní číselný výraz!"},
        {etReal, "edtRozmeziOd", "[NahodneCislo1.cislo - 1]", true, nullptr},
        {etReal, "edtRozmeziDo", "[_Cislo.cislo + Otazka.y]", true, nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        // Each case builds a new page holding "Otazka" and "NahodneCislo1". The master page with
        // "_Cislo" is shared by every case.
        TdesignStranka stranka{editor};
        VytvorDesignKomponentu(TDruhKomponenty::Napis, &stranka)->setObjectName(QStringLiteral("Otazka"));
        VytvorDesignKomponentu(TDruhKomponenty::NahCislo, &stranka)->setObjectName(QStringLiteral("NahodneCislo1"));
        // The edit line is declared after its page, so it is destroyed first.
        TbaseEdit edit(&stranka);
        Nacti(edit, fixtures::EditRecord(druhu(p.typ)));
        const QByteArray pred = Zaznam(edit);
        Tv_editradek_dlg dlg;
        dlg.NactiVlastnosti(&edit);
        dlg.show();
        NapisOdpoved(dlg, p.interval, p.pole, p.text);
        QStringList zpravy;
        const int vysledek = Potvrd(dlg, &zpravy);
        if (p.zprava) {
            EXPECT_EQ(vysledek, 0);
            EXPECT_EQ(zpravy, QStringList{QString::fromUtf8(p.zprava)});
            EXPECT_EQ(Zaznam(edit), pred);
        } else {
            EXPECT_EQ(vysledek, 1);
            EXPECT_EQ(zpravy, QStringList());
        }
    }
}

// An empty real answer passes, but the tolerance must be a whole number. "2,5" is refused with
// focus on the tolerance field; "10" is then accepted and stored together with the empty answer.
TEST(Tv_editradek_dlg, RealAnswerForms)
{
    // An empty answer is accepted; a tolerance is an integer.
    Edit k(druhu(etReal));
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&k.edit);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
    Napis(dlg, "edtSpravnaOdpovedRealne", QString());
    // Ticking the tolerance switches the check to soTolerance, which the stored record shows
    // below.
    Klikni(dlg, "ckbTolerance");
    Napis(dlg, "edtTolerance", QStringLiteral("2,5"));
    QStringList zpravy;
    EXPECT_EQ(Potvrd(dlg, &zpravy), 0);
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("'2,5' není celé číslo!")});
    EXPECT_EQ(Fokus(dlg), QStringLiteral("edtTolerance"));
    Napis(dlg, "edtTolerance", QStringLiteral("10"));
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.edit.Nastaveni.JakJeSpravnaOdpovedRealneCislo, soTolerance);
    EXPECT_EQ(k.edit.Nastaveni.Tolerance, 10);
    EXPECT_EQ(k.edit.Nastaveni.SpravnaOdpovedCisloRealne, QString());

    // The interval switches the answer off and the bounds on.
    Edit k2(druhu(etReal));
    Tv_editradek_dlg dlg2;
    dlg2.NactiVlastnosti(&k2.edit);
    dlg2.show();
    dlg2.PageControl1->setCurrentWidget(dlg2.TabSheetBody);
    Klikni(dlg2, "rdbInterval");
    EXPECT_TRUE(dlg2.edtSpravnaOdpovedRealne->isReadOnly());
    EXPECT_FALSE(dlg2.ckbTolerance->isEnabled());
    EXPECT_FALSE(dlg2.edtRozmeziOd->isReadOnly());
    Napis(dlg2, "edtRozmeziOd", QStringLiteral("1,5"));
    Napis(dlg2, "edtRozmeziDo", QStringLiteral("[3*2]"));
    ASSERT_EQ(Potvrd(dlg2), 1);
    EXPECT_EQ(k2.edit.Nastaveni.JakJeSpravnaOdpovedRealneCislo, soInterval);
    EXPECT_EQ(k2.edit.Nastaveni.RozmeziOd, QStringLiteral("1,5"));
    EXPECT_EQ(k2.edit.Nastaveni.RozmeziDo, QStringLiteral("[3*2]"));
}

TEST(Tv_editradek_dlg, KeywordsAndTheirOptions)
{
    // The record starts with two ignored words, so the test can show that unticking the box clears
    // words that were already stored.
    fixtures::Edit e;
    e.Settings.KlicovaSlovaIgnorovana = {QStringLiteral("a"), QStringLiteral("i")};
    Edit k(e);
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&k.edit);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
    dlg.PageControl2->setCurrentWidget(dlg.TabSheetKlicova);
    // The empty middle line is dropped, leaving "pes" and "kocka".
    Napis(dlg, "MemoPovinnaSlova", QStringLiteral("pes\n\nkocka"));
    dlg.edtPovinnaSlovaPodminka->setCurrentIndex(0);
    // The change handler is called by hand after each index change.
    dlg.edtPovinnaSlovaPodminkaChange();
    Klikni(dlg, "ckbVPoradi");
    EXPECT_TRUE(dlg.ckbVPoradi->isChecked());
    // "aspoň jedno z nich" unticks the order whatever it showed.
    dlg.edtPovinnaSlovaPodminka->setCurrentIndex(1);
    dlg.edtPovinnaSlovaPodminkaChange();
    EXPECT_FALSE(dlg.ckbVPoradi->isChecked());
    EXPECT_FALSE(dlg.ckbVPoradi->isEnabled());
    Klikni(dlg, "ckbIgnorovanaSlova");
    Napis(dlg, "MemoIgnorovanaSlova", QStringLiteral("se"));
    // Ticking and then unticking empties the memo, which also removes the preloaded "a" and "i"
    // from what is stored.
    Klikni(dlg, "ckbIgnorovanaSlova"); // unticked: the words go
    EXPECT_TRUE(dlg.MemoIgnorovanaSlova->toPlainText().isEmpty());
    Klikni(dlg, "ckbZastupneZnaky");
    ASSERT_EQ(Potvrd(dlg), 1);
    const TNastaveniEditu& n = k.edit.Nastaveni;
    EXPECT_EQ(n.JakJeSpravnaOdpovedRetezec, sorKlicovaSlova);
    EXPECT_EQ(n.KlicovaSlovaPovinna, (QStringList{QStringLiteral("pes"), QStringLiteral("kocka")}));
    EXPECT_FALSE(n.VsechnaPovinnaKlicovaSlova);
    EXPECT_FALSE(n.PovinnaSlovaVPoradi);
    EXPECT_TRUE(n.KlicovaSlovaIgnorovana.isEmpty());
    EXPECT_FALSE(n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova);
    EXPECT_TRUE(n.PouzivatZastupneZnaky);
}

// Switching from a whole number to text shows the text page. The saved record, reloaded into a
// fresh edit line, holds the text kind and its answer, while the edited component still keeps its
// integer answer "7".
TEST(Tv_editradek_dlg, ChangingTheKindKeepsTheOtherKindsAnswers)
{
    fixtures::Edit e = druhu(etInteger);
    e.Settings.SpravnaOdpovedCislaCela = {QStringLiteral("7")};
    Edit k(e);
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&k.edit);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    Klikni(dlg, "rdbText");
    EXPECT_EQ(dlg.NotebookTyp->currentWidget(), dlg.PageRetezec);
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
    Napis(dlg, "MemoSpravnaOdpovedRetezec", QStringLiteral("sedm"));
    ASSERT_EQ(Potvrd(dlg), 1);
    QWidget stranka;
    TbaseEdit zpet(&stranka);
    // Reloading from UlozKomponentu shows what the record really carries, apart from what the
    // component holds in memory.
    Nacti(zpet, [&](TqxWriter& w) { k.edit.UlozKomponentu(w); });
    EXPECT_EQ(zpet.EditType(), etString);
    EXPECT_EQ(zpet.Nastaveni.SpravnaOdpovedRetezec, QStringList{QStringLiteral("sedm")});
    // The record holds the answers of its kind; the component keeps the others.
    EXPECT_EQ(k.edit.Nastaveni.SpravnaOdpovedCislaCela, QStringList{QStringLiteral("7")});
}

TEST(Tv_editradek_dlg, LooksRevealTextsAndPointsReachTheRecord)
{
    Edit k;
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&k.edit);
    dlg.show();
    // The button for the custom reveal text stays disabled until the custom-text box is ticked.
    EXPECT_FALSE(dlg.Prozrazeni->btnNastavTextProzrazeniOdpovediOK->isEnabled());
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    Klikni(dlg, "ckbVlastniTextProzrazeni");
    EXPECT_TRUE(dlg.Prozrazeni->btnNastavTextProzrazeniOdpovediOK->isEnabled());
    QString titulek;
    {
        FalesneDialogy dialogy;
        dialogy.Na<TfrmEditaceVlastnihoHlaseniProzrazeni>([&](TfrmEditaceVlastnihoHlaseniProzrazeni& f) {
            titulek = f.windowTitle();
            // The text holds an empty line, which comes back stored as a line with one space:
            // "\n\nkonec" becomes "\n \nkonec".
            f.edtText->setPlainText(QStringLiteral("Chyba, správně je [X]\n\nkonec"));
            // The accept is queued on a zero timer, so it runs from the event loop and not inside
            // the handler.
            QTimer::singleShot(0, &f, &QDialog::accept);
        });
        Klikni(dlg, "btnNastavTextProzrazeniOdpovediKO");
    }
    EXPECT_EQ(titulek, Texty::sHlaseniProzrazeniChybne);
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetVzhled);
    Klikni(dlg, "btnAlignRight");
    QTest::mouseClick(dlg.Vzhled->button(edsNoFrame), Qt::LeftButton);
    Klikni(dlg, "CheckBoxHighlightFocus");
    {
        FalesneDialogy dialogy;
        // The faked color picker reports success and chooses lime, which must then reach the
        // record as the focus color.
        dialogy.NaBarvu = [](TColor& c, QWidget*) {
            c = clLime;
            return true;
        };
        Klikni(dlg, "btnBarvaZvyrazneni");
    }
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
    Napis(dlg, "edtBodyZaSpravnou", QStringLiteral("4"));
    Napis(dlg, "edtBodyZaSpatnou", QStringLiteral("-2"));
    // The written record is checked for each looks setting and for both point values, including
    // the negative -2.
    ASSERT_EQ(Potvrd(dlg), 1);

    QWidget stranka;
    TbaseEdit zpet(&stranka);
    Nacti(zpet, [&](TqxWriter& w) { k.edit.UlozKomponentu(w); });
    EXPECT_TRUE(zpet.Nastaveni.VlastniProzrazeniOdpovedi);
    EXPECT_EQ(zpet.Nastaveni.VlastniTextProzrazeniOdpovediKO, QStringLiteral("Chyba, správně je [X]\n \nkonec"));
    EXPECT_EQ(zpet.Alignment(), taRightJustify);
    EXPECT_EQ(zpet.EditStyle(), edsNoFrame);
    EXPECT_TRUE(zpet.HighlightFocus());
    EXPECT_EQ(zpet.FocusColor(), clLime);
    EXPECT_EQ(zpet.Nastaveni.BodyZaSpravnou, 4);
    EXPECT_EQ(zpet.Nastaveni.BodyZaSpatnou, -2);
}

} // namespace

// Renders the buttons and checks their pictures. The ink centroid of the alignment icons must move
// from left to centre to right, and each frame-style button is found by "btnVzhled" followed by
// its style's number.
TEST(Tv_editradek_dlg, LookAndAlignmentButtonsShowWhatTheySet)
{
    Edit k;
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&k.edit);
    const std::vector<QImage> zarovnani = ObrazkyTlacitek(dlg, {{"btnAlignLeft", Texty::sZarovnaDoleva},
                                                                {"btnAlignCenter", Texty::sZarovnaNaStred},
                                                                {"btnAlignRight", Texty::sZarovnaDoprava}});
    ASSERT_EQ(zarovnani.size(), 3u);
    EXPECT_LT(TeziskoInkoustu(zarovnani[0]).x(), TeziskoInkoustu(zarovnani[1]).x());
    EXPECT_LT(TeziskoInkoustu(zarovnani[1]).x(), TeziskoInkoustu(zarovnani[2]).x());
    const QByteArray standardni = QByteArray("btnVzhled") + QByteArray::number(edsLowered);
    const QByteArray vystouply = QByteArray("btnVzhled") + QByteArray::number(edsRaised);
    const QByteArray bez = QByteArray("btnVzhled") + QByteArray::number(edsNoFrame);
    const QByteArray vmacknuty = QByteArray("btnVzhled") + QByteArray::number(edsLoweredFrame);
    const QByteArray vystouplyRamecek = QByteArray("btnVzhled") + QByteArray::number(edsRaisedFrame);
    // The images come back in the requested order: 0 lowered, 1 raised, 2 no frame, 3 lowered
    // frame, 4 raised frame.
    const std::vector<QImage> vzhledy =
        ObrazkyTlacitek(dlg, {{standardni.constData(), QString()},
                              {vystouply.constData(), QString()},
                              {bez.constData(), QString()},
                              {vmacknuty.constData(), QString()},
                              {vystouplyRamecek.constData(), QString()}});
    ASSERT_EQ(vzhledy.size(), 5u);
    // Without a frame the field's edge is the field itself; a lowered one is darker at the top
    // left than at the bottom right, a raised one the other way round.
    const QPoint levyHorni(0, 3), pravyDolni(19, 16);
    EXPECT_EQ(vzhledy[2].pixelColor(levyHorni), QColor(Qt::white));
    EXPECT_LT(vzhledy[0].pixelColor(levyHorni).lightness(), vzhledy[0].pixelColor(pravyDolni).lightness());
    EXPECT_GT(vzhledy[1].pixelColor(levyHorni).lightness(), vzhledy[1].pixelColor(pravyDolni).lightness());
}
