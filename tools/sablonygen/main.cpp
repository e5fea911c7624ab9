// sablonygen <folder>: writes the starter set of page templates into <folder>/sablony and the
// wizard's groups into <folder>/pruvodce.ini.
#include "StartovniSablony.h"

#include "SysUtils.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    // The records are written by the components themselves, which are widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString dir = args.size() > 1 ? args[1] : QStringLiteral(".");
    try {
        sablony::ZapisStartovniSadu(dir);
    } catch (const Exception& e) {
        std::fprintf(stderr, "sablonygen: %s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
