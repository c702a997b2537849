#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# 夏ｺﾐ from the right-click menu: the mascot changes pose, the speech text
# scrolls through its band while the clock and date stay up, and she comes
# back to the idle picture.
# Usage: countdown_e2e.sh FUMORI OUT_DIR FRAMES_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup countdown "$1" "$2"
idle=$3/Image4_0.bmp

# Between the date (from y 0) and the speech band (y 88 ... 107).
face=129x64+0+22
band=129x20+0+88

e2e_start_x
e2e_start_fumori
sleep 1.2 # the clock's first ticks
shot before
[ "$(differing_pixels "$shots/before.png" "$idle" 129x16+0+0)" -gt 0 ] || fail "no date in the top-left corner"
[ "$(differing_pixels "$shots/before.png" "$idle" 40x16+89+112)" -gt 0 ] || fail "no time in the bottom-right corner"

menu_choose 60 60 Down Down Down Down Down Return
for i in $(seq -w 0 29); do
    shot "during-$i"
    sleep 0.15
done

# The text moves: the band looks different from one capture to the next.
bands=$(for f in "$shots"/during-*.png; do convert "$f" -crop "$band" +repage -format '%#\n' info:; done | sort -u | wc -l)
[ "$bands" -ge 8 ] || fail "the speech band took only $bands different looks while the text scrolled"
posed=0
for f in "$shots"/during-*.png; do
    [ "$(differing_pixels "$f" "$idle" "$face")" -gt 0 ] && posed=$((posed + 1))
done
[ "$posed" -ge 20 ] || fail "the pose changed in only $posed of 30 captures"

# Back to idle: the face is Image4(0) again (allowing for a blink) and the
# text has left the band.
back=
for i in $(seq 40); do
    shot after
    if [ "$(differing_pixels "$shots/after.png" "$idle" "$face")" -eq 0 ] &&
        [ "$(differing_pixels "$shots/after.png" "$idle" "$band")" -eq 0 ]; then
        back=yes
        break
    fi
    sleep 0.1
done
[ -n "$back" ] || fail "the idle picture did not come back"
kill -0 "$fumori_pid" || fail "fumori died"
echo "captures in $shots"
