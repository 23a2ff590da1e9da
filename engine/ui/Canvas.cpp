/*
 * Converts between screen pixels and canvas units and keeps a canvas object sized to the screen.
 * scaleFactor() links the two spaces and is computed afresh from the Screen on each call, while
 * the object's rectangle follows only when applyScreen() runs. The screen-point functions find the
 * outermost canvas and combine its scale with the object's own transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace zv {

float Canvas::scaleFactor() const {
    // A reference width of zero or less falls back to 1080, so the division stays defined. With
    // 1080, a 720 x 1280 screen gives 720 / 1080 = 0.667, and size() yields 1080 x 1920.
    float ref = referenceResolution.x > 0.0f ? referenceResolution.x : 1080.0f;
    return static_cast<float>(Screen::width()) / ref;
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::applyScreen() {
    RectTransform& rt = gameObject().rect;
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {0.0f, 0.0f};
    rt.pivot = {0.0f, 0.0f};
    rt.anchoredPosition = {0.0f, 0.0f};
    rt.localRotation = 0.0f;
    rt.localScale = {1.0f, 1.0f};
    rt.sizeDelta = size();
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
    return p / scaleFactor();
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    return p * scaleFactor();
}

Canvas* Canvas::rootCanvas(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>()) {
            // The walk goes on after a hit: later hits are higher up, so the last one kept is the
            // outermost.
            found = c;
        }
    }
    return found;
}

std::vector<Canvas*> Canvas::canvasesOf(Scene& scene) {
    std::vector<Canvas*> out;
    for (GameObject* top : scene.root().children()) {
        if (!top->activeSelf()) {
            continue;
        }
        if (auto* c = top->getComponent<Canvas>()) {
            out.push_back(c);
        }
    }
    // The sort must be stable, since canvases with equal sortingOrder keep their tree order.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Rect pixelAdjustRect(const GameObject& object, const Canvas* canvas) {
    Rect r = localRect(object);
    if (canvas == nullptr || !canvas->pixelPerfect) {
        return r;
    }
    float s = canvas->scaleFactor();
    Affine2 m = localToCanvas(object);
    Affine2 inv = m.inverse();
    Vec2 a = m.apply(r.min()) * s;
    Vec2 b = m.apply(r.max()) * s;
    // Rounding happens in screen pixels, then the corners go back to local space. At scale 1.5 a
    // canvas x of 10.5 becomes 15.75, rounds to 16 and returns as 10.667.
    a = {std::round(a.x), std::round(a.y)};
    b = {std::round(b.x), std::round(b.y)};
    Vec2 la = inv.apply(a / s);
    Vec2 lb = inv.apply(b / s);
    // A rotation or negative scale can swap the corners, so they are sorted again to keep width
    // and height from going negative.
    float x0 = std::min(la.x, lb.x), x1 = std::max(la.x, lb.x);
    float y0 = std::min(la.y, lb.y), y1 = std::max(la.y, lb.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 screenPointToLocal(const GameObject& object, Vec2 screenPoint) {
    Canvas* canvas = Canvas::rootCanvas(object);
    float s = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    return canvasPointToLocal(object, screenPoint / s);
}

Vec2 localPointToScreen(const GameObject& object, Vec2 localPoint) {
    Canvas* canvas = Canvas::rootCanvas(object);
    float s = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    return localPointToCanvas(object, localPoint) * s;
}

bool rectContainsScreenPoint(const GameObject& object, Vec2 screenPoint) {
    return localRect(object).contains(screenPointToLocal(object, screenPoint));
}

} // namespace zv
