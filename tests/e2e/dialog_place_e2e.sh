#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The version dialog opens with its client area centred on hers to the
# pixel, wherever she has been dragged or moved, and the whole dialog, frame
# and all, on the screen: first with no window manager, then under openbox,
# which frames the dialog with a title bar.
# Usage: dialog_place_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup dialog_place "$1" "$2"
command -v openbox >/dev/null || fail "openbox is not installed"
e2e_start_x
screen_w=1024
screen_h=768
wm_pid=

# Sets x, y, w, h to an X window's client area on the screen.
geometry() {
    eval "$(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { print "x=" $NF } /Absolute upper-left Y/ { print "y=" $NF }
        /Width:/ { print "w=" $NF } /Height:/ { print "h=" $NF }')"
}

# Sets left, right, top, bottom to the frame a window manager put round a
# window, 0 without one.
frame_extents() {
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$e" ] || e=0,0,0,0
    IFS=, read -r left right top bottom <<<"$e"
}

# check WHERE: opens the dialog from her menu, compares the centres, checks
# the dialog is on the screen, closes it with OK.
check() {
    local where=$1 hx hy dx dy
    geometry "$window"
    # Her client area: 129 x 129 inside her one-pixel frame.
    hx=$((x + 1 + 64))
    hy=$((y + 1 + 64))
    open_version_dialog
    sleep 0.5
    geometry "$dialog"
    [ "$w.$h" = 197.119 ] || fail "$where: the dialog is ${w}x$h"
    frame_extents "$dialog"
    import -window root "$shots/$where.png"
    dx=$((x + 98))
    dy=$((y + 59))
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le $screen_w ] && [ $((y + h + bottom)) -le $screen_h ] ||
        fail "$where: the dialog, frame $left,$right,$top,$bottom, at +$x+$y is not all on the screen"
    # Centred to the pixel along each axis on which no screen edge stops it.
    if [ $((x - left)) -gt 0 ] && [ $((x + w + right)) -lt $screen_w ]; then
        [ "$dx" = "$hx" ] || fail "$where: the dialog's centre is $dx,$dy, hers $hx,$hy"
    fi
    if [ $((y - top)) -gt 0 ] && [ $((y + h + bottom)) -lt $screen_h ]; then
        [ "$dy" = "$hy" ] || fail "$where: the dialog's centre is $dx,$dy, hers $hx,$hy"
    fi
    echo "ok: $where: her centre $hx,$hy, the dialog's $dx,$dy, frame $left,$right,$top,$bottom"
    xdotool key Return
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$where: OK did not close the dialog"
}

# Her X window may be framed by the window manager (with nothing drawn):
# moves go to it.
move_her() { xdotool windowmove "$window" "$1" "$2"; sleep 0.4; }
drag_her() {
    xdotool mousemove --window "$window" 30 40 mousedown 1
    sleep 0.2
    xdotool mousemove_relative -- "$1" "$2"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

places() {
    local label=$1
    check "$label-start"
    drag_her -300 -200
    check "$label-dragged"
    # Against the corners the centred dialog would reach past the screen.
    move_her $((screen_w - 131)) $((screen_h - 131))
    check "$label-bottom-right"
    move_her 0 0
    check "$label-top-left"
}

e2e_start_fumori
sleep 0.5
places bare
kill "$fumori_pid"
wait "$fumori_pid" 2>/dev/null || true
fumori_pid=

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
e2e_start_fumori
sleep 0.5
places openbox
frame_extents "$window"
[ "$left$right$top$bottom" = 0000 ] || fail "openbox drew a frame round her: $left,$right,$top,$bottom"
kill -0 "$fumori_pid" || fail "fumori died"
