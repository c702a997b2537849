# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Shared by the HiDPI scripts: each runs the real program on an X server of
# its own and looks at what it drew, pixel by pixel.
#   . lib.sh; hidpi_setup SOURCE_DIR [TOOL...]; hidpi_start_x XVFB_ARGS...; hidpi_start_fumori [ENV...]
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"

# Checks the tools, makes the work directory and notes every colour of every
# stored picture in $work/palette: nearest-neighbour scaling adds none.
hidpi_setup() {
    source_dir=$1
    shift
    for tool in Xvfb xdotool import convert compare "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    work=$(mktemp -d)
    app=
    server=
    trap hidpi_cleanup EXIT
    colours "$source_dir"/assets/frames/*.bmp >"$work/palette"
}

hidpi_cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}

# A fresh X server of the test's own, with nothing of the caller's desktop
# choosing the scale.
hidpi_start_x() {
    start_xvfb "$work" "$@"
    server=$xvfb_pid
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY \
        QT_ENABLE_HIGHDPI_SCALING QT_QPA_PLATFORM WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR=$work
}

# hidpi_start_fumori [ENV...]: starts the program and sets $window once it is mapped.
hidpi_start_fumori() {
    env "$@" "$fumori" 2>"$work/fumori.log" &
    app=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --class fumori 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || { cat "$work/fumori.log"; fail "fumori exited"; }
        sleep 0.1
    done
    [ -n "$window" ] || fail "no fumori window appeared with $*"
}

# client_inside RATIO: sets inside and width to the device pixels wholly
# inside the frame: from the first column past the frame, one logical pixel
# wide, to the last before the frame on the far side.
client_inside() {
    inside=$(awk -v r="$1" 'BEGIN { print (r == int(r) ? r : int(r) + 1) }')
    width=$(awk -v r="$1" -v i="$inside" 'BEGIN { print int(130 * r) - i }')
}

# frame_checks LABEL RATIO FILE: the whole window's outer int(RATIO) device
# pixels all round are the frame's black.
frame_checks() {
    local f size
    f=$(awk -v r="$2" 'BEGIN { print int(r) }')
    size=$(identify -format '%w' "$3")
    [ "$(convert "$3" -fill black -draw "rectangle $f,$f $((size - f - 1)),$((size - f - 1))" \
        -format '%k %[fx:maxima.r]' info:)" = "1 0" ] || fail "$1: no black frame $f device px wide all round"
}

colours() { convert "$@" -append -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }' | sort -u; }
# new_colours FILE: how many colours of FILE no stored picture has.
new_colours() { colours "$1" | comm -23 - "$work/palette" | wc -l; }
# crop FILE W H X Y OUT
crop() { convert "$1" -crop "$2x$3+$4+$5" +repage "$6"; }
# differing A B: how many pixels of A and B differ.
differing() { pixels_differing "$1" "$2"; }
# Number of pixels in which FILE differs from itself cut down to one pixel per
# 2 x 2 block and blown up again: 0 means made of exact blocks.
non_block_pixels() {
    convert "$1" -sample 50% -sample 200% "$1.blocks.png"
    differing "$1" "$1.blocks.png"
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
