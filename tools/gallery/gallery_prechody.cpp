// The transition editor: a grid holding every marker kind with link connectors and cells whose
// checks fail drawn in red, the viewer of the same grid, the link-name dialog and the update
// dialog.
#include "EditorContext.h"
#include "JadroBezOkna.h"
#include "Gallery.h"
#include "Texty.h"
#include "b_utils.h"
#include "frmEditacePrechoduUnit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Row 0: uvod -> otazka -> a jump to the link Cesta, otazka's second transition -> a return to uvod.
// Row 3: uvod calls pomoc, whose end returns from the call. Row 5: the link Cesta -> end of test.
// Row 2: a page nothing leads to whose transition leads nowhere; row 6: the master marker whose
// transition leads nowhere.
QStringList mrizka()
{
    QStringList l;
    for (const char* r : {"0,0,S,uvod,-1,-1", "0,6,M,_Predloha,-1,-1", "1,0,K,dalsi,0,0", "1,3,V,pomoc,0,0",
                          "1,6,K,konec,0,6", "2,0,S,otazka,-1,-1", "2,3,S,pomoc,-1,-1", "2,5,P,Cesta,-1,-1",
                          "3,0,K,hotovo,2,0", "3,1,K,znovu,2,0", "3,3,K,zpet,2,3", "3,5,K,,2,5", "4,0,O,Cesta,-1,-1",
                          "4,1,N,uvod,-1,-1", "4,3,Z,,-1,-1", "4,5,E,,-1,-1", "6,2,S,sirotek,-1,-1",
                          "7,2,V,x,6,2"})
        l << QString::fromLatin1(r);
    return l;
}

QImage editor(int rezim)
{
    TSeznamStranekTestu stranky;
    for (const char* jmeno : {"uvod", "otazka", "pomoc", "sirotek"})
        stranky.Add(QString::fromLatin1(jmeno), nullptr);
    TJadroBezOkna jadro;
    TfrmEditacePrechodu okno(jadro);
    okno.NastavRezim(rezim);
    okno.NaplnSeznamyStranek(stranky);
    okno.NactiDefiniciPrechodu(mrizka(), 10, 8);
    okno.btnSpojniceKreslitVzdy->click();
    okno.VyberPolicko(4, 0);
    // The size is the one a new window takes from the settings, as on a desktop.
    return GrabWidget(okno);
}

GALLERY_RENDER("prechody_editor", [] { return editor(1); });
GALLERY_RENDER("prechody_prohlizec", [] { return editor(0); });

GALLERY_RENDER("prechody_nove_propojeni", [] {
    TDefinicePrechodu definice;
    TdlgNovePropojeni dlg(definice, nullptr);
    dlg.edtJmenoPropojeni->setText(definice.NoveJmenoPropojeni());
    return GrabWidget(dlg);
});

GALLERY_RENDER("prechody_aktualizace", [] {
    const TJadroBezOkna jadro;
    TdlgAktualizacePrechodu dlg(jadro, nullptr);
    dlg.NastavMistoProblemu(0, 0, Texty::sStrankaLabel + QStringLiteral(" uvod"), 0);
    dlg.edtMemo->setPlainText(
        Format(Texty::sOpravaNovyKonec, {QStringLiteral("uvod"), QStringLiteral("jinam")}) + u'\n' +
        Format(Texty::sOpravaNemaVolani, {QStringLiteral("uvod"), QStringLiteral("pomoc")}));
    return GrabWidget(dlg);
});

} // namespace
