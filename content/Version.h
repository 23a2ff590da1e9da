#pragma once

#include "content/Record.h"

namespace zorvik {

// The version of a content set. Two content sets are the same exactly when their
// `VersionNumber` texts are equal. A new Version holds empty texts.
struct Version : Record<Version> {
// clang-format off
#define ZV_VERSION_FIELDS(F)                                                                       \
    F(VersionNumber)                                                                               \
    F(PublishDate)
    // clang-format on
    ZV_VERSION_FIELDS(ZV_DECLARE_TEXT_FIELD)

    static const Table& fieldTable();
};

} // namespace zorvik
