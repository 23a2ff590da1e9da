#pragma once

#include "content/DataAccess.h"
#include "content/LocalData.h"
#include "content/SavedData.h"
#include "stats/LoadedWeapon.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// What a stat chart ranks by: a stat tag and, for damage stats, a body option and a range in
// metres.
struct StatChartSettings {
    std::string selectedStat;
    std::string selectedBodyOption;
    float currentRange = 25.0f;
};

// One weapon of a ranking with the value it was ranked by. `weapon` points into the list that was
// ranked and is valid while that list is unchanged.
struct RankedWeapon {
    const LoadedWeapon* weapon = nullptr;
    float value = 0.0f;
};

// One listed row of a chart, with the texts the stat-charts screen shows.
struct StatChartLine {
    std::string number;
    std::string weapon;
    std::string value;
    const LoadedWeapon* loadedWeapon = nullptr;
};

// A chart as the stat-charts screen lists it. `title` is nothing when the chart lists nothing
// because its stat has no label in the game (the screen then keeps its previous title).
struct StatChartTable {
    std::optional<std::string> title;
    std::vector<StatChartLine> rows;
};

// The weapons a chart ranks, and the ones left out with the reason.
struct StatChartWeapons {
    struct LeftOut {
        std::string weapon;
        std::string reason;
    };
    std::vector<LoadedWeapon> weapons;
    std::vector<LeftOut> leftOut;
};

// Ranking of loaded weapons by one stat, independent of any screen: the stat-charts controller
// and the command-line chart tool share it. Rankings are stable: weapons with equal values keep
// the order of the input in both directions. A value that is not a number (a division by zero
// in odd content) ranks after every number.
class StatChartRanking {
public:
    // Every weapon of the stat-chart query of `scope` (its game, mode and chart classes), in
    // content order, each with a loadout without attachments and the saved loadouts of
    // `savedData` (none when null), its damage profiles evaluated with `context`. The entries
    // keep `owner`, the lifetime of the content the scope reads. A weapon whose profile cannot be
    // read is left out.
    static StatChartWeapons LoadWeapons(const ContentScope& scope, const StatContext& context,
                                        const SavedData* savedData, const ContentLifetime& owner);

    // Whether higher values rank first: the stat's definition says a larger value is "GOOD".
    static bool HigherRanksFirst(std::string_view statName);
    // A value in the stat's format, a space and its unit ("825 RPM").
    static std::string FormatValue(std::string_view statName, float value);

    // Every weapon, ranked by its attachment-modified value of the non-damage stat `statName`.
    static std::vector<RankedWeapon> SortByStat(std::span<const LoadedWeapon> weapons,
                                                std::string_view statName);
    // The weapons that have a damage profile at the settings' range, ranked by the damage stat
    // at the settings' body option and range. Weapons without a profile there are left out.
    static std::vector<RankedWeapon> SortByStatAndBodyOption(std::span<const LoadedWeapon> weapons,
                                                             const StatChartSettings& settings);

    // The listed chart for the selected game `codGame`: a non-damage stat with a label lists
    // every weapon; a damage stat (not "Range") lists the damage ranking, where a velocity
    // time-to-kill chart skips weapons without a muzzle velocity and numbers the rest without
    // gaps. Anything else lists nothing.
    static StatChartTable BuildChart(std::span<const LoadedWeapon> weapons,
                                     const StatChartSettings& settings, std::string_view codGame);
};

} // namespace zorvik
