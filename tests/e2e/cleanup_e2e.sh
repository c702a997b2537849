#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The test scripts stop what they start, however they end: a script on
# lib.sh starts her on an X server of its own, a second server, and a
# process it keeps no pid of, and then fails a check or is stopped with
# SIGTERM while it waits: within a few seconds none of what it started may
# run. Killed alone with SIGKILL, as nothing can trap, its X servers and she
# still end (CTest, which kills a test past its timeout so, kills what is
# below it as well).
# Usage: cleanup_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup cleanup "$1" "$2"

cat >"$work/script.sh" <<END
. "$(dirname "$0")/lib.sh"
e2e_setup cleanup_script "$fumori" "$2"
e2e_start_x
e2e_start_fumori
mkdir "\$work/second"
start_xvfb "\$work/second" -screen 0 640x480x24
sleep 300 &
echo "\$! \$fumori_pid \$server_pid \$xvfb_pid" >"$work/pids"
case \$1 in
fail) fail "a check that fails" ;;
*) wait ;;
esac
END

# ends ENDING: the script is run and ended so; what it started must stop.
ends() {
    rm -f "$work/pids"
    bash "$work/script.sh" "$1" 2>"$work/script.log" &
    local script=$!
    wait_until "$1: the script started nothing in 20 s" 20 test -s "$work/pids"
    local started
    read -ra started <"$work/pids"
    case $1 in
    sigterm) kill -TERM "$script" ;;
    sigkill)
        kill -KILL "$script"
        # What has a pid in no variable of the script is below it alone.
        kill "${started[0]}"
        ;;
    esac
    wait "$script" 2>/dev/null || true
    left() { for pid in "${started[@]}"; do ! kill -0 "$pid" 2>/dev/null || return 0; done; return 1; }
    await 5 eval '! left' || {
        ps -o pid,args -p "$(IFS=,; echo "${started[*]}")" >&2
        fail "$1: still running 5 s after the script ended"
    }
    echo "ok: $1"
}
ends fail
ends sigterm
ends sigkill
