/*
 * Builds rows and cells as child objects and sizes them through their layout elements, not by
 * setting positions. Width is measured on the component's own rectangle, and height follows from
 * the aspect ratio of the last template copy. AddCell and FillerIfNeeded share the current row and
 * the running cell count, so padding belongs after the last AddCell. Later width changes arrive
 * through the per-frame update or the size callback, and both lead to the same resizing pass.
 */
#include "widgets/ZVGridComponent.h"

#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Screen.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

namespace zorvik {

namespace {

// Reuses the element an object already has and adds one otherwise, so callers can write sizes
// without a null check.
zv::LayoutElement& layoutElementOf(zv::GameObject& object) {
    auto* element = object.getComponent<zv::LayoutElement>();
    return element != nullptr ? *element : object.addComponent<zv::LayoutElement>();
}

std::string rectText(const zv::Rect& r) {
    char text[160];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width,
                  r.height);
    return text;
}

// A width for the log: up to 7 significant digits, no trailing zeros.
std::string widthText(float width) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", width);
    return text;
}

} // namespace

void ZVGridComponent::CalculateCellSize() {
    assert(numberOfColumns >= 1 && "a grid needs at least one column");
    const float width = zv::rectSize(gameObject()).x;
    const auto columns = static_cast<float>(numberOfColumns);
    // Only the gaps between columns are taken off, one fewer than the columns: width 320, spacing
    // 10 and 3 columns give (320 - 20) / 3 = 100.
    cellWidth = (width - cellSpacingX * (columns - 1.0f)) / columns;
    // Until a template has been measured, `ratio` keeps the value it had.
    if (m_templateHeight > 0.0f) {
        ratio = m_templateWidth / m_templateHeight;
    }
    // A 50 by 100 template has ratio 0.5, so a cell 100 wide becomes 200 high. A ratio of 0 gives
    // height 0 instead of a division by zero.
    cellHeight = ratio > 0.0f ? cellWidth / ratio : 0.0f;
    // Remembered so that fitCellsToWidth can tell whether the width has changed since.
    m_sizedWidth = width;
}

void ZVGridComponent::measureTemplate(const zv::GameObject& freshCell) {
    const zv::Vec2 size = freshCell.rect.sizeDelta;
    assert(size.x > 0.0f && size.y > 0.0f && "the cell template needs a rectangle to size cells");
    m_templateWidth = size.x;
    m_templateHeight = size.y;
}

void ZVGridComponent::sizeCell(zv::GameObject& cell) const {
    zv::LayoutElement& element = layoutElementOf(cell);
    element.preferredHeight = element.minHeight = cellHeight;
    element.preferredWidth = element.minWidth = cellWidth;
    element.flexibleHeight = element.flexibleWidth = -1.0f;
}

zv::GameObject& ZVGridComponent::newRow() {
    zv::GameObject& row = gameObject().createChild(kRowName);
    auto& group = row.addComponent<zv::HorizontalLayoutGroup>();
    group.childControlWidth = group.childControlHeight = true;
    group.childScaleWidth = group.childScaleHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    group.spacing = cellSpacingX;
    zv::LayoutElement& element = row.addComponent<zv::LayoutElement>();
    element.preferredHeight = element.minHeight = cellHeight;
    rowObject = zv::ObjectRef(row);
    return row;
}

zv::GameObject& ZVGridComponent::AddCell() {
    assert(cellTemplate && "a grid needs a cell template");
    CalculateCellSize();
    // With the row gone, an old count such as 4 of 3 columns would skip newRow below and leave no
    // parent for the cell.
    if (!rowObject) {
        cellCount = 0;
    }
    zv::GameObject* row = rowObject.get();
    // True at counts 0, 3, 6 with 3 columns, which is when the current row is full or none exists.
    if (cellCount % numberOfColumns == 0) {
        row = &newRow();
    }
    // The template's own rectangle gives the height: a fresh cell still has it.
    zv::GameObject& cell = cellTemplate.instantiate(*row);
    measureTemplate(cell);
    // Second pass, now with the ratio of this very cell; the first could only use an earlier
    // measurement.
    CalculateCellSize();
    sizeCell(cell);
    // newRow ran before the template was measured, so the row may still carry an outdated height,
    // 0 for the very first cell.
    layoutElementOf(*row).preferredHeight = layoutElementOf(*row).minHeight = cellHeight;
    ++cellCount;
    return cell;
}

void ZVGridComponent::FillerIfNeeded() {
    assert(numberOfColumns >= 1 && "a grid needs at least one column");
    CalculateCellSize();
    zv::GameObject* row = rowObject.get();
    if (row == nullptr) {
        // The grid was cleared: there is no row to pad.
        cellCount = 0;
        return;
    }
    // With 3 columns and 5 cells this adds one filler; a full row gets none, so a repeated call
    // changes nothing.
    while (cellCount % numberOfColumns != 0) {
        zv::GameObject& cell = row->createChild(kEmptyCellName);
        cell.rect.sizeDelta.y = 100.0f;
        sizeCell(cell);
        ++cellCount;
    }
}

void ZVGridComponent::BuildExampleGrid() {
    CalculateCellSize();
    // Does not pad the last row: with 3 columns it ends up holding 2 cells.
    for (int i = 0; i < 20; ++i) {
        AddCell();
    }
}

// Only logs; no size is recalculated here.
void ZVGridComponent::Refresh() {
    zv::ZVDebug::Log("Screen width: " + std::to_string(zv::Screen::width()));
    zv::ZVDebug::Log("Grid set width: " + widthText(gameObject().rect.sizeDelta.x));
    zv::ZVDebug::Log("Grid rect: " + rectText(zv::localRect(gameObject())));
    zv::ZVDebug::Log("Template rect: " + rectText({-m_templateWidth / 2, -m_templateHeight / 2,
                                                   m_templateWidth, m_templateHeight}));
}

void ZVGridComponent::fitCellsToWidth() {
    // Runs every frame, so it leaves early unless the width differs from the recorded one. Exact
    // comparison works because the stored value comes from the same measurement.
    if (!rowObject || zv::rectSize(gameObject()).x == m_sizedWidth) {
        return;
    }
    CalculateCellSize();
    for (zv::GameObject* row : gameObject().children()) {
        // Other children of the grid object are left alone; a row needs both the name and the
        // layout group.
        if (row->name() != kRowName || row->getComponent<zv::HorizontalLayoutGroup>() == nullptr) {
            continue;
        }
        zv::LayoutElement& element = layoutElementOf(*row);
        element.preferredHeight = element.minHeight = cellHeight;
        for (zv::GameObject* cell : row->children()) {
            sizeCell(*cell);
        }
    }
}

void ZVGridComponent::update() {
    fitCellsToWidth();
}

void ZVGridComponent::onRectSizeChanged() {
    fitCellsToWidth();
}

} // namespace zorvik
