// The test wizard: its window at each of its four steps, run in an editor on the starter
// templates the build writes beside the program, and its two small dialogs.
#include "Gallery.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "frmMainUnit.h"
#include "frmPruvodceTestemUnit.h"
#include "ParametryAkci.h"
#include "Texty.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A program folder with the starter templates and "pruvodce.ini" the build wrote beside the
// gallery, so that the editor's own settings file lands in a folder of its own.
bool SlozkaSeSablonami(const QTemporaryDir& slozka)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    if (!QFile::copy(bin.filePath(QStringLiteral("pruvodce.ini")), slozka.filePath(QStringLiteral("pruvodce.ini"))))
        return false;
    QDir(slozka.path()).mkpath(QStringLiteral("sablony"));
    const QDir sablony(bin.filePath(QStringLiteral("sablony")));
    for (const QString& f : sablony.entryList(QDir::Files))
        QFile::copy(sablony.filePath(f), slozka.filePath(QStringLiteral("sablony/") + f));
    return true;
}

// The wizard's window after the given number of "Další krok" clicks (the start and final
// groups hold one template each, so no browser is shown on the way).
QImage Krok(int kliknuti)
{
    QTemporaryDir slozka;
    if (!SlozkaSeSablonami(slozka))
        return QImage();
    TfrmMain okno(slozka.path());
    QEventLoop nacteni;
    QObject::connect(&okno, &TfrmMain::ProstrediNacteno, &nacteni, &QEventLoop::quit);
    QTimer::singleShot(5000, &nacteni, &QEventLoop::quit);
    okno.show();
    nacteni.exec();
    okno.SpustPruvodce();
    QImage obraz;
    if (TfrmPruvodceTestem* pruvodce = okno.Pruvodce) {
        for (int i = 0; i < kliknuti; ++i)
            pruvodce->DalsiKrok();
        QApplication::processEvents();
        obraz = pruvodce->grab().toImage();
        okno.ZavriPruvodce();
    }
    // What the wizard built is dropped without the save question.
    okno.ZavriTestBezDotazu();
    okno.Dokument().OznacUlozeny();
    okno.close();
    return obraz;
}

} // namespace

GALLERY_RENDER("pruvodce_1_uvod", [] { return Krok(0); });
GALLERY_RENDER("pruvodce_2_stranky", [] { return Krok(1); });
GALLERY_RENDER("pruvodce_3_zaver", [] { return Krok(2); });
GALLERY_RENDER("pruvodce_4_ulozeni", [] { return Krok(3); });

GALLERY_RENDER("pruvodce_text_pochvaly", [] {
    TdlgTextPochvalyApokarani dlg;
    dlg.edtPochvala->setText(Texty::sGratuluji);
    dlg.edtPokarani->setText(Texty::sMohloToBytLepsi);
    return GrabWidget(dlg);
});

GALLERY_RENDER("pruvodce_odeslani_zaznamu", [] {
    TdlgNastaveniParametruProOdeslaniZaznamu dlg;
    dlg.Nastav({QStringLiteral("ucitel@skola.cz"), QStringLiteral("zak@skola.cz"), Texty::sVecZaznamu,
                VychoziSmtpServer, VychoziSmtpUzivatel});
    return GrabWidget(dlg);
});
