#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The screen shrinks under her: within a second all of her window is on it
# again, moved as little as it takes, first with no window manager, then
# under openbox. On a screen smaller than she is, her top-left corner stays
# on it, so that her date and her menu can be reached; and when the monitor
# she is on goes away, she is put on the one beside it.
# Usage: screen_change_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup screen_change "$1" "$2"
for tool in xrandr xwininfo openbox; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
e2e_start_x

# The server's one output takes two smaller modes besides its own; the
# server never resets, so they stay once xrandr has gone.
output=$(xrandr | awk '/ connected/ { print $1; exit }')
[ -n "$output" ] || { xrandr >&2; fail "no output"; }
add_mode() {
    xrandr --newmode "$@"
    xrandr --addmode "$output" "$1"
}
add_mode 800x600 40 800 840 968 1056 600 601 605 628
add_mode 100x80 1 100 101 102 103 80 81 82 83

# Sets x, y, w, h to her client area on the screen.
geometry() {
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { print "x=" $NF } /Absolute upper-left Y/ { print "y=" $NF }
        /Width:/ { print "w=" $NF } /Height:/ { print "h=" $NF }')"
}
screen_is() { xrandr | grep -q "current $1 x $2,"; }
# set_screen W H: the screen at W x H, seen by her X server.
set_screen() {
    xrandr --output "$output" --mode "$1x$2"
    wait_until "the screen did not become $1 x $2" 5 screen_is "$1" "$2"
    screen_w=$1
    screen_h=$2
}
her_at() { geometry && [ "$x,$y" = "$1,$2" ]; }
move_her() {
    xdotool windowmove "$window" "$1" "$2"
    await 5 her_at "$1" "$2" || fail "moved to $1,$2, she is at $x,$y"
}
# on_screen: all of her, 131 x 131, on the screen.
on_screen() {
    geometry
    [ "$w.$h" = 131.131 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] &&
        [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ]
}

# shrink LABEL: dragged to the bottom right of 1024 x 768, past where the
# smaller screen ends, she is put back on it by her corner, no further.
shrink() {
    set_screen 1024 768
    move_her 840 610
    set_screen 800 600
    await 1 on_screen || fail "$1: at +$x+$y ${w}x$h, not all on the 800 x 600 screen within a second"
    [ "$x,$y" = 669,469 ] || fail "$1: moved further than it takes, to +$x+$y"
    window_shot "$1-shrunk"
    echo "ok: $1: from +840+610 to +$x+$y on 800 x 600"
    # Smaller than she is: her top-left corner on it, as much of her shown
    # as it holds.
    set_screen 1024 768
    move_her 40 30
    set_screen 100 80
    await 1 her_at 0 0 || fail "$1: at +$x+$y on the 100 x 80 screen, not at its top left within a second"
    echo "ok: $1: from +40+30 to +$x+$y on 100 x 80"
    set_screen 1024 768
    # Two monitors side by side, and the right one, hers, goes away.
    xrandr --setmonitor left 512/135x768/203+0+0 "$output" >/dev/null
    xrandr --setmonitor right 512/135x768/203+512+0 none
    move_her 700 300
    settled
    xrandr --delmonitor right
    screen_w=512
    await 1 on_screen || fail "$1: at +$x+$y, not all on the monitor left within a second"
    [ "$x,$y" = 381,300 ] || fail "$1: moved further than it takes, to +$x+$y"
    echo "ok: $1: from +700+300 to +$x+$y on the monitor left"
    xrandr --delmonitor left
    settled
    running || fail "$1: fumori died"
}

e2e_start_fumori
shrink bare
kill "$fumori_pid"
wait "$fumori_pid" 2>/dev/null || true
fumori_pid=

e2e_start_openbox
e2e_start_fumori
settled
shrink openbox
