#include "widgets/FlexibleGridLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutHash.h"

#include <cassert>
#include <cmath>

namespace zorvik {

namespace {

// a / b rounded up, for a >= 0 and b >= 1.
int ceilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

void FlexibleGridLayout::calculateLayoutInputHorizontal() {
    zv::LayoutGroup::calculateLayoutInputHorizontal();
    arrange();
}

void FlexibleGridLayout::setLayoutHorizontal() {
    // The input step runs before the parent's layout sets this group's width; once it is set,
    // fit again so that cells follow the width the group really has.
    arrange();
}

void FlexibleGridLayout::arrange() {
    const int n = static_cast<int>(gameObject().childCount());
    switch (fitType) {
    case FitType::Uniform:
    case FitType::Width:
    case FitType::Height:
        fitX = fitY = true;
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        break;
    case FitType::FixedRows:
        assert(rows >= 1 && "a grid of fixed rows needs at least one row");
        break;
    case FitType::FixedColumns:
        assert(columns >= 1 && "a grid of fixed columns needs at least one column");
        break;
    }
    // With no children there are no cells: rows and columns stay 0 and the cell size stays.
    if ((fitType == FitType::Uniform || fitType == FitType::Width ||
         fitType == FitType::FixedColumns) &&
        columns >= 1) {
        rows = ceilDiv(n, columns);
    }
    if ((fitType == FitType::Uniform || fitType == FitType::Height ||
         fitType == FitType::FixedRows) &&
        rows >= 1) {
        columns = ceilDiv(n, rows);
    }

    const zv::Vec2 size = zv::rectSize(gameObject());
    const auto cols = static_cast<float>(columns);
    const auto rws = static_cast<float>(rows);
    if (fitX && columns >= 1) {
        cellSize.x = size.x / cols - (spacing.x / cols) * (cols - 1.0f) -
                     static_cast<float>(padding.left) / cols -
                     static_cast<float>(padding.right) / cols;
    }
    if (fitY && rows >= 1) {
        cellSize.y = size.y / rws - (spacing.y / rws) * (rws - 1.0f) -
                     static_cast<float>(padding.top) / rws -
                     static_cast<float>(padding.bottom) / rws;
    }

    const auto& children = rectChildren();
    for (std::size_t i = 0; i < children.size() && columns >= 1; ++i) {
        const int index = static_cast<int>(i);
        const int row = index / columns;
        const int column = index - row * columns;
        const auto r = static_cast<float>(row);
        const auto c = static_cast<float>(column);
        setChildAlongAxis(*children[i], 0,
                          cellSize.x * c + spacing.x * c + static_cast<float>(padding.left),
                          cellSize.x);
        setChildAlongAxis(*children[i], 1,
                          cellSize.y * r + spacing.y * r + static_cast<float>(padding.top),
                          cellSize.y);
    }

    // Whole units: the cell height and the spacing are cut to whole numbers first. No rows take
    // no spacing.
    const float gridHeight = rws * std::trunc(cellSize.y) +
                             (rows >= 1 ? rws - 1.0f : 0.0f) * std::trunc(spacing.y) +
                             static_cast<float>(padding.top + padding.bottom);
    const zv::GameObject* parent = gameObject().parent();
    gameObject().rect.setSizeWithCurrentAnchors(
        1, gridHeight, parent != nullptr ? zv::rectSize(*parent) : zv::Vec2{});
    setLayoutInputForAxis(gridHeight, gridHeight, -1.0f, 1);
}

void FlexibleGridLayout::hashLayout(zv::LayoutHash& hash) const {
    zv::LayoutGroup::hashLayout(hash);
    hash.add(static_cast<int>(fitType));
    hash.add(rows);
    hash.add(columns);
    hash.add(cellSize);
    hash.add(spacing);
    hash.add(fitX);
    hash.add(fitY);
}

} // namespace zorvik
