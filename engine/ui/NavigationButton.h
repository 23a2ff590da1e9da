#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zv {

// Marks a button as a screen-navigation button: tapping it (after the button's own actions)
// asks the navigator above it, or the current one, to show the screen registered for its
// category and name. Switched off (`navigationEnabled` false) it does nothing.
class NavigationButton : public Component {
public:
    std::string category;
    std::string name;
    bool navigationEnabled = true;

    // Moves the navigation on; false when switched off or nothing is registered for the pair.
    bool navigate();
};

} // namespace zv
