#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The developer commands:
#   tools/dev.sh run   install what is missing, build the release, start the mascot
#   tools/dev.sh test  install what is missing, build and run every test
#   tools/dev.sh packages  only install what test needs
#   tools/dev.sh windows   install what is missing, build her for 64-bit Windows:
#                          the zip and the installer in build/windows/ (tools/windows.sh)
#   tools/dev.sh windows-test  the same, and run that build's tests under wine
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

# The packages of Debian 12, 13 and testing; the README says why each is
# there. Where a name differs between releases, the one this system's apt
# offers is chosen below.
run_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev libwayland-dev fonts-ipafont-gothic)
test_packages=(qt6-svg-dev libgtest-dev libbenchmark-dev clang
               xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
               desktop-file-utils appstream dpkg-dev lintian reuse file
               weston qt6-wayland tzdata at-spi2-core python3-pyatspi dbus-daemon dbus-bin openbox wmctrl clang-format
               orca speech-dispatcher)
# Cross-building for Windows: Qt from Debian's source, the compilers,
# GoogleTest's sources, wine to test with and NSIS for the installer.
windows_packages=(qt6-base-dev-tools dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  googletest wine wine64 nsis zip unzip reuse xvfb xauth xdotool imagemagick)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
updated=
apt_update() {
    [ -n "$updated" ] && return 0
    "${sudo[@]}" apt-get update -qq
    updated=1
}
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# The release's own names for what the tests need beyond the common list,
# by what its apt offers.
release_test_packages() {
    local offered clang_version
    offered=$(apt-cache show --no-all-versions clang qt6-svg-plugins appstream-util 2>/dev/null \
        | grep -E '^(Package|Depends):' || true)
    # The sanitizer and libFuzzer runtimes of the clang that `clang` is on
    # this release (14 on Debian 12, 19 on 13, 21 on testing).
    clang_version=$(awk '/^Package:/ { p = $2 } p == "clang" && /^Depends:/ { print; exit }' <<<"$offered" \
        | grep -oE '[ ,]clang-[0-9]+' | head -n1 | grep -oE '[0-9]+' || true)
    [ -n "$clang_version" ] || { echo "dev.sh: apt offers no clang" >&2; exit 1; }
    echo "libclang-rt-$clang_version-dev"
    # Debian 13 moved Qt's SVG image plug-in, which reads the scalable icon,
    # into a package of its own; the second AppStream validator is gone
    # after Debian 13.
    grep -oE '^Package: (qt6-svg-plugins|appstream-util)$' <<<"$offered" | cut -d' ' -f2 || true
}

install_missing() {
    local missing=()
    for p in "$@"; do
        installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "dev.sh: installing ${missing[*]}"
    apt_update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_test_packages() {
    # A system that has never read apt's index (a fresh minimal one) reads it
    # before it is asked what the release offers.
    compgen -G '/var/lib/apt/lists/*_Packages' >/dev/null || apt_update
    local extra
    extra=$(release_test_packages)
    # one name a line, split here on purpose
    install_missing "${run_packages[@]}" "${test_packages[@]}" $extra
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$(nproc)"
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build release
    exec build/release/startup/fumori
    ;;
packages)
    install_test_packages
    ;;
test)
    install_test_packages
    echo "== format"
    # Every C++ file as .clang-format lays it out; a difference fails here,
    # before anything is built.
    find bench clock dialog form logic qtlayout startup support tests timing tools -name '*.cpp' -o -name '*.h' \
        | xargs clang-format --dry-run --Werror
    # the plain build, the same tests under the sanitizers, a short fuzzing run
    for preset in test asan fuzz; do
        echo "== $preset"
        build "$preset"
        ctest --preset "$preset"
    done
    ;;
windows | windows-test)
    install_missing "${run_packages[@]}" "${windows_packages[@]}"
    if [ "$1" = windows ]; then exec tools/windows.sh build; else exec tools/windows.sh test; fi
    ;;
*)
    echo "usage: tools/dev.sh run|test|packages|windows|windows-test" >&2
    exit 2
    ;;
esac
