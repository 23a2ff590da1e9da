/*
 * Fills the first row of a damage table: it clears the old labels, sets the title, then makes a
 * range label for each column in the order given.
 */
#include "screens/weapons/DamageStatBoxHeaderRow.h"

#include "content/Definitions.h"
#include "content/StatContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/weapons/DamageStatBoxHeaderLabel.h"
#include "stats/StatCard.h"

namespace zorvik {

// Finds the columns itself, for a caller without a ready list; DamageStatBox passes its own to the
// other overload.
void DamageStatBoxHeaderRow::Initialize(const Weapon& weapon, std::string_view statName) {
    Initialize(statName, StatCard::TableColumns(weapon, StatContext::Current()));
}

void DamageStatBoxHeaderRow::Initialize(std::string_view statName,
                                        const std::vector<const DamageStat*>& columns) {
    destroyAll();
    if (statNameText) {
        // A stat name without a definition gives an empty title.
        statNameText->setText(
            std::string(Definitions::DamageStatDefinitions.get(statName).value_or("")));
    }
    if (!headerLabelTemplate) {
        return;
    }
    for (const DamageStat* column : columns) {
        if (auto* label = headerLabelTemplate.instantiate<DamageStatBoxHeaderLabel>(gameObject())) {
            // The pointers are used unchecked, so the columns must be non-null and alive during
            // the call.
            label->Initialize(*column);
        }
    }
}

void DamageStatBoxHeaderRow::destroyAll() {
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != kFixedChild) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
