// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "PlatformChoice.h"

namespace fumori {

namespace {

bool isWaylandSession(const SessionEnvironment& env)
{
    return !env.waylandDisplay.empty() || env.xdgSessionType == "wayland";
}

// NAME="value", or that it is unset.
std::string setting(std::string_view name, std::string_view value)
{
    return value.empty() ? std::string(name) + " unset"
                         : std::string(name) + "=\"" + std::string(value) + "\"";
}

} // namespace

PlatformChoice choosePlatform(const SessionEnvironment& env)
{
    if (!env.qtQpaPlatform.empty())
        return {"", dragStyleFor(env.qtQpaPlatform)};
    if (!isWaylandSession(env))
        return {"", DragStyle::JumpOnRelease};
    if (!env.display.empty())
        return {"xcb", DragStyle::JumpOnRelease};
    return {"wayland", DragStyle::SystemMove};
}

DragStyle dragStyleFor(std::string_view platformName)
{
    // Qt tries the entries of a list in order, and options follow a colon.
    const std::string_view first = platformName.substr(0, platformName.find_first_of(";:"));
    return first.starts_with("wayland") ? DragStyle::SystemMove : DragStyle::JumpOnRelease;
}

std::string platformFailure(const SessionEnvironment& env)
{
    const std::string_view platform = env.qtQpaPlatform;
    const std::string prefix = "fumori: cannot open a window: ";
    if (platform.empty() || platform == "xcb")
        return prefix + "no X server answers with " + setting("DISPLAY", env.display)
            + "; start her inside a desktop session, or set DISPLAY to a running X server";
    if (platform.starts_with("wayland") && platform.find_first_of(";:") == std::string_view::npos) {
        // A client with WAYLAND_DISPLAY unset looks for wayland-0.
        const std::string socket = env.waylandDisplay.empty() ? "wayland-0" : env.waylandDisplay;
        return prefix + "no Wayland compositor answers with " + setting("WAYLAND_DISPLAY", socket)
            + "; start her inside a Wayland session, or set QT_QPA_PLATFORM=xcb for an X server";
    }
    return prefix + "the windowing platform " + setting("QT_QPA_PLATFORM", platform)
        + " could not start; unset QT_QPA_PLATFORM, or set it to xcb or wayland";
}

} // namespace fumori
