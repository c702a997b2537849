#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# A close request for her window ends her with code 0 within a second,
# whatever is open: with the version dialog open, sent as a close box would
# with no window manager, and through openbox (wmctrl -c); and, with nothing
# open, through openbox, where the toolkit's own close ends her. Her window
# destroyed by another program ends her with code 1 and one line, whatever
# is open.
# Usage: close_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup close "$1" "$2"
for tool in wmctrl openbox; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
e2e_start_x

# closed_by LABEL COMMAND...: COMMAND asks for her window to close; she must
# be gone within a second, with code 0.
closed_by() {
    local label=$1
    shift
    "$@" || fail "$label: $* failed"
    await 1 eval '! running' || fail "$label: still running a second after the close request"
    wait_exit 1
    [ "$exit_code" -eq 0 ] || fail "$label: exit code $exit_code"
    echo "ok: $label"
}

e2e_start_fumori
open_version_dialog
closed_by "no window manager, the dialog open" "${WM_MESSAGE:?the path of wm_message}" delete "$window"

e2e_start_openbox
# managed: openbox lists her among its windows.
managed() { wmctrl -l | grep -qi "^$(printf '0x%08x' "$window") "; }

e2e_start_fumori
wait_until "openbox does not list her window" 5 managed
open_version_dialog
settled
closed_by "openbox, the dialog open" wmctrl -i -c "$window"

e2e_start_fumori
wait_until "openbox does not list her window" 5 managed
settled
closed_by "openbox, nothing open" wmctrl -i -c "$window"

# destroyed LABEL [OPEN...]: with OPEN done first, another client destroys
# her window (xdotool windowclose asks nothing, as a close request would):
# she must be gone within a second, with code 1 and one line saying so, as
# when the X server goes away.
destroyed() {
    local label=$1
    shift
    e2e_start_fumori
    settled
    "$@"
    xdotool windowclose "$window" || fail "$label: xdotool windowclose failed"
    await 1 eval '! running' || fail "$label: still running a second after her window was destroyed"
    wait_exit 1
    [ "$exit_code" -eq 1 ] || fail "$label: exit code $exit_code"
    local out
    out=$(cat "$shots/fumori.stderr")
    [ "$(wc -l <"$shots/fumori.stderr")" -eq 1 ] || fail "$label: not one line: $out"
    case $out in
    "fumori: her window was destroyed by another program"*) ;;
    *) fail "$label: unclear message: $out" ;;
    esac
    echo "ok: $label"
}
open_menu() { xdotool mousemove --window "$window" 60 60 click 3; wait_menu "right-click"; }
destroyed "destroyed, nothing open"
destroyed "destroyed, the dialog open" open_version_dialog
destroyed "destroyed, the menu open" open_menu
