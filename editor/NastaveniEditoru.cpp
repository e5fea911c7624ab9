/*
 * Reads TParametry from the settings file and writes it back through TIniFile, and keeps the
 * recent-files list there. Cti starts from a default-constructed TParametry, so each key's default
 * is the struct's member initializer. Small enumerated numbers go through cislo and yes/no values
 * through priznak; the rest are read directly. Zapis writes every field back as an integer or a
 * string between BeginUpdate and EndUpdate. The recent list is stored as the keys of its own
 * section.
 */
#include "NastaveniEditoru.h"

#include "IniFile.h"

namespace {

// Reads an integer key and narrows it to a byte. A value outside min..max falls back to def rather
// than being clamped: UrovenOvladani stored as 5 or -1, with range 0..2, gives def 1. Because the
// range check comes before the cast, a value such as 258 cannot wrap to 2.
std::uint8_t cislo(const TIniFile& ini, const char* key, int def, int min, int max)
{
    const int v = ini.ReadInteger(SekceParametry, QString::fromLatin1(key), def);
    return static_cast<std::uint8_t>(v < min || v > max ? def : v);
}

// Any non-zero integer counts as true, so 2 or -1 read as set; the default goes in as 1 or 0.
bool priznak(const TIniFile& ini, const char* key, bool def)
{
    return ini.ReadInteger(SekceParametry, QString::fromLatin1(key), def ? 1 : 0) != 0;
}

} // namespace

TParametry TParametry::Cti(const TIniFile& ini)
{
    TParametry p;
    // d supplies each key's default, so changing a member initializer in the header changes what a
    // missing key reads as.
    const TParametry d;
    p.UrovenOvladani = cislo(ini, "UrovenOvladani", d.UrovenOvladani, 0, 2);
    p.MrizkaZobrazena = priznak(ini, "MrizkaZobrazena", d.MrizkaZobrazena);
    p.ZarovnavatKeMrizce = priznak(ini, "ZarovnavatKeMrizce", d.ZarovnavatKeMrizce);
    p.OznacovatKomponentyPredlohy = priznak(ini, "OznacovatKomponentyPredlohy", d.OznacovatKomponentyPredlohy);
    p.OznacovatSchovaneKomponenty = priznak(ini, "OznacovatSchovaneKomponenty", d.OznacovatSchovaneKomponenty);
    p.PredPustenimUlozitTest = priznak(ini, "PredPustenimUlozitTest", d.PredPustenimUlozitTest);
    {
        // Unlike the keys read through cislo, the grid step is clamped rather than reset: 0 reads
        // as 1 and 200 as 128. It is therefore never zero and always fits the byte.
        const int v = ini.ReadInteger(SekceParametry, QStringLiteral("VelikostMrizky"), d.VelikostMrizky);
        p.VelikostMrizky = static_cast<std::uint8_t>(qBound(1, v, 128));
    }
    // Colours are taken as stored, with no range check.
    p.BarvaMrizky = ini.ReadInteger(SekceParametry, QStringLiteral("BarvaMrizky"), d.BarvaMrizky);
    p.BarvaRamecku = ini.ReadInteger(SekceParametry, QStringLiteral("BarvaRamecku"), d.BarvaRamecku);
    p.StrankyNaJednomMiste = priznak(ini, "StrankyNaJednomMiste", d.StrankyNaJednomMiste);
    p.AdresarSablon = ini.ReadString(SekceParametry, QStringLiteral("AdresarSablon"), d.AdresarSablon);
    p.AdresarTestu = ini.ReadString(SekceParametry, QStringLiteral("AdresarTestu"), d.AdresarTestu);
    p.UkladatProstredi = priznak(ini, "UkladatProstredi", d.UkladatProstredi);
    p.ChovaniOken = cislo(ini, "ChovaniOken", d.ChovaniOken, 0, 2);
    p.MagnetickeOkrajeObrazovky = priznak(ini, "MagnetickeOkrajeObrazovky", d.MagnetickeOkrajeObrazovky);
    p.KvalitniNahledy = priznak(ini, "KvalitniNahledy", d.KvalitniNahledy);
    p.ZnazorneniRidicichStruktur = cislo(ini, "ZnazorneniRidicichStruktur", d.ZnazorneniRidicichStruktur, 0, 1);
    p.VzhledPrazdnehoPolickaDefPrechodu =
        cislo(ini, "VzhledPrazdnehoPolickaDefPrechodu", d.VzhledPrazdnehoPolickaDefPrechodu, 0, 2);
    p.PrechodyNoveUmisteneStrankyRozvijetINahoru =
        priznak(ini, "PrechodyNoveUmisteneStrankyRozvijetINahoru", d.PrechodyNoveUmisteneStrankyRozvijetINahoru);
    p.PrechodyKreslitHraniciDvouSloupcu =
        priznak(ini, "PrechodyKreslitHraniciDvouSloupcu", d.PrechodyKreslitHraniciDvouSloupcu);
    p.PrechodyKdyKreslitSipkyMeziPropojkami =
        cislo(ini, "PrechodyKdyKreslitSipkyMeziPropojkami", d.PrechodyKdyKreslitSipkyMeziPropojkami, 0, 2);
    return p;
}

