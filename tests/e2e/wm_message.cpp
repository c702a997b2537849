// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// What a window manager says to a window, for the scripts that run without
// one, and a panel for those that run with one:
//   wm_message delete WINDOW          asks it to close, as a close box does
//   wm_message ping WINDOW [SECONDS]  waits until its program answers a ping
//   wm_message panel HEIGHT           a panel along the bottom of the screen
//                                     that reserves HEIGHT pixels there, until
//                                     it is killed
// A program answers a ping from its event loop, in turn with the input sent
// before it, so the answer tells a script that the clicks and keys it sent
// have been read: a check that nothing happened means something after it.
// The ping fails after SECONDS (10 unless given) without an answer.

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_client_message_event_t protocolMessage(xcb_connection_t* c, xcb_window_t window, const char* protocol)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = atom(c, protocol);
    message.data.data32[1] = XCB_CURRENT_TIME;
    return message;
}

// Hung up at once, a request can be lost: a busy server may read the hang-up
// before the request, and drop what it had not read yet. The check waits until
// the server has handled it; a window that closed meanwhile is no failure, the
// caller looks again.
int closeWindow(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_client_message_event_t message = protocolMessage(c, window, "WM_DELETE_WINDOW");
    std::free(xcb_request_check(c,
                                xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                       reinterpret_cast<const char*>(&message))));
    return xcb_connection_has_error(c);
}

// The answer comes back to the root window, the ping's own copy with the
// window's name in its third word.
int ping(xcb_connection_t* c, xcb_window_t window, int seconds)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    std::free(xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)));
    xcb_client_message_event_t message = protocolMessage(c, window, "_NET_WM_PING");
    // A stamp of its own, so that no earlier answer counts.
    message.data.data32[1] =
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    message.data.data32[2] = window;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!xcb_connection_has_error(c)) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->window == root && answer->type == message.type
                && answer->data.data32[0] == message.data.data32[0]
                && answer->data.data32[1] == message.data.data32[1] && answer->data.data32[2] == window)
                return 0;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    std::fprintf(stderr, "wm_message: window 0x%x did not answer a ping within %d s\n", window, seconds);
    return 1;
}

// A window that asks, as a desktop's panel does, that HEIGHT pixels along the
// bottom of the screen be kept for it: a window manager that honours the
// request leaves that strip out of the work area it announces.
int panel(xcb_connection_t* c, int height)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint16_t width = screen->width_in_pixels;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0,
                      static_cast<int16_t>(screen->height_in_pixels - height), width,
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0,
                      nullptr);
    // left, right, top, bottom, then the start and end of each along its edge
    const uint32_t strut[12] = {0, 0, 0, static_cast<uint32_t>(height), 0, 0, 0, 0, 0, 0, 0, width - 1u};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                        32, 12, strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        strut);
    xcb_map_window(c, window);
    xcb_flush(c);
    while (const Reply<xcb_generic_event_t> event{xcb_wait_for_event(c)}) {}
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (!((what == "delete" && argc == 3) || (what == "ping" && (argc == 3 || argc == 4))
          || (what == "panel" && argc == 3))) {
        std::fputs(
            "usage: wm_message delete WINDOW | wm_message ping WINDOW [SECONDS] | wm_message panel HEIGHT\n",
            stderr);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("wm_message: cannot open the display\n", stderr);
        return 1;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    const int result = what == "panel" ? panel(c, std::atoi(argv[2]))
        : what == "delete"             ? closeWindow(c, window)
                                       : ping(c, window, argc == 4 ? std::atoi(argv[3]) : 10);
    xcb_disconnect(c);
    return result;
}
