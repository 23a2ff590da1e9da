/*
 * Selection shows in two places, the filled centre of the frame and the colour of the caption; if
 * either part is absent, the other still changes. No selected state is stored, so callers must
 * remember it themselves.
 */
#include "widgets/ZVButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zorvik {

void ZVButton::ShowSelected(zv::Label* label, zv::Image* image, bool selected,
                            const zv::Color& selectedColor, const zv::Color& deselectedColor) {
    if (image != nullptr) {
        image->fillCenter = selected;
    }
    if (label != nullptr) {
        label->color = selected ? selectedColor : deselectedColor;
    }
}

void ZVButton::Select(bool selected) {
    ShowSelected(label.get(), image.get(), selected, selectedColor, deselectedColor);
}

void ZVButton::SetActive(bool active) {
    gameObject().setActive(active);
}

} // namespace zorvik
