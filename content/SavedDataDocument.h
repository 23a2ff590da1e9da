#pragma once

#include "content/Loadout.h"
#include "content/Record.h"
#include "content/SavedCamo.h"
#include "content/StatChart.h"

#include <cstdint>
#include <vector>

namespace zorvik {

// The saved-data document of export and import (docs/saved-data-format.md): the format name, the
// schema version, then the three lists of SavedData under their own names, every record with the
// field names of its table.
struct SavedDataDocument : Record<SavedDataDocument, std::int32_t, std::vector<Loadout>,
                                  std::vector<StatChart>, std::vector<SavedCamo>> {
    Text format;
    std::int32_t version = 0;
    std::vector<Loadout> Loadouts;
    std::vector<StatChart> statCharts;
    std::vector<SavedCamo> savedCamos;

    static const Table& fieldTable();

    // The format name and version alone, read first: a document of another format or of a newer
    // version is refused for that reason, whatever its lists hold.
    struct Head : Record<Head, std::int32_t> {
        Text format;
        std::int32_t version = 0;

        static const Table& fieldTable();
    };
};

} // namespace zorvik
