#pragma once
// Who moved a window. Under a window manager a window is moved by the manager itself (placing it
// when it maps, fitting it to its frame) and by the user dragging its frame; the program is told
// of both alike, often only once the drag has ended. The user's drag is told by its source: a
// mouse button pressed with the pointer on the window's frame (its title bar or border), outside
// the window's own area. The window manager keeps such presses to itself, so the pointer is
// looked at on the screen, often, while a window followed here is shown.
class QWidget;

// Follows the presses on the window's frame from now on (for as long as the window lives).
void SledujRam(QWidget* okno);
// Whether the last press of a mouse button seen was on the window's frame. A press seen on no
// frame counts for the window once its frame stands under the pointer again: the manager dragging
// it may have moved the frame after the pointer had left it.
bool StiskNaRamu(const QWidget* okno);
// The press on the window's frame has been answered (the move it made is dealt with).
void ZapomenStiskNaRamu(const QWidget* okno);
// Whether a mouse button is held anywhere on the screen at this moment.
bool DrziTlacitkoMysi();
