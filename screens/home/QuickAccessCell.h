#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

// One tappable cell of the quick access: a saved loadout or stat chart by its name, with what it
// is about below (the loadout's weapon, the chart's stat). The home screen sets its tap action.
class QuickAccessCell : public zv::Component {
public:
    zv::Ref<zv::Image> background;
    zv::Ref<zv::Label> title;
    zv::Ref<zv::Label> detail;
    zv::Ref<zv::Button> button;

    // Shows `titleText` and `detailText`; either label may be missing in the template.
    void Initialize(std::string titleText, std::string detailText);
};

} // namespace zorvik
