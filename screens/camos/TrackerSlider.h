#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace zv {
class Canvas;
class Slider;
} // namespace zv

namespace zorvik {

class TrackerSliderLabel;

// A step slider with one label per position, each centred on its position along the slider and
// all in one font size.
class TrackerSlider : public zv::Component {
public:
    zv::Ref<zv::Slider> slider;
    // Spans the slider's track; holds the labels.
    zv::ObjectRef labelsContainer;
    zv::Template labelTemplate;

    // Positions 0 to labels.size() - 1 (change actions removed), one label each.
    void Initialize(const std::vector<std::string>& labels);
    // A label between the horizontal anchors, `width` wider than they are apart, as tall as the
    // template's vertical anchors (`height` is not used).
    TrackerSliderLabel* AddLabel(float minX, float maxX, float width, float height);
    void destroyAll();

    // Where label i of n sits along the slider (0 to 1); a single label sits in the middle.
    static float LabelPosition(int i, int n);
};

} // namespace zorvik
