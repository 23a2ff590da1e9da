#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectSizeListener.h"

namespace zv {
class GameObject;
}

namespace zorvik {

// Builds a grid out of rows at run time. Callers add cells one by one (AddCell, then fill the
// cell); a new row ("ZV Grid Row", a horizontal layout group) starts every `numberOfColumns`
// cells, each cell is as wide as its share of the component's width and as tall as the cell
// template's aspect ratio makes it, and FillerIfNeeded pads the last row with empty cells
// ("ZV Grid Cell") so that its cells keep the width of the others.
//
// The aspect ratio is the template's own rectangle: the size its root object is built with.
// The grid's width comes from its container, never from its cells (it asks for no width of its
// own, so the cells' minimum widths cannot hold it at an old width); when it changes after cells
// were added (the first layout of a screen that was filled while hidden, a turn of the phone),
// the rows and cells are sized to the new width.
//
//   grid.cellTemplate = weaponCell;
//   for (const auto& name : names) {
//       grid.AddCell().getComponent<WeaponCell>()->Initialize(name);
//   }
//   grid.FillerIfNeeded();
class ZVGridComponent : public zv::Component, public zv::LayoutInput, public zv::RectSizeListener {
public:
    static constexpr const char* kRowName = "ZV Grid Row";
    static constexpr const char* kEmptyCellName = "ZV Grid Cell";

    // Required; callers may replace it before adding cells.
    zv::Template cellTemplate;
    // At least 1.
    int numberOfColumns = 2;
    float cellSpacingX = 0.0f;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    // Width / height of the template.
    float ratio = 0.0f;
    // The current (last) row; reads as nothing once destroyed.
    zv::ObjectRef rowObject;
    // Cells placed since the current grid was started, empty filler cells included.
    int cellCount = 0;

    // A new cell from the template as the last child of the current row (a new row every
    // `numberOfColumns` cells; a fresh grid when the current row was destroyed).
    zv::GameObject& AddCell();
    // Pads the current row with empty cells up to `numberOfColumns`.
    void FillerIfNeeded();
    // Adds 20 cells.
    void BuildExampleGrid();
    // Writes the screen width, the component's set width and its and the template's rectangles
    // to the log.
    void Refresh();

    void update() override;
    // No width of its own: outranks the row column's sum of cell widths, not a LayoutElement.
    float layoutMinWidth() const override { return 0.0f; }
    float layoutPreferredWidth() const override { return 0.0f; }
    int layoutPriority() const override { return 1; }
    void onRectSizeChanged() override;

private:
    // Cell width from the component's width; cell height from `ratio`.
    void CalculateCellSize();
    // Measures the template's aspect ratio on a fresh cell (whose rectangle is the template's).
    void measureTemplate(const zv::GameObject& freshCell);
    zv::GameObject& newRow();
    void sizeCell(zv::GameObject& cell) const;
    // Sizes the rows and cells made so far to the component's width, when it changed.
    void fitCellsToWidth();

    // The width the cells were last sized for.
    float m_sizedWidth = 0.0f;
    // The template's rectangle as last measured.
    float m_templateWidth = 0.0f;
    float m_templateHeight = 0.0f;
};

} // namespace zorvik
