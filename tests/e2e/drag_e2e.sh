#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# A left drag on the real X server: the window stays put while the button is
# held and jumps by exactly the pointer's travel on release.
# Usage: drag_e2e.sh FUMORI OUT_DIR FRAMES_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup drag "$1" "$2"
frames=$3
e2e_start_x
e2e_start_fumori
expect_centred_window

drag_jumps_on_release
shot moved

# Releases that complete no press on the window leave it where it is: the one
# that picks a menu item over the mascot, and one from a press on the desktop.
moved=$(position)
xdotool mousemove --window "$window" 30 50 click 3
wait_menu "right-click"
xdotool mousemove --window "$window" 60 58 click 1
# The item speaks: text comes into the band below her face, where no blink reaches.
speaking() {
    shot picked
    [ "$(differing_pixels "$shots/picked.png" "$frames/Image4_0.bmp" 129x20+0+88)" -gt 0 ]
}
wait_until "the click over the mascot picked no menu item" 5 speaking
settled
at "$moved" || fail "picking a menu item moved the window to $(position)"
xdotool mousemove 5 5 mousedown 1 mousemove --window "$window" 90 90 mouseup 1
settled
at "$moved" || fail "a press on the desktop moved the window to $(position)"
