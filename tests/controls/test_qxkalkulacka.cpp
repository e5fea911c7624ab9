#include "Dialogs.h"
#include "MessageCatcher.h"
#include "SysUtils.h"
#include "qxKalkulacka.h"
#include "qxLabel.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {

// Types the keys one by one as the calculator receives them; "\b" is Backspace.
void Keys(TqxKalkulacka& k, std::u16string_view keys)
{
    for (char16_t c : keys) {
        QChar key(c);
        k.KeyPress(key);
        k.KeyUp();
    }
}

} // namespace

TEST(Kalkulacka, KeySequences)
{
    struct Case {
        std::u16string_view keys;
        const char* display;
        int beeps = 0;
        int decimals = 2;
        int maxFigures = 12;
    } cases[] = {
        // products and quotients before sums and differences
        {u"2+3*4=", "14,00"},
        {u"2-3*4=", "-10,00"},
        {u"2+3*4*5=", "62,00"},
        {u"2+12/4/3=", "3,00"},
        {u"10-8/4*2+1=", "7,00"},
        {u"2*3+4=", "10,00"},
        // "=" twice leaves the value; an operator with no second number takes the shown one
        {u"5==", "5"},
        {u"5+=", "10,00"},
        {u"5+\r", "10,00"},
        // the first digit after an operator replaces the display; so does one on a lone zero
        {u"12+7", "7"},
        {u"07", "7"},
        {u"0", "0"},
        // Backspace
        {u"7\b", "0"},
        {u"123\b", "12"},
        {u"5+5+\b", "10,0"},
        // the display limit: digits and commas that do not fit beep and change nothing
        {u"12345", "1234", 1, 2, 4},
        {u"1,2,3", "1,23", 1},
        {u"1234,", "1234", 1, 2, 4},
        // after an operator a comma goes on the value shown
        {u"5+,3=", "10,3", 0, -1},
        {u"5+5+,", "10,00", 1},
        // results are shown cut to the limit, never rounded
        {u"2/3=", "0,6666666666", 0, -1},
        {u"1/3=*3=", "0,99"},
        {u"1/8=", "0,125", 0, 3},
        {u"1/8=", "0,13", 0, 2},
        // sign change
        {u"5\u00B1", "-5,00"},
        {u"5\u00B1\u00B1", "5,00"},
        {u"0\u00B1", "0,00"},
        // errors: a result too long for the display, division by zero
        {u"9999+9999=", "Chyba", 1, 2, 4},
        {u"8/0=", "Chyba"},
        {u"8/0=123+-\b,=\u00B1", "Chyba"},
        {u"8/0=c", "0,00"},
        {u"8/0=C4", "4"},
        {u"9999*9999=c5+5=", "10,00", 1, 2, 6},
        // other characters do nothing
        {u"1x2%", "12"},
    };
    for (const Case& c : cases) {
        TqxKalkulacka k;
        k.SetDecimalPlaces(c.decimals);
        k.SetMaxFigures(c.maxFigures);
        QSignalSpy beeps(&k, &TqxKalkulacka::Beep);
        Keys(k, c.keys);
        const std::string keys = QString::fromUtf16(c.keys.data(), c.keys.size()).toStdString();
        EXPECT_EQ(k.DisplayText().toStdString(), c.display) << keys;
        EXPECT_EQ(beeps.count(), c.beeps) << keys;
    }
}

TEST(Kalkulacka, StateAndAccumulator)
{
    TqxKalkulacka k;
    EXPECT_EQ(k.DisplayText(), QStringLiteral("0"));
    EXPECT_EQ(k.EntryState(), TqxKalkulacka::esNewNumber);
    EXPECT_EQ(k.PendingOperator(), QChar(0));
    Keys(k, u"1/3=");
    // the accumulator holds the value as shown, not the exact quotient
    EXPECT_EQ(k.Accumulator(), 0.33L);
    EXPECT_EQ(k.PendingOperator(), QChar(u'='));
    Keys(k, u"8/0");
    EXPECT_EQ(k.EntryState(), TqxKalkulacka::esEntering);
    Keys(k, u"=");
    EXPECT_EQ(k.EntryState(), TqxKalkulacka::esError);
    EXPECT_EQ(k.PendingOperator(), QChar(u'/')) << "an error keeps the operator";
    EXPECT_THROW(k.CalcResult(), EConvertError);
    Keys(k, u"C");
    EXPECT_EQ(k.EntryState(), TqxKalkulacka::esNewNumber);
    EXPECT_EQ(k.CalcResult(), 0);
    EXPECT_EQ(k.PendingOperator(), QChar(0));
}

