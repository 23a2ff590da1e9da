#include "engine/ui/NavigationButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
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

namespace zv {

void NavigationButton::onPointerClick(PointerEvent&) {
    // A button on the same object navigates after its own actions.
    if (gameObject().getComponent<Button>() == nullptr) {
        navigate();
    }
}

} // namespace zv
