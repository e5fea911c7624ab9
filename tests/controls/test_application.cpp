#include "Application.h"
#include "Dialogs.h"
#include "SysUtils.h"

#include "QtPrinters.h"
#include <QHelpEvent>
#include <QMessageBox>
#include <QToolTip>
#include <QWidget>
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

TEST(TApplication, TheHintHidePauseHoldsForEveryWidgetWithoutATimeOfItsOwn)
{
    auto* app = static_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_EQ(app->HintHidePause(), -1);
    QWidget plain, own;
    for (QWidget* w : {&plain, &own}) {
        w->setToolTip(QStringLiteral("Přechody mezi stránkami"));
        w->resize(40, 20);
        w->show();
    }
    own.setToolTipDuration(800);
    auto hint = [](QWidget& w) {
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&w, &e);
    };
    hint(plain);
    EXPECT_EQ(plain.toolTipDuration(), -1) << "without a pause set Qt's own rule holds";
    app->SetHintHidePause(5000);
    hint(plain);
    hint(own);
    app->SetHintHidePause(-1);
    EXPECT_EQ(plain.toolTipDuration(), 5000);
    EXPECT_EQ(own.toolTipDuration(), 800);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Přechody mezi stránkami"));
    QToolTip::hideText();
}
