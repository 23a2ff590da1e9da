#pragma once

#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string_view>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

// The first row of a damage table: the table's title and one range label per band. Its child
// named "Title" stays.
class DamageStatBoxHeaderRow : public zv::Component {
public:
    static constexpr const char* kFixedChild = "Title";

    zv::Ref<zv::Label> statNameText;
    // One range label (DamageStatBoxHeaderLabel).
    zv::Template headerLabelTemplate;

    void Initialize(const Weapon& weapon, std::string_view statName);
    // The same with the table's columns (StatCard::TableColumns of the current context).
    void Initialize(std::string_view statName, const std::vector<const DamageStat*>& columns);
    void destroyAll();
};

} // namespace zorvik
