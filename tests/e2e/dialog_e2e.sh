#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# 情報 opens the version dialog over the mascot; Return presses OK, which has
# the focus, and the mascot carries on.
# Usage: dialog_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup dialog "$1" "$2"
e2e_start_x
e2e_start_fumori
open_version_dialog
size() { xdotool getwindowgeometry "$dialog" | awk '/Geometry/ { print $2 }'; }
await 5 eval '[ "$(size)" = 197x119 ]' || fail "the dialog is $(size), not 197x119"
# Drawn by the time she has answered.
settled
import -window "$dialog" "$shots/dialog.png"
xdotool key Return
wait_until "OK did not close the dialog" 5 dialog_closed
running || fail "fumori died"
shot after
