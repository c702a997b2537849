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
# The Qt libraries by the packages that hold them here: their names change
# between releases (libqt6core6 on Debian 12, libqt6core6t64 on 13).
owner() {
    dpkg-query -S "*/$1" 2>/dev/null | head -n1 | cut -d: -f1 | grep . || fail "no installed package holds $1"
}
names=(fonts-ipafont-gothic)
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    name=$(owner "$library")
    names+=("$name")
done
for name in "${names[@]}"; do
    # a whole name in the comma-separated list, with or without a version
    echo ", $depends," | grep -Eq "[ ,]$name([ ,(]|$)" || fail "Depends lacks $name"
done

# The distribution's checker, at its most particular, has nothing to say:
# no error, no warning, not even a hint (the test build is optimised as the
# release is, so its strings are stored as in the package users get, where
# the spelling check reads them). A build without the hardening may
# hear only that its hardening flags are missing. (--allow-root silences
# lintian's own warning where the tests run as root.)
command -v lintian >/dev/null || fail "lintian is not installed"
lintian --pedantic --display-info --allow-root --fail-on none "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian failed"; }
said=$(cat "$work/lintian.log")
[ "${FUMORI_EXPECT_HARDENING:-}" = 1 ] || said=$(grep -v ': hardening-' <<<"$said" || true)
[ -z "$said" ] || { cat "$work/lintian.log"; fail "lintian has something to say"; }

# Without dpkg-shlibdeps the package would name no library at all: the
# package build stops and says what to install, and writes nothing.
mkdir "$work/path"
IFS=: read -ra path_dirs <<<"$PATH"
for dir in "${path_dirs[@]}"; do
    [ -d "$dir" ] && cp -sn "$dir"/* "$work/path/" 2>/dev/null || true
done
rm -f "$work/path/dpkg-shlibdeps"
if PATH=$work/path cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/bare" >"$work/bare.log" 2>&1; then
    cat "$work/bare.log"
    fail "cpack wrote a package without dpkg-shlibdeps"
fi
grep -q 'dpkg-dev' "$work/bare.log" || { cat "$work/bare.log"; fail "cpack failed without naming dpkg-dev"; }
bare=("$work"/bare/*.deb)
[ ${#bare[@]} -eq 0 ] || fail "cpack left ${bare[*]} behind"

dpkg-deb -x "$deb" "$work/root"
[ -f "$work/root/usr/share/doc/fumori/copyright" ] || fail "no copyright file"
python3 "$(dirname "$0")/copyright_test.py" "$work/root/usr/share/doc/fumori/copyright" "$source_dir"
[ ! -e "$work/root/usr/local" ] || fail "the package installs into /usr/local"
bash "$(dirname "$0")/check_tree.sh" "$work/root/usr" "$source_dir"
