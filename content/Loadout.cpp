/*
 * Builds the loadout field table once: the macro's text fields first, then the attachment list.
 */
#include "content/Loadout.h"

namespace zorvik {

const Loadout::Table& Loadout::fieldTable() {
#define ZV_FIELD(name) {#name, &Loadout::name},
    static const Table table{
        ZV_LOADOUT_TEXT_FIELDS(ZV_FIELD){"Attachments", &Loadout::Attachments},
    };
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
