#include "widgets/ZVGridComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

#include <cassert>

namespace zorvik {

namespace {

void sizeCell(zv::GameObject& cell, float width, float height) {
    auto* element = cell.getComponent<zv::LayoutElement>();
    if (element == nullptr) {
        element = &cell.addComponent<zv::LayoutElement>();
    }
    element->preferredHeight = element->minHeight = height;
    element->preferredWidth = element->minWidth = width;
    element->flexibleHeight = element->flexibleWidth = -1;
}

} // namespace

void ZVGridComponent::CalculateCellSize() {
    assert(numberOfColumns >= 1 && cellTemplate);
    const float width = zv::rectSize(gameObject()).x;
    cellWidth = (width - cellSpacingX * static_cast<float>(numberOfColumns - 1)) /
                static_cast<float>(numberOfColumns);
    // The template's aspect ratio, from a sample built once.
    if (ratio <= 0.0f) {
        zv::GameObject& sample = cellTemplate.instantiate(gameObject());
        const zv::Vec2 size = sample.rect.sizeDelta;
        ratio = size.y > 0.0f ? size.x / size.y : 1.0f;
        zv::destroy(&sample);
    }
    cellHeight = cellWidth / ratio;
}

void ZVGridComponent::newRow() {
    zv::GameObject& row = gameObject().createChild("ZV Grid Row");
    auto& group = row.addComponent<zv::HorizontalLayoutGroup>();
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    group.spacing = cellSpacingX;
    auto& element = row.addComponent<zv::LayoutElement>();
    element.preferredHeight = element.minHeight = cellHeight;
    rowObject = zv::ObjectRef(row);
}

zv::GameObject& ZVGridComponent::AddCell() {
    CalculateCellSize();
    if (!rowObject) {
        cellCount = 0;
    }
    if (cellCount % numberOfColumns == 0) {
        newRow();
    }
    zv::GameObject& cell = cellTemplate.instantiate(*rowObject);
    sizeCell(cell, cellWidth, cellHeight);
    ++cellCount;
    return cell;
}

void ZVGridComponent::FillerIfNeeded() {
    CalculateCellSize();
    while (rowObject && cellCount % numberOfColumns != 0) {
        zv::GameObject& cell = rowObject->createChild("ZV Grid Cell");
        cell.rect.sizeDelta.y = 100;
        sizeCell(cell, cellWidth, cellHeight);
        ++cellCount;
    }
}

} // namespace zorvik
