# Helpers of the whole-process benchmarks, sourced by them.

# Wall time of one run of a command in microseconds (its output dropped).
run_us() {
    local start end
    start="$(date +%s%N)"
    "$@" >/dev/null
    end="$(date +%s%N)"
    echo $(((end - start) / 1000))
}

# The median of microsecond figures, in milliseconds with one decimal.
median_ms() {
    printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'
}
