#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutRoles.h"

#include <algorithm>
#include <limits>

namespace zv {

namespace {

// The answer of the highest priority among the inputs that have one (the largest among equal
// priorities), else `fallback`. Priorities are tried from the highest down, so an input
// outranked by one that answers is never asked: a label under a hand-set size is not measured.
template <class F>
float property(const GameObject& object, F select, float fallback) {
    constexpr int kNone = std::numeric_limits<int>::min();
    int priority = kNone;
    forEachLayoutInput(object, [&priority](const LayoutInput& e) {
        priority = std::max(priority, e.layoutPriority());
    });
    while (priority != kNone) {
        float best = -1.0f;
        int lower = kNone;
        forEachLayoutInput(object, [&](const LayoutInput& e) {
            const int p = e.layoutPriority();
            if (p < priority) {
                lower = std::max(lower, p);
            } else if (p == priority) {
                best = std::max(best, select(e));
            }
        });
        if (best >= 0.0f) {
            return best;
        }
        priority = lower;
    }
    return fallback;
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
