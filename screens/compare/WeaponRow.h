#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Label;
}

namespace zorvik {

// A weapon-name cell of the comparison.
class WeaponRow : public zv::Component {
public:
    zv::Ref<zv::Label> weaponName;
};

} // namespace zorvik
