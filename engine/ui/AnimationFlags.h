#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Named boolean flags of an object ("Open"). The layout says what a flag changes by binding
// functions to it; a binding runs at once with the current value and again at every change.
//
//   auto& flags = button.addComponent<zv::AnimationFlags>();
//   flags.bind("Open", [&frame](bool open) { frame.fillCenter = open; });
//   flags.setBool("Open", true);
class AnimationFlags : public Component {
public:
    using Binding = std::function<void(bool)>;

    void setBool(std::string_view name, bool value);
    // False for a flag never set.
    bool getBool(std::string_view name) const;
    void bind(std::string name, Binding binding);

private:
    std::map<std::string, bool, std::less<>> m_flags;
    std::map<std::string, std::vector<Binding>, std::less<>> m_bindings;
};

} // namespace zv
