// SPDX-License-Identifier: GPL-3.0-or-later
// Requests to an X11 window manager that Qt's window flags cannot make. Elsewhere (Wayland,
// the offscreen platform of the tests) they do nothing.
#include "platform/platform.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The fields of _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t MwmHintsFunctions = 1u << 0;
constexpr std::uint32_t MwmFunctionAll = 1u << 0;
constexpr std::uint32_t MwmFunctionResize = 1u << 1;
constexpr std::uint32_t MwmFunctionMove = 1u << 2;
constexpr std::uint32_t MwmFunctionClose = 1u << 5;

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The window's X id, for a window that Qt has created on an X display.
bool nativeWindow(QWindow *window, xcb_connection_t *&c, xcb_window_t &id)
{
    c = connection();
    if (!c || !window || !window->handle())
        return false;
    id = xcb_window_t(window->winId());
    return true;
}

} // namespace

namespace platform {

void forbidWindowMoves(QWindow *window)
{
    xcb_connection_t *c = nullptr;
    xcb_window_t id = 0;
    if (!nativeWindow(window, c, id))
        return;
    const xcb_atom_t hintsAtom = atom(c, "_MOTIF_WM_HINTS");
    std::array<std::uint32_t, 5> hints {};
    xcb_get_property_reply_t *reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, id, hintsAtom, hintsAtom, 0, 5), nullptr);
    if (reply && reply->format == 32 && reply->value_len == 5)
        std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    // No function named: all of them, less the ones named when the "all" bit is set.
    const bool named = (hints[0] & MwmHintsFunctions) && !(hints[1] & MwmFunctionAll);
    hints[1] = named ? hints[1] : MwmFunctionClose;
    hints[0] |= MwmHintsFunctions;
    // A window of fixed size and place: neither moved nor resized.
    hints[1] &= ~(MwmFunctionMove | MwmFunctionResize);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, hints.data());
    xcb_flush(c);
}

void keepOutOfTaskbar(QWindow *window)
{
    xcb_connection_t *c = nullptr;
    xcb_window_t id = 0;
    if (!nativeWindow(window, c, id))
        return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (window->isVisible()) {
        // A mapped window asks the window manager (add = 1, source: an application = 1).
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = 1;
        message.data.data32[1] = skip;
        message.data.data32[3] = 1;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&message));
    } else {
        // An unmapped one says it in its own property, which the window manager reads on mapping.
        xcb_get_property_reply_t *reply
            = xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
        bool present = false;
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                present = present || atoms[i] == skip;
        }
        std::free(reply);
        if (!present)
            xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    }
    xcb_flush(c);
}

} // namespace platform
