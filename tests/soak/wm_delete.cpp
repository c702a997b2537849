// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// wm_delete WINDOW: asks an X window to close the way a window manager's
// close box does, with a WM_DELETE_WINDOW message, so that the soak can
// close the version dialog on a server without a window manager.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: wm_delete WINDOW\n", stderr);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("wm_delete: cannot open the display\n", stderr);
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    message.type = atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Hung up at once, the request can be lost: a busy server may read the
    // hang-up before the request, and drop what it had not read yet. The
    // check waits until the server has handled it; a window that closed
    // meanwhile is no failure, the caller looks again.
    std::free(xcb_request_check(c,
                                xcb_send_event_checked(c, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                                       reinterpret_cast<const char*>(&message))));
    const int failed = xcb_connection_has_error(c);
    xcb_disconnect(c);
    return failed;
}
