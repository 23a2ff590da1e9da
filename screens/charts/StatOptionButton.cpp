/*
 * Shows a choice as on or off through the strikethrough flag of its label, touching the font style
 * only when the wanted state differs from the one shown.
 */
#include "screens/charts/StatOptionButton.h"

#include "engine/ui/Label.h"

#include <cassert>

namespace zorvik {

void StatOptionButton::Select(bool selected) {
    zv::Label* text = label.get();
    assert(text != nullptr && "a stat option without its label");
    const bool struck = (text->fontStyle & zv::FontStyleStrikethrough) != 0;
    if (selected && struck) {
        text->fontStyle &= ~static_cast<unsigned>(zv::FontStyleStrikethrough);
    } else if (!selected && !struck) {
        text->fontStyle = zv::FontStyleStrikethrough;
    }
}

} // namespace zorvik
