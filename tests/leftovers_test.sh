#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Run after every other test, passed or failed: nothing the suite started
# still runs. A process is the suite's when it runs in the build tree (the
# folder CTest starts each test in, which an X server or a speech server
# keeps) or names the build tree or the test scripts on its command line,
# as an argument of its own: another checkout's /root/fumori/tests/x.cpp
# is not this suite's /fumori/tests/.
# Usage: leftovers_test.sh BUILD_DIR SOURCE_DIR
set -eu
build_dir=$1
scripts=$2/tests/
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/xvfb.sh"

# This script and the CTest that runs it are the suite's too.
ancestors=" "
pid=$$
while [ "$pid" -gt 1 ]; do
    ancestors+="$pid "
    pid=$(cut -d' ' -f4 "/proc/$pid/stat" 2>/dev/null) || break
done

left=()
look() {
    left=()
    local dir pid cwd args
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        case $ancestors in *" $pid "*) continue ;; esac
        cwd=$(readlink "$dir/cwd" 2>/dev/null) || continue
        args=$(tr '\0' ' ' <"$dir/cmdline" 2>/dev/null) || continue
        [ -n "$args" ] || continue # a zombie, waiting for its parent
        case "$cwd/ $args" in
        "$build_dir"/* | *" $build_dir"/* | *" $scripts"*) left+=("$pid $args") ;;
        esac
    done
    [ ${#left[@]} -eq 0 ]
}
# Watchdogs and servers asked to stop take a moment.
await 10 look || fail "left running by the suite: $(printf '\n  %s' "${left[@]}")"
echo "ok: nothing of the suite runs"
