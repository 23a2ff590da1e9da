/*
 * Tests a stored chart against the definition tables and the game's own class list, stopping at
 * the first part that is not known: the stat, then the body option for damage stats, then the
 * classes.
 */
#include "screens/charts/SavedChartCheck.h"

#include "content/Definitions.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>

namespace zorvik {

bool SavedChartCheck::IsKnown(const StatChart& statChart, std::string_view codGame,
                              const std::vector<std::string>& weaponClasses) {
    const std::string_view stat = statChart.statName.view();
    if (!Definitions::StatValue(stat, "StatType") ||
        ZVUIHelper::GetStatLabel(stat, codGame).empty()) {
        return false;
    }
    if (Definitions::IsDamageStat(stat) &&
        (stat == "Range" ||
         !Definitions::BodyOptionDefinitions.contains(statChart.bodyOption.view()))) {
        return false;
    }
    // An empty name never matches, even if the content lists a class without a name.
    auto has = [&weaponClasses](std::string_view name) {
        return !name.empty() &&
               std::find(weaponClasses.begin(), weaponClasses.end(), name) != weaponClasses.end();
    };
    // A chart without classes passes, as all_of is true for an empty list; such a chart stands for
    // all classes.
    return std::all_of(statChart.weaponClasses.begin(), statChart.weaponClasses.end(),
                       [&has](const Text& weaponClass) {
                           return has(weaponClass.view()) ||
                                  has(Definitions::OtherClassSpelling(weaponClass.view()));
                       });
}

} // namespace zorvik
