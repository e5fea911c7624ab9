// quilhelp: the editor's help viewer, in a program of its own so that the editor's modal dialogs
// never block it. quilhelp FILE: reads help contexts from standard input, one a line, shows each
// and ends when standard input closes.
#include "Application.h"
#include "ProhlizecNapovedy.h"
#include "Texty.h"

#include <QApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora - nápověda"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: quilhelp HELP_FILE\n");
        return 2;
    }
    // Closing the window only hides it: the editor shows it again at the next request.
    QApplication::setQuitOnLastWindowClosed(false);
    TProhlizecNapovedy okno(QString::fromLocal8Bit(argv[1]), Texty::sNapovedaTitulek);
    TCteniPrikazuNapovedy cteni(okno, STDIN_FILENO);
    QObject::connect(&cteni, &TCteniPrikazuNapovedy::VstupUzavren, &app, &QCoreApplication::quit);
    return app.exec();
}
