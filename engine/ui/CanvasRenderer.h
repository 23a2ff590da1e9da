#pragma once

#include "engine/scene/RectTransform.h"

#include <functional>

namespace zv {

class Graphic;
class Renderer;
class Scene;
struct UiNode;

// Draws every canvas of a scene with the renderer: each graphic in drawing order (see UiTree),
// clipped by the masks above it, rotated with the screen's orientation.
class CanvasRenderer {
public:
    // Told about each graphic just before (`drawn` false) and just after (`drawn` true) it is
    // drawn, with the transform from its canvas to output pixels; for checks of what lies
    // behind a graphic and what it adds (the driver's audit).
    using Observer = std::function<void(const UiNode& node, const Graphic& graphic,
                                        const Affine2& canvasToPixels, bool drawn)>;

    static void draw(Scene& scene, Renderer& renderer, const Observer& observer = {});
};

} // namespace zv
