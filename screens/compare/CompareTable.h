#pragma once

#include "stats/LoadedWeapon.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The texts of the weapon comparison: one column of weapon names and one column per stat, each
// in weapon order (main weapon first, then the others); the compared weapons' cells carry the
// signed, coloured difference from the main weapon on a second line.
struct CompareTable {
    struct Column {
        std::string header;
        // One per weapon: the main weapon first.
        std::vector<std::string> cells;
    };
    std::vector<std::string> names;
    std::vector<Column> columns;

    // "DAMAGE" mode: every damage stat but "Range" for every body option, at `range` metres;
    // any other mode: the stats that are neither damage nor read-only. Stats without a label in
    // `codGame` get no column.
    static CompareTable Build(const LoadedWeapon& main, std::span<const LoadedWeapon> others,
                              std::string_view statMode, float range, std::string_view codGame);
    // A weapon's name, a line break and its loadout's name.
    static std::string NameText(const LoadedWeapon& weapon);
};

} // namespace zorvik
