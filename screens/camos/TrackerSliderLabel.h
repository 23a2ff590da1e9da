#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Label;
}

namespace zorvik {

// One step label of a TrackerSlider.
class TrackerSliderLabel : public zv::Component {
public:
    // Sizes its font automatically.
    zv::Ref<zv::Label> label;
};

} // namespace zorvik
