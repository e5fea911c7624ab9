#pragma once
// The property groups that several records share: font, text effects, gradient, action list and
// the page's master-page flags. The idents of a group are the record's one-letter prefix plus a
// fixed two-letter ending, so one record may hold a group twice under two prefixes.
//
// Each reader takes the ident the record reader has just read and acts only when the ident is
// one of its own (it then reads the value and returns true); a record reader therefore offers
// every ident to every group it uses. The writers write a group whole, in the readers' order.
#include "Gradient.h"
#include "Graphics.h"
#include "TextEffects.h"
#include "Typy.h"
#include "qxFiler.h"

#include <cstdint>

// Master-page flags of a page ("msp"): which parts of the master page a page takes over. The
// page keeps them as the byte its record stores.
enum class TPouzitiPredlohy : std::uint8_t {
    PoziceAVelikost = 1, // position and size
    Tvar = 2,            // shape, slope and title
    Font = 4,
    Pozadi = 8,          // background
    Komponenty = 16,     // show the master page's components
};
constexpr bool PouzivaPredlohu(std::uint8_t flags, TPouzitiPredlohy flag)
{
    return (flags & static_cast<std::uint8_t>(flag)) != 0;
}
// The same flags as bits of the stored byte.
inline constexpr std::uint8_t mpPoziceAVelikost = static_cast<std::uint8_t>(TPouzitiPredlohy::PoziceAVelikost);
inline constexpr std::uint8_t mpTvar = static_cast<std::uint8_t>(TPouzitiPredlohy::Tvar);
inline constexpr std::uint8_t mpFont = static_cast<std::uint8_t>(TPouzitiPredlohy::Font);
inline constexpr std::uint8_t mpPozadi = static_cast<std::uint8_t>(TPouzitiPredlohy::Pozadi);
inline constexpr std::uint8_t mpKomponenty = static_cast<std::uint8_t>(TPouzitiPredlohy::Komponenty);

bool ReadFont(TqxReader& reader, const QString& ident, TFont& font, const QString& prefix);
bool ReadTextEffects(TqxReader& reader, const QString& ident, TTextEffects& effects, const QString& prefix);
bool ReadGradient(TqxReader& reader, const QString& ident, TGradient& gradient, const QString& prefix);
// Replaces the list (freeing the entries it held) by the stored one; codes are cut to 5 characters.
bool ReadActionList(TqxReader& reader, const QString& ident, TAkceList& list, const QString& prefix);
bool ReadPageOptions(TqxReader& reader, const QString& ident, std::uint8_t& options);

void WriteFont(TqxWriter& writer, const TFont& font, const QString& prefix);
void WriteTextEffects(TqxWriter& writer, const TTextEffects& effects, const QString& prefix);
void WriteGradient(TqxWriter& writer, const TGradient& gradient, const QString& prefix);
void WriteActionList(TqxWriter& writer, const TAkceList& list, const QString& prefix);
void WriteMasterPageFlags(TqxWriter& writer, std::uint8_t flags);

// The digit forms the groups store: style 1 bold + 10 italic + 100 underline + 1000 strike-out;
// master-page flags 10000 for 1, 1000 for 2, 100 for 4, 10 for 8 and 1 for 16.
std::int64_t FontStyleToDigits(TFontStyles style);
TFontStyles FontStyleFromDigits(std::int64_t digits);
std::int64_t PageOptionsToDigits(std::uint8_t options);
std::uint8_t PageOptionsFromDigits(std::int64_t digits);
