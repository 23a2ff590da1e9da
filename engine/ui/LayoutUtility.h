#pragma once

namespace zv {

class GameObject;

// The combined layout answers of an object's LayoutInput components (see LayoutInput): 0 where
// none answers; the preferred size is never below the minimum.
class LayoutUtility {
public:
    static float minSize(const GameObject& object, int axis);
    static float preferredSize(const GameObject& object, int axis);
    static float flexibleSize(const GameObject& object, int axis);
    // True when some layout input of the object asks to be ignored by its parent's layout.
    static bool ignoresLayout(const GameObject& object);
};

} // namespace zv
