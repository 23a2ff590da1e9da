/*
 * Shared groundwork for groups that arrange their children. The horizontal input step collects the
 * participating children, a derived group then stores its totals per axis for its parent to read,
 * and the placement helpers write the children's rectangles. Axis 0 is x and axis 1 is y
 * throughout. The child list is rebuilt only in that first step, so the later steps of a pass
 * depend on it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace zv {

void LayoutGroup::calculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().child(i);
        if (c->activeSelf() && !LayoutUtility::ignoresLayout(*c)) {
            m_rectChildren.push_back(c);
        }
    }
}

// Covers the base settings only; a derived group with settings of its own has to add them in an
// override.
void LayoutGroup::hashLayout(LayoutHash& hash) const {
    hash.add(padding.left);
    hash.add(padding.right);
    hash.add(padding.top);
    hash.add(padding.bottom);
    hash.add(static_cast<int>(childAlignment));
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::ownSize(int axis) const {
    Vec2 s = rectSize(gameObject());
    return axis == 0 ? s.x : s.y;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // With size 200, paddings of 10 and 10, content of 100 and an alignment of 0.5, the surplus is
    // 80 and the content starts at 10 + 40 = 50.
    float surplus = ownSize(axis) - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(GameObject& child, int axis, float pos, float size,
                                    float scale) {
    RectTransform& rt = child.rect;
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {0.0f, 1.0f};
    if (axis == 0) {
        rt.sizeDelta.x = size;
        rt.anchoredPosition.x = pos + size * rt.pivot.x * scale;
    } else {
        rt.sizeDelta.y = size;
        // Anchored y grows upwards from the top edge, hence the minus signs: pos 10, size 40,
        // pivot 0.5 and scale 1 give -30.
        rt.anchoredPosition.y = -pos - size * (1.0f - rt.pivot.y) * scale;
    }
}

void LayoutGroup::setChildAlongAxisKeepSize(GameObject& child, int axis, float pos, float scale) {
    RectTransform& rt = child.rect;
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {0.0f, 1.0f};
    if (axis == 0) {
        rt.anchoredPosition.x = pos + rt.sizeDelta.x * rt.pivot.x * scale;
    } else {
        rt.anchoredPosition.y = -pos - rt.sizeDelta.y * (1.0f - rt.pivot.y) * scale;
    }
}

} // namespace zv
