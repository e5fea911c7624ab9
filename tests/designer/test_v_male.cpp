// The property dialogs of the random number, the calculator and the label, worked as the author
// works them: an untouched dialog writes the record back byte for byte, edits reach the record,
// refusals name their cause, focus the field and change nothing.
#include "test_v_spolecne.h"

#include "JadroBezOkna.h"
#include "Texty.h"
#include "d_komponenty.h"
#include "d_stranka.h"
#include "b_kalkulacka.h"
#include "b_nahcislo.h"
#include "b_napis.h"
#include "b_utils.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_nahcislo.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using namespace vtest;

namespace {

// ---- Random number ----

struct NahodneCislo {
    // Declared before cislo because it is cislo's parent, and members are built in declaration
    // order.
    QWidget stranka;
    TbaseNahCislo cislo{&stranka};
    // Loads the component from a fixture record, so each test starts from known properties.
    explicit NahodneCislo(const fixtures::RandomNumber& r = {}) { Nacti(cislo, fixtures::RandomNumberRecord(r)); }
};

TEST(Tv_nahcislo_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    // Four records: the defaults, a real type with 3 decimals generated after access, decimals -1,
    // and a negative range with 12 decimals. Each must come back byte for byte after an untouched
    // OK.
    fixtures::RandomNumber realne;
    realne.Type = tntReal;
    realne.When = gwAfterAccess;
    realne.Min = 0.1L;
    realne.Max = 2.7182818284590452354L;
    realne.DecimalPlaces = 3;
    fixtures::RandomNumber bezZaokrouhleni;
    bezZaokrouhleni.DecimalPlaces = -1;
    fixtures::RandomNumber zaporne;
    zaporne.Min = -20;
    zaporne.Max = -3;
    zaporne.DecimalPlaces = 12;
    for (const fixtures::RandomNumber& r : {fixtures::RandomNumber{}, realne, bezZaokrouhleni, zaporne}) {
        NahodneCislo k(r);
        const QByteArray pred = Zaznam(k.cislo);
        Tv_nahcislo_dlg dlg;
        dlg.NactiVlastnosti(&k.cislo);
        // Potvrd gives 1 when the dialog accepts and 0 when it refuses; Storno leaves result 2.
        EXPECT_EQ(Potvrd(dlg), 1);
        EXPECT_EQ(Zaznam(k.cislo), pred) << r.DecimalPlaces;
    }
}

TEST(Tv_nahcislo_dlg, EditsReachTheRecord)
{
    NahodneCislo k;
    Tv_nahcislo_dlg dlg;
    dlg.NactiVlastnosti(&k.cislo);
    dlg.show();
    // The dialog opens on the basic tab.
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZakladni"));
    EXPECT_TRUE(dlg.edtPocDesMist->isReadOnly()); // integers: the decimals are not typed
    Napis(dlg, "edtX", QStringLiteral("40"));
    Napis(dlg, "edtY", QStringLiteral("55"));
    Napis(dlg, "edtJmeno", QStringLiteral("Kostka"));
    Klikni(dlg, "rdbRealne");
    EXPECT_FALSE(dlg.edtPocDesMist->isReadOnly());
    Klikni(dlg, "rdbPriDotazu");
    // Both decimal separators are accepted: -2,5 reads as -2.5, and 10.25 as written.
    Napis(dlg, "edtOd", QStringLiteral("-2,5"));
    Napis(dlg, "edtDo", QStringLiteral("10.25"));
    Napis(dlg, "edtPocDesMist", QStringLiteral("4"));
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.cislo.NumberType(), tntReal);
    EXPECT_EQ(k.cislo.DecimalPlaces, 4);

    // A round trip through the record into a fresh component proves the edits were saved, not just
    // held in memory.
    QWidget stranka;
    TbaseNahCislo zpet(&stranka);
    Nacti(zpet, [&](TqxWriter& w) { k.cislo.UlozKomponentu(w); });
    EXPECT_EQ(zpet.pos(), QPoint(40, 55));
    EXPECT_EQ(zpet.objectName(), QStringLiteral("Kostka"));
    EXPECT_EQ(zpet.NumberType(), tntReal);
    EXPECT_EQ(zpet.GenerateWhen(), gwAfterAccess);
    EXPECT_EQ(zpet.Min(), -2.5L);
    EXPECT_EQ(zpet.Max(), 10.25L);
    EXPECT_EQ(zpet.DecimalPlaces, 4);
}

