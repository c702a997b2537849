#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The screen shrinks under her: within a second all of her window is on it
# again, moved as little as it takes, first with no window manager, then
# under openbox. On a screen smaller than she is, her top-left corner stays
# on it, so that her date and her menu can be reached; when the monitor she
# is on, or one under part of her, goes away, she is put on the one beside
# it; a monitor she is not on changes and she stays where she is. Dropped
# across two monitors she stays, and dropped on none she goes on one. Her
# version dialog, open as the screen shrinks, stays all on it too. Under
# openbox a panel that reserves the bottom of the screen keeps her above
# it, also as the screen shrinks.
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

# Sets x, y, w, h to her client area on the screen (or that of the window
# given).
geometry() {
    eval "$(xwininfo -id "${1:-$window}" | awk '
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
    # The right one goes away under part of her, her centre on the left.
    xrandr --setmonitor right 512/135x768/203+512+0 none
    move_her 400 300
    settled
    xrandr --delmonitor right
    await 1 on_screen || fail "$1: at +$x+$y, not all on the monitor left within a second"
    [ "$x,$y" = 381,300 ] || fail "$1: moved further than it takes, to +$x+$y"
    echo "ok: $1: from +400+300 across the edge to +$x+$y on the monitor left"
    xrandr --delmonitor left
    settled
    not_hers "$1"
    drops "$1"
    dialog_shrinks "$1"
    running || fail "$1: fumori died"
}

# not_hers LABEL: three monitors side by side, she partly off the left one;
# the right one changes, and she stays where she is. The left one goes
# next, and she is put all on the middle one, the nearest. (Xvfb replaces no
# monitor: a change is a monitor gone and another come. The output's own
# monitor, the whole screen, is back once none names the output.)
not_hers() {
    xrandr --setmonitor one 341/90x768/203+0+0 none
    xrandr --setmonitor two 341/90x768/203+341+0 "$output" >/dev/null
    xrandr --setmonitor three 342/90x768/203+682+0 none
    move_her -65 300
    settled
    xrandr --delmonitor three
    xrandr --setmonitor three 300/79x768/203+682+0 none
    settled
    ! await 1 eval '! her_at -65 300' || fail "$1: the right monitor changed, she moved to +$x+$y"
    echo "ok: $1: the right monitor changed, she stays at +$x+$y, partly off the left one"
    xrandr --delmonitor one
    await 1 her_at 341 300 || fail "$1: the left monitor went, she is at +$x+$y, not on the middle one at +341+300"
    echo "ok: $1: the left monitor went, she is put on the middle one at +$x+$y"
    xrandr --delmonitor two
    xrandr --delmonitor three
    settled
}

# drag_her DX DY: a left drag by DX, DY from a point of her picture.
drag_her() {
    xdotool mousemove --window "$window" 30 40 mousedown 1 mousemove_relative -- "$1" "$2" mouseup 1
}

# drops LABEL: on two monitors of other sizes, an L with a corner of the
# desktop on neither, a drop across the two stays as it was dropped, her
# centre on the other monitor; a drop into that corner puts all of her on
# the monitor nearest her centre.
drops() {
    xrandr --setmonitor large 640/169x768/203+0+0 "$output" >/dev/null
    xrandr --setmonitor small 384/101x384/101+640+0 none
    move_her 450 100
    settled
    drag_her 150 0
    await 5 her_at 600 100 || fail "$1: dragged by 150,0 from +450+100, she is at +$x+$y"
    settled
    ! await 1 eval '! her_at 600 100' || fail "$1: dropped across at +600+100, she moved to +$x+$y"
    echo "ok: $1: dropped across the two monitors, she stays at +$x+$y"
    move_her 700 100
    drag_her 100 350
    await 5 her_at 800 253 || fail "$1: dropped at +800+450, on neither monitor, she is at +$x+$y, not +800+253"
    echo "ok: $1: dropped on neither monitor, she is put on the nearest at +$x+$y"
    xrandr --delmonitor small
    xrandr --delmonitor large
    settled
}

# Sets left, right, top, bottom to the frame a window manager put round a
# window, 0 without one.
frame_extents() {
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$e" ] || e=0,0,0,0
    IFS=, read -r left right top bottom <<<"$e"
}
# dialog_on_screen: all of the version dialog, frame and all, on the screen.
dialog_on_screen() {
    geometry "$dialog"
    frame_extents "$dialog"
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le "$screen_w" ] && [ $((y + h + bottom)) -le "$screen_h" ]
}

# dialog_shrinks LABEL: opened near the bottom right of 1024 x 768, the
# dialog is all on the screen again once it shrinks to 800 x 600.
dialog_shrinks() {
    set_screen 1024 768
    move_her 867 639
    open_version_dialog
    await 5 dialog_on_screen || fail "$1: the dialog opened at +$x+$y, not all on the screen"
    set_screen 800 600
    await 1 dialog_on_screen ||
        fail "$1: the dialog, frame $left,$right,$top,$bottom, is at +$x+$y, not all on 800 x 600 within a second"
    echo "ok: $1: the dialog is at +$x+$y on 800 x 600"
    window_shot "$1-dialog-shrunk"
    import -window root "$shots/$1-dialog-shrunk-screen.png"
    xdotool key Return
    wait_until "$1: OK did not close the dialog" 5 dialog_closed
    set_screen 1024 768
}

# panel: a panel 100 pixels high along the bottom of the screen, which
# openbox leaves out of the work area: she is moved above it as it comes,
# and stays above it as the screen shrinks.
panel() {
    set_screen 1024 768
    move_her 840 610
    settled
    "$WM_MESSAGE" panel 100 &
    panel_pid=$!
    screen_h=668
    await 2 on_screen || fail "panel: at +$x+$y, not above the panel within two seconds"
    [ "$x,$y" = 840,537 ] || fail "panel: moved further than it takes, to +$x+$y"
    echo "ok: panel: from +840+610 to +$x+$y above the panel"
    set_screen 800 600
    screen_h=500
    await 2 on_screen || fail "panel: at +$x+$y, not above the panel on 800 x 600 within two seconds"
    [ "$x,$y" = 669,369 ] || fail "panel: moved further than it takes, to +$x+$y"
    echo "ok: panel: on 800 x 600 at +$x+$y above the panel"
    window_shot panel-shrunk
    kill "$panel_pid"
    panel_pid=
}

bare_then_openbox shrink
panel
