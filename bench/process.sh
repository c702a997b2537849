#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The whole mascot process against the toolkit's floor (bench/floor), both on
# one private X server, measured in turns A B A B so that a change in the
# machine's load falls on both alike.
#
#   bench/process.sh [--quick] [--rounds N] [--seconds S] FUMORI FLOOR
#   bench/process.sh --menu [--rounds N] [--seconds S] FUMORI FLOOR
#
# For each program and round: CPU time and voluntary context switches per
# minute while idle, CPU time per minute while speaking (a countdown chosen
# from the menu every 6 s with xdotool; the floor gets the same clicks and
# keys, which it ignores), peak RSS and PSS; then the start-up time to the
# window being mapped (median of 31, taken in turns, since single start-ups
# on a shared machine spread by more than the differences looked for);
# --rounds 0 times the start-ups alone.
# Every figure is summed over all threads of the process.
#
# --menu measures what an opening of the menu costs instead: each round an
# idle stretch, then the same stretch with the menu opened every 6 s, walked
# down five entries and closed with Escape; an opening's CPU is the menu
# stretch's CPU less the idle rate over the same time, divided by the
# openings. The floor's figure is the same input ignored. 6 rounds of 30 s
# unless told otherwise.
set -euo pipefail

rounds=
seconds=
menu=
while [ $# -gt 0 ]; do
    case $1 in
    --quick) rounds=1; seconds=10; shift ;;
    --menu) menu=1; shift ;;
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -eq 2 ] || { echo "usage: $0 [--quick | --menu] [--rounds N] [--seconds S] FUMORI FLOOR" >&2; exit 2; }
if [ -n "$menu" ]; then
    rounds=${rounds:-6}
    seconds=${seconds:-30}
else
    rounds=${rounds:-2}
    seconds=${seconds:-60}
fi
programs=("$1" "$2")
names=(mascot floor)
warmup=3
starts=31
# Peak RSS may be this much above the floor's: what the mascot needed above
# it at ad08b47, before the speed work that no one could notice went back to
# the toolkit's ordinary path, plus 614 kB (0.6 MB). A difference with the
# floor, not an absolute figure, since the libraries both map differ from
# one machine to the next.
rss_over_floor_kb=$((3604 + 614))

for tool in Xvfb xdotool xev xprop stdbuf awk; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
server_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "${XEV_PID:-}" ] && kill "$XEV_PID" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export XDG_RUNTIME_DIR=$work

now_ns() { date +%s%N; }

# The map is seen when the X server tells of it, from xev on the root
# window: looking for the window with xdotool over and over took some tens
# of milliseconds a look, more than the differences looked for. A property
# set on the root until xev reports it shows that xev is listening.
coproc XEV { exec stdbuf -oL xev -root -event substructure -event property; }
until
    xprop -root -f _FUMORI_BENCH 8s -set _FUMORI_BENCH ready
    read -r -t 1 line <&"${XEV[0]}"
do :; done

