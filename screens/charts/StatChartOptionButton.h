#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

// One choice of the chart builder: a weapon class, "ALL", a stat, or a damage stat at a body
// option. Selected, its frame is filled dark under a light label; otherwise only a light frame
// shows around a dark label.
class StatChartOptionButton : public zv::Component {
public:
    zv::Ref<zv::Label> label;
    // A sliced frame whose centre is filled when selected.
    zv::Ref<zv::Image> image;
    zv::Ref<zv::Button> button;

    // Changes only the look.
    void Select(bool selected);
    bool isSelected() const { return m_selected; }

private:
    bool m_selected = false;
};

} // namespace zorvik
