/*
 * Expands the field list into one shared table of names and members.
 */
#include "content/Menus.h"

namespace zorvik {

const Menus::Table& Menus::fieldTable() {
#define ZV_FIELD(name) {#name, &Menus::name},
    static const Table table{ZV_MENUS_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
