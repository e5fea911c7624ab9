#pragma once
// The editor's switchboard between component records and design components: the design
// component of a record's kind tag, the record of any design component, and the kinds as the
// designer knows them (tag, default base name, property dialog, visibility in the test).
//
// The writers of the shared property groups (font, text effects, gradient, action list,
// master-page flags) are the model's (b_IO.h); the page and the kinds write through them.
#include "b_IO.h"
#include "qxFiler.h"

#include <QString>

class QWidget;

// The ten component kinds. The order is that of the record tags below; -1 is "no component".
enum class TDruhKomponenty : signed char {
    Zadny = -1,
    Obrazek,
    Napis,
    RTFText,
    Kalkulacka,
    Edit,
    Moznosti,
    Tlacitko,
    Budik,
    SlovniUloha,
    NahCislo,
};
inline constexpr int PocetDruhuKomponent = 10;

// The kind of a design component; Zadny for the selector and every other control.
TDruhKomponenty DruhKomponenty(const QWidget* control);
// The kind's record tag ("img", "lbl", ...) and its default base name ("Obrazek", "Napis", ...);
// empty for Zadny.
QString TagDruhu(TDruhKomponenty druh);
QString ZakladniJmenoDruhu(TDruhKomponenty druh);
// The kind of a record tag or a default base name (exact comparison); Zadny when none matches.
TDruhKomponenty DruhPodleTagu(const QString& tag);
TDruhKomponenty DruhPodleZakladnihoJmena(const QString& zakladniJmeno);

// A new design component of the kind, a child of the parent (which owns it), with the size
// the kind has when it is placed; nullptr for Zadny.
QWidget* VytvorDesignKomponentu(TDruhKomponenty druh, QWidget* parent);

// Creates the design component of the tag as a child of the parent and lets it read its record
// (up to and including its end of list); the component is stored in `component` before it reads,
// so a read error leaves it owned by the parent. A tag of no kind creates nothing, leaves
// `component` as it was and returns false.
bool CreateDesignComponentByTag(TqxReader& reader, const QString& tag, QWidget*& component, QWidget* parent);

// Writes the record of a design component; nothing for any other control.
void WriteDesignComponent(TqxWriter& writer, const QWidget* control);

// Opens the property dialog of a design component; its modal result (1 after OK), 0 for any
// other control.
int EditujVlastnostiKomponenty(QWidget* control);

// The kinds that take part in the tab order: button, calculator, word problem, options, edit line.
bool DruhVPoradi(TDruhKomponenty druh);
// Stores the tab-order number of a component of such a kind; nothing for any other control.
void NastavPoradiKomponenty(QWidget* control, int poradi);
// Windowed controls follow the windowless ones in a page's child order (and so lie above them).
// Windowless: label, image, rich text, countdown, random number; every other child is windowed.
bool JeOkenniKomponenta(const QWidget* control);

// The component's visibility in the test (what the record stores as "vid"); true for the random
// number, which has none, and for any other control.
bool ViditelnaVTestu(const QWidget* control);
