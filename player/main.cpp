// quilrun: plays tests without the editor.
#include "Application.h"
#include "frmRunTimeUnit.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// QUILRUN_EXIT_AFTER_FIRST_PAINT=1 ends the program as soon as a page of the test has painted,
// so that its start-up can be timed from outside.
class FirstPageExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits("TrtStranka"))
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    // The program's title; not a display name, which the window system would append to every
    // page's caption.
    QApplication::setApplicationName(QStringLiteral("Quilora 4 - runtime"));
    // The window decides when the program ends; the last test page closing must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPageExit firstPageExit;
    if (qEnvironmentVariableIntValue("QUILRUN_EXIT_AFTER_FIRST_PAINT") == 1)
        app.installEventFilter(&firstPageExit);

    TfrmRunTime frmRunTime(QCoreApplication::applicationDirPath(),
                           QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QObject::connect(&frmRunTime, &TfrmRunTime::Zavreno, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    frmRunTime.show();
    app.exec();
    return 0;
}
