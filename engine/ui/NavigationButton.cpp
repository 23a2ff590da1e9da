#include "engine/ui/NavigationButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Navigator.h"

namespace zv {

bool NavigationButton::navigate() {
    if (!navigationEnabled) {
        return false;
    }
    Navigator* nav = gameObject().getComponentInParent<Navigator>(true);
    if (nav == nullptr) {
        nav = Navigator::current();
    }
    if (nav == nullptr) {
        return false;
    }
    return nav->show(category, name);
}

} // namespace zv
