#pragma once

#include "engine/scene/Component.h"

namespace zv {

// Clips the drawing and the pointer hits of everything below its object to the object's
// rectangle (a scroll view's viewport carries one).
class RectMask : public Component {};

} // namespace zv
