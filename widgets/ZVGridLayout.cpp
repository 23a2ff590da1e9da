/*
 * Fits a grid layout group to the width of the object this component sits on, then derives the
 * cell width from what remains. RefreshGrid does all the sizing and can be repeated, since it
 * works everything out again from the current fields and rectangles. The button methods only add
 * or remove children of the grid object and leave sizing to the group.
 */
#include "widgets/ZVGridLayout.h"

#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/NavigationButton.h"

#include <cassert>
#include <cstdio>
#include <string>

namespace zorvik {

void ZVGridLayout::awake() {
    RefreshGrid();
}

// Repeats the sizing with whatever width the container has by now, which may differ from the one
// seen in awake.
void ZVGridLayout::start() {
    RefreshGrid();
}

void ZVGridLayout::update() {
    // The flag is cleared as it is used, so setting it several times before a frame still costs
    // one refresh.
    if (refreshLayoutInPlay) {
        refreshLayoutInPlay = false;
        RefreshGrid();
    }
}

void ZVGridLayout::RefreshGrid() {
    zv::GridLayoutGroup* grid = gridLayoutGroup.get();
    // Without a grid nothing is touched, so the component may exist before its grid is assigned.
    if (grid == nullptr) {
        return;
    }
    assert(numberOfColumns >= 1 && "a grid needs at least one column");
    m_verticalLayoutGroup =
        zv::Ref<zv::VerticalLayoutGroup>(gameObject().getComponent<zv::VerticalLayoutGroup>());
    zv::GameObject& gridObject = grid->gameObject();
    m_gridObject = zv::ObjectRef(gridObject);

    zv::setPivotKeepingPosition(gridObject, {0.0f, 1.0f});
    const float ownWidth = zv::rectSize(gameObject()).x;
    // Without a vertical group the container has no padding of its own.
    const int containerPadding = m_verticalLayoutGroup ? m_verticalLayoutGroup->padding.left +
                                                             m_verticalLayoutGroup->padding.right
                                                       : 0;
    const zv::GameObject* gridParent = gridObject.parent();
    const zv::Vec2 parentSize = gridParent != nullptr ? zv::rectSize(*gridParent) : zv::Vec2{};
    // A container 400 wide with padding 16 on both sides gives the grid 368.
    gridObject.rect.setSizeWithCurrentAnchors(0, ownWidth - static_cast<float>(containerPadding),
                                              parentSize);

    grid->padding.top = paddingTop;
    grid->padding.bottom = paddingBottom;
    grid->padding.left = paddingLeft;
    grid->padding.right = paddingRight;
    grid->constraint = zv::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = numberOfColumns;

    // Read only after the resize above, because the cell width must come from the new grid width.
    const float gridWidth = zv::rectSize(gridObject).x;
    char width[32];
    std::snprintf(width, sizeof width, "%.7g", ownWidth);
    zv::ZVDebug::Log(std::string("RefreshGrid: Width = ") + width);
    const auto columns = static_cast<float>(numberOfColumns);
    // Grid width 420, side paddings of 10, spacing 20 and 3 columns give (420 - 20 - 40) / 3 =
    // 120. Only the width is written; the cell height stays as set on the group.
    grid->cellSize.x = (gridWidth - static_cast<float>(paddingLeft) -
                        static_cast<float>(paddingRight) - spacingX * (columns - 1.0f)) /
                       columns;
    grid->spacing = {spacingX, spacingY};
}

// Template and grid must both be set before the call. The caller gets a reference to fill in,
// while the button itself belongs to the grid object's children.
zv::GameObject& ZVGridLayout::AddButton() {
    assert(buttonTemplate && "AddButton needs a button template");
    zv::GridLayoutGroup* grid = gridLayoutGroup.get();
    assert(grid != nullptr && "AddButton needs its grid");
    return buttonTemplate.instantiate(grid->gameObject());
}

zv::GameObject& ZVGridLayout::AddButton(const std::string& category, const std::string& name) {
    zv::GameObject& button = AddButton();
    auto* navigation = button.getComponentInChildren<zv::NavigationButton>(true);
    assert(navigation != nullptr && "the button template needs a navigation button");
    // Where asserts are compiled out, a template lacking the navigation button still yields a
    // button, just without a category and name.
    if (navigation != nullptr) {
        navigation->category = category;
        navigation->name = name;
    }
    return button;
}

// Clears children that were not made by AddButton too; with no grid set it does nothing.
void ZVGridLayout::destroyButtons() {
    if (zv::GridLayoutGroup* grid = gridLayoutGroup.get()) {
        for (zv::GameObject* child : grid->gameObject().children()) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
