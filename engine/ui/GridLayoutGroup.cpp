/*
 * Arranges children in a grid of equal cells, with a fixed number of columns or rows or as many as
 * fit. The layout runs in order: horizontal inputs, horizontal sizes, vertical inputs, vertical
 * placement. The vertical steps read the object's own width, so that must be final by then.
 * Placement counts cells along the start axis, mirrors the indices for the start corner and then
 * offsets the whole block.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zv {

namespace {

// How many cells fit side by side in `available` units: at least one, and every cell (INT_MAX)
// when cells take no room. Cell sizes may come from content, so the quotient is checked before
// it becomes an int.
int cellsThatFit(float available, float cell, float spacing) {
    // n cells need only n - 1 gaps, so one spacing is added to the available room before dividing.
    // For 320 units, cells of 100 and a spacing of 10, 330.001 / 110 gives 3. The 0.001 keeps
    // float error from losing a cell that fits exactly.
    const float step = cell + spacing;
    // Written as a negation so that NaN also takes this branch; the test of n below does the same.
    if (!(step > 0.0f)) {
        return INT_MAX;
    }
    const float n = std::floor((available + spacing + 0.001f) / step);
    if (!(n >= 1.0f)) {
        return 1;
    }
    return n >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// a / b rounded up, for a >= 0 and b >= 1.
int ceilDiv(int a, int b) {
    // Seven children in rows of three give 2 + 1 = 3. Unlike (a + b - 1) / b this cannot overflow
    // when b is INT_MAX.
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

void GridLayoutGroup::hashLayout(LayoutHash& hash) const {
    LayoutGroup::hashLayout(hash);
    hash.add(cellSize);
    hash.add(spacing);
    hash.add(static_cast<int>(startCorner));
    hash.add(static_cast<int>(startAxis));
    hash.add(static_cast<int>(constraint));
    hash.add(constraintCount);
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    // A constraint count below 1 is treated as 1, so it can serve as a divisor.
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(count, fixed);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: ten children give a root of 3.16 and so four columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto h = static_cast<float>(padding.horizontal());
    // Each column brings a spacing and the last one is taken off again: four columns of 100 with a
    // spacing of 10 need 430 plus padding.
    setLayoutInputForAxis(h + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          h + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int fixed = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = ceilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        // The number of rows depends on how many columns fit the current width, so the width must
        // be settled before this runs.
        int cellCountX = cellsThatFit(ownSize(0) - static_cast<float>(padding.horizontal()),
                                      cellSize.x, spacing.x);
        minRows = ceilDiv(count, cellCountX);
    }
    float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    setLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first; positions are set with the vertical step, once both are known.
        for (GameObject* c : children) {
            c->rect.anchorMin = {0.0f, 1.0f};
            c->rect.anchorMax = {0.0f, 1.0f};
            c->rect.sizeDelta = cellSize;
        }
        return;
    }
    int count = static_cast<int>(children.size());
    float width = ownSize(0);
    float height = ownSize(1);
    int fixed = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixed;
        // With too few children to fill one line, the other count stays at 1.
        if (count > cellCountX) {
            cellCountY = ceilDiv(count, cellCountX);
        }
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) {
            cellCountX = ceilDiv(count, cellCountY);
        }
    } else {
        cellCountX =
            cellsThatFit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY =
            cellsThatFit(height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // The corner's numeric value is split in two: an odd value mirrors the columns, and a value of
    // 2 or more mirrors the rows. Reordering the enum would break this.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    // At least 1, so that the clamps below have a valid range with no children.
    const int n = std::max(1, count);
    // Cells along the start axis, and the lines of them the children need.
    const int cellsPerMainAxis = startAxis == Axis::Horizontal ? cellCountX : cellCountY;
    const int lines = std::max(1, ceilDiv(count, cellsPerMainAxis));
    int actualX = 0, actualY = 0;
    if (startAxis == Axis::Horizontal) {
        // The counts are cut to what the children use, so an INT_MAX from cellsThatFit does not
        // reach the size of the block. Seven children in three columns give actualX = 3 and, if
        // the rows fit, actualY = 3.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, lines);
    } else {
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, lines);
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y};
    // The offsets are taken for the used block as a whole, so a partly filled last line does not
    // shift on its own.
    Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX = 0, posY = 0;
        if (startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            // Mirrored within the used columns: with three of them, child 3 has posX 0 and moves
            // to 2, so each line fills from the other side.
            posX = actualX - 1 - posX;
        }
        if (cornerY == 1) {
            posY = actualY - 1 - posY;
        }
        GameObject& c = *children[static_cast<std::size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * posX, cellSize.x);
        setChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

} // namespace zv
