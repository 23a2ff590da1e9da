#pragma once

#include "engine/scene/Trackable.h"

#include <cassert>
#include <cstddef>
#include <memory>

namespace zv {

// A non-owning reference to a scene object or component that knows when its target has been
// destroyed. A dead reference reads as nothing: `get()` returns nullptr, it converts to false and
// compares equal to nullptr. Dereferencing a dead reference is a programming error (asserts).
//
//   zv::Ref<Label> title = obj.getComponent<Label>();
//   ...
//   if (title) title->setText("...");   // safe even if `obj` was destroyed meanwhile
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target) {
        if (target != nullptr) {
            m_alive = static_cast<const Trackable*>(target)->m_alive;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : m_ptr(other.get()) {
        if (m_ptr != nullptr) {
            m_alive = static_cast<const Trackable*>(m_ptr)->m_alive;
        }
    }

    // The target, or nullptr when there is none or it has been destroyed.
    T* get() const { return (m_alive && *m_alive) ? m_ptr : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p != nullptr && "dereferencing a dead or empty zv::Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }

    void reset() {
        m_ptr = nullptr;
        m_alive.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<const bool> m_alive;
};

class GameObject;
using ObjectRef = Ref<GameObject>;

} // namespace zv
