#include "FalesneDialogy.h"
#include "UlozenyStavDialoguSouboru.h"
#include "qxTestSaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct JmenoCase {
    const char* typed;
    const char* ext;
    const char* expected;
};

TEST(TestSaveDialog, TheChosenFormsExtensionReplacesTheTypedOne)
{
    const JmenoCase cases[] = {
        {"novy.tst", "tpt", "novy.tpt"},
        {"novy", "tpt", "novy.tpt"},
        {"novy.tst", "tst", "novy.tst"},
        {"/tmp/a.b/novy", "tst", "/tmp/a.b/novy.tst"},
        {"/tmp/a.b/novy.x.TPT", "tst", "/tmp/a.b/novy.x.tst"},
        {"C:\\testy.v1\\novy", "tpt", "C:\\testy.v1\\novy.tpt"},
    };
    for (const JmenoCase& c : cases)
        EXPECT_EQ(TqxTestSaveDialog::JmenoSPriponou(QString::fromUtf8(c.typed), QString::fromUtf8(c.ext)),
                  QString::fromUtf8(c.expected))
            << c.typed;
}

TEST(TestSaveDialog, TheExtensionChoosesTheFormIgnoringCase)
{
    TqxTestSaveDialog d;
    EXPECT_EQ(d.TypPodlePripony(QStringLiteral("test.TST"), tutDoJednohoSouboru), tutPoStrankach);
    EXPECT_EQ(d.TypPodlePripony(QStringLiteral("test.Tpt"), tutPoStrankach), tutDoJednohoSouboru);
    EXPECT_EQ(d.TypPodlePripony(QStringLiteral("test.txt"), tutPoStrankach), tutPoStrankach);
    EXPECT_EQ(d.TypPodlePripony(QStringLiteral("test.txt"), tutDoJednohoSouboru), tutDoJednohoSouboru);
    EXPECT_EQ(d.Filter(), QStringLiteral("Quilora test (*.tst;*.tpt)|*.tst;*.tpt"));
}

// Runs the dialog with the steps done to it once it shows, then accepts it.
struct Beh {
    bool result = false;
    TTypUlozeniTestu typAtShow = tutPoStrankach;
};

Beh Spust(TqxTestSaveDialog& d, std::function<void(QFileDialog&)> steps, bool accept = true)
{
    Beh beh;
    FalesneDialogy dialogy;
    dialogy.Na<QFileDialog>([&](QFileDialog& dialog) {
        beh.typAtShow = d.TypUlozeniTestu();
        QTimer::singleShot(0, &dialog, [&dialog, steps, accept] {
            steps(dialog);
            if (accept)
                static_cast<QDialog&>(dialog).accept();
            else
                dialog.reject();
        });
    });
    beh.result = d.Execute();
    return beh;
}

void Napis(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, name);
}

