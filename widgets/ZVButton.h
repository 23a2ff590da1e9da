#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Image;
class Label;
} // namespace zv

namespace zorvik {

// A tab-like button that shows itself selected (frame filled, caption in `selectedColor`) or
// deselected (only the frame, caption in `deselectedColor`), and can be shown or hidden.
class ZVButton : public zv::Component {
public:
    zv::Ref<zv::Label> label;
    // A sliced frame whose centre is filled when selected.
    zv::Ref<zv::Image> image;
    zv::Color selectedColor = zv::Color::white();
    zv::Color deselectedColor = zv::Color::white();

    // Changes only the look.
    void Select(bool selected);
    // Shows or hides the button's whole object.
    void SetActive(bool active);

    // The look of a selected or deselected frame button: shared with FilterButton.
    static void ShowSelected(zv::Label* label, zv::Image* image, bool selected,
                             const zv::Color& selectedColor, const zv::Color& deselectedColor);
};

} // namespace zorvik
