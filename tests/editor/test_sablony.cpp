// Page templates without the main window: the description file, the thumbnail size, the
// automatic file name, the listing of a folder and of a wizard group, deleting, the categories
// offered, and the two dialogs driven as the author drives them.
#include "test_sablony_fixture.h"

#include "MessageCatcher.h"
#include "MezeSouboru.h"
#include "b_utils.h"
#include "EditorContext.h"
#include "KontrolaOrezani.h"
#include "SablonyStranek.h"
#include "Texty.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgUlozitSablonuUnit.h"
#include "qxSelectPictureDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include "VelkeSoubory.h"

#include <gtest/gtest.h>

namespace {

using vzory::zapisBajty;
using vzory::zapisSablonu;

// ---------------------------------------------------------------- description files

TEST(SablonyPopis, ADescriptionWrittenIsReadBackAsTheSystemSplitsIt)
{
    struct Pripad {
        const char* nazev;
        QString titulek, k1, k2, k3;
        QStringList radkyPopisu;
        // What the reader gives back.
        QString cTitulek, cK1, cK2, cK3, cPopis;
    };
    // Worked case "semicolon in title": the line written is "A;B;k1;k2;k3" and the reader splits
    // on every ";", so the title is "A", the categories read "B", "k1" and "k2", and "k3" is lost;
    // the description comes back empty.
    const Pripad pripady[] = {
        {"plain", "Otázka s výběrem", "Otázky", "Matematika", "5. třída", {"Jedna možnost.", "Body za správnou."},
         "Otázka s výběrem", "Otázky", "Matematika", "5. třída", "Jedna možnost.Body za správnou."},
        // An empty memo line is one blank; the lines are joined without separator.
        {"empty line", "T", "", "", "", {"a", "", "b"}, "T", "", "", "", "a b"},
        // A ";" inside the title shifts the categories that follow.
        {"semicolon in title", "A;B", "k1", "k2", "k3", {}, "A", "B", "k1", "k2", ""},
        // A character outside the code page is kept.
        {"outside cp1250", "Тест", "∑", "", "", {"ok"}, "Тест", "∑", "", "", "ok"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case gets its own temporary folder, so the closing check that only "s.txt" remains
        // cannot see files left by an earlier case.
        QTemporaryDir d;
        const QString soubor = QDir(d.path()).filePath(QStringLiteral("s.txt"));
        // SpojRetezce joins the separate memo lines into one description before writing; the
        // writer takes the full path of the ".txt" file.
        ZapisPopisSablony(soubor, p.titulek, p.k1, p.k2, p.k3, SpojRetezce(p.radkyPopisu));
        QString titulek, popis, k1, k2, k3;
        // The reader takes the folder and the base name "s" and finds "s.txt" from them, unlike
        // the writer, which was given the whole path.
        NactiPopisSablony(d.path(), QStringLiteral("s"), titulek, popis, k1, k2, k3);
        EXPECT_EQ(titulek, p.cTitulek);
        EXPECT_EQ(k1, p.cK1);
        EXPECT_EQ(k2, p.cK2);
        EXPECT_EQ(k3, p.cK3);
        EXPECT_EQ(popis, p.cPopis);
        // Only the file itself is left in the folder (written through a temporary file).
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("s.txt")});
    }
}

