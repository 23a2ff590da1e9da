/*
 * Stores the slider's range in the comparison controller when the pointer lifts, then rebuilds the
 * view. If either the view or the controller is missing, neither step happens, so the two stay in
 * step.
 */
#include "screens/compare/RangeSlider.h"

#include "engine/platform/ZVDebug.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/CompareWeaponsView.h"
#include "stats/ZVFormat.h"

namespace zorvik {

void RangeSlider::onPointerUp(zv::PointerEvent&) {
    CompareWeaponsView* view = compareWeaponsView.get();
    CompareWeaponsController* compare = CompareWeaponsController::Instance();
    if (view == nullptr || compare == nullptr) {
        return;
    }
    compare->currentRange = view->GetRangeValue();
    view->Initialize();
    zv::ZVDebug::Log("Sliding finished: " + ZVFormat::FormatFloat("{0}", compare->currentRange));
}

} // namespace zorvik
