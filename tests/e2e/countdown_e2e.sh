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
# The clock's first tick draws the date and the time.
drawn() { [ "$(differing_pixels "$shots/before.png" "$idle" "$1")" -gt 0 ]; }
ticked() { shot before && drawn 129x16+0+0 && drawn 40x16+89+112; }
if ! await 5 ticked; then
    drawn 129x16+0+0 || fail "no date in the top-left corner"
    fail "no time in the bottom-right corner"
fi

menu_choose 60 60 Down Down Down Down Down Return
# The keys are typed; she may not have read them yet.
speaking() { shot began && [ "$(differing_pixels "$shots/began.png" "$idle" "$band")" -gt 0 ]; }
wait_until "no text in the speech band after 夏ｺﾐ" 5 speaking
# Captured until she is back: the face is Image4(0) again (allowing for a
# blink) and the text has left the band. A loaded machine takes longer over
# each capture, so the count of captures is no measure of the time.
captures=0
back=
for i in $(seq -w 0 199); do
    shot "during-$i"
    if [ "$(differing_pixels "$shots/during-$i.png" "$idle" "$face")" -eq 0 ] &&
        [ "$(differing_pixels "$shots/during-$i.png" "$idle" "$band")" -eq 0 ]; then
        back=yes
        break
    fi
    captures=$((captures + 1))
    sleep 0.1
done
[ -n "$back" ] || fail "the idle picture did not come back"
[ "$captures" -ge 3 ] || fail "she was back after only $captures captures"
rm -f "$shots/during-$i.png"

# The text moves: the band looks different from one capture to the next.
bands=$(for f in "$shots"/during-*.png; do convert "$f" -crop "$band" +repage -format '%#\n' info:; done | sort -u | wc -l)
[ "$bands" -ge 8 ] || [ $((bands * 2)) -ge "$captures" ] || fail "the speech band took only $bands different looks in $captures captures"
posed=0
for f in "$shots"/during-*.png; do
    [ "$(differing_pixels "$f" "$idle" "$face")" -gt 0 ] && posed=$((posed + 1))
done
[ $((posed * 3)) -ge $((captures * 2)) ] || fail "the pose changed in only $posed of $captures captures"
echo "countdown: $captures captures, $bands looks of the band, $posed posed"
kill -0 "$fumori_pid" || fail "fumori died"
echo "captures in $shots"
