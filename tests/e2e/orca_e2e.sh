#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The real program with the real screen reader: Debian's Orca, speaking
# through speech-dispatcher's dummy module, on a session bus, X server and
# home of the test's own. What Orca says is read from its debug file;
# orca_checks.py drives her with the keyboard and checks it, row by row.
# Usage: orca_e2e.sh FUMORI OUT_DIR FRAMES_DIR
. "$(dirname "$0")/lib.sh"
e2e_own_bus "$0" "$@"
e2e_setup orca "$1" "$2"
frames=$3
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
# Debian's python3, which Orca's modules are for, whatever comes first on the PATH.
python=/usr/bin/python3

e2e_start_x
# Nothing of the caller's: Orca and speech-dispatcher read their settings
# from this home, and keep their sockets in this test's runtime folder.
home=$work/home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca"
chmod 700 "$XDG_RUNTIME_DIR"
# The dummy module speaks nothing; libao's null driver takes its sound.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
echo default_driver=null >"$home/.libao"
# Orca runs this file as it starts. Its debug file is written in blocks;
# line by line, the test reads each word as soon as Orca says it.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# The accessibility bus starts on demand, from the session bus: it must know
# this X server, runtime folder and home.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

# Orca refuses to start while another of the same user runs anywhere on the
# machine, such as the one of a run of this test that is just ending. Waited
# for first: nothing of this test's runs yet that a failed wait would leave.
other_orca() { pgrep -u "$(id -u)" -x orca >/dev/null; }
wait_until "another Orca of this user still runs after 60 s" 60 eval '! other_orca'

# From here on, whatever fails, Orca and speech-dispatcher (with its module)
# end with the test, and Orca is gone before it ends, so that the next run's
# Orca may start.
orca_pid=
cleanup_orca() {
    stop_children
    [ -z "$orca_pid" ] || await 10 eval '! kill -0 "$orca_pid" 2>/dev/null' || kill -9 "$orca_pid" 2>/dev/null || true
    e2e_cleanup
}
trap cleanup_orca EXIT

speech-dispatcher --run-single --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" --timeout 0 \
    >"$shots/speech-dispatcher.log" 2>&1 &
stop_with_script $!
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
wait_until "speech-dispatcher made no socket in 30 s" 30 test -S "$socket"

debug=$shots/orca.debug
orca --debug-file="$debug" >"$shots/orca.log" 2>&1 &
orca_pid=$!
stop_with_script "$orca_pid"
orca_up() {
    kill -0 "$orca_pid" 2>/dev/null || { cat "$shots/orca.log" >&2; fail "orca exited at start"; }
    grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$debug" 2>/dev/null
}
wait_until "orca said nothing in 60 s" 60 orca_up
# Its words go to speech-dispatcher, not only to the debug file.
grep -aq "SPEECH DISPATCHER: Speaking" "$debug" || fail "orca does not speak through speech-dispatcher"

# Qt speaks to AT-SPI by itself once a screen reader is on, as for a user.
export shots work frames
e2e_python "$(dirname "$0")/orca_checks.py" "$fumori" "$debug" "$(dirname "$0")/lib.sh"
