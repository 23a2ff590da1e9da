/*
 * Works out where the objects of each canvas lie and how far the masks above them cut them off.
 * Both walks go parent first, then active children in order, passing down the transform, the
 * parent's rectangle and the clip; walk() reports objects even when they are clipped away, while
 * walkShownWith() skips what a mask hides or, given a screen point, what lies under a mask that
 * does not contain it. nodeOf() builds the same record for a single object by climbing its
 * ancestors instead.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace zv {

namespace {

bool hasMask(const GameObject& o) {
    bool found = false;
    o.forEachCachedComponent<RectMask, kRectMaskCastSlot>([&found](RectMask&) { found = true; });
    return found;
}

// Touching edges do not count as outside: a box ending at x = 0 still meets a clip starting there.
// An empty clip has everything outside.
bool outside(const Rect& bounds, const Rect& clip) {
    return bounds.x > clip.x + clip.width || bounds.x + bounds.width < clip.x ||
           bounds.y > clip.y + clip.height || bounds.y + bounds.height < clip.y ||
           clip.width <= 0.0f || clip.height <= 0.0f;
}

// An object's place on its canvas, under its parent's place and clip.
UiNode placed(GameObject& o, Canvas* canvas, const Affine2& parentToCanvas, const Rect& parentRect,
              const Rect& clip, bool masked) {
    UiNode node;
    node.object = &o;
    node.canvas = canvas;
    node.rect = o.rect.rect(parentRect.size());
    node.toCanvas = parentToCanvas * o.rect.toParent(parentRect);
    node.bounds = transformedBounds(node.toCanvas, node.rect);
    // The clip comes from the ancestors alone; a mask on the object itself cuts only what is below
    // it.
    node.clip = clip;
    node.masked = masked;
    return node;
}

void walkNode(GameObject& o, Canvas* canvas, const Affine2& parentToCanvas, const Rect& parentRect,
              const Rect& clip, bool masked, const std::function<void(const UiNode&)>& visit) {
    const UiNode node = placed(o, canvas, parentToCanvas, parentRect, clip, masked);
    visit(node);
    Rect childClip = clip;
    bool childMasked = masked;
    if (hasMask(o)) {
        // Clips only shrink on the way down: 0..100 met by a mask at 60..150 leaves 60..100. A
        // rotated mask clips by its upright bounding box.
        childClip = intersection(clip, node.bounds);
        childMasked = true;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (c->activeSelf()) {
            walkNode(*c, canvas, node.toCanvas, node.rect, childClip, childMasked, visit);
        }
    }
}

// Whether every active descendant of an object (local space `rect`, `toCanvas`) lies wholly
// outside `clip`. Masks further down are not looked for (they would only cut away more): the
// answer costs the rectangles alone.
bool descendantsOutside(const GameObject& o, const Affine2& toCanvas, const Rect& rect,
                        const Rect& clip) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        const GameObject* c = o.child(i);
        if (!c->activeSelf()) {
            continue;
        }
        const Rect childRect = c->rect.rect(rect.size());
        const Affine2 childToCanvas = toCanvas * c->rect.toParent(rect);
        if (!outside(transformedBounds(childToCanvas, childRect), clip)) {
            return false;
        }
        // A child can reach outside its parent, so a hidden box says nothing about those below it.
        if (!descendantsOutside(*c, childToCanvas, childRect, clip)) {
            return false;
        }
    }
    return true;
}

// State of a walk that leaves out hidden branches. The callback is a plain function with a context
// pointer that is handed back to it unchanged.
struct ShownWalk {
    const Vec2* screenPoint;
    void (*visit)(void*, const UiNode&);
    void* context;
    Vec2 point; // the screen point on the current canvas

    void node(GameObject& o, Canvas* canvas, const Affine2& parentToCanvas, const Rect& parentRect,
              const Rect& clip, bool masked) {
        const UiNode node = placed(o, canvas, parentToCanvas, parentRect, clip, masked);
        const bool mask = hasMask(o);
        if (masked) {
            // What lies below the object is clipped to `clip` (or less) as well; below a mask
            // of its own that lies outside, nothing is left.
            if (screenPoint != nullptr && !clip.contains(point)) {
                return;
            }
            // An object outside the clip is still visited when a descendant's box reaches into it,
            // unless the object's own mask cuts that off. Testing mask first saves the search
            // through the descendants.
            if (outside(node.bounds, clip) &&
                (mask || descendantsOutside(o, node.toCanvas, node.rect, clip))) {
                return;
            }
        }
        visit(context, node);
        Rect childClip = clip;
        bool childMasked = masked;
        if (mask) {
            childClip = intersection(clip, node.bounds);
            childMasked = true;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            GameObject* c = o.child(i);
            if (c->activeSelf()) {
                this->node(*c, canvas, node.toCanvas, node.rect, childClip, childMasked);
            }
        }
    }
};

} // namespace

// Without masks the clip is the whole canvas, so this also holds for objects beyond the canvas's
// edges.
bool UiNode::clippedOut() const {
    return outside(bounds, clip);
}

void UiTree::walk(Scene& scene, const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : Canvas::canvasesOf(scene)) {
        GameObject& root = canvas->gameObject();
        Vec2 size = canvas->size();
        walkNode(root, canvas, Affine2{}, Rect{}, Rect{0, 0, size.x, size.y}, false, visit);
    }
}

void UiTree::walkShownWith(Scene& scene, const Vec2* screenPoint,
                           void (*visit)(void*, const UiNode&), void* context) {
    ShownWalk walk{screenPoint, visit, context, {}};
    for (Canvas* canvas : Canvas::canvasesOf(scene)) {
        if (screenPoint != nullptr) {
            // Clips are in canvas units: with a scale factor of 2, a screen x of 300 is 150 on the
            // canvas.
            walk.point = *screenPoint / canvas->scaleFactor();
        }
        Vec2 size = canvas->size();
        walk.node(canvas->gameObject(), canvas, Affine2{}, Rect{}, Rect{0, 0, size.x, size.y},
                  false);
    }
}

bool UiTree::nodeOf(GameObject& object, UiNode& out) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    Canvas* canvas = Canvas::rootCanvas(object);
    // Accepts only a canvas whose object sits directly below a topmost object; otherwise out is
    // left as it was.
    if (canvas == nullptr || canvas->gameObject().parent() == nullptr ||
        canvas->gameObject().parent()->parent() != nullptr) {
        return false;
    }
    Vec2 size = canvas->size();
    Rect clip{0, 0, size.x, size.y};
    bool masked = false;
    // Masks of the ancestors, outermost first.
    std::vector<GameObject*> chain;
    // Starts at the parent because an object's own mask does not cut it, and stops before the
    // topmost object, which lies above the canvas.
    for (GameObject* o = object.parent(); o != nullptr && o->parent() != nullptr; o = o->parent()) {
        chain.push_back(o);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (hasMask(**it)) {
            clip = intersection(clip, rectOnCanvas(**it));
            masked = true;
        }
    }
    out.object = &object;
    out.canvas = canvas;
    out.toCanvas = localToCanvas(object);
    out.rect = localRect(object);
    out.bounds = transformedBounds(out.toCanvas, out.rect);
    out.clip = clip;
    out.masked = masked;
    return true;
}

} // namespace zv
