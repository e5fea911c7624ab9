/*
 * Turns a Qt mouse event into the controls' shift-state bits and button value, read from the event
 * alone.
 */
#include "Controls.h"

TShiftState ShiftStateOf(const QMouseEvent& event)
{
    TShiftState s = 0;
    const auto mods = event.modifiers();
    if (mods & Qt::ShiftModifier)
        s |= ssShift;
    if (mods & Qt::AltModifier)
        s |= ssAlt;
    if (mods & Qt::ControlModifier)
        s |= ssCtrl;
    // Buttons held now: on a release, Qt no longer counts the button released.
    const auto buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    if (event.type() == QEvent::MouseButtonDblClick)
        s |= ssDouble;
    return s;
}

TMouseButton MouseButtonOf(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    // Left, and anything else, such as no button on a move, gives mbLeft.
    default:
        return mbLeft;
    }
}
