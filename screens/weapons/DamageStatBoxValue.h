#pragma once

#include "content/DamageStat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace zv {
class Label;
}

namespace zorvik {

// One cell of a damage table: a quantity for one band and body option.
class DamageStatBoxValue : public zv::Component {
public:
    zv::Ref<zv::Label> statValueText;

    // "DAMAGE", "TTK", "STK" or "DPS"; any other quantity leaves the cell as it is.
    void Initialize(const DamageStat& damageStat, std::string_view damageStatType,
                    std::string_view bodyOption);
};

} // namespace zorvik
