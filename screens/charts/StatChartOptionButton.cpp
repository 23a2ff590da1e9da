/*
 * Keeps the selected state and gives frame and text opposite colours, skipping whichever of the
 * two is not set.
 */
#include "screens/charts/StatChartOptionButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zorvik {

void StatChartOptionButton::Select(bool selected) {
    m_selected = selected;
    if (zv::Image* frame = image.get()) {
        frame->color = selected ? kDark : kLight;
        frame->fillCenter = selected;
    }
    if (zv::Label* text = label.get()) {
        text->color = selected ? kLight : kDark;
    }
}

} // namespace zorvik
