#pragma once
// The main window's settings as the design page and the selector read them; the defaults of a
// new main window when there is none (the gallery, benchmarks).
#include "EditorContext.h"

struct TNastaveniNavrhu {
    bool MrizkaZobrazena = true;
    bool ZarovnavatKeMrizce = true;
    bool OznacovatKomponentyPredlohy = true;
    bool OznacovatSchovaneKomponenty = false;
    int VelikostMrizky = 10;
    TColor BarvaMrizky = 255;
    TColor BarvaRamecku = 65280;
};

inline TNastaveniNavrhu NastaveniNavrhu()
{
    TNastaveniNavrhu n;
    if (frmMain) {
        n.MrizkaZobrazena = frmMain->MrizkaZobrazena;
        n.ZarovnavatKeMrizce = frmMain->ZarovnavatKeMrizce;
        n.OznacovatKomponentyPredlohy = frmMain->OznacovatKomponentyPredlohy;
        n.OznacovatSchovaneKomponenty = frmMain->OznacovatSchovaneKomponenty;
        n.VelikostMrizky = frmMain->VelikostMrizky;
        n.BarvaMrizky = frmMain->BarvaMrizky;
        n.BarvaRamecku = frmMain->BarvaRamecku;
    }
    return n;
}

// One field of the info panel, when there is a main window.
inline void Informace(int pole, const QString& text)
{
    if (frmMain)
        frmMain->NastavInformaci(pole, text);
}
