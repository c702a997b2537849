#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The whole mascot process against the toolkit's floor (bench/floor), both on
# one private X server, measured in turns A B A B so that a change in the
# machine's load falls on both alike.
#
#   bench/process.sh [--quick] [--rounds N] [--seconds S] FUMORI FLOOR
#
# For each program and round: CPU time and voluntary context switches per
# minute while idle, CPU time per minute while speaking (a countdown chosen
# from the menu every 6 s with xdotool; the floor gets the same clicks and
# keys, which it ignores), peak RSS and PSS; then the start-up time to the
# window being mapped (median of 11, taken in turns: single start-ups on a
# shared machine spread by ±10 ms around some 50 ms, which five did not
# tell apart from a change of a few). Every figure is summed over all
# threads of the process.
set -euo pipefail

rounds=2
seconds=60
while [ $# -gt 0 ]; do
    case $1 in
    --quick) rounds=1; seconds=10; shift ;;
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -eq 2 ] || { echo "usage: $0 [--quick] [--rounds N] [--seconds S] FUMORI FLOOR" >&2; exit 2; }
programs=("$1" "$2")
names=(mascot floor)
warmup=3
starts=11

for tool in Xvfb xdotool awk; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
server_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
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

# start PROGRAM: starts it; sets $pid, $window and $startup_ms, the time
# until the window was mapped.
start() {
    local t0 t1
    t0=$(now_ns)
    "$1" 2>>"$work/stderr" &
    pid=$!
    window=
    while [ -z "$window" ]; do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        kill -0 "$pid" 2>/dev/null || { cat "$work/stderr" >&2; echo "$1 exited" >&2; exit 1; }
    done
    t1=$(now_ns)
    startup_ms=$(((t1 - t0) / 1000000))
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# CPU ns and voluntary switches, summed over the process's threads.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s }'; }
switches() {
    cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'
}
rss_kb() { awk '/^VmHWM/ { print $2 }' /proc/"$pid"/status; }
pss_kb() { awk '/^Pss:/ { print $2 }' /proc/"$pid"/smaps_rollup; }

# speak SECONDS: a countdown (夏ｺﾐ, the fifth item) every 6 s.
speak() {
    local end=$(($(date +%s) + $1))
    while [ "$(date +%s)" -lt "$end" ]; do
        xdotool mousemove --window "$window" 60 40 click 3
        sleep 0.3
        xdotool key --delay 30 Down Down Down Down Down Return
        sleep 5.4
    done
}

# per_minute DELTA SECONDS
per_minute() { awk -v d="$1" -v s="$2" 'BEGIN { printf "%.1f", d * 60 / s }'; }

measure() {
    local i=$1 round=$2 c0 s0 c1 s1 w0
    start "${programs[$i]}"
    sleep "$warmup"
    c0=$(cpu_ns); s0=$(switches); w0=$(now_ns)
    sleep "$seconds"
    c1=$(cpu_ns); s1=$(switches)
    local idle_s
    idle_s=$(awk -v a="$w0" -v b="$(now_ns)" 'BEGIN { print (b - a) / 1e9 }')
    echo "${names[$i]} $round idle_cpu_ms $(per_minute $(((c1 - c0) / 1000)) "$idle_s" | awk '{ printf "%.1f", $1 / 1000 }')" >>"$work/results"
    echo "${names[$i]} $round idle_wakeups $(per_minute $((s1 - s0)) "$idle_s")" >>"$work/results"
    c0=$(cpu_ns); w0=$(now_ns)
    speak "$seconds"
    c1=$(cpu_ns)
    local speak_s
    speak_s=$(awk -v a="$w0" -v b="$(now_ns)" 'BEGIN { print (b - a) / 1e9 }')
    echo "${names[$i]} $round speaking_cpu_ms $(per_minute $(((c1 - c0) / 1000)) "$speak_s" | awk '{ printf "%.1f", $1 / 1000 }')" >>"$work/results"
    echo "${names[$i]} $round rss_kb $(rss_kb)" >>"$work/results"
    echo "${names[$i]} $round pss_kb $(pss_kb)" >>"$work/results"
    stop
}

: >"$work/results"
for round in $(seq "$rounds"); do
    for i in 0 1; do
        echo "round $round: ${names[$i]}" >&2
        measure "$i" "$round"
    done
done
for n in $(seq "$starts"); do
    for i in 0 1; do
        start "${programs[$i]}"
        stop
        echo "${names[$i]} $n startup_ms $startup_ms" >>"$work/results"
    done
done

echo "rounds=$rounds seconds=$seconds; per minute, summed over threads; median over rounds"
awk '
    { v[$1, $3, ++n[$1, $3]] = $4; keys[$3] = 1 }
    function median(p, k,   m, i, j, t, a) {
        m = n[p, k]
        for (i = 1; i <= m; i++) a[i] = v[p, k, i]
        for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    function all(p, k,   i, s) { for (i = 1; i <= n[p, k]; i++) s = s (i > 1 ? " " : "") v[p, k, i]; return s }
    END {
        split("idle_cpu_ms idle_wakeups speaking_cpu_ms rss_kb pss_kb startup_ms", order, " ")
        split("0.25 0.13 1.5 - - 1.1", target, " ")
        printf "%-16s %10s %10s %8s  %-8s  %s\n", "figure", "mascot", "floor", "ratio", "target", "mascot runs / floor runs"
        for (i = 1; i <= 6; i++) {
            k = order[i]; a = median("mascot", k); b = median("floor", k)
            if (k ~ /_kb$/) {
                goal = "+1024"; ok = a - b <= 1024
                r = sprintf("%+d", a - b)
            } else {
                goal = "<=" target[i]; ok = b > 0 && a / b <= target[i]
                r = b > 0 ? sprintf("%.2f", a / b) : "-"
            }
            printf "%-16s %10s %10s %8s  %-8s  %s / %s%s\n", k, a, b, r, goal, all("mascot", k), all("floor", k), ok ? "" : "  MISSED"
        }
    }' "$work/results"
