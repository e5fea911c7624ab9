#include "KontrolaOrezani.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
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
