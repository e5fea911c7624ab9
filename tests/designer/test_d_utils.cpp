// The designer's helpers and its rename and tab-order dialogs.
#include "FalesneDialogy.h"
#include "Typy.h"
#include "b_edit.h"
#include "b_kalkulacka.h"
#include "b_nahcislo.h"
#include "b_napis.h"
#include "b_tlacitko.h"
#include "d_utils.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgPoradiKomponentUnit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The test expects an empty name both for a lowercase spelling of a design class and for a base
// class. Only the exact design class names in the table get a default name.
TEST(d_utils, DefaultNamesByDesignClass)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"TdesignImage", "Obrazek"}, {"TdesignEdit", "EditacniRadek"}, {"TdesignRTFText", "Text"},
        {"TdesignNahCislo", "NahodneCislo"}, {"tdesignbutton", ""}, {"TbaseButton", ""},
    };
    // The class name is streamed into each failure message so a failing row can be identified.
    for (const auto& [trida, jmeno] : pripady)
        EXPECT_EQ(VychoziJmenoKomponenty(QString::fromLatin1(trida)), QString::fromLatin1(jmeno)) << trida;
}

// Each row lists the expected answers of the three role predicates for one widget. A plain QLabel
// and nullptr are expected to answer false to all three, so a null widget must be accepted.
TEST(d_utils, KindsByTheirRoles)
{
    QWidget stranka;
    auto* tlacitko = new TbaseButton(&stranka);
    auto* napis = new TbaseLabel(&stranka);
    auto* kalkulacka = new TbaseKalkulacka(&stranka);
    auto* cislo = new TbaseNahCislo(&stranka);
    auto* jiny = new QLabel(&stranka);
    struct Pripad {
        QWidget* w;
        bool komponenta, vPoradi, naPredlohu;
    } pripady[] = {
        {tlacitko, true, true, true}, {napis, true, false, true}, {kalkulacka, true, true, false},
        {cislo, true, false, false},  {jiny, false, false, false}, {nullptr, false, false, false},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(JeKomponenta(p.w), p.komponenta);
        EXPECT_EQ(JeKomponentaVPoradi(p.w), p.vPoradi);
        EXPECT_EQ(LzeVlozitNaPredlohu(p.w), p.naPredlohu);
    }
    // Only the label is hidden through SetViditelne. The number component and a plain QLabel are
    // expected to count as visible without any call.
    napis->SetViditelne(false);
    EXPECT_FALSE(JeViditelna(napis));
    EXPECT_TRUE(JeViditelna(cislo));
    EXPECT_TRUE(JeViditelna(jiny));
}

TEST(d_utils, TextHelpers)
{
    // The empty middle line shows the difference between the two join helpers. SpojRadky keeps it
    // as a single space, giving "a\n \nb", while SpojRetezce drops it, giving "a b".
    const QStringList radky{QStringLiteral("a"), QString(), QStringLiteral("b")};
    EXPECT_EQ(SpojRadky(radky), QStringLiteral("a\n \nb"));
    EXPECT_EQ(SpojRetezce(radky), QStringLiteral("a b"));
    // Both ampersands of "&&Soubor" are removed, so an escaped pair is not reduced to one literal
    // ampersand.
    EXPECT_EQ(OdstranAmpersandy(QStringLiteral("&&Soubor")), QStringLiteral("Soubor"));
    EXPECT_EQ(OdstranRidiciZnaky(QStringLiteral("a\tb\r\nc")), QStringLiteral("abc"));

    // Each row holds the text, the separator and the four expected parts. In the first row the
    // empty field between ";;" is kept as the third part, and "d", which would be a fifth part, is
    // dropped.
    struct Pripad {
        const char *text, *oddelovac, *p1, *p2, *p3, *p4;
    } pripady[] = {
        {"a;b;;c;d", ";", "a", "b", "", "c"},
        {"jen", ";", "jen", "", "", ""},
        {"a;;b", ";;", "a;;b", "", "", ""}, // only one-character separators split
        {"", ";", "", "", "", ""},
    };
    for (const Pripad& p : pripady) {
        QString a, b, c, d;
        RozdelRetezecNaCasti(QString::fromUtf8(p.text), QString::fromUtf8(p.oddelovac), a, b, c, d);
        EXPECT_EQ(QStringList({a, b, c, d}), QStringList({p.p1, p.p2, p.p3, p.p4})) << p.text;
    }
    QString a, b, c, d;
    // The name splits at underscores into four parts. The trailing "zbytek" is expected to be
    // dropped rather than appended to the fourth part.
    RozdelJmenoNaCasti(QStringLiteral("Akce_prir_x_1_zbytek"), a, b, c, d);
    EXPECT_EQ(QStringList({a, b, c, d}), QStringList({"Akce", "prir", "x", "1"}));
}

