#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// One row of the home screen's quick access: two slots, left and right, each holding at most one
// cell. A row's template may leave either slot out; an item meant for a missing slot is not shown.
class QuickAccessRow : public zv::Component {
public:
    zv::ObjectRef cellLeft;
    zv::ObjectRef cellRight;
};

} // namespace zorvik
