#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Checks an installed fumori below PREFIX (/usr of an unpacked .deb, or an
# install prefix): the program, its desktop entry, its icons and its AppStream
# data, each as a desktop and a software centre would read it.
# Usage: check_tree.sh PREFIX SOURCE_DIR
set -eu
prefix=$1
source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli identify man; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
# The second AppStream validator is gone after Debian 13; where the release
# still has it, it must be there.
appstream_util=1
if ! command -v appstream-util >/dev/null; then
    [ -z "$(apt-cache show --no-all-versions appstream-util 2>/dev/null)" ] || fail "appstream-util is not installed"
    appstream_util=
    echo "this release has no appstream-util; appstreamcli alone validates the metainfo"
fi

[ -x "$prefix/bin/fumori" ] || fail "no executable $prefix/bin/fumori"

desktop=$prefix/share/applications/fumori.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(key Exec | cut -d' ' -f1)" ] || fail "Exec=$(key Exec) is not the installed program"
# Qt names the X window class after the executable; a mismatch gives a second
# task bar entry with no icon.
[ "$(key StartupWMClass)" = fumori ] || fail "StartupWMClass=$(key StartupWMClass), the window's class is fumori"
# The untranslated keys are English, as every locale without a translation
# (C included) shows them; Japanese desktops get her Japanese name.
[ "$(key Name)" = "Fumori-chan '99" ] || fail "Name=$(key Name)"
[ "$(key 'Name\[ja\]')" = "ふもりちゃん　'99" ] || fail "Name[ja]=$(key 'Name\[ja\]')"
for field in Comment GenericName; do
    key "$field" | grep -q '^[ -~]*$' || fail "$field is not English: $(key "$field")"
    [ -n "$(key "$field\[ja\]")" ] || fail "no $field[ja]"
done

icon=$(key Icon)
shopt -s nullglob
icons=("$prefix"/share/icons/hicolor/*/apps/"$icon".png)
[ ${#icons[@]} -gt 0 ] || fail "Icon=$icon, but no hicolor icon of that name is installed"
for file in "${icons[@]}"; do
    dir=$(basename "$(dirname "$(dirname "$file")")")
    size=$(identify -format '%wx%h' "$file")
    [ "$size" = "$dir" ] || fail "$file is $size, its folder says $dir"
done
# Every size the artwork has must reach the user.
for file in "$source_dir"/assets/icons/hicolor/*/apps/fumori.*; do
    installed=$prefix/share/icons/hicolor/${file#"$source_dir"/assets/icons/hicolor/}
    [ -f "$installed" ] || fail "$file is not installed"
done

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] || fail "expected one metainfo file, found ${#metainfo[@]}"
# Both validators a distribution runs, neither with more to say than hints.
verdict=$(appstreamcli validate --pedantic --no-net "${metainfo[0]}" 2>&1) || true
echo "$verdict"
grep -q 'Validation was successful' <<<"$verdict" && ! grep -qE '^[EW]: ' <<<"$verdict" \
    || fail "appstreamcli finds fault with ${metainfo[0]}"
# appstream-util's development ended before AppStream 1.0 named the developer
# in an element of its own; it reads the older spelling, which appstreamcli
# 1.0 deprecates, in a copy. Everything else it checks on the file as
# installed.
if [ -n "$appstream_util" ]; then
    older=$(mktemp -d)
    sed -e '/<developer id=/,/<\/developer>/{s:.*<name>\(.*\)</name>.*:  <developer_name>\1</developer_name>:p;d}' \
        "${metainfo[0]}" >"$older/$(basename "${metainfo[0]}")"
    grep -q '<developer_name>The fumori developers</developer_name>' "$older"/*.xml \
        || fail "the metainfo names no developer"
    appstream-util validate-strict --nonet "$older"/*.xml || fail "appstream-util rejects ${metainfo[0]}"
    rm -rf "$older"
fi
grep -q '<project_license>MIT AND CC-BY-4.0</project_license>' "${metainfo[0]}" || fail "the metainfo names no project licence"
grep -q '<launchable type="desktop-id">fumori.desktop</launchable>' "${metainfo[0]}" \
    || fail "the metainfo does not launch fumori.desktop"
grep -q '<release version=' "${metainfo[0]}" || fail "the metainfo has no release"
# Software centres show the screenshot the metainfo points at; it is the one in docs/.
grep -q 'docs/screenshot.png</image>' "${metainfo[0]}" || fail "the metainfo names no docs/screenshot.png"
[ -f "$source_dir/docs/screenshot.png" ] || fail "the metainfo points at docs/screenshot.png, which does not exist"

# Her manual page, compressed, and without a word for man's warnings.
page=$prefix/share/man/man1/fumori.1.gz
[ -f "$page" ] || fail "no manual page $page"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
for doc in copyright changelog.gz; do
    [ -f "$prefix/share/doc/fumori/$doc" ] || fail "no $prefix/share/doc/fumori/$doc"
done
echo "ok: $prefix"
