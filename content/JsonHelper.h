#pragma once

#include "content/ContentFeed.h"
#include "content/FieldTable.h"
#include "engine/platform/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Reads a bare JSON array of records (one of the per-document content files) by wrapping it as
// the field `array` of an object, `{ "array": ` + text + `}`, and reading that object.
//
// The wrapping lets text after the array's end become more keys of the object
// (`[...], "array": [...]` would add the records of a second array). Such text is refused:
// what reads is exactly one array, with white space around it, and gives the same records as
// ContentFeed::parseArray.
class JsonHelper {
public:
    // The opening that the array text is joined to, and the closing.
    static constexpr std::string_view kWrapOpen = "{ \"array\": ";
    static constexpr std::string_view kWrapClose = "}";

    // The records of the array `json`, or why it is not one.
    template <FieldRecord R>
    static zv::Result<std::vector<R>>
    getJsonArray(std::string_view json, std::size_t maxSize = ContentFeed::kMaxDocumentSize);
    // The same (the list form of the same records).
    template <FieldRecord R>
    static zv::Result<std::vector<R>>
    getJsonList(std::string_view json, std::size_t maxSize = ContentFeed::kMaxDocumentSize) {
        return getJsonArray<R>(json, maxSize);
    }

    // Whether `json` is one array with only white space around it, for a text that reads as
    // well-formed JSON from its start to the end of its first value (as the wrapped object
    // does once it has been read).
    static bool holdsOneArray(std::string_view json);
};

} // namespace zorvik
