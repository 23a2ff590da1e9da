#!/usr/bin/env bash
# `zorvik card` as a whole process on a large content document, next to the smallest program
# that reads the same file and touches every string with simdjson On-Demand.
#
#   bench/card_process.sh build-release CONTENT.json [RUNS]
#
# Prints the median wall time of each over RUNS runs (default 7, the two alternating) and their
# ratio (touch / card: 1 would mean the card costs no more than the touch pass). Both parse on
# the processor's best On-Demand kernel (SIMDJSON_FORCE_IMPLEMENTATION=fallback runs both on the
# fallback kernel).
set -euo pipefail
build="$1"
content="$2"
runs="${3:-7}"
weapon="$(grep -o -m1 '"WeaponName":"[^"]*"' "$content" | head -1 | cut -d'"' -f4 || true)"

source "$(dirname "${BASH_SOURCE[0]}")/process_timing.sh"

# The two alternate, so that a change of the machine's load falls on both alike.
touch_times=()
card_times=()
for i in $(seq 1 "$runs"); do
    touch_times+=("$(run_us "$build/bench/bench_content_benchmarks" "--touch=$content")")
    card_times+=("$(run_us "$build/zorvik" card --content "$content" --game MW --weapon "$weapon" --json)")
done
touch="$(median_ms "${touch_times[@]}")"
card="$(median_ms "${card_times[@]}")"
awk -v t="$touch" -v c="$card" \
    'BEGIN { printf "touch pass %s ms, zorvik card %s ms: %.2fx\n", t, c, t / c }'
