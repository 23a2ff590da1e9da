#!/usr/bin/env bash
# The app's first frame from a large content cache, headless, as a whole process, next to a
# fresh process reading the same cache file.
#
#   bench/first_frame_process.sh build-release CONTENT.json [RUNS]
#
# Writes the cache of CONTENT.json into a data folder, then alternates (RUNS times, default 7):
# `zorvik --headless` drawing one frame on that folder, the same on an empty folder, the reading
# of the cache file, and the same program reading an empty file. Prints the medians and the
# ratio of what the cache adds to the first frame against what reading its file costs. The
# content server is a closed local port, so nothing replaces the cached content.
set -euo pipefail
build="$1"
content="$2"
runs="${3:-7}"
bench="$build/bench/bench_content_benchmarks"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cached" "$work/empty"
"$bench" "--cache-of=$content" "--to=$work/cached" >/dev/null
cache="$work/cached/zorvik_appdata.data"
: >"$work/nothing"
printf 'frames 1\n' >"$work/script"

source "$(dirname "${BASH_SOURCE[0]}")/process_timing.sh"

app() {
    "$build/zorvik" --headless --data-dir "$1" --base-url http://127.0.0.1:9/ --script "$work/script"
}
cached=()
empty=()
read=()
start=()
for i in $(seq 1 "$runs"); do
    cached+=("$(run_us app "$work/cached")")
    empty+=("$(run_us app "$work/empty")")
    read+=("$(run_us "$bench" "--read=$cache")")
    start+=("$(run_us "$bench" "--read=$work/nothing")")
done
c="$(median_ms "${cached[@]}")"
e="$(median_ms "${empty[@]}")"
r="$(median_ms "${read[@]}")"
s="$(median_ms "${start[@]}")"
awk -v c="$c" -v e="$e" -v r="$r" -v s="$s" 'BEGIN {
    printf "first frame from the cache %s ms, without a cache %s ms: the cache adds %.1f ms; reading its file %s ms, less the start %.1f ms: %.2fx\n",
        c, e, c - e, r, r - s, (c - e) / (r - s) }'
