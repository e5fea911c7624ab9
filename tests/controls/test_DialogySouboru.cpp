// The file dialogs of both programs: in Czech (the toolkit's translation, the types of files,
// sizes and dates written as the program writes them) and whole (columns, side bar and file types
// as wide as their texts, also after a desktop left narrow widths in the toolkit's settings).
#include "Dialogs.h"
#include "KontrolaOrezani.h"
#include "UlozenyStavDialoguSouboru.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

TEST(DialogySouboru, SizesAreWholeKilobytesRoundedUp)
{
    const QChar mezera(0x00A0); // the Czech thousands separator
    const struct {
        qint64 bajty;
        QString text;
    } pripady[] = {
        {0, QStringLiteral("0 kB")},
        {1, QStringLiteral("1 kB")},
        {1024, QStringLiteral("1 kB")},
        {1025, QStringLiteral("2 kB")},
        {17 * 1024 + 300, QStringLiteral("18 kB")},
        {1800000, QStringLiteral("1") + mezera + QStringLiteral("758 kB")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(VelikostSouboru(p.bajty), p.text) << p.bajty;
}

TEST(DialogySouboru, TimesOfChangeAreInTheProgramsDateForm)
{
    EXPECT_EQ(CasZmenySouboru(QDateTime(QDate(2026, 12, 6), QTime(1, 5, 50))), QStringLiteral("6.12.2026 1:05"));
    EXPECT_EQ(CasZmenySouboru(QDateTime(QDate(2027, 1, 31), QTime(23, 59))), QStringLiteral("31.1.2027 23:59"));
}

struct TSoubor {
    const char* jmeno;
    QByteArray obsah;
};

// A folder as a teacher's: a sub-folder, a test, a text file and a file of no known kind.
void NaplnSlozku(const QTemporaryDir& dir)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Testy žáků")));
    const TSoubor soubory[] = {{"ukazka.tst", QByteArray(17 * 1024 + 300, '\x01')},
                               {"poznamky.txt", QByteArray("Poznámky k testu\n")},
                               {"data.xyz", QByteArray(730, '\x02')}};
    for (const TSoubor& s : soubory) {
        QFile f(dir.filePath(QString::fromLatin1(s.jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.obsah);
    }
}

// The dialog shown at the size it was given, once its list holds the folder's entries.
QTreeView* Ukaz(QFileDialog& dialog, int radku)
{
    dialog.show();
    auto* seznam = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!seznam)
        return nullptr;
    if (!QTest::qWaitFor([&] { return seznam->model()->rowCount(seznam->rootIndex()) == radku; }, 20000))
        return nullptr;
    // The columns follow the rows the toolkit read, the dialog follows its columns.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }
    return seznam;
}

// Each row's texts as the list shows them, by the name in the first column.
QMap<QString, QStringList> Radky(const QTreeView& seznam)
{
    QMap<QString, QStringList> radky;
    const QAbstractItemModel* model = seznam.model();
    for (int r = 0; r < model->rowCount(seznam.rootIndex()); ++r) {
        QStringList texty;
        for (int c = 0; c < model->columnCount(seznam.rootIndex()); ++c) {
            const QModelIndex i = model->index(r, c, seznam.rootIndex());
            const auto* polozka = dynamic_cast<const TPolozkaSeznamuSouboru*>(seznam.itemDelegateForIndex(i));
            texty << (polozka ? polozka->Text(i) : i.data().toString());
        }
        radky.insert(texty.constFirst(), texty);
    }
    return radky;
}

// What the list shows is Czech: the headers, the types (a folder, a text, a file of no known
// kind), the sizes in kilobytes and the dates in the program's form.
TEST(DialogySouboru, TheFileListSpeaksCzech)
{
    QTemporaryDir dir;
    NaplnSlozku(dir);
    fixtures::TUlozenyStavDialoguSouboru ulozeny;
    ulozeny.Uloz(200, 100);
    QFileDialog dialog(nullptr, QStringLiteral("Nahrání testu"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QTreeView* seznam = Ukaz(dialog, 4);
    ASSERT_NE(seznam, nullptr);

    QStringList hlavicky;
    for (int c = 0; c < seznam->model()->columnCount(); ++c)
        hlavicky << seznam->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(hlavicky, (QStringList{QStringLiteral("Název"), QStringLiteral("Velikost"), QStringLiteral("Typ"),
                                     QStringLiteral("Datum změny")}));
    const QString dnes = CasZmenySouboru(QFileInfo(dir.filePath(QStringLiteral("ukazka.tst"))).lastModified());
    const QMap<QString, QStringList> radky = Radky(*seznam);
    EXPECT_EQ(radky.value(QStringLiteral("Testy žáků")).mid(1, 2), (QStringList{QString(), QStringLiteral("Složka")}));
    EXPECT_EQ(radky.value(QStringLiteral("ukazka.tst")).value(1), QStringLiteral("18 kB"));
    EXPECT_EQ(radky.value(QStringLiteral("ukazka.tst")).value(3), dnes);
    EXPECT_EQ(radky.value(QStringLiteral("poznamky.txt")), (QStringList{QStringLiteral("poznamky.txt"), QStringLiteral("1 kB"),
                                                                        QStringLiteral("prostý textový dokument"), dnes}));
    EXPECT_EQ(radky.value(QStringLiteral("data.xyz")).value(2), QStringLiteral("neznámý"));
}

// The programs' own files are of no kind the desktop knows: a page file begins as a PCX picture
// does and was called "obrázek PCX", a test "neznámý". Their kind is what the dialog's filters
// name them, or none; other files keep the desktop's kinds.
TEST(DialogySouboru, TheOwnFilesAreOfTheKindsTheFiltersNameOrNone)
{
    QTemporaryDir dir;
    // A page file's first bytes as the editor writes them.
    const TSoubor soubory[] = {{"Uvod.str", QByteArray::fromHex("0a03c0c7c10503d9dedd0407fcc7d2c9d8d28103") + QByteArray(600, '\0')},
                               {"ukazka.tst", QByteArray(900, '\x01')},
                               {"ZALOHA.TPT", QByteArray("PK\x03\x04") + QByteArray(300, '\x05')},
                               {"poznamky.txt", QByteArray("Poznámky k testu\n")}};
    for (const TSoubor& s : soubory) {
        QFile f(dir.filePath(QString::fromLatin1(s.jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.obsah);
    }
    const QString text = QStringLiteral("prostý textový dokument");
    const struct {
        const char* dialog;
        QStringList filtry; // the first is selected
        QMap<QString, QString> druhy;
    } pripady[] = {
        {"no filter", {}, {{"Uvod.str", ""}, {"ukazka.tst", ""}, {"ZALOHA.TPT", ""}, {"poznamky.txt", text}}},
        {"the player's tests, all files shown",
         {QStringLiteral("Všechny soubory (*)"), QStringLiteral("Testy (*.tst *.tpt)")},
         {{"Uvod.str", ""}, {"ukazka.tst", "Testy"}, {"ZALOHA.TPT", "Testy"}, {"poznamky.txt", text}}},
        {"the editor's tests", {QStringLiteral("Quilora test (*.tst *.tpt)")},
         {{"ukazka.tst", "Quilora test"}, {"ZALOHA.TPT", "Quilora test"}}},
        {"the editor's pages", {QStringLiteral("stránka testu (*.str)")}, {{"Uvod.str", "stránka testu"}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.dialog);
        QFileDialog dialog(nullptr, QStringLiteral("Nahrání"), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (!p.filtry.isEmpty()) {
            dialog.setNameFilters(p.filtry);
            dialog.selectNameFilter(p.filtry.front());
        }
        QTreeView* seznam = Ukaz(dialog, static_cast<int>(p.druhy.size()));
        ASSERT_NE(seznam, nullptr);
        const QMap<QString, QStringList> radky = Radky(*seznam);
        for (auto i = p.druhy.cbegin(); i != p.druhy.cend(); ++i)
            EXPECT_EQ(radky.value(i.key()).value(2), i.value()) << i.key().toStdString();
    }
}

// A dialog opened narrow, after a desktop left a narrow side bar and narrow columns in the
// toolkit's settings, grows to show "Počítač", every column and the longest file type whole: the
// clipping check finds nothing cut in it. The text a desktop showed was "Po…", "17." and "Dat".
TEST(DialogySouboru, TheDialogGrowsToItsColumnsSideBarAndFileTypes)
{
    // One picture: a list that asks for little room beside the long name of the file type.
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("kocka.gif")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(730, '\x02'));
    }
    fixtures::TUlozenyStavDialoguSouboru ulozeny;
    ulozeny.Uloz(300, 12, 30);
    QFileDialog dialog(nullptr, QStringLiteral("Výběr obrázku"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // As the picture dialogs name their filters: the name shows the patterns as the system writes
    // them, the toolkit's own list of them is hidden.
    const QString obrazky = QStringLiteral("Všechny obrázky (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)");
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({obrazky + QStringLiteral(" (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
                           QStringLiteral("Všechny soubory (*)")});
    dialog.selectNameFilter(QStringLiteral("Všechny soubory (*)"));
    dialog.resize(400, 300);
    ASSERT_NE(Ukaz(dialog, 1), nullptr);

    auto* panel = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* typy = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(typy, nullptr);
    QStringList mista;
    for (int r = 0; r < panel->model()->rowCount(); ++r)
        mista << panel->model()->index(r, 0).data().toString();
    ASSERT_TRUE(mista.contains(QStringLiteral("Počítač"))) << mista.join(u'|').toStdString();
    ASSERT_EQ(typy->itemText(0), obrazky);
    // At the size it opened at, and at the least size the author can give it.
    for (const bool nejmensi : {false, true}) {
        SCOPED_TRACE(nejmensi ? "made as small as it goes" : "as it opened");
        if (nejmensi) {
            dialog.resize(1, 1);
            QCoreApplication::processEvents();
        }
        EXPECT_GE(panel->viewport()->width(), panel->sizeHintForColumn(0));
        EXPECT_GT(typy->width(), typy->fontMetrics().horizontalAdvance(obrazky) + 20) << "the text and the arrow";
        const QStringList nalezy = TKontrolaOrezani::ZkontrolujOkno(&dialog);
        EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(u'\n').toStdString();
        EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width()) << "the dialog stays on the screen";
    }
}

} // namespace
