#!/usr/bin/env bash
# Instructions per run of the weapons-screen cases of bench_screens_weapons under callgrind:
# each case runs once with N=0 and once with N runs, and the difference of the two totals is
# divided by N. Needs valgrind (apt-get install valgrind) and a Release build with the
# fixtures (./zv bench). Cases run four at a time.
#
#   bench/screens_weapons_callgrind.sh              every case, with and without drawing
#   N=10 bench/screens_weapons_callgrind.sh CASE... some cases
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${BIN:-$ROOT/build-release/bench/bench_screens_weapons}"
export ZV_FIXTURES="${ZV_FIXTURES:-$ROOT/build-release/fixtures}"
N="${N:-20}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

command -v valgrind >/dev/null || { echo "valgrind is missing: apt-get install valgrind" >&2; exit 1; }
[ -x "$BIN" ] || { echo "no $BIN: run ./zv bench first" >&2; exit 1; }

CASES=("$@")
if [ ${#CASES[@]} -eq 0 ]; then
    CASES=(card-open-demo card-open-bands card-rebuild-demo card-rebuild-bands
           card-steady-demo card-steady-bands list-build list-open list-scroll)
fi

# total NAME ARGS...: the instruction total of one run into $OUT/NAME.
total() {
    local name="$1"
    shift
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BIN" "$@" >"$OUT/$name.log" 2>&1
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$OUT/$name.log" >"$OUT/$name"
}

jobs=()
for c in "${CASES[@]}"; do
    for draw in draw no-draw; do
        flag=()
        [ "$draw" = "no-draw" ] && flag=(--no-draw)
        total "$c.$draw.0" "${flag[@]}" "--run=$c:0" &
        jobs+=($!)
        total "$c.$draw.n" "${flag[@]}" "--run=$c:$N" &
        jobs+=($!)
        if [ ${#jobs[@]} -ge 4 ]; then
            wait "${jobs[@]}"
            jobs=()
        fi
    done
done
[ ${#jobs[@]} -gt 0 ] && wait "${jobs[@]}"

for c in "${CASES[@]}"; do
    for draw in draw no-draw; do
        a="$(cat "$OUT/$c.$draw.0")"
        b="$(cat "$OUT/$c.$draw.n")"
        counters="$(grep -h "^$c x$N:" "$OUT/$c.$draw.n.log" | sed "s/^$c x$N: //")"
        printf '%-20s %-8s %12s instructions a run (%s)\n' "$c" "$draw" \
            "$(( (b - a) / N ))" "$counters"
    done
done
