/*
 * Builds the weapon's key table once: texts from the field list, the two vectors by hand.
 */
#include "content/Weapon.h"

namespace zorvik {

const Weapon::Table& Weapon::fieldTable() {
#define ZV_FIELD(name) {#name, &Weapon::name},
    static const Table table{
        ZV_WEAPON_TEXT_FIELDS(ZV_FIELD){"DamageStats", &Weapon::DamageStats},
        {"Attachments", &Weapon::Attachments},
    };
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
