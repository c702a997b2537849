// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Drag.h"

#include <string>
#include <string_view>

namespace fumori {

// The session variables that decide where the window can live. An empty
// string stands for an unset variable, as Qt itself reads them.
struct SessionEnvironment {
    std::string qtQpaPlatform;  // QT_QPA_PLATFORM, the user's own choice
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string xdgSessionType; // XDG_SESSION_TYPE
    std::string display;        // DISPLAY, set when an X server (or XWayland) is there
};

struct PlatformChoice {
    // Value to put in QT_QPA_PLATFORM before the application object exists;
    // empty: leave Qt's own choice (or the user's) alone.
    std::string platform;
    DragStyle drag;
};

// A Wayland compositor never lets a client place its own window, so the
// jump-on-release drag needs X: under Wayland with XWayland at hand the
// program asks for xcb; with Wayland alone it takes wayland and lets the
// compositor move the window. An explicit QT_QPA_PLATFORM always wins.
PlatformChoice choosePlatform(const SessionEnvironment& env);

// The drag that works on the platform Qt actually started, named as
// QGuiApplication::platformName() gives it ("xcb", "wayland", "wayland-egl",
// "windows", ...). Also takes a QT_QPA_PLATFORM value ("wayland;xcb",
// "wayland:option"), judged by its first entry.
DragStyle dragStyleFor(std::string_view platformName);

// Whether an X server answers on the display named but has not the screen
// it names; false where that cannot be told.
using ScreenMissing = bool (*)(const std::string& display);

// What to say (one line, without her name) when the toolkit could start none
// of its platforms: what was tried, named as the user can check it, and what
// to do. env.qtQpaPlatform is the value the toolkit read, empty for its
// default (X11 on these systems). screenMissing is asked only where X was
// tried, and only then: a server that answers without the screen asked for
// and no server at all look the same to the toolkit.
std::string platformFailure(const SessionEnvironment& env, ScreenMissing screenMissing);

} // namespace fumori
