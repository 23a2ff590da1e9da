#pragma once

#include "content/DataFile.h"
#include "content/LocalData.h"
#include "engine/platform/Result.h"
#include "engine/platform/Status.h"
#include "engine/storage/Storage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// The content cache file: the whole content set, version included, in the slot layout
// (SlotCodec) inside a DataFile frame. Read at every start before anything shows, so reading it
// is one sized read into a TextArena, a checksum and one pass of word copies; the content's long
// texts stay in the arena, whose pages past its text pool are given back.
class ContentCache {
public:
    static constexpr std::string_view kFileName = "/zorvik_appdata.data";
    // The content set a sync replaced with a new version (at most one is kept).
    static constexpr std::string_view kPreviousFileName = "/zorvik_appdata.previous.data";
    static constexpr std::string_view kMagic = "ZVCACHE\x1a";
    static constexpr std::uint32_t kFormatVersion = 2;

    // The frame of the file: its magic, version, layout fingerprint and checksum.
    static DataFile::Kind fileKind();

    static std::string encode(const LocalData& data);
    static zv::Result<LocalData> decode(std::string_view file);

    // Reads the cache of `storage`. A missing file gives an empty content set, written at once;
    // one that cannot be read (truncated, damaged, of another format) gives an empty content
    // set and is logged, so that the next refresh downloads the content again.
    static LocalData load(const zv::Storage& storage);
    static zv::Status save(const zv::Storage& storage, const LocalData& data);

    // Keeps the cache file as it is now as the previous version, in place of the one kept
    // before; the cache itself is then free to be replaced.
    static zv::Status keepPrevious(const zv::Storage& storage);
    // The previous version: nothing when none was kept, and when the file cannot be read
    // (logged; it counts as no previous version).
    static std::optional<LocalData> loadPrevious(const zv::Storage& storage);
};

} // namespace zorvik
