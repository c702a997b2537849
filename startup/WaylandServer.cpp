// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/WaylandServer.h"

#if FUMORI_HAS_WAYLAND
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#endif

namespace fumori {

#if FUMORI_HAS_WAYLAND
namespace {

// Both listeners get this as their data pointer: the registry listener sets output once, then that
// output's events fill answer.
struct FirstOutput {
    wl_output* output = nullptr;
    // A size of 0 by 0 survives when no current mode arrives, and waylandOutput then returns
    // nothing; scale 1 stands for an output of version 1, which sends no scale event.
    WaylandOutput answer{{0, 0}, 1};
};

// Version 2 is the first to tell the output's scale; nothing later is read.
constexpr std::uint32_t kOutputVersion = 2;

// For the events nothing here needs.
constexpr auto kIgnored = [](auto...) {};

const wl_output_listener kOutputListener = {
    .geometry = kIgnored,
    .mode =
        [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
           std::int32_t) {
            // An output may list several modes; those without the current flag leave the size
            // alone.
            if (flags & WL_OUTPUT_MODE_CURRENT)
                static_cast<FirstOutput*>(data)->answer.size = {width, height};
        },
    .done = kIgnored,
    .scale = [](void* data, wl_output*,
                std::int32_t scale) { static_cast<FirstOutput*>(data)->answer.scale = scale; },
    .name = kIgnored,
    .description = kIgnored,
};

const wl_registry_listener kRegistryListener = {
    .global =
        [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
           std::uint32_t version) {
            auto* first = static_cast<FirstOutput*>(data);
            if (first->output || std::strcmp(interface, wl_output_interface.name) != 0)
                return;
            // Binding above the advertised version is a protocol error, hence the minimum: a
            // compositor offering 4 is bound at 2, one offering 1 at 1.
            first->output = static_cast<wl_output*>(
                wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
            // Added before control returns to the dispatcher, so the events that answer the bind
            // find their listener.
            wl_output_add_listener(first->output, &kOutputListener, first);
        },
    .global_remove = kIgnored,
};

} // namespace
#endif

std::optional<WaylandOutput> waylandOutput([[maybe_unused]] const std::string& socket)
{
#if FUMORI_HAS_WAYLAND
    wl_display* display = wl_display_connect(socket.empty() ? nullptr : socket.c_str());
    if (!display)
        return std::nullopt;
    // Lives on the stack, which suffices because the callbacks run only inside the round trips
    // below.
    FirstOutput first;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &first);
    // The first round trip brings the globals, the second the output's
    // mode and scale.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    // Proxies belong to the connection, so they go before it is closed, also after a failed round
    // trip.
    if (first.output)
        wl_output_destroy(first.output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    const WaylandOutput& answer = first.answer;
    if (!answered || answer.size.width <= 0 || answer.size.height <= 0 || answer.scale < 1)
        return std::nullopt;
    return answer;
#else
    return std::nullopt;
#endif
}

} // namespace fumori
