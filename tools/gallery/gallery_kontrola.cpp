// The test check window after a check of a faulty test: findings of every severity (an empty
// condition, a doubtful assignment, a broken expression, a countdown that never counts, a grid
// without a start page), one of them selected; and the same window at the beginner's level.
// Beside it the editor's other small tool windows: the page list with shown, hidden and active
// pages in both formats and in master-page editing, and the info panel in both layouts.
#include "../../tests/fixtures/FakeEditorContext.h"
#include "Gallery.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "d_komponenty.h"
#include "d_stranka.h"
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmSeznamStranekUnit.h"

#include <QApplication>
#include <QListView>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

QImage okno(int uroven, bool jenChyby)
{
    FakeEditorContext editor;
    editor.Test().NastavOtevren(true);
    editor.RezimEditoru = reEditaceStranek;
    editor.UrovenOvladani = static_cast<std::uint8_t>(uroven);
    VytvorPromennou(editor.Dokument().Promenne(), QStringLiteral("JMENO"), TypText);

    TdesignStranka uvod{editor};
    uvod.SetName(QStringLiteral("Uvod"));
    editor.PujcStranku(&uvod);
    auto* tlacitko = new TdesignButton(&uvod);
    tlacitko->setObjectName(QStringLiteral("Tlacitko1"));
    tlacitko->Akce.Add(QStringLiteral("podmp"), QStringLiteral("BODY>5"), 0);
    tlacitko->Akce.Add(QStringLiteral("kpodm"), QString(), 0);
    tlacitko->Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:='deset'"), 0);
    tlacitko->Akce.Add(QStringLiteral("cekej"), QStringLiteral("-100"), 0);
    auto* napis = new TdesignLabel(&uvod);
    napis->setObjectName(QStringLiteral("Napis1"));
    napis->SetCaptionNoSubst(QStringLiteral("Získal jsi [BODY+] bodů"));
    auto* budik = new TdesignBudik(&uvod);
    budik->setObjectName(QStringLiteral("Budik1"));

    // At the window's own size, where its findings take more than the list shows.
    TfrmKontrolaTestu w(editor);
    w.ZkontrolujTest();
    if (jenChyby) {
        w.Action_ZobrazujInformace()->setChecked(false);
        w.Action_ZobrazujUpozorneni()->setChecked(false);
    }
    w.ListBoxVysledky()->setCurrentIndex(w.Model()->index(1, 0));
    // The list lays its findings out once it shows, and again at the width its scroll bar leaves.
    w.show();
    QApplication::processEvents();
    return GrabWidget(w);
}

} // namespace

GALLERY_RENDER("kontrola_testu_nalezy", [] { return okno(uoStandard, false); });
GALLERY_RENDER("kontrola_testu_jen_chyby", [] { return okno(uoExpert, true); });
GALLERY_RENDER("kontrola_testu_zacatecnik", [] { return okno(uoZacatecnik, false); });
GALLERY_RENDER("kontrola_testu_neprovedena", [] {
    FakeEditorContext editor;
    TfrmKontrolaTestu w(editor);
    return GrabWidget(w);
});

namespace {

QImage seznamStranek(std::uint8_t format, std::uint8_t rezim)
{
    FakeEditorContext editor;
    editor.Test().NastavOtevren(true);
    editor.RezimEditoru = rezim;
    std::vector<std::unique_ptr<TdesignStranka>> stranky;
    const char* jmena[] = {"Uvod", "Otazka1", "Otazka2", "Vysledky", "Napoveda"};
    for (const char* jmeno : jmena) {
        stranky.push_back(std::make_unique<TdesignStranka>(editor));
        stranky.back()->SetName(QString::fromLatin1(jmeno));
        editor.PujcStranku(stranky.back().get(),
                           QStringLiteral("str\\") + QString::fromLatin1(jmeno) + QStringLiteral(".str"));
    }
    editor.AktivniStranka = stranky[1].get();
    for (int i : {0, 1, 3})
        stranky[static_cast<size_t>(i)]->show();
    TfrmSeznamStranek w(editor);
    w.NactiSeznamStranek();
    w.NastavFormatZobrazeni(format);
    w.NastavRezim(rezim);
    w.ListView1()->setCurrentIndex(w.Model()->index(3, 0));
    return GrabWidget(w);
}

QImage infoPanel(std::uint8_t orientace, bool dlouheNazvy = false)
{
    FakeEditorContext editor;
    TfrmInfoPanel w(editor);
    w.NastavOrientaci(orientace);
    const char* hodnoty[] = {"Otazka1", "Tlacitko1", "212", "87", "změněná", "ano"};
    // Names as long as the author may give (32 characters) keep to their fields.
    const char* dlouhe[] = {"StrankaSVelmiDlouhymJmenem12345", "KomponentaSVelmiDlouhymJmenem123", "1024", "768",
                            "změněná", "ano"};
    for (int i = 0; i < 6; ++i)
        w.NastavInformaci(i, QString::fromUtf8(dlouheNazvy ? dlouhe[i] : hodnoty[i]));
    return GrabWidget(w);
}

} // namespace

GALLERY_RENDER("seznam_stranek_detaily", [] { return seznamStranek(3, reEditaceStranek); });
GALLERY_RENDER("seznam_stranek_strucne", [] { return seznamStranek(1, reEditaceStranek); });
GALLERY_RENDER("seznam_stranek_predloha", [] { return seznamStranek(3, reEditacePredlohy); });
GALLERY_RENDER("info_panel_vodorovne", [] { return infoPanel(0); });
GALLERY_RENDER("info_panel_svisle", [] { return infoPanel(1); });
GALLERY_RENDER("info_panel_dlouhe_nazvy", [] { return infoPanel(0, true); });
GALLERY_RENDER("info_panel_svisle_dlouhe_nazvy", [] { return infoPanel(1, true); });
