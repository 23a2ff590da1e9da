#pragma once

#include "content/Record.h"

namespace zorvik {

// One entry of the guides navigation.
// Every field is text, named exactly like its key in the content document.
struct Menus : Record<Menus> {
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

    static const Table& fieldTable();
};

} // namespace zorvik
