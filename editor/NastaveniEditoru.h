#pragma once
// The editor's settings as section "Parametry" of "quilora.ini" keeps them: every key with its
// default, read in the order the settings depend on each other and written in the file's own
// order. A missing file, section or key, and a value that is not a number, give the default; a
// value outside its range gives the default too (the grid step is kept within 1..128), so no
// setting the editor divides by or indexes with can come from the file broken.
#include "Graphics.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TIniFile;

struct TParametry {
    std::uint8_t UrovenOvladani = 1;
    bool MrizkaZobrazena = true;
    bool ZarovnavatKeMrizce = true;
    bool OznacovatKomponentyPredlohy = true;
    bool OznacovatSchovaneKomponenty = false;
    bool PredPustenimUlozitTest = true;
    std::uint8_t VelikostMrizky = 10;
    TColor BarvaMrizky = 255;
    TColor BarvaRamecku = 65280;
    bool StrankyNaJednomMiste = true;
    QString AdresarSablon = QStringLiteral("\\sablony");
    QString AdresarTestu;
    bool UkladatProstredi = false;
    std::uint8_t ChovaniOken = 0;
    bool MagnetickeOkrajeObrazovky = false;
    bool KvalitniNahledy = false;
    std::uint8_t ZnazorneniRidicichStruktur = 0;
    std::uint8_t VzhledPrazdnehoPolickaDefPrechodu = 2;
    bool PrechodyNoveUmisteneStrankyRozvijetINahoru = false;
    bool PrechodyKreslitHraniciDvouSloupcu = false;
    std::uint8_t PrechodyKdyKreslitSipkyMeziPropojkami = 1;

    bool operator==(const TParametry&) const = default;

    static TParametry Cti(const TIniFile& ini);
    void Zapis(TIniFile& ini) const;
};

// The recent tests of section "PosledneOtevreneSoubory": the keys in file order.
QStringList CtiPosledneOtevrene(const TIniFile& ini);
void ZapisPosledneOtevrene(TIniFile& ini, const QStringList& seznam);

inline const QString SekceParametry = QStringLiteral("Parametry");
inline const QString SekcePosledneOtevrene = QStringLiteral("PosledneOtevreneSoubory");
