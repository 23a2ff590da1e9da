#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zv {

// The actions of a control (a button's tap, a slider's value change). Invoking runs a copy of
// the list, so an action may add or remove actions, or destroy the control, while it runs.
//
//   button.onClick.removeAllListeners();
//   button.onClick.addListener([this] { open(); });
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
    void removeAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    void invoke(Args... args) const {
        auto copy = m_listeners;
        for (auto& l : copy) {
            if (l) {
                l(args...);
            }
        }
    }

private:
    std::vector<Listener> m_listeners;
};

} // namespace zv
