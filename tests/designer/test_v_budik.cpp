// The countdown's property dialog: the limit, the countdown and clock modes, the looks and the
// table that weights the page's points by the time used.
#include "test_v_spolecne.h"

#include "Texty.h"
#include "b_budik.h"
#include "v_budik.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>

using namespace vtest;

namespace {

// These tests drive the countdown's property dialog. Each one builds a TbaseBudik on a throwaway
// page from a fixture record and loads it with NactiVlastnosti. It then edits the dialog's widgets
// and confirms with Potvrd, which the tests expect to yield 1 on acceptance and 0 on refusal.
// Afterwards each test checks the widgets, the messages and the record, often as its serialized
// bytes from Zaznam. Loading comes before show, and show comes before any edit, so tab, focus and
// enabled states reflect a visible dialog.
struct Budik {
    QWidget stranka;
    // Declared after stranka, so the page exists before the countdown takes it as parent, and the
    // countdown is destroyed first.
    TbaseBudik budik{&stranka};
    explicit Budik(const fixtures::Countdown& c = {}) { Nacti(budik, fixtures::CountdownRecord(c)); }
};

using Radky = std::vector<TZaznamModifikace>;

// Rows are time and percent pairs; a time of -1 marks the closing row, which the dialog shows
// apart in StringGridPosledni.
fixtures::Countdown sTabulkou(Radky radky)
{
    fixtures::Countdown c;
    c.Table = std::move(radky);
    return c;
}

// The cell is made current before its text changes, as a user's edit would be, because leaving an
// edited time cell re-sorts the rows.
void NastavBunku(QTableWidget* t, int radek, int sloupec, const QString& text)
{
    t->setCurrentCell(radek, sloupec);
    t->item(radek, sloupec)->setText(text);
}

// The five cases cover the defaults, an analogue clock with a zero limit, actions and every flag
// flipped, a table with no closing row, and a digital countdown with the smooth flag stored.
// Accepting without any edit must leave the serialized record identical.
TEST(Tv_budik_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    fixtures::Countdown hodiny = sTabulkou({{10, 100}, {-1, 40}});
    hodiny.Type = cntdAnalogueClock;
    hodiny.Limit = 0;
    fixtures::Countdown akce = sTabulkou({{5, 100}, {20, 60}, {-1, 0}});
    akce.Actions = fixtures::Actions({{"prir", "BODY=BODY+1"}, {"kon", "dalsi"}});
    akce.Limit = 3725.25L;
    akce.Smooth = true;
    akce.Repeat = true;
    akce.Running = true;
    akce.Frame = false;
    fixtures::Countdown bezZaveru = sTabulkou({{10, 50}}); // no closing row
    fixtures::Countdown cisla;
    cisla.Type = cntdDigitalCountdown;
    cisla.Smooth = true; // stored so, though the look has no gauge
    const fixtures::Countdown pripady[] = {fixtures::Countdown{}, hodiny, akce, bezZaveru, cisla};
    for (const fixtures::Countdown& c : pripady) {
        Budik k(c);
        const QByteArray pred = Zaznam(k.budik);
        Tv_budik_dlg dlg;
        dlg.NactiVlastnosti(&k.budik);
        EXPECT_EQ(Potvrd(dlg), 1);
        // The type is streamed so a failure names the case that broke.
        EXPECT_EQ(Rozdil(Zaznam(k.budik), pred), "") << int(c.Type);
    }
}

// The limit of 3725.25 s is split into 62 min, 5 s and 250 ms. The closing row leaves the main
// grid, so three rows show as two plus the closing grid.
TEST(Tv_budik_dlg, LoadingSplitsTheLimitAndFillsTheTable)
{
    fixtures::Countdown c = sTabulkou({{10, 100}, {30, 50}, {-1, 20}});
    c.Limit = 62 * 60 + 5.25L;
    Budik k(c);
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&k.budik);
    dlg.show();
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetVzhled"));
    EXPECT_EQ(dlg.edtLimitM->value(), 62);
    EXPECT_EQ(dlg.edtLimitS->value(), 5);
    EXPECT_EQ(dlg.edtLimitMS->value(), 250);
    ASSERT_EQ(dlg.StringGridModifikace->rowCount(), 2);
    EXPECT_EQ(dlg.StringGridModifikace->item(1, 0)->text(), QStringLiteral("30"));
    EXPECT_EQ(dlg.StringGridModifikace->item(1, 1)->text(), QStringLiteral("50"));
    EXPECT_EQ(dlg.StringGridPosledni->item(0, 0)->text(), Texty::sAViceTecky);
    EXPECT_EQ(dlg.StringGridPosledni->item(0, 1)->text(), QStringLiteral("20"));

