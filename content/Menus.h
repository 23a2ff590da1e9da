#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// One entry of the guides navigation.
// Every field is text, named exactly like its key in the content document.
struct Menus {
// clang-format off
#define ZV_MENUS_FIELDS(F)                                                                         \
    F(Game)                                                                                        \
    F(Menu)                                                                                        \
    F(Order)                                                                                       \
    F(ID)                                                                                          \
    F(Category)                                                                                    \
    F(SubCategory)                                                                                 \
    F(FlavorText)                                                                                  \
    F(Prefab)                                                                                      \
    F(MapImage)                                                                                    \
    F(Image)
    // clang-format on
    ZV_MENUS_FIELDS(ZV_DECLARE_TEXT_FIELD)

    using Table = FieldTable<Menus>;
    static const Table& fieldTable();
    // The text of the field named `propertyName`, or nothing when no field has that name.
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    bool operator==(const Menus&) const = default;
};

} // namespace zorvik