TEST(SablonyPopis, TheFileHasTwoLinesInTheSystemsCodePage)
{
    QTemporaryDir d;
    const QString soubor = QDir(d.path()).filePath(QStringLiteral("s.txt"));
    ZapisPopisSablony(soubor, QStringLiteral("Úvod"), QStringLiteral("a"), QString(), QStringLiteral("c"),
                      QStringLiteral("Popis"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Expected bytes: title and three categories joined by ";", with the empty second category
    // kept as ";;", then the description on its own line, each line ended by CR LF, the whole
    // encoded by StringToCp1250.
    EXPECT_EQ(f.readAll(), StringToCp1250(QStringLiteral("Úvod;a;;c\r\nPopis\r\n")));
}

// ---------------------------------------------------------------- thumbnail and file name

TEST(SablonyNahled, TheThumbnailKeepsTheProportionsAndRoundsHalvesToEven)
{
    // cil is the size the thumbnail must have inside a 200 by 150 box.
    struct Pripad {
        QSize zdroj, cil;
    };
    // Worked: 420x300 is wider than 4:3, so the width becomes 200 and the height 300*200/420 =
    // 142.86, rounded to 143. 300x600 is bound by the height 150, giving width 75. 120x90 and
    // 200x150 already fit and keep their size.
    const Pripad pripady[] = {
        {{420, 300}, {200, 143}}, {{300, 600}, {75, 150}}, {{120, 90}, {120, 90}},   {{200, 150}, {200, 150}},
        {{400, 301}, {200, 150}}, // 150.5 -> 150
        {{400, 299}, {200, 150}}, // 149.5 -> 150
        {{400, 303}, {197, 150}}, // 151.5 -> 152, then 150/152*200 = 197.4
        {{1000, 10}, {200, 2}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(p.zdroj.width()).arg(p.zdroj.height()).toStdString());
        // The box is passed as width 200 and height 150 for every case.
        EXPECT_EQ(VelikostNahleduSablony(p.zdroj, 200, 150), p.cil);
    }
    // A solid red 420x300 picture must scale to the 200x143 computed above, and its centre pixel
    // must stay red.
    QImage zdroj(420, 300, QImage::Format_RGB32);
    zdroj.fill(Qt::red);
    QImage cil;
    VytvorNahledSablony(zdroj, 200, 150, cil);
    EXPECT_EQ(cil.size(), QSize(200, 143));
    EXPECT_EQ(QColor(cil.pixel(100, 70)), QColor(Qt::red));
    // A null source must leave cil null, replacing the thumbnail produced just before.
    VytvorNahledSablony(QImage(), 200, 150, cil);
    EXPECT_TRUE(cil.isNull());
}

TEST(SablonyNazev, TheAutomaticFileNameKeepsBlanksDigitsAndAsciiLetters)
{
    // "Ú", "č", ".", "(" and ")" are dropped while every blank stays. The blank before and after
    // the dropped "č." remain, so "loha" and "1" end up two blanks apart.
    EXPECT_EQ(AutomatickyNazevSouboruSablony(QStringLiteral("Úloha č. 1 (test)")), QStringLiteral("loha  1 test"));
    // Hyphen, underscore, dot, slash and colon are dropped as well, leaving only letters and
    // digits.
    EXPECT_EQ(AutomatickyNazevSouboruSablony(QStringLiteral("A-Z_a.z/0:9")), QStringLiteral("AZaz09"));
    // A longer result is cut to 255 characters, the same length the save dialog still accepts in
    // its "255 chars" case.
    EXPECT_EQ(AutomatickyNazevSouboruSablony(QString(300, u'x')).size(), 255);
}

// ---------------------------------------------------------------- listing

struct Slozka {
    // QTemporaryDir deletes the folder and everything in it when the fixture goes out of scope.
    QTemporaryDir d;
    QString cesta() const { return d.path(); }
    // Templates with categories, groups differing only in case, a blank category, one without
    // a description, an upper-case extension and files that are no templates.
    void naplnSmisene()
    {
        // Each description is "title;category1;category2;category3", optionally followed by CR LF
        // and the description text.
        zapisSablonu(cesta(), QStringLiteral("otazka"), QStringLiteral("Otázka;otázky;Matematika;B\r\nPopis"));
        zapisSablonu(cesta(), QStringLiteral("uvod"), QStringLiteral("Úvod;Úvodní;Čeština;A"));
        zapisSablonu(cesta(), QStringLiteral("chyba"), QStringLiteral("Chybná;Otázky;;A"));
        zapisSablonu(cesta(), QStringLiteral("prazdna"), QStringLiteral("Prázdná;   ;Matematika;"));
        zapisSablonu(cesta(), QStringLiteral("bezpopisu"), QString());
        zapisSablonu(cesta(), QStringLiteral("VELKA"), QStringLiteral("Cvičení;otázky;Čeština;B"));
        // Only the page file gets the upper-case extension; its description stays "VELKA.txt". The
        // title "Cvičení" in the expected outlines shows that it is still read.
        QFile::rename(QDir(cesta()).filePath(QStringLiteral("VELKA.sbl")),
                      QDir(cesta()).filePath(QStringLiteral("VELKA.SBL")));
        // A ".txt" without a matching page file, and a folder named like a page file, are not
        // templates; neither appears in any expected outline.
        zapisBajty(QDir(cesta()).filePath(QStringLiteral("poznamka.txt")), "Jen text;x");
        QDir(cesta()).mkdir(QStringLiteral("slozka.sbl"));
    }
};

TEST(SablonyModel, TemplatesAreGroupedByTheTickedCategoryAndSorted)
{
    Slozka s;
    s.naplnSmisene();
    struct Pripad {
        // The category position to group by, counted from 1.
        int kategorie;
        QStringList obrys;
    };
    // Groups are compared without regard to case (the caption is one of the texts met), blank
    // categories and templates without a description stay at the root, and every level is in
    // Czech order ("Ch" after "H").
    const Pripad pripady[] = {
        {1, {"bezpopisu", "otázky", "  Cvičení", "  Chybná", "  Otázka", "Prázdná", "Úvodní", "  Úvod"}},
        {2, {"bezpopisu", "Čeština", "  Cvičení", "  Úvod", "Chybná", "Matematika", "  Otázka", "  Prázdná"}},
        {3, {"A", "  Chybná", "  Úvod", "B", "  Cvičení", "  Otázka", "bezpopisu", "Prázdná"}},
    };
    // Worked for category 1: "otazka" and "VELKA" give "otázky" and "chyba" gives "Otázky", so the
    // three share one group. "prazdna" has only blanks there and "bezpopisu" has no description,
    // so both stay at the root, the latter under its file name.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kategorie);
        TModelSablon m;
        m.NactiSablony(s.cesta(), p.kategorie);
        // Obrys flattens the tree in display order and indents each child by two blanks.
        QStringList obrys = m.Obrys();
        // The case of the group's caption is whichever text the file system listed first.
        for (QString& r : obrys)
            if (r.compare(QStringLiteral("Otázky"), Qt::CaseInsensitive) == 0)
                r = QStringLiteral("otázky");
        EXPECT_EQ(obrys, p.obrys);
    }
    TModelSablon m;
    m.NactiSablony(s.cesta(), 1);
    // Soubor gives the base name without extension for a template and an empty string for a group.
    // Row 1 is the "otázky" group, and its first child "Cvičení" comes from the file renamed to
    // "VELKA.SBL".
    EXPECT_EQ(m.Soubor(m.index(0, 0)), QStringLiteral("bezpopisu"));
    EXPECT_EQ(m.Soubor(m.index(1, 0)), QString()); // a group
    EXPECT_EQ(m.Soubor(m.index(0, 0, m.index(1, 0))), QStringLiteral("VELKA"));
}

TEST(SablonyModel, AWizardGroupListsTheKeysWhoseTemplateExists)
{
    Slozka s;
    zapisSablonu(s.cesta(), QStringLiteral("zaver1"), QStringLiteral("Závěr s body;;;"));
    zapisSablonu(s.cesta(), QStringLiteral("zaver2"), QString());
    zapisSablonu(s.cesta(), QStringLiteral("otazka"), QStringLiteral("Otázka;;;"));
    const QString ini = QDir(s.cesta()).filePath(QStringLiteral("pruvodce.ini"));
    // In ZAVER the keys are zaver2, chybi (no such template) and zaver1. A line without "=" still
    // counts as a key, as "otazka" in STRANKY_S_PROZRAZENIM shows.
    zapisBajty(ini, "[UVOD]\r\nchybi=1\r\n[ZAVER]\r\nzaver2=\r\nchybi\r\nzaver1=x\r\n[STRANKY_S_PROZRAZENIM]\r\n"
                    "otazka\r\nchybi2\r\n");
    struct Pripad {
        const char* sekce;
        int pocet;
        QStringList obrys;
    };
    // pocet counts only keys whose template exists, so "chybi" and "chybi2" are skipped. UVOD has
    // nothing left and the absent section NENI gives zero. zaver2 has no description, so its file
    // name stands in for a title.
    const Pripad pripady[] = {
        {"ZAVER", 2, {"Závěr s body", "zaver2"}},
        {"STRANKY_S_PROZRAZENIM", 1, {"Otázka"}},
        {"UVOD", 0, {}},
        {"NENI", 0, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sekce);
        TModelSablon m;
        // The returned number is that count of listed templates.
        EXPECT_EQ(m.NactiSablonyPruvodce(s.cesta(), ini, QString::fromLatin1(p.sekce)), p.pocet);
        EXPECT_EQ(m.Obrys(), p.obrys);
    }
}

TEST(SablonyModel, DeletingRemovesTheThreeFilesAndCategoriesAreOfferedOnce)
{
    Slozka s;
    s.naplnSmisene();
    // This template also gets a page and a 40 by 30 preview, so all three files exist before the
    // delete.
    zapisSablonu(s.cesta(), QStringLiteral("smazat"), QStringLiteral("S;;;"), vzory::stranka(), {40, 30});
    // The folder is passed with a doubled trailing separator, and the delete must still find the
    // files.
    EXPECT_TRUE(SmazSablonu(s.cesta() + QStringLiteral("//"), QStringLiteral("smazat")));
    for (const char* p : {".sbl", ".txt", ".bmp"})
        EXPECT_FALSE(QFile::exists(QDir(s.cesta()).filePath(QStringLiteral("smazat") + QString::fromLatin1(p))));
    // Without a description or a preview it is no error.
    EXPECT_TRUE(SmazSablonu(s.cesta(), QStringLiteral("bezpopisu")));
    // SeznamSablon lists the folder's templates. A template without a description or preview must
    // vanish from it too.
    EXPECT_FALSE(SeznamSablon(s.cesta()).contains(QStringLiteral("bezpopisu")));

    // KategorieSablon gives one list per category position. "otázky" and "Otázky" are offered
    // once, the blank "   " not at all. Which spelling survives depends on listing order, hence
    // the normalising and sorting before comparing.
    const auto kategorie = KategorieSablon(s.cesta());
    QStringList prvni = kategorie[0];
    for (QString& k : prvni)
        if (k.compare(QStringLiteral("Otázky"), Qt::CaseInsensitive) == 0)
            k = QStringLiteral("otázky");
    std::sort(prvni.begin(), prvni.end());
    EXPECT_EQ(prvni, (QStringList{"otázky", "Úvodní"}));
    // At the second position "Matematika", used by two templates, appears once, and the empty
    // category of "chyba" is not offered.
    QStringList druha = kategorie[1];
    std::sort(druha.begin(), druha.end());
    EXPECT_EQ(druha, (QStringList{"Matematika", "Čeština"}));
}

TEST(SablonyModel, TheFolderIsJoinedWithOneSeparator)
{
    // A trailing "/", "//" or "\" is reduced to exactly one "/" before the name and extension.
    for (const char* slozka : {"/a/sablony", "/a/sablony/", "/a/sablony//", "/a/sablony\\"})
        EXPECT_EQ(CestaSablony(QString::fromLatin1(slozka), QStringLiteral("x"), QStringLiteral(".sbl")),
                  QStringLiteral("/a/sablony/x.sbl"));
}

// ---------------------------------------------------------------- the browser

template <typename T>
T* prvek(QWidget& w, const char* jmeno)
{
    // findChild searches all descendants by object name. A missing widget records a failure naming
    // it, and null is returned.
    T* p = w.findChild<T*>(QString::fromLatin1(jmeno));
    EXPECT_NE(p, nullptr) << jmeno;
    return p;
}

// Runs `krok` once the dialog is shown, then closes it if it is still open.
struct RidicProhlizece {
    explicit RidicProhlizece(std::function<void(TdlgSablonyStranek&)> krok)
    {
        // The hook is registered with m_dialogy for TdlgSablonyStranek. Spusteno counts its calls,
        // so a test can tell a dialog that was shown from one the code skipped.
        m_dialogy.Na<TdlgSablonyStranek>([this, krok](TdlgSablonyStranek& dlg) {
            ++Spusteno;
            // The zero-delay timer defers the step until the event loop runs again, after the
            // dialog has started. Using the dialog as the timer's context makes Qt drop the call
            // if the dialog is destroyed first.
            QTimer::singleShot(0, &dlg, [&dlg, krok] {
                krok(dlg);
                // Rejecting a dialog the step left open closes it, so the call that showed it
                // returns and the test cannot hang.
                if (dlg.isVisible())
                    dlg.reject();
            });
        });
    }
    int Spusteno = 0;

private:
    FalesneDialogy m_dialogy;
};

// Selects every node of the browser's tree in turn, as the author clicks through it, and runs
// the step on each.
void VyberKazdyUzel(TdlgSablonyStranek& d, const std::function<void(const QModelIndex&)>& krok)
{
    QTreeView* strom = prvek<QTreeView>(d, "TreeViewSablony");
    // A recursive lambda through std::function captured by reference visits nodes depth-first,
    // each parent before its children.
    std::function<void(const QModelIndex&)> projdi = [&](const QModelIndex& rodic) {
        for (int i = 0; i < d.Model()->rowCount(rodic); ++i) {
            const QModelIndex uzel = d.Model()->index(i, 0, rodic);
            strom->setCurrentIndex(uzel);
            // Processing events lets the dialog react to the new current node before the step
            // inspects labels and buttons.
            QApplication::processEvents();
            krok(uzel);
            projdi(uzel);
        }
    };
    projdi(QModelIndex());
}

TEST(SablonyProhlizec, PickingShowsTheSelectedTemplateAndOkReturnsItsFile)
{
    Slozka s;
    s.naplnSmisene();
    // The title starts with "A", so it sorts before "bezpopisu" and is the first root node,
    // selected when the browser opens.
    zapisSablonu(s.cesta(), QStringLiteral("snahledem"), QStringLiteral("A s náhledem;;;\r\nŘádek 1\r\nŘádek 2"),
                 vzory::stranka(), {60, 40});
    TdlgSablonyStranek dlg;
    dlg.NastavUrovenOvladani(uoStandard);
    QStringList zobrazeno;
    RidicProhlizece ridic([&](TdlgSablonyStranek& d) {
        QTreeView* strom = prvek<QTreeView>(d, "TreeViewSablony");
        QPushButton* ok = prvek<QPushButton>(d, "OKBtn");
        // The first node is selected: the template "A s náhledem" at the root.
        EXPECT_EQ(strom->currentIndex().data().toString(), QStringLiteral("A s náhledem"));
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(prvek<QLabel>(d, "lblSoubor")->text(), QStringLiteral("snahledem"));
        EXPECT_EQ(prvek<QLabel>(d, "lblPopis")->text(), QStringLiteral("Řádek 1\nŘádek 2"));
        EXPECT_TRUE(prvek<QLabel>(d, "Image1")->isVisible());
        EXPECT_EQ(prvek<QLabel>(d, "ImageNahled")->pixmap().size(), QSize(60, 40));
        EXPECT_FALSE(prvek<QLabel>(d, "LabelNeniSablona")->isVisible());
        EXPECT_FALSE(prvek<QToolBar>(d, "ToolBar1")->isVisible());
        EXPECT_FALSE(prvek<QPushButton>(d, "btnZavrit")->isVisible());
        // A group node: nothing to pick, the display is cleared.
        const QModelIndex skupina = d.Model()->index(2, 0);
        ASSERT_TRUE(d.Model()->Soubor(skupina).isEmpty());
        strom->setCurrentIndex(skupina);
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(prvek<QLabel>(d, "LabelNeniSablona")->isVisible());
        EXPECT_FALSE(prvek<QLabel>(d, "lblSoubor")->isVisible());
        EXPECT_TRUE(prvek<QLabel>(d, "lblPopis")->text().isEmpty());
        EXPECT_FALSE(prvek<QLabel>(d, "Image1")->isVisible());
        // Potvrd with a group selected must leave the dialog open.
        d.Potvrd(); // nothing happens
        EXPECT_TRUE(d.isVisible());
        // Grouping by the second category lists again.
        QRadioButton* kat2 = prvek<QRadioButton>(d, "rdbKat2");
        // The click lands 6 pixels from the button's left edge, inside the radio button.
        QTest::mouseClick(kat2, Qt::LeftButton, {}, QPoint(6, kat2->height() / 2));
        // The regrouped root rows are collected here and compared after the dialog has closed.
        for (int i = 0; i < d.Model()->rowCount(); ++i)
            zobrazeno << d.Model()->index(i, 0).data().toString();
        // The template "Otázka" under "Matematika", then OK.
        const QModelIndex matematika = d.Model()->match(d.Model()->index(0, 0), Qt::DisplayRole,
                                                        QStringLiteral("Matematika"), 1, Qt::MatchExactly)
                                           .value(0);
        // The first child of "Matematika" is "Otázka", because "Prázdná" sorts after it.
        strom->setCurrentIndex(d.Model()->index(0, 0, matematika));
        EXPECT_EQ(prvek<QLabel>(d, "lblKat1")->text(), QStringLiteral("otázky"));
        EXPECT_EQ(prvek<QLabel>(d, "lblKat2")->text(), QStringLiteral("Matematika"));
        EXPECT_EQ(prvek<QLabel>(d, "lblKat3")->text(), QStringLiteral("B"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // OK makes VyberSablonu return 1. The folder was passed with a trailing "/", but
    // VybranaSablona must join it with one separator and ".sbl".
    EXPECT_EQ(dlg.VyberSablonu(s.cesta() + u'/'), 1);
    EXPECT_EQ(ridic.Spusteno, 1);
    // Grouped by category 2, "A s náhledem" and "Chybná" have an empty second category and stay at
    // the root among the groups "Čeština" and "Matematika".
    EXPECT_EQ(zobrazeno, (QStringList{"A s náhledem", "bezpopisu", "Čeština", "Chybná", "Matematika"}));
    EXPECT_EQ(dlg.VybranaSablona, QDir(s.cesta()).filePath(QStringLiteral("otazka.sbl")));
}

// The browser is laid out once: choosing a template, a group, a template without description or
// one with a long description moves neither the window's edges nor OK and Storno, at every level.
// A template's files beyond their bounds are not read: a description of a gigabyte kept "new
// page from a template" busy for most of a minute and many gigabytes. The record is refused
// with its message; the description and the preview count as missing, and selecting the
// template tells the author why. The files are sparse and take no room on the disk.
TEST(SablonyVelikost, FilesBeyondTheirBoundAreNotRead)
{
    Slozka s;
    // zprava builds the expected refusal text from a file's path and its bound.
    const auto zprava = fixtures::ZpravaOVelikosti;
    const QString slozka = s.cesta();
    zapisSablonu(slozka, QStringLiteral("velka"), QStringLiteral("Velká;k1;k2;k3\r\npopis"), vzory::stranka(), {60, 40});
    // A description just at its bound is read.
    zapisSablonu(slozka, QStringLiteral("presne"), QStringLiteral("Přesně;a;b;c\r\npopis\r\n"));
    const QString presne = QDir(slozka).filePath(QStringLiteral("presne.txt"));
    // The description is grown to exactly its bound; the expectations below say it must still be
    // read whole.
    ASSERT_TRUE(fixtures::ZvetsiSoubor(presne, MezeSouboru::PopisSablony));
    QString titulek, popis, k1, k2, k3, odmitnuto;
    // odmitnuto receives the refusal reason and stays empty when nothing is refused.
    NactiPopisSablony(slozka, QStringLiteral("presne"), titulek, popis, k1, k2, k3, &odmitnuto);
    EXPECT_EQ(titulek, QStringLiteral("Přesně"));
    EXPECT_EQ(k3, QStringLiteral("c"));
    EXPECT_TRUE(odmitnuto.isEmpty());
    // Deleting "presne" leaves "velka" as the folder's only template for the browser below.
    ASSERT_TRUE(SmazSablonu(slozka, QStringLiteral("presne")));

    const QString sbl = QDir(slozka).filePath(QStringLiteral("velka.sbl"));
    const QString txt = QDir(slozka).filePath(QStringLiteral("velka.txt"));
    const QString bmp = QDir(slozka).filePath(QStringLiteral("velka.bmp"));
    // Each of the three files is grown one byte past its own bound.
    ASSERT_TRUE(fixtures::ZvetsiSoubor(sbl, MezeSouboru::Stranka + 1));
    ASSERT_TRUE(fixtures::ZvetsiSoubor(txt, MezeSouboru::PopisSablony + 1));
    ASSERT_TRUE(fixtures::ZvetsiSoubor(bmp, MezeSouboru::NahledSablony + 1));
    try {
        // Reading the oversized page must throw; reaching the next line is recorded as a failure.
        NactiStrankuSablony(sbl, [] { return std::unique_ptr<TbaseStranka>(); });
        ADD_FAILURE() << "read";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), zprava(sbl, MezeSouboru::Stranka));
    }
    // The title is expected to read "velka" after the refused read, the same name the browser
    // lists.
    titulek = QStringLiteral("velka");
    NactiPopisSablony(slozka, QStringLiteral("velka"), titulek, popis, k1, k2, k3, &odmitnuto);
    EXPECT_EQ(titulek, QStringLiteral("velka"));
    EXPECT_TRUE(popis.isEmpty() && k1.isEmpty());
    EXPECT_EQ(odmitnuto, zprava(txt, MezeSouboru::PopisSablony));
    QString odmitnutyNahled;
    // An oversized preview yields a null image, with the reason in the optional output.
    EXPECT_TRUE(NactiNahledSablony(slozka, QStringLiteral("velka"), &odmitnutyNahled).isNull());
    EXPECT_EQ(odmitnutyNahled, zprava(bmp, MezeSouboru::NahledSablony));

    // The browser lists it under its base name and, once it is selected, says why.
    FalesneDialogy zpravy;
    // Messages are collected instead of shown, so the text the author would see can be compared.
    zpravy.ZachytavejZpravy();
    TdlgSablonyStranek dlg;
    dlg.NastavUrovenOvladani(uoStandard);
    RidicProhlizece ridic([&](TdlgSablonyStranek& d) {
        // The only template is selected on opening and listed under its base name, because its
        // description was refused.
        EXPECT_EQ(prvek<QTreeView>(d, "TreeViewSablony")->currentIndex().data().toString(), QStringLiteral("velka"));
        EXPECT_TRUE(prvek<QLabel>(d, "ImageNahled")->pixmap().isNull());
    });
    dlg.VyberSablonu(slozka);
    EXPECT_EQ(ridic.Spusteno, 1);
    // Exactly one message is expected: the description's refusal, then "\r", then the preview's.
    // No refusal for the page file appears.
    EXPECT_EQ(zpravy.Zpravy, QStringList{zprava(txt, MezeSouboru::PopisSablony) + QStringLiteral("\r") + zprava(bmp, MezeSouboru::NahledSablony)});
}

TEST(SablonyProhlizec, TheWindowKeepsItsSizeAndButtonsWhateverIsSelected)
{
    Slozka s;
    s.naplnSmisene();
    zapisSablonu(s.cesta(), QStringLiteral("dlouha"),
                 QStringLiteral("Dlouhá;otázky;Matematika;B\r\nPopis, který se nevejde na jeden řádek, protože "
                                "vysvětluje, k čemu šablona slouží a jak ji žák vyplní."),
                 vzory::stranka(), {200, 150});
    // Each control level is checked, since the levels show or hide panels and could change the
    // layout.
    for (int uroven : {uoZacatecnik, uoStandard, uoExpert}) {
        SCOPED_TRACE(uroven);
        TdlgSablonyStranek dlg;
        dlg.NastavUrovenOvladani(uroven);
        int vybrano = 0;
        RidicProhlizece ridic([&](TdlgSablonyStranek& d) {
            QTreeView* strom = prvek<QTreeView>(d, "TreeViewSablony");
            QPushButton* ok = prvek<QPushButton>(d, "OKBtn");
            QPushButton* storno = prvek<QPushButton>(d, "CancelBtn");
            // Nothing selected first: a group node where there is one, else no current node.
            strom->setCurrentIndex(QModelIndex());
            QApplication::processEvents();
            const QSize velikost = d.size();
            // Button places are mapped into the dialog's coordinates, so a shift inside the window
            // is caught even when the window itself does not move.
            const QRect okKde(ok->mapTo(&d, QPoint()), ok->size());
            const QRect stornoKde(storno->mapTo(&d, QPoint()), storno->size());
            VyberKazdyUzel(d, [&](const QModelIndex& uzel) {
                ++vybrano;
                const std::string co = uzel.data().toString().toStdString();
                EXPECT_EQ(d.size(), velikost) << co;
                EXPECT_EQ(QRect(ok->mapTo(&d, QPoint()), ok->size()), okKde) << co;
                EXPECT_EQ(QRect(storno->mapTo(&d, QPoint()), storno->size()), stornoKde) << co;
            });
        });
        dlg.VyberSablonu(s.cesta() + u'/');
        // Seven templates are written (six by naplnSmisene plus "dlouha"), so at least seven nodes
        // must have been visited.
        EXPECT_GE(vybrano, 7);
    }
}

// The "Soubor:" line shows every listed template's file name whole, the longest of the delivered
// ones too; the tree beside it keeps its room.
TEST(SablonyProhlizec, TheFileLineShowsEveryFileNameWhole)
{
    Slozka s;
    s.naplnSmisene();
    zapisSablonu(s.cesta(), QStringLiteral("OtazkaMoznostiSProzrazenim"),
                 QStringLiteral("Otázka s výběrem odpovědi (s prozrazením);Stránky s úlohou;Průvodce testem;S prozrazením"));
    TdlgSablonyStranek dlg;
    dlg.NastavUrovenOvladani(uoStandard);
    QStringList soubory;
    RidicProhlizece ridic([&](TdlgSablonyStranek& d) {
        QLabel* soubor = prvek<QLabel>(d, "lblSoubor");
        VyberKazdyUzel(d, [&](const QModelIndex& uzel) {
            // Group nodes show no file and are skipped.
            if (d.Model()->Soubor(uzel).isEmpty())
                return;
            soubory << soubor->text();
            // Zkontroluj returns findings for a label whose text does not fit. An empty list from
            // both labels means the file name and its caption are shown whole.
            const QStringList nalezy = TKontrolaOrezani::Zkontroluj(soubor) +
                                       TKontrolaOrezani::Zkontroluj(prvek<QLabel>(d, "lblSouborPopisek"));
            EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(u'\n').toStdString();
        });
        // The tree must keep at least 220 pixels of width beside the widened file line.
        EXPECT_GE(prvek<QTreeView>(d, "TreeViewSablony")->width(), 220);
    });
    dlg.VyberSablonu(s.cesta());
    EXPECT_TRUE(soubory.contains(QStringLiteral("OtazkaMoznostiSProzrazenim"))) << soubory.join(u'|').toStdString();
}

TEST(SablonyProhlizec, AtLevelZeroTheCategoriesAreHiddenAndTheFirstGroups)
{
    TdlgSablonyStranek dlg;
    dlg.NastavUrovenOvladani(uoZacatecnik);
    // The expected panel heights and tags at each level come from the dialog's layout and are
    // taken here as given.
    EXPECT_EQ(prvek<QFrame>(dlg, "PanelNahled")->height(), 338);
    EXPECT_TRUE(prvek<QFrame>(dlg, "PanelPodrobnosti")->isHidden());
    EXPECT_EQ(TagPrvku(prvek<QRadioButton>(dlg, "rdbKat2")), 2);
    EXPECT_EQ(TagPrvku(prvek<QLabel>(dlg, "lblKat3")), 2);
    // A non-default grouping is chosen before switching to expert, and the switch must bring the
    // choice back to rdbKat1.
    prvek<QRadioButton>(dlg, "rdbKat3")->setChecked(true);
    dlg.NastavUrovenOvladani(uoExpert);
    EXPECT_EQ(prvek<QFrame>(dlg, "PanelNahled")->height(), 171);
    EXPECT_FALSE(prvek<QFrame>(dlg, "PanelPodrobnosti")->isHidden());
    EXPECT_EQ(TagPrvku(prvek<QRadioButton>(dlg, "rdbKat2")), 0);
    EXPECT_TRUE(prvek<QRadioButton>(dlg, "rdbKat1")->isChecked());
}

TEST(SablonyProhlizec, AWizardGroupOfOneTemplateIsChosenWithoutTheDialog)
{
    Slozka s;
    zapisSablonu(s.cesta(), QStringLiteral("uvod1"), QStringLiteral("Úvod se jménem;;;"));
    zapisSablonu(s.cesta(), QStringLiteral("zaver1"), QStringLiteral("Závěr 1;;;"));
    zapisSablonu(s.cesta(), QStringLiteral("zaver2"), QStringLiteral("Závěr 2;;;"));
    const QString ini = QDir(s.cesta()).filePath(QStringLiteral("pruvodce.ini"));
    // UVOD_SE_JMENEM names "chybi", which has no template, and "uvod1", which has one; ZAVER names
    // two existing templates.
    zapisBajty(ini, "[UVOD_SE_JMENEM]\r\nchybi=\r\nuvod1=\r\n[ZAVER]\r\nzaver2=\r\nzaver1=\r\n");
    {
        TdlgSablonyStranek dlg;
        dlg.SouborPruvodce = ini;
        RidicProhlizece ridic([](TdlgSablonyStranek&) {});
        // With exactly one existing template in the group it is chosen and 1 returned, and
        // Spusteno stays 0 because the dialog is never shown.
        EXPECT_EQ(dlg.VyberSablonuPruvodce(s.cesta(), QStringLiteral("UVOD_SE_JMENEM"), QStringLiteral("Výběr"),
                                           QStringLiteral("Úvodní stránky")),
                  1);
        EXPECT_EQ(ridic.Spusteno, 0);
        EXPECT_EQ(dlg.VybranaSablona, QDir(s.cesta()).filePath(QStringLiteral("uvod1.sbl")));
    }
    TdlgSablonyStranek dlg;
    dlg.SouborPruvodce = ini;
    RidicProhlizece ridic([](TdlgSablonyStranek& d) {
        // The window title and list heading come from the third and fourth arguments.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Výběr závěrečné stránky testu"));
        EXPECT_EQ(prvek<QLabel>(d, "lblNadpisSeznamu")->text(), QStringLiteral("Závěrečné stránky"));
        // Nothing is selected at first; the categories are hidden for good.
        EXPECT_FALSE(prvek<QPushButton>(d, "OKBtn")->isEnabled());
        EXPECT_EQ(TagPrvku(prvek<QRadioButton>(d, "rdbKat1")), 3);
        d.NastavUrovenOvladani(uoExpert);
        // Even at expert level rdbKat1 stays hidden while a wizard group is listed.
        EXPECT_FALSE(prvek<QRadioButton>(d, "rdbKat1")->isVisible());
        // The list is sorted by title although the ini names zaver2 before zaver1.
        EXPECT_EQ(d.Model()->Obrys(), (QStringList{"Závěr 1", "Závěr 2"}));
        // A double-click works as OK.
        QTreeView* strom = prvek<QTreeView>(d, "TreeViewSablony");
        const QModelIndex druhy = d.Model()->index(1, 0);
        strom->setCurrentIndex(druhy);
        // The signal is emitted directly, as the view does on a double click, and must act as OK
        // on the current node "Závěr 2".
        emit strom->doubleClicked(druhy);
    });
    EXPECT_EQ(dlg.VyberSablonuPruvodce(s.cesta(), QStringLiteral("ZAVER"), QStringLiteral("Výběr závěrečné stránky testu"),
                                       QStringLiteral("Závěrečné stránky")),
              1);
    EXPECT_EQ(ridic.Spusteno, 1);
    EXPECT_EQ(dlg.VybranaSablona, QDir(s.cesta()).filePath(QStringLiteral("zaver2.sbl")));
}

TEST(SablonyProhlizec, ManagingDeletesATemplateAfterItsQuestion)
{
    Slozka s;
    zapisSablonu(s.cesta(), QStringLiteral("a"), QStringLiteral("A;;;"), vzory::stranka(), {20, 20});
    zapisSablonu(s.cesta(), QStringLiteral("b"), QStringLiteral("B;;;"));
    TdlgSablonyStranek dlg;
    // Every question during the step is answered No unless the inner catcher overrides it.
    MessageCatcher odpovedNe(mrNo);
    RidicProhlizece ridic([&](TdlgSablonyStranek& d) {
        // Managing mode shows the toolbar and the close button and hides OK, the reverse of
        // picking mode checked earlier.
        EXPECT_TRUE(prvek<QToolBar>(d, "ToolBar1")->isVisible());
        EXPECT_FALSE(prvek<QPushButton>(d, "OKBtn")->isVisible());
        EXPECT_TRUE(prvek<QPushButton>(d, "btnZavrit")->isVisible());
        QAction* smaz = d.findChild<QAction*>(QStringLiteral("Action_SmazSablonu"));
        ASSERT_NE(smaz, nullptr);
        smaz->trigger();
        // The first template, "a", is selected, and the question names it by its file name.
        EXPECT_EQ(odpovedNe.Messages, QStringList{"Opravdu chcete smazat šablonu 'a'?"});
        EXPECT_EQ(d.Model()->Obrys(), (QStringList{"A", "B"}));
        {
            // The inner catcher answers Yes to the second trigger only within its scope.
            MessageCatcher odpovedAno(mrYes);
            smaz->trigger();
        }
        EXPECT_EQ(d.Model()->Obrys(), QStringList{"B"});
        // After the delete, the remaining template "b" becomes the selection.
        EXPECT_EQ(d.VybranySoubor(), QStringLiteral("b"));
        QTest::mouseClick(prvek<QPushButton>(d, "btnZavrit"), Qt::LeftButton);
    });
    // Closing through btnZavrit makes SpravujSablony return 0.
    EXPECT_EQ(dlg.SpravujSablony(s.cesta()), 0);
    // All of "a"'s files are gone; "b" never had a preview.
    EXPECT_EQ(QDir(s.cesta()).entryList(QDir::Files), (QStringList{"b.sbl", "b.txt"}));
    EXPECT_TRUE(dlg.SablonaKUprave.isEmpty());
}

// ---------------------------------------------------------------- the save dialog

TEST(SablonyUlozeni, TheFileNameFollowsTheTitleUntilItIsTyped)
{
    Slozka s;
    TdlgUlozitSablonu dlg(s.cesta());
    QLineEdit* jmeno = prvek<QLineEdit>(dlg, "EditJmeno");
    QLineEdit* soubor = prvek<QLineEdit>(dlg, "EditSoubor");
    jmeno->setText(QStringLiteral("Úloha č. 1 (test)"));
    // The file name field is filled as AutomatickyNazevSouboruSablony computes it from the title.
    EXPECT_EQ(soubor->text(), QStringLiteral("loha  1 test"));
    EXPECT_TRUE(dlg.AutomatickyNazevSouboru);
    // Any edit in the file field turns the automatic name off.
    QTest::keyClick(soubor, Qt::Key_Backspace);
    EXPECT_FALSE(dlg.AutomatickyNazevSouboru);
    QTest::keyClicks(jmeno, QStringLiteral(" navic"));
    // Later typing in the title no longer changes the file name, which keeps "loha  1 tes" after
    // the backspace.
    EXPECT_EQ(soubor->text(), QStringLiteral("loha  1 tes"));
}

TEST(SablonyUlozeni, OkRefusesWhatCannotBeSaved)
{
    Slozka s;
    zapisSablonu(s.cesta(), QStringLiteral("existuje"), QStringLiteral("E;;;"));
    struct Pripad {
        const char* nazev;
        QString titulek, soubor;
        bool vlastniBezObrazku;
        QString zprava;    // empty: accepted
        const char* fokus; // where the focus goes
    };
    // "EXISTUJE" collides with "existuje", so the existing-name check ignores case. 255 characters
    // pass and 256 fail, matching the automatic name's cut.
    const Pripad pripady[] = {
        {"blank title", "   ", "a", false, "Musíte zadat název šablony!", "EditJmeno"},
        {"blank file", "T", "  ", false, "'  ' není platné jméno souboru šablony!", "EditSoubor"},
        {"256 chars", "T", QString(256, u'f'), false, "'" + QString(256, u'f') + "' není platné jméno souboru šablony!",
         "EditSoubor"},
        {"255 chars", "T", QString(255, u'f'), false, "", ""},
        {"folder part", "T", "../venku", false, "'../venku' není platné jméno souboru šablony!", "EditSoubor"},
        {"own preview without picture", "T", "a", true, "Není vybrán náhled šablony!", "ObrazekBtn"},
        {"another template's name", "T", "EXISTUJE", false, "Šablona jménem 'EXISTUJE' už existuje!", "EditSoubor"},
        {"fine", "T", "nova", false, "", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TdlgUlozitSablonu dlg(s.cesta());
        // The dialog is shown so that its visibility and focus widget mean something after the
        // click.
        dlg.show();
        prvek<QLineEdit>(dlg, "EditJmeno")->setText(p.titulek);
        prvek<QLineEdit>(dlg, "EditSoubor")->setText(p.soubor);
        if (p.vlastniBezObrazku)
            prvek<QRadioButton>(dlg, "RadioButtonVlastniNahled")->click();
        MessageCatcher zpravy;
        QTest::mouseClick(prvek<QPushButton>(dlg, "OKBtn"), Qt::LeftButton);
        if (p.zprava.isEmpty()) {
            EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
            // An accepted case closes the dialog with Accepted and shows no message.
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(zpravy.Messages, QStringList{p.zprava});
            EXPECT_TRUE(dlg.isVisible());
            ASSERT_NE(dlg.focusWidget(), nullptr);
            // After a refusal, focus goes to the field the author must correct.
            EXPECT_EQ(dlg.focusWidget()->objectName(), QString::fromLatin1(p.fokus));
        }
    }
}

TEST(SablonyUlozeni, ATemplateUnderEditFillsTheDialogAndMayKeepItsName)
{
    Slozka s;
    s.naplnSmisene();
    TdlgUlozitSablonu dlg(s.cesta());
    // The categories of the folder's templates, each once.
    QComboBox* kat2 = prvek<QComboBox>(dlg, "ComboBoxKat2");
    QStringList nabidka;
    for (int i = 0; i < kat2->count(); ++i)
        nabidka << kat2->itemText(i);
    std::sort(nabidka.begin(), nabidka.end());
    EXPECT_EQ(nabidka, (QStringList{"Matematika", "Čeština"}));
    // No preview is chosen before loading; the later expectation of nhAutomaticky shows that
    // NactiSablonu replaces that choice.
    prvek<QRadioButton>(dlg, "RadioButtonBezNahledu")->click();
    dlg.NactiSablonu(QStringLiteral("otazka"));
    EXPECT_EQ(prvek<QLineEdit>(dlg, "EditJmeno")->text(), QStringLiteral("Otázka"));
    EXPECT_EQ(prvek<QLineEdit>(dlg, "EditSoubor")->text(), QStringLiteral("otazka"));
    EXPECT_FALSE(dlg.AutomatickyNazevSouboru);
    EXPECT_EQ(prvek<QPlainTextEdit>(dlg, "MemoPopis")->toPlainText(), QStringLiteral("Popis"));
    EXPECT_EQ(dlg.Kategorie(1), QStringLiteral("otázky"));
    EXPECT_EQ(dlg.Kategorie(2), QStringLiteral("Matematika"));
    EXPECT_EQ(dlg.Kategorie(3), QStringLiteral("B"));
    EXPECT_EQ(dlg.Nahled(), TdlgUlozitSablonu::nhAutomaticky);
    MessageCatcher zpravy;
    // Keeping the template's own name "otazka" is not refused as a duplicate, unlike "EXISTUJE"
    // above.
    EXPECT_TRUE(dlg.Zkontroluj());
    EXPECT_TRUE(zpravy.Messages.isEmpty());
}

TEST(SablonyUlozeni, AnOwnPreviewComesFromThePictureDialogAndGoesWithTheChoice)
{
    Slozka s;
    TdlgUlozitSablonu dlg(s.cesta());
    QPushButton* obrazek = prvek<QPushButton>(dlg, "ObrazekBtn");
    // The picture button stays disabled until the own-preview option is chosen.
    EXPECT_FALSE(obrazek->isEnabled());
    prvek<QRadioButton>(dlg, "RadioButtonVlastniNahled")->click();
    EXPECT_TRUE(obrazek->isEnabled());
    QImage vybrany(30, 20, QImage::Format_RGB32);
    vybrany.fill(Qt::green);
    {
        FalesneDialogy dialogy;
        // The hook plays the picture dialog: it sets the picture and file path, then accepts on
        // the next pass of the event loop.
        dialogy.Na<TdlgSelectPicture>([&](TdlgSelectPicture& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Výběr náhledu šablony"));
            form.Picture.AssignImage(vybrany);
            form.CurrentFile = QDir(s.cesta()).filePath(QStringLiteral("nahled.bmp"));
            QTimer::singleShot(0, &form, [&form] { form.accept(); });
        });
        obrazek->click();
    }
    // The own preview keeps the chosen picture's 30 by 20 size.
    EXPECT_EQ(dlg.VlastniNahled.size(), QSize(30, 20));
    // Only the file name is shown, without the folder.
    EXPECT_EQ(prvek<QLabel>(dlg, "LabelPictName")->text(), QStringLiteral("nahled.bmp"));
    EXPECT_EQ(dlg.Nahled(), TdlgUlozitSablonu::nhVlastni);
    // Going back to the automatic preview drops the picture, clears its name and disables the
    // button.
    prvek<QRadioButton>(dlg, "RadioButtonNahledAutomaticky")->click();
    EXPECT_TRUE(dlg.VlastniNahled.isNull());
    EXPECT_TRUE(prvek<QLabel>(dlg, "LabelPictName")->text().isEmpty());
    EXPECT_FALSE(obrazek->isEnabled());
}

} // namespace

// Both template dialogs open in the middle of the screen, not over the window that asked; a
// template title longer than the screen is wide keeps the browser, its buttons too, on the screen.
TEST(SablonyProhlizec, TheTemplateDialogsOpenInTheMiddleOfTheScreenAndStayOnIt)
{
    Slozka s;
    s.naplnSmisene();
    // A title of 400 "W" characters is wider than a screen and would stretch a dialog sized to its
    // content.
    zapisSablonu(s.cesta(), QStringLiteral("dlouha"), QString(400, u'W') + QStringLiteral(";;;\r\nPopis"));
    QWidget vlastnik;
    // The owner sits in the top-left corner, so a dialog centred on it would be far from the
    // screen's centre.
    vlastnik.setGeometry(0, 0, 200, 100);
    vlastnik.show();
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    auto naStredu = [&](QWidget& d) {
        // Up to 2 pixels of Manhattan distance are allowed for rounding when halving odd sizes.
        EXPECT_LE((d.frameGeometry().center() - obrazovka.center()).manhattanLength(), 2)
            << d.frameGeometry().x() << "," << d.frameGeometry().y();
        EXPECT_TRUE(obrazovka.contains(d.frameGeometry())) << d.frameGeometry().width();
    };
    {
        TdlgSablonyStranek dlg(&vlastnik);
        dlg.NastavUrovenOvladani(uoStandard);
        RidicProhlizece ridic([&](TdlgSablonyStranek& d) {
            naStredu(d);
            for (const char* tlacitko : {"OKBtn", "CancelBtn"}) {
                QPushButton* b = prvek<QPushButton>(d, tlacitko);
                ASSERT_NE(b, nullptr);
                // Each button's rectangle is mapped to global coordinates and must lie entirely
                // within the available screen area.
                EXPECT_TRUE(obrazovka.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << tlacitko;
            }
        });
        dlg.VyberSablonu(s.cesta());
        EXPECT_EQ(ridic.Spusteno, 1);
    }
    TdlgUlozitSablonu ulozit(s.cesta(), &vlastnik);
    ulozit.show();
    // The save dialog is only shown, not run, so events are processed to let it be placed before
    // the check.
    QCoreApplication::processEvents();
    naStredu(ulozit);
}
