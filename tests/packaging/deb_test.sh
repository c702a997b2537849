#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# cpack builds fumori_<version>_<arch>.deb; unpacked, it holds the whole
# program below /usr, and its Depends pull in the Qt 6 run time and the font.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR
set -eu
build_dir=$1
source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
shopt -s nullglob
debs=("$work"/out/fumori_*.deb)
[ ${#debs[@]} -eq 1 ] || { ls "$work/out"; fail "expected one fumori_*.deb"; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = fumori ] || fail "package name is $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for name in libqt6core6 libqt6gui6 libqt6widgets6 fonts-ipafont-gothic; do
    # a whole name in the comma-separated list, with or without a version
    echo ", $depends," | grep -Eq "[ ,]$name([ ,(]|$)" || fail "Depends lacks $name"
done

dpkg-deb -x "$deb" "$work/root"
[ ! -e "$work/root/usr/local" ] || fail "the package installs into /usr/local"
bash "$(dirname "$0")/check_tree.sh" "$work/root/usr" "$source_dir"
