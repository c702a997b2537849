# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The Wayland client library, found once: the start-up asks a compositor
# for its first output's size before the toolkit connects, as it asks an X
# server. Without it there is no fumori_wayland target and the start-up
# takes its portable path.
find_path(FUMORI_WAYLAND_INCLUDE_DIR wayland-client.h)
find_library(FUMORI_WAYLAND_LIBRARY wayland-client)
if(FUMORI_WAYLAND_INCLUDE_DIR AND FUMORI_WAYLAND_LIBRARY)
    add_library(fumori_wayland INTERFACE)
    target_include_directories(fumori_wayland INTERFACE ${FUMORI_WAYLAND_INCLUDE_DIR})
    target_link_libraries(fumori_wayland INTERFACE ${FUMORI_WAYLAND_LIBRARY})
endif()
