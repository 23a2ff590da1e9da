#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class GridLayoutGroup;
}

namespace zorvik {

// Sets the cells of a grid to a third of the grid's width less a margin of 10, once, when first
// started; the cell height stays.
class ThreeColumnGrid : public zv::Component {
public:
    static constexpr float kMargin = 10.0f;

    zv::Ref<zv::GridLayoutGroup> gridLayoutGroup;

    void start() override;
};

} // namespace zorvik
