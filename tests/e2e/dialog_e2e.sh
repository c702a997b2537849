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
sleep 0.5
open_version_dialog
sleep 0.3
import -window "$dialog" "$shots/dialog.png"
[ "$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ { print $2 }')" = 197x119 ] || fail "dialog size"
xdotool key Return
for _ in $(seq 30); do
    xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1 && fail "OK did not close the dialog"
kill -0 "$fumori_pid" || fail "fumori died"
shot after
