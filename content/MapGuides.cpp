/*
 * Builds the table once, pairing each listed name with its member pointer.
 */
#include "content/MapGuides.h"

namespace zorvik {

const MapGuides::Table& MapGuides::fieldTable() {
#define ZV_FIELD(name) {#name, &MapGuides::name},
    static const Table table{ZV_MAP_GUIDES_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
