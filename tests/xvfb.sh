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

# start_xvfb DIR [XVFB_ARGS...]: a fresh X server on the first free display,
# which it reports through -displayfd; sets xvfb_pid and exports DISPLAY. It
# never resets: a program started while it resets after the last client left
# would find no display, which a loaded machine makes likely.
start_xvfb() {
    local dir=$1
    shift
    Xvfb -displayfd 3 -noreset "$@" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    [ -s "$dir/display" ] || { cat "$dir/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=:$(cat "$dir/display")
}

# pixels_differing A B: how many pixels of pictures A and B differ, as a
# whole number. ImageMagick 6 prints the count alone; 7 follows it with the
# fraction of the picture, and may count part of a pixel ("148.728
# (0.0720582)"): a part counts as a whole one. An error is printed as it
# came, which no test reads as a number.
pixels_differing() {
    compare -metric AE "$1" "$2" null: 2>&1 | awk '
        NR > 1 { next }
        $1 !~ /^[0-9.]+(e[+-]?[0-9]+)?$/ { print; next }
        { n = $1 + 0; print (n > int(n)) ? int(n) + 1 : int(n) }' || true
}
