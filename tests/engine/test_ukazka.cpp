// The sample test that the build writes (bin/sample) loads in both forms and can be worked
// through to its end as a pupil would.
#include "BehTestu.h"
#include "r_edit.h"
#include "r_moznosti.h"
#include "kalk_bez.h"
#include "r_budik.h"
#include "r_slovniuloha.h"

#include "CodePage.h"
#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A copy of the sample, so that the results file of a run lands in a folder of the test.
QString kopieUkazky(const QTemporaryDir& dir, const QString& soubor)
{
    // The sample is read from the bin/sample folder under the build directory the macro names, so
    // the test needs a build that has written it there.
    const QDir sample(QStringLiteral(QUILORA_BINARY_DIR "/bin/sample"));
    // The sub-folder is made before any copying because QFile::copy does not create missing
    // folders; without it every file of the ukazka folder would fail to copy.
    QDir(dir.path()).mkpath(QStringLiteral("ukazka"));
    // Every file whose name starts with "ukazka." is copied, so both forms travel together
    // whichever one the caller then loads.
    for (const QString& name : sample.entryList({QStringLiteral("ukazka.*")}, QDir::Files))
        QFile::copy(sample.filePath(name), QDir(dir.path()).filePath(name));
    // Only plain files inside ukazka are copied, into the sub-folder of the same name; nested
    // folders are left behind.
    for (const QString& name : QDir(sample.filePath(QStringLiteral("ukazka"))).entryList(QDir::Files))
        QFile::copy(sample.filePath(QStringLiteral("ukazka/") + name), QDir(dir.path()).filePath(QStringLiteral("ukazka/") + name));
    // The caller gets the path of the copy, so anything the run writes next to the test lands in
    // the temporary folder and goes away with dir.
    return QDir(dir.path()).filePath(soubor);
}

} // namespace

// Each form gets its own launcher and temporary folder, so a failure in one cannot leave state for
// the other.
TEST(Ukazka, LoadsInBothForms)
{
    for (const char* soubor : {"ukazka.tst", "ukazka.tpt"}) {
        SCOPED_TRACE(soubor);
        TTestLauncher launcher;
        QTemporaryDir dir;
        launcher.LoadTest(kopieUkazky(dir, QString::fromLatin1(soubor)));
        EXPECT_TRUE(launcher.TestNahran());
        // An ASSERT inside the loop returns from the whole test, so a wrong page count in the
        // first form also skips the second form.
        ASSERT_EQ(launcher.Stranky().size(), 8u);
        for (const TStrankaZaznam& z : launcher.Stranky()) {
            // Pages are loaded by the names the launcher lists, so every listed page is loaded
            // once.
            TrtStranka* page = launcher.NactiStrankuTestu(z.Jmeno); // the launcher owns it
            ASSERT_NE(page, nullptr) << z.Jmeno.toStdString();
            EXPECT_FALSE(page->Komponenty().empty()) << z.Jmeno.toStdString();
        }
    }
}