// NactiPopisSablony reads <folder>/<name>.txt. In the first file, the first line
// "Úvod;Začátek;Jméno;" is expected to give the title "Úvod", k1 "Začátek" and k2 "Jméno", with k3
// empty because of the trailing separator. The remaining lines become the description, with CRLF
// endings turned into "\n" and no trailing newline.
TEST(d_utils, TemplateDescription)
{
    QTemporaryDir dir;
    // The ASSERT_TRUE inside this lambda returns only from the lambda, so a failed open is
    // reported but the test body goes on.
    auto zapis = [&](const char* jmeno, const QByteArray& obsah) {
        QFile f(dir.filePath(QString::fromLatin1(jmeno) + ".txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis("uvod", "Úvod;Začátek;Jméno;\r\nPrvní řádek\r\nDruhý řádek\r\n");
    zapis("bez", "Jen titulek\n");
    QString titulek = QStringLiteral("puvodni"), popis, k1, k2, k3;
    NactiPopisSablony(dir.path(), QStringLiteral("uvod"), titulek, popis, k1, k2, k3);
    EXPECT_EQ(QStringList({titulek, popis, k1, k2, k3}),
              QStringList({"Úvod", "První řádek\nDruhý řádek", "Začátek", "Jméno", ""}));
    // The trailing slash on the folder is expected to find the same file. A file holding only a
    // title clears the description and all three key fields, so values from the earlier call do
    // not leak through.
    NactiPopisSablony(dir.path() + QStringLiteral("/"), QStringLiteral("bez"), titulek, popis, k1, k2, k3);
    EXPECT_EQ(QStringList({titulek, popis, k1, k2, k3}), QStringList({"Jen titulek", "", "", "", ""}));
    // A missing file keeps the title and empties the rest.
    NactiPopisSablony(dir.path(), QStringLiteral("chybi"), titulek, popis, k1, k2, k3);
    EXPECT_EQ(QStringList({titulek, popis, k1, k2, k3}), QStringList({"Jen titulek", "", "", "", ""}));
}

TEST(d_utils, ElementsHiddenByLevel)
{
    QWidget okno;
    auto* tlacitko = new QPushButton(&okno);
    QAction akce(nullptr);
    QTabWidget zalozky(&okno);
    auto* list = new QWidget;
    zalozky.addTab(new QWidget, QStringLiteral("a"));
    zalozky.addTab(list, QStringLiteral("b"));
    // Showing the window is needed because isVisible on a child is true only while its ancestors
    // are shown; without it the check after ZobrazPrvekUrovne would fail.
    okno.show();

    // A level-hidden element carries tag 2. Plain ZobrazPrvek leaves it hidden, and only
    // ZobrazPrvekUrovne shows it and resets the tag to 0.
    SkryjPrvekUrovne(tlacitko);
    EXPECT_FALSE(tlacitko->isVisible());
    ZobrazPrvek(tlacitko); // Tag 2: stays hidden
    EXPECT_FALSE(tlacitko->isVisible());
    ZobrazPrvekUrovne(tlacitko);
    EXPECT_TRUE(tlacitko->isVisible());
    EXPECT_EQ(TagPrvku(tlacitko), 0);

    // An action hidden forever carries tag 3, and ZobrazPrvekUrovne must not show it again.
    SkryjPrvekNavzdy(&akce);
    EXPECT_EQ(TagPrvku(&akce), 3);
    ZobrazPrvekUrovne(&akce);
    EXPECT_FALSE(akce.isVisible());

    // For a widget that is a QTabWidget page, the test checks the visibility of its tab.
    SkryjPrvekUrovne(list);
    EXPECT_FALSE(zalozky.isTabVisible(1));
    ZobrazPrvekUrovne(list);
    EXPECT_TRUE(zalozky.isTabVisible(1));

    // Read-only is expected to work differently per type. The line edit becomes read-only and
    // loses focus, while the plain text edit is disabled instead; ZrusJenProCteni undoes both.
    QLineEdit edit(&okno);
    QPlainTextEdit memo(&okno);
    NastavJenProCteni(&edit);
    NastavJenProCteni(&memo);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(memo.isEnabled());
    ZrusJenProCteni(&edit);
    ZrusJenProCteni(&memo);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(memo.isEnabled());
}

// Only the lowercase "kon" actions count as ends, so "KON" is not matched. The second
// "kon"/"dalsi" action differs only in the last argument and must not add "dalsi" twice.
TEST(d_utils, TransitionNamesFromActions)
{
    TAkceList akce;
    akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    akce.Add(QStringLiteral("vol"), QStringLiteral("pomoc"), 0);
    akce.Add(QStringLiteral("KON"), QStringLiteral("ne"), 0);
    akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 1);
    QStringList konce, volani;
    PridejKonceZAkci(akce, konce);
    PridejVolaniZAkci(akce, volani);
    EXPECT_EQ(konce, QStringList{"dalsi"});
    EXPECT_EQ(volani, QStringList{"pomoc"});
}

// The second rectangle starts right where the first ends. The expected pattern, white where x+y is
// even, is tied to image coordinates rather than to each rectangle, so the two veils join without
// a seam.
TEST(d_utils, CheckerboardVeilLinesUpAcrossRectangles)
{
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        VykresliSachovnici(p, QRect(3, 3, 5, 5));
        VykresliSachovnici(p, QRect(8, 3, 3, 5));
    }
    // The first veil starts one pixel left of and above its odd corner.
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(3, 2), QColor(Qt::black));
    // The loop spans x 2..10 and y 2..7, one column and one row beyond the rectangles on the left
    // and top.
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 11; ++x)
            EXPECT_EQ(img.pixelColor(x, y), (x + y) % 2 == 0 ? QColor(Qt::white) : QColor(Qt::black)) << x << "," << y;
    // A pixel outside both veils stays black, so painting does not spill past that margin.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
}