TEST(Kalkulacka, CalcResultFormats)
{
    struct Case {
        Extended value;
        int decimals;
        const char* text;
    } cases[] = {
        {62, 2, "62,00"},
        {-0.0L, 2, "0,00"},
        {2.0L / 3.0L, -1, "0,6666666666666666667"},
        {123456.5L, -1, "123456,5"},
        {100, -1, "100"},
        {0.00001L, -1, "0,00001"},
        {0.000001L, -1, "1E-06"},
        {-1.5e-7L, -1, "-1,5E-07"},
        {1e20L, -1, "1E20"},
        {1234567890123456789.0L, -1, "1234567890123456789"},
        {1e19L, 2, "1E19"},
        {1.005L, 0, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TqxKalkulacka::FormatValue(c.value, c.decimals).toStdString(), c.text) << c.text;

    TqxKalkulacka k;
    k.SetCalcResult(12.5L);
    EXPECT_EQ(k.DisplayText(), QStringLiteral("12,50"));
    EXPECT_EQ(k.CalcResult(), 12.5L);
    k.SetDecimalPlaces(-1);
    k.SetCalcResult(1e15L);
    EXPECT_EQ(k.DisplayText(), QStringLiteral("Chyba")) << "16 integer digits do not fit 12 figures";
    EXPECT_EQ(k.EntryState(), TqxKalkulacka::esError);
}

TEST(Kalkulacka, MaxFiguresOutsideTheRange)
{
    MessageCatcher m;
    TqxKalkulacka k;
    EXPECT_EQ(k.MaxFigures(), 12);
    k.SetMaxFigures(25);
    EXPECT_EQ(k.MaxFigures(), 19);
    k.SetMaxFigures(2);
    EXPECT_EQ(k.MaxFigures(), 4);
    k.SetMaxFigures(19);
    k.SetMaxFigures(4);
    EXPECT_EQ(m.Messages, QStringList({QStringLiteral("Hodnota musí být mezi 4 a 19!"),
                                    QStringLiteral("Hodnota musí být mezi 4 a 19!")}));
}

TEST(Kalkulacka, Layout)
{
    TqxKalkulacka k;
    k.show(); // a hidden widget gets its resize event only when shown
    k.resize(100, 150);
    const int ph = k.DisplayPanel()->height();
    EXPECT_EQ(ph, k.DisplayLabel()->height() + 5);
    EXPECT_EQ(k.DisplayPanel()->geometry(), QRect(4, 4, 92, ph));
    EXPECT_EQ(k.DisplayLabel()->geometry(), QRect(4, 2, 83, k.DisplayLabel()->height()));
    const int w = 21;
    const int h = (150 - ph - 10) / 5;
    const int t0 = ph + 5;
    EXPECT_EQ(k.ButtonPanel(6)->geometry(), QRect(5, t0, w, h)) << "7";
    EXPECT_EQ(k.ButtonPanel(4)->geometry(), QRect(5 + w, t0 + h, w, h)) << "5";
    EXPECT_EQ(k.ButtonPanel(2)->geometry(), QRect(5 + 2 * w, t0 + 2 * h, w, h)) << "3";
    EXPECT_EQ(k.ButtonPanel(9)->geometry(), QRect(5, t0 + 3 * h, w, h)) << "0";
    EXPECT_EQ(k.ButtonPanel(TqxKalkulacka::bComma)->geometry(), QRect(5 + 2 * w, t0 + 3 * h, w, h));
    EXPECT_EQ(k.ButtonPanel(TqxKalkulacka::bClear)->geometry(), QRect(73, t0, w, qRound(h * 2 / 3.0)));
    EXPECT_EQ(k.ButtonPanel(TqxKalkulacka::bDivide)->geometry(), QRect(73, t0 + 4 * h, w, h));
    EXPECT_EQ(k.ButtonPanel(TqxKalkulacka::bEquals)->geometry(), QRect(5, t0 + 4 * h, 3 * w, h));
    for (int i = 0; i < TqxKalkulacka::ButtonCount; ++i)
        EXPECT_EQ(k.Button(i)->geometry(), QRect(QPoint(0, 0), k.ButtonPanel(i)->size())) << i;

    // The display font sets the display's height.
    TFont big = k.DisplayFont();
    big.Size = 24;
    k.SetDisplayFont(big);
    EXPECT_GT(k.DisplayPanel()->height(), ph);
    // too small for its display: empty buttons, never wrapped-around sizes
    k.resize(10, 20);
    EXPECT_EQ(k.ButtonPanel(0)->size(), QSize(0, 0));
}

TEST(Kalkulacka, ButtonsLook)
{
    TqxKalkulacka k;
    EXPECT_FALSE(k.FlatButtons());
    k.SetFlatButtons(true);
    EXPECT_TRUE(k.FlatButtons());
    for (int i = 0; i < TqxKalkulacka::ButtonCount; ++i)
        EXPECT_EQ(k.ButtonPanel(i)->BevelOuter(), TqxKalkPanel::bvNone);
    k.SetButtonColor(clYellow);
    EXPECT_EQ(k.ButtonColor(), clYellow);
    EXPECT_EQ(k.ButtonPanel(17)->Color(), clYellow);
    k.SetDisplayColor(clWhite);
    EXPECT_EQ(k.DisplayLabel()->Color(), clWhite);
    const QString captions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "±", ",", "+", "-", "*", "/", "CA", "="};
    const int tags[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 177, 44, 43, 45, 42, 47, 67, 61};
    for (int i = 0; i < TqxKalkulacka::ButtonCount; ++i) {
        EXPECT_EQ(k.Button(i)->text(), captions[i]);
        EXPECT_EQ(k.Button(i)->Tag, tags[i]);
    }
}

