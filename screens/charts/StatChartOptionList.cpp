/*
 * Builds the choices of the chart builder from the game's classes and the stat definition table.
 * Stats and DamageStats walk the same table and keep its order, so a change to its order shows on
 * screen.
 */
#include "screens/charts/StatChartOptionList.h"

#include "content/Definitions.h"
#include "stats/ZVUIHelper.h"

namespace zorvik {

std::vector<StatChartOption>
StatChartOptionList::Classes(const std::vector<std::string>& weaponClasses) {
    std::vector<StatChartOption> options;
    options.reserve(weaponClasses.size() + 1);
    for (const std::string& weaponClass : weaponClasses) {
        // The class name is both key and label; sameChoice compares the key and not the label.
        options.push_back({StatChartOption::Kind::WeaponClass, weaponClass, "", weaponClass});
    }
    options.push_back(
        {StatChartOption::Kind::AllClasses, std::string(kAll), "", std::string(kAll)});
    return options;
}

std::vector<StatChartOption> StatChartOptionList::Stats(std::string_view codGame) {
    std::vector<StatChartOption> options;
    for (const auto& [tag, row] : Definitions::StatDefn) {
        std::string label = ZVUIHelper::GetStatLabel(tag, codGame);
        // An empty label means the game does not show the stat; damage stats are left to
        // DamageStats.
        if (Definitions::IsDamageStat(tag) || label.empty()) {
            continue;
        }
        options.push_back({StatChartOption::Kind::Stat, std::string(tag), "", std::move(label)});
    }
    return options;
}

std::vector<StatChartOption> StatChartOptionList::DamageStats(std::string_view codGame) {
    std::vector<StatChartOption> options;
    for (const auto& [tag, row] : Definitions::StatDefn) {
        if (!Definitions::IsDamageStatOverRange(tag)) {
            continue;
        }
        const std::string label = ZVUIHelper::GetStatLabel(tag, codGame);
        // One option for each pair: 2 damage stats and 3 body options give 6 options, grouped by
        // stat.
        for (const auto& [key, text] : Definitions::BodyOptionDefinitions) {
            options.push_back({StatChartOption::Kind::DamageStat, std::string(tag),
                               std::string(key), label + "\n" + std::string(text)});
        }
    }
    return options;
}

} // namespace zorvik
