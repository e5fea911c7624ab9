#pragma once
// The pictures of commands come from one installed icon theme, named here and not taken from the
// desktop, so the programs look the same under any desktop, under none, and offscreen in tests.
#include <QPixmap>
#include <QString>

// The theme's name (Debian's tango-icon-theme, installed by tools/setup).
inline constexpr const char* JmenoMotivuIkon = "Tango";

// Makes the theme the one the toolkit's icon lookups use; the system's icon folders are searched.
void NastavMotivIkon();

// The theme's picture of a freedesktop icon name at the given size; null when the theme (or the
// theme it inherits) has none.
QPixmap ObrazekMotivu(const QString& jmeno, int velikost);
