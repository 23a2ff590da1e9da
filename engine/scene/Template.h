#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <type_traits>

namespace zv {

// A recipe for a subtree, set in a layout: a function that creates one object below the given
// parent (with its children, components, local layout values and wiring) and returns it.
// Instantiating runs the function inside a build scope, so the new components' awake()/onEnable()
// see the whole subtree built; the new object ends up as the parent's last child with the local
// layout the template gave it, under a name that none of its siblings has: the name the template
// gave it, or for the second and later rows of one parent "Row (2)", "Row (3)", ... (the driver's
// paths reach the N-th row as "Row[N]").
//
//   zv::Template row = [](zv::GameObject& parent) -> zv::GameObject& {
//       auto& o = parent.createChild("Row");
//       o.rect.sizeDelta = {300, 40};
//       o.addComponent<RowView>();
//       return o;
//   };
//   RowView* view = row.instantiate<RowView>(container);
class Template {
public:
    using Builder = std::function<GameObject&(GameObject& parent)>;

    Template() = default;
    template <class F>
    requires std::is_invocable_r_v<GameObject&, F&, GameObject&> Template(F builder)
        : m_builder(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(m_builder); }

    // Builds a fresh subtree as the last child of `parent`. An empty template is a programming
    // error.
    GameObject& instantiate(GameObject& parent) const;
    // The same, returning the component T of the new object (nullptr when it has none).
    template <class T>
    T* instantiate(GameObject& parent) const {
        return instantiate(parent).getComponent<T>();
    }

private:
    Builder m_builder;
};

} // namespace zv
