#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// One map guide of the map view's list.
class MapGuideButton : public zv::Component {
public:
    zv::Ref<zv::Label> title;
    zv::Ref<zv::Button> button;
};

} // namespace zorvik
