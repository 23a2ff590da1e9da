#!/usr/bin/env bash
# Instructions of one steady frame of the home screen (callgrind, headless, 540x960).
#
#   bench/home_frame.sh build-release/zorvik [REFERENCE/zorvik]
#
# Runs each program headless twice, settling and then drawing 10 or 110 more frames, counts the
# instructions of the frames with callgrind (valgrind) and prints the difference per frame.
set -euo pipefail

frames_cost() {
    local program="$1" frames="$2" work
    work="$(mktemp -d)"
    printf 'settle\nframes %s\n' "$frames" >"$work/script"
    valgrind --tool=callgrind --trace-children=yes --toggle-collect='zv::Host::frame()' \
        --callgrind-out-file=/dev/null \
        "$program" --headless --data-dir "$work/data" --script "$work/script" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    rm -rf "$work"
}

for program in "$@"; do
    few="$(frames_cost "$program" 10)"
    many="$(frames_cost "$program" 110)"
    awk -v a="$few" -v b="$many" -v p="$program" \
        'BEGIN { printf "%s: %.2f M instructions a steady home frame\n", p, (b - a) / 100 / 1e6 }'
done
