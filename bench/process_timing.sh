# Helpers of the whole-process benchmarks, sourced by them.

# Wall time of one run of a command in microseconds (its output dropped). The shell's own clock
# (no process started to read it, which would be counted with a short command).
run_us() {
    local start end
    start="${EPOCHREALTIME/[.,]/}"
    "$@" >/dev/null
    end="${EPOCHREALTIME/[.,]/}"
    echo $((end - start))
}

# The median of microsecond figures, in milliseconds with one decimal.
median_ms() {
    printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'
}
