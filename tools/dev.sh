#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The two developer commands:
#   tools/dev.sh run   install what is missing, build the release, start the mascot
#   tools/dev.sh test  install what is missing, build and run every test
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

# Debian 12 packages; the README says why each is there.
run_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev fonts-ipafont-gothic)
test_packages=(qt6-svg-dev libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
               desktop-file-utils appstream appstream-util dpkg-dev lintian reuse file
               weston qt6-wayland tzdata at-spi2-core python3-pyatspi dbus-daemon dbus-bin openbox wmctrl clang-format
               orca speech-dispatcher)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "dev.sh: installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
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
*)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
