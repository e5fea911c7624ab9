#include "Application.h"
#include "FalesneDialogy.h"

#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

// The tests run under the programs' own application object, so an error that crosses an event
// handler is caught as it is in the programs. Offscreen keeps them independent of a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // An error no handler caught shows the application-wide message; in a test that nobody
    // expected, it fails the test instead of waiting for a user.
    // The tests' own fakes stand in front of it and hand it what they do not answer.
    FalesneDialogy nikdoNecekal;
    nikdoNecekal.Na<QMessageBox>([](QMessageBox& box) {
        ADD_FAILURE() << "a message nobody caught: " << box.text().toStdString();
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