TEST(dlgNoveJmenoKomponenty, TheNameFieldTakesTheFocus)
{
    TdlgNoveJmenoKomponenty dlg;
    dlg.lblHlaska()->setText(QStringLiteral("Komponenta 'Tlacitko1' už existuje."));
    dlg.edtJmeno()->setText(QStringLiteral("Tlacitko2"));
    // The single-shot timer fires only once exec has started its event loop with the dialog shown.
    // Return in the name field is expected to accept the dialog with result 1 and keep the typed
    // text.
    QTimer::singleShot(0, &dlg, [&dlg] {
        EXPECT_EQ(dlg.focusWidget(), dlg.edtJmeno());
        QTest::keyClick(dlg.edtJmeno(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), 1);
    EXPECT_EQ(dlg.edtJmeno()->text(), QStringLiteral("Tlacitko2"));
}

// Only the three components in the tab order are listed, sorted by their numbers 1, 2 and 3; the
// label is left out.
TEST(dlgPoradiKomponent, ListsByTabOrderAndRenumbersFromOne)
{
    QWidget stranka;
    auto* tlacitko = new TbaseButton(&stranka);
    tlacitko->setObjectName(QStringLiteral("Tlacitko"));
    auto* edit = new TbaseEdit(&stranka);
    edit->setObjectName(QStringLiteral("Edit"));
    auto* kalkulacka = new TbaseKalkulacka(&stranka);
    kalkulacka->setObjectName(QStringLiteral("Kalkulacka"));
    new TbaseLabel(&stranka); // not in the tab order
    NastavPoradi(tlacitko, 3);
    NastavPoradi(edit, 1);
    NastavPoradi(kalkulacka, 2);

    TdlgPoradiKomponent dlg;
    dlg.Napln(&stranka);
    auto radky = [&dlg] {
        QStringList r;
        for (int i = 0; i < dlg.ListBoxPoradi()->count(); ++i)
            r << dlg.ListBoxPoradi()->item(i)->text();
        return r;
    };
    EXPECT_EQ(radky(), QStringList({"Edit", "Kalkulacka", "Tlacitko"}));
    // Starting from the last row, two Up clicks bring "Tlacitko" to row 0, and the selection
    // follows the moved row.
    dlg.ListBoxPoradi()->setCurrentRow(2);
    QTest::mouseClick(dlg.UpBtn(), Qt::LeftButton);
    QTest::mouseClick(dlg.UpBtn(), Qt::LeftButton);
    QTest::mouseClick(dlg.UpBtn(), Qt::LeftButton); // already first: nothing
    EXPECT_EQ(radky(), QStringList({"Tlacitko", "Edit", "Kalkulacka"}));
    EXPECT_EQ(dlg.ListBoxPoradi()->currentRow(), 0);
    // Moving row 0 to row 2 and then back restores the list, so Presun is its own inverse for the
    // same pair of rows.
    dlg.Presun(0, 2);
    dlg.Presun(2, 0);
    EXPECT_EQ(radky(), QStringList({"Tlacitko", "Edit", "Kalkulacka"}));

    bool zmeneno = false;
    // FalesneDialogy answers each TdlgPoradiKomponent that Zobraz shows; Zodpovezeno counts those
    // answers, which reach 2 by the end.
    FalesneDialogy dialogy;
    dialogy.Odpovez<TdlgPoradiKomponent>(
        [](TdlgPoradiKomponent& d) { QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton); });
    // Zobraz fills the list again from the page; the order above is applied by hand first.
    dlg.Pouzij();
    EXPECT_EQ(dlg.Zobraz(&stranka, [&zmeneno] { zmeneno = true; }), 1);
    // The order stood as the list shows it: OK changes nothing and the page stays unchanged.
    EXPECT_FALSE(zmeneno);
    EXPECT_EQ(PoradiKomponenty(tlacitko), 1);
    EXPECT_EQ(PoradiKomponenty(edit), 2);
    EXPECT_EQ(PoradiKomponenty(kalkulacka), 3);
    // Moved in the dialog: the page takes the new order and is changed.
    dialogy.Odpovez<TdlgPoradiKomponent>([](TdlgPoradiKomponent& d) {
        // Moving "Tlacitko" from row 0 to the end changes the order, so OK renumbers the page and
        // calls the change callback.
        d.Presun(0, 2);
        QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.Zobraz(&stranka, [&zmeneno] { zmeneno = true; }), 1);
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
    EXPECT_TRUE(zmeneno);
    EXPECT_EQ(PoradiKomponenty(edit), 1);
    EXPECT_EQ(PoradiKomponenty(kalkulacka), 2);
    EXPECT_EQ(PoradiKomponenty(tlacitko), 3);

    // A line whose component is gone is skipped.
    dlg.Napln(&stranka);
    // Deleting the component after filling leaves its row in the list. Pouzij numbers by row
    // position: the gone row 0 is skipped, yet the others keep 2 and 3 rather than closing the
    // gap.
    delete edit;
    dlg.Pouzij();
    EXPECT_EQ(PoradiKomponenty(kalkulacka), 2);
    EXPECT_EQ(PoradiKomponenty(tlacitko), 3);
}

} // namespace
