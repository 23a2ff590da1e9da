/*
 * Builds the field table and uses it to reset empty texts, so a field added to the macro is
 * covered by both.
 */
#include "content/LocalDataV2.h"

namespace zorvik {

const LocalDataV2::Table& LocalDataV2::fieldTable() {
#define ZV_FIELD(name) {#name, &LocalDataV2::name},
    static const Table table{ZV_LOCALDATAV2_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

void LocalDataV2::FillEmptyFields() {
    for (const auto& field : fieldTable().fields()) {
        // The table has only text members, so this get cannot throw.
        Text& text = this->*std::get<Text LocalDataV2::*>(field.member);
        if (text.empty()) {
            text = kEmptyArray;
        }
    }
}

} // namespace zorvik
