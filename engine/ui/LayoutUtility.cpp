#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutRoles.h"

#include <algorithm>

namespace zv {

namespace {

template <class F>
float property(const GameObject& object, F select, float fallback) {
    float best = fallback;
    int bestPriority = -1000000;
    forEachLayoutInput(object, [&](const LayoutInput& e) {
        float v = select(e);
        if (v < 0.0f) {
            return;
        }
        int p = e.layoutPriority();
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    });
    return best;
}

} // namespace

float LayoutUtility::minSize(const GameObject& object, int axis) {
    return axis == 0 ? property(
                           object, [](const LayoutInput& e) { return e.layoutMinWidth(); }, 0.0f)
                     : property(
                           object, [](const LayoutInput& e) { return e.layoutMinHeight(); }, 0.0f);
}

float LayoutUtility::preferredSize(const GameObject& object, int axis) {
    float pref =
        axis == 0
            ? property(
                  object, [](const LayoutInput& e) { return e.layoutPreferredWidth(); }, 0.0f)
            : property(
                  object, [](const LayoutInput& e) { return e.layoutPreferredHeight(); }, 0.0f);
    return std::max(minSize(object, axis), pref);
}

float LayoutUtility::flexibleSize(const GameObject& object, int axis) {
    return axis == 0
               ? property(
                     object, [](const LayoutInput& e) { return e.layoutFlexibleWidth(); }, 0.0f)
               : property(
                     object, [](const LayoutInput& e) { return e.layoutFlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::ignoresLayout(const GameObject& object) {
    bool ignored = false;
    forEachLayoutInput(
        object, [&ignored](const LayoutInput& e) { ignored = ignored || e.layoutIgnored(); });
    return ignored;
}

} // namespace zv
