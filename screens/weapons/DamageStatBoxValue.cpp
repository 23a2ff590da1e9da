/*
 * Writes one table cell from a damage band, a quantity and a body option, under the current stat
 * context.
 */
#include "screens/weapons/DamageStatBoxValue.h"

#include "content/StatContext.h"
#include "engine/ui/Label.h"
#include "stats/DamageQueries.h"

namespace zorvik {

void DamageStatBoxValue::Initialize(const DamageStat& damageStat, std::string_view damageStatType,
                                    std::string_view bodyOption) {
    if (damageStatType != "DAMAGE" && damageStatType != "TTK" && damageStatType != "STK" &&
        damageStatType != "DPS") {
        return;
    }
    auto text =
        DamageQueries::GetCellText(damageStat, damageStatType, bodyOption, StatContext::Current());
    // A failed query changes nothing, so the cell keeps the text it had.
    if (text && statValueText) {
        statValueText->setText(text.value());
    }
}

} // namespace zorvik
