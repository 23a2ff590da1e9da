#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zv {

// Base of controllers that exist once per running app, reached through `T::Instance()`.
//
//   class AppController : public zv::SingleInstance<AppController> { ... };
//
// At creation (awake) the newcomer checks the registration: when a live instance of T is
// registered, it destroys its own scene object (with every component on it) and does nothing
// more; otherwise it registers itself. An instance whose object was destroyed counts as absent,
// so after a scene replacement the new scene's controller registers afresh. A subclass that needs
// its own awake() overrides it and starts with
//
//   void awake() override { if (!claimInstance()) return; ... }
template <class T>
class SingleInstance : public Component {
public:
    // The registered live instance, or nullptr.
    static T* Instance() {
        T* t = s_instance.get();
        return (t != nullptr && !t->isDestroyed()) ? t : nullptr;
    }

    void awake() override { claimInstance(); }

protected:
    // Registers this instance, or destroys this object when another live one is registered.
    // Returns whether this instance is the registered one.
    bool claimInstance() {
        T* self = static_cast<T*>(this);
        T* current = Instance();
        if (current == self) {
            return true;
        }
        if (current != nullptr) {
            zv::destroy(&gameObject());
            return false;
        }
        s_instance = Ref<T>(self);
        return true;
    }

private:
    static inline Ref<T> s_instance;
};

} // namespace zv
