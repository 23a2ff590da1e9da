#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

// One entry of the graph's legend: a colour swatch and a name; a tap reopens the picker.
class LegendItem : public zv::Component {
public:
    using OnLegendItemClick = std::function<void()>;

    zv::Ref<zv::Button> button;
    zv::Ref<zv::Label> label;
    zv::Ref<zv::Image> image;

    void Initialize(const std::string& labelText, zv::Color color, OnLegendItemClick onClick);
    void onDestroy() override;
};

} // namespace zorvik
