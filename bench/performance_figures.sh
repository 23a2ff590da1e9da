#!/usr/bin/env bash
# Every figure of the performance goals in one run, each beside the reference it is compared
# with (measured in the same run, the two alternating), so that they can be read together on one
# machine and one load. Medians of at least 5 runs or repetitions.
#
#   bench/performance_figures.sh [BUILD] [--earlier]
#
# BUILD: build-release (./zv bench). Fixtures: $ZV_FIXTURES or BUILD/fixtures, with
# content-10mb.json and content-50mb.json (./zv bench) and content-200mb.json
# (zv_fixture_gen DIR --large); the document of few long texts is written here. --earlier also
# prints the goals of the round before (instructions of a card and a home frame, idle CPU, the
# whole sync's time). Needs curl and python3; --earlier valgrind and xvfb-run. Takes 10-15
# minutes (25 with --earlier).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$ROOT/build-release"
earlier=false
for arg in "$@"; do
    case "$arg" in
        --earlier) earlier=true ;;
        *) build="$arg" ;;
    esac
done
fixtures="${ZV_FIXTURES:-$build/fixtures}"
export ZV_FIXTURES="$fixtures"
for size in 10mb 50mb 200mb; do
    [ -f "$fixtures/content-$size.json" ] ||
        { echo "no $fixtures/content-$size.json: run $build/zv_fixture_gen $fixtures --large" >&2; exit 1; }
done
content="$fixtures/content-50mb.json"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
long="$work/long-texts-50mb.json"
python3 "$ROOT/bench/long_text_document.py" "$long" 50

source "$ROOT/bench/process_timing.sh"
section() { printf '\n== %s\n' "$*"; }
# Google Benchmark medians, the benchmarks' repetitions interleaved: "NAME TIME UNIT".
medians() {
    local program="$1" filter="$2"
    "$program" --benchmark_filter="$filter" --benchmark_repetitions=5 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        2>/dev/null | awk '/_median/ { sub(/_median$/, "", $1); print $1, $2, $3 }'
}
# The figure of NAME in a medians listing (its time, or its bytes_per_second with "rate").
figure() { awk -v n="$1" 'index($1, n) == 1 && (length($1) == length(n) || substr($1, length(n) + 1, 1) == "/") { print $2 }' "$2"; }

echo "machine: $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"

section "1. cache reload of the 50 MB set, fresh process, less the program's start (goal <= 8 ms)"
# As the app's program runs: with the heap setting that zorvik gives it (cli/HeapPages.h).
GLIBC_TUNABLES=glibc.malloc.hugetlb=1 "$ROOT/bench/cache_process.sh" "$build" "$content" 11

section "2. cache reload in process, against reading the file into fresh pages (goal <= 2x)"
GLIBC_TUNABLES=glibc.malloc.hugetlb=1 medians "$build/bench/bench_content_benchmarks" \
    'Cache(ReadFileFresh|Reload)/50mb' >"$work/cache"
cat "$work/cache"
awk -v l="$(figure CacheReload/50mb "$work/cache")" -v r="$(figure CacheReadFileFresh/50mb "$work/cache")" \
    'BEGIN { printf "reload %.2f ms against the read %.2f ms: %.2fx\n", l, r, l / r }'

section "3. zorvik --version, the program's start (goal <= 4 ms)"
version=()
nothing=()
for i in $(seq 1 21); do
    version+=("$(run_us "$build/zorvik" --version)")
    nothing+=("$(run_us /bin/true)")
done
printf 'zorvik --version %s ms, /bin/true %s ms (a process that does nothing); shared libraries: zorvik %s, zorvik-app %s\n' \
    "$(median_ms "${version[@]}")" "$(median_ms "${nothing[@]}")" \
    "$(ldd "$build/zorvik" | grep -c '=>')" "$(ldd "$build/zorvik-app" | grep -c '=>')"

