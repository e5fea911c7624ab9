/*
 * Tests TSlovniUloha: a grid of named values beside the calculator returned by Kalkulacka(), which
 * takes values dropped from grid rows. Uloha fills the grid with a label and a value per row, then
 * sets its height and lays the widget out. Drop stands in for a drop by selecting a row's value
 * cell and handing the grid to PrijmiHodnotu. Play turns a step string into drops, restarts and
 * operator keys. The tests check the procedure as shown (Postup), its row-reference form
 * (ReferencniPostup), the display, the layout, and real mouse drags with answering stopped and
 * allowed again.
 */
#include "QtPrinters.h"
#include "kalk_bez.h"
#include "slov_ul.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A word problem with the given values in its grid, as the kind fills it.
struct Uloha {
    TSlovniUloha w;
    explicit Uloha(const QStringList& values = {QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("2"),
                                                 QStringLiteral("0")})
    {
        // Column 0 holds the label "hodnota N" and column 1 the value, so the default rows are 12,
        // 3, 2 and 0.
        w.Zadani()->SetRowCount(values.size());
        for (int i = 0; i < values.size(); ++i) {
            w.Zadani()->SetCells(0, i, QStringLiteral("hodnota %1").arg(i + 1));
            w.Zadani()->SetCells(1, i, values[i]);
        }
        w.UpravVyskuZadani();
        w.RozmistiPrvky();
    }
    // A drop of grid row n (from 1) onto the calculation line.
    void Drop(int row)
    {
        // Rows count from 1 in the tests but from 0 in the grid; column 1 is the value.
        w.Zadani()->setCurrentCell(row - 1, 1);
        w.Kalkulacka()->PrijmiHodnotu(w.Zadani());
    }
    // Steps: digits drop that grid row, anything else is an operator key.
    void Play(const char* steps)
    {
        // Only 1 to 9 drop a row, so a '0' step reaches KeyPress as a key.
        for (const char* s = steps; *s; ++s) {
            if (*s == '!')
                w.CeleZnova();
            else if (*s >= '1' && *s <= '9')
                Drop(*s - '0');
            else
                w.Kalkulacka()->KeyPress(QLatin1Char(*s));
        }
    }
};

} // namespace

