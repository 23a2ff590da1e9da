/*
 * Holds the one shared set of counters, created on first use.
 */
#include "engine/ui/UiCounters.h"

namespace zv {

UiCounters& UiCounters::totals() {
    static UiCounters counters;
    return counters;
}

} // namespace zv
