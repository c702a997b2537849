#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Without any display the program says so in one line and fails.
# Usage: no_display_e2e.sh FUMORI
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null)
code=$?
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$code" -ne 0 ] || fail "exit code 0 without a display"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "more than one line: $out"
case $out in
*"no display"*) ;;
*) fail "unclear message: $out" ;;
esac
