#!/usr/bin/env bash
# `zorvik card` as a whole process on a large content document, next to the smallest program
# that reads the same file and touches every string with simdjson On-Demand.
#
#   bench/card_process.sh build-release CONTENT.json [RUNS]
#
# Prints the median wall time of each over RUNS runs (default 7) and their ratio (touch / card:
# 1 would mean the card costs no more than the touch pass).
set -euo pipefail
build="$1"
content="$2"
runs="${3:-7}"
weapon="$(grep -o -m1 '"WeaponName":"[^"]*"' "$content" | head -1 | cut -d'"' -f4 || true)"

median_ms() {
    local times=() i start end
    for i in $(seq 1 "$runs"); do
        start="$(date +%s%N)"
        "$@" >/dev/null
        end="$(date +%s%N)"
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'
}

touch="$(median_ms "$build/bench/bench_content_benchmarks" "--touch=$content")"
card="$(median_ms "$build/zorvik" card --content "$content" --game MW --weapon "$weapon" --json)"
awk -v t="$touch" -v c="$card" \
    'BEGIN { printf "touch pass %s ms, zorvik card %s ms: %.2fx\n", t, c, t / c }'
