#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# A few hundred random actions on the real program, as an impatient user
# would: right clicks, menu choices by keyboard, Escape on an open menu, drags
# of every size and off the screen's edge, clicks on the hotspot, the version
# dialog closed by OK and by a close request, bursts of repeats. Afterwards
# she must still be there, 131 x 131 in her frame, blinking, with her memory settled, and
# end cleanly from her own menu (where a sanitizer has its say).
# Usage: soak.sh FUMORI OUT_DIR WM_MESSAGE [SEED [ACTIONS [SECONDS [BOUND_KB [RSS_LOG]]]]]
# BOUND_KB is how far RSS may grow over the second half (1024 kB unless
# told); RSS_LOG, if given, gets the action count, the seconds and RSS in kB
# every hundred actions.
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup soak "$1" "$2"
WM_MESSAGE=$3
seed=${4:-19990813}
actions=${5:-400}
seconds=${6:-80}
bound_kb=${7:-1024}
rss_log=${8:-}
echo "soak: seed $seed, $actions actions within $seconds s"
RANDOM=$seed

sanitized=0
if ldd "$fumori" 2>/dev/null | grep -q 'libasan\|libubsan' || nm -D "$fumori" 2>/dev/null | grep -q __asan_init; then
    sanitized=1
fi

e2e_start_x
e2e_start_fumori
screen_w=1024
screen_h=768

rss_kb() { awk '/^VmRSS/ { print $2 }' /proc/"$fumori_pid"/status; }
alive() { kill -0 "$fumori_pid" 2>/dev/null || { cat "$shots/fumori.stderr" >&2; fail "fumori died after $done_actions actions"; }; }
geometry() { xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ { print $2 }'; }
position() { xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Position/ { print $2 }'; }
rand() { echo $((RANDOM % $1)); }
nap() { sleep "$(printf '0.%02d' $((RANDOM % $1 + 1)))"; } # up to $1 hundredths of a second

dialogs() { xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' 2>/dev/null || true; }

# Closes whatever dialog is up, one way or the other. A key typed before the
# dialog has the focus is lost, as it would be for a user, who presses again.
close_dialogs() {
    local d way
    for _ in $(seq 40); do
        if [ -n "$(dialogs)" ]; then break; fi
        sleep 0.05
    done
    for d in $(dialogs); do
        way=${1:-$(rand 2)}
        for attempt in 1 2 3; do
            if [ "$way" -eq 0 ]; then
                xdotool key Return     # OK has the focus
            else
                "$WM_MESSAGE" delete "$d" # what a close box sends
            fi
            for _ in $(seq 20); do
                if ! dialogs | grep -qx "$d"; then break 2; fi
                sleep 0.05
            done
            [ "$attempt" -lt 3 ] || fail "the version dialog did not close ($([ "$way" -eq 0 ] && echo OK || echo close request))"
        done
        if [ "$way" -eq 0 ]; then closed_by_ok=$((closed_by_ok + 1)); else closed_by_request=$((closed_by_request + 1)); fi
    done
}

# Down presses from the top of the menu to each item, 終了 left out.
items=(1 2 3 4 5 6)
menu() {
    xdotool mousemove --window "$window" $(($(rand 129))) $(($(rand 129))) click 3
    # Typed before it has mapped, the keys would go to her window instead.
    # None at all: the click closed a menu a burst left open.
    # A right click on a text or on the hotspot opens no menu, so wait a
    # second at most: a menu a loaded machine maps later is closed by the
    # next click outside it.
    await_menu 10 || return 0
    case $(rand 4) in
    0) xdotool key Escape ;;
    *)
        local downs=${items[$(rand ${#items[@]})]}
        xdotool key --delay 20 $(printf 'Down %.0s' $(seq "$downs")) Return
        if [ "$downs" -eq 6 ]; then close_dialogs; fi
        ;;
    esac
}

drag() {
    local px py tx ty
    px=$(rand 129); py=$(rand 129)
    case $(rand 4) in
    0) tx=0; ty=$(rand $screen_h) ;;                       # to the left edge
    1) tx=$((screen_w - 1)); ty=$((screen_h - 1)) ;;        # to the far corner
    2) tx=$(rand $screen_w); ty=$(rand $screen_h) ;;        # anywhere
    *) tx=-1 ;;                                             # a twitch, down to none
    esac
    xdotool mousemove --window "$window" "$px" "$py" mousedown 1
    if [ "$tx" -lt 0 ]; then
        xdotool mousemove_relative -- $(($(rand 7) - 3)) $(($(rand 7) - 3))
    else
        xdotool mousemove "$tx" "$ty"
    fi
    xdotool mouseup 1
}

# Image6 is x 32 ... 96, y 104 ... 128 of the client area, inside the frame.
hotspot() { xdotool mousemove --window "$window" $((1 + 32 + $(rand 65))) $((1 + 104 + $(rand 25))) click 1; }

# Bursts: the same thing again and again without waiting.
burst() {
    case $(rand 3) in
    0) for _ in 1 2 3 4; do hotspot; done ;;
    1) xdotool mousemove --window "$window" 60 30 click 3 click 3 key Escape key Escape ;;
    *) for _ in 1 2 3; do menu; done ;;
    esac
}

