// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "startup/ScaleChoice.h"

#include <optional>
#include <string>

namespace fumori {

// The output a Wayland compositor names first, which the toolkit takes for
// its primary screen: its current mode in device pixels, and its own scale,
// which the toolkit multiplies into its factor. Asked through the Wayland
// client library on a connection of her own, before the toolkit has one,
// where she was built with that library; elsewhere, and where no
// compositor answers on socket (empty: the default one), nothing.
struct WaylandOutput {
    DeviceSize size;
    int scale;
};
std::optional<WaylandOutput> waylandOutput(const std::string& socket);

} // namespace fumori
