/*
 * Puts one column's range text on its label, unchanged.
 */
#include "screens/weapons/DamageStatBoxHeaderLabel.h"

#include "engine/ui/Label.h"

namespace zorvik {

void DamageStatBoxHeaderLabel::Show(const std::string& text) {
    if (labelText) {
        labelText->setText(text);
    }
}

} // namespace zorvik
