/*
 * Passes the pointer's release on to the comparison view, if one is set.
 */
#include "screens/compare/RangeSlider.h"

#include "screens/compare/CompareWeaponsView.h"

namespace zorvik {

void RangeSlider::onPointerUp(zv::PointerEvent&) {
    if (CompareWeaponsView* view = compareWeaponsView.get()) {
        view->OnRangeChosen();
    }
}

} // namespace zorvik
