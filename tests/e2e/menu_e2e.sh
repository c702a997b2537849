#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The open menu answers only the left button and fresh key presses: a right
# click on 終了 does not end her, and a Return the X server keeps repeating
# (xdotool's synthetic Return to the version dialog leaves it held down once
# the dialog is gone) does not choose whatever entry the menu opens under.
# Usage: menu_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup menu "$1" "$2"
e2e_start_x
e2e_start_fumori

xdotool mousemove --window "$window" 60 60 click 3
wait_menu "right-click"
# 終了 is the last entry; the menu's bottom edge is a few pixels below it.
eval "$(xdotool getwindowgeometry --shell "$menu")"
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 10)) click 3
settled "a right click on 終了"
import -window root -crop 300x260+400+300 "$shots/right_on_quit.png"
[ -n "$(menu_window)" ] || fail "a right click on 終了 closed the menu"
menu_closed() { [ -z "$(menu_window)" ]; }
xdotool key Escape
wait_until "Escape did not close the menu" 5 menu_closed

open_version_dialog
# Only a focused dialog gets the press through XTEST, which is what leaves
# the key held; before, xdotool sends both as events of its own making.
dialog_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]; }
wait_until "the version dialog did not take the focus" 5 dialog_focused
# The press reaches the focused dialog through XTEST and closes it; the
# release then goes to a window that is gone, and xdotool gives up.
xdotool key --window "$dialog" Return 2>/dev/null || true
wait_until "Return did not close the dialog" 5 dialog_closed
xdotool mousemove --window "$window" 60 60 click 3
wait_menu "right-click after the dialog"
# Past the X server's delay before it repeats a held key, and until she has
# read what came in that time.
sleep 1.2
settled
import -window root -crop 300x260+400+300 "$shots/after_dialog.png"
[ -n "$(menu_window)" ] || fail "the menu closed at once after the dialog"
xdotool key Escape keyup Return
settled
