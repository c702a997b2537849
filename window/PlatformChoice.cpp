// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "PlatformChoice.h"

namespace fumori {

namespace {

bool isWaylandSession(const SessionEnvironment& env)
{
    return !env.waylandDisplay.empty() || env.xdgSessionType == "wayland";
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

} // namespace fumori
