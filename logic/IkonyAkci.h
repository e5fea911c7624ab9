#pragma once
// The 23 action icons of 20 x 20 pixels that the action tree and the action dialog share,
// drawn by the program itself.
#include <QPixmap>
#include <QString>

inline constexpr int PocetIkonAkci = 23;
inline constexpr int VelikostIkonyAkce = 20;

// The icon number of a code: the catalogue's picture number (exact comparison), -1 for a code
// the catalogue lacks; in the icon style (1) a begin or end code takes the next picture.
int IndexObrazkuAkce(const QString& kod, int styl);

// The picture of an icon number; an empty pixmap outside 0 to 22.
const QPixmap& IkonaAkce(int index);
