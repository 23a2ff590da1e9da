#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"

namespace zv {

// Layout sizes set by hand on an object: minimum, preferred and flexible width and height
// (−1: unset, the object's other layout inputs decide). It outranks labels, images and groups
// on the same object (priority 1). `ignoreLayout` takes the object out of its parent's layout.
class LayoutElement : public Component, public LayoutInput {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int priority = 1;

    float layoutMinWidth() const override { return minWidth; }
    float layoutPreferredWidth() const override { return preferredWidth; }
    float layoutFlexibleWidth() const override { return flexibleWidth; }
    float layoutMinHeight() const override { return minHeight; }
    float layoutPreferredHeight() const override { return preferredHeight; }
    float layoutFlexibleHeight() const override { return flexibleHeight; }
    int layoutPriority() const override { return priority; }
    bool layoutIgnored() const override { return ignoreLayout; }
    void hashLayout(LayoutHash& hash) const override;
};

} // namespace zv
