#include "dlgPodminkaDotazUnit.h"

#include "QtPrinters.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Asks the question and presses the given button of the shown page (-1: the close box).
bool answer(const QString& parameter, int button)
{
    TdlgPodminkaDotaz dlg;
    dlg.Setup(parameter);
    QTimer::singleShot(0, &dlg, [&] {
        if (button < 0)
            dlg.close();
        else
            dlg.ActiveButtons().at(static_cast<size_t>(button))->click();
    });
    return dlg.Ask();
}
} // namespace

TEST(TdlgPodminkaDotaz, ThePressedButtonDecides)
{
    const struct {
        const char* parameter;
        int button;
        bool result;
    } cases[] = {
        {"Pokračovat?\\D\\\\1;0;0;0", 0, true},  {"Pokračovat?\\D\\\\1;0;0;0", 1, false},
        {"Pokračovat?\\D\\\\0;1;0;0", 0, false}, {"Pokračovat?\\D\\\\0;1;0;0", 1, true},
        {"Pokračovat?\\D\\\\0;0;0;0", 0, false}, {"Pokračovat?\\D\\\\0;0;0;0", 1, false},
        {"Pokračovat?\\D\\\\1;1;0;0", -1, false},
        {"Kolik?\\U\\Jedna;Dva;Tři\\0;0;1", 2, true}, {"Kolik?\\U\\Jedna;Dva;Tři\\0;0;1", 0, false},
        {"Kolik?\\U\\Jedna;Dva;Tři\\1;1;1", -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answer(QString::fromUtf8(c.parameter), c.button), c.result) << c.parameter << " button " << c.button;
}

TEST(TdlgPodminkaDotaz, PagesFollowTheCaptions)
{
    TdlgPodminkaDotaz dlg;
    dlg.Setup(QStringLiteral("Otázka\\D\\X;Y\\1;0"));
    EXPECT_EQ(dlg.ActivePage(), 0);
    EXPECT_EQ(dlg.ActiveButtons()[0]->text(), QStringLiteral("Ano")) << "kind D ignores the captions";
    EXPECT_EQ(dlg.QuestionLabel()->text(), QStringLiteral("Otázka"));

    dlg.Setup(QStringLiteral("Q\\U\\A;B;;\\0;0;0;0"));
    EXPECT_EQ(dlg.ActivePage(), 2);
    EXPECT_EQ(dlg.ActiveButtons()[1]->text(), QStringLiteral("B"));

    dlg.Setup(QStringLiteral("Q\\U\\A;;C;D\\0;0;0;0"));
    EXPECT_EQ(dlg.ActivePage(), 1) << "the count stops at the first empty caption";

    dlg.Setup(QStringLiteral("Q\\U\\A;B;C;D\\0;0;0;1"));
    EXPECT_EQ(dlg.ActivePage(), 4);
    EXPECT_EQ(dlg.ActiveButtons()[3]->text(), QStringLiteral("D"));
}

TEST(TfrmProzrazenaOdpoved, SizeAndOutline)
{
    TfrmProzrazenaOdpoved popup;
    popup.SetText(QStringLiteral("a"));
    EXPECT_GE(popup.width(), 55);
    EXPECT_GE(popup.height(), 35);
    popup.SetText(QStringLiteral("Správná odpověď je\ndlouhá a má dva řádky"));
    const QFontMetrics fm(popup.font());
    EXPECT_GE(popup.height(), 20 + 2 * fm.height() - 1);
    const QPolygon outline = popup.Outline(100, 60);
    ASSERT_EQ(outline.size(), 18);
    EXPECT_EQ(outline.first(), QPoint(0, 0));
    EXPECT_TRUE(outline.contains(QPoint(100, 15)));
    EXPECT_TRUE(outline.contains(QPoint(20, 10)));
    EXPECT_TRUE(outline.contains(QPoint(35, 60)));
    const QRegion shape(outline);
    EXPECT_TRUE(shape.contains(QPoint(60, 30)));
    EXPECT_FALSE(shape.contains(QPoint(5, 40))) << "left of the strip is outside the balloon";
}