    // An empty record still yields one row of 0 and a closing percent of 0.
    Budik prazdny;
    Tv_budik_dlg dlg2;
    dlg2.NactiVlastnosti(&prazdny.budik);
    ASSERT_EQ(dlg2.StringGridModifikace->rowCount(), 1);
    EXPECT_EQ(dlg2.StringGridModifikace->item(0, 0)->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg2.StringGridPosledni->item(0, 1)->text(), QStringLiteral("0"));
}

// 1 min 30 s plus 1000 ms comes to 91 s, stored as 91000. Three pairs are each typed into row 0,
// with a row added between them. The result holds all three and no 20/80, so the first pair
// replaced the loaded row.
TEST(Tv_budik_dlg, LimitAndRowsReachTheRecordSortedWithTheClosingRowKept)
{
    Budik k(sTabulkou({{20, 80}, {-1, 35}}));
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&k.budik);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    Napis(dlg, "edtLimitM", QStringLiteral("1"));
    Napis(dlg, "edtLimitS", QStringLiteral("30"));
    Napis(dlg, "edtLimitMS", QStringLiteral("1000")); // a full second more
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetModifikace);
    // The percent first: moving on from a time re-sorts the rows.
    NastavBunku(dlg.StringGridModifikace, 0, 1, QStringLiteral("50"));
    NastavBunku(dlg.StringGridModifikace, 0, 0, QStringLiteral("30"));
    dlg.Action_PridejRadek->trigger();
    NastavBunku(dlg.StringGridModifikace, 0, 1, QStringLiteral("100"));
    NastavBunku(dlg.StringGridModifikace, 0, 0, QStringLiteral("10"));
    dlg.Action_PridejRadek->trigger();
    NastavBunku(dlg.StringGridModifikace, 0, 1, QStringLiteral("10"));
    NastavBunku(dlg.StringGridModifikace, 0, 0, QStringLiteral("60"));
    ASSERT_EQ(Potvrd(dlg), 1);

    QWidget stranka;
    TbaseBudik zpet(&stranka);
    // Reading back what UlozKomponentu writes checks the saved form, not only the object in
    // memory.
    Nacti(zpet, [&](TqxWriter& w) { k.budik.UlozKomponentu(w); });
    EXPECT_EQ(zpet.TimeLimit(), 91000);
    // The rows are sorted by time, with the untouched closing row still last.
    EXPECT_EQ(zpet.ModifikaceBodu.Radky(), (Radky{{10, 100}, {30, 50}, {60, 10}, {-1, 35}}));
    // The table the dialog shows is sorted too.
    EXPECT_EQ(dlg.StringGridModifikace->item(0, 0)->text(), QStringLiteral("10"));
}

// Delete on the only row clears its time instead of removing the row. Saving then keeps just the
// closing row.
TEST(Tv_budik_dlg, TableLeftAsOneEmptyRowStoresOnlyTheClosingRow)
{
    Budik k(sTabulkou({{10, 100}, {-1, 25}}));
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&k.budik);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetModifikace);
    dlg.StringGridModifikace->setCurrentCell(0, 0);
    QTest::keyClick(dlg.StringGridModifikace, Qt::Key_Delete);
    ASSERT_EQ(dlg.StringGridModifikace->rowCount(), 1);
    EXPECT_EQ(dlg.StringGridModifikace->item(0, 0)->text(), QString());
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.budik.ModifikaceBodu.Radky(), (Radky{{-1, 25}}));

    // The row the form starts with is a row like any other.
    Budik novy;
    Tv_budik_dlg dlg2;
    dlg2.NactiVlastnosti(&novy.budik);
    dlg2.show();
    // Only the closing percent is edited here, yet the starting 0/0 row is stored as well.
    NastavBunku(dlg2.StringGridPosledni, 0, 1, QStringLiteral("5"));
    ASSERT_EQ(Potvrd(dlg2), 1);
    EXPECT_EQ(novy.budik.ModifikaceBodu.Radky(), (Radky{{0, 0}, {-1, 5}}));
}

