#include "KontrolaOrezani.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kText = QStringLiteral("Prozrazovat správné odpovědi");

// One widget of each kind, laid out by hand as the property dialogs lay theirs: first at the size
// it asks for, then narrowed by a letter or two (Qt's size hints keep a few pixels of slack).
struct TPripad {
    const char* jmeno;
    std::function<QWidget*(QWidget*)> vytvor;
};

const TPripad kPripady[] = {
    {"label",
     [](QWidget* p) {
         auto* l = new QLabel(kText, p);
         return l;
     }},
    {"framed label",
     [](QWidget* p) {
         auto* l = new QLabel(kText, p);
         l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
         return l;
     }},
    {"label with buddy",
     [](QWidget* p) {
         auto* l = new QLabel(QStringLiteral("&Správně:"), p);
         l->setBuddy(p);
         return l;
     }},
    {"rich label",
     [](QWidget* p) { return new QLabel(QStringLiteral("<b>Body</b> za <i>správnou</i> odpověď"), p); }},
    {"push button", [](QWidget* p) { return new QPushButton(QStringLiteral("&Nastavení..."), p); }},
    {"check box", [](QWidget* p) { return new QCheckBox(kText, p); }},
    {"radio button", [](QWidget* p) { return new QRadioButton(kText, p); }},
};

class KontrolaOrezaniDruhy : public ::testing::TestWithParam<TPripad> {};

TEST_P(KontrolaOrezaniDruhy, FitsAtItsSizeHintAndIsReportedWhenNarrowed)
{
    QWidget okno;
    QWidget* w = GetParam().vytvor(&okno);
    w->resize(w->sizeHint());
    EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(w).isEmpty()) << TKontrolaOrezani::Zkontroluj(w).join('\n').toStdString();

    w->resize(w->sizeHint().width() - 15, w->sizeHint().height());
    const QStringList nalezy = TKontrolaOrezani::Zkontroluj(w);
    ASSERT_EQ(nalezy.size(), 1);
    EXPECT_TRUE(nalezy[0].contains(QStringLiteral("needs"))) << nalezy[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, KontrolaOrezaniDruhy, ::testing::ValuesIn(kPripady),
                         [](const auto& info) {
                             std::string n = info.param.jmeno;
                             for (char& c : n)
                                 if (c == ' ')
                                     c = '_';
                             return n;
                         });

// The measure is the text's own: a plain label exactly as wide as its text fits, one pixel less
// does not.
TEST(KontrolaOrezani, APlainLabelFitsToThePixel)
{
    QWidget okno;
    auto* l = new QLabel(kText, &okno);
    const int sirka = l->fontMetrics().boundingRect(QRect(0, 0, 1000, 100), 0, kText).width();
    l->resize(sirka, l->fontMetrics().height());
    EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(l).isEmpty()) << TKontrolaOrezani::Zkontroluj(l).join('\n').toStdString();
    l->resize(sirka - 1, l->fontMetrics().height());
    EXPECT_EQ(TKontrolaOrezani::Zkontroluj(l).size(), 1);
}

// Too low is as cut as too narrow: a single line that loses its descenders, and a wrapped label
// whose last line falls below its bottom edge although every line is narrow enough.
TEST(KontrolaOrezani, HeightCountsAndWordWrapTakesTheTextToMoreLines)
{
    QWidget okno;
    auto* l = new QLabel(kText, &okno);
    l->resize(l->sizeHint().width(), l->fontMetrics().height() - 3);
    EXPECT_EQ(TKontrolaOrezani::Zkontroluj(l).size(), 1);

    l->setWordWrap(true);
    const int sirka = l->fontMetrics().horizontalAdvance(QStringLiteral("Prozrazovat správné"));
    l->resize(sirka + 2, l->fontMetrics().height());
    EXPECT_EQ(TKontrolaOrezani::Zkontroluj(l).size(), 1) << "two lines in the height of one";
    l->resize(sirka + 2, l->heightForWidth(sirka + 2));
    EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(l).isEmpty()) << TKontrolaOrezani::Zkontroluj(l).join('\n').toStdString();

    // A word longer than the whole width cannot be wrapped away.
    l->setText(QStringLiteral("Nejpravděpodobnější"));
    l->resize(l->fontMetrics().horizontalAdvance(l->text()) / 2, 200);
    EXPECT_EQ(TKontrolaOrezani::Zkontroluj(l).size(), 1);
}

