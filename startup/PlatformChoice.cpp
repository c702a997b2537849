// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/PlatformChoice.h"

#include "startup/Message.h"

namespace fumori {

namespace {

bool isWaylandSession(const SessionEnvironment& env)
{
    return !env.waylandDisplay.empty() || env.xdgSessionType == "wayland";
}

// NAME="value", or that it is unset.
std::string setting(std::string_view name, std::string_view value)
{
    return value.empty() ? std::string(name) + " unset" : echoed(name, value);
}

// DISPLAY is [host]:display[.screen]; without the screen it names the
// server's first.
std::string firstScreen(std::string_view display)
{
    const std::size_t colon = display.rfind(':');
    const std::size_t dot = display.find('.', colon == std::string_view::npos ? 0 : colon);
    return std::string(display.substr(0, dot));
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

std::string platformFailure(const SessionEnvironment& env, ScreenMissing screenMissing)
{
    const std::string_view platform = env.qtQpaPlatform;
#ifdef _WIN32
    // Windows has one platform, whose plug-in comes with her: if it fails,
    // her files are incomplete or damaged.
    if (platform.empty() || platform == "windows")
        return "cannot open a window: the plug-in platforms\\qwindows.dll beside fumori.exe is missing or "
               "cannot be loaded; unpack or install her again, with all her files";
#endif
    if (platform.empty() || platform == "xcb") {
        if (!env.display.empty() && screenMissing(env.display))
            return filled(
                "cannot open a window: the X server on {} has no such screen; set DISPLAY to one of "
                "its screens, such as {}",
                {setting("DISPLAY", env.display), inQuotes(firstScreen(env.display))});
        return filled(
            "cannot open a window: no X server answers with {}; start her inside a desktop session, "
            "or set DISPLAY to a running X server",
            {setting("DISPLAY", env.display)});
    }
    if (platform.starts_with("wayland") && platform.find_first_of(";:") == std::string_view::npos) {
        // A client with WAYLAND_DISPLAY unset looks for wayland-0.
        const std::string socket = env.waylandDisplay.empty() ? "wayland-0" : env.waylandDisplay;
        return filled(
            "cannot open a window: no Wayland compositor answers with {}; start her inside a Wayland "
            "session, or set QT_QPA_PLATFORM=xcb for an X server",
            {setting("WAYLAND_DISPLAY", socket)});
    }
    return filled(
        "cannot open a window: the windowing platform {} could not start; unset QT_QPA_PLATFORM, or "
        "set it to xcb or wayland",
        {setting("QT_QPA_PLATFORM", platform)});
}

} // namespace fumori
