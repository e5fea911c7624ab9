/*
 * Tests the countdown and word-problem models: the countdown's table of time-based percentages,
 * the records both models write and read back through the program's writer and reader, and the
 * properties a script can list, read and set. recordOf writes one model's record, tag included,
 * into bytes. readBack checks the tag, reads the body into an existing object and then requires
 * the reader to be at the end, so any unread bytes fail. Each record test compares the bytes with
 * stored bytes and with the expected order of entry idents before it reads them back. DosadHodnoty
 * and JePostupSpravny are checked as free functions over tables of cases.
 */
#include "RecordFixtures.h"
#include "UlozeneBajty.h"
#include "Vlastnosti.h"
#include "b_budik.h"
#include "b_slovniuloha.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

using fixtures::BytesReader;

namespace {

// Writes the countdown's whole record, its component tag first, into a fresh byte array through
// fixtures::Write.
QByteArray recordOf(const TbaseBudik& b)
{
    return fixtures::Write([&](TqxWriter& w) { b.UlozKomponentu(w); });
}

// The word-problem overload; having one overload per model lets the calls below stay untyped.
QByteArray recordOf(const TbaseSlovniUloha& u)
{
    return fixtures::Write([&](TqxWriter& w) { u.UlozKomponentu(w); });
}

template <class T>
void readBack(const QByteArray& bytes, T& into)
{
    BytesReader in(bytes);
    // NactiKomponentu reads only the body, so the tag is consumed here: "bud" for a countdown and
    // "slv" for any other T, which in this file is the word problem. On a wrong tag, ASSERT_EQ
    // returns from readBack before the body is read.
    ASSERT_EQ(in.reader.ReadKomp(), QString::fromLatin1(std::is_same_v<T, TbaseBudik> ? "bud" : "slv"));
    into.NactiKomponentu(in.reader);
    // Being at the end after the body shows the reader took exactly the record's bytes, with
    // nothing left over.
    EXPECT_TRUE(in.AtEnd());
}

} // namespace

// The time table stands by time with the -1 row last, whatever order the rows came in; a
// second row of the same time is dropped.
TEST(ModifikaceBodu, RowsStandSortedAndTheFirstDuplicateStays)
{
    TModifikaceBodu t;
    EXPECT_TRUE(t.Pridej(-1, 0));
    EXPECT_TRUE(t.Pridej(20, 50));
    EXPECT_TRUE(t.Pridej(5, 100));
    // Time 20 is already present with 50, so this row is refused and the table keeps 50.
    EXPECT_FALSE(t.Pridej(20, 70));
    EXPECT_TRUE(t.Pridej(100, 10));
    // -1 is a key like any other time, so a second -1 row is refused as well.
    EXPECT_FALSE(t.Pridej(-1, 99));
    // The rows are sorted by time, but the -1 row comes after 100 although -1 is smaller, so the
    // order is not plain numeric.
    EXPECT_EQ(t.Radky(), (std::vector<TZaznamModifikace>{{5, 100}, {20, 50}, {100, 10}, {-1, 0}}));
    // Zero-padded keys of equal width compare as text in the same order as the numbers; -1 gets a
    // key of letters, and as text that key sorts after every key of digits.
    EXPECT_EQ(TModifikaceBodu::Klic(42), QStringLiteral("0000000042"));
    EXPECT_EQ(TModifikaceBodu::Klic(-1), QStringLiteral("xxx"));
}

