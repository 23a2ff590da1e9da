#pragma once

#include "content/Record.h"

#include <array>
#include <string_view>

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

    // The keys a version document must have: without a version text a document (an error
    // object, an empty one) says nothing about which content set the server holds. A version
    // text that is given empty is a version like any other.
    static constexpr std::array<std::string_view, 1> kRequiredKeys{"VersionNumber"};

    static const Table& fieldTable();
};

} // namespace zorvik
