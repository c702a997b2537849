#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Her blink on a real X server, at one and at two device pixels a pixel:
# every capture of her face is exactly one of the three idle pictures, the
# eyes close and open again, and a window mapped again shows one of the
# three too.
# Usage: blink_e2e.sh FUMORI OUT_DIR FRAMES_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup blink "$1" "$2"
frames=$3

# Between the date (from y 0) and the speech band (y 88 ... 107).
face=129x64+0+22

# capture NAME: the client area in picture pixels, one device pixel of each
# block at a ratio of 2 (a block out of place shows at the eyes' edges).
capture() {
    import -window "$window" "$work/window.png"
    convert "$work/window.png" -crop $((129 * ratio))x$((129 * ratio))+$ratio+$ratio +repage \
        -sample 129x129 "$shots/$1.png"
}

# face_of NAME: which idle picture the capture's face is, or "none"; told
# by the signature of the face's pixels.
face_of() {
    local sum f
    sum=$(convert "$shots/$1.png" -crop "$face" +repage -format '%#' info:)
    for f in Image4_0 Image4_1 Image4_2; do
        [ "$sum" = "${faces[$f]}" ] && { echo "$f"; return; }
    done
    echo none
}
declare -A faces
for f in Image4_0 Image4_1 Image4_2; do
    faces[$f]=$(convert "$frames/$f.bmp" -crop "$face" +repage -format '%#' info:)
done

# blinked: ten more captures, as fast as they come, then looked at; true
# once she has been seen with her eyes half or wholly closed and open again
# after. A face that is none of the three fails.
blinked() {
    local i f
    for i in $(seq $((n + 1)) $((n + 10))); do capture "ratio$ratio-$i"; done
    for i in $(seq $((n + 1)) $((n + 10))); do
        f=$(face_of "ratio$ratio-$i")
        [ "$f" != none ] || fail "ratio $ratio: capture $i shows none of her idle faces"
        seen="$seen $f"
    done
    n=$((n + 10))
    case $seen in *Image4_1*Image4_0* | *Image4_2*Image4_0*) ;; *) return 1 ;; esac
}

e2e_start_x
for ratio in 1 2; do
    QT_SCALE_FACTOR=$ratio e2e_start_fumori
    n=0
    seen=
    # A blink every 3.4 s shows closing eyes for 400 ms; a capture takes
    # some 50 ms, on a loaded machine several times that.
    await 30 blinked || fail "ratio $ratio: no whole blink in 30 s; faces seen:$seen"
    echo "ratio $ratio: $n captures"

    # Mapped again, the window is drawn from what she last showed.
    xdotool windowunmap --sync "$window"
    xdotool windowmap --sync "$window"
    settled "mapping again"
    capture "ratio$ratio-mapped"
    [ "$(face_of "ratio$ratio-mapped")" != none ] || fail "ratio $ratio: mapped again, she shows none of her faces"
    e2e_stop_fumori
done
echo "captures in $shots"
