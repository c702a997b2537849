// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "startup/ScaleChoice.h"

#include <string>
#include <vector>

namespace fumori {

// What only the X server can tell, asked through the X client library where
// she was built with one; elsewhere, and off X, each answer is the portable
// "cannot tell", with which she says and does what she would without it.

// Whether an X server answers on display but has not the screen it names
// (":0.5" where :0 has one screen). A PlatformChoice ScreenMissing.
bool xScreenMissing(const std::string& display);

// The device size of every screen of the X server the application runs on
// (its root windows, each the size of all its monitors together); empty
// where it runs on another platform.
std::vector<DeviceSize> xScreenSizes();

} // namespace fumori
