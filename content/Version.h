#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// The version of a content set. Two content sets are the same exactly when their
// `VersionNumber` texts are equal. A new Version holds empty texts.
struct Version {
// clang-format off
#define ZV_VERSION_FIELDS(F)                                                                       \
    F(VersionNumber)                                                                               \
    F(PublishDate)
    // clang-format on
    ZV_VERSION_FIELDS(ZV_DECLARE_TEXT_FIELD)

    using Table = FieldTable<Version>;
    static const Table& fieldTable();
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    bool operator==(const Version&) const = default;
};

} // namespace zorvik