// One run per form, driven through a list of steps in which checks and single clicks alternate.
// The first case answers everything right and works the word problem; the second answers only the
// first question, then picks other answers and leaves the word problem alone.
TEST(Ukazka, WorkedThroughWithTheHelpPageAndTheResultsSaved)
{
    struct Case {
        const char* soubor;
        const char* odpoved2;
        const char* odpoved3;
        // Each digit 1 to 9 picks a grid row (the digit minus one); every other character is the
        // label of a calculator button to click.
        const char* postup; // grid rows and operators of the word problem; empty: untouched
        // The expected final total, out of the 6 points the summary names.
        int body;
        int bodyPoznavani; // the two answers of the page "Poznávání"
        const char* hodnoceni;
        // Indexes into the item buttons of "Mesta" that get clicked.
        std::vector<int> mesta;
        const char* hlavni;
        const char* verdikt;
    };
    const Case cases[] = {
        {"ukazka.tst", "Odpoved12", "Odpoved15", "2*1-3=", 6, 2, "Výborně, všechno správně!", {0, 2}, "Praha",
         "SPRÁVNÁ ODPOVĚĎ!"},
        {"ukazka.tpt", "Odpoved11", "Odpoved14", "", 1, 0, "Příště to půjde lépe.", {1}, "Brno", "ŠPATNÁ ODPOVĚĎ!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soubor);
        QTemporaryDir dir;
        BehTestu beh;
        // Overwritten in the Poznavani step with the BODY total read before the evaluation, so the
        // later check compares a difference rather than a fixed total.
        Extended bodyPredPoznavanim = -1;
        // Compares the shown page's Name with the expected page, so a step that lands on the wrong
        // page is reported there.
        auto jeNa = [&](const char* stranka) {
            ASSERT_NE(beh.Stranka(), nullptr);
            EXPECT_EQ(beh.Stranka()->Name(), QString::fromLatin1(stranka));
        };
        beh.Spust(kopieUkazky(dir, QString::fromLatin1(c.soubor)),
                  {
                      [&] {
                          jeNa("Uvod");
                          EXPECT_EQ(beh.Text("Nadpis"), QStringLiteral("Vítejte v ukázkovém testu!"));
                          // The rotated label draws its one line.
                          EXPECT_EQ(beh.Napis("Prani")->Angle(), 15);
                      },
                      [&] { beh.Klikni("Zacit"); },
                      [&] {
                          jeNa("Otazka1");
                          EXPECT_EQ(beh.Text("Stav"), QStringLiteral("Zatím máte 0 b. Nápovědu jste použili 0×."));
                      },
                      [&] { beh.Klikni("Napoveda"); },
                      [&] {
                          // Two pages shown at once: the help page and the question page that
                          // called it.
                          jeNa("Napoveda");
                          // The calling page stays on screen, waiting.
                          EXPECT_EQ(beh.Launcher.Stranky_Zobrazene().size(), 2u);
                      },
                      [&] { beh.Klikni("Zpet"); },
                      [&] {
                          jeNa("Otazka1");
                          // The help button's list went on after the call and counted the help.
                          EXPECT_EQ(beh.Cislo("napovedy"), 1);
                          EXPECT_EQ(beh.Text("Stav"), QStringLiteral("Zatím máte 0 b. Nápovědu jste použili 1×."));
                      },
                      [&] { beh.Klikni("Odpoved5"); },
                      [&] {
                          jeNa("Otazka2");
                          // Otazka1 answered with Odpoved5 raises the total from 0 to 1 point.
                          EXPECT_EQ(beh.Text("Stav"), QStringLiteral("Zatím máte 1 b. Nápovědu jste použili 1×."));
                      },
                      [&] { beh.Klikni(QString::fromLatin1(c.odpoved2)); },
                      [&] {
                          jeNa("Poznavani");
                          auto* mesta = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                          auto* hlavni = beh.Komponenta<TrtEdit>(QStringLiteral("Hlavni"));
                          ASSERT_TRUE(mesta && hlavni);
                          // Each click lands 4 pixels from the left edge at half the item's
                          // height. Case one clicks items 0 and 2, case two item 1.
                          for (int i : c.mesta) {
                              QWidget* item = mesta->ItemButtons()[static_cast<size_t>(i)];
                              QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(4, item->height() / 2));
                          }
                          // Typed key by key, as a pupil would enter the answer.
                          QTest::keyClicks(hlavni, QString::fromUtf8(c.hlavni));
                          // Nothing is counted yet, and the way on opens only after the evaluation.
                          EXPECT_FALSE(beh.Tlacitko("Dale")->isVisible());
                          bodyPredPoznavanim = beh.Cislo("BODY");
                      },
                      [&] { beh.Klikni("Vyhodnotit"); },
                      [&] {
                          // The points the page announces reach the total.
                          EXPECT_EQ(beh.Cislo("BODY"), bodyPredPoznavanim + c.bodyPoznavani);
                          // After the evaluation the page opens the way on, reveals the options,
                          // locks the edit and hides its evaluation button.
                          EXPECT_TRUE(beh.Tlacitko("Dale")->isVisible());
                          EXPECT_TRUE(beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"))->Prozrazeno());
                          EXPECT_TRUE(beh.Komponenta<TrtEdit>(QStringLiteral("Hlavni"))->isReadOnly());
                          EXPECT_FALSE(beh.Tlacitko("Vyhodnotit")->isVisible());
                      },
                      [&] { beh.Klikni("Dale"); },
                      [&] {
                          jeNa("Casovana");
                          TrtBudik* b = beh.Komponenta<TrtBudik>(QStringLiteral("Budik"));
                          ASSERT_NE(b, nullptr);
                          // The timer is already running and at 100 percent when the page opens.
                          EXPECT_TRUE(b->GetBezici());
                          EXPECT_EQ(b->GetProcent(), 100);
                      },
                      [&] { beh.Klikni(QString::fromLatin1(c.odpoved3)); },
                      [&] {
                          jeNa("Uloha");
                          auto* u = beh.Komponenta<TrtSlovniUloha>(QStringLiteral("Vypocet"));
                          ASSERT_NE(u, nullptr);
                          // For "2*1-3=": row 1 is picked and handed to the calculator, then "*"
                          // is clicked, then row 0, then "-", then row 2, then "=". An empty
                          // string skips the loop, so the word problem is left untouched.
                          for (const char* k = c.postup; *k; ++k) {
                              if (*k >= '1' && *k <= '9') {
                                  // Column 1 is fixed; only the row follows the digit.
                                  u->Zadani()->setCurrentCell(*k - '1', 1);
                                  u->Kalkulacka()->PrijmiHodnotu(u->Zadani());
                              } else {
                                  u->Kalkulacka()->Tlacitko(QLatin1Char(*k))->click();
                              }
                          }
                      },
                      [&] { beh.Klikni("Hotovo"); },
                      [&] {
                          jeNa("Vysledek");
                          // The summary names the case's own total in place of %1.
                          EXPECT_EQ(beh.Text("Souhrn"), QStringLiteral("Získali jste %1 ze 6 bodů.").arg(c.body));
                          EXPECT_EQ(beh.Text("Hodnoceni"), QString::fromUtf8(c.hodnoceni));
                      },
                      [&] { beh.Klikni("Ulozit"); },
                  },
                  false);
        // The run must have reached its end exactly once.
        EXPECT_EQ(beh.Dokonceno, 1);
        EXPECT_EQ(beh.Cislo("BODY"), c.body);
        // Any messages raised during the run are joined with "|" into the failure output.
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();

        // The Ulozit click must have written exactly one results file into the copy's folder.
        const QStringList saved = QDir(dir.path()).entryList({QStringLiteral("vysledky*.txt")}, QDir::Files);
        ASSERT_EQ(saved.size(), 1);
        QFile f(QDir(dir.path()).filePath(saved[0]));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The file is searched as raw bytes, so every expected text is given in the file's byte
        // form.
        EXPECT_TRUE(text.contains("Body celkem: " + QByteArray::number(c.body) + " ze 6")) << text.toStdString();
        // Which verdict the word problem's entry should show follows from whether the case worked
        // it through: a non-empty postup expects the first literal, an empty one the second.
        EXPECT_TRUE(text.contains(*c.postup ? "SPR\xC1VN\xC1 ODPOV\xCC\xCF!" : "\x8APATN\xC1 ODPOV\xCC\xCF!"))
            << text.toStdString();
        // The first question was answered with Odpoved5.
        EXPECT_TRUE(text.contains("(5)"));
        // Adding 7 skips the letters of "Odpoved", so "Odpoved12" is looked for as "(12)".
        EXPECT_TRUE(text.contains(QByteArray("(") + QByteArray(c.odpoved2 + 7) + ")"));
        // StringToCp1250 turns the expected text into the same encoding the file is searched in.
        EXPECT_TRUE(text.contains(StringToCp1250(QStringLiteral("Možnosti 'Mesta'")))) << text.toStdString();
        EXPECT_TRUE(text.contains(StringToCp1250(QStringLiteral("Zadaná odpověď: ") + QString::fromUtf8(c.hlavni))));
        EXPECT_TRUE(text.contains(StringToCp1250(QString::fromUtf8(c.verdikt))));
    }
}
