#pragma once
// The environment's settings as the editor core hands them to the design pages, the selector and
// the logic windows: one value, the defaults of a new main window. The main window reads it from
// "quilora.ini"; whoever shows something it names follows the core's change signal.
#include "Graphics.h"

#include <cstdint>

struct TNastaveniNavrhu {
    bool MrizkaZobrazena = true;                  // grid dots on design pages
    bool ZarovnavatKeMrizce = true;               // components snap to the grid
    bool OznacovatKomponentyPredlohy = true;      // master-page components are marked on pages
    bool OznacovatSchovaneKomponenty = false;     // hidden components are marked on pages
    std::uint8_t VelikostMrizky = 10;             // grid step, always 1..128
    TColor BarvaMrizky = 255;                     // grid dot colour
    TColor BarvaRamecku = 65280;                  // selection frame colour
    bool StrankyNaJednomMiste = false;            // new pages all start at one place
    bool KvalitniNahledy = false;                 // page previews are resampled
    bool PredPustenimUlozitTest = true;           // save without asking before a run
    std::uint8_t ZnazorneniRidicichStruktur = 0;  // ends of conditions and loops: 0 line, 1 icon
    std::uint8_t VzhledPrazdnehoPolickaDefPrechodu = 2;         // empty transition cells: 0-2
    bool PrechodyNoveUmisteneStrankyRozvijetINahoru = false;    // placed page's transitions upwards too
    bool PrechodyKreslitHraniciDvouSloupcu = false;             // column-pair borders
    std::uint8_t PrechodyKdyKreslitSipkyMeziPropojkami = 1;     // 0 never, 1 selected cell, 2 always

    bool operator==(const TNastaveniNavrhu&) const = default;
};
