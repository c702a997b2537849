// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace fumori {

// A screen's size in device pixels.
struct DeviceSize {
    int width;
    int height;
};

// What only the X server can tell, asked through the X client library on a
// connection of her own, before the toolkit has one, where she was built
// with that library; elsewhere, and off X, each answer is the portable
// "cannot tell", with which she says and does what she would without it.

// Whether an X server answers on display but has not the screen it names
// (":0.5" where :0 has one screen). A PlatformChoice ScreenMissing.
bool xScreenMissing(const std::string& display);

// The device size of the X screen display names (its root window, the size
// of all its monitors together); none where no X server answers with it.
std::optional<DeviceSize> xScreenSize(const std::string& display);

} // namespace fumori
