#pragma once

#include "content/LocalDataV2.h"
#include "engine/platform/Result.h"
#include "engine/platform/Status.h"
#include "engine/storage/Storage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// The raw cache file of the per-document content loader: a LocalDataV2 in the tagged record
// encoding (fields by name) inside a DataFile frame, replaced whole and atomically like the
// other local files.
class LocalDataV2File {
public:
    static constexpr std::string_view kFileName = "/zorvikv2.data";
    static constexpr std::string_view kMagic = "ZVRAWV2\x1a";
    static constexpr std::uint32_t kFormatVersion = 1;

    static std::string encode(const LocalDataV2& data);
    // The record of `file` as written: a field the file leaves out reads as "[]", an empty one
    // stays empty.
    static zv::Result<LocalDataV2> decode(std::string_view file);

    struct Loaded {
        LocalDataV2 data;
        // Where an unreadable file was moved (empty when none was).
        std::string movedAsideTo;
    };
    // Reads the raw cache of `storage`; every field that holds nothing reads as "[]" (not
    // written back). A missing file gives "[]" in every field, written at once. A file that
    // cannot be read is moved aside as "zorvikv2.data.unreadable-<UTC time>", logged, and
    // replaced the same way; when it cannot be moved it is logged and left to the next save.
    static Loaded load(const zv::Storage& storage);
    static zv::Status save(const zv::Storage& storage, const LocalDataV2& data);
};

} // namespace zorvik
