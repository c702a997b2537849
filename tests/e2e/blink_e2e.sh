#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Her blink on a real X server, at one and at two device pixels a pixel:
# every capture of her face is exactly one of the three idle pictures, the
# half-closed and the closed eyes both come and go, and a window mapped
# again shows one of them too.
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

# face_of NAME: which idle picture the capture's face is, or "none".
face_of() {
    local f
    for f in Image4_0 Image4_1 Image4_2; do
        if [ "$(differing_pixels "$shots/$1.png" "$frames/$f.bmp" "$face")" -eq 0 ]; then
            echo "$f"
            return
        fi
    done
    echo none
}

# blinked NAME: one more capture; true once she has been seen half closed,
# closed and open again after both. A face that is none of them fails.
blinked() {
    local f
    n=$((n + 1))
    capture "ratio$ratio-$n"
    f=$(face_of "ratio$ratio-$n")
    [ "$f" != none ] || fail "ratio $ratio: capture $n shows none of her idle faces"
    seen="$seen $f"
    case $seen in *Image4_1*Image4_0* | *Image4_2*Image4_0*) ;; *) return 1 ;; esac
    case $seen in *Image4_1*) ;; *) return 1 ;; esac
    case $seen in *Image4_2*) ;; *) return 1 ;; esac
    [ "$f" = Image4_0 ]
}

e2e_start_x
for ratio in 1 2; do
    QT_SCALE_FACTOR=$ratio e2e_start_fumori
    n=0
    seen=
    # A blink every 3.4 s; a capture takes some 50 ms, and a closed face
    # shows for 200 ms.
    wait_until "ratio $ratio: no whole blink in 20 s (seen:$seen)" 20 blinked
    echo "ratio $ratio: $n captures"

    # Mapped again, the window is drawn from what she last showed.
    xdotool windowunmap --sync "$window"
    xdotool windowmap --sync "$window"
    settled "mapping again"
    capture "ratio$ratio-mapped"
    [ "$(face_of "ratio$ratio-mapped")" != none ] || fail "ratio $ratio: mapped again, she shows none of her faces"
    kill "$fumori_pid"
    wait "$fumori_pid" 2>/dev/null || true
    fumori_pid=
done
echo "captures in $shots"
