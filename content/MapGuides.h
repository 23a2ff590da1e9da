#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// One marker on a map.
// Every field is text, named exactly like its key in the content document.
struct MapGuides {
// clang-format off
#define ZV_MAP_GUIDES_FIELDS(F)                                                                    \
    F(RelatedMap)                                                                                  \
    F(MapImage)                                                                                    \
    F(X)                                                                                           \
    F(Y)                                                                                           \
    F(MapText)                                                                                     \
    F(Title)                                                                                       \
    F(TextArea1)                                                                                   \
    F(TextArea2)                                                                                   \
    F(ImageLink)                                                                                   \
    F(ImageGoesTo)
    // clang-format on
    ZV_MAP_GUIDES_FIELDS(ZV_DECLARE_TEXT_FIELD)

    using Table = FieldTable<MapGuides>;
    static const Table& fieldTable();
    // The text of the field named `propertyName`, or nothing when no field has that name.
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    bool operator==(const MapGuides&) const = default;
};

} // namespace zorvik
