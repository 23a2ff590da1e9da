#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/NavigationButton.h"

namespace zv {

void Button::onPointerClick(PointerEvent&) {
    press();
}

void Button::press() {
    if (!isInteractable()) {
        return;
    }
    // The actions may destroy this button's object; its memory lasts until the frame ends, and
    // the reference tells whether it still counts.
    Ref<Button> self(this);
    onClick.invoke();
    if (!self || isDestroyed()) {
        return;
    }
    if (auto* nav = gameObject().getComponent<NavigationButton>()) {
        nav->navigate();
    }
}

} // namespace zv
