#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Vec2.h"

namespace zv {

class GameObject;

// One pointer's event as the handlers see it. Positions are screen points (origin lower-left,
// y up, pixels). The mouse is pointer -1; touches carry their finger number.
struct PointerEvent {
    int pointerId = -1;
    Vec2 position;
    Vec2 delta;         // movement since the previous event of this pointer
    Vec2 pressPosition; // where the press began
    Vec2 scrollDelta;   // wheel steps (scroll events only)
    ObjectRef pressed;  // the object that received the press
    ObjectRef dragged;  // the object that receives the drag
    bool dragging = false;
    // A handler may mark the event used; the dispatcher stops there.
    bool used = false;
};

} // namespace zv
