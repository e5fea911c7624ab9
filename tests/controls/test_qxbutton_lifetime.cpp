// A button that goes away while it has the focus: the focus change its going causes must not
// reach it any more (the sanitizer build reports a call on the half-destroyed button).
#include "qxButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(qxButtonLifetime, DestroyingTheFocusedButtonLosesTheFocusQuietly)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* button = new TqxButton(&window);
    button->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button);
    delete button;
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), button);
    EXPECT_TRUE(other->isVisible());
}
