/*
 * Ties each saved field name of a stat chart to its StatChart member.
 */
#include "content/StatChart.h"

namespace zorvik {

const StatChart::Table& StatChart::fieldTable() {
    // Built once, on the first call; later calls return the same table.
    static const Table table{
        {"Name", &StatChart::Name},
        {"ID", &StatChart::ID},
        {"weaponClasses", &StatChart::weaponClasses},
        {"statName", &StatChart::statName},
        {"bodyOption", &StatChart::bodyOption},
        {"range", &StatChart::range},
        {"health", &StatChart::health},
    };
    return table;
}

} // namespace zorvik
