/*
 * Fills in one segment's layout width, text and colour, skipping each part whose reference is not
 * set.
 */
#include "screens/compare/ZVGraphBarElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"

namespace zorvik {

void ZVGraphBarElement::Initialize(const std::string& label, float width, zv::Color color) {
    if (zv::LayoutElement* e = layoutElement.get()) {
        if (width != -1.0f) {
            e->preferredWidth = width;
        } else {
            // The layout stretches the segment into the spare room; preferredWidth is left as it
            // was.
            e->flexibleWidth = 1.0f;
        }
    }
    if (text) {
        text->setText(label);
        // Readable on its segment's colour.
        text->color = color.relativeLuminance() > 0.18f ? zv::Color::black() : zv::Color::white();
    }
    if (background) {
        background->color = color;
    }
}

} // namespace zorvik
