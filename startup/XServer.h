// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "startup/ScaleChoice.h"

#include <optional>
#include <string>

namespace fumori {

// What only the X server can tell of the screen display names, asked
// through the X client library on a connection of her own, before the
// toolkit has one, where she was built with that library; elsewhere, and off
// X, the portable "cannot tell", with which she says and does what she would
// without it.
struct XScreen {
    // An X server answers but has not that screen (":0.5" where :0 has one).
    bool missing = false;
    // Its root window's size, all its monitors together, where it answers.
    std::optional<DeviceSize> size;
};
XScreen xScreen(const std::string& display);

} // namespace fumori
