#pragma once

#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace zv {

// Shows a picture (for example one decoded from downloaded bytes) stretched over its object's
// rectangle, tinted by its colour; nothing set: a plain rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Picture> texture;

    void draw(const DrawContext& context, const Rect& rect) override;
};

} // namespace zv
