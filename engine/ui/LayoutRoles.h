#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInput.h"

namespace zv {

// The cast slots (Component::cachedCast) of the two layout roles.
inline constexpr int kLayoutInputCastSlot = 0;
inline constexpr int kLayoutControllerCastSlot = 1;

// Calls `visit(LayoutInput&)` for each layout input of `object`, in component order.
template <class F>
void forEachLayoutInput(const GameObject& object, F&& visit) {
    object.forEachCachedComponent<LayoutInput, kLayoutInputCastSlot>(visit);
}

// Calls `visit(LayoutController&)` for each layout controller of `object`, in component order.
template <class F>
void forEachLayoutController(const GameObject& object, F&& visit) {
    object.forEachCachedComponent<LayoutController, kLayoutControllerCastSlot>(visit);
}

} // namespace zv
