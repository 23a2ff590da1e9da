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
// all in one font size. A ladder of more than kMaxLabels steps labels kMaxLabels of them, evenly
// spread, the first and the last included (the slider still takes every step): the labels'
// cost stays the same for a ladder of any length, and no label is too narrow to read.
class TrackerSlider : public zv::Component {
public:
    zv::Ref<zv::Slider> slider;
    // Spans the slider's track; holds the labels.
    zv::ObjectRef labelsContainer;
    zv::Template labelTemplate;

    static constexpr int kMaxLabels = 11;

    // Positions 0 to labels.size() - 1 (change actions removed), labelled as above.
    void Initialize(const std::vector<std::string>& labels);
    // The positions labelled of a ladder of n steps, in order.
    static std::vector<int> LabelledSteps(int n);
    // A label between the horizontal anchors, `width` wider than they are apart, as tall as the
    // template's vertical anchors (`height` is not used).
    TrackerSliderLabel* AddLabel(float minX, float maxX, float width, float height);
    void destroyAll();

    // Where label i of n sits along the slider (0 to 1); a single label sits in the middle.
    static float LabelPosition(int i, int n);
};

} // namespace zorvik
