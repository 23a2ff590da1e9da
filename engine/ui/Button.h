#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace zv {

// A tappable control: a press and a release on it (through hit-testing) runs its tap actions,
// when it is interactable. A navigation button on the same object moves the screen navigation
// on after the actions (see NavigationButton).
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(PointerEvent& event) override;
    // Runs the tap as a completed tap would (actions, then navigation).
    void press();
};

} // namespace zv
