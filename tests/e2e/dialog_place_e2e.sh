#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The version dialog opens with its client area centred on hers to the
# pixel, wherever she has been dragged or moved, and the whole dialog, frame
# and all, on the screen: first with no window manager, then under openbox,
# which frames the dialog with a title bar; and there the frame has a close
# box, one size and no icon of hers.
# Usage: dialog_place_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup dialog_place "$1" "$2"
command -v openbox >/dev/null || fail "openbox is not installed"
e2e_start_x
screen_w=1024
screen_h=768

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

# placed: the dialog is 197 x 119, all of it, frame and all, on the screen,
# and its client area centred on hers ($hx,$hy) to the pixel along each axis
# on which no screen edge stops it; if not, $wrong says how. Sets dx, dy to
# its centre.
placed() {
    geometry "$dialog"
    frame_extents "$dialog"
    dx=$((x + 98))
    dy=$((y + 59))
    wrong="the dialog is ${w}x$h"
    [ "$w.$h" = 197.119 ] || return 1
    wrong="the dialog, frame $left,$right,$top,$bottom, at +$x+$y is not all on the screen"
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le $screen_w ] && [ $((y + h + bottom)) -le $screen_h ] || return 1
    wrong="the dialog's centre is $dx,$dy, hers $hx,$hy"
    if [ $((x - left)) -gt 0 ] && [ $((x + w + right)) -lt $screen_w ]; then
        [ "$dx" = "$hx" ] || return 1
    fi
    if [ $((y - top)) -gt 0 ] && [ $((y + h + bottom)) -lt $screen_h ]; then
        [ "$dy" = "$hy" ] || return 1
    fi
}

# open_placed WHERE: opens the dialog from her menu and waits until it is
# placed: a window manager frames it after it has mapped, and then it moves.
# Placed, it stays so once she has read all the window manager said.
open_placed() {
    geometry "$window"
    # Her client area: 129 x 129 inside her one-pixel frame.
    hx=$((x + 1 + 64))
    hy=$((y + 1 + 64))
    open_version_dialog
    await 5 placed || fail "$1: $wrong"
    settled
    placed || fail "$1: then $wrong"
}

# check WHERE: opens the dialog, checks its place, closes it with OK.
check() {
    open_placed "$1"
    import -window root "$shots/$1.png"
    echo "ok: $1: her centre $hx,$hy, the dialog's $dx,$dy, frame $left,$right,$top,$bottom"
    close_with_ok "$1"
}

# close_with_ok WHERE: Return presses OK, which must close the dialog.
close_with_ok() {
    xdotool key Return
    wait_until "$1: OK did not close the dialog" 5 dialog_closed
}

# clear_icon VALUES: every pixel of every picture in a _NET_WM_ICON (width,
# height, then ARGB pixels) has an alpha of 0.
clear_icon() {
    tr -d ' ' <<<"$1" | tr ',' '\n' | awk '
        todo == 0 { if (w == "") { w = $1; next } todo = w * $1; w = ""; next }
        { todo--; if ($1 >= 16777216) bad = 1 }
        END { exit bad || todo != 0 || w != "" }'
}

# What the dialog asks of a window manager, and what openbox made of it: a
# title bar and a close box, no minimise or maximise button, one size, and
# no icon of hers. Openbox draws the icon of the window a dialog belongs to
# when the dialog has none, so the dialog's own must be there, and clear.
# Openbox offers minimising for every dialog whatever its hints say, so its
# minimise action is not checked. Motif bits: functions ALL 0x1, MOVE 0x4,
# MINIMIZE 0x8, MAXIMIZE 0x10, CLOSE 0x20; decorations ALL 0x1, TITLE 0x8,
# MINIMIZE 0x20, MAXIMIZE 0x40.
frame_checks() {
    local motif mflags functions decorations actions sizes icon name check failed=
    open_placed frame
    motif=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r mflags functions decorations _ <<<"${motif:-0,0,0}"
    actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
    sizes=$(xprop -id "$dialog" WM_NORMAL_HINTS)
    icon=$(xprop -notype -id "$dialog" 32c _NET_WM_ICON | sed -n 's/.* = //p')
    while IFS='|' read -r name check; do
        if eval "$check"; then echo "ok: $name"; else echo "FAIL: $name" >&2; failed=1; fi
    done <<'CHECKS'
Motif hints give functions and decorations|(( (mflags & 0x3) == 0x3 ))
it may be moved and closed|(( (functions & 0x24) == 0x24 ))
it may be neither minimised nor maximised|(( (functions & 0x19) == 0 ))
it has a title bar|(( (decorations & 0x9) == 0x8 ))
it has no minimise or maximise button|(( (decorations & 0x60) == 0 ))
openbox lets it be closed|grep -q _NET_WM_ACTION_CLOSE <<<"$actions"
openbox lets it be neither resized nor maximised|! grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$actions"
its least size is 197 by 119|grep -q 'minimum size: 197 by 119' <<<"$sizes"
its greatest size is 197 by 119|grep -q 'maximum size: 197 by 119' <<<"$sizes"
it has an icon of its own|[ -n "$icon" ]
every pixel of that icon is clear|clear_icon "$icon"
CHECKS
    frame_extents "$dialog"
    geometry "$dialog"
    import -window root "$work/root.png"
    region "$work/root.png" $((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top)) \
        "$shots/openbox-frame.png"
    # Where openbox draws a title bar's icon, the bar is as bare as it is
    # between the icon and the title (its shading runs from top to bottom).
    region "$shots/openbox-frame.png" 16x16+2+2 "$work/icon.png"
    region "$shots/openbox-frame.png" 16x16+28+2 "$work/bare.png"
    [ "$(pixels_differing "$work/icon.png" "$work/bare.png")" = 0 ] ||
        { echo "FAIL: an icon is drawn in the title bar" >&2; failed=1; }
    close_with_ok frame
    [ -z "$failed" ] || fail "the dialog's frame is not what it asks for"
}

# her_at X Y: her client area's top left corner is there.
her_at() { geometry "$window" && [ "$x,$y" = "$1,$2" ]; }
# Her X window may be framed by the window manager (with nothing drawn):
# moves go to it.
move_her() {
    xdotool windowmove "$window" "$1" "$2"
    await 5 her_at "$1" "$2" || fail "moved to $1,$2, she is at $x,$y"
}
drag_her() {
    local to_x to_y
    geometry "$window"
    to_x=$((x + $1))
    to_y=$((y + $2))
    xdotool mousemove --window "$window" 30 40 mousedown 1 mousemove_relative -- "$1" "$2" mouseup 1
    await 5 her_at "$to_x" "$to_y" || fail "dragged by $1,$2 to $to_x,$to_y, she is at $x,$y"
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

bare_then_openbox places
frame_checks
frame_extents "$window"
[ "$left$right$top$bottom" = 0000 ] || fail "openbox drew a frame round her: $left,$right,$top,$bottom"
running || fail "fumori died"
