#pragma once

#include <span>
#include <vector>

namespace zv {

// The layout arithmetic of horizontal and vertical groups along one axis, as pure functions.
// Positions run from the group's start edge (left for x, top for y) into the group.
struct ChildAxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    float scale = 1.0f;       // the child's scale when the group uses it, else 1
    float currentSize = 0.0f; // the child's own size (kept when the group does not control it)
};

struct AxisTotals {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

struct AxisParams {
    float size = 0.0f;         // the group's size along the axis
    float paddingStart = 0.0f; // left or top padding
    float paddingTotal = 0.0f; // both paddings
    float spacing = 0.0f;
    float alignment = 0.0f; // 0 start, 0.5 centre, 1 end
    bool controlSize = true;
    // The axis across the group's direction (height of a horizontal group): every child gets
    // the whole inner size instead of a share.
    bool acrossDirection = false;
};

struct AxisPlacement {
    float position = 0.0f; // from the start edge to the child's start edge
    float size = 0.0f;     // the child's size before its scale
};

class LayoutMath {
public:
    // What the group needs along the axis: sums along the direction (with spacing between
    // children), maxima across it; paddings included.
    static AxisTotals measure(std::span<const ChildAxisSizes> children, const AxisParams& params);
    // Where each child goes: the minimum sizes are grown towards the preferred ones as far as
    // the space allows, then what is left is shared in proportion to the flexible sizes; with
    // no flexible child the row is aligned inside the group.
    static std::vector<AxisPlacement> arrange(std::span<const ChildAxisSizes> children,
                                              const AxisParams& params, const AxisTotals& totals);
    // The start offset of a block `required` long (padding excluded) aligned in the group.
    static float startOffset(const AxisParams& params, float required);
};

} // namespace zv
