/*
 * Takes the grid's width as it is at start: 330 gives cells 100 wide.
 */
#include "widgets/ThreeColumnGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"

namespace zorvik {

void ThreeColumnGrid::start() {
    if (zv::GridLayoutGroup* grid = gridLayoutGroup.get()) {
        grid->cellSize.x = zv::rectSize(grid->gameObject()).x / 3.0f - kMargin;
    }
}

} // namespace zorvik
