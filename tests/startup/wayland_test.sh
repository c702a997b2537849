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

weston --no-config --backend=headless-backend.so --socket=fumori-wayland --idle-time=0 \
    >"$work/weston.log" 2>&1 &
stop_with_script $!
for _ in $(seq 100); do [ -S "$work/fumori-wayland" ] && break; sleep 0.1; done
[ -S "$work/fumori-wayland" ] || { cat "$work/weston.log"; fail "weston did not start"; }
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

# No X server tells the output's size before the toolkit opens it: a scale
# too large for the output (weston's 1024 x 640) is told in one line, code
# 1, before any window; a factor that is not whole is made whole, in one
# line, and her window comes.
code=0
QT_SCALE_FACTOR=1000 WAYLAND_DEBUG=client "$fumori" >"$work/scaled.log" 2>&1 || code=$?
said=$(grep '^fumori: ' "$work/scaled.log")
[ "$code" = 1 ] || fail "at too large a scale she ended with code $code: $said"
[ "$said" = 'fumori: her scale of 250 (from QT_SCALE_FACTOR="1000") makes her larger than the screen; start her with QT_ENABLE_HIGHDPI_SCALING=0 and a smaller whole QT_SCALE_FACTOR' ] \
    || fail "at too large a scale she said: $said"
! grep -q 'create_buffer' "$work/scaled.log" || fail "at too large a scale she made a buffer"
echo "ok: Wayland at too large a scale -> one line, code 1"

QT_SCALE_FACTOR=2.5 WAYLAND_DEBUG=client "$fumori" >"$work/scaled.log" 2>&1 &
app=$!
await_drawn "$work/scaled.log" "at a scale of 2.5"
said=$(grep '^fumori: ' "$work/scaled.log")
[ "$said" = 'fumori: ignoring QT_SCALE_FACTOR="2.5": her scale is a whole number from 1 to 250; using 3' ] \
    || fail "at a scale of 2.5 she said: $said"
grep -q "create_buffer(new id wl_buffer$id, 0, 393, 393" "$work/scaled.log" \
    || { grep create_buffer "$work/scaled.log" | head -3; fail "her buffer is not 3 x 131 pixels square"; }
kill "$app"
echo "ok: Wayland at a scale of 2.5 -> scale 3"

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
