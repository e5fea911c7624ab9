/*
 * Drives the question dialog TdlgPodminkaDotaz and the popup TfrmProzrazenaOdpoved through their
 * public calls. Each dialog case calls Setup with a backslash-separated parameter: the question, a
 * kind letter, captions split by semicolons, then numbers split by semicolons. It then calls Ask,
 * which waits for an answer. A zero-delay timer, queued beforehand, does the pressing or closing
 * while Ask waits, so Ask returns that answer. The numbers mark which buttons answer true, as the
 * cases show: with 1;0;0;0 only the first button does.
 */
#include "dlgPodminkaDotazUnit.h"

#include "DotazTlacitka.h"

#include "QtPrinters.h"
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The name of the notebook page now shown.
QString strana(const TdlgPodminkaDotaz& dlg)
{
    // Looks the stack up by object name, so if no Notebook child is found, every page check
    // compares against an empty string instead of crashing.
    auto* notebook = dlg.findChild<QStackedWidget*>(QStringLiteral("Notebook"));
    return notebook && notebook->currentWidget() ? notebook->currentWidget()->objectName() : QString();
}

// Asks the question and presses the given button of the shown page (-1: the close box).
bool answer(const QString& parameter, int button)
{
    // A fresh dialog for each call, so no page or answer carries over between cases.
    TdlgPodminkaDotaz dlg;
    dlg.Setup(parameter);
    // Queued before Ask so that it runs only while Ask waits. The index counts the buttons of the
    // shown page in the order TlacitkaDotazu gives them.
    QTimer::singleShot(0, &dlg, [&] {
        if (button < 0)
            dlg.close();
        else
            TlacitkaDotazu(dlg).at(static_cast<size_t>(button))->click();
    });
    return dlg.Ask();
}
} // namespace

