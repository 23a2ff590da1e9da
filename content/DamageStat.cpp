/*
 * Expands the damage field list into a table of key names and member pointers.
 */
#include "content/DamageStat.h"

namespace zorvik {

const DamageStat::Table& DamageStat::fieldTable() {
#define ZV_FIELD(name) {#name, &DamageStat::name},
    static const Table table{ZV_DAMAGE_STAT_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
