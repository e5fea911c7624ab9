// The test check window after a check of a faulty test: findings of every severity (an empty
// condition, a doubtful assignment, a broken expression, a countdown that never counts, a grid
// without a start page), one of them selected; and the same window at the beginner's level.
#include "../../tests/fixtures/FakeEditorContext.h"
#include "Gallery.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "d_komponenty.h"
#include "d_stranka.h"
#include "frmKontrolaTestuUnit.h"

#include <QListView>

namespace {

QImage okno(int uroven, bool jenChyby)
{
    FakeEditorContext editor;
    editor.TestOtevren = true;
    editor.RezimEditoru = reEditaceStranek;
    editor.UrovenOvladani = static_cast<std::uint8_t>(uroven);
    ZrusVsechnyPromenneVSeznamu(PromenneTestu);
    VytvorPromennouBody(PromenneTestu);
    VytvorPromennou(PromenneTestu, QStringLiteral("JMENO"), TypText);

    TdesignStranka uvod;
    uvod.SetName(QStringLiteral("Uvod"));
    editor.SeznamStranekTestu.Add(uvod.Name(), &uvod);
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

    TfrmKontrolaTestu w;
    w.resize(543, 360);
    w.ZkontrolujTest();
    if (jenChyby) {
        w.Action_ZobrazujInformace()->setChecked(false);
        w.Action_ZobrazujUpozorneni()->setChecked(false);
    }
    w.ListBoxVysledky()->setCurrentIndex(w.Model()->index(1, 0));
    const QImage obraz = GrabWidget(w);
    ZrusVsechnyPromenneVSeznamu(PromenneTestu);
    VytvorPromennouBody(PromenneTestu);
    return obraz;
}

} // namespace

GALLERY_RENDER("kontrola_testu_nalezy", [] { return okno(uoStandard, false); });
GALLERY_RENDER("kontrola_testu_jen_chyby", [] { return okno(uoExpert, true); });
GALLERY_RENDER("kontrola_testu_zacatecnik", [] { return okno(uoZacatecnik, false); });
GALLERY_RENDER("kontrola_testu_neprovedena", [] {
    FakeEditorContext editor;
    TfrmKontrolaTestu w;
    return GrabWidget(w);
});
