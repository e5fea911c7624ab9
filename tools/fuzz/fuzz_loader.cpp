// Loads the input as a test in the one-file form (and, with the first byte odd, as the header of
// a page-by-page test), then every page it names: nothing in a damaged file may crash the loader.
#include "Dialogs.h"
#include "SluzbaDialogu.h"
#include "TestLauncherUnit.h"
#include "dlgMsgUnit.h"
#include "r_stranka.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir* dir = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool packed = !(data[0] & 1);
    const QString path = dir->filePath(packed ? QStringLiteral("t.tpt") : QStringLiteral("t.tst"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data) + 1, static_cast<qint64>(size - 1));
    }
    TTestLauncher launcher;
    try {
        launcher.LoadTest(path);
        for (const TStrankaZaznam& z : launcher.Stranky()) {
            try {
                launcher.NactiStrankuTestu(z.Jmeno);
            } catch (const Exception&) {
            }
        }
    } catch (const Exception&) {
        // the loader's answer to a damaged file
    }
    launcher.Reset();
    return 0;
}

// Closes every message at once: the program's own with "OK", the plain ones as they are.
class TZavreneZpravy : public TSkutecnaSluzbaDialogu {
public:
    int Spust(QDialog& dialog) override
    {
        const int vysledek = dynamic_cast<TdlgMsg*>(&dialog) ? mrOk : 0;
        QTimer::singleShot(0, &dialog, [&dialog, vysledek] { dialog.done(vysledek); });
        return dialog.exec();
    }
};

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole process and never destroyed: Qt's font and thread caches go with
    // the process, as in the programs.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    QApplication::setQuitOnLastWindowClosed(false);
    dir = new QTemporaryDir;
    // Messages a damaged file may raise are closed at once.
    static TZavreneZpravy zpravy;
    static TNahradaSluzbyDialogu nahrada(zpravy);
    return 0;
}
