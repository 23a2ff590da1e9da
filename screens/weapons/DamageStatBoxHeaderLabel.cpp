/*
 * Shows a damage band's range as the current stat context gives it.
 */
#include "screens/weapons/DamageStatBoxHeaderLabel.h"

#include "content/StatContext.h"
#include "engine/ui/Label.h"
#include "stats/DamageQueries.h"

namespace zorvik {

void DamageStatBoxHeaderLabel::Initialize(const DamageStat& damageStat) {
    if (labelText) {
        labelText->setText(GetRangeText(damageStat));
    }
}

std::string DamageStatBoxHeaderLabel::GetRangeText(const DamageStat& damageStat) {
    auto text = DamageQueries::GetRangeText(damageStat, StatContext::Current());
    // A failed query yields an empty string, so Initialize() blanks the label instead of leaving
    // old text.
    return text ? text.value() : std::string();
}

} // namespace zorvik