TEST(TdlgPodminkaDotaz, ThePressedButtonDecides)
{
    // Kind D shows its own buttons; kind U takes its buttons from the captions field. The close
    // box answers false even when every number is 1, and with all numbers 0 no button answers
    // true.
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

// Enter answers with the button that has the focus, reached by Tab from the first one.
TEST(TdlgPodminkaDotaz, EnterAnswersWithTheFocusedButton)
{
    const struct {
        const char* parameter;
        int tabs;
        Qt::Key key;
        bool result;
    } cases[] = {
        {"Pokračovat?\\D\\\\1;0;0;0", 0, Qt::Key_Return, true},
        {"Pokračovat?\\D\\\\1;0;0;0", 1, Qt::Key_Return, false},
        {"Pokračovat?\\D\\\\0;1;0;0", 1, Qt::Key_Enter, true},
        {"Kolik?\\U\\Jedna;Dva;Tři\\0;0;1", 2, Qt::Key_Return, true},
        {"Kolik?\\U\\Jedna;Dva;Tři\\1;0;0", 1, Qt::Key_Return, false},
        {"Kolik?\\U\\Jedna;Dva;Tři\\0;1;0", 1, Qt::Key_Enter, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " after " + std::to_string(c.tabs) + " tabs");
        TdlgPodminkaDotaz dlg;
        dlg.Setup(QString::fromUtf8(c.parameter));
        bool answered = false;
        QTimer::singleShot(0, &dlg, [&] {
            for (int i = 0; i < c.tabs; ++i)
                QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
            // After n tabs from the first button, focus must sit on button n, so the tab order
            // follows TlacitkaDotazu's order.
            ASSERT_EQ(dlg.focusWidget(), TlacitkaDotazu(dlg).at(static_cast<size_t>(c.tabs)));
            QTest::keyClick(dlg.focusWidget(), c.key);
            // A key that answered has hidden the dialog. Otherwise reject ends Ask with false so
            // the loop goes on, and answered stays false to fail the case.
            answered = !dlg.isVisible();
            if (!answered)
                dlg.reject();
        });
        EXPECT_EQ(dlg.Ask(), c.result);
        EXPECT_TRUE(answered);
    }
}

TEST(TdlgPodminkaDotaz, PagesFollowTheCaptions)
{
    TdlgPodminkaDotaz dlg;
    // The question field reaches the Otazka label unchanged, accents included.
    dlg.Setup(QStringLiteral("Otázka\\D\\X;Y\\1;0"));
    EXPECT_EQ(strana(dlg), QStringLiteral("DefTlacitka"));
    EXPECT_EQ(TlacitkaDotazu(dlg)[0]->text(), QStringLiteral("Ano")) << "kind D ignores the captions";
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Otazka"))->text(), QStringLiteral("Otázka"));

    // Captions A;B;; hold two non-empty captions before the first empty one, so the two-button
    // page is shown.
    dlg.Setup(QStringLiteral("Q\\U\\A;B;;\\0;0;0;0"));
    EXPECT_EQ(strana(dlg), QStringLiteral("UzivTlacitka2"));
    EXPECT_EQ(TlacitkaDotazu(dlg)[1]->text(), QStringLiteral("B"));

    dlg.Setup(QStringLiteral("Q\\U\\A;;C;D\\0;0;0;0"));
    EXPECT_EQ(strana(dlg), QStringLiteral("UzivTlacitka1")) << "the count stops at the first empty caption";

    // All four captions are set, so the four-button page is shown, and its fourth button carries
    // D.
    dlg.Setup(QStringLiteral("Q\\U\\A;B;C;D\\0;0;0;1"));
    EXPECT_EQ(strana(dlg), QStringLiteral("UzivTlacitka4"));
    EXPECT_EQ(TlacitkaDotazu(dlg)[3]->text(), QStringLiteral("D"));
}

TEST(TfrmProzrazenaOdpoved, SizeAndOutline)
{
    TfrmProzrazenaOdpoved popup;
    // A one-letter text still gets at least 55 by 35.
    popup.SetText(QStringLiteral("a"));
    EXPECT_GE(popup.width(), 55);
    EXPECT_GE(popup.height(), 35);
    popup.SetText(QStringLiteral("Správná odpověď je\ndlouhá a má dva řádky"));
    const QFontMetrics fm(popup.font());
    // Two lines need at least 20 plus two font heights, minus one; with a 16-pixel font that is at
    // least 51.
    EXPECT_GE(popup.height(), 20 + 2 * fm.height() - 1);
    // Asked for a 100 by 60 box, Outline gives 18 vertices starting at 0,0. QRegion fills the
    // polygon, so the checks at 60,30 and 5,40 test the area, not only the vertices.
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

// The question stands in the middle of the screen, wherever the page that asks is, and "Ano"
// and "Ne" carry their pictures in two states (enabled and disabled).
TEST(TdlgPodminkaDotaz, CentredOnTheScreenWithPicturesOnAnoAndNe)
{
    // A small parent page at the top-left corner, so a dialog centred on its parent would land far
    // from the screen's centre.
    QWidget page;
    page.setGeometry(0, 0, 120, 80);
    page.show();
    TdlgPodminkaDotaz dlg(&page);
    dlg.Setup(QStringLiteral("Pokračovat?\\D\\\\1;0;0;0"));
    QRect shown;
    // The geometry is read while the dialog is up inside Ask; reject then lets Ask return.
    QTimer::singleShot(0, &dlg, [&] {
        shown = dlg.geometry();
        dlg.reject();
    });
    dlg.Ask();
    ASSERT_TRUE(shown.isValid());
    const QRect area = dlg.screen()->availableGeometry();
    // One pixel of tolerance covers the half pixel lost when a size is odd.
    EXPECT_LE(std::abs(shown.center().x() - area.center().x()), 1) << shown.x() << " in " << area.width();
    EXPECT_LE(std::abs(shown.center().y() - area.center().y()), 1) << shown.y() << " in " << area.height();
    // The dialog and both buttons are checked against exact pixel sizes.
    EXPECT_EQ(shown.size(), QSize(372, 98));

    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        const char* name = i == 0 ? "Ano" : "Ne";
        SCOPED_TRACE(name);
        auto* button = dlg.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), QSize(75, 25));
        ASSERT_FALSE(button->icon().isNull());
        // Both states are rendered at 18 pixels. Qt derives a disabled pixmap from the normal one
        // when none is given, so the check only needs the two images to differ.
        const QImage normal = button->icon().pixmap(18, QIcon::Normal).toImage();
        const QImage disabled = button->icon().pixmap(18, QIcon::Disabled).toImage();
        EXPECT_NE(normal, disabled) << "two states";
        int coloured = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const QColor c = normal.pixelColor(x, y);
                // A pixel counts when it is more than half opaque and its saturation is above 100
                // on Qt's 0 to 255 scale; a grey picture counts none.
                coloured += c.alpha() > 128 && c.saturation() > 100;
            }
        EXPECT_GT(coloured, 10) << "the enabled picture is in colour";
        pictures[i] = normal;
    }
    // Ano and Ne must not share one picture.
    EXPECT_NE(pictures[0], pictures[1]);
}
