/*
 * Expands the field list into a name-to-member table, built on first use.
 */
#include "content/Trackers.h"

namespace zorvik {

const Trackers::Table& Trackers::fieldTable() {
#define ZV_FIELD(name) {#name, &Trackers::name},
    static const Table table{ZV_TRACKERS_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
