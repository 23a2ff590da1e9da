#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace zorvik {

// A layout group that chooses rows and columns for its children by a fit rule, sizes the cells
// to fill the container (on the sides marked by fitX and fitY), places every child in its cell
// row by row and sets the container's height to the grid's height.
//
//   Uniform, Width, Height  rows = columns = ceil(sqrt(N)), both sides fitted; then Uniform and
//                           Width take rows = ceil(N / columns), Uniform and Height columns =
//                           ceil(N / rows)
//   FixedColumns            `columns` given (at least 1), rows = ceil(N / columns)
//   FixedRows               `rows` given (at least 1), columns = ceil(N / rows)
//
// N counts every child, also those that take no part in the layout. The height is also the
// group's minimum and preferred height, so that a column holding the grid gives it that room.
class FlexibleGridLayout : public zv::LayoutGroup {
public:
    enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    zv::Vec2 cellSize{0.0f, 0.0f};
    zv::Vec2 spacing{0.0f, 0.0f};
    bool fitX = false;
    bool fitY = false;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override {}
    void setLayoutHorizontal() override;
    void setLayoutVertical() override {}
    void hashLayout(zv::LayoutHash& hash) const override;

private:
    // Chooses rows and columns, sizes the cells, places the children and sets the height.
    void arrange();
};

} // namespace zorvik