TEST(ModifikaceBodu, PercentageLookup)
{
    // The cases show that a row applies while a is at most its time. With rows 10 and 20, a=10
    // gives the first row's 100 and a=11 the second row's 50. Past 20 the -1 row answers, or the
    // last row when the table has no -1 row. An empty table gives 100.
    const struct {
        const char* name;
        std::vector<TZaznamModifikace> rows;
        std::uint16_t a; // whole elapsed seconds + 1
        std::int32_t percent;
    } cases[] = {
        {"within the first row", {{10, 100}, {20, 50}, {-1, 0}}, 6, 100},
        {"at the first row's time", {{10, 100}, {20, 50}, {-1, 0}}, 10, 100},
        {"just past it", {{10, 100}, {20, 50}, {-1, 0}}, 11, 50},
        {"second row", {{10, 100}, {20, 50}, {-1, 0}}, 16, 50},
        {"past every row: the -1 row", {{10, 100}, {20, 50}, {-1, 0}}, 26, 0},
        {"past every row without a -1 row: the last row", {{10, 100}, {20, 50}}, 26, 50},
        {"only the -1 row", {{-1, 30}}, 1, 30},
        {"an empty table gives 100", {}, 7, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh table, so no row carries over from one case to the next.
        TModifikaceBodu t;
        // Added backwards: the order of adding does not matter.
        for (auto it = c.rows.rbegin(); it != c.rows.rend(); ++it)
            t.Pridej(it->Cas, it->Procent);
        EXPECT_EQ(t.Procento(c.a), c.percent);
    }
}

TEST(TbaseBudik, NewCountdown)
{
    TbaseBudik b;
    // A new countdown is 150 by 30 and starts full: Cas equals its 15 second limit.
    EXPECT_EQ(b.width(), 150);
    EXPECT_EQ(b.height(), 30);
    // CasLimit and Cas are in seconds. TimeLimit and Time in the round-trip test below hold the
    // same values in milliseconds.
    EXPECT_EQ(b.CasLimit(), 15);
    EXPECT_EQ(b.Cas(), 15);
    EXPECT_EQ(b.CountdownType(), cntdHorizontalGauge);
    EXPECT_FALSE(b.PlynulyTeplomer());
    EXPECT_FALSE(b.AutomatickyOpakovatOdpocet);
    EXPECT_TRUE(b.GetViditelne());
    EXPECT_FALSE(b.GetBezici());
    EXPECT_TRUE(b.Akce.IsEmpty());
    EXPECT_TRUE(b.ModifikaceBodu.IsEmpty());
}

TEST(TbaseBudik, RecordRoundTrip)
{
    // Every value set here differs from a new countdown's value, so an entry that the writer
    // skipped or the reader ignored would come back as the default.
    TbaseBudik a;
    a.setObjectName(QStringLiteral("Budik3"));
    a.setGeometry(12, -4, 210, 44);
    a.SetTransparent(true);
    a.SetViditelne(false);
    a.SetPlynulyTeplomer(true);
    a.AutomatickyOpakovatOdpocet = true;
    a.SetBezici(true);
    a.SetParentFont(false);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 18;
    font.Style = fsBold;
    a.SetFont(font);
    a.TextEffects().SetShadowDepth(2);
    a.TextEffects().SetShadowDirection(diDownRight);
    a.SetCountdownType(cntdAnalogueCountDown);
    // 90.5 seconds becomes 90500 ms: both TimeLimit and Time read back as 90500.
    a.SetCasLimit(90.5L);
    a.SetColor(RGB(10, 20, 30));
    a.SetGaugeColor(clRed);
    a.SetFrame(false);
    a.Akce.Add(QStringLiteral("zapz"), QStringLiteral("Čas vypršel"), 0);
    a.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    // The -1 row is added first; the read-back below still expects the rows by time, with -1 last.
    a.ModifikaceBodu.Pridej(-1, 10);
    a.ModifikaceBodu.Pridej(30, 100);
    a.ModifikaceBodu.Pridej(60, 50);

    const QByteArray bytes = recordOf(a);
    EXPECT_TRUE(fixtures::JakoUlozene("bud-kazda-hodnota", bytes));
    // The ident list fixes the writer's order. "komp:bud" is the component tag, and each later
    // name is the ident of one entry.
    EXPECT_EQ(fixtures::Idents(bytes),
              (QStringList{"komp:bud", "jmn", "hlx", "hly", "sir", "vys", "pru", "vid", "plt", "aoo", "bez", "paf",
                           "pna", "pve", "pba", "pch", "pst", "tsc", "tss", "tsp", "thc", "ths", "thp", "tbu", "lim",
                           "col", "clt", "brd", "akc", "mbo"}));
    TbaseBudik b;
    readBack(bytes, b);
    EXPECT_EQ(b.objectName(), QStringLiteral("Budik3"));
    EXPECT_EQ(b.geometry(), QRect(12, -4, 210, 44));
    EXPECT_TRUE(b.Transparent());
    EXPECT_FALSE(b.GetViditelne());
    EXPECT_TRUE(b.PlynulyTeplomer());
    // TimeSlice is never set on a, yet it reads back as 100; the test pins that value for a
    // countdown with PlynulyTeplomer on.
    EXPECT_EQ(b.TimeSlice(), 100);
    EXPECT_TRUE(b.AutomatickyOpakovatOdpocet);
    EXPECT_TRUE(b.GetBezici());
    EXPECT_FALSE(b.ParentFont());
    EXPECT_EQ(b.Font(), font);
    EXPECT_TRUE(b.TextEffects().SameValues(a.TextEffects()));
    EXPECT_EQ(b.CountdownType(), cntdAnalogueCountDown);
    EXPECT_EQ(b.TimeLimit(), 90500);
    EXPECT_EQ(b.Time(), 90500);
    EXPECT_EQ(b.Color(), RGB(10, 20, 30));
    EXPECT_EQ(b.GaugeColor(), clRed);
    EXPECT_FALSE(b.Frame());
    // Akce compares as a whole, so both actions come back in order, together with the parameter
    // that has non-ASCII letters.
    EXPECT_EQ(b.Akce, a.Akce);
    EXPECT_EQ(b.ModifikaceBodu.Radky(), (std::vector<TZaznamModifikace>{{30, 100}, {60, 50}, {-1, 10}}));
}

// A stored table with rows out of order and a repeated time reads back sorted, the first
// of the repeated rows kept; reading replaces the table the countdown had.
TEST(TbaseBudik, StoredTableReadsBackSorted)
{
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("bud"));
        w.WriteIdent(QStringLiteral("mbo"));
        // Four time and percent pairs, out of order: (20,50), (-1,0), (10,100), (20,70). As with
        // Pridej, the later row at time 20 is dropped.
        for (int v : {20, 50, -1, 0, 10, 100, 20, 70})
            w.WriteInteger(v);
        // The first list end closes the table and the second closes the record.
        w.WriteListEnd();
        w.WriteListEnd();
    });
    TbaseBudik b;
    b.ModifikaceBodu.Pridej(5, 5);
    readBack(bytes, b);
    EXPECT_EQ(b.ModifikaceBodu.Radky(), (std::vector<TZaznamModifikace>{{10, 100}, {20, 50}, {-1, 0}}));
}