section "4. zorvik card on the 50 MB document, whole process (goal <= 80 ms; at 200 MB <= 4.2x)"
card=()
card200=()
weapon="$(grep -o -m1 '"WeaponName":"[^"]*"' "$content" | head -1 | cut -d'"' -f4 || true)"
for i in $(seq 1 7); do
    card+=("$(run_us "$build/zorvik" card --content "$content" --game MW --weapon "$weapon" --json)")
    card200+=("$(run_us "$build/zorvik" card --content "$fixtures/content-200mb.json" --game MW --weapon "$weapon" --json)")
done
c50="$(median_ms "${card[@]}")"
c200="$(median_ms "${card200[@]}")"
awk -v a="$c50" -v b="$c200" 'BEGIN { printf "50 MB %s ms, 200 MB %s ms: %.2fx\n", a, b, b / a }'
"$ROOT/bench/card_process.sh" "$build" "$content" 7

section "5. parse + map in process against the touch pass, at 10, 50 and 200 MB (goal >= 0.6x)"
medians "$build/bench/bench_content_benchmarks" \
    '(SimdjsonOnDemandTouch|ParseAndMap|ConsumeContent)/(10mb|50mb|200mb)' >"$work/parse"
for size in 10mb 50mb 200mb; do
    awk -v s="$size" -v t="$(figure "SimdjsonOnDemandTouch/$size" "$work/parse")" \
        -v p="$(figure "ParseAndMap/$size" "$work/parse")" \
        -v c="$(figure "ConsumeContent/$size" "$work/parse")" \
        'BEGIN { printf "%s: touch %.1f ms, parse + map %.1f ms (%.2fx), consumed as the sync does %.1f ms (%.2fx)\n", s, t, p, t / p, c, t / c }'
done

section "6. the 50 MB download in the app's frame loop, idle / 8 ms of work a frame, against curl (goal >= 0.8x)"
"$build/bench/bench_engine_core_http" --benchmark_filter='FrameLoop|CurlCommandLine' \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { for (i = 1; i <= NF; ++i) if ($i ~ /bytes_per_second=/) { v = $i; sub(/bytes_per_second=/, "", v); print $1, v } }' \
        >"$work/http"
cat "$work/http"
python3 - "$work/http" <<'PY'
import sys
def rate(text):
    units = {"k": 1e3, "M": 1e6, "G": 1e9}
    text = text.rstrip("/s")
    return float(text[:-1]) * units[text[-1]] if text[-1] in units else float(text)
rates = {}
for line in open(sys.argv[1]):
    name, value = line.split()
    rates[name] = rate(value)
curl = next(v for k, v in rates.items() if "Curl" in k)
for k, v in rates.items():
    if "FrameLoop" in k:
        print(f"{k}: {v / 1e6:.0f} MB/s against curl {curl / 1e6:.0f} MB/s: {v / curl:.2f}x")
PY

section "7. sync peak memory against the JSON, on the fixture and on a document of few long texts (goal <= 2x)"
"$ROOT/bench/sync_process.sh" "$build" "$content" 5
"$ROOT/bench/sync_process.sh" "$build" "$long" 5

section "8. a changed frame against one opaque full-frame pass (goal <= 3x)"
medians "$build/bench/bench_screens_camos" '^BM_(ScrolledFrame|OpaqueFullFramePass)$' >"$work/camos"
medians "$build/bench/bench_screens_compare" '^BM_(GraphOfTenWeaponsInTurnedOrder|OpaqueFullFramePass)$' >"$work/graph"
awk -v f="$(figure BM_ScrolledFrame "$work/camos")" -v p="$(figure BM_OpaqueFullFramePass "$work/camos")" \
    'BEGIN { printf "camo tracker scrolled a step %.2f ms, opaque pass %.2f ms: %.2fx\n", f, p, f / p }'
awk -v f="$(figure BM_GraphOfTenWeaponsInTurnedOrder "$work/graph")" -v p="$(figure BM_OpaqueFullFramePass "$work/graph")" \
    'BEGIN { printf "graph of ten weapons drawn %.2f ms, opaque pass %.2f ms: %.2fx\n", f, p, f / p }'

section "9. first frame from the 50 MB cache, headless, against reading the cache (goal <= 3x)"
"$ROOT/bench/first_frame_process.sh" "$build" "$content" 7

if $earlier; then
    # Instructions of a command under callgrind.
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
            awk '/Collected :/ { print $NF }'
    }
    section "earlier: full stat card, instructions a card (goal <= 0.6 M)"
    none="$(instructions "$build/bench/bench_stats_card" --cards=0)"
    all="$(instructions "$build/bench/bench_stats_card" --cards=-1)"
    awk -v a="$all" -v n="$none" 'BEGIN { printf "%.3f M instructions a card (1,188 cards)\n", (a - n) / 1188 / 1e6 }'
    section "earlier: steady home frame, instructions (goal <= 3 M)"
    "$ROOT/bench/home_frame.sh" "$build/zorvik"
    section "earlier: idle app at home, share of a core (goal < 1 %)"
    "$ROOT/bench/idle_cpu.sh" "$build/zorvik"
fi
echo
echo "machine: load $(cut -d' ' -f1-3 /proc/loadavg) at the end"
