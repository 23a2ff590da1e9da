#pragma once

#include <memory>

namespace zv {

template <class T>
class Ref;

// Base of everything a `Ref` can point at (scene objects and components). It owns a small
// shared "alive" flag; references share the flag, so a reference outlives its target safely and
// sees the target's death without ever touching the freed memory.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *m_alive = false; }

    // False once the target has been destroyed (its destruction hooks have run).
    bool isAlive() const { return *m_alive; }

protected:
    void markDead() { *m_alive = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zv
