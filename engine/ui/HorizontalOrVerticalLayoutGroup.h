#pragma once

#include "engine/ui/LayoutGroup.h"

namespace zv {

// Children in a row (horizontal) or a column (vertical), with spacing between them. When the
// group controls a child's width or height it sets it from the child's layout sizes (see
// LayoutMath); forced expansion gives every child a flexible size of at least 1, so that spare
// space is shared out; with child scale in use, scaled children take their scaled room.
// Reversed arrangement shows the last child first.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    // Places the children from the last to the first (the last child at the start edge).
    bool reverseArrangement = false;

    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
    void setLayoutVertical() override { setChildrenAlongAxis(1); }
    void hashLayout(LayoutHash& hash) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    void calcAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);

private:
    bool m_vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace zv
