/*
 * Keeps the scene tree's links, child order and names, and hands ownership over when nodes move or
 * die. A parent owns its children through unique_ptr and each child points back with a raw
 * m_parent, so createChild, setParent and takeChild have to keep both sides in step. Lifecycle
 * hooks are left to Scene: code here changes the tree or a flag first, then calls propagateActive,
 * componentAdded or destroy. Changes to the set of children or their names bump the parent's
 * m_childNamesVersion, which tells makeNameUniqueAmongSiblings whether its remembered names still
 * hold.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zv {

namespace {

// "Base (N)" with N all digits: N, and `base` set to "Base"; otherwise nothing.
std::optional<std::size_t> numberedName(std::string_view name, std::string_view& base) {
    if (name.size() < 4 || name.back() != ')') {
        return std::nullopt;
    }
    // The last " (" counts, so "Row (2) (3)" gives base "Row (2)" and number 3.
    const std::size_t open = name.rfind(" (");
    if (open == std::string_view::npos || open + 3 > name.size()) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(open + 2, name.size() - open - 3);
    std::size_t n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Rejects "Row ()", trailing characters as in "Row (2a)", and numbers too large for size_t.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    base = name.substr(0, open);
    return n;
}

} // namespace

// Per base name among the children: whether the plain name is taken, which numbers are, and
// the first number free from 2 on.
struct GameObject::ChildNames {
    struct Family {
        bool baseTaken = false;
        std::unordered_set<std::size_t> numberTaken;
        std::size_t firstFree = 2;

        // firstFree only moves forward. With firstFree at 2, taking 3 leaves it at 2; taking 2
        // afterwards moves it past both, to 4.
        void take(std::size_t n) {
            numberTaken.insert(n);
            while (numberTaken.count(firstFree) != 0) {
                ++firstFree;
            }
        }
    };
    // The parent's m_childNamesVersion when `families` was last brought up to date.
    std::uint64_t version = 0;
    std::unordered_map<std::string, Family> families;
};

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

void GameObject::setName(std::string name) {
    m_name = std::move(name);
    if (m_parent != nullptr) {
        m_parent->childNamesChanged();
    }
}

void GameObject::makeNameUniqueAmongSiblings() {
    GameObject* parent = m_parent;
    if (parent == nullptr) {
        return;
    }
    if (!parent->m_childNames) {
        parent->m_childNames = std::make_unique<ChildNames>();
    }
    ChildNames& names = *parent->m_childNames;
    // A copy, because m_name may be overwritten below while the old name is still needed as the
    // family key.
    const std::string base = m_name;
    // Since the last call only this object came: what is remembered still holds for every
    // sibling but this one.
    const bool known = names.version + 1 == parent->m_childNamesVersion;
    if (!known) {
        names.families.clear();
    }
    // A family is built by one pass over the siblings the first time its name is asked for; later
    // rows of that name find it here and skip the pass.
    auto found = names.families.find(base);
    if (found == names.families.end()) {
        ChildNames::Family family;
        std::string_view siblingBase;
        for (const auto& sibling : parent->m_children) {
            if (sibling.get() == this) {
                continue;
            }
            if (sibling->m_name == base) {
                family.baseTaken = true;
            } else if (auto n = numberedName(sibling->m_name, siblingBase);
                       n && siblingBase == base) {
                family.take(*n);
            }
        }
        found = names.families.emplace(base, std::move(family)).first;
    }
    ChildNames::Family& family = found->second;
    // With siblings "Row" and "Row (2)", a new "Row" finds firstFree at 3, becomes "Row (3)" and
    // moves firstFree to 4. m_name is set directly rather than through setName, which would bump
    // the version and spoil the match for the next row.
    if (family.baseTaken) {
        m_name = base + " (" + std::to_string(family.firstFree) + ")";
        family.take(family.firstFree);
    } else {
        family.baseTaken = true;
    }
    // The new name may belong to other families: as their plain name, or numbered.
    if (m_name != base) {
        names.families.erase(m_name);
    }
    std::string_view otherBase;
    // An object that keeps the name "Row (2)" also takes number 2 in family "Row", so that family
    // is dropped and rebuilt when next needed. A name just made from `base` parses back to `base`,
    // whose family is already up to date.
    if (numberedName(m_name, otherBase) && otherBase != base) {
        names.families.erase(std::string(otherBase));
    }
    names.version = parent->m_childNamesVersion;
}

// The explicit order matters: left to themselves, members are destroyed in reverse order of
// declaration, components before children.
GameObject::~GameObject() {
    // Children and components go without hooks: they ran when the object was destroyed.
    m_children.clear();
    m_components.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
        if (!o->m_activeSelf || o->m_destroyed) {
            return false;
        }
    }
    return !m_destroyed;
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    // Below an inactive ancestor both values are false, so only the flag changes and no hooks run.
    const bool before = activeInHierarchy();
    m_activeSelf = active;
    const bool after = activeInHierarchy();
    if (before != after) {
        m_scene->propagateActive(*this, after);
    }
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->m_name == name) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(m_children.size());
    for (const auto& c : m_children) {
        out.push_back(c.get());
    }
    return out;
}

// The root adds nothing, so the steps for a nested object are "", "Canvas", "Canvas/Home". A
// destroyed object has lost its parent and gives an empty path too.
std::string GameObject::path() const {
    if (m_parent == nullptr) {
        return {};
    }
    std::string above = m_parent->path();
    return above.empty() ? m_name : above + "/" + m_name;
}

GameObject& GameObject::createChild(std::string name) {
    auto owned = std::make_unique<GameObject>(*m_scene, std::move(name));
    GameObject& ref = *owned;
    ref.m_parent = this;
    m_children.push_back(std::move(owned));
    childNamesChanged();
    return ref;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == nullptr) {
        newParent = &m_scene->root();
    }
    assert(m_parent != nullptr && "the scene root has no parent to change");
    assert(!newParent->isChildOf(*this) && "an object cannot move below itself");
    assert(&newParent->scene() == m_scene);
    // Repeats the first two asserts for builds where assert is compiled out; a cycle would make
    // the walks up m_parent endless.
    if (m_parent == nullptr || newParent->isChildOf(*this)) {
        return;
    }
    // Has to be read while the object still hangs below its old parent; hooks run only if the move
    // changes the result.
    const bool before = activeInHierarchy();
    auto owned = m_parent->takeChild(*this);
    m_parent = newParent;
    newParent->m_children.push_back(std::move(owned));
    newParent->childNamesChanged();
    const bool after = activeInHierarchy();
    if (before != after) {
        m_scene->propagateActive(*this, after);
    }
}

std::size_t GameObject::siblingIndex() const {
    if (m_parent == nullptr) {
        return 0;
    }
    const auto& sib = m_parent->m_children;
    for (std::size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    if (m_parent == nullptr) {
        return;
    }
    // The list holds at least this object, so size() - 1 cannot wrap around.
    auto& sib = m_parent->m_children;
    // Already last: the common case of a row just appended.
    if (index >= sib.size() - 1 && sib.back().get() == this) {
        return;
    }
    const std::size_t from = siblingIndex();
    const std::size_t to = std::min(index, sib.size() - 1);
    // Rotating shifts the objects in between by one and keeps their order: in A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(sib.begin() + static_cast<std::ptrdiff_t>(from),
                    sib.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    sib.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(sib.begin() + static_cast<std::ptrdiff_t>(to),
                    sib.begin() + static_cast<std::ptrdiff_t>(from),
                    sib.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    // Comes last because the scene may run awake() at once, and that hook may already use its
    // object and look up components on it.
    m_scene->componentAdded(c);
}

// Leaves child.m_parent as it was; the caller sets it, setParent to the new parent and
// Scene::destroy to null. `child` must be in the list.
std::unique_ptr<GameObject> GameObject::takeChild(GameObject& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const auto& p) { return p.get() == &child; });
    assert(it != m_children.end());
    // Moved out before the erase, which would otherwise delete the child.
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_children.erase(it);
    childNamesChanged();
    return owned;
}

// The component keeps its m_gameObject, which Scene::destroy relies on when it runs onDisable and
// onDestroy after this call.
std::unique_ptr<Component> GameObject::takeComponent(Component& component) {
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [&](const auto& p) { return p.get() == &component; });
    assert(it != m_components.end());
    std::unique_ptr<Component> owned = std::move(*it);
    m_components.erase(it);
    return owned;
}

void destroy(GameObject* object) {
    if (object != nullptr) {
        object->scene().destroy(*object);
    }
}

void destroy(Component* component) {
    if (component != nullptr) {
        component->scene().destroy(*component);
    }
}

} // namespace zv
