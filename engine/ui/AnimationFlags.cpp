/*
 * Stores named booleans and passes each change of value to the functions bound to that name.
 */
#include "engine/ui/AnimationFlags.h"

namespace zv {

void AnimationFlags::setBool(std::string_view name, bool value) {
    auto it = m_flags.find(name);
    if (it != m_flags.end() && it->second == value) {
        return;
    }
    // A first setting runs the bindings even when it is false.
    if (it == m_flags.end()) {
        m_flags.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
    if (auto b = m_bindings.find(name); b != m_bindings.end()) {
        // Loops over a copy, since a binding that calls bind() for this name could reallocate the
        // list.
        auto copy = b->second;
        for (auto& f : copy) {
            f(value);
        }
    }
}

bool AnimationFlags::getBool(std::string_view name) const {
    auto it = m_flags.find(name);
    return it != m_flags.end() && it->second;
}

void AnimationFlags::bind(std::string name, Binding binding) {
    bool current = getBool(name);
    auto& list = m_bindings[std::move(name)];
    list.push_back(std::move(binding));
    list.back()(current);
}

} // namespace zv