TEST(TbaseBudik, ScriptProperties)
{
    TbaseBudik b;
    b.setObjectName(QStringLiteral("Budik1"));
    QStringList names, props, types;
    SeznamVlastnostiKomponenty(&b, names, props, types);
    // These are the names a script sees for a countdown, in the order in which
    // SeznamVlastnostiKomponenty lists them.
    EXPECT_EQ(names, (QStringList{"cas", "caslimit", "procent", "sirka", "bezici", "viditelne", "prozrazene", "vyska",
                                  "x", "y"}));
    EXPECT_EQ(types.join(QString()), QStringLiteral("RRIIBBBIII"));
    EXPECT_FALSE(JeVlastnostZapisovatelna(b, u"procent"));
    NastavVlastnost(b, u"caslimit", QStringLiteral("60"));
    EXPECT_EQ(b.TimeLimit(), 60000);
    // Script values use a decimal comma: "12,5" sets 12.5 seconds, which is Time 12500 ms.
    NastavVlastnost(b, u"cas", QStringLiteral("12,5"));
    EXPECT_EQ(b.Time(), 12500);
    EXPECT_EQ(VlastnostJakoRealneCislo(b, u"cas"), 12.5L);
    // 99 seconds is more than the 60 second limit set above, so Time is clamped to 60000 instead
    // of the value being rejected.
    NastavVlastnost(b, u"cas", QStringLiteral("99"));
    EXPECT_EQ(b.Time(), 60000) << "the time stays within the limit";
    // A flag set to "A" reads back as "A".
    NastavVlastnost(b, u"bezici", QStringLiteral("A"));
    EXPECT_EQ(VlastnostJakoText(b, u"bezici"), QStringLiteral("A"));
    // A clock shows its whole seconds.
    b.SetCountdownType(cntdDigitalClock);
    b.SetTime(12500);
    // For a digital clock, 12500 ms reads back as 12.0: the half second is dropped.
    EXPECT_EQ(VlastnostJakoRealneCislo(b, u"cas"), 12.0L);
}

