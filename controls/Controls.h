#pragma once
// Mouse and keyboard state as the controls' virtual mouse operations receive them.
#include <QMouseEvent>
#include <QObject>

#include <cstdint>
#include <functional>

enum TShiftStateBit : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = std::uint8_t;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// A callback that tells its owner something happened to the sender.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// The shift state of a mouse event: modifier keys and the buttons held.
TShiftState ShiftStateOf(const QMouseEvent& event);
// The button that a press or release concerns; mbLeft for anything unusual.
TMouseButton MouseButtonOf(const QMouseEvent& event);