TEST(Tv_nahcislo_dlg, RefusalsNameTheirCauseFocusTheFieldAndChangeNothing)
{
    struct Pripad {
        const char* x;
        const char* od;
        const char* do_;
        QString zprava;
        const char* fokus;
    };
    // Refused cases: an empty or non-numeric lower bound, an empty upper bound, equal bounds 5 and
    // 5, a lower bound 6 above 5,5, and an empty x, which fails its integer check.
    const Pripad pripady[] = {
        {"10", "", "5", Texty::sVyplnteDolniMez, "edtOd"},
        {"10", "a", "5", Texty::sVyplnteDolniMez, "edtOd"},
        {"10", "1", "", Texty::sVyplnteHorniMez, "edtDo"},
        {"10", "5", "5", Texty::sDolniMezMensi, "edtOd"},
        {"10", "6", "5,5", Texty::sDolniMezMensi, "edtOd"},
        {"", "1", "5", QStringLiteral("'' není celé číslo!"), "edtX"},
    };
    for (const Pripad& p : pripady) {
        // A fresh component for each case, so one refusal cannot affect the next record.
        NahodneCislo k;
        const QByteArray pred = Zaznam(k.cislo);
        Tv_nahcislo_dlg dlg;
        dlg.NactiVlastnosti(&k.cislo);
        dlg.show();
        Napis(dlg, "edtX", QString::fromUtf8(p.x));
        Napis(dlg, "edtOd", QString::fromUtf8(p.od));
        Napis(dlg, "edtDo", QString::fromUtf8(p.do_));
        QStringList zpravy;
        EXPECT_EQ(Potvrd(dlg, &zpravy), 0) << p.od << " " << p.do_;
        EXPECT_EQ(zpravy, QStringList{p.zprava});
        EXPECT_EQ(Fokus(dlg), QLatin1String(p.fokus));
        // A refusal writes nothing: the record still equals the one taken before the dialog
        // opened.
        EXPECT_EQ(Zaznam(k.cislo), pred);
    }
}

TEST(Tv_nahcislo_dlg, StornoReturnsTwoAndChangesNothing)
{
    NahodneCislo k;
    const QByteArray pred = Zaznam(k.cislo);
    Tv_nahcislo_dlg dlg;
    dlg.NactiVlastnosti(&k.cislo);
    dlg.show();
    Napis(dlg, "edtOd", QStringLiteral("3"));
    Klikni(dlg, "StornoBtn");
    EXPECT_FALSE(dlg.isVisible());
    // Storno closes the dialog with result 2, unlike OK's 1 and a refusal's 0.
    EXPECT_EQ(dlg.result(), 2);
    EXPECT_EQ(Zaznam(k.cislo), pred);
}

// ---- Calculator ----

struct Kalkulacka {
    // Declared before kalk, which uses it as parent.
    QWidget stranka;
    TbaseKalkulacka kalk{&stranka};
    explicit Kalkulacka(const fixtures::Calculator& c = {}) { Nacti(kalk, fixtures::CalculatorRecord(c)); }
};

TEST(Tv_kalkul_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    // Floating decimals, flat buttons, hidden, and a yellow display.
    fixtures::Calculator plovouci;
    plovouci.DecimalPlaces = -1;
    plovouci.FlatButtons = true;
    plovouci.Visible = false;
    plovouci.DisplayColor = clYellow;
    fixtures::Calculator mnohoMist;
    mnohoMist.DecimalPlaces = 9; // beyond the spin, kept while the author leaves it
    mnohoMist.MaxFigures = 19;
    for (const fixtures::Calculator& c : {fixtures::Calculator{}, plovouci, mnohoMist}) {
        Kalkulacka k(c);
        const QByteArray pred = Zaznam(k.kalk);
        Tv_kalkul_dlg dlg;
        dlg.NactiVlastnosti(&k.kalk);
        EXPECT_EQ(Potvrd(dlg), 1);
        // The decimals are printed on failure to tell the three records apart.
        EXPECT_EQ(Zaznam(k.kalk), pred) << c.DecimalPlaces;
    }
}

