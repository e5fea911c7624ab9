// samplegen <folder>: writes the sample test as <folder>/ukazka.tst (its pages in
// <folder>/ukazka/) and as <folder>/ukazka.tpt.
#include "Ukazka.h"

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
    const QString dir = args.size() > 1 ? args[1] : QStringLiteral("sample");
    try {
        QDir().mkpath(dir);
        const testwriter::Test test = UkazkovyTest();
        const QString tst = testwriter::WriteTst(test, dir, QStringLiteral("ukazka"), QStringLiteral("ukazka"));
        const QString tpt = testwriter::WriteTpt(test, dir, QStringLiteral("ukazka"));
        std::printf("%s\n%s\n", qPrintable(QDir::toNativeSeparators(tst)), qPrintable(QDir::toNativeSeparators(tpt)));
    } catch (const Exception& e) {
        std::fprintf(stderr, "samplegen: %s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
