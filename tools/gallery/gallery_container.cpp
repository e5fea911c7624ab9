// The test container's dialogs and the designer's rename and tab-order dialogs, filled as the
// author meets them.
#include "Gallery.h"
#include "KontejnerTestu.h"
#include "Texty.h"
#include "b_edit.h"
#include "b_kalkulacka.h"
#include "b_tlacitko.h"
#include "b_utils.h"
#include "d_utils.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgNastaveniTestuUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgTestVyzadujeVyssiUrovenOvladaniUnit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

GALLERY_RENDER("dialog_heslo_test", [] {
    TdlgHesloProEditaci d;
    // Prepares the dialog for the test case, then fills the password field, so the grab shows the
    // field with text in it.
    d.PripravTest();
    d.edtHeslo()->setText(QStringLiteral("tajne"));
    return GrabWidget(d);
});

GALLERY_RENDER("dialog_heslo_stranka", [] {
    TdlgHesloProEditaci d;
    // The same dialog prepared for a page, given the page's name.
    d.PripravStranku(QStringLiteral("Otazka3"));
    return GrabWidget(d);
});

GALLERY_RENDER("dialog_nastaveni_testu", [] {
    TdlgNastaveniTestu d(false);
    d.chkChranit()->setChecked(true);
    // Called after setChecked, so whatever it derives from the box sees the box checked. Only then
    // is the password typed in.
    d.AktualizujHeslo();
    d.edtHeslo()->setText(QStringLiteral("ucitel"));
    return GrabWidget(d);
});

GALLERY_RENDER("dialog_nastaveni_testu_bez_hesla", [] {
    // The same dialog left as constructed, with nothing checked and no password.
    TdlgNastaveniTestu d(false);
    return GrabWidget(d);
});

GALLERY_RENDER("dialog_vyssi_uroven", [] {
    // Takes three reason texts from Texty, plus the number 2.
    TdlgTestVyzadujeVyssiUrovenOvladani d(
        {Texty::sDuvodPredloha, Texty::sDuvodPoStrankach, Texty::sDuvodTlacitkoBudik}, 2);
    return GrabWidget(d);
});

GALLERY_RENDER("dialog_nove_jmeno_komponenty", [] {
    TdlgNoveJmenoKomponenty d;
    // As a paste meets a name the page already has.
    d.lblHlaska()->setText(Format(Texty::sKomponentaUzNaStranceExistuje, {QStringLiteral("Tlacitko1")}));
    d.edtJmeno()->setText(QStringLiteral("Tlacitko2"));
    return GrabWidget(d);
});

GALLERY_RENDER("dialog_poradi_komponent", [] {
    // The components take this page as their parent and are deleted with it.
    QWidget stranka;
    const char* jmena[] = {"Odpoved", "Vypocet", "Dalsi", "Zpet"};
    QWidget* komponenty[] = {new TbaseEdit(&stranka), new TbaseKalkulacka(&stranka), new TbaseButton(&stranka),
                             new TbaseButton(&stranka)};
    // The orders pair up with the names by index: Odpoved 2, Vypocet 1, Dalsi 3, Zpet 4.
    const int poradi[] = {2, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        komponenty[i]->setObjectName(QString::fromLatin1(jmena[i]));
        NastavPoradi(komponenty[i], poradi[i]);
    }
    TdlgPoradiKomponent d;
    // Napln runs after every component has its name and order, so the list is built from those
    // values.
    d.Napln(&stranka);
    // Row indices start at zero, so this selects the third row.
    d.ListBoxPoradi()->setCurrentRow(2);
    return GrabWidget(d);
});

} // namespace
