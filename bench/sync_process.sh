#!/usr/bin/env bash
# The content sync of a large document over local HTTP as a whole process: `zorvik --headless`
# with a fresh data folder against a local server holding CONTENT.json, until it settles.
#
#   bench/sync_process.sh build-release CONTENT.json [RUNS]
#
# Prints the median wall time of the sync next to its reference measured in the same runs (the
# `curl` command line fetching the same file to /dev/null, plus the whole-process touch pass of
# bench/card_process.sh on it), and the sync's peak resident memory against the JSON's size:
# whole, and less the peak of the same program without a sync (on the bundled content).
# Needs python3 (the server) and curl.
set -euo pipefail
build="$1"
content="$2"
runs="${3:-5}"
work="$(mktemp -d)"
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/site"
ln -s "$(realpath "$content")" "$work/site/ZorvikV2.json"
echo '{"VersionNumber":"bench-sync","PublishDate":"bench"}' >"$work/site/Version.json"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server --bind 127.0.0.1 --directory "$work/site" "$port" >/dev/null 2>&1 &
server=$!
url="http://127.0.0.1:$port"
for _ in $(seq 1 100); do
    curl -sf -o /dev/null "$url/Version.json" && break
    sleep 0.05
done
printf 'settle 120\n' >"$work/script"

# Wall time in microseconds and peak resident memory in kB of one run: "US KB".
measure() {
    local start end
    start="$(date +%s%N)"
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>"$work/err"
    end="$(date +%s%N)"
    echo "$(((end - start) / 1000)) $(cat "$work/rss")"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >"$work/sync"
: >"$work/reference"
: >"$work/base"
for i in $(seq 1 "$runs"); do
    rm -rf "$work/data"
    measure "$build/zorvik" --headless --data-dir "$work/data" --base-url "$url" \
        --script "$work/script" >>"$work/sync"
    if grep -q '\[Error\]' "$work/data/zorvik.log"; then
        echo "the sync failed:" >&2
        cat "$work/data/zorvik.log" >&2
        exit 1
    fi
    curl_us="$(measure curl -s -o /dev/null "$url/ZorvikV2.json" | cut -d' ' -f1)"
    touch_us="$(measure "$build/bench/bench_content_benchmarks" "--touch=$content" | cut -d' ' -f1)"
    echo $((curl_us + touch_us)) >>"$work/reference"
    rm -rf "$work/data"
    measure "$build/zorvik" --headless --data-dir "$work/data" --script "$work/script" |
        cut -d' ' -f2 >>"$work/base"
done
sync_ms="$(cut -d' ' -f1 "$work/sync" | median)"
sync_kb="$(cut -d' ' -f2 "$work/sync" | median)"
reference_ms="$(median <"$work/reference")"
base_kb="$(median <"$work/base")"
json_kb="$(($(stat -c %s "$content") / 1024))"
awk -v s="$sync_ms" -v r="$reference_ms" -v m="$sync_kb" -v b="$base_kb" -v j="$json_kb" 'BEGIN {
    printf "sync %.1f ms, curl + touch pass %.1f ms: %.2fx\n", s / 1000, r / 1000, s / r
    printf "peak memory %.1f MB (%.2fx the JSON of %.1f MB); without the sync %.1f MB, ", \
        m / 1024, m / j, j / 1024, b / 1024
    printf "the sync itself %.1f MB (%.2fx)\n", (m - b) / 1024, (m - b) / j
}'