# start PROGRAM: starts it; sets $pid, $window and $startup_ms, the time
# until the window was mapped.
start() {
    local t0 t1 line
    while read -r -t 0.05 line <&"${XEV[0]}"; do :; done
    t0=${EPOCHREALTIME//[!0-9]/}
    "$1" 2>>"$work/stderr" &
    pid=$!
    until read -r -t 1 line <&"${XEV[0]}" && [[ $line == MapNotify* ]]; do
        kill -0 "$pid" 2>/dev/null || { cat "$work/stderr" >&2; echo "$1 exited" >&2; exit 1; }
    done
    t1=${EPOCHREALTIME//[!0-9]/}
    startup_ms=$(((t1 - t0) / 1000))
    window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# CPU ns and voluntary switches, summed over the process's threads.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
switches() {
    cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { printf "%.0f\n", s }'
}
rss_kb() { awk '/^VmHWM/ { print $2 }' /proc/"$pid"/status; }
pss_kb() { awk '/^Pss:/ { print $2 }' /proc/"$pid"/smaps_rollup; }

# walk SECONDS LAST: every 6 s a right click, five entries down and LAST;
# sets $openings.
walk() {
    local end=$(($(date +%s) + $1))
    openings=0
    while [ "$(date +%s)" -lt "$end" ]; do
        xdotool mousemove --window "$window" 60 40 click 3
        sleep 0.3
        xdotool key --delay 30 Down Down Down Down Down "$2"
        openings=$((openings + 1))
        sleep 5.4
    done
}

# per_minute DELTA SECONDS
per_minute() { awk -v d="$1" -v s="$2" 'BEGIN { printf "%.1f", d * 60 / s }'; }

# idle: sleeps $seconds and records the idle figures; sets $idle_us_per_s.
idle() {
    local c0 s0 w0 c1 s1 idle_s
    c0=$(cpu_ns); s0=$(switches); w0=$(now_ns)
    sleep "$seconds"
    c1=$(cpu_ns); s1=$(switches)
    idle_s=$(awk -v a="$w0" -v b="$(now_ns)" 'BEGIN { print (b - a) / 1e9 }')
    record idle_cpu_ms "$(per_minute $(((c1 - c0) / 1000)) "$idle_s" | awk '{ printf "%.1f", $1 / 1000 }')"
    record idle_wakeups "$(per_minute $((s1 - s0)) "$idle_s")"
    idle_us_per_s=$(awk -v d=$(((c1 - c0) / 1000)) -v s="$idle_s" 'BEGIN { print d / s }')
}

# walked KEY NAME: the menu walked for $seconds, closed with KEY; records
# NAME_cpu_ms a minute and, for Escape, the CPU of one opening.
walked() {
    local c0 w0 c1 walk_s
    c0=$(cpu_ns); w0=$(now_ns)
    walk "$seconds" "$1"
    c1=$(cpu_ns)
    walk_s=$(awk -v a="$w0" -v b="$(now_ns)" 'BEGIN { print (b - a) / 1e9 }')
    record "$2"_cpu_ms "$(per_minute $(((c1 - c0) / 1000)) "$walk_s" | awk '{ printf "%.1f", $1 / 1000 }')"
    [ "$1" = Escape ] || return 0
    record opening_cpu_ms "$(awk -v d=$(((c1 - c0) / 1000)) -v s="$walk_s" -v r="$idle_us_per_s" -v n="$openings" \
        'BEGIN { printf "%.2f", (d - r * s) / n / 1000 }')"
}

record() { echo "${names[$i]} $round $1 $2" >>"$work/results"; }

measure() {
    i=$1 round=$2
    start "${programs[$i]}"
    sleep "$warmup"
    idle
    if [ -n "$menu" ]; then
        walked Escape menu
    else
        walked Return speaking
        record rss_kb "$(rss_kb)"
        record pss_kb "$(pss_kb)"
    fi
    stop
}

: >"$work/results"
for round in $(seq "$rounds"); do
    for i in 0 1; do
        echo "round $round: ${names[$i]}" >&2
        measure "$i" "$round"
    done
done
[ -n "$menu" ] && starts=0
for n in $(seq "$starts"); do
    for i in 0 1; do
        start "${programs[$i]}"
        stop
        echo "${names[$i]} $n startup_ms $startup_ms" >>"$work/results"
    done
done

echo "rounds=$rounds seconds=$seconds; per minute, summed over threads; median over rounds"
awk -v rss_over_floor="$rss_over_floor_kb" '
    { v[$1, $3, ++n[$1, $3]] = $4 }
    function median(p, k,   m, i, j, t, a) {
        m = n[p, k]
        for (i = 1; i <= m; i++) a[i] = v[p, k, i]
        for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    function all(p, k,   i, s) { for (i = 1; i <= n[p, k]; i++) s = s (i > 1 ? " " : "") v[p, k, i]; return s }
    END {
        split("idle_cpu_ms idle_wakeups speaking_cpu_ms rss_kb pss_kb startup_ms menu_cpu_ms opening_cpu_ms", order, " ")
        split("0.4 0.13 - + - 1.1 - -", target, " ")
        printf "%-16s %10s %10s %8s  %-8s  %s\n", "figure", "mascot", "floor", "ratio", "target", "mascot runs / floor runs"
        for (i = 1; i <= 8; i++) {
            k = order[i]
            if (!n["mascot", k]) continue
            a = median("mascot", k); b = median("floor", k); ok = 1; goal = "-"
            if (k ~ /_kb$/) {
                r = sprintf("%+d", a - b)
                if (target[i] == "+") { goal = "<=" sprintf("%+d", rss_over_floor); ok = a - b <= rss_over_floor }
            } else {
                r = b > 0 ? sprintf("%.2f", a / b) : "-"
                if (target[i] != "-") { goal = "<=" target[i]; ok = b > 0 && a / b <= target[i] }
            }
            printf "%-16s %10s %10s %8s  %-8s  %s / %s%s\n", k, a, b, r, goal, all("mascot", k), all("floor", k), ok ? "" : "  MISSED"
        }
    }' "$work/results"
