#pragma once

#include "engine/scene/RectTransform.h"

#include <functional>

namespace zv {

class Canvas;
class GameObject;
class Scene;

// One object met while walking the interface in drawing order.
struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr; // the root canvas it belongs to
    Affine2 toCanvas;         // its local space to canvas space
    Rect rect;                // its rectangle in its local space
    Rect bounds;              // the rectangle's bounding box on the canvas
    Rect clip;                // what its masks (and the canvas itself) leave visible
    bool masked = false;      // some mask above it limits `clip`
    // Nothing of the rectangle is inside `clip`.
    bool clippedOut() const;
};

// Walks every active object of every active root canvas in drawing order: canvases by sorting
// order, then depth-first in child order, parents before children. Inactive objects and their
// subtrees are skipped.
class UiTree {
public:
    static void walk(Scene& scene, const std::function<void(const UiNode&)>& visit);
    // The node of one object (its canvas, transform and clip), when it is in an active canvas.
    static bool nodeOf(GameObject& object, UiNode& out);
};

} // namespace zv
