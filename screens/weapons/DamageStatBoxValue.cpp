/*
 * Puts ready-made text into the cell's label, if one is set.
 */
#include "screens/weapons/DamageStatBoxValue.h"

#include "engine/ui/Label.h"

namespace zorvik {

void DamageStatBoxValue::Show(const std::string& text) {
    if (statValueText) {
        statValueText->setText(text);
    }
}

} // namespace zorvik
