/*
 * Makes a template's object and settles its parent, position and name while the build scope is
 * still open, so hooks first see the finished placement.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

#include <cassert>

namespace zv {

GameObject& Template::instantiate(GameObject& parent) const {
    assert(m_builder && "instantiating an empty template");
    Scene::BuildScope scope(parent.scene());
    GameObject& made = m_builder(parent);
    if (made.parent() != &parent) {
        made.setParent(&parent);
    }
    made.setAsLastSibling();
    made.makeNameUniqueAmongSiblings();
    return made;
}

} // namespace zv
