/*
 * Builds the guide field table once, keyed by the members' own names.
 */
#include "content/Guide.h"

namespace zorvik {

const Guide::Table& Guide::fieldTable() {
#define ZV_FIELD(name) {#name, &Guide::name},
    static const Table table{ZV_GUIDE_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