// Grid rows: 1 = 12, 2 = 3, 3 = 2, 4 = 0.
TEST(KalkulackaBezTlacitek, ProcedureTexts)
{
    const struct {
        const char* name;
        const char* steps;
        const char* shown;
        const char* reference;
        const char* display;
    } cases[] = {
        {"division", "1/2=", "12/3=4,00", "[1]/[2]=", "4,00"},
        {"operator before any value", "+", "+", "[0]+", "0"},
        {"operator after a restart", "!+", "0+", "[-1]+", "0"},
        {"two operators in a row", "1++", "12+12+", "[1]+[1]+", "24,00"},
        {"Hotovo right after a value", "1=", "12=12", "[1]=", "12"},
        {"product before sum", "1+2*3=", "12+3*2=18,00", "[1]+[2]*[3]=", "18,00"},
        {"quotient before difference", "1-1/2=", "12-12/3=8,00", "[1]-[1]/[2]=", "8,00"},
        {"chained sum", "1+2-3=", "12+3-2=13,00", "[1]+[2]-[3]=", "13,00"},
        {"drops and operators after Hotovo are ignored", "1=2+", "12=12", "[1]=", "12"},
        {"division by zero stays an error", "1/4+-", "12/0+", "[1]/[4]+", "Chyba"},
        {"Hotovo on a division by zero shows the error", "1/4=", "12/0=Chyba", "[1]/[4]=", "Chyba"},
        {"a restart clears the error", "1/4+!2=", "3=3", "[2]=", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Uloha u;
        u.Play(c.steps);
        EXPECT_EQ(u.w.Postup(), QString::fromUtf8(c.shown));
        EXPECT_EQ(u.w.ReferencniPostup(), QString::fromUtf8(c.reference));
        EXPECT_EQ(u.w.PostupLabel()->text(), u.w.Postup());
        EXPECT_EQ(u.w.Kalkulacka()->TextDispleje(), QString::fromUtf8(c.display));
    }
}

TEST(KalkulackaBezTlacitek, DisplayLimitAndFormats)
{
    // The first value is 13 characters long, more than the display takes, so its drop leaves "0".
    Uloha u({QStringLiteral("123456789,123"), QStringLiteral("7")});
    TKalkulackaBezTlacitek* k = u.w.Kalkulacka();
    u.Drop(1);
    EXPECT_EQ(k->TextDispleje(), QStringLiteral("0")) << "13 characters are not shown";
    u.Drop(2);
    EXPECT_EQ(k->TextDispleje(), QStringLiteral("7"));
    // DesMist -1 shows only the digits needed (2,5); 3 pads to 2,500; either way the value read
    // back is exact.
    k->DesMist = -1;
    k->SetVysledek(2.5L);
    EXPECT_EQ(k->TextDispleje(), QStringLiteral("2,5"));
    k->DesMist = 3;
    k->SetVysledek(2.5L);
    EXPECT_EQ(k->TextDispleje(), QStringLiteral("2,500"));
    EXPECT_EQ(k->Vysledek(), 2.5L);
}

TEST(SlovniUloha, Layout)
{
    Uloha u;
    u.w.resize(350, 150);
    // At 350×150: grid 233 wide, calculator 96 wide at x 246, grid columns 174 and 58 (232
    // together), and the restart button 35 above the bottom.
    EXPECT_EQ(u.w.Zadani()->width(), 233);
    EXPECT_EQ(u.w.Kalkulacka()->width(), 96);
    EXPECT_EQ(u.w.Kalkulacka()->x(), 246);
    EXPECT_EQ(u.w.Zadani()->columnWidth(0), 174);
    EXPECT_EQ(u.w.Zadani()->columnWidth(1), 58);
    EXPECT_EQ(u.w.TlacitkoZnova()->y(), 150 - 35);
    // Few rows: the grid is only as high as they need.
    const int need = (u.w.Zadani()->DefaultRowHeight() + 1) * 4 + 4;
    EXPECT_EQ(u.w.Zadani()->height(), std::min(need, 150 - 46));
}

// The pupil's hand: the mouse pressed on a grid row, moved onto the calculation line and
// released there, as real window events; then the operator buttons clicked.
TEST(SlovniUloha, DraggingValuesAndPressingOperators)
{
    Uloha u;
    u.w.resize(400, 220);
    u.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u.w));
    QWindow* window = u.w.windowHandle();
    TZadaniGrid* grid = u.w.Zadani();
    QWidget* target = u.w.Kalkulacka()->CilTazeni();

    // Real press, move and release on the window: the move through the midpoint gives a drag that
    // begins on the grid, and Dragging() must be off again after the release.
    auto drag = [&](int row, QWidget* onto) {
        const QRect cell = grid->visualItemRect(grid->item(row - 1, 0));
        const QPoint from = grid->viewport()->mapTo(&u.w, cell.center());
        const QPoint to = onto->mapTo(&u.w, onto->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        EXPECT_TRUE(grid->Dragging());
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        EXPECT_FALSE(grid->Dragging());
    };
    drag(1, target);
    EXPECT_EQ(u.w.Kalkulacka()->TextDispleje(), QStringLiteral("12"));
    QTest::mouseClick(u.w.Kalkulacka()->Tlacitko(u'/'), Qt::LeftButton);
    drag(2, target);
    EXPECT_EQ(u.w.Kalkulacka()->TextDispleje(), QStringLiteral("3"));
    // A drop beside the line takes nothing.
    drag(3, u.w.TlacitkoZnova());
    EXPECT_EQ(u.w.Kalkulacka()->TextDispleje(), QStringLiteral("3"));
    QTest::mouseClick(u.w.Kalkulacka()->Tlacitko(u'='), Qt::LeftButton);
    EXPECT_EQ(u.w.Postup(), QStringLiteral("12/3=4,00"));
    EXPECT_EQ(u.w.ReferencniPostup(), QStringLiteral("[1]/[2]="));

    QTest::mouseClick(u.w.TlacitkoZnova(), Qt::LeftButton);
    EXPECT_EQ(u.w.Postup(), QString());
    EXPECT_EQ(u.w.Kalkulacka()->TextDispleje(), QStringLiteral("0"));

    // Answering stopped: no drag, no operators, no restart; allowed again, all three work.
    u.w.ZakazOdpovidani();
    // While answering is stopped, a press on a value cell starts no drag.
    const QPoint from = grid->viewport()->mapTo(&u.w, grid->visualItemRect(grid->item(0, 1)).center());
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    EXPECT_FALSE(grid->Dragging());
    QTest::mouseRelease(window, Qt::LeftButton, {}, from);
    EXPECT_FALSE(u.w.Kalkulacka()->Tlacitko(u'+')->isEnabled());
    EXPECT_FALSE(u.w.Kalkulacka()->Tlacitko(u'=')->isEnabled());
    EXPECT_FALSE(u.w.TlacitkoZnova()->isEnabled());
    u.w.PovolOdpovidani();
    EXPECT_TRUE(u.w.Kalkulacka()->Tlacitko(u'+')->isEnabled());
    EXPECT_TRUE(u.w.TlacitkoZnova()->isEnabled());
    drag(3, target);
    EXPECT_EQ(u.w.Kalkulacka()->TextDispleje(), QStringLiteral("2"));
}
