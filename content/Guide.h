#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// One guide article, news item or app-update note (`MenuID` "AppUpdates").
// Every field is text, named exactly like its key in the content document.
struct Guide {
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

    using Table = FieldTable<Guide>;
    static const Table& fieldTable();
    // The text of the field named `propertyName`, or nothing when no field has that name.
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    bool operator==(const Guide&) const = default;
};

} // namespace zorvik
