#pragma once

#include "engine/scene/Trackable.h"

namespace zv {

class GameObject;
class Scene;

// Behaviour attached to a scene object. Subclasses override the lifecycle hooks they need; every
// hook has an empty default body. The engine calls them in this order:
//
//   awake()      once, when the component is created on an object that is active in the
//                hierarchy (or at its object's first activation). Components added while a
//                template or scene is being built get their awake() after the whole subtree has
//                been built and wired (see Scene::BuildScope).
//   onEnable()   right after awake(), and again each time the object becomes active in the
//                hierarchy.
//   start()      once, in the next frame's start phase, before the component's first update(),
//                after every object created in that frame has had its awake().
//   update()     every frame while the object is active in the hierarchy.
//   onDisable()  each time the object stops being active in the hierarchy, and before onDestroy()
//                if it was active.
//   onDestroy()  once, when the component or its object is destroyed (only if awake() ran).
//
// A component is owned by its object; keep `Ref<T>` (not raw pointers) to components of other
// objects. Routines hosted by a component (startRoutine) are destroyed with it.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Scene& scene() const;

    // True from destroy() on (the destruction hooks may still be running).
    bool isDestroyed() const { return m_destroyed; }
    // True once start() has run.
    bool hasStarted() const { return m_started; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_gameObject = nullptr;
    bool m_awoken = false;
    bool m_enabled = false; // onEnable ran without a matching onDisable
    bool m_started = false;
    bool m_pendingStart = false;
    bool m_buildPending = false; // added inside a build scope, not yet activated
    bool m_destroyed = false;
};

} // namespace zv
