# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Shared by the end-to-end scripts: each runs the real program on an X server
# of its own, with the real fonts and no window manager (unless the script
# starts one), and drives it as a user would with xdotool.
#   . lib.sh; e2e_setup NAME FUMORI OUT_DIR    then e2e_start_x, e2e_start_fumori
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"

# settled [AFTER]: she has read every click and key sent so far (she answered
# a ping sent after them), so that a check that nothing happened means
# something; fails if she died (after AFTER, if given).
settled() {
    "${WM_MESSAGE:?the path of wm_message}" ping "$window" 20 2>/dev/null && return 0
    running || { cat "$shots/fumori.stderr" >&2; fail "fumori died${1:+ after $1}"; }
    fail "she answered no ping in 20 s"
}

# e2e_own_bus "$0" "$@": runs the script again on a session bus of its own
# (dbus-run-session), so that the accessibility bus it starts on demand is
# this test's alone; returns at once in the script so run.
e2e_own_bus() {
    [ -z "${FUMORI_TEST_BUS:-}" ] || return 0
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed"
    exec env FUMORI_TEST_BUS=1 dbus-run-session -- bash "$@"
}

# e2e_python ARGS...: "$python" on a table of checks, which imports checks.py
# from beside this file. -B keeps Python from writing a compiled copy into
# the source tree, where the licence checks would find it; a copy that
# appears all the same fails the test.
e2e_python() {
    local cache had=
    cache=$(dirname "${BASH_SOURCE[0]}")/__pycache__
    [ ! -e "$cache" ] || had=1
    "${python:?the path of python3}" -B "$@"
    [ -n "$had" ] || [ ! -e "$cache" ] || fail "Python wrote $cache into the source tree"
}

e2e_setup() {
    test_name=$1
    fumori=$2
    shots=$3/$test_name
    rm -rf "$shots"
    mkdir -p "$shots"
    for tool in Xvfb xdotool import convert compare; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    work=$(mktemp -d)
    server_pid=
    fumori_pid=
    wm_pid=
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    if [ -n "$fumori_pid" ]; then kill "$fumori_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}

# openbox on the test's X server; returns once it manages the screen, and
# sets $wm_pid.
e2e_start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    await 5 wm_running || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
}

# A fresh X server of the test's own.
e2e_start_x() {
    start_xvfb "$work" -screen 0 1024x768x24
    server_pid=$xvfb_pid
    # Nothing of the caller's desktop may choose for the program.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
    export XDG_RUNTIME_DIR=$work
}

# e2e_start_fumori [ARG...]: starts the program and sets $window to its X
# window once it is mapped.
e2e_start_fumori() {
    "$fumori" "$@" 2>"$shots/fumori.stderr" &
    fumori_pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$fumori_pid" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$fumori_pid" 2>/dev/null || { cat "$shots/fumori.stderr" >&2; fail "fumori exited at start"; }
        sleep 0.1
    done
    [ -n "$window" ] || fail "no fumori window appeared"
}

# shot NAME: the window's client area, inside its one-pixel frame, as
# $shots/NAME.png; window_shot NAME: all of the window, frame and all.
shot() {
    import -window "$window" "$work/window.png"
    convert "$work/window.png" -crop 129x129+1+1 +repage "$shots/$1.png"
}
window_shot() { import -window "$window" "$shots/$1.png"; }

# region FILE GEOMETRY OUT: a part of a picture, e.g. 129x20+0+88
region() { convert "$1" -crop "$2" +repage "$3"; }

# differing_pixels A B GEOMETRY: how many pixels of that part differ
differing_pixels() {
    region "$1" "$3" "$work/a.png"
    region "$2" "$3" "$work/b.png"
    pixels_differing "$work/a.png" "$work/b.png"
}

# The menu's X window, once it is mapped; empty when it is closed.
menu_window() {
    xdotool search --onlyvisible --pid "$fumori_pid" 2>/dev/null | grep -vx "$window" | head -n 1 || true
}

# await_menu [TENTHS]: sets $menu once the menu has mapped, or fails after
# TENTHS tenths of a second (5 s unless given);
# wait_menu WHAT: the same, and the test fails if it never does.
await_menu() {
    menu=
    for _ in $(seq "${1:-50}"); do
        menu=$(menu_window)
        [ -n "$menu" ] && return 0
        sleep 0.1
    done
    return 1
}
wait_menu() { await_menu || fail "$1: no menu"; }

# menu_choose X Y KEY...: opens the mascot's menu at X,Y of the window
# and types KEYs into it. Keys typed before it has mapped would go to her
# window, and a loaded machine can take a while to open it.
menu_choose() {
    local x=$1 y=$2
    shift 2
    xdotool mousemove --window "$window" "$x" "$y" click 3
    wait_menu "right-click at $x,$y"
    xdotool key --delay 60 "$@"
}

# dialog_open: the version dialog is on the screen; sets $dialog to its X window.
dialog_open() {
    dialog=$(xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' 2>/dev/null | head -n 1 || true)
    [ -n "$dialog" ]
}
dialog_closed() { ! dialog_open; }

# open_version_dialog: 情報 from the menu; sets $dialog to the dialog's X window.
open_version_dialog() {
    menu_choose 60 60 Down Down Down Down Down Down Return
    wait_until "no version dialog" 5 dialog_open
}

# wait_exit SECONDS: waits for the program to end; sets $exit_code.
running() { kill -0 "$fumori_pid" 2>/dev/null; }
wait_exit() {
    await "$1" eval '! running' || fail "fumori is still running after $1 s"
    exit_code=0
    wait "$fumori_pid" || exit_code=$?
    fumori_pid=
}
