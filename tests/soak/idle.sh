#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# The real program left alone on an X server of its own: she blinks and her
# clock ticks, and nothing else happens. RSS is read once a minute; from the
# first minute on it may grow by BOUND_KB at most. Not part of CI: an hour
# is the point (see README.md here).
# Usage: idle.sh FUMORI OUT_DIR [MINUTES [BOUND_KB [RSS_LOG]]]
# RSS_LOG, if given, gets the minute, the time of day and RSS in kB.
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup idle "$1" "$2"
minutes=${3:-60}
bound_kb=${4:-128}
rss_log=${5:-/dev/null}

e2e_start_x
e2e_start_fumori
rss_kb() { awk '/^VmRSS/ { print $2 }' /proc/"$fumori_pid"/status; }

first=
for minute in $(seq 0 "$minutes"); do
    kill -0 "$fumori_pid" 2>/dev/null || { cat "$shots/fumori.stderr" >&2; fail "fumori died after $minute minutes"; }
    rss=$(rss_kb)
    echo "$minute $(date -u +%T) $rss" >>"$rss_log"
    # Measured from the first minute on, when she has drawn everything once.
    if [ "$minute" -eq 1 ]; then first=$rss; fi
    [ "$minute" -lt "$minutes" ] && sleep 60
done
echo "idle: RSS $first kB after a minute, $rss kB after $minutes"
[ -z "$first" ] || [ $((rss - first)) -le "$bound_kb" ] || fail "RSS grew by $((rss - first)) kB while idle"
menu_choose 60 60 Up Return # 終了, the last item
wait_exit 20
[ "$exit_code" -eq 0 ] || { cat "$shots/fumori.stderr" >&2; fail "exit code $exit_code"; }
echo "idle: passed"
