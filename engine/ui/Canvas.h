#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

#include <cstdint>
#include <vector>

namespace zv {

class Scene;

// The root of an interface: placed on a top-level object, it sizes that object to the screen in
// canvas units. The reference resolution is 1080 x 1920 (portrait); the canvas is scaled by the
// screen's width, so it is always 1080 units wide and as tall as the screen's aspect asks.
// Canvases are drawn in order of `sortingOrder`, then in tree order; a canvas below another
// object's canvas is an ordinary part of the outer one.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    int sortingOrder = 0;
    // Pixel-aligned rectangles snap to whole screen pixels only when set.
    bool pixelPerfect = false;

    void awake() override { applyScreen(); }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // Sizes the canvas object to the current screen (the UI system does it every frame).
    void applyScreen();

    Vec2 screenToCanvas(Vec2 screenPoint) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;

    // The outermost canvas above (or on) `object`, or nullptr.
    static Canvas* rootCanvas(const GameObject& object);
    // Every active top-level canvas of the scene in drawing order.
    static std::vector<Canvas*> canvasesOf(Scene& scene);

private:
    friend class LayoutRebuilder;
    // The layout inputs as they were after the last layout pass.
    std::uint64_t m_layoutSignature = 0;
    bool m_laidOut = false;
};

// The rectangle of `object` in its own space with its corners on whole screen pixels when the
// root canvas is pixel-perfect; otherwise (or without a canvas) the rectangle as it is.
Rect pixelAdjustRect(const GameObject& object, const Canvas* canvas);
// A screen point in `object`'s local space (through its root canvas's scale).
Vec2 screenPointToLocal(const GameObject& object, Vec2 screenPoint);
Vec2 localPointToScreen(const GameObject& object, Vec2 localPoint);
// Whether the screen point falls inside the object's rectangle.
bool rectContainsScreenPoint(const GameObject& object, Vec2 screenPoint);

} // namespace zv
