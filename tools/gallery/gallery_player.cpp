// The player's window on each of its three pages, as the screen shows it (the desktop shows
// through outside the rounded shape).
#include "Gallery.h"
#include "frmRunTimeUnit.h"

#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

// Writes `iniLines` under a "[Spustit]" heading into "quilrun.ini" in a temporary folder, but only
// when the list is not empty. The form is then built on that folder, with the temporary folder
// lasting until the function returns, after the grab.
QImage PlayerPage(const QStringList& iniLines, bool spoustim)
{
    QTemporaryDir dir;
    if (!iniLines.isEmpty()) {
        QFile ini(dir.filePath(QStringLiteral("quilrun.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write((QStringLiteral("[Spustit]\n") + iniLines.join(u'\n')).toUtf8());
    }
    TfrmRunTime form(dir.path());
    auto* notebook = form.findChild<QStackedWidget*>(QStringLiteral("Notebook"));
    // Switches to the "spoustim_test" page only when asked and the "Notebook" widget exists.
    if (spoustim && notebook)
        notebook->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("spoustim_test")));
    const QImage painted = GrabWidget(form);
    // A screen filled with the desktop blue, with the form's image drawn clipped to `FormRegion`,
    // so the blue stays outside the rounded shape.
    QImage screen(painted.size(), QImage::Format_RGB32);
    screen.fill(QColor(58, 110, 165));
    QPainter p(&screen);
    p.setClipRegion(form.FormRegion());
    p.drawImage(0, 0, painted);
    return screen;
}

GALLERY_RENDER("player_vyber_testu", [] {
    return PlayerPage({QStringLiteral("sample\\ukazka.tst=Ukázkový test (stránky v souborech)"),
                       QStringLiteral("sample\\ukazka.tpt=Ukázkový test (v jednom souboru)"),
                       QStringLiteral("zemepis\\evropa.tst")},
                      false);
});
// An empty list writes no ini file.
GALLERY_RENDER("player_nahrani_testu", [] { return PlayerPage({}, false); });
GALLERY_RENDER("player_spoustim_test", [] { return PlayerPage({}, true); });

} // namespace

// The question a question condition asks the pupil: "Ano"/"Ne", and the author's own buttons.
#include "dlgPodminkaDotazUnit.h"

namespace {
// `Setup` takes the whole question and button definition as one string, and the dialog is captured
// after it.
QImage Dotaz(const QString& parametr)
{
    TdlgPodminkaDotaz dlg;
    dlg.Setup(parametr);
    return GrabWidget(dlg);
}
GALLERY_RENDER("player_dotaz_ano_ne", [] { return Dotaz(QStringLiteral("Chceš si test zopakovat?\\D\\Ano;Ne\\1;0")); });
GALLERY_RENDER("player_dotaz_vlastni", [] {
    return Dotaz(QStringLiteral("Které město je hlavním městem Slovenska?\\U\\Praha;Bratislava;Vídeň\\0;1;0"));
});
} // namespace
