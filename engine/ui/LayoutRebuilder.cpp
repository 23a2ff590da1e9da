#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutRoles.h"
#include "engine/ui/RectSizeListener.h"
#include "engine/ui/UiCounters.h"

namespace zv {

namespace {

// Layout passes of one canvas within a frame while size listeners keep changing the layout.
constexpr int kMaxListenerRounds = 4;

void calculateInputs(GameObject& o, int axis) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (c->activeSelf()) {
            calculateInputs(*c, axis);
        }
    }
    forEachLayoutInput(o, [axis](LayoutInput& in) {
        if (axis == 0) {
            in.calculateLayoutInputHorizontal();
        } else {
            in.calculateLayoutInputVertical();
        }
    });
}

void setLayout(GameObject& o, int axis) {
    for (int pass = 0; pass < 2; ++pass) {
        forEachLayoutController(o, [axis, pass](LayoutController& c) {
            if (c.controlsOwnSize() != (pass == 0)) {
                return;
            }
            if (axis == 0) {
                c.setLayoutHorizontal();
            } else {
                c.setLayoutVertical();
            }
        });
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (c->activeSelf()) {
            setLayout(*c, axis);
        }
    }
}

// `placed`: a layout group of the parent sets the object's position, so a position that moved
// away from the group's is one the next pass puts back. Any other position (a scroll view's
// content, a dragged handle) is no layout input: the pass neither reads nor writes it, and a
// scroll view moving its content costs no layout.
void hashTree(const GameObject& o, LayoutHash& h, bool placed) {
    const RectTransform& r = o.rect;
    h.add(r.anchorMin);
    h.add(r.anchorMax);
    h.add(r.pivot);
    if (placed) {
        h.add(r.anchoredPosition);
    }
    h.add(r.sizeDelta);
    h.add(r.localRotation);
    h.add(r.localScale);
    h.add(o.activeSelf());
    h.add(static_cast<int>(o.childCount()));
    if (!o.activeSelf()) {
        return;
    }
    forEachLayoutInput(o, [&h](const LayoutInput& in) { in.hashLayout(h); });
    bool placesChildren = false;
    forEachLayoutController(o, [&](const LayoutController& c) {
        c.hashLayout(h);
        placesChildren = placesChildren || !c.controlsOwnSize();
    });
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        hashTree(*o.child(i), h, placesChildren);
    }
}

} // namespace

void LayoutRebuilder::notifySizeListeners(GameObject& o) {
    for (RectSizeListener* l : o.getComponents<RectSizeListener>()) {
        Vec2 size = rectSize(o);
        bool changed = l->m_seen && !(l->m_lastSize == size);
        l->m_lastSize = size;
        l->m_seen = true;
        if (changed) {
            l->onRectSizeChanged();
        }
        l->onLayoutPass();
    }
    for (GameObject* c : o.children()) {
        if (c->activeSelf()) {
            notifySizeListeners(*c);
        }
    }
}

void LayoutRebuilder::forceRebuildLayoutImmediate(GameObject& root) {
    ++UiCounters::totals().layoutPasses;
    calculateInputs(root, 0);
    setLayout(root, 0);
    calculateInputs(root, 1);
    setLayout(root, 1);
}

std::uint64_t LayoutRebuilder::layoutSignature(const GameObject& root) {
    LayoutHash h;
    hashTree(root, h, false);
    return h.value();
}

int LayoutRebuilder::layoutScene(Scene& scene) {
    int laidOut = 0;
    for (Canvas* c : Canvas::canvasesOf(scene)) {
        c->applyScreen();
        std::uint64_t before = layoutSignature(c->gameObject());
        if (c->m_laidOut && c->m_layoutSignature == before) {
            continue;
        }
        ++laidOut;
        // Size listeners may change the layout (a grid sizing its cells to the new width); lay
        // out again until they stop, a few rounds at most. What is still left over then has a
        // signature of its own and is laid out next frame.
        for (int round = 0; round < kMaxListenerRounds; ++round) {
            forceRebuildLayoutImmediate(c->gameObject());
            c->m_layoutSignature = layoutSignature(c->gameObject());
            c->m_laidOut = true;
            notifySizeListeners(c->gameObject());
            if (layoutSignature(c->gameObject()) == c->m_layoutSignature) {
                break;
            }
        }
    }
    return laidOut;
}

void LayoutRebuilder::forceLayoutScene(Scene& scene) {
    for (Canvas* c : Canvas::canvasesOf(scene)) {
        c->applyScreen();
        forceRebuildLayoutImmediate(c->gameObject());
    }
}

} // namespace zv
