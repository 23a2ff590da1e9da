#pragma once

#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string_view>

namespace zv {
class Label;
}

namespace zorvik {

class DamageStatBoxHeaderRow;

// One damage table of the stat card: a header row of range labels and one row per selected body
// option, for one quantity ("DAMAGE", "TTK", "STK", "DPS"). Its children named "Underline" and
// "Header Row" stay.
class DamageStatBox : public zv::Component {
public:
    zv::Ref<zv::Label> statNameText;
    zv::Ref<DamageStatBoxHeaderRow> headerRow;
    // One body-option row (DamageStatBoxRow).
    zv::Template statBoxRowTemplate;
    // The expected row of a head share (DamageStatBoxRow); the body-option row when not set.
    zv::Template expectedRowTemplate;

    void Initialize(const Weapon& weapon, std::string_view statName);
    void destroyAll();
};

} // namespace zorvik
