#include "SuroveUdalostiX.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

// Selects XInput2 events on the root window for all master devices and returns the extension's
// major opcode, or 0 without an X connection or XInput. Masks from every call accumulate in a
// static, because each selection replaces this client's earlier one on that window.
// TypSuroveUdalosti takes that opcode and a native event and returns the event's XInput type, or
// 0.
std::uint8_t VyberSuroveUdalosti(std::uint32_t maska)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return 0;
    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(c, &xcb_input_id);
    if (!xi || !xi->present)
        return 0;
    static std::uint32_t vybrane = 0;
    vybrane |= maska;
    const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    struct {
        xcb_input_event_mask_t hlavicka;
        std::uint32_t maska;
    } celaMaska{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, vybrane};
    xcb_input_xi_select_events(c, obrazovka->root, 1, &celaMaska.hlavicka);
    xcb_flush(c);
    return xi->major_opcode;
}

std::uint16_t TypSuroveUdalosti(const QByteArray& typ, const void* zprava, std::uint8_t rozsireni)
{
    // An opcode of 0 means selection failed, so no event is classed.
    if (rozsireni == 0 || typ != "xcb_generic_event_t")
        return 0;
    const auto* udalost = static_cast<const xcb_generic_event_t*>(zprava);
    // Masking with 0x7f clears the sent-event bit, so events sent by other clients are classed
    // too.
    if ((udalost->response_type & 0x7f) != XCB_GE_GENERIC)
        return 0;
    const auto* obecna = static_cast<const xcb_ge_generic_event_t*>(zprava);
    return obecna->extension == rozsireni ? obecna->event_type : 0;
}
