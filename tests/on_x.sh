#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Runs a test program on an X server of its own, through Qt's xcb platform,
# and stops the server after it, however the program ends.
# Usage: on_x.sh PROGRAM [ARG...]
set -eu
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/xvfb.sh"
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
work=$(mktemp -d)
trap 'stop_children; rm -rf "$work"' EXIT
start_xvfb "$work" -screen 0 1024x768x24
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
"$@"
