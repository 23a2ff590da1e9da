/*
 * Gives the name under which each list of SavedData is stored, for code that walks its fields.
 */
#include "content/SavedData.h"

namespace zorvik {

const SavedData::Table& SavedData::fieldTable() {
    static const Table table{
        {"Loadouts", &SavedData::Loadouts},
        {"statCharts", &SavedData::statCharts},
        {"savedCamos", &SavedData::savedCamos},
    };
    return table;
}

} // namespace zorvik
