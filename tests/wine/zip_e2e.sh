#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Her Windows zip, unpacked and run under wine on an X server of its own, as
# a user would: her window 131 x 131 and centred, her start picture and a
# blink as the stored frames show them outside the texts, the menu on a
# right click, a countdown's speech, a drag that jumps on release, the
# version dialog, a close request under it that ends her with code 0, and
# 終了 with code 0.
# Usage: zip_e2e.sh ZIP OUT_DIR FRAMES_DIR
. "$(dirname "$0")/lib.sh"
wine_setup zip "$1" "$2"
frames=$3
idle=$frames/Image4_0.bmp

unzip -q "$zip" -d "$work/unpacked"
exe=$(find "$work/unpacked" -name fumori.exe)
[ -n "$exe" ] || fail "no fumori.exe in $zip"
wine_fumori "$exe"

e2e_start_x
e2e_start_fumori

# --- the window ---------------------------------------------------------------
expect_centred_window

# --- the start picture and a blink, outside the date, the speech and the time --
# The time is anchored right and as wide as its text: up to half the width.
untexted() {
    convert "$1" -fill black -draw 'rectangle 0,0 128,15' -draw 'rectangle 0,88 128,107' \
        -draw 'rectangle 64,112 128,128' "$2"
}
declare -A faces
for f in Image4_0 Image4_1 Image4_2; do
    untexted "$frames/$f.bmp" "$work/$f.png"
    faces[$f]=$(identify -format '%#' "$work/$f.png")
done
face_of() {
    local sum f
    untexted "$shots/$1.png" "$work/capture.png"
    sum=$(identify -format '%#' "$work/capture.png")
    for f in Image4_0 Image4_1 Image4_2; do
        [ "$sum" = "${faces[$f]}" ] && { echo "$f"; return; }
    done
    echo none
}
shot start
[ "$(face_of start)" = Image4_0 ] || fail "her start picture is not Image4_0 outside the texts ($(face_of start))"
seen=
for i in $(seq -w 0 120); do
    shot "blink-$i"
    f=$(face_of "blink-$i")
    [ "$f" != none ] || fail "capture $i shows none of her idle pictures"
    seen="$seen $f"
    case $seen in *Image4_[12]*Image4_0*) break ;; esac
    sleep 0.05
done
case $seen in *Image4_[12]*Image4_0*) ;; *) fail "no blink in 121 captures:$seen" ;; esac
echo "ok: start picture and a blink ($(echo "$seen" | wc -w) captures)"

# --- the menu and a countdown -------------------------------------------------
menu_choose 60 60 Down Down Down Down Down Return
speaking() { shot countdown && [ "$(differing_pixels "$shots/countdown.png" "$idle" 129x20+0+88)" -gt 0 ]; }
wait_until "no speech after the countdown was chosen" 5 speaking
import -window root "$shots/screen-countdown.png"
echo "ok: the menu and a countdown's speech"

# --- the drag -------------------------------------------------------------------
drag_jumps_on_release
echo "ok: the drag jumps on release"

# --- the version dialog and a close request under it -----------------------------
open_version_dialog
settled
import -window root "$shots/screen-dialog.png"
# As the task bar's Close does: WM_CLOSE to her window, not the dialog's.
# wine turns an X11 WM_DELETE_WINDOW for a window it leaves unmanaged into
# nothing, and taskkill would close the dialog first.
wine "${CLOSE_HER:?the path of close_her.exe}" || fail "the close request found no window of hers"
wait_exit 10
[ "$exit_code" -eq 0 ] || fail "a close request under the dialog: exit code $exit_code"
echo "ok: the version dialog, and a close request under it ends her with code 0"

# --- 終了 -----------------------------------------------------------------------------
e2e_start_fumori
menu_choose 60 60 Down Down Down Down Down Down Down Return
wait_exit 5
[ "$exit_code" -eq 0 ] || fail "終了: exit code $exit_code"
echo "ok: 終了 ends her with code 0; captures in $shots"
