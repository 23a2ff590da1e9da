#pragma once

#include "content/Record.h"

#include <string>
#include <string_view>

namespace zorvik {

// The menu of the app-update notes.
inline constexpr std::string_view kAppUpdatesMenu = "AppUpdates";
// Removed from update notes before they are shown.
inline constexpr std::string_view kSmallTextTag = "<size=60%>";

// `text` with every occurrence of "<size=60%>" removed.
std::string removeSmallTextTags(std::string_view text);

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
