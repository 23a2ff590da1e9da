#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

#include <cassert>
#include <string>

namespace zv {

namespace {

bool nameTaken(const GameObject& parent, const GameObject& self, const std::string& name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const GameObject* sibling = parent.child(i);
        if (sibling != &self && sibling->name() == name) {
            return true;
        }
    }
    return false;
}

// Gives `made` a name none of its siblings has: its own, else "Name (2)", "Name (3)", ... (the
// first number free), so every row built from one template can be addressed by its path.
void makeNameUnique(GameObject& parent, GameObject& made) {
    const std::string base = made.name();
    if (!nameTaken(parent, made, base)) {
        return;
    }
    for (std::size_t n = 2;; ++n) {
        std::string candidate = base + " (" + std::to_string(n) + ")";
        if (!nameTaken(parent, made, candidate)) {
            made.setName(std::move(candidate));
            return;
        }
    }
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
