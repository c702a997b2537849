# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Sourced by the test scripts that need an X server of their own; the caller
# defines fail.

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