TEST(Tv_kalkul_dlg, FloatingDecimalsOpenWithTwoReadOnly)
{
    fixtures::Calculator c;
    c.DecimalPlaces = -1;
    Kalkulacka k(c);
    Tv_kalkul_dlg dlg;
    dlg.NactiVlastnosti(&k.kalk);
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetVzhled"));
    EXPECT_TRUE(dlg.RadioButtonPlovouci->isChecked());
    // Floating decimals (-1) appear as 2 in a read-only spin box, while the record keeps -1.
    EXPECT_EQ(dlg.edtDesetiny->value(), 2);
    EXPECT_TRUE(dlg.edtDesetiny->isReadOnly());
}

TEST(Tv_kalkul_dlg, EditsReachTheRecord)
{
    Kalkulacka k;
    // The default calculator takes the page font; choosing a display font must turn that off in
    // the dialog and in the record.
    ASSERT_TRUE(k.kalk.ParentFont());
    Tv_kalkul_dlg dlg;
    dlg.NactiVlastnosti(&k.kalk);
    dlg.show();
    {
        // The faked dialogs live only in this scope: red for the button colour, Courier New 14 for
        // the display font.
        FalesneDialogy dialogy;
        dialogy.NaBarvu = [](TColor& c, QWidget*) {
            c = clRed;
            return true;
        };
        dialogy.NaPismo = [](TFont& f, QWidget*) {
            f.Name = QStringLiteral("Courier New");
            f.Size = 14;
            return true;
        };
        Klikni(dlg, "btnBarvaTlacitek");
        Klikni(dlg, "btnPismoDispleje");
    }
    EXPECT_FALSE(dlg.ckbPismoStranky->isChecked());
    Klikni(dlg, "ckbPlochaTlacitka");
    // Floating decimals are stored as -1, as the read-back shows.
    Klikni(dlg, "RadioButtonPlovouci");
    Napis(dlg, "edtPocetCifer", QStringLiteral("8"));
    Napis(dlg, "edtSirka", QStringLiteral("180"));
    ASSERT_EQ(Potvrd(dlg), 1);

    QWidget stranka;
    TbaseKalkulacka zpet(&stranka);
    Nacti(zpet, [&](TqxWriter& w) { k.kalk.UlozKomponentu(w); });
    EXPECT_EQ(zpet.ButtonColor(), clRed);
    EXPECT_EQ(zpet.DisplayFont().Name, QStringLiteral("Courier New"));
    EXPECT_EQ(zpet.DisplayFont().Size, 14);
    EXPECT_FALSE(zpet.ParentFont());
    EXPECT_TRUE(zpet.FlatButtons());
    EXPECT_EQ(zpet.DecimalPlaces(), -1);
    EXPECT_EQ(zpet.MaxFigures(), 8);
    EXPECT_EQ(zpet.width(), 180);
}

// ---- Label ----

struct Napis_ {
    // Declared before napis, which uses it as parent.
    QWidget stranka;
    TbaseLabel napis{&stranka};
    explicit Napis_(const fixtures::Label& l = {}) { Nacti(napis, fixtures::LabelRecord(l)); }
};

TEST(Tv_label_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    fixtures::Label prazdny; // no text at all
    fixtures::Label viceRadku;
    // The middle line holds a single space, which must survive untouched.
    viceRadku.Text = QStringLiteral("Máte [BODY] bodů\n \ndobře");
    viceRadku.AutoSize = false;
    viceRadku.Width = 200;
    viceRadku.Height = 60;
    viceRadku.Alignment = taCenter;
    fixtures::Label otoceny;
    // A trailing CRLF, kept as it is.
    otoceny.Text = QStringLiteral("Šikmo\r\n");
    otoceny.Angle = 45;
    otoceny.Transparent = false;
    otoceny.WordWrap = true;
    for (const fixtures::Label& l : {prazdny, viceRadku, otoceny}) {
        Napis_ k(l);
        const QByteArray pred = Zaznam(k.napis);
        Tv_label_dlg dlg;
        dlg.NactiVlastnosti(&k.napis);
        EXPECT_EQ(Potvrd(dlg), 1);
        // Rozdil returns an empty string when the records match; the label text is printed on
        // failure.
        EXPECT_EQ(Rozdil(Zaznam(k.napis), pred), "") << l.Text.toStdString();
    }
}

