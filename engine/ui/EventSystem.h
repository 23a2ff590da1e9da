#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <map>

namespace zv {

class Scene;

// Turns the raw pointer, wheel and text input of a frame (see Input) into events for the
// components under the pointer: press, release, tap (press and release on the same object),
// enter and exit, drag begin / drag / drag end once a pressed pointer moved past the drag
// threshold, wheel, selection, and typed text for the focused text input. What is under the
// pointer comes from hit-testing (see Raycaster). One event system exists at a time; the window
// host owns it.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Screen pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10.0f;

    // Handles every input queued since the last call.
    void process(Scene& scene);

    GameObject* selected() const { return m_selected.get(); }
    void setSelected(GameObject* object);
    // Some pointer is pressed.
    bool anyPointerDown() const { return !m_pointers.empty(); }

    // From `from` upwards, the first object that has a component implementing H.
    template <class H>
    static GameObject* handlerObject(GameObject* from) {
        for (GameObject* o = from; o != nullptr && o->parent() != nullptr; o = o->parent()) {
            if (o->activeInHierarchy() && o->getComponent<H>() != nullptr) {
                return o;
            }
        }
        return nullptr;
    }
    // Calls `f` for every component of `target` implementing H, in component order. A handler
    // may destroy the target or other handlers: the destroyed ones get nothing more.
    template <class H, class F>
    static void execute(GameObject* target, F&& f) {
        if (target == nullptr) {
            return;
        }
        ObjectRef alive(target);
        for (H* h : target->getComponents<H>()) {
            if (!alive) {
                return;
            }
            if (const auto* c = dynamic_cast<const Component*>(h);
                c != nullptr && c->isDestroyed()) {
                continue;
            }
            f(*h);
        }
    }

private:
    struct Pointer {
        PointerEvent event;
        ObjectRef rawPressed;
        bool eligibleForClick = false;
    };
    void down(Scene& scene, int id, Vec2 position);
    void move(Scene& scene, int id, Vec2 position);
    void up(Scene& scene, int id, Vec2 position);
    void wheel(Scene& scene, Vec2 position, Vec2 steps);
    void hover(GameObject* hit, Vec2 position);

    std::map<int, Pointer> m_pointers;
    ObjectRef m_selected;
    ObjectRef m_hovered;
};

} // namespace zv