// Driven as a pupil drives it: clicks on the buttons and keys typed while it has the focus.
TEST(Kalkulacka, MouseAndKeyboard)
{
    QWidget page;
    page.resize(300, 200);
    auto* k = new TqxKalkulacka(&page);
    k->setGeometry(10, 10, 120, 170);
    auto* other = new QWidget(&page);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(200, 10, 50, 20);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    other->setFocus();

    auto click = [&](const char* name) {
        auto* b = k->findChild<TqxSpeedButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    };
    click("klk7");
    EXPECT_TRUE(k->hasFocus()) << "a click on a button focuses the calculator";
    click("klkKrat");
    click("klk6");
    click("klkRovno");
    EXPECT_EQ(k->DisplayText(), QStringLiteral("42,00"));

    // A held key shows its button down until the key is released.
    QTest::keyPress(k, Qt::Key_9, Qt::NoModifier);
    EXPECT_TRUE(k->Button(8)->isDown());
    EXPECT_EQ(k->DisplayText(), QStringLiteral("9"));
    QTest::keyRelease(k, Qt::Key_9, Qt::NoModifier);
    EXPECT_FALSE(k->Button(8)->isDown());
    QTest::keyClick(k, Qt::Key_Plus);
    QTest::keyClick(k, Qt::Key_1);
    QTest::keyClick(k, Qt::Key_Return);
    EXPECT_EQ(k->DisplayText(), QStringLiteral("10,00"));
    QTest::keyClick(k, Qt::Key_Backspace);
    EXPECT_EQ(k->DisplayText(), QStringLiteral("10,0"));

    // "c" clears without showing "CA" down; "C" shows it down.
    QTest::keyPress(k, 'c');
    EXPECT_EQ(k->DisplayText(), QStringLiteral("0,00"));
    EXPECT_FALSE(k->Button(TqxKalkulacka::bClear)->isDown());
    EXPECT_EQ(k->KeyButton(), nullptr);
    QTest::keyRelease(k, 'c');
    QTest::keyPress(k, 'C');
    EXPECT_TRUE(k->Button(TqxKalkulacka::bClear)->isDown());
    // a focus change shows every button up
    other->setFocus();
    EXPECT_FALSE(k->Button(TqxKalkulacka::bClear)->isDown());

    // disabled: a click neither focuses it nor counts
    k->setEnabled(false);
    click("klk5");
    EXPECT_FALSE(k->hasFocus());
    EXPECT_EQ(k->DisplayText(), QStringLiteral("0,00"));
}
