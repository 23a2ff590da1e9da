#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// The raw cache of the per-document content loader (DataController_Old): the text of each
// downloaded JSON array document as it arrived, one field per list. A new LocalDataV2 holds
// "[]" in every field; `weapons` is never downloaded and stays "[]".
struct LocalDataV2 {
    // What a field that holds nothing reads as: an empty array.
    static constexpr const char* kEmptyArray = "[]";

// clang-format off
#define ZV_LOCALDATAV2_FIELDS(F)                                                                   \
    F(weapons)                                                                                     \
    F(mw_weapons)                                                                                  \
    F(cw_weapons)                                                                                  \
    F(wz_weapons)                                                                                  \
    F(guides)                                                                                      \
    F(mapguides)                                                                                   \
    F(menus)                                                                                       \
    F(trackers)                                                                                    \
    F(mw_camos)                                                                                    \
    F(cw_camos)                                                                                    \
    F(cw_zombies_camos)
#define ZV_DECLARE_ARRAY_TEXT_FIELD(name) ::zorvik::Text name{kEmptyArray};
    // clang-format on
    ZV_LOCALDATAV2_FIELDS(ZV_DECLARE_ARRAY_TEXT_FIELD)
#undef ZV_DECLARE_ARRAY_TEXT_FIELD

    using Table = FieldTable<LocalDataV2>;
    static const Table& fieldTable();
    // The text of the field named `propertyName`, or nothing when no field has that name.
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    // Every field that holds nothing becomes "[]".
    void FillEmptyFields();
    bool operator==(const LocalDataV2&) const = default;
};

} // namespace zorvik
