#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One choice of the stat options panel: a stat, a body option, a time-to-kill or a
// damage-per-second option. It shows whether the choice is on through its label's font style
// alone: struck through when off.
class StatOptionButton : public zv::Component {
public:
    zv::Ref<zv::Label> label;
    zv::Ref<zv::Button> button;
    // The setting value a button placed in the layout stands for (a body option key, a
    // time-to-kill or a damage-per-second option); empty for the stat options the panel builds.
    std::string buttonId;

    // On: takes the strikethrough flag off the label's style and keeps its other flags. Off:
    // sets the style to strikethrough alone (bold and italic go) unless it is struck through
    // already.
    void Select(bool selected);
};

} // namespace zorvik
