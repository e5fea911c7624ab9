#pragma once
// Input blocking and tab order for the program's windows.
//
// A run-time page takes no clicks or keys while one of its action lists runs (or while it waits
// for a page it called), yet its controls must keep their normal look and the focused control
// its focus: so the input is held back at the window instead of the window being disabled.
class QWidget;

// Holds back (or lets through again) the mouse, wheel, key, shortcut, context-menu, touch and
// drop input of a window and of everything on it. Other windows, dialogs the window owns among
// them, are not affected. Painting, timers and the window's own state stay as they are.
void BlokujVstup(QWidget* window, bool blokovat);
bool JeVstupBlokovan(const QWidget* window);

// The place of a control in its parent's tab order: the index among the parent's focusable
// direct children in the order the Tab key visits them.
int TabOrderOf(const QWidget* control);
// Puts a control at that place of its parent's tab order (clamped to the list), the others
// keeping their order around it, as setting a control's tab-order number does.
void SetTabOrderOf(QWidget* control, int order);
