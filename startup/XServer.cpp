// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/XServer.h"

#if FUMORI_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace fumori {

bool xScreenMissing([[maybe_unused]] const std::string& display)
{
#if FUMORI_HAS_XCB
    // The client library checks the screen only when asked which it is.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const bool missing = xcb_connection_has_error(connection) == XCB_CONN_CLOSED_INVALID_SCREEN;
    xcb_disconnect(connection);
    return missing;
#else
    return false;
#endif
}

std::optional<DeviceSize> xScreenSize([[maybe_unused]] const std::string& display)
{
    std::optional<DeviceSize> size;
#if FUMORI_HAS_XCB
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    // The server sent its screens as the connection opened, and the client
    // library checked that the one named is among them: no round trip.
    if (!xcb_connection_has_error(connection)) {
        auto root = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; screen > 0; --screen)
            xcb_screen_next(&root);
        size = DeviceSize{root.data->width_in_pixels, root.data->height_in_pixels};
    }
    xcb_disconnect(connection);
#endif
    return size;
}

} // namespace fumori
