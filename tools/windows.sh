#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Her build for 64-bit Windows, from Debian 12 (called by tools/dev.sh,
# which installs the packages it needs first):
#   tools/windows.sh qt      print the prefix of the cross-built Qt, building it once
#   tools/windows.sh qt-prefix   print where that Qt is or will be, building nothing
#   tools/windows.sh build   the zip and the installer under build/windows/
#   tools/windows.sh test    the test build and the zip's end-to-end run under wine
#
# Debian has no Qt for mingw-w64, so Qt's base module is built here from
# Debian's own source package, once, and kept in a cache on the machine
# keyed by the source version and the configure line: a change of either
# builds it again beside the old one.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

cache=${FUMORI_CACHE:-/var/cache/fumori}
jobs=${FUMORI_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs deb-src entries. They are added only where missing,
# for the very archives the machine already installs from, so the source
# is the one Debian built the installed Qt from.
ensure_deb_src() {
    if apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        return 0
    fi
    local f out=/etc/apt/sources.list.d/fumori-deb-src.sources
    echo "windows.sh: adding deb-src entries for the machine's apt sources in $out"
    {
        echo "# Added by fumori's tools/windows.sh: the sources of the archives below, for apt-get source."
        for f in /etc/apt/sources.list.d/*.sources; do
            [ "$f" = "$out" ] && continue
            # Each deb822 stanza of binary packages, once more for their sources.
            awk 'BEGIN { RS = ""; ORS = "\n\n" }
                 /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && !/deb-src/ {
                     sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
        done
    } | as_root tee "$out.tmp" >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | as_root tee /etc/apt/sources.list.d/fumori-deb-src.list >/dev/null
    fi
    as_root mv "$out.tmp" "$out"
    as_root apt-get update -qq
}

qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# What Qt is configured with. She needs Core, Gui and Widgets, the tests
# Test, and the picture generator's build Xml; the windows platform plugin
# and the offscreen one for the tests. Everything else is off to keep the
# build short: no OpenGL, Direct2D, JPEG, SQL, network, D-Bus or printing
# (the windows plugin draws with GDI, the pictures are BMP). Debian's source
# leaves out the tablet (wintab) headers, so the tablet events go too. Qt
# 6.4 cannot link its windows plugin with DirectWrite 3 but without
# Direct2D; its default font database is GDI's anyway.
qt_configure_args() {
    local prefix=$1
    echo -prefix "$prefix" -release -shared -xplatform win32-g++ -qt-host-path /usr \
        -nomake examples -nomake tests \
        -no-opengl -no-feature-vulkan -no-dbus -no-feature-sql -no-feature-network \
        -no-feature-printsupport -no-feature-concurrent -no-feature-tabletevent -no-feature-direct2d \
        -no-feature-directwrite3 \
        -no-feature-testlib_selfcover \
        -no-libjpeg -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
        -- -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

qt_key() {
    local args
    args=$(qt_configure_args PREFIX)
    args=${args//"$top"/.}
    # The toolchain file is part of the configure line in substance.
    printf '%s\n%s\n%s\n' "$(qt_version)" "$args" "$(cat "$top/cmake/mingw-w64-x86_64.cmake")" \
        | sha256sum | cut -c1-12
}

qt_prefix() {
    echo "$cache/qt-mingw/$(qt_version | tr -c 'A-Za-z0-9.\n' _)-$(qt_key)"
}

build_qt() {
    local prefix
    prefix=$(qt_prefix)
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi
    ensure_deb_src
    local work="$cache/qt-mingw/work-$(basename "$prefix")"
    as_root mkdir -p "$cache/qt-mingw"
    as_root rm -rf "$work" "$prefix"
    as_root mkdir -p "$work"
    as_root chown "$(id -u):$(id -g)" "$work" "$cache/qt-mingw"
    (
        cd "$work"
        echo "windows.sh: fetching Debian's source of qt6-base $(qt_version)" >&2
        apt-get source -qq "qt6-base=$(qt_version)" >&2
        local src
        src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
        mkdir build
        cd build
        echo "windows.sh: configuring Qt for x86_64-w64-mingw32 into $prefix" >&2
        # shellcheck disable=SC2046
        "../$src/configure" $(qt_configure_args "$prefix") >configure.log 2>&1 \
            || { tail -40 configure.log >&2; exit 1; }
        echo "windows.sh: building Qt with $jobs jobs (long, once per machine)" >&2
        cmake --build . --parallel "$jobs" >build.log 2>&1 || { tail -40 build.log >&2; exit 1; }
        # Stripped: she is shipped with these DLLs, and no user needs their symbols.
        cmake --install . --strip >install.log 2>&1 || { tail -40 install.log >&2; exit 1; }
        local args
        args=$(qt_configure_args "$prefix")
        printf '%s\n' "qt6-base $(qt_version)" "configure ${args//"$top"/.}" >"$prefix/fumori-qt-source.txt"
    ) >&2
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}

# Her cross build with warnings as errors, then the zip and the installer.
build_fumori() {
    FUMORI_WINDOWS_QT=$(build_qt)
    export FUMORI_WINDOWS_QT
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$jobs"
    (cd build/windows && cpack -C Release -G "ZIP;NSIS" >cpack.log) || { cat build/windows/cpack.log >&2; exit 1; }
    check_package build/windows/fumori-*-windows-x86_64.zip
    ls -l build/windows/fumori-*-windows-x86_64.{zip,exe}
}

# Every DLL a file of the zip imports from outside Windows (Qt's, the
# MinGW runtime's: the lib*.dll and Qt6*.dll) is in the zip: a missing one
# shows on a real Windows only, as a box naming it.
check_package() {
    local dir missing=()
    dir=$(mktemp -d)
    unzip -q "$1" -d "$dir"
    while read -r dll; do
        find "$dir" -iname "$dll" | grep -q . || missing+=("$dll")
    done < <(find "$dir" -iname '*.exe' -o -iname '*.dll' | while read -r f; do
        x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'
    done | grep -iE '^(lib|qt6)' | sort -u)
    rm -rf "$dir"
    [ ${#missing[@]} -eq 0 ] || { echo "windows.sh: the zip lacks ${missing[*]}" >&2; exit 1; }
}

# The test build's tests under wine, then the zip and the installer on an X
# server of their own. wine's programs need an X server for the windows
# platform; the offscreen ones run there too.
test_fumori() {
    build_fumori
    # No Mono, no Gecko, and no menu builder copying Start-menu entries into
    # this machine's menus; the freedesktop folders wine makes stay with the
    # prefix, not in the home.
    export WINEPREFIX=$top/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=,winemenubuilder.exe=d
    export XDG_CONFIG_HOME=$WINEPREFIX/xdg/config XDG_DATA_HOME=$WINEPREFIX/xdg/data
    # Made once, before the tests that share it start at once; the menu
    # builder is kept off in its registry too, as not every program wine
    # starts is given WINEDLLOVERRIDES.
    if [ ! -d "$WINEPREFIX" ]; then
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null 2>&1
        wineserver -w
    fi
    fail() { echo "windows.sh: $*" >&2; exit 1; }
    . tests/xvfb.sh
    xvfb_dir=$(mktemp -d)
    start_xvfb "$xvfb_dir" -screen 0 1024x768x24
    # The processes wine starts for a prefix (its server, its services and
    # the desktop's window) keep the output of the program that started
    # them, and live while any program of the prefix runs. Started by a
    # test, they would hold that test's pipe open until the last test ended,
    # and CTest waits for the pipe: a test of a second timed out so. They
    # are started here once, on no pipe, and kept until the tests are done;
    # asking for the desktop's window brings up all of them.
    wineserver -p </dev/null >/dev/null 2>&1
    trap 'wineserver -k 2>/dev/null || true; kill "$xvfb_pid"; rm -rf "$xvfb_dir"' EXIT
    wine rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
    ctest --preset windows
}

case "${1:-}" in
qt)
    build_qt
    ;;
qt-prefix)
    qt_prefix
    ;;
build)
    build_fumori
    ;;
test)
    test_fumori
    ;;
*)
    echo "usage: tools/windows.sh qt|build|test" >&2
    exit 2
    ;;
esac
