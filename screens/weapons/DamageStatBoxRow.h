#pragma once

#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

// One body-option row of a damage table: the option's name and one cell per band. Its child
// named "Title" stays.
class DamageStatBoxRow : public zv::Component {
public:
    static constexpr const char* kFixedChild = "Title";

    zv::Ref<zv::Label> statNameText;
    // One cell (DamageStatBoxValue).
    zv::Template valueTemplate;
    // Where the cells go: the row itself when not set. Its child named "Indent" stays.
    zv::ObjectRef cellsContainer;

    void Initialize(const Weapon& weapon, std::string_view damageStatType,
                    std::string_view bodyOption);
    // The same with the table's columns (StatCard::TableColumns of the current context), found
    // once by the table for all its rows.
    void Initialize(std::string_view damageStatType, std::string_view bodyOption,
                    const std::vector<const DamageStat*>& columns);
    // A row whose texts are computed already: its label and one cell per text.
    void InitializeTexts(const std::string& label, const std::vector<std::string>& cells);
    void destroyAll();
};

} // namespace zorvik
