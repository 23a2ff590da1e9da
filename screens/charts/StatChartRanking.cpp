/*
 * Loads the weapons a chart covers, ranks them by one stat and turns the ranking into rows of
 * text. LoadWeapons gives the list that the sorting methods and BuildChart take; rankings and rows
 * point into that list, so it must outlive them and not be changed meanwhile. BuildChart chooses
 * between the two sorting methods by the kind of stat.
 */
#include "screens/charts/StatChartRanking.h"

#include "content/Definitions.h"
#include "screens/compare/WeaponLoader.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zorvik {

namespace {

// The text of column `column` in the stat definition row of `statName`; nothing when the stat
// or the column is absent.
std::optional<std::string_view> statColumn(std::string_view statName, std::string_view column) {
    return Definitions::StatValue(statName, column);
}

std::string formatValueText(std::string_view statName, float value) {
    // A stat without a Format column falls back to the plain "{0}", and one without a Unit column
    // adds no unit.
    std::string text = ZVFormat::FormatFloat(statColumn(statName, "Format").value_or("{0}"), value);
    text += ' ';
    text += statColumn(statName, "Unit").value_or("");
    return text;
}

// Stable ranking of `entries` by value; values that are no number go last.
void rank(std::vector<RankedWeapon>& entries, bool higherFirst) {
    // Values that are not numbers need their own cases: compared with < or >, they would seem
    // equal to every number, which breaks the consistent order stable_sort requires. Two of them
    // count as equal, since the first test answers false. The values 3, NaN, 5 become 5, 3, NaN
    // with higherFirst and 3, 5, NaN without.
    std::stable_sort(entries.begin(), entries.end(),
                     [higherFirst](const RankedWeapon& a, const RankedWeapon& b) {
                         if (std::isnan(a.value)) {
                             return false;
                         }
                         if (std::isnan(b.value)) {
                             return true;
                         }
                         return higherFirst ? a.value > b.value : a.value < b.value;
                     });
}

} // namespace

StatChartWeapons StatChartRanking::LoadWeapons(const ContentScope& scope,
                                               const StatContext& context,
                                               const SavedData* savedData,
                                               const ContentLifetime& owner) {
    StatChartWeapons out;
    const std::vector<const Weapon*> weapons = DataAccess::GetStatChartWeapons(scope);
    out.weapons.reserve(weapons.size());
    for (const Weapon* weapon : weapons) {
        // Each weapon gets a loadout of its own, holding just the weapon's tag.
        auto loadout = std::make_shared<Loadout>();
        loadout->WeaponTag = weapon->WeaponTag;
        // This shared_ptr points at the weapon but shares ownership with `owner`, so a loaded
        // weapon keeps the whole content alive and never deletes the weapon by itself.
        zv::Result<LoadedWeapon> loaded = WeaponLoader::Load(
            std::shared_ptr<const Weapon>(owner, weapon), std::move(loadout), savedData, context);
        // One weapon that fails to load does not stop the rest; it is reported with its error
        // text.
        if (!loaded) {
            out.leftOut.push_back({weapon->WeaponName.str(), loaded.error()});
            continue;
        }
        out.weapons.push_back(std::move(loaded.value()));
    }
    return out;
}

std::string StatChartRanking::FormatValue(std::string_view statName, float value) {
    return formatValueText(statName, value);
}

bool StatChartRanking::HigherRanksFirst(std::string_view statName) {
    // A missing column compares unequal to "GOOD", so an unknown stat ranks lower values first.
    return statColumn(statName, "PositiveIs") == std::optional<std::string_view>("GOOD");
}

std::vector<RankedWeapon> StatChartRanking::SortByStat(std::span<const LoadedWeapon> weapons,
                                                       std::string_view statName) {
    std::vector<RankedWeapon> ranked;
    ranked.reserve(weapons.size());
    // The loop variable must stay a reference: its address is stored, and the address of a copy
    // would dangle after each pass.
    for (const LoadedWeapon& weapon : weapons) {
        ranked.push_back({&weapon, weapon.GetValue(statName)});
    }
    rank(ranked, HigherRanksFirst(statName));
    return ranked;
}

std::vector<RankedWeapon>
StatChartRanking::SortByStatAndBodyOption(std::span<const LoadedWeapon> weapons,
                                          const StatChartSettings& settings) {
    std::vector<RankedWeapon> ranked;
    ranked.reserve(weapons.size());
    for (const LoadedWeapon& weapon : weapons) {
        // Skipped before ranking, so the damage value is only asked for at a range the weapon has
        // a profile for.
        if (!weapon.HasCalculatedDamageStat(settings.currentRange)) {
            continue;
        }
        ranked.push_back({&weapon, weapon.GetCalculatedDamageStat(settings.selectedStat,
                                                                  settings.selectedBodyOption,
                                                                  settings.currentRange)});
    }
    rank(ranked, HigherRanksFirst(settings.selectedStat));
    return ranked;
}

StatChartTable StatChartRanking::BuildChart(std::span<const LoadedWeapon> weapons,
                                            const StatChartSettings& settings,
                                            std::string_view codGame) {
    StatChartTable table;
    const std::string& stat = settings.selectedStat;
    std::string label = ZVUIHelper::GetStatLabel(stat, codGame);

    // A non-damage stat without a label falls through to the next test and ends as an empty table
    // without a title.
    if (!Definitions::IsDamageStat(stat) && !label.empty()) {
        table.title = label;
        int number = 0;
        for (const RankedWeapon& entry : SortByStat(weapons, stat)) {
            ++number;
            // An entry without weapon data still gets its row and number, with an empty name.
            table.rows.push_back(
                {ZVFormat::Format("{0}", {number}),
                 entry.weapon->weapon ? entry.weapon->weapon->WeaponName.str() : std::string(),
                 formatValueText(stat, entry.value), entry.weapon});
        }
        return table;
    }
    if (!Definitions::IsDamageStatOverRange(stat)) {
        return table;
    }

    // Set before any row is added, so a damage chart has a title even when no weapon has a profile
    // at the range. An unknown body option leaves the second line blank.
    table.title =
        label + "\n" +
        std::string(
            Definitions::BodyOptionDefinitions.get(settings.selectedBodyOption).value_or(""));
    int number = 0;
    for (const RankedWeapon& entry : SortByStatAndBodyOption(weapons, settings)) {
        const Weapon* weapon = entry.weapon->weapon.get();
        // Skipped before the number goes up: if the second of three ranked weapons has no
        // velocity, the first and third are listed as 1 and 2.
        if (stat == "VelocityTTK" && (weapon == nullptr || weapon->VelocityMPS.empty())) {
            continue;
        }
        ++number;
        table.rows.push_back({ZVFormat::Format("{0}", {number}),
                              weapon ? weapon->WeaponName.str() : std::string(),
                              formatValueText(stat, entry.value), entry.weapon});
    }
    return table;
}

} // namespace zorvik
