#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Her unpacked zip under wine with its platform plug-in missing, and with it
# damaged: each time one line on stderr that names the plug-in and what to
# do, and code 1 at once, never the toolkit's own box waiting to be read.
# Usage: plugin_e2e.sh ZIP OUT_DIR
. "$(dirname "$0")/lib.sh"
wine_setup plugin "$1" "$2"
unzip -q "$zip" -d "$work/unpacked"
exe=$(find "$work/unpacked" -name fumori.exe)
plugin=$(dirname "$exe")/platforms/qwindows.dll
[ -f "$plugin" ] || fail "no platforms/qwindows.dll in $zip"
e2e_start_x

# ends_with_one_line LABEL: she ends within 10 s with code 1 and one line
# naming the plug-in and what to do.
ends_with_one_line() {
    local code=0
    timeout 10 wine "$exe" 2>"$shots/$1.stderr" || code=$?
    [ "$code" -ne 124 ] || fail "$1: still running after 10 s (a box waiting?)"
    [ "$code" -eq 1 ] || fail "$1: exit code $code"
    [ "$(wc -l <"$shots/$1.stderr")" -eq 1 ] || fail "$1: not one line: $(cat "$shots/$1.stderr")"
    grep -q '^fumori: cannot open a window: the plug-in platforms\\qwindows.dll .*install her again' \
        "$shots/$1.stderr" || fail "$1: $(cat "$shots/$1.stderr")"
    echo "ok: $1"
}

mv "$plugin" "$work/qwindows.dll"
ends_with_one_line "plug-in missing"
head -c 4096 /dev/urandom >"$plugin"
ends_with_one_line "plug-in damaged"
