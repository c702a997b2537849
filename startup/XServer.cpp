// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/XServer.h"

#if FUMORI_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace fumori {

XScreen xScreen([[maybe_unused]] const std::string& display)
{
    XScreen answer;
#if FUMORI_HAS_XCB
    // The client library checks the screen only when asked which it is. The
    // server sent its screens as the connection opened: no round trip.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const int error = xcb_connection_has_error(connection);
    answer.missing = error == XCB_CONN_CLOSED_INVALID_SCREEN;
    if (!error) {
        auto root = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; screen > 0; --screen)
            xcb_screen_next(&root);
        answer.size = DeviceSize{root.data->width_in_pixels, root.data->height_in_pixels};
    }
    xcb_disconnect(connection);
#endif
    return answer;
}

} // namespace fumori
