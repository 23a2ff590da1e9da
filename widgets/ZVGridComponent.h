#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace zorvik {

// Builds a grid out of rows at run time: cells are added one by one, a new row starts every
// `numberOfColumns` cells, each cell is as wide as its share of the component's width and as
// tall as the cell template's aspect ratio makes it, and the last row is padded with empty cells.
class ZVGridComponent : public zv::Component {
public:
    zv::Template cellTemplate;
    int numberOfColumns = 2;
    float cellSpacingX = 0.0f;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    float ratio = 0.0f;
    zv::ObjectRef rowObject;
    int cellCount = 0;

    zv::GameObject& AddCell();
    void FillerIfNeeded();

private:
    void CalculateCellSize();
    void newRow();
};

} // namespace zorvik
