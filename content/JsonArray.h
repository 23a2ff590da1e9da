#pragma once

#include "content/FieldTable.h"

#include <vector>

namespace zorvik {

// A one-field record whose field `array` is a list of R: the object that JsonHelper wraps a bare
// array document in, so that the record reader fills it like any other record.
template <FieldRecord R>
struct JsonArray {
    std::vector<R> array;

    using Table = FieldTable<JsonArray, std::vector<R>>;
    static const Table& fieldTable() {
        static const Table table{{"array", &JsonArray::array}};
        return table;
    }
    bool operator==(const JsonArray&) const = default;
};

} // namespace zorvik
