/*
 * Walks the shown nodes of a scene's canvases and draws their visible graphics in output pixels.
 * For each node it builds the canvas-to-pixel transform, brings the renderer's clip in line with
 * the node's mask, then hands each graphic a context that includes the node's own transform. The
 * clip is renderer state that carries over from node to node, so `clipping` remembers whether one
 * is set.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Both edges are rounded to the nearest pixel and the size is taken from the rounded edges, so
// clips that share an edge meet without a gap or overlap. Edges at 10.4 and 20.6 give x0 = 10, x1
// = 21 and a width of 11. The min and max are needed because a rotated screen can swap the
// corners.
SDL_Rect pixelClip(const Affine2& canvasToPixels, const Rect& clip) {
    Vec2 a = canvasToPixels.apply({clip.x, clip.y});
    Vec2 b = canvasToPixels.apply({clip.x + clip.width, clip.y + clip.height});
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) + 0.5f));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) + 0.5f));
    int x1 = static_cast<int>(std::floor(std::max(a.x, b.x) + 0.5f));
    int y1 = static_cast<int>(std::floor(std::max(a.y, b.y) + 0.5f));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace

void CanvasRenderer::draw(Scene& scene, Renderer& renderer, const Observer& observer) {
    // Output pixels per window unit; it differs from 1 when the renderer's output is larger or
    // smaller than the window.
    float ratio = static_cast<float>(renderer.width()) / static_cast<float>(Screen::windowWidth());
    Affine2 screenToPixels = Affine2::scale({ratio, ratio}) * Screen::screenToWindowTransform();
    bool clipping = false;
    // What the masks cut away is left out of the walk, so a long scroll view costs what its
    // viewport shows.
    UiTree::walkShown(scene, [&](const UiNode& node) {
        Graphic* first = nullptr;
        node.object->forEachCachedComponent<Graphic, kGraphicCastSlot>([&first](Graphic& g) {
            if (first == nullptr) {
                first = &g;
            }
        });
        // Objects without a graphic leave before the clip is touched, which saves needless clip
        // changes.
        if (first == nullptr) {
            return;
        }
        float scale = node.canvas->scaleFactor();
        Affine2 canvasToPixels = screenToPixels * Affine2::scale({scale, scale});
        if (node.masked) {
            // Set again for each masked node, because neighbouring nodes can lie under different
            // masks.
            renderer.setClip(pixelClip(canvasToPixels, node.clip));
            clipping = true;
        } else if (clipping) {
            renderer.setClip(std::nullopt);
            clipping = false;
        }
        if (node.masked && node.clippedOut()) {
            return;
        }
        DrawContext ctx{renderer, canvasToPixels * node.toCanvas, scale * ratio};
        node.object->forEachCachedComponent<Graphic, kGraphicCastSlot>([&](Graphic& g) {
            if (!g.visible) {
                return;
            }
            if (observer) {
                observer(node, g, canvasToPixels, false);
            }
            g.draw(ctx, node.rect);
            if (observer) {
                observer(node, g, canvasToPixels, true);
            }
        });
    });
    // The last node drawn may have been masked; without this its clip would also cut whatever is
    // drawn next.
    if (clipping) {
        renderer.setClip(std::nullopt);
    }
}

} // namespace zv
