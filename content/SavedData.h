#pragma once

#include "content/Loadout.h"
#include "content/Record.h"
#include "content/SavedCamo.h"
#include "content/StatChart.h"

#include <vector>

namespace zorvik {

// Everything the user makes in the app: saved loadouts of all weapons (oldest first), saved
// stat charts (oldest first) and camo progress records (in the order they were created).
// A new SavedData holds three empty lists.
struct SavedData
    : Record<SavedData, std::vector<Loadout>, std::vector<StatChart>, std::vector<SavedCamo>> {
    std::vector<Loadout> Loadouts;
    std::vector<StatChart> statCharts;
    std::vector<SavedCamo> savedCamos;

    static const Table& fieldTable();
};

} // namespace zorvik