TEST(Tv_label_dlg, EmptyMiddleLineIsStoredAsOneSpace)
{
    Napis_ k;
    Tv_label_dlg dlg;
    dlg.NactiVlastnosti(&k.napis);
    dlg.show();
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetNapis"));
    Napis(dlg, "MemoText", QStringLiteral("první"));
    // Two Returns after první leave an empty middle line, stored as one space: první, newline,
    // space, newline, třetí.
    QTest::keyClick(dlg.MemoText, Qt::Key_Return);
    QTest::keyClick(dlg.MemoText, Qt::Key_Return);
    Pis(dlg.MemoText, QStringLiteral("třetí"));
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.napis.CaptionNoSubst(), QStringLiteral("první\n \ntřetí"));
}

TEST(Tv_label_dlg, AngleWarningAndAutoSizeFollowTheirFields)
{
    Napis_ k;
    Tv_label_dlg dlg;
    dlg.NactiVlastnosti(&k.napis);
    dlg.show();
    // The angle warning shows for 45 and hides again for 0; the preview label takes the angle at
    // once.
    EXPECT_FALSE(dlg.lblPozorUhel->isVisible());
    Napis(dlg, "edtUhel", QStringLiteral("45"));
    EXPECT_TRUE(dlg.lblPozorUhel->isVisible());
    EXPECT_EQ(dlg.lblUkazka->Angle(), 45);
    Napis(dlg, "edtUhel", QStringLiteral("0"));
    EXPECT_FALSE(dlg.lblPozorUhel->isVisible());

    // The fixture label sizes itself: untick, pick the bottom, tick again.
    dlg.PageControl1->setCurrentIndex(0);
    Klikni(dlg, "CheckBoxAutoSize");
    EXPECT_FALSE(dlg.edtSirka->isReadOnly());
    dlg.PageControl1->setCurrentIndex(1);
    Klikni(dlg, "btnLayoutBottom");
    EXPECT_TRUE(dlg.btnSvisle[2]->isChecked());
    dlg.PageControl1->setCurrentIndex(0);
    // Ticking automatic size again makes the width read-only, resets the vertical layout to the
    // first button and disables all three.
    Klikni(dlg, "CheckBoxAutoSize");
    EXPECT_TRUE(dlg.edtSirka->isReadOnly());
    EXPECT_TRUE(dlg.btnSvisle[0]->isChecked());
    for (QToolButton* b : dlg.btnSvisle)
        EXPECT_FALSE(b->isEnabled());
}

TEST(Tv_label_dlg, EditsReachTheRecord)
{
    Napis_ k;
    Tv_label_dlg dlg;
    dlg.NactiVlastnosti(&k.napis);
    dlg.show();
    {
        // The faked font dialog answers only FontBtn: Times New Roman, 20, bold.
        FalesneDialogy dialogy;
        dialogy.NaPismo = [](TFont& f, QWidget*) {
            f.Name = QStringLiteral("Times New Roman");
            f.Size = 20;
            f.Style = fsBold;
            return true;
        };
        Klikni(dlg, "FontBtn");
    }
    Klikni(dlg, "btnAlignRight");
    // The fixture label starts transparent, so this click stores it as not transparent.
    Klikni(dlg, "CheckBoxPruhledny");
    Klikni(dlg, "CheckBoxAntialiasing");
    Klikni(dlg, "CheckBoxWordWrap");
    Napis(dlg, "MemoText", QStringLiteral("Ahoj"));
    Napis(dlg, "edtUhel", QStringLiteral("90"));
    dlg.PageControl1->setCurrentIndex(0);
    Napis(dlg, "edtJmeno", QStringLiteral("Titulek"));
    // This click turns visibility off, which GetViditelne reads back as false.
    Klikni(dlg, "ckbViditelne");
    ASSERT_EQ(Potvrd(dlg), 1);

    QWidget stranka;
    TbaseLabel zpet(&stranka);
    Nacti(zpet, [&](TqxWriter& w) { k.napis.UlozKomponentu(w); });
    EXPECT_EQ(zpet.objectName(), QStringLiteral("Titulek"));
    EXPECT_EQ(zpet.CaptionNoSubst(), QStringLiteral("Ahoj"));
    EXPECT_EQ(zpet.Font().Name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(zpet.Font().Style, fsBold);
    EXPECT_FALSE(zpet.ParentFont());
    EXPECT_EQ(zpet.Alignment(), taRightJustify);
    EXPECT_FALSE(zpet.Transparent());
    EXPECT_TRUE(zpet.Antialiasing());
    EXPECT_TRUE(zpet.WordWrap());
    EXPECT_EQ(zpet.Angle(), 90);
    EXPECT_FALSE(zpet.GetViditelne());
}

} // namespace

