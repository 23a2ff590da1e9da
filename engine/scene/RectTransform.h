#pragma once

#include "engine/scene/Vec2.h"

namespace zv {

// The local layout of a scene object: where its rectangle sits inside its parent's rectangle.
// Anchors and pivot are fractions of the parent's size (0..1); positions and sizes are canvas
// units with y pointing up, as in the layout values of the scenes.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    float localRotation = 0.0f; // degrees about the screen normal, counter-clockwise
    Vec2 localScale{1.0f, 1.0f};
};

} // namespace zv