void TParametry::Zapis(TIniFile& ini) const
{
    ini.BeginUpdate();
    auto i = [&](const char* key, int v) { ini.WriteInteger(SekceParametry, QString::fromLatin1(key), v); };
    // Flags and bytes go through the int parameter, so flags are stored as 0 or 1, which priznak
    // reads back unchanged.
    i("UrovenOvladani", UrovenOvladani);
    i("MrizkaZobrazena", MrizkaZobrazena);
    i("ZarovnavatKeMrizce", ZarovnavatKeMrizce);
    i("OznacovatKomponentyPredlohy", OznacovatKomponentyPredlohy);
    i("OznacovatSchovaneKomponenty", OznacovatSchovaneKomponenty);
    i("VelikostMrizky", VelikostMrizky);
    i("BarvaMrizky", BarvaMrizky);
    i("BarvaRamecku", BarvaRamecku);
    i("StrankyNaJednomMiste", StrankyNaJednomMiste);
    ini.WriteString(SekceParametry, QStringLiteral("AdresarSablon"), AdresarSablon);
    ini.WriteString(SekceParametry, QStringLiteral("AdresarTestu"), AdresarTestu);
    i("UkladatProstredi", UkladatProstredi);
    i("ChovaniOken", ChovaniOken);
    i("MagnetickeOkrajeObrazovky", MagnetickeOkrajeObrazovky);
    i("KvalitniNahledy", KvalitniNahledy);
    i("PredPustenimUlozitTest", PredPustenimUlozitTest);
    i("ZnazorneniRidicichStruktur", ZnazorneniRidicichStruktur);
    i("VzhledPrazdnehoPolickaDefPrechodu", VzhledPrazdnehoPolickaDefPrechodu);
    i("PrechodyNoveUmisteneStrankyRozvijetINahoru", PrechodyNoveUmisteneStrankyRozvijetINahoru);
    i("PrechodyKreslitHraniciDvouSloupcu", PrechodyKreslitHraniciDvouSloupcu);
    i("PrechodyKdyKreslitSipkyMeziPropojkami", PrechodyKdyKreslitSipkyMeziPropojkami);
    ini.EndUpdate();
}

QStringList CtiPosledneOtevrene(const TIniFile& ini)
{
    // Only the key names come back, in the order the section holds them; the index values written
    // by ZapisPosledneOtevrene are not read.
    return ini.ReadSection(SekcePosledneOtevrene);
}

void ZapisPosledneOtevrene(TIniFile& ini, const QStringList& seznam)
{
    ini.BeginUpdate();
    // Erasing first means entries dropped from the list do not survive from an earlier write.
    ini.EraseSection(SekcePosledneOtevrene);
    // Each entry becomes a key whose value is its index, e.g. the list [a, b] writes a=0 and b=1.
    for (int i = 0; i < seznam.size(); ++i)
        ini.WriteInteger(SekcePosledneOtevrene, seznam[i], i);
    ini.EndUpdate();
}
