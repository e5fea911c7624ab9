// "Nastavení prostředí" on each of its five tabs at the expert level, the beginner's two tabs,
// and the two dialogs of the saved window layouts.
#include "Gallery.h"
#include "NastaveniEditoru.h"
#include "Zalozky.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgProstrediUnit.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Builds the dialog at level `uroven`, cast to `std::uint8_t`, loads one fixed set of parameters
// into it, activates tab `i` and captures it.
QImage zalozka(int uroven, int i)
{
    TdlgParametryProstredi dlg(static_cast<std::uint8_t>(uroven));
    TParametry p;
    p.AdresarTestu = QStringLiteral("/home/ucitel/testy");
    p.ChovaniOken = 2;
    p.MagnetickeOkrajeObrazovky = true;
    // `Nacti` runs before the tab switch and the grab, so the captured fields show these values.
    dlg.Nacti(p);
    dlg.PageControl1()->NastavAktivniZalozku(i);
    return GrabWidget(dlg);
}

} // namespace

// Level 2 is shown on tabs 0 to 4; level 0 is shown only on tab 0.
GALLERY_RENDER("nastaveni_prostredi", [] { return zalozka(2, 0); });
GALLERY_RENDER("nastaveni_editace_stranek", [] { return zalozka(2, 1); });
GALLERY_RENDER("nastaveni_sablony_stranek", [] { return zalozka(2, 2); });
GALLERY_RENDER("nastaveni_seznam_akci", [] { return zalozka(2, 3); });
GALLERY_RENDER("nastaveni_prechody", [] { return zalozka(2, 4); });
GALLERY_RENDER("nastaveni_zacatecnik", [] { return zalozka(0, 0); });

GALLERY_RENDER("prostredi_ulozeni", [] {
    // The dialog is given the existing names, and the edit text is set to a name that is not among
    // them.
    TdlgUlozeniProstredi dlg({QStringLiteral("Velké okno"), QStringLiteral("Notebook")});
    dlg.ComboBoxJmeno()->setEditText(QStringLiteral("Učebna 12"));
    return GrabWidget(dlg);
});

GALLERY_RENDER("prostredi_nacteni", [] {
    TdlgNacteniProstredi dlg({QStringLiteral("Velké okno"), QStringLiteral("Notebook"), QStringLiteral("Učebna 12")});
    // Row 1 selects "Notebook", the second of the three names.
    dlg.ListBoxProstredi()->setCurrentRow(1);
    return GrabWidget(dlg);
});
