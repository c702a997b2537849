#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Runs the real program on its own X server at several device pixel ratios
# and looks at what it drew: the picture must stay sharp (exact 2 x 2 blocks
# at a ratio of 2, no blended colours at 1) while the date is
# drawn at the screen's full resolution, and the window keeps its 131 x 131
# logical size: the 129 x 129 picture in a frame one logical pixel wide.
# Usage: hidpi_test.sh FUMORI OUT_DIR SOURCE_DIR
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup hidpi "$1" "$2" xprop
source_dir=$3
stored_palette "$source_dir"
e2e_start_x -screen 0 1280x1024x24

# The picture band between the date (top) and the time (bottom), in logical
# pixels; the speech text is outside the window while she is idle.
band_top=20
band_bottom=110

# check RATIO DEVICE_SIZE ENV...: the window at this ratio.
check() {
    local ratio=$1 size=$2 name shot top bottom inside width
    shift 2
    name=$(echo "$*" | tr ' =' '_-')
    e2e_start_fumori "$@"
    top=$(awk -v r="$ratio" -v y=$band_top 'BEGIN { print int(y * r / 2) * 2 }')
    bottom=$(awk -v r="$ratio" -v y=$band_bottom 'BEGIN { print int(y * r / 2) * 2 }')
    client_inside "$ratio"
    # Poll until the first clock tick has drawn the texts: the window appears
    # without them, and a picture alone would pass every check of the band.
    for _ in $(seq 50); do
        shot=$shots/$name.png
        import -window "$window" "$shot"
        [ "$(identify -format '%wx%h' "$shot")" = "${size}x$size" ] \
            || fail "$*: window is $(identify -format '%wx%h' "$shot") device px, expected ${size}x$size"
        region "$shot" "${width}x$((bottom - top))+$inside+$((inside + top))" "$work/band.png"
        region "$shot" "${width}x$top+$inside+$inside" "$work/date.png"
        if [ "$ratio" = 2 ]; then
            [ "$(non_block_pixels "$work/date.png")" != 0 ] && break
        else
            [ "$(new_colours "$work/date.png")" -gt 0 ] && break
        fi
        sleep 0.1
    done
    picture_checks "$*" "$ratio"
    black_frame "$*" "$ratio" "$shot"
    echo "ok: $* -> ${size}x$size device px"
    e2e_stop_fumori
}

check 2 262 QT_SCALE_FACTOR=2
# A 144-dpi screen (ratio 1.5) gets whole 2-px pixels: the program rounds the
# screen's factor before it scales.
check 2 262 QT_FONT_DPI=144
# A fractional factor the user forces becomes the nearest whole one.
check 2 262 QT_SCALE_FACTOR=1.5
check 1 131 QT_SCALE_FACTOR=1.25

# The desktop entry's StartupWMClass must name the window's class, or the
# launcher shows a second, icon-less entry for the running program.
e2e_start_fumori QT_SCALE_FACTOR=1
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/')
desktop_class=$(sed -n 's/^StartupWMClass=//p' "$source_dir/packaging/fumori.desktop.in")
[ "$wm_class" = "$desktop_class" ] || fail "window class $wm_class, the desktop entry says $desktop_class"
e2e_stop_fumori
echo "ok: window class $wm_class"
