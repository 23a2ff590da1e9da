#!/usr/bin/env bash
# Every performance figure of the "Before and after" tables of docs/benchmarks.md in one run, each
# beside the reference it is compared with (measured in the same run), so that they can be read
# together on one machine and one load.
#
#   bench/performance_figures.sh [BUILD]      (BUILD: build-release, made by ./zv bench)
#
# Needs valgrind (instructions), xvfb-run (idle CPU), curl and python3 (the HTTP and sync
# figures), and the fixtures (content-50mb.json) that ./zv bench writes. Takes 10-15 minutes.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$ROOT/build-release}"
fixtures="${ZV_FIXTURES:-$build/fixtures}"
content="$fixtures/content-50mb.json"
export ZV_FIXTURES="$fixtures"
[ -f "$content" ] || { echo "no $content: run ./zv bench first" >&2; exit 1; }

section() { printf '\n== %s\n' "$*"; }

# Instructions of a command under callgrind.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

section "full stat card, instructions a card (goal <= 0.6 M)"
none="$(instructions "$build/bench/bench_stats_card" --cards=0)"
all="$(instructions "$build/bench/bench_stats_card" --cards=-1)"
awk -v a="$all" -v n="$none" 'BEGIN { printf "%.3f M instructions a card (1,188 cards)\n", (a - n) / 1188 / 1e6 }'

section "steady home frame, instructions (goal <= 3 M)"
"$ROOT/bench/home_frame.sh" "$build/zorvik"

section "idle app at home, share of a core (goal < 1 %)"
"$ROOT/bench/idle_cpu.sh" "$build/zorvik"

section "content parse + map against the raw On-Demand touch pass (goal >= 0.6x)"
"$build/bench/bench_content_benchmarks" \
    --benchmark_filter='(SimdjsonOnDemandTouch|ParseAndMap|ConsumeContent)/50mb' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { print $1, $2, $3 }'
"$ROOT/bench/card_process.sh" "$build" "$content" 11

section "content cache reload against reading its file (goal <= 1.5x, fresh process)"
"$build/bench/bench_content_benchmarks" \
    --benchmark_filter='Cache(ReadFile|Reload|ReloadAndFree)/50mb' 2>/dev/null |
    awk '/^Cache/ { print $1, $2, $3 }'
"$ROOT/bench/cache_process.sh" "$build" "$content" 11

section "HTTP: a 50 MB download pumped once per 60 fps frame against curl (goal >= 0.8x)"
"$build/bench/bench_engine_core_http" 2>/dev/null | awk '/^BM_/ { print }'

section "the 50 MB sync over local HTTP: time against curl + touch, peak memory (goal <= 2x the JSON)"
"$ROOT/bench/sync_process.sh" "$build" "$content" 5
