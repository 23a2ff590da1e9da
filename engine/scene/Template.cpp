#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

#include <cassert>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

namespace {

// Gives `made` a name none of its siblings has: its own, else "Name (2)", "Name (3)", ... (the
// first number free), so every row built from one template can be addressed by its path. One
// pass over the siblings: a list of a thousand rows stays cheap to build.
void makeNameUnique(GameObject& parent, GameObject& made) {
    const std::string& base = made.name();
    const std::string prefix = base + " (";
    bool baseTaken = false;
    std::vector<bool> numberTaken;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const GameObject* sibling = parent.child(i);
        if (sibling == &made) {
            continue;
        }
        const std::string& name = sibling->name();
        if (name == base) {
            baseTaken = true;
        } else if (name.size() > prefix.size() + 1 && name.back() == ')' &&
                   name.compare(0, prefix.size(), prefix) == 0) {
            std::size_t n = 0;
            const auto digits =
                std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 1);
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            if (error == std::errc() && end == digits.data() + digits.size() && n >= 2 &&
                n < parent.childCount() + 2) {
                if (numberTaken.size() <= n) {
                    numberTaken.resize(n + 1, false);
                }
                numberTaken[n] = true;
            }
        }
    }
    if (!baseTaken) {
        return;
    }
    std::size_t n = 2;
    while (n < numberTaken.size() && numberTaken[n]) {
        ++n;
    }
    made.setName(prefix + std::to_string(n) + ")");
}

} // namespace

GameObject& Template::instantiate(GameObject& parent) const {
    assert(m_builder && "instantiating an empty template");
    Scene::BuildScope scope(parent.scene());
    GameObject& made = m_builder(parent);
    if (made.parent() != &parent) {
        made.setParent(&parent);
    }
    made.setAsLastSibling();
    makeNameUnique(parent, made);
    return made;
}

} // namespace zv
