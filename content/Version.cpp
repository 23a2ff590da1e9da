/*
 * Expands the two version fields into a name-to-member table, built once.
 */
#include "content/Version.h"

namespace zorvik {

const Version::Table& Version::fieldTable() {
#define ZV_FIELD(name) {#name, &Version::name},
    static const Table table{ZV_VERSION_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

} // namespace zorvik
