// The main window's part of the test wizard: starting it beside the editor, the pages it takes
// from the template browser, and ending it.
#include "frmMainUnit.h"

#include "Dialogs.h"
#include "IniFile.h"
#include "NastaveniEditoru.h"
#include "ParametryAkci.h"
#include "dlgSablonyStranekUnit.h"
#include "d_stranka.h"
#include "frmPruvodceTestemUnit.h"

#include <QGuiApplication>
#include <QScreen>

QString TfrmMain::SmtpServerPruvodce() const
{
    try {
        const TIniFile ini(JmenoIniSouboru());
        const QString server = ini.ReadString(SekceParametry, QStringLiteral("SmtpServer"), QString()).trimmed();
        if (!server.isEmpty())
            return server;
    } catch (const std::exception&) {
        // An unreadable ini file leaves the default, as for every other setting.
    }
    return VychoziSmtpServer;
}

void TfrmMain::SpustPruvodce()
{
    if (PruvodceBezi)
        return;
    PruvodceBezi = true;
    // A window of its own that the main window owns, so it never outlives the editor.
    auto* okno = new TfrmPruvodceTestem(
        *this,
        [this](const QString& sekce, const QString& titulek, const QString& nadpis) {
            return VyberStrankuPruvodce(sekce, titulek, nadpis);
        },
        SmtpServerPruvodce(), this);
    Pruvodce = okno;
    if (PruvodceX == -1 || PruvodceY == -1) {
        const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
        const int sirka = obrazovka ? obrazovka->geometry().width() : 1024;
        okno->move(sirka - okno->width(), 0);
    } else {
        okno->move(PruvodceX, PruvodceY);
    }
    connect(okno, &TfrmPruvodceTestem::Ukoncit, this, &TfrmMain::UkonciPruvodce);
    connect(okno, &TfrmPruvodceTestem::UlozitTest, this, [this] { UlozTest(false); });
    if (!NovyTest(false)) {
        delete okno;
        Pruvodce = nullptr;
        PruvodceBezi = false;
        return;
    }
    NastavRezim(rePruvodce);
    okno->show();
}

void TfrmMain::UkonciPruvodce()
{
    ZavriPruvodce();
}

void TfrmMain::ZavriPruvodce()
{
    if (Pruvodce) {
        PruvodceX = Pruvodce->x();
        PruvodceY = Pruvodce->y();
        Pruvodce->hide();
        // Released after the button that asked for it has returned.
        Pruvodce->deleteLater();
    }
    Pruvodce = nullptr;
    PruvodceBezi = false;
    NastavRezim(reEditaceStranek);
}

TdesignStranka* TfrmMain::VyberStrankuPruvodce(const QString& sekce, const QString& titulek, const QString& nadpis)
{
    QString sablona;
    {
        TdlgSablonyStranek prohlizec(VlastnikDialogu(Pruvodce ? static_cast<QObject*>(Pruvodce.data()) : this), this);
        if (prohlizec.VyberSablonuPruvodce(UplnyAdresarSablon(), sekce, titulek, nadpis) != 1)
            return nullptr;
        sablona = prohlizec.VybranaSablona;
    }
    return VytvorStrankuPodleSablony(sablona);
}
