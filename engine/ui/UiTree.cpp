#include "engine/ui/UiTree.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace zv {

namespace {

Rect boundsOf(const Affine2& m, const Rect& r) {
    Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}),
                 m.apply({r.x + r.width, r.y + r.height}), m.apply({r.x + r.width, r.y})};
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void walkNode(GameObject& o, Canvas* canvas, const Affine2& parentToCanvas, const Rect& parentRect,
              const Rect& clip, bool masked, const std::function<void(const UiNode&)>& visit) {
    UiNode node;
    node.object = &o;
    node.canvas = canvas;
    node.rect = o.rect.rect(parentRect.size());
    node.toCanvas = parentToCanvas * o.rect.toParent(parentRect);
    node.bounds = boundsOf(node.toCanvas, node.rect);
    node.clip = clip;
    node.masked = masked;
    visit(node);
    Rect childClip = clip;
    bool childMasked = masked;
    if (o.getComponent<RectMask>() != nullptr) {
        childClip = intersect(clip, node.bounds);
        childMasked = true;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (c->activeSelf()) {
            walkNode(*c, canvas, node.toCanvas, node.rect, childClip, childMasked, visit);
        }
    }
}

} // namespace

bool UiNode::clippedOut() const {
    return bounds.x > clip.x + clip.width || bounds.x + bounds.width < clip.x ||
           bounds.y > clip.y + clip.height || bounds.y + bounds.height < clip.y ||
           clip.width <= 0.0f || clip.height <= 0.0f;
}

void UiTree::walk(Scene& scene, const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : Canvas::canvasesOf(scene)) {
        GameObject& root = canvas->gameObject();
        Vec2 size = canvas->size();
        walkNode(root, canvas, Affine2{}, Rect{}, Rect{0, 0, size.x, size.y}, false, visit);
    }
}

bool UiTree::nodeOf(GameObject& object, UiNode& out) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    Canvas* canvas = Canvas::rootCanvas(object);
    if (canvas == nullptr || canvas->gameObject().parent() == nullptr ||
        canvas->gameObject().parent()->parent() != nullptr) {
        return false;
    }
    Vec2 size = canvas->size();
    Rect clip{0, 0, size.x, size.y};
    bool masked = false;
    // Masks of the ancestors, outermost first.
    std::vector<GameObject*> chain;
    for (GameObject* o = object.parent(); o != nullptr && o->parent() != nullptr; o = o->parent()) {
        chain.push_back(o);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->getComponent<RectMask>() != nullptr) {
            clip = intersect(clip, rectOnCanvas(**it));
            masked = true;
        }
    }
    out.object = &object;
    out.canvas = canvas;
    out.toCanvas = localToCanvas(object);
    out.rect = localRect(object);
    out.bounds = boundsOf(out.toCanvas, out.rect);
    out.clip = clip;
    out.masked = masked;
    return true;
}

} // namespace zv
