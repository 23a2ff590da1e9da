/*
 * Keeps the selected state of one option and colours its frame and label to match.
 */
#include "screens/charts/StatChartOptionButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "style/Style.h"

namespace zorvik {

void StatChartOptionButton::Select(bool selected) {
    m_selected = selected;
    if (zv::Image* frame = image.get()) {
        // The frame takes the palette entry opposite to its state, to contrast with the label.
        frame->color = selected ? style::palette::deselected : style::palette::selected;
        frame->fillCenter = selected;
    }
    if (zv::Label* text = label.get()) {
        text->color = style::palette::selection(selected);
    }
}

} // namespace zorvik
