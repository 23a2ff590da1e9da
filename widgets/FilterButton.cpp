#include "widgets/FilterButton.h"

#include "app/WeaponStatController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/weapons/WeaponStatsContainer.h"

#include <algorithm>

namespace zorvik {

void FilterButton::Select(bool selected) {
    if (zv::Image* frame = image.get()) {
        frame->fillCenter = selected;
    }
    if (zv::Label* caption = label.get()) {
        caption->color = selected ? zv::Color(0.9294118f, 0.8627452f, 0.7333333f, 1.0f)
                                  : zv::Color(0.2075472f, 0.2075472f, 0.2075472f, 1.0f);
    }
}

void FilterButton::toggleSelected(WeaponStatsContainer& weaponStatsContainer) {
    WeaponStatController* stats = WeaponStatController::Instance();
    if (stats == nullptr) {
        return;
    }
    auto& groups = stats->statOptionStats;
    if (auto it = std::find(groups.begin(), groups.end(), statType); it != groups.end()) {
        groups.erase(it);
        Select(false);
    } else {
        groups.push_back(statType);
        Select(true);
    }
    stats->Save();
    weaponStatsContainer.Initialize();
}

} // namespace zorvik
