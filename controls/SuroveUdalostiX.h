#pragma once
// The raw input events of the X server: every press and release of a key or a mouse button as the
// device made it, whichever window has the keyboard or the pointer (another program's, the window
// manager's, none), and without the keyboard's auto-repeat.
#include <cstdint>

class QByteArray;

// Asks the X server for the raw events of the mask (XCB_INPUT_XI_EVENT_MASK_RAW_*) beside those
// asked before: the server keeps one mask per program and window, so every part of the program
// that wants raw events asks here. The input extension's opcode, by which its events are told;
// 0 without an X display or without the extension.
std::uint8_t VyberSuroveUdalosti(std::uint32_t maska);

// The type of a raw event (XCB_INPUT_RAW_*) when the event a native event filter is given is one
// of the input extension's (by the opcode `VyberSuroveUdalosti` gave), else 0.
std::uint16_t TypSuroveUdalosti(const QByteArray& typ, const void* zprava, std::uint8_t rozsireni);
