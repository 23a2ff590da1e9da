#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Image;
class Label;
class LayoutElement;
} // namespace zv

namespace zorvik {

// One segment of the bar graph: a width (or the room left) and a coloured ground with a text.
class ZVGraphBarElement : public zv::Component {
public:
    zv::Ref<zv::Label> text;
    zv::Ref<zv::Image> background;
    zv::Ref<zv::LayoutElement> layoutElement;

    // `width` -1: the segment takes the room left.
    void Initialize(const std::string& label, float width, zv::Color color);
};

} // namespace zorvik
