# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The X client library, found once: the start-up asks the X server what the
# toolkit does not tell, the form reads a close request the toolkit would
# drop, and the end-to-end tests speak to her as a window manager does.
# Without it there is no fumori_xcb target and each takes its portable path.
find_path(FUMORI_XCB_INCLUDE_DIR xcb/xcb.h)
find_library(FUMORI_XCB_LIBRARY xcb)
if(FUMORI_XCB_INCLUDE_DIR AND FUMORI_XCB_LIBRARY)
    add_library(fumori_xcb INTERFACE)
    target_include_directories(fumori_xcb INTERFACE ${FUMORI_XCB_INCLUDE_DIR})
    target_link_libraries(fumori_xcb INTERFACE ${FUMORI_XCB_LIBRARY})
endif()
