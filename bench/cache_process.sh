#!/usr/bin/env bash
# Loading the content cache in a fresh process, next to a fresh process that only reads the
# same file with one sized read.
#
#   bench/cache_process.sh build-release CONTENT.json [RUNS]
#
# Writes the cache of CONTENT.json into a temporary folder, then prints the median wall time of
# each over RUNS runs (default 11, the three alternating) and their ratio (reload / read: 1 would
# mean loading costs no more than reading the file), both as whole processes and less the time
# the same program takes to start and read an empty file.
set -euo pipefail
build="$1"
content="$2"
runs="${3:-11}"
bench="$build/bench/bench_content_benchmarks"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$bench" "--cache-of=$content" "--to=$folder"
cache="$folder/zorvik_appdata.data"
: >"$folder/empty"

source "$(dirname "${BASH_SOURCE[0]}")/process_timing.sh"

start_times=()
read_times=()
reload_times=()
for i in $(seq 1 "$runs"); do
    start_times+=("$(run_us "$bench" "--read=$folder/empty")")
    read_times+=("$(run_us "$bench" "--read=$cache")")
    reload_times+=("$(run_us "$bench" "--reload=$folder")")
done
start="$(median_ms "${start_times[@]}")"
read="$(median_ms "${read_times[@]}")"
reload="$(median_ms "${reload_times[@]}")"
awk -v z="$start" -v r="$read" -v l="$reload" -v s="$(stat -c %s "$cache")" 'BEGIN {
    printf "cache %.1f MB: start %s ms, read %s ms, reload %s ms: %.2fx; less the start %.1f / %.1f ms: %.2fx\n",
        s / 1e6, z, r, l, l / r, r - z, l - z, (l - z) / (r - z) }'