void Klikni(QFileDialog& dialog, const char* name)
{
    auto* b = dialog.findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST(TestSaveDialog, TypedNamesGetTheChosenFormsExtension)
{
    QTemporaryDir dir;
    struct Case {
        const char* typed;
        const char* button; // nullptr: the form the dialog starts with
        const char* expected;
        TTypUlozeniTestu typ;
    } cases[] = {
        {"novy.tst", nullptr, "novy.tpt", tutDoJednohoSouboru},
        {"novy", nullptr, "novy.tpt", tutDoJednohoSouboru},
        {"novy.tst", "PoStrankachBtn", "novy.tst", tutPoStrankach},
        {"novy.tpt", "PoStrankachBtn", "novy.tst", tutPoStrankach},
    };
    for (const Case& c : cases) {
        TqxTestSaveDialog d;
        d.InitialDir = dir.path();
        const Beh beh = Spust(d, [&](QFileDialog& dialog) {
            if (c.button)
                Klikni(dialog, c.button);
            Napis(dialog, QString::fromUtf8(c.typed));
        });
        ASSERT_TRUE(beh.result) << c.typed;
        EXPECT_EQ(QFileInfo(d.FileName).fileName(), QString::fromUtf8(c.expected)) << c.typed;
        EXPECT_EQ(QFileInfo(d.FileName).absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(d.TypUlozeniTestu(), c.typ) << c.typed;
    }
}

TEST(TestSaveDialog, TheButtonsAreOneGroupAndTheInitialNameChoosesTheForm)
{
    QTemporaryDir dir;
    TqxTestSaveDialog d;
    d.InitialDir = dir.path();
    d.FileName = QStringLiteral("test.TST");
    bool poDown = false, jedenDown = true;
    const Beh beh = Spust(d, [&](QFileDialog& dialog) {
        poDown = dialog.findChild<QToolButton*>(QStringLiteral("PoStrankachBtn"))->isChecked();
        jedenDown = dialog.findChild<QToolButton*>(QStringLiteral("DoJednohoSouboruBtn"))->isChecked();
        // Clicking the pressed button leaves one form chosen.
        Klikni(dialog, "PoStrankachBtn");
    });
    EXPECT_EQ(beh.typAtShow, tutPoStrankach);
    EXPECT_TRUE(poDown);
    EXPECT_FALSE(jedenDown);
    EXPECT_EQ(d.TypUlozeniTestu(), tutPoStrankach);
    EXPECT_EQ(QFileInfo(d.FileName).fileName(), QStringLiteral("test.tst"));
}

TEST(TestSaveDialog, SelectingAnExistingFileSwitchesTheForm)
{
    QTemporaryDir dir;
    for (const char* f : {"stary.tpt", "jiny.tst", "text.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TqxTestSaveDialog d;
    d.InitialDir = dir.path();
    d.FileName = QStringLiteral("novy.tst");
    std::vector<TTypUlozeniTestu> seen;
    Spust(
        d,
        [&](QFileDialog& dialog) {
            for (const char* f : {"stary.tpt", "text.txt", "jiny.tst", "text.txt"}) {
                emit dialog.currentChanged(dir.filePath(QString::fromLatin1(f)));
                seen.push_back(d.TypUlozeniTestu());
            }
        },
        false);
    EXPECT_EQ(seen, (std::vector<TTypUlozeniTestu>{tutDoJednohoSouboru, tutDoJednohoSouboru, tutPoStrankach,
                                                   tutPoStrankach}));
}

TEST(TestSaveDialog, CancelGivesFalseAndKeepsTheName)
{
    TqxTestSaveDialog d;
    d.FileName = QStringLiteral("puvodni.tst");
    const Beh beh = Spust(d, [](QFileDialog& dialog) { Napis(dialog, QStringLiteral("jiny")); }, false);
    EXPECT_FALSE(beh.result);
    EXPECT_EQ(d.FileName, QStringLiteral("puvodni.tst"));
}

} // namespace

// Each form button shows its caption above its picture: the caption's dark pixels lie above the
// picture's own colours, and nothing is drawn below the picture.
TEST(TestSaveDialog, TheFormButtonsShowTheirPictureBelowTheCaption)
{
    QTemporaryDir dir;
    TqxTestSaveDialog d;
    d.InitialDir = dir.path();
    QImage obrazky[2];
    Spust(d, [&](QFileDialog& dialog) {
        const char* jmena[] = {"PoStrankachBtn", "DoJednohoSouboruBtn"};
        for (int i = 0; i < 2; ++i) {
            auto* b = dialog.findChild<QToolButton*>(QString::fromLatin1(jmena[i]));
            ASSERT_NE(b, nullptr);
            obrazky[i] = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
    }, false);
    // The fills of the pictures' sheets: a yellowish main sheet, a bluish packed file.
    const QRgb vyplne[] = {qRgb(255, 255, 210), qRgb(220, 235, 255)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QImage& img = obrazky[i];
        ASSERT_FALSE(img.isNull());
        int obrazekNahore = img.height(), obrazekDole = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == vyplne[i]) {
                    obrazekNahore = std::min(obrazekNahore, y);
                    obrazekDole = std::max(obrazekDole, y);
                }
        ASSERT_GE(obrazekDole, 0) << "no picture";
        int tmaveNad = 0, tmavePod = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 90) {
                    // The sheets' outlines lie within a few pixels of their fills.
                    if (y < obrazekNahore - 6)
                        ++tmaveNad;
                    else if (y > obrazekDole + 6)
                        ++tmavePod;
                }
        EXPECT_GT(tmaveNad, 20) << "no caption above the picture";
        EXPECT_EQ(tmavePod, 0) << "something is drawn below the picture";
    }
}

namespace {

// The name typed into the dialog and confirmed as its save button does; whether the dialog is
// still open.
bool UlozSJmenem(QFileDialog& dialog, const QString& name)
{
    Napis(dialog, name);
    static_cast<QDialog&>(dialog).accept();
    return dialog.isVisible();
}

// What the list itself says a column needs to show every row's text whole (asked through the
// view's public face: the tree view keeps its own answer to itself).
int Potrebuje(QTreeView* seznam, int sloupec)
{
    return std::max(static_cast<QAbstractItemView*>(seznam)->sizeHintForColumn(sloupec),
                    seznam->header()->sectionSizeHint(sloupec));
}

} // namespace

// The filter reads as the system writes it, and the list shows just the two forms of a test.
TEST(TestSaveDialog, TheFilterReadsAsWrittenAndListsBothForms)
{
    QTemporaryDir dir;
    for (const char* f : {"a.tst", "b.tpt", "c.txt", "d.str"}) {
        QFile file(dir.filePath(QString::fromLatin1(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TqxTestSaveDialog d;
    d.InitialDir = dir.path();
    QStringList filtry, zobrazene;
    Spust(d, [&](QFileDialog& dialog) {
        filtry = dialog.nameFilters();
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex koren = model->index(dir.path());
        auto jmena = [&] {
            QStringList j;
            for (int r = 0; r < model->rowCount(koren); ++r)
                j << model->index(r, 0, koren).data().toString();
            j.sort();
            return j;
        };
        // The folder is read on a thread of its own; the list shows the other files first.
        // Should the thread be slower still, the check below names what the list showed.
        (void)QTest::qWaitFor([&] { return jmena() == QStringList{"a.tst", "b.tpt"}; }, 20000);
        zobrazene = jmena();
    }, false);
    EXPECT_EQ(filtry, QStringList{QStringLiteral("Quilora test (*.tst;*.tpt)")});
    EXPECT_EQ(zobrazene, (QStringList{"a.tst", "b.tpt"}));
}

// A name with nothing before its extension is refused as an empty one is: the dialog stays open.
// A name that ends in a separator (a folder not yet made) is such a name: the test would become
// the hidden file ".tpt" in it.
TEST(TestSaveDialog, ANameWithoutABaseIsRefusedAsAnEmptyOne)
{
    QTemporaryDir dir;
    for (const char* jmeno : {".tpt", " .tpt", "   .tst", "novaslozka/"}) {
        SCOPED_TRACE(jmeno);
        TqxTestSaveDialog d;
        d.InitialDir = dir.path();
        d.FileName = QStringLiteral("puvodni.tpt");
        bool otevreny = false;
        const Beh beh = Spust(d, [&](QFileDialog& dialog) { otevreny = UlozSJmenem(dialog, QString::fromUtf8(jmeno)); },
                              false);
        EXPECT_TRUE(otevreny) << "the dialog took a name without a base";
        EXPECT_FALSE(beh.result);
        EXPECT_EQ(d.FileName, QStringLiteral("puvodni.tpt"));
    }
    const std::pair<const char*, bool> jmena[] = {
        {"C:\\testy\\.tpt", true}, {"/tmp/x/", true}, {" .tst", true}, {"", true},
        {".skryty\\novy.tpt", false}, {"novy.", false}, {"/tmp/.a.b", false}};
    for (const auto& [jmeno, bez] : jmena)
        EXPECT_EQ(TqxTestSaveDialog::BezZakladu(QString::fromUtf8(jmeno)), bez) << jmeno;
}

// At the width it has on a desktop the list shows its size, type and date columns whole.
TEST(TestSaveDialog, TheFileListGivesItsColumnsTheRoomTheyNeed)
{
    QTemporaryDir dir;
    const std::pair<const char*, int> soubory[] = {{"maly.tpt", 730}, {"ukazka.tst", 17 * 1024 + 300}};
    for (const auto& [jmeno, velikost] : soubory) {
        QFile file(dir.filePath(QString::fromLatin1(jmeno)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(velikost, 'x'));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("slozka")));
    // The toolkit's file dialog opens with the column widths it stored when it last closed; here
    // they are narrow, as a desktop that showed "730…tes" and a type column "F" had them.
    fixtures::TUlozenyStavDialoguSouboru ulozeny;
    ulozeny.Uloz(300, 12);
    TqxTestSaveDialog d;
    d.InitialDir = dir.path();
    std::vector<std::string> orezane;
    int sirka = 0;
    Spust(d, [&](QFileDialog& dialog) {
        dialog.resize(617, 420);
        auto* seznam = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(seznam, nullptr);
        ASSERT_TRUE(seznam->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return seznam->model()->rowCount(seznam->rootIndex()) == 3; }, 20000));
        QCoreApplication::processEvents();
        sirka = dialog.width();
        QHeaderView* hlavicka = seznam->header();
        for (int sloupec = 0; sloupec < hlavicka->count(); ++sloupec) {
            if (hlavicka->isSectionHidden(sloupec))
                continue;
            const int ma = hlavicka->sectionSize(sloupec);
            if (ma < Potrebuje(seznam, sloupec))
                orezane.push_back(seznam->model()->headerData(sloupec, Qt::Horizontal).toString().toStdString() +
                                  " " + std::to_string(ma) + " < " + std::to_string(Potrebuje(seznam, sloupec)));
        }
    }, false);
    EXPECT_LE(sirka, 760) << "the dialog keeps about its desktop size";
    EXPECT_EQ(orezane, std::vector<std::string>());
}
