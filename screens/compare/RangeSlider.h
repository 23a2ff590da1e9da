#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class CompareWeaponsView;

// On the comparison's range slider: lifting the finger sets the range and rebuilds the table
// once (dragging only moves the caption).
class RangeSlider : public zv::Component, public zv::PointerUpHandler {
public:
    zv::Ref<CompareWeaponsView> compareWeaponsView;

    void onPointerUp(zv::PointerEvent& event) override;
};

} // namespace zorvik
