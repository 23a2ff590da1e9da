/*
 * Builds the comparison's texts without touching the screen or changing shared state. Build walks
 * the stat definitions in order and hands each wanted stat to column() with a function that reads
 * its value from one weapon; column() applies it to the main weapon, then to the others. So the
 * names and every column's cells have the same length and order, and index i means the same weapon
 * in all of them.
 */
#include "screens/compare/CompareTable.h"

#include "content/Definitions.h"
#include "screens/charts/StatChartRanking.h"
#include "stats/ZVUIHelper.h"

namespace zorvik {

namespace {

// A column of `value` for every weapon, with the difference from the main weapon's.
template <class Value>
CompareTable::Column column(std::string header, std::string_view stat, const LoadedWeapon& main,
                            std::span<const LoadedWeapon> others, Value value) {
    CompareTable::Column c{std::move(header), {}};
    // The main weapon's value is the baseline for the whole column: with 30 here, another weapon
    // at 25 gets its own value and a difference of -5.
    const float m = value(main);
    c.cells.push_back(StatChartRanking::FormatValue(stat, m));
    for (const LoadedWeapon& other : others) {
        const float v = value(other);
        c.cells.push_back(StatChartRanking::FormatValue(stat, v) + "\n" +
                          ZVUIHelper::FormatStatWithSignAndColor(stat, v - m));
    }
    return c;
}

} // namespace

// The line break is added even when the weapon or the loadout is missing, so the text keeps its
// two lines.
std::string CompareTable::NameText(const LoadedWeapon& weapon) {
    std::string text = weapon.weapon ? std::string(weapon.weapon->WeaponName) : std::string();
    text += "\n";
    if (weapon.loadout) {
        text += std::string(weapon.loadout->LoadoutName);
    }
    return text;
}

CompareTable CompareTable::Build(const LoadedWeapon& main, std::span<const LoadedWeapon> others,
                                 std::string_view statMode, float range, std::string_view codGame) {
    CompareTable table;
    table.names.push_back(NameText(main));
    for (const LoadedWeapon& other : others) {
        table.names.push_back(NameText(other));
    }
    const bool damage = statMode == "DAMAGE";
    for (const auto& entry : Definitions::StatDefn) {
        const std::string_view tag = entry.first;
        const std::string label = ZVUIHelper::GetStatLabel(tag, codGame);
        const std::string_view type = Definitions::StatType(tag);
        if (label.empty()) {
            continue;
        }
        if (!damage) {
            if (Definitions::IsDamageStat(tag) || type == "ReadOnly") {
                continue;
            }
            table.columns.push_back(column(label, tag, main, others, [tag](const LoadedWeapon& w) {
                return w.GetValue(tag);
            }));
            continue;
        }
        if (!Definitions::IsDamageStatOverRange(tag)) {
            continue;
        }
        // Each stat takes one column per body option, side by side: two such stats and three
        // options would make six columns.
        for (const auto& [option, bodyLabel] : Definitions::BodyOptionDefinitions) {
            // A named copy: a structured binding is not captured by every compiler in use.
            const auto body = option;
            table.columns.push_back(column(label + "\n" + std::string(bodyLabel), tag, main, others,
                                           [tag, body, range](const LoadedWeapon& w) {
                                               return w.GetCalculatedDamageStat(tag, body, range);
                                           }));
        }
    }
    return table;
}

} // namespace zorvik