TEST(KontrolaOrezani, GroupBoxTitleLeavingTheBox)
{
    QWidget okno;
    auto* g = new QGroupBox(QStringLiteral("Hodnocení správné odpovědi"), &okno);
    g->resize(g->fontMetrics().horizontalAdvance(g->title()) + 30, 60);
    EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(g).isEmpty()) << TKontrolaOrezani::Zkontroluj(g).join('\n').toStdString();
    g->resize(g->fontMetrics().horizontalAdvance(g->title()) / 2, 60);
    EXPECT_EQ(TKontrolaOrezani::Zkontroluj(g).size(), 1);
}

// Each section of a header is measured by itself: only the narrowed one is reported.
TEST(KontrolaOrezani, HeaderSectionsAreCheckedOneByOne)
{
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Text"), QStringLiteral("Správně"), QStringLiteral("Body")});
    QTableView tabulka;
    tabulka.setModel(&model);
    tabulka.resize(400, 200);
    QHeaderView* h = tabulka.horizontalHeader();
    for (int i = 0; i < 3; ++i)
        h->resizeSection(i, 90);
    EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(h).isEmpty()) << TKontrolaOrezani::Zkontroluj(h).join('\n').toStdString();
    h->resizeSection(1, 20);
    const QStringList nalezy = TKontrolaOrezani::Zkontroluj(h);
    ASSERT_EQ(nalezy.size(), 1);
    EXPECT_TRUE(nalezy[0].contains(QStringLiteral("\"Správně\""))) << nalezy[0].toStdString();
}

// A two-line question with an edit line laid over its second line, as a prompt short of room
// lays it: the label itself is tall enough, yet a teacher reads "okraie". The edit line moved
// below the text, or stacked under the label, covers nothing; a plain overlay that paints no
// face of its own (the design page's selector) is no cover either.
TEST(KontrolaOrezani, ATextCoveredByASiblingControlIsReported)
{
    struct TPripadZakryti {
        const char* jmeno;
        int yEditu;       // relative to the label's bottom
        bool editPodLabel; // stacked below the label instead of above it
        bool prekryv;     // a plain widget over the whole label instead of an edit line
        bool zakryto;
    };
    const TPripadZakryti pripady[] = {
        {"edit over the second line", -8, false, false, true},
        {"edit just below", 2, false, false, false},
        {"edit stacked below the label", -8, true, false, false},
        {"plain overlay", -8, false, true, false},
    };
    for (const TPripadZakryti& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        QWidget okno;
        okno.setObjectName(QStringLiteral("dlgVstup"));
        auto* otazka = new QLabel(QStringLiteral("Nová vzdálenost komponenty od\nlevého okraje stránky:"), &okno);
        otazka->setObjectName(QStringLiteral("lblOtazka"));
        otazka->setGeometry(QRect(QPoint(10, 10), otazka->sizeHint()));
        QWidget* nad = p.prekryv ? new QWidget(&okno) : new QLineEdit(&okno);
        nad->setObjectName(QStringLiteral("edtVstup"));
        nad->setGeometry(p.prekryv ? okno.rect().adjusted(0, 0, 300, 200)
                                   : QRect(10, otazka->geometry().bottom() + p.yEditu, 97, 22));
        if (p.editPodLabel)
            nad->lower();
        const QStringList nalezy = TKontrolaOrezani::Zkontroluj(otazka);
        if (p.zakryto) {
            ASSERT_EQ(nalezy.size(), 1);
            EXPECT_TRUE(nalezy[0].endsWith(QStringLiteral("covered by dlgVstup/edtVstup"))) << nalezy[0].toStdString();
        } else {
            EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join('\n').toStdString();
        }
    }
}

// A cover is found at any level: the label sits in a frame, and the control that covers it is
// the frame's neighbour in the window.
TEST(KontrolaOrezani, ACoverAboveTheTextsParentCountsToo)
{
    QWidget okno;
    auto* ramecek = new QWidget(&okno);
    ramecek->setGeometry(0, 0, 300, 60);
    auto* l = new QLabel(kText, ramecek);
    l->setGeometry(QRect(QPoint(5, 30), l->sizeHint()));
    auto* tlacitko = new QPushButton(QStringLiteral("OK"), &okno);
    tlacitko->setObjectName(QStringLiteral("btnOK"));
    tlacitko->setGeometry(20, 35, 75, 24);
    const QStringList nalezy = TKontrolaOrezani::Zkontroluj(l);
    ASSERT_EQ(nalezy.size(), 1);
    EXPECT_TRUE(nalezy[0].contains(QStringLiteral("covered by QWidget/btnOK"))) << nalezy[0].toStdString();
    tlacitko->move(20, 70);
    EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(l).isEmpty());
}

