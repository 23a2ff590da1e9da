#pragma once

#include "engine/graphics/Color.h"

namespace zorvik {

// The label colours of the card's selectable boxes and rows.
struct SelectionColors {
    static constexpr zv::Color kSelected{0.9294118f, 0.8627452f, 0.7333333f, 1.0f};
    static constexpr zv::Color kDeselected{0.2075472f, 0.2075472f, 0.2075472f, 1.0f};
    static constexpr zv::Color label(bool selected) { return selected ? kSelected : kDeselected; }
};

} // namespace zorvik
