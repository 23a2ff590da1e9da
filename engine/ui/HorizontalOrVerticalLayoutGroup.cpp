/*
 * Measures and places the children of a row or column, one axis at a time (0 horizontal, 1
 * vertical). Both passes turn the children into size records through childSizes and leave the
 * arithmetic to LayoutMath. The measuring pass stores minimum, preferred and flexible totals for
 * an axis and the placing pass reads them back, so an axis must be measured before it is placed.
 * Both must also read the same settings, or the totals will not match the sizes being arranged.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace zv {

namespace {

float component(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

void HorizontalOrVerticalLayoutGroup::hashLayout(LayoutHash& hash) const {
    LayoutGroup::hashLayout(hash);
    hash.add(spacing);
    hash.add(childForceExpandWidth);
    hash.add(childForceExpandHeight);
    hash.add(childControlWidth);
    hash.add(childControlHeight);
    hash.add(childScaleWidth);
    hash.add(childScaleHeight);
    hash.add(m_vertical);
    hash.add(reverseArrangement);
}

namespace {

std::vector<ChildAxisSizes> childSizes(const std::vector<GameObject*>& children, int axis,
                                       bool control, bool forceExpand, bool useScale) {
    std::vector<ChildAxisSizes> out;
    out.reserve(children.size());
    for (GameObject* c : children) {
        ChildAxisSizes s;
        s.currentSize = component(c->rect.sizeDelta, axis);
        // A child whose size the group does not control counts at its present size as both minimum
        // and preferred. With forced expansion it still gets a flexible share: width 80 gives min
        // 80, preferred 80, flexible 1.
        if (!control) {
            s.min = s.currentSize;
            s.preferred = s.currentSize;
            s.flexible = 0.0f;
        } else {
            s.min = LayoutUtility::minSize(*c, axis);
            s.preferred = LayoutUtility::preferredSize(*c, axis);
            s.flexible = LayoutUtility::flexibleSize(*c, axis);
        }
        if (forceExpand) {
            s.flexible = std::max(s.flexible, 1.0f);
        }
        s.scale = useScale ? component(c->rect.localScale, axis) : 1.0f;
        out.push_back(s);
    }
    return out;
}

} // namespace

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    auto sizes = childSizes(rectChildren(), axis, control, expand, useScale);
    AxisParams p;
    p.paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    p.spacing = spacing;
    // True when this axis runs across the stacking direction: a column (m_vertical true) gives
    // true for axis 0 and false for axis 1, a row the opposite.
    p.acrossDirection = m_vertical != (axis == 1);
    AxisTotals t = LayoutMath::measure(sizes, p);
    setLayoutInputForAxis(t.min, t.preferred, t.flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    std::vector<GameObject*> children = rectChildren();
    // The list is a copy, so reversing it leaves the group's own child order alone. It has to
    // happen before childSizes, because children, sizes and placements are matched by index below.
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    auto sizes = childSizes(children, axis, control, expand, useScale);
    AxisParams p;
    p.size = ownSize(axis);
    p.paddingStart = static_cast<float>(axis == 0 ? padding.left : padding.top);
    p.paddingTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    p.spacing = spacing;
    p.alignment = alignmentOnAxis(axis);
    p.controlSize = control;
    p.acrossDirection = m_vertical != (axis == 1);
    AxisTotals t{totalMinSize(axis), totalPreferredSize(axis), totalFlexibleSize(axis)};
    auto placements = LayoutMath::arrange(sizes, p, t);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (control) {
            setChildAlongAxis(*children[i], axis, placements[i].position, placements[i].size,
                              sizes[i].scale);
        } else {
            setChildAlongAxisKeepSize(*children[i], axis, placements[i].position, sizes[i].scale);
        }
    }
}

} // namespace zv
