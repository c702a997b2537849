#!/bin/bash
# Runs the real program on its own X server at several device pixel ratios
# and looks at what it drew: the picture must stay sharp (exact 2 x 2 blocks
# at a ratio of 2, no blended colours at fractional ratios) while the date is
# drawn at the screen's full resolution, and the window keeps its 129 x 129
# logical size.
# Usage: hidpi_test.sh FUMORI_BINARY SOURCE_DIR
set -eu
fumori=$1
source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool xprop import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d)
app=
server=
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets the server take the first free display and tell us which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=:$(cat "$work/display")
# The test sets the ratio itself; nothing from the caller's desktop may add to it.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY \
    QT_ENABLE_HIGHDPI_SCALING QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work

# Every colour of every stored picture: nearest-neighbour scaling adds none.
colours() { convert "$@" -append -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }' | sort -u; }
colours "$source_dir"/assets/frames/*.bmp >"$work/palette"

# crop FILE W H X Y OUT
crop() { convert "$1" -crop "$2x$3+$4+$5" +repage "$6"; }
# Number of pixels in which FILE differs from itself cut down to one pixel per
# 2 x 2 block and blown up again: 0 means made of exact blocks.
non_block_pixels() {
    convert "$1" -sample 50% -sample 200% "$1.blocks.png"
    compare -metric AE "$1" "$1.blocks.png" null: 2>&1 || true
}

start() {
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
stop() { kill "$app"; wait "$app" 2>/dev/null || true; app=; }

# The picture band between the date (top) and the time (bottom), in logical
# pixels; the speech text is outside the window while she is idle.
band_top=20
band_bottom=110

# check RATIO DEVICE_SIZE ENV...: the window at this ratio.
check() {
    local ratio=$1 size=$2 name shot top bottom
    shift 2
    name=$(echo "$*" | tr ' =' '_-')
    start "$@"
    top=$(awk -v r="$ratio" -v y=$band_top 'BEGIN { print int(y * r / 2) * 2 }')
    bottom=$(awk -v r="$ratio" -v y=$band_bottom 'BEGIN { print int(y * r / 2) * 2 }')
    # Poll until the first clock tick has drawn the texts: the window appears
    # without them, and a picture alone would pass every check of the band.
    for _ in $(seq 50); do
        shot=$work/$name.png
        import -window "$window" "$shot"
        [ "$(identify -format '%wx%h' "$shot")" = "${size}x$size" ] \
            || fail "$*: window is $(identify -format '%wx%h' "$shot") device px, expected ${size}x$size"
        crop "$shot" "$size" $((bottom - top)) 0 "$top" "$work/band.png"
        crop "$shot" "$size" "$top" 0 0 "$work/date.png"
        if [ "$ratio" = 2 ]; then
            [ "$(non_block_pixels "$work/date.png")" != 0 ] && break
        else
            [ "$(colours "$work/date.png" | comm -23 - "$work/palette" | wc -l)" -gt 0 ] && break
        fi
        sleep 0.1
    done
    # The date is anti-aliased at the device resolution: colours no picture
    # has, and at a ratio of 2 edges that fall inside the blocks.
    [ "$(colours "$work/date.png" | comm -23 - "$work/palette" | wc -l)" -gt 0 ] \
        || fail "$*: no date text drawn at full resolution"
    if [ "$ratio" = 2 ]; then
        [ "$(non_block_pixels "$work/date.png")" != 0 ] \
            || fail "$*: the date is drawn in 2 x 2 blocks, i.e. at the logical resolution"
        local off
        off=$(non_block_pixels "$work/band.png")
        [ "$off" = 0 ] || fail "$*: $off pixels of the picture are not exact 2 x 2 blocks"
    fi
    local blended
    blended=$(colours "$work/band.png" | comm -23 - "$work/palette" | wc -l)
    [ "$blended" = 0 ] || fail "$*: the picture has $blended colours of no stored picture (smoothed)"
    [ "$(colours "$work/band.png" | wc -l)" -gt 1 ] || fail "$*: the picture band is blank"
    echo "ok: $* -> ${size}x$size device px"
    stop
}

check 2 258 QT_SCALE_FACTOR=2
# A 144-dpi screen (ratio 1.5) gets whole 2-px pixels: the program rounds the
# screen's factor before it scales.
check 2 258 QT_FONT_DPI=144
# A factor the user forces is taken as it is, yet the picture stays sharp.
check 1.5 194 QT_SCALE_FACTOR=1.5
check 1.25 161 QT_SCALE_FACTOR=1.25

# The desktop entry's StartupWMClass must name the window's class, or the
# launcher shows a second, icon-less entry for the running program.
start QT_SCALE_FACTOR=1
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/')
desktop_class=$(sed -n 's/^StartupWMClass=//p' "$source_dir/packaging/fumori.desktop")
[ "$wm_class" = "$desktop_class" ] || fail "window class $wm_class, the desktop entry says $desktop_class"
stop
echo "ok: window class $wm_class"
