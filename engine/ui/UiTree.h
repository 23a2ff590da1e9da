#pragma once

#include "engine/scene/RectTransform.h"

#include <functional>
#include <type_traits>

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
    // The same walk without what its masks hide: an object cut away by the masks above it is
    // left out together with its subtree when nothing of that subtree shows either (a scroll
    // view's rows outside its viewport). Every object it meets is one walk() meets too, in the
    // same order. With `screenPoint`, it also leaves out every subtree whose masks cut that
    // screen point away: nothing there can be hit at it. For drawing and hit-testing; checks of
    // the whole tree (the driver, the audit) use walk().
    template <class F>
    static void walkShown(Scene& scene, F&& visit, const Vec2* screenPoint = nullptr) {
        using Visit = std::remove_reference_t<F>;
        walkShownWith(
            scene, screenPoint,
            [](void* f, const UiNode& node) { (*static_cast<Visit*>(f))(node); },
            const_cast<void*>(static_cast<const void*>(&visit)));
    }
    // The node of one object (its canvas, transform and clip), when it is in an active canvas.
    static bool nodeOf(GameObject& object, UiNode& out);

private:
    static void walkShownWith(Scene& scene, const Vec2* screenPoint,
                              void (*visit)(void*, const UiNode&), void* context);
};

} // namespace zv
