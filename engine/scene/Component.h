#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Trackable.h"

#include <cstdint>
#include <vector>

namespace zv {

class Component;
class GameObject;
class Scene;

// Names one routine started on a component; it stays safe to use after the routine or its host
// is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Component& host, std::uint64_t id);
    // True while the routine has neither ended nor been stopped.
    bool running() const;
    void stop() const;
    explicit operator bool() const { return running(); }

private:
    Ref<Component> m_host;
    std::uint64_t m_id = 0;
};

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

    // --- routines (see zv::Routine) ---
    // Starts `routine` on this component: it runs at once up to its first wait and is then
    // resumed once per frame. Allowed from awake() on; a component whose object is inactive in
    // the hierarchy, or that is destroyed, cannot host routines: the routine is logged and
    // dropped, and the handle is empty.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle) { handle.stop(); }
    // Destroys every routine of this component (a running one as soon as it next waits).
    void stopAllRoutines();
    // Routines that have neither ended nor been stopped.
    std::size_t routineCount() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // True while the component moves something on its own, without input, and will change what
    // is drawn in the coming frames (a glide, a fade, a zoom easing to its target). The
    // automation driver's settle waits until no active component is in motion.
    virtual bool inMotion() const { return false; }

    // dynamic_cast<T*>(this), worked out at the first call and remembered in slot `Slot`: for
    // the few types asked about many times a frame (the layout pass asks every component of
    // every object whether it is a layout input and whether it is a layout controller, several
    // times a pass). Each slot stands for one type throughout the program; the layers that own
    // those types number them.
    static constexpr int kCastSlots = 4;
    template <class T, int Slot>
    T* cachedCast() const {
        static_assert(Slot >= 0 && Slot < kCastSlots);
        constexpr std::uint8_t bit = 1u << Slot;
        if ((m_castKnown & bit) == 0) {
            m_casts[Slot] = dynamic_cast<T*>(const_cast<Component*>(this));
            m_castKnown = static_cast<std::uint8_t>(m_castKnown | bit);
        }
        return static_cast<T*>(m_casts[Slot]);
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineHandle;

    struct RoutineEntry {
        std::uint64_t id;
        std::uint64_t startedPass; // the routine phase it was started in (or after)
        bool stopped;
        Routine routine;
    };
    void resumeRoutines(std::uint64_t pass, double frameTime);
    void stopRoutineById(std::uint64_t id);
    bool hasRoutine(std::uint64_t id) const;
    RoutineEntry* findRoutine(std::uint64_t id, std::size_t hint);
    void runRoutine(std::size_t index);
    void compactRoutines();

    std::vector<RoutineEntry> m_routines;
    std::uint64_t m_nextRoutineId = 1;
    int m_routineDepth = 0;     // routines of this component currently executing
    bool m_routineHost = false; // listed with the scene as a routine host

    GameObject* m_gameObject = nullptr;
    bool m_awoken = false;
    bool m_enabled = false; // onEnable ran without a matching onDisable
    bool m_started = false;
    bool m_pendingStart = false;
    bool m_buildPending = false; // added inside a build scope, not yet activated
    bool m_destroyed = false;
    mutable void* m_casts[kCastSlots] = {};
    mutable std::uint8_t m_castKnown = 0;
};

} // namespace zv