// ---------------------------------------------------------------------------------------------

TEST(DosadHodnoty, RowReferences)
{
    // The values are text and are inserted as text, so "2,5" keeps its comma.
    const QStringList values{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("2,5")};
    // A reference is a single digit in brackets and counts values from 1. A digit that names no
    // value, such as [9], becomes empty. [0], [x], [10] and the unclosed "[1" stay as written. In
    // "[[1]]" only the inner reference is replaced.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"[1]/[2]=", "12/3="},
        {"[3]*[3]+[1]", "2,5*2,5+12"},
        {"[0]+[x]", "[0]+[x]"},
        {"[9]-[1]", "-12"},
        {"[10]", "[10]"},
        {"[1", "[1"},
        {"[[1]]", "[12]"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DosadHodnoty(QString::fromUtf8(c.text), values), QString::fromUtf8(c.result)) << c.text;
}

TEST(JePostupSpravny, ExactMatchOfABuiltProcedure)
{
    const QStringList right{QStringLiteral("[1]/[2]="), QStringLiteral("[1]*[3]=")};
    // A reference is right only when it is exactly equal, as text, to one listed procedure.
    // Swapped operands, a missing "=" or a leading space fail, and an empty list accepts nothing.
    const struct {
        const char* reference;
        QStringList right;
        bool ok;
    } cases[] = {
        {"[1]/[2]=", right, true},
        {"[1]*[3]=", right, true},
        {"[2]/[1]=", right, false},
        {"[1]/[2]", right, false},
        {" [1]/[2]=", right, false},
        {"", right, false},
        {"", {QString()}, false}, // never touched: never right, even against an empty procedure
        {"[1]=", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JePostupSpravny(QString::fromUtf8(c.reference), c.right), c.ok) << c.reference;
}

TEST(TbaseSlovniUloha, RecordRoundTripAndGrid)
{
    TbaseSlovniUloha a;
    a.setObjectName(QStringLiteral("Uloha"));
    a.setGeometry(20, 30, 380, 170);
    a.SetViditelne(false);
    a.NastavPoradi(4);
    a.SetParentFont(false);
    // Each value pairs a caption with a number. The third number is a long double, 2.5, which the
    // grid shows as "2,5".
    a.Hodnoty = {{QStringLiteral("cena za kus"), 12}, {QStringLiteral("počet kusů"), 3},
                 {QStringLiteral("sleva"), 2.5L}};
    a.SpravnePostupy = {QStringLiteral("[1]*[2]-[3]="), QStringLiteral("[2]*[1]-[3]=")};
    a.BodyZaSpravnou = 3;
    a.BodyZaSpatnou = -1;
    a.BarevneZvyraznovatSpravnouOdpoved = false;
    a.VlastniProzrazeniOdpovedi = true;
    a.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Výborně");
    a.VlastniTextProzrazeniOdpovediKO = QStringLiteral("Zkus to znovu [BODY]");

    const QByteArray bytes = recordOf(a);
    EXPECT_TRUE(fixtures::JakoUlozene("slv-kazda-hodnota", bytes));
    EXPECT_EQ(fixtures::Idents(bytes),
              (QStringList{"komp:slv", "jmn", "hlx", "hly", "sir", "vys", "vid", "tob", "paf", "pna", "pve", "pba",
                           "pch", "pst", "hdn", "spy", "bok", "bko", "bzs", "vpo", "vpt", "vpc"}));
    TbaseSlovniUloha b;
    readBack(bytes, b);
    EXPECT_EQ(b.objectName(), QStringLiteral("Uloha"));
    EXPECT_EQ(b.geometry(), QRect(20, 30, 380, 170));
    EXPECT_FALSE(b.GetViditelne());
    EXPECT_EQ(b.Poradi, 4);
    EXPECT_EQ(b.Hodnoty, a.Hodnoty);
    EXPECT_EQ(b.SpravnePostupy, a.SpravnePostupy);
    EXPECT_EQ(b.BodyZaSpravnou, 3);
    EXPECT_EQ(b.BodyZaSpatnou, -1);
    EXPECT_FALSE(b.BarevneZvyraznovatSpravnouOdpoved);
    EXPECT_TRUE(b.VlastniProzrazeniOdpovedi);
    EXPECT_EQ(b.VlastniTextProzrazeniOdpovediOK, QStringLiteral("Výborně"));
    EXPECT_EQ(b.VlastniTextProzrazeniOdpovediKO, QStringLiteral("Zkus to znovu [BODY]"));
    // The grid is filled from the values read.
    EXPECT_EQ(b.Zadani()->RowCount(), 3);
    EXPECT_EQ(b.Zadani()->Cells(0, 1), QStringLiteral("počet kusů"));
    EXPECT_EQ(b.Zadani()->Cells(1, 2), QStringLiteral("2,5"));
    EXPECT_TRUE(b.Zadani()->isEnabled());
    // DosadHodnotyZadani puts the task's numbers into a procedure: "[1]*[2]-[3]=" becomes
    // "12*3-2,5=".
    EXPECT_EQ(b.DosadHodnotyZadani(QStringLiteral("[1]*[2]-[3]=")), QStringLiteral("12*3-2,5="));

    // Without own texts their entries are not written.
    a.VlastniProzrazeniOdpovedi = false;
    EXPECT_FALSE(fixtures::Idents(recordOf(a)).contains(QStringLiteral("vpt")));
}

TEST(TbaseSlovniUloha, WithoutValuesTheGridIsEmptyAndDisabled)
{
    TbaseSlovniUloha u;
    u.Hodnoty = {{QStringLiteral("a"), 1}};
    // The grid is filled once with one value and then again with none, so the second fill must
    // clear the old row rather than keep it.
    u.NaplnTabulkuZadani();
    u.Hodnoty.clear();
    u.NaplnTabulkuZadani();
    // Without values the grid still has one row, with empty cells, and it is disabled.
    EXPECT_EQ(u.Zadani()->RowCount(), 1);
    EXPECT_EQ(u.Zadani()->Cells(0, 0), QString());
    EXPECT_EQ(u.Zadani()->Cells(1, 0), QString());
    EXPECT_FALSE(u.Zadani()->isEnabled());
    // With no values, every reference becomes empty and only the operator is left.
    EXPECT_EQ(u.DosadHodnotyZadani(QStringLiteral("[1]+[9]")), QStringLiteral("+"));
}

TEST(TbaseSlovniUloha, ScriptProperties)
{
    TbaseSlovniUloha u;
    QStringList names, props, types;
    SeznamVlastnostiKomponenty(&u, names, props, types);
    EXPECT_EQ(names, (QStringList{"body", "povolene", "prozrazene", "sirka", "viditelne", "vyska", "x", "y"}));
    EXPECT_EQ(types.join(QString()), QStringLiteral("IBBIBIII"));
    // body is read-only for scripts, just as procent is for the countdown.
    EXPECT_FALSE(JeVlastnostZapisovatelna(u, u"body"));
    // "N" sets a flag to false; here the flag is the widget's enabled state.
    NastavVlastnost(u, u"povolene", QStringLiteral("N"));
    EXPECT_FALSE(u.isEnabled());
}
