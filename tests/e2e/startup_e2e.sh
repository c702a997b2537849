#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# What she hands the X server and what she loads: her window carries her
# icon at every size the artwork has, and after a countdown and the version
# dialog no image plug-in is in her process, her pictures being read by the
# toolkit's own readers.
# Usage: startup_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup startup "$1" "$2"
e2e_start_x
e2e_start_fumori

# icon_sizes: the sizes in her window's _NET_WM_ICON (width, height, then
# that many pixels, for each picture), smallest first, one a line.
icon_sizes() {
    xprop -notype -id "$window" 32c _NET_WM_ICON 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ' | tr ',' '\n' |
        awk 'todo == 0 { if (w == "") { w = $1; next } print w "x" $1; todo = w * $1; w = ""; next } { todo-- }' |
        sort -n
}
want=$(printf '%s\n' 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256)
got=
all_sizes() { got=$(icon_sizes) && [ "$got" = "$want" ]; }
await 5 all_sizes || fail "her window's icon has the sizes $(echo $got), not $(echo $want)"

menu_choose 60 60 Down Down Down Down Down Return
settled "the countdown"
open_version_dialog
xdotool key Return
wait_until "OK did not close the dialog" 5 dialog_closed
settled "the dialog"
plugins=$(grep -o '[^/]*/imageformats/[^ ]*' "/proc/$fumori_pid/maps" | sort -u || true)
[ -z "$plugins" ] || fail "image plug-ins loaded: $(echo $plugins)"
echo "icon sizes $(echo $got); no image plug-in loaded"
