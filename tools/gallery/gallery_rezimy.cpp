// The editor while a test runs inside it: the main window with its run caption and disabled
// palette, the variables window showing the run's current values, and the run's page.
#include "Gallery.h"
#include "TestLauncherUnit.h"
#include "frmMainUnit.h"
#include "r_stranka.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A window under a plain title strip with its caption, as the screen shows it.
QImage STitulkem(QWidget& okno)
{
    const QImage obsah = okno.grab().toImage();
    const int titulek = 20;
    QImage obraz(obsah.width(), obsah.height() + titulek, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.fillRect(QRect(0, 0, obraz.width(), titulek), QColor(0, 0, 128));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(4, 0, obraz.width() - 8, titulek), Qt::AlignVCenter | Qt::AlignLeft, okno.windowTitle());
    p.drawImage(0, titulek, obsah);
    return obraz;
}

} // namespace

GALLERY_RENDER("editor_running_test", [] {
    const QString ukazka = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sample/ukazka.tpt"));
    QTemporaryDir slozka;
    const QString test = slozka.filePath(QStringLiteral("ukazka.tpt"));
    if (!QFile::copy(ukazka, test))
        return QImage();
    TfrmMain okno(slozka.path(), {test});
    QEventLoop nacteni;
    QObject::connect(&okno, &TfrmMain::ProstrediNacteno, &nacteni, &QEventLoop::quit);
    QTimer::singleShot(5000, &nacteni, &QEventLoop::quit);
    okno.show();
    nacteni.exec();
    okno.Akce(QStringLiteral("Action_UkazSeznamPromennych"))->trigger();
    QImage obraz;
    // Drawn from inside the run, once its first page is shown; then the run is stopped.
    QTimer krok;
    QObject::connect(&krok, &QTimer::timeout, [&] {
        TrtStranka* stranka = okno.TestLauncher->AktualniStranka();
        if (!stranka || !stranka->isVisible() || stranka->HloubkaAkci > 0)
            return;
        krok.stop();
        QApplication::processEvents();
        const QImage hlavni = STitulkem(okno);
        const QImage promenne = STitulkem(*okno.SeznamPromennych());
        const QImage beh = STitulkem(*stranka);
        obraz = QImage(qMax(hlavni.width() + 8 + promenne.width(), beh.width()) + 16,
                       qMax(hlavni.height(), promenne.height()) + 8 + beh.height() + 16, QImage::Format_RGB32);
        obraz.fill(QColor(58, 110, 165));
        QPainter p(&obraz);
        p.drawImage(8, 8, hlavni);
        p.drawImage(16 + hlavni.width(), 8, promenne);
        p.drawImage(8, 16 + qMax(hlavni.height(), promenne.height()), beh);
        p.end();
        okno.Akce(QStringLiteral("Action_StopTest"))->trigger();
    });
    krok.start(10);
    QTimer::singleShot(10000, &okno, [&okno] { okno.TestLauncher->StopTest(); });
    okno.Akce(QStringLiteral("Action_RunTest"))->trigger();
    okno.ZavriTestBezDotazu();
    okno.close();
    return obraz;
});
