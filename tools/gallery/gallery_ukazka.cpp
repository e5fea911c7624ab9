// The pages of the sample test as a pupil sees them, read from the sample the build writes.
#include "Gallery.h"
#include "TestLauncherUnit.h"
#include "r_stranka.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Builds a picture of one page of the sample test the way the run builds it. The test is loaded
// from "sample/ukazka.tst" beside the executable. The result is a null QImage when that file is
// missing, when no page has the given name, or when loading or building throws an Exception.
QImage SamplePage(const QString& name)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sample/ukazka.tst"));
    // Without the sample there is nothing to load, so the render ends here before a launcher is
    // even created.
    if (!QFileInfo::exists(path))
        return QImage();
    TTestLauncher launcher;
    try {
        launcher.LoadTest(path);
        TrtStranka* page = launcher.NactiStrankuTestu(name);
        if (!page)
            return QImage();
        page->ObnovTexty();
        return GrabWidget(*page);
    } catch (const Exception&) {
        return QImage();
    }
}

} // namespace

// Each render loads the whole test afresh and asks for its page by name, so the seven renders
// share no launcher or page.
GALLERY_RENDER("ukazka_uvod", [] { return SamplePage(QStringLiteral("Uvod")); });
GALLERY_RENDER("ukazka_otazka1", [] { return SamplePage(QStringLiteral("Otazka1")); });
GALLERY_RENDER("ukazka_poznavani", [] { return SamplePage(QStringLiteral("Poznavani")); });
GALLERY_RENDER("ukazka_vysledek", [] { return SamplePage(QStringLiteral("Vysledek")); });
GALLERY_RENDER("ukazka_napoveda", [] { return SamplePage(QStringLiteral("Napoveda")); });
GALLERY_RENDER("ukazka_casovana", [] { return SamplePage(QStringLiteral("Casovana")); });
GALLERY_RENDER("ukazka_uloha", [] { return SamplePage(QStringLiteral("Uloha")); });
