#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Hostile environments. Where no window can open, she ends with code 1 and
# one line on stderr naming what was tried and what to do: no abort, no
# advice to reinstall.
# Usage: environment_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup environment "$1" "$2"
# A runtime directory of its own: no compositor socket is in it.
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING XDG_SESSION_TYPE

# refused NAME PATTERN ENV...: run with ENV (env(1) arguments) on no display;
# stderr must be one line matching PATTERN.
refused() {
    local name=$1 pattern=$2
    shift 2
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 20 "$fumori" 2>"$shots/$name.stderr" >/dev/null || code=$?
    local out
    out=$(cat "$shots/$name.stderr")
    [ "$code" -eq 1 ] || fail "$name: exit code $code: $out"
    [ "$(wc -l <"$shots/$name.stderr")" -eq 1 ] || fail "$name: not one line: $out"
    case $out in
    fumori:\ $pattern) ;;
    *) fail "$name: unclear message: $out" ;;
    esac
    case $out in
    *[Rr]einstall* | *abort* | *core*) fail "$name: $out" ;;
    esac
}

refused no_display '*no display*DISPLAY*WAYLAND_DISPLAY*'
refused unreachable_x '*DISPLAY=":987"*set DISPLAY*' DISPLAY=:987
refused garbage_display '*DISPLAY="garbage"*set DISPLAY*' DISPLAY=garbage
refused unknown_platform '*QT_QPA_PLATFORM="nonsense"*unset QT_QPA_PLATFORM*' QT_QPA_PLATFORM=nonsense
refused wayland_no_compositor '*WAYLAND_DISPLAY="wayland-0"*QT_QPA_PLATFORM=xcb*' QT_QPA_PLATFORM=wayland
refused wayland_socket_missing '*WAYLAND_DISPLAY="nothing"*' WAYLAND_DISPLAY=nothing
