#include "engine/ui/Raycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace zv {

GameObject* Raycaster::raycast(Scene& scene, Vec2 screenPoint) {
    GameObject* hit = nullptr;
    UiTree::walk(scene, [&](const UiNode& node) {
        bool catches = false;
        for (Graphic* g : node.object->getComponents<Graphic>()) {
            if (g->raycastTarget && g->visible) {
                catches = true;
                break;
            }
        }
        if (!catches) {
            return;
        }
        Vec2 p = screenPoint / node.canvas->scaleFactor();
        if (node.masked && !node.clip.contains(p)) {
            return;
        }
        Vec2 local = node.toCanvas.inverse().apply(p);
        if (node.rect.contains(local)) {
            hit = node.object;
        }
    });
    return hit;
}

} // namespace zv
