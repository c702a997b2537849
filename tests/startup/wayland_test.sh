#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Starts the real program in a headless Wayland session, once without and
# once with an X server beside it (standing in for XWayland): alone it must
# come up as a native Wayland window named after its desktop entry; with X at
# hand it must take X, where its drag can place the window.
# Usage: wayland_test.sh FUMORI_BINARY
set -eu
fumori=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/../xvfb.sh"
for tool in weston Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d) # private, as a runtime directory must be
trap 'stop_children; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE

# start_weston SOCKET [OPTION...]: a headless compositor on SOCKET, its
# output 1024 x 640 logical pixels.
start_weston() {
    weston --no-config --backend=headless-backend.so --socket="$1" --idle-time=0 "${@:2}" \
        >"$work/$1.log" 2>&1 &
    stop_with_script $!
    for _ in $(seq 100); do [ -S "$work/$1" ] && break; sleep 0.1; done
    [ -S "$work/$1" ] || { cat "$work/$1.log"; fail "weston did not start on $1"; }
}
start_weston fumori-wayland
export WAYLAND_DISPLAY=fumori-wayland XDG_SESSION_TYPE=wayland

# How WAYLAND_DEBUG writes an object's id after its interface's name:
# wl_surface@13 with Debian 12's libwayland (1.21), wl_surface#13 with
# Debian 13's (1.23).
id='[@#][0-9]*'

# await_drawn LOG WHEN: waits until the client started last ($app), which
# logs its requests to LOG, has put a buffer on its surface; fails saying
# WHEN if it exits or draws nothing.
await_drawn() {
    local log=$1 when=$2
    for _ in $(seq 100); do
        grep -q "wl_surface$id\.attach(wl_buffer" "$log" && return 0
        kill -0 "$app" 2>/dev/null || { tail -20 "$log"; fail "fumori exited $when"; }
        sleep 0.1
    done
    tail -20 "$log"
    fail "fumori drew no window $when"
}

# Wayland alone. WAYLAND_DEBUG makes the client log each request it sends.
WAYLAND_DEBUG=client "$fumori" >"$work/wayland.log" 2>&1 &
app=$!
await_drawn "$work/wayland.log" "under Wayland"
# The compositor finds the icon and the menu entry through the app id.
grep -q "xdg_toplevel$id\.set_app_id(\"fumori\")" "$work/wayland.log" \
    || fail "the Wayland window's app id is not fumori (the desktop entry's name)"
grep -q "xdg_toplevel$id\.set_min_size(131, 131)" "$work/wayland.log" \
    || fail "the Wayland window is not 131 x 131"
kill "$app"
echo "ok: Wayland alone -> a native Wayland window"

# The compositor tells the output's size before the toolkit opens it: a
# scale too large for the output (weston's 1024 x 640) gives way to the
# largest that fits, 4, and a factor that is not whole is made whole, each
# told in one line, and her window comes at that scale.
# scaled LABEL FACTOR LINE SIDE: started at QT_SCALE_FACTOR=FACTOR, she says
# LINE and draws a buffer SIDE pixels square.
scaled() {
    QT_SCALE_FACTOR=$2 WAYLAND_DEBUG=client "$fumori" >"$work/scaled.log" 2>&1 &
    app=$!
    await_drawn "$work/scaled.log" "at $1"
    said=$(grep '^fumori: ' "$work/scaled.log")
    [ "$said" = "fumori: $3" ] || fail "at $1 she said: $said"
    grep -q "create_buffer(new id wl_buffer$id, 0, $4, $4" "$work/scaled.log" \
        || { grep create_buffer "$work/scaled.log" | head -3; fail "at $1 her buffer is not $4 pixels square"; }
    kill "$app"
    echo "ok: Wayland at $1 -> $4 pixels square"
}
scaled "too large a scale" 1000 \
    'ignoring QT_SCALE_FACTOR="1000": her scale is a whole number from 1 to 4 on this screen; using 4' 524
scaled "a scale of 2.5" 2.5 \
    'ignoring QT_SCALE_FACTOR="2.5": her scale is a whole number from 1 to 4 on this screen; using 3' 393
# An output's own scale multiplies her factor: at scale 2 weston's output is
# 2048 x 1280 device pixels, where 9 would fit and the whole factor 4 gives 8.
start_weston fumori-wayland-2 --scale=2
WAYLAND_DISPLAY=fumori-wayland-2 scaled "too large a scale on an output of scale 2" 1000 \
    'ignoring QT_SCALE_FACTOR="1000": her scale is a whole number from 1 to 9 on this screen; using 8' 1048

# Wayland with an X server: the program must use X and leave Wayland alone.
start_xvfb "$work" -screen 0 1280x1024x24
WAYLAND_DEBUG=client "$fumori" >"$work/xwayland.log" 2>&1 &
app=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --class fumori 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || { tail -20 "$work/xwayland.log"; fail "fumori exited beside X"; }
    sleep 0.1
done
[ -n "$window" ] || fail "no X window appeared although DISPLAY was set"
! grep -q 'xdg_toplevel' "$work/xwayland.log" || fail "fumori opened a Wayland window although X was there"
echo "ok: Wayland with X -> an X window"
