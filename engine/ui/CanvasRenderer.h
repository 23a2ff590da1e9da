#pragma once

namespace zv {

class Renderer;
class Scene;

// Draws every canvas of a scene with the renderer: each graphic in drawing order (see UiTree),
// clipped by the masks above it, rotated with the screen's orientation.
class CanvasRenderer {
public:
    static void draw(Scene& scene, Renderer& renderer);
};

} // namespace zv
