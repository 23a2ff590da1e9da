#pragma once

#include "content/Record.h"

namespace zorvik {

// One marker on a map.
// Every field is text, named exactly like its key in the content document.
struct MapGuides : Record<MapGuides> {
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

    static const Table& fieldTable();
};

} // namespace zorvik
