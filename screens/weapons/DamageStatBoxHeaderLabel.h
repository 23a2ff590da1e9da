#pragma once

#include "content/DamageStat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Label;
}

namespace zorvik {

// The range text of one damage-table column.
class DamageStatBoxHeaderLabel : public zv::Component {
public:
    zv::Ref<zv::Label> labelText;

    void Initialize(const DamageStat& damageStat);
    // The band's range with the loadout's range modifier ("<size=80%>0-22m", "22m-44m", "44m+");
    // empty when the band's range texts are no numbers.
    static std::string GetRangeText(const DamageStat& damageStat);
};

} // namespace zorvik
