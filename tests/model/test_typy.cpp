/*
 * Checks how TTransitionGrid builds its cells from text lines holding column, row, a kind letter,
 * a name, and the owner's column and row. Each test calls Reset with the grid size before Build.
 * Build creates TStranka, TPrechod, TZacatekPropojeni, TKonecPropojeni and other cells, links each
 * transition to its owner cell, and links each TKonecPropojeni to the start of the same name. For
 * damaged input it raises EqxReadError naming the refused line. The tests cover every kind letter,
 * errors and size limits, cells written twice, and the forms coordinates may take.
 */
#include "Typy.h"
#include "Texty.h"
#include "b_utils.h"
#include "qxFiler.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

TEST(TTransitionGrid, BuildsEveryKindOfCell)
{
    TTransitionGrid g;
    g.Reset(6, 3);
    g.Build({
        QStringLiteral("0,0,S,uvod,-1,-1"),
        QStringLiteral("1,0,K,dalsi,0,0"),
        QStringLiteral("1,1,V,pomoc,0,0"),
        QStringLiteral("2,0,P,spoj,-1,-1,2,0,P,spoj,-1,-1"), // an older editor's second copy is ignored
        QStringLiteral("3,0,K,,2,0"),
        QStringLiteral("4,0,O,SPOJ,-1,-1"),
        QStringLiteral("4,1,O,nikam,-1,-1"),
        QStringLiteral("2,1,Z,,-1,-1"),
        QStringLiteral("2,2,N,uvod,-1,-1"),
        QStringLiteral("0,2,M,_Predloha,-1,-1"),
        QStringLiteral("5,0,E,,-1,-1"),
        QStringLiteral("5,2,X,neznamy,-1,-1"),
    });
    // Kinds expected from GetCellKind: K and V both give 4, including the K at 3,0 whose owner is
    // the P cell. The unknown letter X gives 0, the same as the empty cell 0,1.
    struct Expect {
        int c, r, kind;
    } cells[] = {{0, 0, 1}, {1, 0, 4}, {1, 1, 4}, {2, 0, 6}, {3, 0, 4}, {4, 0, 7}, {4, 1, 7},
                 {2, 1, 3}, {2, 2, 2}, {0, 2, 8}, {5, 0, 5}, {5, 2, 0}, {0, 1, 0}};
    for (const auto& e : cells)
        EXPECT_EQ(GetCellKind(g.Cell(e.c, e.r)), e.kind) << e.c << "," << e.r;

    auto* page = dynamic_cast<TStranka*>(g.Cell(0, 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Jmeno, QStringLiteral("uvod"));
    // The page owns two transitions: K with Typ 0 and V with Typ 1. The K at 3,0 belongs to the P
    // cell, not to the page.
    ASSERT_EQ(page->PocetPrechodu(), 2);
    EXPECT_EQ(page->Prechody[0]->Jmeno, QStringLiteral("dalsi"));
    EXPECT_EQ(page->Prechody[0]->Typ, 0);
    EXPECT_EQ(page->Prechody[1]->Typ, 1);
    EXPECT_EQ(page->Prechody[1]->Stranka, page);
    EXPECT_EQ(dynamic_cast<TZacatekPropojeni*>(g.Cell(2, 0))->Jmeno, QStringLiteral("spoj"));
    EXPECT_EQ(dynamic_cast<TKonecPropojeni*>(g.Cell(4, 0))->Propojka, g.Cell(2, 0)) << "bound without regard to case";
    EXPECT_EQ(dynamic_cast<TKonecPropojeni*>(g.Cell(4, 1))->Propojka, nullptr);
    EXPECT_EQ(g.Cell(1, 1)->Sloupec, 1);
    EXPECT_EQ(g.Cell(1, 1)->Radek, 1);
}

TEST(TTransitionGrid, DamagedLinesAreReadErrorsThatSayWhichLineNeverWritesOutside)
{
    const QString mimo = Texty::sPrechodMimoMrizku;
    const QString bezStranky = Texty::sPrechodBezStranky;
    // The last case writes a K onto its owner's own cell. It is refused in the same way as a
    // transition without a page.
    const struct {
        const char* name;
        QStringList lines;
        const QString& text; // the message, of the last line
    } cases[] = {
        {"column outside", {QStringLiteral("6,0,S,a,-1,-1")}, mimo},
        {"negative row", {QStringLiteral("0,0,S,a,-1,-1"), QStringLiteral("0,-1,S,a,-1,-1")}, mimo},
        {"transition without owner", {QStringLiteral("1,0,K,a,0,0")}, bezStranky},
        {"owner outside", {QStringLiteral("1,0,K,a,99,99")}, bezStranky},
        {"owner not a page", {QStringLiteral("0,0,E,,-1,-1"), QStringLiteral("1,0,K,a,0,0")}, bezStranky},
        {"transition over its own owner", {QStringLiteral("0,0,S,a,-1,-1"), QStringLiteral("0,0,K,a,0,0")}, bezStranky},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTransitionGrid g;
        g.Reset(6, 3);
        try {
            g.Build(c.lines);
            ADD_FAILURE() << "accepted";
        } catch (const EqxReadError& e) {
            // RefusedLine is the zero-based index of the refused line, while the message numbers
            // it from one and adds the line text and the grid's 6 columns and 3 rows. In every
            // case the bad line is the last one.
            const int radek = static_cast<int>(c.lines.size()) - 1;
            EXPECT_EQ(g.RefusedLine, radek);
            EXPECT_EQ(e.Message(), Format(c.text, {QString::number(radek + 1), c.lines.back(), "6", "3"}));
        }
    }
    EXPECT_EQ(Format(mimo, {"2", "6,0,S,a,-1,-1", "6", "3"}),
              QStringLiteral("Řádek 2 definice přechodů (\"6,0,S,a,-1,-1\") míří mimo mřížku přechodů o 6 sloupcích a 3 "
                             "řádcích!"));
    TTransitionGrid g;
    g.Reset(6, 3);
    // A column that is not a number is refused as well. The test only requires that something is
    // thrown.
    EXPECT_ANY_THROW(g.Build({QStringLiteral("x,0,S,a,-1,-1")}));
    // The limits stay; the message says them.
    for (const auto& [sloupcu, radku] : {std::pair{10001, 2}, std::pair{2, 10001}, std::pair{2000, 2000}, std::pair{-1, 5}}) {
        try {
            g.Reset(sloupcu, radku);
            ADD_FAILURE() << sloupcu << " x " << radku;
        } catch (const EqxReadError& e) {
            EXPECT_EQ(e.Message(), Format(Texty::sMrizkaPrechoduPrilisVelka, {QString::number(sloupcu), QString::number(radku),
                                                                              "10000", "10000", "1000000"}));
        }
    }
    // 10000 columns by 100 rows is exactly the 1000000-cell limit and passes, while 2000 by 2000
    // is 4000000 cells and fails.
    EXPECT_NO_THROW(g.Reset(10000, 100));
}

TEST(TTransitionGrid, ARepeatedCellReplacesTheFirstCleanly)
{
    TTransitionGrid g;
    g.Reset(4, 2);
    // The second page at 0,0 replaces the first along with the first page's transition at 1,0. The
    // E at 2,0 replaces the connection start, so the end named p at 3,0 finds no start.
    g.Build({QStringLiteral("0,0,S,a,-1,-1"), QStringLiteral("1,0,K,x,0,0"), QStringLiteral("2,0,P,p,-1,-1"),
             QStringLiteral("0,0,S,b,-1,-1"), QStringLiteral("2,0,E,,-1,-1"), QStringLiteral("3,0,O,p,-1,-1")});
    EXPECT_EQ(dynamic_cast<TStranka*>(g.Cell(0, 0))->Jmeno, QStringLiteral("b"));
    EXPECT_EQ(dynamic_cast<TStranka*>(g.Cell(0, 0))->PocetPrechodu(), 0);
    EXPECT_EQ(g.Cell(1, 0), nullptr) << "the replaced page's transitions go with it";
    EXPECT_EQ(dynamic_cast<TKonecPropojeni*>(g.Cell(3, 0))->Propojka, nullptr);
}

// Coordinates are read as integers are read everywhere, however they are written; a transition
// may belong to any page marker; equal names of many transitions stay separate values.
TEST(TTransitionGrid, FieldsOwnersAndNamesAsEveryLineWritesThem)
{
    TTransitionGrid g;
    g.Reset(12, 3);
    // 007, 00 and -0 give 7, 0 and 0, and $9 gives column 9. The K at 10,0 is owned by the P at
    // 9,0, and the V at 1,2 by the M cell. The E line has no name or owner fields and is still
    // accepted.
    g.Build({
        QStringLiteral("007,0,S,a,-1,-1"),
        QStringLiteral("8,00,K,dalsi,7,0"),
        QStringLiteral("$9,0,P,spoj,-1,-1"),
        QStringLiteral("10,0,K,dalsi,9,-0"),
        QStringLiteral("0,2,M,_Predloha,-1,-1"),
        QStringLiteral("1,2,V,dalsi,0,2"),
        QStringLiteral("11,0,E"),
    });
    const struct {
        int c, r, kind;
        const char* name;
    } cells[] = {{7, 0, 1, "a"}, {8, 0, 4, "dalsi"}, {9, 0, 6, "spoj"}, {10, 0, 4, "dalsi"}, {0, 2, 8, "_Predloha"},
                 {1, 2, 4, "dalsi"}, {11, 0, 5, nullptr}};
    for (const auto& e : cells) {
        SCOPED_TRACE(testing::Message() << e.c << "," << e.r);
        EXPECT_EQ(GetCellKind(g.Cell(e.c, e.r)), e.kind);
        if (auto* s = dynamic_cast<TStranka*>(g.Cell(e.c, e.r))) {
            EXPECT_EQ(s->Jmeno, QString::fromUtf8(e.name));
        }
        if (auto* t = dynamic_cast<TPrechod*>(g.Cell(e.c, e.r))) {
            EXPECT_EQ(t->Jmeno, QString::fromUtf8(e.name));
        }
    }
    EXPECT_EQ(dynamic_cast<TPrechod*>(g.Cell(10, 0))->Stranka, g.Cell(9, 0));
    EXPECT_EQ(dynamic_cast<TPrechod*>(g.Cell(1, 2))->Stranka, g.Cell(0, 2));
    // Renaming one transition must leave the other transition named dalsi unchanged.
    dynamic_cast<TPrechod*>(g.Cell(8, 0))->Jmeno = QStringLiteral("zpet");
    EXPECT_EQ(dynamic_cast<TPrechod*>(g.Cell(10, 0))->Jmeno, QStringLiteral("dalsi"));
    // A field that is no number is the integer error it always was.
    TTransitionGrid h;
    h.Reset(4, 2);
    // An owner coordinate with trailing letters raises EConvertError, not EqxReadError.
    EXPECT_THROW(h.Build({QStringLiteral("0,0,S,a,-1,-1"), QStringLiteral("1,0,K,x,0,1x")}), EConvertError);
}