# A user cannot lose her: a window mostly off the screen is put back, as a
# window manager would.
keep_on_screen() {
    local at x y
    at=$(position); x=${at%,*}; y=${at#*,}
    if [ "$x" -lt -100 ] || [ "$y" -lt -100 ] || [ "$x" -gt $((screen_w - 30)) ] || [ "$y" -gt $((screen_h - 30)) ]; then
        xdotool windowmove "$window" $(rand $((screen_w - 129))) $(rand $((screen_h - 129)))
    fi
}

check() {
    alive
    [ "$(geometry)" = 131x131 ] || fail "after $done_actions actions the window is $(geometry), not 131x131"
}

closed_by_ok=0
closed_by_request=0
# The dialog closed once each way before the random actions, so that the
# memory check has its second half however few actions a loaded machine
# manages in the time.
for way in 0 1; do
    open_version_dialog
    close_dialogs "$way"
done

start_s=$(date +%s)
done_actions=0
rss_half=
while [ "$done_actions" -lt "$actions" ] && [ $(($(date +%s) - start_s)) -lt "$seconds" ]; do
    case $(rand 10) in
    0 | 1 | 2) menu ;;
    3 | 4 | 5) drag ;;
    6 | 7) hotspot ;;
    8) burst ;;
    *) nap 30 ;;
    esac
    nap 10
    done_actions=$((done_actions + 1))
    if [ -n "$(dialogs)" ]; then close_dialogs; fi
    keep_on_screen
    if [ $((done_actions % 10)) -eq 0 ]; then check; fi
    if [ -n "$rss_log" ] && [ $((done_actions % 100)) -eq 0 ]; then
        echo "$done_actions $(($(date +%s) - start_s)) $(rss_kb)" >>"$rss_log"
    fi
    # The second half begins at half the actions or half the time, once the
    # dialog has closed both ways: before, a loaded machine that got through
    # few actions still had first uses ahead that look like growth.
    if [ -z "$rss_half" ] && [ "$closed_by_ok" -gt 0 ] && [ "$closed_by_request" -gt 0 ] &&
        { [ "$done_actions" -ge $((actions / 2)) ] || [ $(($(date +%s) - start_s)) -ge $((seconds / 2)) ]; }; then
        rss_half=$(rss_kb)
    fi
done
check
# Whatever menu a last burst left open, once every click has been read.
settled
xdotool key Escape
await 5 eval '[ -z "$(menu_window)" ]' || fail "Escape left a menu open"
rss_end=$(rss_kb)
echo "soak: $done_actions actions in $(($(date +%s) - start_s)) s; the dialog closed $closed_by_ok times by OK," \
    "$closed_by_request by a close request; RSS $rss_half kB at the half, $rss_end kB at the end"
# How many fit in the time is the machine's speed, not hers: two cores shared
# with busy neighbours got through 60. The floor only says the run did something.
[ "$done_actions" -ge 40 ] || fail "only $done_actions actions in time"
[ $((closed_by_ok + closed_by_request)) -gt 0 ] || fail "the version dialog never opened"

# Still alive: on screen and left alone, she blinks within 4 s.
xdotool windowmove "$window" 300 300
xdotool mousemove 5 5
wait_until "she did not move to 300,300" 5 eval '[ "$(position)" = 300,300 ]'
frames=0
prev=
for n in $(seq 20); do
    shot "idle_$n"
    sum=$(convert "$shots/idle_$n.png" rgb:- | md5sum)
    if [ "$sum" != "$prev" ]; then frames=$((frames + 1)); fi
    prev=$sum
    sleep 0.2
done
[ "$frames" -ge 2 ] || fail "the picture stood still for 4 s"
check

if [ -z "$rss_half" ]; then
    echo "soak: the dialog did not close both ways by the end, so no second half to judge her memory by"
elif [ "$sanitized" -eq 0 ]; then
    # Warm by the half; a leak would grow it from there.
    [ $((rss_end - rss_half)) -le "$bound_kb" ] || fail "RSS grew by $((rss_end - rss_half)) kB in the second half"
fi

menu_choose 60 60 Up Return # 終了, the last item
wait_exit 20
[ "$exit_code" -eq 0 ] || { cat "$shots/fumori.stderr" >&2; fail "exit code $exit_code"; }
if grep -E 'AddressSanitizer|LeakSanitizer|runtime error' "$shots/fumori.stderr"; then
    fail "the sanitizers reported the above"
fi
echo "soak: passed"
