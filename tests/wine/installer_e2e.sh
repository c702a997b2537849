#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Her Windows installer, run silently under wine in a prefix of its own: it
# puts her in Program Files with a Start-menu entry and an
# uninstaller, she starts from there and 終了 ends her with code 0, and the
# uninstaller, run silently too, leaves nothing of hers: no file, no entry,
# no registry key.
# Usage: installer_e2e.sh INSTALLER OUT_DIR
. "$(dirname "$0")/lib.sh"
wine_setup installer "$1" "$2"
installer=$zip
name=${FUMORI_NAME_EN:?her English name, that of the Start-menu entry}

# A copy of the build's prefix, so that what is left after the uninstaller
# can be told from what wine itself keeps.
cp -a "$WINEPREFIX" "$work/prefix"
export WINEPREFIX=$work/prefix
# Its wine server is this script's own, and ends before the prefix goes.
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
drive=$WINEPREFIX/drive_c
# What is on drive C: and in the registry, but for wine's temporary folders.
listing() {
    (cd "$drive" && find . -path './users/*/Temp' -prune -o -path './windows/temp' -prune -o -print | sort)
}
listing >"$work/before"

wine "$installer" /S || fail "the installer failed: code $?"
# The registry reaches its files once wine's server has ended.
wineserver -w
target="$drive/Program Files/fumori"
[ -f "$target/fumori.exe" ] || fail "no fumori.exe in C:\\Program Files\\fumori"
[ -f "$target/platforms/qwindows.dll" ] || fail "no platform plug-in installed"
shortcut=$(find "$drive" -path '*Start Menu*' -name "$name.lnk")
[ -n "$shortcut" ] || fail "no Start-menu entry"
grep -qi 'fumori' "$WINEPREFIX/system.reg" || fail "no uninstall entry in the registry"
echo "ok: installed, with the Start-menu entry $(basename "$shortcut")"

wine_fumori "$target/fumori.exe"
e2e_start_x
e2e_start_fumori
shot installed
menu_choose 60 60 Down Down Down Down Down Down Down Return
wait_exit 5
[ "$exit_code" -eq 0 ] || fail "終了: exit code $exit_code"
echo "ok: she starts from where she was installed, and 終了 ends her with code 0"

# The uninstaller runs from a copy of itself and returns at once.
wine "$target/Uninstall.exe" /S || fail "the uninstaller failed: code $?"
gone() { [ ! -e "$target" ]; }
await 30 gone || fail "C:\\Program Files\\fumori is still there after the uninstaller"
wineserver -w
listing >"$work/after"
left=$(comm -13 "$work/before" "$work/after")
[ -z "$left" ] || fail "the uninstaller left: $left"
! grep -qi 'fumori' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" ||
    fail "the registry still names her: $(grep -i fumori "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | head -3)"
echo "ok: the uninstaller leaves nothing of hers"
