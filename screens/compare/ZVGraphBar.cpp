#include "screens/compare/ZVGraphBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "screens/compare/ZVGraphBarElement.h"

#include <cassert>
#include <iterator>

namespace zorvik {

void ZVGraphBar::start() {
    Initialize();
}

void ZVGraphBar::Initialize() {
    // Three fixed segments and the last one.
    assert(elementColors.size() >= 4);
    // The bar's own width in canvas units (the segments' widths are layout sizes). It comes from
    // the layout groups it sits in, which may not have been laid out yet: lay out from the
    // outermost of them.
    zv::GameObject* top = &gameObject();
    while (top->parent() != nullptr && top->parent()->getComponent<zv::LayoutGroup>() != nullptr) {
        top = top->parent();
    }
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*top);
    const float width = zv::rectSize(gameObject()).x;
    float previous = 0.0f;
    const std::size_t count = std::size(kBoundaries);
    for (std::size_t i = 0; i < count; ++i) {
        auto* element = elementTemplate.instantiate<ZVGraphBarElement>(gameObject());
        const bool last = i == count - 1 && i != 0;
        const float w = last ? -1.0f : width * ((kBoundaries[i] - previous) / 100.0f);
        const zv::Color color = last ? elementColors.back() : elementColors[i];
        if (element != nullptr) {
            element->Initialize("0.111", w, color);
        }
        previous = kBoundaries[i];
    }
}

} // namespace zorvik
