#pragma once

#include "engine/scene/RectTransform.h"

namespace zv {

class Renderer;

// What a graphic needs to draw itself: the renderer, the transform from its object's local
// space to output pixels, and how many output pixels one canvas unit covers.
struct DrawContext {
    Renderer& renderer;
    Affine2 localToPixels;
    float pixelScale = 1.0f;
};

} // namespace zv
