#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace zv {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// The column count follows from the width, or is fixed (FixedColumnCount), or follows from a
// fixed row count (FixedRowCount).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { setCellsAlongAxis(0); }
    void setLayoutVertical() override { setCellsAlongAxis(1); }
    void hashLayout(LayoutHash& hash) const override;

private:
    void setCellsAlongAxis(int axis);
};

} // namespace zv
