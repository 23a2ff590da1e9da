#pragma once

#include <cstdint>

namespace zv {

// Running totals of the interface's costly work, for benchmarks and tests that check a frame
// did none of it: take a copy, run frames, subtract. Plain counters (the interface runs on one
// thread); they only ever grow.
struct UiCounters {
    // Layout passes over a subtree (LayoutRebuilder::forceRebuildLayoutImmediate, whether the
    // frame's layout or a screen's own forced one).
    std::uint64_t layoutPasses = 0;
    // Label texts laid out for measuring (a measure the label had not cached).
    std::uint64_t labelMeasures = 0;
    // Label texts rasterized for drawing (a picture the label had not cached).
    std::uint64_t labelRenders = 0;

    UiCounters operator-(const UiCounters& earlier) const {
        return {layoutPasses - earlier.layoutPasses, labelMeasures - earlier.labelMeasures,
                labelRenders - earlier.labelRenders};
    }

    // The totals since the program started.
    static UiCounters& totals();
};

} // namespace zv
