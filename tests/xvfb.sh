# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Sourced by the test scripts that need an X server of their own; the caller
# defines fail.

# A loaded machine can take seconds over what an idle one does at once, so
# nothing waits a fixed time for something to happen: it looks until it has.
# await SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, false once SECONDS have passed without;
# wait_until WHAT SECONDS COMMAND...: the same, and the test fails, saying
# WHAT did not happen.
await() {
    # Microseconds, whatever the locale's decimal sign.
    local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$end" ] || return 1
        sleep 0.1
    done
}
wait_until() {
    local what=$1
    shift
    await "$@" || fail "$what"
}

# What a test script starts ends with it. Its EXIT trap, which runs on a
# failed check and on SIGTERM or SIGINT too, calls stop_children: every
# process the script started that still runs is ended, whether or not the
# script got as far as noting its pid. Only SIGKILL skips the trap: CTest
# kills a test that outlives its timeout so, with the processes below it,
# but a process whose parent has gone is no longer below it. So each process
# that would outlive the script (an X server, a speech server) also gets a
# watchdog apart from the script's tree, which ends it once the script is
# gone, however it went.
stop_children() { pkill -TERM -P $$ 2>/dev/null || true; }

# stop_with_script PID...: ends each PID once this script has ended, even by
# SIGKILL; a pid used again by another process meanwhile is left alone.
stop_with_script() {
    local pid started
    for pid; do
        started=$(cut -d' ' -f22 "/proc/$pid/stat" 2>/dev/null) || continue
        # Started from a subshell that ends at once: the watchdog is nobody's
        # child in the script's tree, so a kill of that tree leaves it be.
        (setsid sh -c 'while kill -0 "$1" 2>/dev/null; do sleep 0.2; done
            [ "$(cut -d" " -f22 "/proc/$2/stat" 2>/dev/null)" = "$3" ] && kill "$2" 2>/dev/null' \
            watchdog "$$" "$pid" "$started" </dev/null >/dev/null 2>&1 &)
    done
}

# start_xvfb DIR [XVFB_ARGS...]: a fresh X server on the first free display,
# which it reports through -displayfd; sets xvfb_pid and exports DISPLAY. It
# never resets: a program started while it resets after the last client left
# would find no display, which a loaded machine makes likely.
start_xvfb() {
    local dir=$1
    shift
    Xvfb -displayfd 3 -noreset "$@" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    stop_with_script "$xvfb_pid"
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    [ -s "$dir/display" ] || { cat "$dir/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=:$(cat "$dir/display")
}

# pixels_differing A B: how many pixels of pictures A and B differ in any
# channel; a line of text that no test reads as a number when they cannot be
# compared. Not `compare -metric AE`, whose figure ImageMagick 7.1.2 gives as
# a weighted sum with a fraction after it ("3.78824 (0.000227645)" for 278
# pixels), no longer a count.
pixels_differing() {
    local a b
    a=$(identify -format '%wx%h' "$1" 2>&1) b=$(identify -format '%wx%h' "$2" 2>&1) || true
    if [ "$a" != "$b" ]; then
        echo "not comparable: $1 is $a, $2 is $b"
        return 0
    fi
    convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max -threshold 0 \
        -format '%[fx:round(mean * w * h)]\n' info:
}
