#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Trackable.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zv {

class Scene;

// A named node of the scene tree. It owns its children (in order) and its components, carries
// its local layout in `rect`, and an active flag. Objects are created through their parent
// (`createChild`) or the scene (`Scene::create`) and destroyed with `zv::destroy(obj)`; never
// delete one yourself. Every object of a scene hangs below `Scene::root()`, so `parent()` of a
// top-level object is the root.
class GameObject : public Trackable {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name);
    Scene& scene() const { return *m_scene; }

    // Local layout inside the parent's rectangle. Rectangle maths live with the UI layer.
    RectTransform rect;

    // --- activation ---
    bool activeSelf() const { return m_activeSelf; }
    // Active itself and every ancestor active; false once destroyed.
    bool activeInHierarchy() const;
    // Runs onEnable/onDisable over the part of the subtree whose activity in the hierarchy changes.
    void setActive(bool active);

    // True from destroy() on; the object is already out of its parent then.
    bool isDestroyed() const { return m_destroyed; }

    // --- hierarchy ---
    GameObject* parent() const { return m_parent; }
    std::size_t childCount() const { return m_children.size(); }
    GameObject* child(std::size_t index) const {
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    // First direct child with this name, or nullptr.
    GameObject* findChild(std::string_view name) const;
    // The direct children at this moment; safe to iterate while destroying them.
    std::vector<GameObject*> children() const;
    // Names from below the scene root joined by '/', e.g. "Canvas/Home/Title".
    std::string path() const;

    // Creates a new, active, empty object as the last child.
    GameObject& createChild(std::string name);

    // Moves this object to the end of `newParent`'s children (nullptr: the scene root), keeping
    // its local layout values as they are. Moving an object below itself is a programming error.
    void setParent(GameObject* newParent);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }
    // True when `ancestor` is this object or one of its parents.
    bool isChildOf(const GameObject& ancestor) const;
    // Renames this object, if a sibling has its name, to "Name (2)", "Name (3)", ... (the first
    // number free), so every row built from one template can be addressed by its path. The
    // parent remembers, per name, which numbers are taken while only such rows are appended, so
    // building a list of n rows costs O(n), not O(n^2); any other change of its children's names
    // or set makes the next call look at every sibling again.
    void makeNameUniqueAmongSiblings();

    // --- components ---
    // Constructs T(args...) on this object. Its awake()/onEnable() run at once when the object is
    // active in the hierarchy and no build scope is open; otherwise later (see Component).
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attachComponent(std::move(owned));
        return ref;
    }

    // The first component of type T (or derived from T) on this object, or nullptr. A destroyed
    // component leaves its object at once, so it is never found.
    template <class T>
    T* getComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        collectComponents(out);
        return out;
    }
    // Calls `visit(T&)` for each component that is a T, in order, without building a list; the
    // test is the component's remembered cast of slot `Slot` (Component::cachedCast).
    template <class T, int Slot, class F>
    void forEachCachedComponent(F&& visit) const {
        for (const auto& c : m_components) {
            if (T* t = c->template cachedCast<T, Slot>()) {
                visit(*t);
            }
        }
    }
    // This object first, then its descendants depth-first in child order. Objects inactive in the
    // hierarchy (and their subtrees) are skipped unless `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (const auto& ch : m_children) {
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents up to the scene root.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
            if (!includeInactive && !o->activeInHierarchy()) {
                continue;
            }
            if (T* t = o->getComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    std::size_t componentCount() const { return m_components.size(); }

private:
    friend class Scene;

    void attachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> takeChild(GameObject& child);
    std::unique_ptr<Component> takeComponent(Component& component);
    template <class T>
    void collectComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        collectComponents(out);
        for (const auto& ch : m_children) {
            ch->collectInChildren(out, includeInactive);
        }
    }

    struct ChildNames;
    void childNamesChanged() { ++m_childNamesVersion; }

    Scene* m_scene;
    std::string m_name;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    // Bumped whenever a child comes, goes or is renamed; `m_childNames` is only trusted while
    // it matches.
    std::uint64_t m_childNamesVersion = 0;
    std::unique_ptr<ChildNames> m_childNames;
    bool m_activeSelf = true;
    bool m_destroyed = false;
};

// Destroys an object: it leaves its parent at once, onDisable/onDestroy run over its whole
// subtree, references to it go dead, and its memory is freed at the end of the frame (so a
// component may destroy its own object and keep running until it returns). Null and already
// destroyed objects are ignored. The scene root cannot be destroyed.
void destroy(GameObject* object);
inline void destroy(GameObject& object) {
    destroy(&object);
}
inline void destroy(const ObjectRef& object) {
    destroy(object.get());
}
// Destroys one component (onDisable/onDestroy, then freed at the end of the frame).
void destroy(Component* component);

} // namespace zv
