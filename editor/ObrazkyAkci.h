#pragma once
// The pictures of the editor's commands and of the palette's component kinds.
//
// A command whose meaning has a freedesktop icon name takes the installed theme's picture
// (controls/MotivIkon.h); the page commands put the theme's small action picture on a page;
// only what no standard name covers is drawn here. The palette's kinds are drawn to look like
// what they place.
#include "frmMainAkce.h"

#include <QIcon>
#include <QPixmap>

// The command's picture, 20 x 20 (ImageList_main), and its greyed form for a disabled command.
// Each is made once in the process.
QPixmap ObrazekAkce(TObrazekAkce obrazek);
QPixmap SedyObrazekAkce(TObrazekAkce obrazek);
// The command's icon: the picture, its greyed form for a disabled command, and the theme's
// 16 x 16 picture where the command has a theme picture; made once in the process.
QIcon IkonaAkce(TObrazekAkce obrazek);
// The freedesktop name the picture comes from, or empty for a picture drawn here.
QString JmenoObrazkuAkce(TObrazekAkce obrazek);

// The palette button's picture of the kind with this Tag (1 the arrow), 24 x 24.
QPixmap ObrazekPalety(int tag);

// The control-level picture of the title bar (0 beginner, 1 standard, 2 expert), 14 x 14.
QPixmap ObrazekUrovne(int uroven);
