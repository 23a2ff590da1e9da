#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One item of a guide list: its title and subtitle, the tap target, and the highlight shown
// while it is the selected guide.
class SingleGuideBox : public zv::Component {
public:
    zv::Ref<zv::Label> title;
    zv::Ref<zv::Label> subTitle;
    zv::Ref<zv::Button> button;
    zv::ObjectRef selectedBox;

    void SetSelected(bool selected);
};

} // namespace zorvik
