#pragma once

#include "content/OrderedTable.h"

#include <optional>
#include <span>
#include <string_view>

namespace zorvik {

// One row of a definition table: column name to text, in column order.
using DefinitionRow = OrderedTable<std::string_view>;
// Rows by key (stat tag or camo name), in table order.
using DefinitionTable = OrderedTable<DefinitionRow>;
// Labels by key, in table order.
using LabelTable = OrderedTable<std::string_view>;

// The app's fixed vocabulary of camos and stats. Built into the app as constant data: every
// table is ready before any code runs and never changes. Enumeration yields table order.
struct Definitions {
    // The ten camo names, in order.
    static const std::span<const std::string_view> CamoNames;
    // Camo name to row: "Name", "MW-Label", "CW-Label", "CWZombies-Label".
    static const DefinitionTable& CamoDefn;
    // Stat tag to row: "StatTag", "PositiveIs", "StatType", "MW-Name", "CW-Name", "WZ-Name",
    // "Unit", "Note", "Format" (the "Range" row has no "Format" entry).
    static const DefinitionTable& StatDefn;
    // Damage-table values: "DAMAGE", "TTK", "STK", "DPS" to their row labels.
    static const LabelTable& DamageStatDefinitions;
    // The eight body options to their labels.
    static const LabelTable& BodyOptionDefinitions;
    // Names of the attachment fields that hold free effect texts.
    static const std::span<const std::string_view> SpecialStringStats;
    // Rich-text prefixes of a good and of a bad value (never closed).
    static constexpr std::string_view positiveStatsPrefix = "<color=#117722>";
    static constexpr std::string_view negativeStatsPrefix = "<color=#FE6043>";

    // The text in column `column` of the row `statTag` of StatDefn; nothing when the row or
    // the entry is absent.
    static std::optional<std::string_view> StatValue(std::string_view statTag,
                                                     std::string_view column);
    // The same for CamoDefn.
    static std::optional<std::string_view> CamoValue(std::string_view camoName,
                                                     std::string_view column);

    // The "StatType" of the damage stats, which is also the name of their stat group.
    static constexpr std::string_view kDamageStatType = "Damage";
    // The stat group of `statTag` (its "StatType": "Firepower", "Damage", ...); empty for an
    // unknown stat.
    static std::string_view StatType(std::string_view statTag);
    // Whether `statTag` is a damage stat ("Range", "Damage", "STK", "TTK", ...).
    static bool IsDamageStat(std::string_view statTag);
    // A damage stat that has a value at each range, so every damage stat but "Range" itself.
    static bool IsDamageStatOverRange(std::string_view statTag);

    // The games spell the submachine-gun class two ways, "Sub-Machine Gun" and "Submachine Gun",
    // which name one class: the other spelling of `weaponClass`, or empty for any other class.
    static std::string_view OtherClassSpelling(std::string_view weaponClass);
};

} // namespace zorvik
