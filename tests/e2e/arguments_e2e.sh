#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# She takes no command line: whatever is given, Qt's own options included,
# she says in one line that she ignores it and starts as usual on the
# display of the environment.
# Usage: arguments_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup arguments "$1" "$2"
e2e_start_x
e2e_start_fumori --help --version -platform offscreen -display :999 -style fusion picture.bmp
# Past the arguments and into her event loop: she answers.
settled
running || fail "fumori ended"
window_shot started
[ "$(identify -format '%wx%h' "$shots/started.png")" = 131x131 ] || fail "her window is not 131 x 131"
stderr=$(cat "$shots/fumori.stderr")
[ "$(printf '%s\n' "$stderr" | wc -l)" -eq 1 ] || fail "not one line on stderr: $stderr"
case $stderr in
"fumori: "*"no command line"*) ;;
*) fail "unclear message: $stderr" ;;
esac
