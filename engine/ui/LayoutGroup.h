#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace zv {

// Base of components that arrange their object's children: it tells its own parent how large
// it wants to be (LayoutInput) and places its children (LayoutController). A component becomes
// a layout group of its own by deriving from it and overriding the four layout steps:
//
//   void calculateLayoutInputHorizontal() override {
//       LayoutGroup::calculateLayoutInputHorizontal();   // collects rectChildren()
//       ... choose a cell size, then setChildAlongAxis(child, 0, x, w) for each child ...
//   }
//
// Children take part when they are active and do not ask to be ignored.
class LayoutGroup : public Component, public LayoutInput, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void calculateLayoutInputHorizontal() override;
    float layoutMinWidth() const override { return m_totalMin[0]; }
    float layoutPreferredWidth() const override { return m_totalPreferred[0]; }
    float layoutFlexibleWidth() const override { return m_totalFlexible[0]; }
    float layoutMinHeight() const override { return m_totalMin[1]; }
    float layoutPreferredHeight() const override { return m_totalPreferred[1]; }
    float layoutFlexibleHeight() const override { return m_totalFlexible[1]; }
    void hashLayout(LayoutHash& hash) const override;

    // The children taking part in the layout, as collected by the last horizontal input step.
    const std::vector<GameObject*>& rectChildren() const { return m_rectChildren; }

protected:
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMinSize(int axis) const { return m_totalMin[axis]; }
    float totalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float totalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    float alignmentOnAxis(int axis) const { return anchorFraction(childAlignment, axis); }
    // The group's own size along the axis.
    float ownSize(int axis) const;
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `pos` from the group's left (x) or top (y) edge with `size` (times
    // `scale` on screen); the child's anchors become the group's top-left corner.
    static void setChildAlongAxis(GameObject& child, int axis, float pos, float size,
                                  float scale = 1.0f);
    // The same, keeping the child's own size.
    static void setChildAlongAxisKeepSize(GameObject& child, int axis, float pos,
                                          float scale = 1.0f);

private:
    std::vector<GameObject*> m_rectChildren;
    float m_totalMin[2] = {0.0f, 0.0f};
    float m_totalPreferred[2] = {0.0f, 0.0f};
    float m_totalFlexible[2] = {0.0f, 0.0f};
};

} // namespace zv
