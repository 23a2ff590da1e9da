#!/usr/bin/env bash
# Loading the content cache in a fresh process, next to a fresh process that only reads the
# same file with one sized read.
#
#   bench/cache_process.sh build-release CONTENT.json [RUNS]
#
# Writes the cache of CONTENT.json into a temporary folder, then prints the median wall time of
# each over RUNS runs (default 11, the two alternating) and their ratio (reload / read: 1 would
# mean loading costs no more than reading the file).
set -euo pipefail
build="$1"
content="$2"
runs="${3:-11}"
bench="$build/bench/bench_content_benchmarks"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$bench" "--cache-of=$content" "--to=$folder"
cache="$folder/zorvik_appdata.data"

# Wall time of one run in microseconds.
run_us() {
    local start end
    start="$(date +%s%N)"
    "$@" >/dev/null
    end="$(date +%s%N)"
    echo $(((end - start) / 1000))
}

median_ms() {
    printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'
}

read_times=()
reload_times=()
for i in $(seq 1 "$runs"); do
    read_times+=("$(run_us "$bench" "--read=$cache")")
    reload_times+=("$(run_us "$bench" "--reload=$folder")")
done
read="$(median_ms "${read_times[@]}")"
reload="$(median_ms "${reload_times[@]}")"
awk -v r="$read" -v l="$reload" -v s="$(stat -c %s "$cache")" \
    'BEGIN { printf "cache %.1f MB: read %s ms, reload %s ms: %.2fx\n", s / 1e6, r, l, l / r }'
