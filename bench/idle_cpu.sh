#!/usr/bin/env bash
# CPU use of the app left alone at its home screen, in a window on a virtual display.
#
#   bench/idle_cpu.sh build-release/zorvik [REFERENCE/zorvik]
#
# Starts each program under xvfb-run with a fresh data folder, lets it settle for 5 s, then
# prints the share of one core it used over the next 10 s (user + system time).
set -euo pipefail

measure() {
    local program="$1" work pid ticks0 ticks1 hz
    work="$(mktemp -d)"
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
        "'$program' --data-dir '$work/data' >'$work/log' 2>&1 & echo \$! >'$work/pid'; wait" &
    local runner=$!
    for _ in $(seq 1 100); do
        [ -s "$work/pid" ] && break
        sleep 0.1
    done
    pid="$(cat "$work/pid")"
    sleep 5
    hz="$(getconf CLK_TCK)"
    ticks0="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
    sleep 10
    ticks1="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
    kill "$pid" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    rm -rf "$work"
    awk -v a="$ticks0" -v b="$ticks1" -v hz="$hz" -v p="$program" \
        'BEGIN { printf "%s: %.2f %% of a core over 10 s at home\n", p, (b - a) / hz / 10 * 100 }'
}

for program in "$@"; do
    measure "$program"
done
