#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectSizeListener.h"

namespace zv {
class GridLayoutGroup;
}

namespace zorvik {

// Recomputes the cell size of the grid layout group on its object from the size of `parent`:
// along `expand` the `count` cells (the grid's fixed column or row count) share the parent's
// size less the grid's padding and spacing; the other side follows `cellRatio` (Fixed) or stays
// (Free). Updates when first started and each time its own rectangle changes size.
class GridLayoutAdjuster : public zv::Component, public zv::RectSizeListener {
public:
    enum class Axis { X = 0, Y = 1 };
    enum class RatioMode { Free = 0, Fixed = 1 };

    Axis expand = Axis::X;
    RatioMode ratioMode = RatioMode::Free;
    // Other side = computed side x cellRatio in Fixed mode.
    float cellRatio = 1.0f;
    // The parent's size as last seen.
    float width = 0.0f;
    float height = 0.0f;
    zv::Ref<zv::GridLayoutGroup> grid;
    // The object whose rectangle gives the space to divide.
    zv::ObjectRef parent;
    // Cells along `expand`; at least 1 when the cell size is updated.
    int count = 0;

    void UpdateCellSize();

    void awake() override;
    void start() override;
    void onRectSizeChanged() override;

private:
    // Reads the grid, the parent's size and (with `readCount`) the grid's fixed count.
    void readSettings(bool readCount);
};

} // namespace zorvik
