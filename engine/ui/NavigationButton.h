#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <string>

namespace zv {

// Marks a button as a screen-navigation button: tapping it (after the button's own actions)
// asks the navigator above it, or the current one, to show the screen registered for its
// category and name. Switched off (`navigationEnabled` false) it does nothing. On an object
// without a Button it is tapped by itself (its object needs a graphic to be hit).
class NavigationButton : public Component, public PointerClickHandler {
public:
    std::string category;
    std::string name;
    bool navigationEnabled = true;

    // Moves the navigation on; false when switched off or nothing is registered for the pair.
    bool navigate();
    void onPointerClick(PointerEvent& event) override;
};

} // namespace zv
