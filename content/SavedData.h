#pragma once

#include "content/FieldTable.h"
#include "content/Loadout.h"
#include "content/SavedCamo.h"
#include "content/StatChart.h"

#include <vector>

namespace zorvik {

// Everything the user makes in the app: saved loadouts of all weapons (oldest first), saved
// stat charts (oldest first) and camo progress records (in the order they were created).
// A new SavedData holds three empty lists.
struct SavedData {
    std::vector<Loadout> Loadouts;
    std::vector<StatChart> statCharts;
    std::vector<SavedCamo> savedCamos;

    using Table =
        FieldTable<SavedData, std::vector<Loadout>, std::vector<StatChart>, std::vector<SavedCamo>>;
    static const Table& fieldTable();
    bool operator==(const SavedData&) const = default;
};

} // namespace zorvik
