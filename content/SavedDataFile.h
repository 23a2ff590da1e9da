#pragma once

#include "content/SavedData.h"
#include "engine/platform/Result.h"
#include "engine/platform/Status.h"
#include "engine/storage/Storage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// The saved user data file: the whole SavedData in the tagged record encoding (fields by name,
// so files of earlier versions of the records still read) inside a DataFile frame.
class SavedDataFile {
public:
    static constexpr std::string_view kFileName = "/saveddata.data";
    static constexpr std::string_view kMagic = "ZVSAVED\x1a";
    static constexpr std::uint32_t kFormatVersion = 1;

    static std::string encode(const SavedData& data);
    static zv::Result<SavedData> decode(std::string_view file);

    struct Loaded {
        SavedData data;
        // False when an unreadable file could not be moved aside: writing would overwrite it.
        bool writable = true;
        // Where an unreadable file was moved (empty when none was).
        std::string movedAsideTo;
    };
    // Reads the saved data of `storage`. A missing file gives empty saved data, written at once.
    // A file that cannot be read is never overwritten: it is moved aside as
    // "saveddata.data.unreadable-<UTC time>", logged, and the app goes on with empty saved data
    // (written at once to a fresh file).
    static Loaded load(const zv::Storage& storage);
    static zv::Status save(const zv::Storage& storage, const SavedData& data);
};

} // namespace zorvik
