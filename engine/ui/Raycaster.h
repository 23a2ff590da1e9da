#pragma once

#include "engine/scene/Vec2.h"

namespace zv {

class GameObject;
class Scene;

// Finds what a screen point hits: the last-drawn graphic that catches pointer events
// (raycastTarget and visible) whose rectangle holds the point, on an active object, and not cut
// away by a mask above it. nullptr when nothing is hit.
class Raycaster {
public:
    static GameObject* raycast(Scene& scene, Vec2 screenPoint);
};

} // namespace zv
