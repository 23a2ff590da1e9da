#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace zv {

Component::~Component() = default;

Scene& Component::scene() const {
    return m_gameObject->scene();
}

} // namespace zv
