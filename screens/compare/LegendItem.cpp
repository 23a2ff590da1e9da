/*
 * Fills one legend entry and connects its tap; a missing button, label or image is simply skipped.
 */
#include "screens/compare/LegendItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zorvik {

void LegendItem::Initialize(const std::string& labelText, zv::Color color,
                            OnLegendItemClick onClick) {
    if (button && onClick) {
        button->onClick.addListener(zv::Ref<LegendItem>(this), std::move(onClick));
    }
    if (label) {
        label->setText(labelText);
    }
    if (image) {
        image->color = color;
    }
}

// Drops every listener on the button, not just the one added in Initialize.
void LegendItem::onDestroy() {
    if (button) {
        button->onClick.removeAllListeners();
    }
}

} // namespace zorvik
