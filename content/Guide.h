#pragma once

#include "content/Record.h"

namespace zorvik {

// One guide article, news item or app-update note (`MenuID` "AppUpdates").
// Every field is text, named exactly like its key in the content document.
struct Guide : Record<Guide> {
// clang-format off
#define ZV_GUIDE_FIELDS(F)                                                                         \
    F(MenuID)                                                                                      \
    F(ID)                                                                                          \
    F(Title)                                                                                       \
    F(SubTitle)                                                                                    \
    F(RelatedMap)                                                                                  \
    F(TextArea1)                                                                                   \
    F(TextArea2)                                                                                   \
    F(ImageLink)                                                                                   \
    F(ImageGoesTo)                                                                                 \
    F(Featured)
    // clang-format on
    ZV_GUIDE_FIELDS(ZV_DECLARE_TEXT_FIELD)

    static const Table& fieldTable();
};

} // namespace zorvik
