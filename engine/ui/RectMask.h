#pragma once

#include "engine/scene/Component.h"

namespace zv {

// The cast slot (Component::cachedCast) of masks: the interface's walks ask every object.
inline constexpr int kRectMaskCastSlot = 3;

// Clips the drawing and the pointer hits of everything below its object to the object's
// rectangle (a scroll view's viewport carries one).
class RectMask : public Component {};

} // namespace zv
