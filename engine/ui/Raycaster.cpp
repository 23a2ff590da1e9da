/*
 * Walks the shown nodes and overwrites one result with each node that passes the tests, so the
 * last one in walk order wins.
 */
#include "engine/ui/Raycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace zv {

GameObject* Raycaster::raycast(Scene& scene, Vec2 screenPoint) {
    GameObject* hit = nullptr;
    // Subtrees whose masks cut the point away (or that lie outside them) cannot be hit.
    UiTree::walkShown(
        scene,
        [&](const UiNode& node) {
            bool catches = false;
            // One catching graphic is enough when an object has several.
            node.object->forEachCachedComponent<Graphic, kGraphicCastSlot>(
                [&catches](Graphic& g) { catches = catches || (g.raycastTarget && g.visible); });
            if (!catches) {
                return;
            }
            // Clip and transform are in canvas units: at scale factor 2, pixel 200 becomes 100.
            Vec2 p = screenPoint / node.canvas->scaleFactor();
            if (node.masked && !node.clip.contains(p)) {
                return;
            }
            Vec2 local = node.toCanvas.inverse().apply(p);
            if (node.rect.contains(local)) {
                hit = node.object;
            }
        },
        &screenPoint);
    return hit;
}

} // namespace zv
