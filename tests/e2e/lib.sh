# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Shared by the end-to-end and the HiDPI scripts: each runs the real program
# on an X server of its own, with the real fonts and no window manager
# (unless the script starts one), drives it as a user would with xdotool and
# looks at what it drew, pixel by pixel.
#   . lib.sh; e2e_setup NAME FUMORI OUT_DIR [TOOL...]
#   then e2e_start_x [XVFB_ARGS...], e2e_start_fumori [NAME=VALUE...] [ARG...]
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
    shift 3
    rm -rf "$shots"
    mkdir -p "$shots"
    for tool in Xvfb xdotool import convert compare "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    work=$(mktemp -d)
    server_pid=
    fumori_pid=
    wm_pid=
    trap e2e_cleanup EXIT
}

# Every process the script started, the ones it has no pid of included
# (such as a second X server started just before a check failed).
e2e_cleanup() {
    stop_children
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

# A fresh X server of the test's own, 1024 x 768 unless told otherwise.
e2e_start_x() {
    [ $# -gt 0 ] || set -- -screen 0 1024x768x24
    start_xvfb "$work" "$@"
    server_pid=$xvfb_pid
    # Nothing of the caller's desktop may choose for the program.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY
    export XDG_RUNTIME_DIR=$work
}

# e2e_start_fumori [NAME=VALUE...] [ARG...]: starts the program with those
# variables set and those arguments, and sets $window to its X window once
# it is mapped.
e2e_start_fumori() {
    local vars=()
    while [ $# -gt 0 ] && [[ $1 == [A-Z_]*=* ]]; do
        vars+=("$1")
        shift
    done
    env "${vars[@]}" "$fumori" "$@" 2>"$shots/fumori.stderr" &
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

# position: where her window is, X,Y; expect_centred_window: her whole
# window, frame and all, is 131 x 131 and centred on the 1024 x 768 screen,
# with a frame of one black pixel round the 129 x 129 picture; sets start,
# x and y to its position.
position() { xdotool getwindowgeometry "$window" | awk '/Position/ { print $2 }'; }
expect_centred_window() {
    start=$(position)
    x=${start%,*}
    y=${start#*,}
    # (1024 - 131) / 2 and (768 - 131) / 2, give or take the rounding of a half.
    [ "$x" -ge 446 ] && [ "$x" -le 447 ] && [ "$y" -ge 318 ] && [ "$y" -le 319 ] ||
        fail "not centred on the 1024 x 768 screen: $start"
    window_shot window
    [ "$(identify -format '%wx%h' "$shots/window.png")" = 131x131 ] || fail "the window is not 131 x 131"
    [ "$(convert "$shots/window.png" -fill black -draw 'rectangle 1,1 129,129' -format '%k %[fx:maxima.r]' info:)" = "1 0" ] ||
        fail "the frame is not one black pixel wide all round"
}

# drag_jumps_on_release: a left drag from inside her window, which stays
# where it was while the button is held and jumps by exactly the pointer's
# travel, 73,-51, on release. Run after expect_centred_window.
at() { [ "$(position)" = "$1" ]; }
drag_jumps_on_release() {
    xdotool mousemove --window "$window" 30 40 mousedown 1
    xdotool mousemove_relative -- 73 -51
    settled
    at "$start" || fail "the window followed the pointer during the hold"
    xdotool mouseup 1
    await 5 at "$((x + 73)),$((y - 51))" || fail "moved to $(position), not by 73,-51"
}

# shot NAME: the window's client area, inside its one-pixel frame, as
# $shots/NAME.png; window_shot NAME: all of the window, frame and all.
shot() {
    import -window "$window" "$work/window.png"
    convert "$work/window.png" -crop 129x129+1+1 +repage "$shots/$1.png"
}
window_shot() { import -window "$window" "$shots/$1.png"; }

# e2e_stop_fumori: ends the program and waits until it has.
e2e_stop_fumori() {
    kill "$fumori_pid"
    wait "$fumori_pid" 2>/dev/null || true
    fumori_pid=
}

# bare_then_openbox CHECKS: runs CHECKS bare on her alone, then CHECKS
# openbox on her started again under openbox.
bare_then_openbox() {
    e2e_start_fumori
    "$1" bare
    e2e_stop_fumori
    e2e_start_openbox
    e2e_start_fumori
    # Framed by openbox, she has her place once she has read what it said.
    settled
    "$1" openbox
}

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

# The HiDPI checks.

# stored_palette SOURCE_DIR: notes every colour of every stored picture in
# $work/palette: nearest-neighbour scaling adds none.
stored_palette() { colours "$1"/assets/frames/*.bmp >"$work/palette"; }

# client_inside RATIO: sets inside and width to the device pixels wholly
# inside the frame: from the first column past the frame, one logical pixel
# wide, to the last before the frame on the far side.
client_inside() {
    inside=$(awk -v r="$1" 'BEGIN { print (r == int(r) ? r : int(r) + 1) }')
    width=$(awk -v r="$1" -v i="$inside" 'BEGIN { print int(130 * r) - i }')
}

# black_frame LABEL RATIO FILE: the whole window's outer int(RATIO) device
# pixels all round are the frame's black.
black_frame() {
    local f size
    f=$(awk -v r="$2" 'BEGIN { print int(r) }')
    size=$(identify -format '%w' "$3")
    [ "$(convert "$3" -fill black -draw "rectangle $f,$f $((size - f - 1)),$((size - f - 1))" \
        -format '%k %[fx:maxima.r]' info:)" = "1 0" ] || fail "$1: no black frame $f device px wide all round"
}

colours() { convert "$@" -append -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }' | sort -u; }
# new_colours FILE: how many colours of FILE no stored picture has.
new_colours() { colours "$1" | comm -23 - "$work/palette" | wc -l; }
# Number of pixels in which FILE differs from itself cut down to one pixel per
# 2 x 2 block and blown up again: 0 means made of exact blocks.
non_block_pixels() {
    convert "$1" -sample 50% -sample 200% "$1.blocks.png"
    pixels_differing "$1" "$1.blocks.png"
}

# picture_checks LABEL RATIO: $work/date.png and $work/band.png, cut from one
# capture at that device pixel ratio. The date is anti-aliased at the device
# resolution: colours no picture has, and at a ratio of 2 edges that fall
# inside the blocks; the picture has only the stored pictures' colours, at a
# ratio of 2 in exact 2 x 2 blocks.
picture_checks() {
    local label=$1 ratio=$2 off blended
    [ "$(new_colours "$work/date.png")" -gt 0 ] || fail "$label: no date text drawn at full resolution"
    if [ "$ratio" = 2 ]; then
        [ "$(non_block_pixels "$work/date.png")" != 0 ] \
            || fail "$label: the date is drawn in 2 x 2 blocks, i.e. at the logical resolution"
        off=$(non_block_pixels "$work/band.png")
        [ "$off" = 0 ] || fail "$label: $off pixels of the picture are not exact 2 x 2 blocks"
    fi
    blended=$(new_colours "$work/band.png")
    [ "$blended" = 0 ] || fail "$label: the picture has $blended colours of no stored picture (smoothed)"
    [ "$(colours "$work/band.png" | wc -l)" -gt 1 ] || fail "$label: the picture band is blank"
}
