#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# 終了, the last item of the menu, ends the program at once with code 0.
# Usage: quit_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup quit "$1" "$2"
e2e_start_x
e2e_start_fumori
menu_choose 60 60 Down Down Down Down Down Down Down
import -window root -crop 300x260+400+300 "$shots/menu.png"
xdotool key Return
wait_exit 5
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
