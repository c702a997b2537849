#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Runs the real program on one X server with two side-by-side monitors, the
# left one (primary) at a scale of 2 and the right one at 1, and drags her
# from one to the other and back as a user would. On each she must keep her
# 131 x 131 logical size, frame and all, at that monitor's scale (262 or 131
# device px), land where the pointer dropped her, show the stored picture
# unsmoothed (exact 2 x 2 blocks, or the stored pixels themselves) in a black
# frame and draw the date at the monitor's own resolution.
# Usage: two_screens_test.sh FUMORI OUT_DIR SOURCE_DIR
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup two_screens "$1" "$2" xrandr xwininfo
source_dir=$3
stored_palette "$source_dir"
# One 1600 x 600 framebuffer split into two RandR monitors (the server
# keeps them after xrandr, its first client, has gone: it never resets).
e2e_start_x -screen 0 1600x600x24
# The monitor holding the server's only output comes first and is primary.
xrandr --setmonitor left 800/211x600/159+0+0 screen >/dev/null
xrandr --setmonitor right 800/211x600/159+800+0 none
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || { xrandr --listmonitors; fail "no two monitors"; }
# Qt's xcb platform names its screens after the monitors.
e2e_start_fumori "QT_SCREEN_SCALE_FACTORS=left=2;right=1"

# Sets x, y, w, h to the window's place and size in device pixels.
geometry() {
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { print "x=" $NF } /Absolute upper-left Y/ { print "y=" $NF }
        /Width:/ { print "w=" $NF } /Height:/ { print "h=" $NF }')"
}
# near A B SLACK: A and B differ by at most SLACK (rounding of half pixels).
near() { [ $(($1 > $2 ? $1 - $2 : $2 - $1)) -le "$3" ]; }

# The picture band between the date and the time, in logical pixels.
band_top=20
band_bottom=110

# look WHERE SCALE: the window as it is now, on the monitor at SCALE.
look() {
    local where=$1 scale=$2 size shot top bottom inside width
    size=$((131 * scale))
    top=$((band_top * scale))
    bottom=$((band_bottom * scale))
    client_inside "$scale"
    shot=$shots/$where.png
    # Until the first clock tick after the move has drawn the date, and the
    # window has taken the monitor's scale.
    for _ in $(seq 50); do
        geometry
        import -window "$window" "$shot"
        region "$shot" "${width}x$top+$inside+$inside" "$work/date.png"
        [ "$w.$h" = "$size.$size" ] && [ "$(identify -format '%wx%h' "$shot")" = "${size}x$size" ] \
            && [ "$(new_colours "$work/date.png")" -gt 0 ] && break
        sleep 0.1
    done
    [ "$w.$h" = "$size.$size" ] || fail "$where: window is ${w}x$h device px, expected ${size}x$size"
    region "$shot" "${width}x$((bottom - top))+$inside+$((inside + top))" "$work/band.png"
    picture_checks "$where" "$scale"
    black_frame "$where" "$scale" "$shot"
    if [ "$scale" = 1 ]; then
        # At a scale of 1 the band is one stored picture's band, pixel for pixel.
        local frame best=
        for frame in "$source_dir"/assets/frames/*.bmp; do
            region "$frame" "129x$((bottom - top))+0+$top" "$work/frame_band.png"
            [ "$(pixels_differing "$work/band.png" "$work/frame_band.png")" = 0 ] && best=$frame && break
        done
        [ -n "$best" ] || fail "$where: the picture is no stored picture's pixels"
    fi
    echo "ok: $where: ${w}x$h device px at +$x+$y"
}

# drag FROM_X FROM_Y TO_X TO_Y: a left drag in device pixels of the root,
# over the middle of the way; done once she has moved (a move across to a
# monitor of another scale may leave her size as it was).
drag() {
    local before
    geometry
    before="$x $y"
    xdotool mousemove "$1" "$2" mousedown 1 mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) \
        mousemove "$3" "$4" mouseup 1
    moved() { geometry && [ "$x $y" != "$before" ]; }
    wait_until "dragged from $1,$2 to $3,$4, she stayed at $before" 5 moved
}

# dropped_at TO_X TO_Y GRAB SCALE: the point she was grabbed at, GRAB logical
# pixels from her top left corner, is under the pointer again.
dropped_at() {
    near "$x" $(($1 - $3 * $4)) "$4" && near "$y" $(($2 - $3 * $4)) "$4" \
        || fail "dropped at $1,$2 grabbed $3 px in, the window is at +$x+$y"
}

# Centred on the primary monitor, at its scale.
look start-left 2
near $((2 * x + w)) 800 2 && near $((2 * y + h)) 600 2 || fail "not centred on the left monitor: +$x+$y"

grab=64
drag $((x + grab * 2)) $((y + grab * 2)) 1100 300
look right 1
dropped_at 1100 300 $grab 1

drag $((x + grab)) $((y + grab)) 300 200
look back-left 2
dropped_at 300 200 $grab 2

# Dropped across both with her centre over the left monitor, at the right's
# scale (129 device px): grown to the left's, her centre must stay there, or
# she would flip between the two sizes for ever.
drag $((x + 2 * 120)) $((y + 2 * 64)) 810 300
look across 2
[ $((x + w / 2)) -lt 800 ] || fail "across: her centre went over the right monitor: +$x+$y"
before="$x $y $w $h"
sleep 0.5
geometry
[ "$x $y $w $h" = "$before" ] || fail "across: she keeps changing, $before then $x $y $w $h"
