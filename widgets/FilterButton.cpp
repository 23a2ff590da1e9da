/*
 * Flips one stat group in the controller's list and matches the button's look to the result. The
 * list holds the state, not the button: each tap looks the group up there first, then changes it.
 */
#include "widgets/FilterButton.h"

#include "app/WeaponStatController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "style/Style.h"
#include "widgets/ZVButton.h"

#include <algorithm>
#include <cassert>

namespace zorvik {

void FilterButton::Select(bool selected) {
    ZVButton::ShowSelected(label.get(), image.get(), selected, style::palette::selected,
                           style::palette::deselected);
}

void FilterButton::toggleSelected(const zv::Ref<WeaponStatController>& settings) {
    WeaponStatController* controller = settings.get();
    if (controller == nullptr) {
        return;
    }
    std::vector<std::string>& groups = controller->statOptionStats;
    auto found = std::find(groups.begin(), groups.end(), statType);
    if (found != groups.end()) {
        groups.erase(found);
        Select(false);
    } else {
        groups.push_back(statType);
        Select(true);
    }
    // Comes after both branches, so the list is already changed when it is saved.
    controller->Save();
}

} // namespace zorvik