// Item views elide what their column has no room for ("730…tes" in a file list): each shown cell
// is measured by the view's delegate, in lists, trees and tables alike; a column wide enough
// reports nothing, nor does a list that scrolls sideways, and a cell scrolled out of sight is
// not looked at.
TEST(KontrolaOrezani, AnItemViewThatElidesACellIsReported)
{
    const QString dlouhy = QStringLiteral("Nejpravděpodobnější odpověď");
    {
        QListWidget seznam;
        seznam.addItems({QStringLiteral("Ano"), dlouhy});
        seznam.resize(seznam.fontMetrics().horizontalAdvance(dlouhy) + 60, 120);
        seznam.show();
        QApplication::processEvents();
        EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(&seznam).isEmpty())
            << TKontrolaOrezani::Zkontroluj(&seznam).join('\n').toStdString();
        // A plain list too narrow scrolls sideways and cuts nothing; one that lays its rows
        // to the view's width elides.
        seznam.resize(seznam.fontMetrics().horizontalAdvance(dlouhy) / 2, 120);
        QApplication::processEvents();
        EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(&seznam).isEmpty())
            << TKontrolaOrezani::Zkontroluj(&seznam).join('\n').toStdString();
        seznam.setViewMode(QListView::IconMode);
        seznam.setGridSize(QSize(seznam.width() / 2, 40));
        QApplication::processEvents();
        const QStringList nalezy = TKontrolaOrezani::Zkontroluj(&seznam);
        ASSERT_EQ(nalezy.size(), 1) << nalezy.join('\n').toStdString();
        EXPECT_TRUE(nalezy[0].contains(QStringLiteral("elided"))) << nalezy[0].toStdString();
    }
    {
        QTreeWidget strom;
        strom.setColumnCount(2);
        auto* skupina = new QTreeWidgetItem(&strom, {QStringLiteral("Otázky"), QStringLiteral("2")});
        new QTreeWidgetItem(skupina, {dlouhy, QStringLiteral("730 bytes")});
        strom.expandAll();
        strom.resize(400, 150);
        strom.setColumnWidth(0, strom.fontMetrics().horizontalAdvance(dlouhy) + 80);
        strom.show();
        QApplication::processEvents();
        EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(&strom).isEmpty())
            << TKontrolaOrezani::Zkontroluj(&strom).join('\n').toStdString();
        strom.setColumnWidth(0, 90);
        QApplication::processEvents();
        const QStringList nalezy = TKontrolaOrezani::Zkontroluj(&strom);
        ASSERT_EQ(nalezy.size(), 1) << "the child row counts, the short group does not: " << nalezy.join('\n').toStdString();
        EXPECT_TRUE(nalezy[0].contains(dlouhy)) << nalezy[0].toStdString();
    }
    {
        QStandardItemModel model(40, 1);
        for (int r = 0; r < 40; ++r)
            model.setItem(r, 0, new QStandardItem(r == 39 ? dlouhy : QStringLiteral("Ne")));
        QTableView tabulka;
        tabulka.setModel(&model);
        tabulka.setColumnWidth(0, 40);
        tabulka.resize(200, 120);
        tabulka.show();
        QApplication::processEvents();
        EXPECT_TRUE(TKontrolaOrezani::Zkontroluj(&tabulka).isEmpty()) << "the last row is not shown";
        tabulka.scrollToBottom();
        QApplication::processEvents();
        EXPECT_EQ(TKontrolaOrezani::Zkontroluj(&tabulka).size(), 1);
    }
}

