/*
 * Resizes the object along one axis at a time to the minimum or preferred size that LayoutUtility
 * reports, leaving an unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace zv {

// Both modes go into the hash because either one changes the resulting size.
void ContentSizeFitter::hashLayout(LayoutHash& hash) const {
    hash.add(static_cast<int>(horizontalFit));
    hash.add(static_cast<int>(verticalFit));
}

void ContentSizeFitter::fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    GameObject& self = gameObject();
    float size = mode == FitMode::MinSize ? LayoutUtility::minSize(self, axis)
                                          : LayoutUtility::preferredSize(self, axis);
    // The parent's size counts only when that parent has a parent itself; directly below the
    // topmost object, or with no parent, a zero size is used.
    Vec2 parentSize = self.parent() != nullptr && self.parent()->parent() != nullptr
                          ? rectSize(*self.parent())
                          : Vec2{};
    self.rect.setSizeWithCurrentAnchors(axis, size, parentSize);
}

} // namespace zv
