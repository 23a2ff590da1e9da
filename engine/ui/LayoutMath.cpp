/*
 * Computes child sizes and positions along one axis from plain numbers, without touching scene
 * objects. measure() turns the children's sizes into totals, and arrange() combines those totals
 * with the group's real size to place each child. Both need the same children and parameters, or
 * the shares no longer fit the group.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>

namespace zv {

AxisTotals LayoutMath::measure(std::span<const ChildAxisSizes> children, const AxisParams& p) {
    AxisTotals t{p.paddingTotal, p.paddingTotal, 0.0f};
    for (const ChildAxisSizes& c : children) {
        float mn = c.min * c.scale, pr = c.preferred * c.scale, fl = c.flexible * c.scale;
        if (p.acrossDirection) {
            t.min = std::max(mn + p.paddingTotal, t.min);
            t.preferred = std::max(pr + p.paddingTotal, t.preferred);
            t.flexible = std::max(fl, t.flexible);
        } else {
            t.min += mn + p.spacing;
            t.preferred += pr + p.spacing;
            t.flexible += fl;
        }
    }
    // The loop added one spacing per child, one more than there are gaps; an empty group has none
    // to take back.
    if (!p.acrossDirection && !children.empty()) {
        t.min -= p.spacing;
        t.preferred -= p.spacing;
    }
    // Keeps the range that arrange() interpolates over from being negative.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float LayoutMath::startOffset(const AxisParams& p, float required) {
    float surplus = p.size - (required + p.paddingTotal);
    return p.paddingStart + surplus * p.alignment;
}

std::vector<AxisPlacement> LayoutMath::arrange(std::span<const ChildAxisSizes> children,
                                               const AxisParams& p, const AxisTotals& totals) {
    std::vector<AxisPlacement> out;
    out.reserve(children.size());
    float inner = p.size - p.paddingTotal;
    if (p.acrossDirection) {
        for (const ChildAxisSizes& c : children) {
            // A flexible child may fill the inner size, others stop at their preferred size. The
            // minimum wins over both: an inner size of 80 and a minimum of 100 give 100,
            // overflowing the group.
            float upper = c.flexible > 0.0f ? p.size : c.preferred;
            float required = inner;
            if (required < c.min) {
                required = c.min;
            } else if (required > upper) {
                required = upper;
            }
            float start = startOffset(p, required * c.scale);
            if (p.controlSize) {
                out.push_back({start, required});
            } else {
                float offsetInCell = (required - c.currentSize) * p.alignment;
                out.push_back({start + offsetInCell, c.currentSize});
            }
        }
        return out;
    }
    float pos = p.paddingStart;
    float flexMultiplier = 0.0f;
    float surplus = p.size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f) {
            // The totals include padding and startOffset() adds it again, so it is taken out here.
            pos = startOffset(p, totals.preferred - p.paddingTotal);
        } else if (totals.flexible > 0.0f) {
            flexMultiplier = surplus / totals.flexible;
        }
    }
    float minMaxLerp = 0.0f;
    if (totals.min != totals.preferred) {
        // Totals of 100 and 200 in a group of 150 give 0.5, so a child with minimum 40 and
        // preferred 80 gets 60. Equal totals would divide by zero.
        minMaxLerp =
            std::clamp((p.size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    }
    for (const ChildAxisSizes& c : children) {
        float size = c.min + (c.preferred - c.min) * minMaxLerp;
        size += c.flexible * flexMultiplier;
        if (p.controlSize) {
            out.push_back({pos, size});
        } else {
            float offsetInCell = (size - c.currentSize) * p.alignment;
            out.push_back({pos + offsetInCell, c.currentSize});
        }
        pos += size * c.scale + p.spacing;
    }
    return out;
}

} // namespace zv
