#pragma once
// The border a window asks of the window manager: its kind (a dialog, a tool window, a main
// window), the buttons of its title bar and whether the user may resize it. One call where the
// window is made; a window that may not be resized keeps the size it shows at, and the program may
// still give it another with ZmenVelikostOkna.
#include <QSize>

class QWidget;

enum class TRamecekOkna {
    // A dialog's border: the close box only, not resizable.
    Dialog,
    // A resizable dialog: the close box only.
    DialogMenitelny,
    // A tool window's frame with the close box only, not resizable.
    NastrojoveOkno,
    // A resizable tool window's frame with the close box only.
    NastrojoveOknoMenitelne,
    // A main window: the system menu (with its close box) and the minimise box, not resizable.
    HlavniOkno,
    // A single-line border with the minimise box only, not resizable: nothing in its frame closes
    // it, the program does.
    MinimalizovatelneOkno,
};

// Gives the window its kind and buttons (it is not shown yet, or is shown again by the caller).
void NastavRamecekOkna(QWidget* okno, TRamecekOkna ramecek);
// Whether the user may resize the window, for a window that asks for no border of these kinds: a
// window manager lets the user resize a window without a border too (openbox by Alt and the right
// button, or asked by another program), though it has no frame to resize it by. One that may not
// keeps the size it shows at or the program gives it; one that may again takes any size.
void NastavMenitelnostOkna(QWidget* okno, bool menitelne);
// A window of a kind that may not be resized takes the size it has as its only one; done as it
// shows, and by its placement before it asks the window manager for the frame, which is narrower
// below for a window the user cannot resize.
void UpevniVelikostOkna(QWidget* okno);
// The size the program gives a window: a window of a kind that may not be resized keeps it as its
// only size; any other is resized.
void ZmenVelikostOkna(QWidget* okno, const QSize& velikost);

// A modal window the window manager minimised is shown again at once. Openbox minimises any
// window, whatever buttons its border asks for; a modal one blocks every other window of the
// program, and minimised it leaves nothing on the screen that takes the author's input, nor, on a
// desktop without a task bar, anything that brings it back. The windows the manager took along
// with it (its owner) come back with it. Starts watching the application's windows (once; later
// calls do nothing).
void VracejMinimalizovanaModalniOkna();
// The program's modal window stands above the windows of the program it blocks: raised when it
// comes up below one of them, or when one of them is raised over it, and given the keyboard. A
// window manager that keeps a dialog above its owner does so by itself; one that does not (twm)
// would leave the box behind a page or the main window it belongs to, and the program blocked
// with nothing on the screen to answer. Starts watching the application's windows (once; later
// calls do nothing).
void DrzModalniOknaNahore();
// Whether the modal window blocks the other window of the program: a window modal to its owner
// blocks the windows it belongs to, one modal to the application every window but those it opened
// itself (a box over a dialog). A window that is not modal blocks none; a pop-up menu or a tip,
// which stands over the windows for a moment and takes no part in their order, is never blocked.
bool ModalniOknoBlokuje(const QWidget* modalni, const QWidget* okno);
