/*
 * Divides the parent's size among a fixed number of grid cells and writes the result to the grid's
 * cell size. Settings are read first and the cell is computed from them, both at the start and on
 * each resize.
 */
#include "widgets/GridLayoutAdjuster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"

#include <cassert>

namespace zorvik {

void GridLayoutAdjuster::awake() {
    readSettings(true);
}

void GridLayoutAdjuster::start() {
    readSettings(true);
    UpdateCellSize();
}

void GridLayoutAdjuster::onRectSizeChanged() {
    // `count` is not read again here, so a value set after the start survives a resize.
    readSettings(false);
    UpdateCellSize();
}

void GridLayoutAdjuster::readSettings(bool readCount) {
    grid = zv::Ref<zv::GridLayoutGroup>(gameObject().getComponent<zv::GridLayoutGroup>());
    if (readCount && grid) {
        count = grid->constraintCount;
    }
    if (const zv::GameObject* p = parent.get()) {
        const zv::Vec2 size = zv::rectSize(*p);
        width = size.x;
        height = size.y;
    }
}

void GridLayoutAdjuster::UpdateCellSize() {
    zv::GridLayoutGroup* g = grid.get();
    if (g == nullptr || !parent) {
        return;
    }
    assert(count >= 1 && "a grid needs at least one cell along its axis");
    const auto n = static_cast<float>(count);
    zv::Vec2 cell = g->cellSize;
    if (expand == Axis::X) {
        // With a width of 340, padding of 10 on both sides, spacing of 10 and 3 cells: (340 - 20 -
        // 20) / 3 = 100. A fixed ratio of 1.5 then makes the cell 150 high.
        cell.x = (width - static_cast<float>(g->padding.left) -
                  static_cast<float>(g->padding.right) - g->spacing.x * (n - 1.0f)) /
                 n;
        if (ratioMode == RatioMode::Fixed) {
            cell.y = cell.x * cellRatio;
        }
    } else {
        cell.y = (height - static_cast<float>(g->padding.top) -
                  static_cast<float>(g->padding.bottom) - g->spacing.y * (n - 1.0f)) /
                 n;
        if (ratioMode == RatioMode::Fixed) {
            cell.x = cell.y * cellRatio;
        }
    }
    g->cellSize = cell;
}

} // namespace zorvik
