#pragma once

#include "engine/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zv {

// The actions of a control (a button's tap, a slider's value change). Invoking runs a copy of
// the list, so an action may add or remove actions, or destroy the control, while it runs.
//
//   button.onClick.removeAllListeners();
//   button.onClick.addListener([this] { open(); });
//
// An action added with an owner runs only while its owner lives and is dropped once it is gone
// (the binders of engine/ui/Binders.h add theirs this way).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { m_listeners.push_back({std::move(listener), {}}); }
    template <class T>
    void addListener(const Ref<T>& owner, Listener listener) {
        m_listeners.push_back({std::move(listener), [owner] { return static_cast<bool>(owner); }});
    }
    void removeAllListeners() { m_listeners.clear(); }
    // Actions whose owner is gone count until the next invocation drops them.
    std::size_t listenerCount() const { return m_listeners.size(); }

    void invoke(Args... args) const {
        std::erase_if(m_listeners, [](const Entry& e) { return e.alive && !e.alive(); });
        auto copy = m_listeners;
        for (auto& entry : copy) {
            if (entry.call && (!entry.alive || entry.alive())) {
                entry.call(args...);
            }
        }
    }

private:
    struct Entry {
        Listener call;
        // Empty: always alive.
        std::function<bool()> alive;
    };
    mutable std::vector<Entry> m_listeners;
};

} // namespace zv