// Each case zeroes the minutes and milliseconds and sets the seconds. It may also set one
// main-grid cell (radek -1 means none) and always sets the closing percent. The dialog must refuse
// with exactly one message, bring up the named tab, focus the named field and leave the record's
// bytes unchanged.
TEST(Tv_budik_dlg, RefusalsNameTheirCauseFocusTheFieldAndChangeNothing)
{
    struct Pripad {
        const char* limitS;
        int radek, sloupec;
        const char* bunka;
        const char* posledni;
        QString zprava;
        const char* zalozka;
        const char* fokus;
    };
    const Pripad pripady[] = {
        {"0", -1, 0, "", "0", Texty::sCasovyLimitKladny, "TabSheetZakladni", "edtLimitS"},
        {"15", 0, 0, "1a", "0", QStringLiteral("'1a' není celé číslo!"), "TabSheetModifikace", "StringGridModifikace"},
        {"15", 0, 1, "", "0", QStringLiteral("'' není celé číslo!"), "TabSheetModifikace", "StringGridModifikace"},
        {"15", -1, 0, "", "x", QStringLiteral("'x' není celé číslo!"), "TabSheetModifikace", "StringGridPosledni"},
    };
    // A fresh countdown per case keeps one refusal from leaking into the next.
    for (const Pripad& p : pripady) {
        Budik k(sTabulkou({{10, 100}, {-1, 0}}));
        const QByteArray pred = Zaznam(k.budik);
        Tv_budik_dlg dlg;
        dlg.NactiVlastnosti(&k.budik);
        dlg.show();
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
        Napis(dlg, "edtLimitM", QStringLiteral("0"));
        Napis(dlg, "edtLimitS", QString::fromLatin1(p.limitS));
        Napis(dlg, "edtLimitMS", QStringLiteral("0"));
        if (p.radek >= 0)
            dlg.StringGridModifikace->item(p.radek, p.sloupec)->setText(QString::fromUtf8(p.bunka));
        dlg.StringGridPosledni->item(0, 1)->setText(QString::fromLatin1(p.posledni));
        QStringList zpravy;
        EXPECT_EQ(Potvrd(dlg, &zpravy), 0) << p.fokus;
        EXPECT_EQ(zpravy, QStringList{p.zprava});
        EXPECT_EQ(Zalozka(dlg), QLatin1String(p.zalozka));
        EXPECT_EQ(Fokus(dlg), QLatin1String(p.fokus));
        EXPECT_EQ(Zaznam(k.budik), pred);
    }
}

// The limit is set to 0 before switching to clock mode. The switch unchecks and disables repeat,
// hides the table and actions tabs, picks the digital clock look and makes the minutes read-only.
// The zero limit is then accepted, and the table and the single action survive.
TEST(Tv_budik_dlg, ClockModeSkipsTheChecksAndKeepsTableAndList)
{
    fixtures::Countdown c = sTabulkou({{10, 100}, {-1, 30}});
    c.Actions = fixtures::Actions({{"kon", "dalsi"}});
    c.Repeat = true;
    Budik k(c);
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&k.budik);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    Napis(dlg, "edtLimitS", QStringLiteral("0"));
    Klikni(dlg, "rdbHodiny");
    EXPECT_FALSE(dlg.ckbOpakovatOdpocet->isChecked());
    EXPECT_FALSE(dlg.ckbOpakovatOdpocet->isEnabled());
    EXPECT_FALSE(dlg.PageControl1->isTabVisible(dlg.PageControl1->indexOf(dlg.TabSheetModifikace)));
    EXPECT_FALSE(dlg.PageControl1->isTabVisible(dlg.PageControl1->indexOf(dlg.TabSheetAkce)));
    EXPECT_EQ(dlg.VzhledHodin->checkedId(), cntdDigitalClock);
    EXPECT_TRUE(dlg.edtLimitM->isReadOnly());
    ASSERT_EQ(Potvrd(dlg), 1); // a limit of 0 is no fault of a clock
    EXPECT_EQ(k.budik.CountdownType(), cntdDigitalClock);
    EXPECT_FALSE(k.budik.AutomatickyOpakovatOdpocet);
    EXPECT_EQ(k.budik.TimeLimit(), 0);
    EXPECT_EQ(k.budik.ModifikaceBodu.Radky(), (Radky{{10, 100}, {-1, 30}}));
    EXPECT_EQ(k.budik.Akce.Count(), 1);
}

// The countdown looks disable the smooth gauge and clear its check. Returning to a gauge look
// enables it again but leaves it unchecked, so false is stored.
TEST(Tv_budik_dlg, SmoothGaugeOnlyWithTheGaugeLooks)
{
    Budik k;
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&k.budik);
    dlg.show();
    Klikni(dlg, "ckbPlynulyTeplomer");
    EXPECT_TRUE(dlg.ckbPlynulyTeplomer->isChecked());
    for (int typ : {cntdDigitalCountdown, cntdAnalogueCountDown}) {
        QTest::mouseClick(dlg.VzhledBudiku->button(typ), Qt::LeftButton);
        EXPECT_FALSE(dlg.ckbPlynulyTeplomer->isEnabled()) << typ;
        EXPECT_FALSE(dlg.ckbPlynulyTeplomer->isChecked()) << typ;
    }
    QTest::mouseClick(dlg.VzhledBudiku->button(cntdVerticalGaugeDigital), Qt::LeftButton);
    EXPECT_TRUE(dlg.ckbPlynulyTeplomer->isEnabled());
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.budik.CountdownType(), cntdVerticalGaugeDigital);
    EXPECT_FALSE(k.budik.PlynulyTeplomer());
}

} // namespace