// A file list whose columns run past the right edge of its view: the size, right-aligned at the
// end of its column, shows as "18" and the header as "Velik", though neither column is narrower
// than its text. Cells and header sections are measured by what the view shows of them; a column
// out of sight is named by its header. With room for every column nothing is reported.
TEST(KontrolaOrezani, ACellOrHeaderRunningPastTheViewsEdgeIsReported)
{
    QStandardItemModel model(2, 4);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Název"), QStringLiteral("Velikost"), QStringLiteral("Typ"), QStringLiteral("Datum změny")});
    const QStringList radky[] = {
        {QStringLiteral("Testy žáků"), QString(), QStringLiteral("Složka"), QStringLiteral("16.12.2026 1:43")},
        {QStringLiteral("velky.tst"), QStringLiteral("18 kB"), QStringLiteral("neznámý"), QStringLiteral("16.12.2026 1:43")},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* polozka = new QStandardItem(radky[r][c]);
            if (c == 1)
                polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model.setItem(r, c, polozka);
        }
    QTreeView seznam;
    seznam.setObjectName(QStringLiteral("treeView"));
    seznam.setModel(&model);
    seznam.setRootIsDecorated(false);
    QHeaderView* h = seznam.header();
    h->setStretchLastSection(false);
    for (int c = 0; c < 4; ++c)
        seznam.resizeColumnToContents(c);
    seznam.resize(h->length() + 40, 150);
    seznam.show();
    QApplication::processEvents();
    const auto nalezyPohledu = [&] { return TKontrolaOrezani::Zkontroluj(&seznam) + TKontrolaOrezani::Zkontroluj(h); };
    EXPECT_TRUE(nalezyPohledu().isEmpty()) << nalezyPohledu().join('\n').toStdString();

    // The view ends a few letters into the size column.
    seznam.resize(h->sectionPosition(1) + h->sectionSize(1) / 2 + seznam.frameWidth() * 2, 150);
    QApplication::processEvents();
    const QStringList nalezy = nalezyPohledu();
    const auto nalezeno = [&nalezy](const QString& text) {
        return std::any_of(nalezy.begin(), nalezy.end(), [&](const QString& n) { return n.contains(u'"' + text + u'"'); });
    };
    EXPECT_TRUE(nalezeno(QStringLiteral("18 kB"))) << nalezy.join('\n').toStdString();
    for (const QString& sloupec : {QStringLiteral("Velikost"), QStringLiteral("Typ"), QStringLiteral("Datum změny")})
        EXPECT_TRUE(nalezeno(sloupec)) << sloupec.toStdString() << ": " << nalezy.join('\n').toStdString();
    EXPECT_FALSE(nalezeno(QStringLiteral("velky.tst"))) << "the name column is whole";
    EXPECT_FALSE(nalezeno(QStringLiteral("neznámý"))) << "a column out of sight is named by its header alone";
}

// A dialog narrower than its title and the frame's buttons has its title elided by the window
// manager; a wide one does not, nor does a main window (its narrow menu forms are meant so).
TEST(KontrolaOrezani, ADialogTooNarrowForItsTitleIsReported)
{
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("dlgDefNovePromenne"));
    dlg.setWindowTitle(QStringLiteral("Definice nové proměnné"));
    const int potreba = TKontrolaOrezani::SirkaTitulku(&dlg);
    EXPECT_GT(potreba, dlg.fontMetrics().horizontalAdvance(dlg.windowTitle()));
    dlg.resize(potreba, 100);
    EXPECT_TRUE(TKontrolaOrezani::ZkontrolujOkno(&dlg).isEmpty());
    dlg.resize(potreba - 10, 100);
    const QStringList nalezy = TKontrolaOrezani::ZkontrolujOkno(&dlg);
    ASSERT_EQ(nalezy.size(), 1);
    EXPECT_TRUE(nalezy[0].startsWith(QStringLiteral("dlgDefNovePromenne title"))) << nalezy[0].toStdString();
    QWidget hlavni;
    hlavni.setWindowTitle(dlg.windowTitle());
    hlavni.resize(80, 300);
    EXPECT_TRUE(TKontrolaOrezani::ZkontrolujOkno(&hlavni).isEmpty());
}

// Watching the application: a window that paints a narrowed label is reported under the place
// being drawn, with the path of object names that finds the label; a hidden one is not painted
// and so not reported, and a second paint adds no second line.
TEST(KontrolaOrezani, WatchingReportsWhatPaintsUnderThePlaceName)
{
    TKontrolaOrezani kontrola;
    kontrola.Sleduj();
    kontrola.NastavMisto(QStringLiteral("pruvodce"));
    QWidget okno;
    okno.setObjectName(QStringLiteral("frmPruvodce"));
    auto* uzky = new QLabel(kText, &okno);
    uzky->setObjectName(QStringLiteral("lblUzky"));
    uzky->setGeometry(5, 5, uzky->sizeHint().width() / 2, uzky->sizeHint().height());
    auto* skryty = new QCheckBox(kText, &okno);
    skryty->setGeometry(5, 40, 20, 20);
    skryty->hide();
    okno.resize(300, 100);
    okno.show();
    okno.grab();
    okno.grab();
    ASSERT_EQ(kontrola.Nalezy().size(), 1) << kontrola.Nalezy().join('\n').toStdString();
    EXPECT_TRUE(kontrola.Nalezy()[0].startsWith(QStringLiteral("pruvodce: frmPruvodce/lblUzky \"")))
        << kontrola.Nalezy()[0].toStdString();
    EXPECT_TRUE(TKontrolaOrezani::ZkontrolujOkno(&okno).size() == 1);
}

} // namespace
