#include "Application.h"
#include "Dialogs.h"
#include "SysUtils.h"

#include "QtPrinters.h"
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(TApplication, AnUncaughtErrorIsShownAndDoesNotCrossTheEventHandler)
{
    QStringList shown;
    ShowMessageHook = [&](QMessageBox& box) {
        shown << box.text();
        QTimer::singleShot(0, &box, [&box] { box.done(0); });
    };
    EXPECT_FALSE(DeliverSafely([]() -> bool { throw Exception(QStringLiteral("Chyba při běhu")); }));
    EXPECT_FALSE(DeliverSafely([]() -> bool { throw std::runtime_error("out of range"); }));
    EXPECT_FALSE(DeliverSafely([]() -> bool { throw 42; }));
    EXPECT_TRUE(DeliverSafely([] { return true; }));
    ShowMessageHook = nullptr;
    EXPECT_EQ(shown, QStringList({QStringLiteral("Chyba při běhu"), QStringLiteral("out of range"),
                                  QStringLiteral("Neznámá chyba!")}));
}
