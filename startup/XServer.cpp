// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/XServer.h"

#include <QGuiApplication>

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

std::vector<DeviceSize> xScreenSizes()
{
    std::vector<DeviceSize> sizes;
#if FUMORI_HAS_XCB && QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return sizes;
    // The server sent its screens when the connection opened: no round trip.
    for (auto root = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())); root.rem;
         xcb_screen_next(&root))
        sizes.push_back({root.data->width_in_pixels, root.data->height_in_pixels});
#endif
    return sizes;
}

} // namespace fumori
