// quilora: the editor of tests.
#include "Application.h"
#include "SysUtils.h"
#include "Texty.h"
#include "frmMainUnit.h"
#include "frmSplashUnit.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    NastavHalduProMnohoStranek();
    TApplication app(argc, argv);
    // The main window decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(Texty::sTitulekAplikace);
    app.SetHintHidePause(5000);

    auto* splash = new TfrmSplash;
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    int vysledek = 0;
    {
        TfrmMain okno(QCoreApplication::applicationDirPath(), arguments);
        splash->hide();
        delete splash;
        // Ends the program whatever other windows would say to being closed (a tool window only
        // hides when closed).
        QObject::connect(&okno, &TfrmMain::Zavreno, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        // QUILORA_EXIT_AFTER_START=1 closes the editor the ordinary way as soon as its start-up
        // finished, so that the start can be checked from outside; =2 ends the process there and
        // then, writing nothing, so that the start alone can be timed.
        const int konecPoStartu = qEnvironmentVariableIntValue("QUILORA_EXIT_AFTER_START");
        if (konecPoStartu == 1)
            QObject::connect(&okno, &TfrmMain::ProstrediNacteno, &okno, [&okno] {
                QTimer::singleShot(0, &okno, [&okno] { okno.close(); });
            });
        else if (konecPoStartu == 2)
            QObject::connect(&okno, &TfrmMain::ProstrediNacteno, &okno, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        okno.show();
        vysledek = app.exec();
    }
    return vysledek;
}
