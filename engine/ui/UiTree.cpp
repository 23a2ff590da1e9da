#include "engine/ui/UiTree.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace zv {

namespace {

void walkNode(GameObject& o, Canvas* canvas, const Affine2& parentToCanvas, const Rect& parentRect,
              const Rect& clip, bool masked, const std::function<void(const UiNode&)>& visit) {
    UiNode node;
    node.object = &o;
    node.canvas = canvas;
    node.rect = o.rect.rect(parentRect.size());
    node.toCanvas = parentToCanvas * o.rect.toParent(parentRect);
    node.bounds = transformedBounds(node.toCanvas, node.rect);
    node.clip = clip;
    node.masked = masked;
    visit(node);
    Rect childClip = clip;
    bool childMasked = masked;
    if (o.getComponent<RectMask>() != nullptr) {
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