namespace {

// The name check is the active page's: a refused name keeps the dialog open on "Základní" with
// the name focused; a name differing only in letter case is the component's own.
TEST(Tv_nahcislo_dlg, NamesAreCheckedByTheActivePage)
{
    struct Pripad {
        const char* jmeno;
        QString zprava; // empty: accepted
    };
    // 1x fails the name rules, and Kostka belongs to the other component. NAHODNECISLO1 differs
    // from the component's own name only in case and is accepted, and Hod is new.
    const Pripad pripady[] = {
        {"1x", QStringLiteral("'1x' není platné jméno komponenty!")},
        {"Kostka", QStringLiteral("Komponenta jménem 'Kostka' už na stránce existuje!")},
        {"NAHODNECISLO1", QString()},
        {"Hod", QString()},
    };
    for (const Pripad& p : pripady) {
        // A new editor and page for each case, with the page made active so it checks the names.
        TJadroBezOkna editor;
        TdesignStranka stranka{editor};
        editor.AktivniStranka = &stranka;
        // The other component, whose name Kostka the rename must collide with.
        TdesignNahCislo jina(&stranka);
        jina.setObjectName(QStringLiteral("Kostka"));
        TdesignNahCislo cislo(&stranka);
        cislo.setObjectName(QStringLiteral("NahodneCislo1"));
        const QByteArray pred = Zaznam(cislo);
        Tv_nahcislo_dlg dlg;
        dlg.NactiVlastnosti(&cislo);
        dlg.show();
        Napis(dlg, "edtJmeno", QString::fromLatin1(p.jmeno));
        QStringList zpravy;
        const int vysledek = Potvrd(dlg, &zpravy);
        if (p.zprava.isEmpty()) {
            EXPECT_EQ(vysledek, 1) << p.jmeno;
            EXPECT_EQ(zpravy, QStringList()) << p.jmeno;
            EXPECT_EQ(cislo.objectName(), QLatin1String(p.jmeno));
        } else {
            EXPECT_EQ(vysledek, 0) << p.jmeno;
            EXPECT_EQ(zpravy, QStringList{p.zprava});
            EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZakladni"));
            EXPECT_EQ(Fokus(dlg), QStringLiteral("edtJmeno"));
            EXPECT_EQ(Zaznam(cislo), pred);
        }
    }
}

} // namespace

TEST(Tv_label_dlg, AlignmentButtonsShowWhatTheySet)
{
    Napis_ k(fixtures::Label{});
    Tv_label_dlg dlg;
    dlg.NactiVlastnosti(&k.napis);
    // Grabs the pictures of the three horizontal alignment buttons and then the three vertical
    // ones, each paired with its text.
    const std::vector<QImage> vodorovne = ObrazkyTlacitek(dlg, {{"btnAlignLeft", Texty::sZarovnaDoleva},
                                                                {"btnAlignCenter", Texty::sZarovnaNaStred},
                                                                {"btnAlignRight", Texty::sZarovnaDoprava}});
    const std::vector<QImage> svisle = ObrazkyTlacitek(dlg, {{"btnLayoutTop", Texty::sZarovnaNahoru},
                                                             {"btnLayoutCenter", Texty::sZarovnaDoprostred},
                                                             {"btnLayoutBottom", Texty::sZarovnaDolu}});
    // Three pictures each, or the comparisons below would index past the end.
    ASSERT_EQ(vodorovne.size(), 3u);
    ASSERT_EQ(svisle.size(), 3u);
    // The lines of text sit left, centred, right; top, middle, bottom.
    EXPECT_LT(TeziskoInkoustu(vodorovne[0]).x(), TeziskoInkoustu(vodorovne[1]).x());
    EXPECT_LT(TeziskoInkoustu(vodorovne[1]).x(), TeziskoInkoustu(vodorovne[2]).x());
    EXPECT_LT(TeziskoInkoustu(svisle[0]).y(), TeziskoInkoustu(svisle[1]).y());
    EXPECT_LT(TeziskoInkoustu(svisle[1]).y(), TeziskoInkoustu(svisle[2]).y());
    // Pressing one sets what its picture shows.
    dlg.show();
    Klikni(dlg, "btnAlignRight");
    ASSERT_EQ(Potvrd(dlg), 1);
    // The right-alignment button stores taRightJustify.
    EXPECT_EQ(k.napis.Alignment(), taRightJustify);
}
