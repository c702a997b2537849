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
for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

[ -x "$prefix/bin/fumori" ] || fail "no executable $prefix/bin/fumori"

desktop=$prefix/share/applications/fumori.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(key Exec | cut -d' ' -f1)" ] || fail "Exec=$(key Exec) is not the installed program"
# Qt names the X window class after the executable; a mismatch gives a second
# task bar entry with no icon.
[ "$(key StartupWMClass)" = fumori ] || fail "StartupWMClass=$(key StartupWMClass), the window's class is fumori"
[ -n "$(key 'Name\[en\]')" ] && [ -n "$(key 'Comment\[en\]')" ] || fail "no English Name/Comment"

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
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli rejects ${metainfo[0]}"
grep -q '<launchable type="desktop-id">fumori.desktop</launchable>' "${metainfo[0]}" \
    || fail "the metainfo does not launch fumori.desktop"
grep -q '<release version=' "${metainfo[0]}" || fail "the metainfo has no release"
# Software centres show the screenshot the metainfo points at; it is the one in docs/.
grep -q 'docs/screenshot.png</image>' "${metainfo[0]}" || fail "the metainfo names no docs/screenshot.png"
[ -f "$source_dir/docs/screenshot.png" ] || fail "the metainfo points at docs/screenshot.png, which does not exist"
echo "ok: $prefix"
