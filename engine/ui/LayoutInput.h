#pragma once

#include "engine/ui/LayoutHash.h"

namespace zv {

// A component that tells layout groups how large its object wants to be: minimum, preferred and
// flexible width and height (−1: no opinion). When several components of one object answer,
// the highest `layoutPriority` wins, and the largest value among equal priorities. The inputs
// are computed bottom-up before they are read: horizontal first, then (after the widths are
// set) vertical.
class LayoutInput {
public:
    virtual ~LayoutInput() = default;
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float layoutMinWidth() const { return -1.0f; }
    virtual float layoutPreferredWidth() const { return -1.0f; }
    virtual float layoutFlexibleWidth() const { return -1.0f; }
    virtual float layoutMinHeight() const { return -1.0f; }
    virtual float layoutPreferredHeight() const { return -1.0f; }
    virtual float layoutFlexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
    // Children with an input that asks to be ignored take no part in their parent's layout.
    virtual bool layoutIgnored() const { return false; }
    // Adds every value the answers depend on.
    virtual void hashLayout(LayoutHash&) const {}
};

} // namespace zv
